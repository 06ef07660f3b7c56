#include "maintenance/data/RipristinoArchivio.h"

#include "core/data/ContestoProgramma.h"
#include "maintenance/data/FileDiLavoro.h"
#include "maintenance/data/GiornaleDiLavoro.h"
#include "maintenance/data/LavoriInterrotti.h"
#include "maintenance/data/SostituzioneArchivio.h"
#include "maintenance/data/VerificaArchivio.h"
#include "maintenance/data/clsHuffman.h"
#include "platform/Errore.h"

#include <QDir>
#include <QFileInfo>

namespace manutenzione {

void ripristinaArchivio(clsHuffman &huffman, const QString &backup)
{
    const QString percorso = contesto().percorsoReale();
    // First: one cut short may have left its work folder beside the database.
    rimuoviLavoriInterrotti(percorso);
    controllaSostituibile();
    // Whatever happens, the work file does not stay behind.
    FileDiLavoro lavoro(QFileInfo(percorso).absolutePath(), QStringLiteral("DBQVEURO_bk.mdb"));
    lavoro.prendiProprietarioDi(contesto().descrittoreFile(), percorso);
    // From here on a stop is seen, and said, by the next start.
    const std::shared_ptr<GiornaleDiLavoro> giornale = iniziaGiornale(lavoro, RegistroDiLavoro::Operazione::Ripristino);
    try {
        huffman.decodificaNelFile(backup, lavoro.descrittore(), lavoro.cartella());
    } catch (const HuffmanError &errore) {
        // No room for the new file: said with the database it was for, which is as it was.
        if (errore.number() != Errore::DiscoPieno)
            throw;
        throw HuffmanError(errore.number(), errore.source(),
                           QStringLiteral("Impossibile ripristinare il database '%1': %2 Il database non è stato modificato.")
                               .arg(QDir::toNativeSeparators(percorso), errore.description()));
    }
    try {
        verificaArchivio(lavoro.percorso());
    } catch (const Errore &errore) {
        throw lavoro.perIlFile(Errore(errore.numero(), errore.descrizione() +
                                                           QStringLiteral("\nL'archivio in uso non è stato modificato.")),
                               backup);
    }
    sostituisciArchivio(lavoro, giornale, copiaDatata(percorso));
    // The restore took effect: said here, or at the next start if the program stops first.
    emit huffman.Message(QStringLiteral("Il Database e stato ripristinato. ."), clsHuffman::MessageIcon::Information);
    giornale->chiudi();
}

} // namespace manutenzione
