#include "maintenance/data/RipristinoArchivio.h"

#include "core/data/ContestoProgramma.h"
#include "maintenance/data/FileDiLavoro.h"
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
    // First: one cut short may have left a second name of the database in its work folder, or
    // (a restore stopped between its two renames) a dated one beside it, which the start removes.
    rimuoviLavoriInterrotti(percorso);
    rimuoviNomiDatatiRimasti();
    controllaSostituibile();
    // Whatever happens, the work file does not stay behind.
    FileDiLavoro lavoro(QFileInfo(percorso).absolutePath(), QStringLiteral("DBQVEURO_bk.mdb"));
    lavoro.prendiProprietarioDi(contesto().descrittoreFile(), percorso);
    huffman.decodificaNelFile(backup, lavoro.descrittore(), lavoro.cartella());
    try {
        verificaArchivio(lavoro.percorso());
    } catch (const Errore &errore) {
        throw lavoro.perIlFile(Errore(errore.numero(), errore.descrizione() +
                                                           QStringLiteral("\nL'archivio in uso non è stato modificato.")),
                               backup);
    }
    sostituisciArchivio(lavoro, copiaDatata(percorso));
    emit huffman.Message(QStringLiteral("Il Database e stato ripristinato. ."), clsHuffman::MessageIcon::Information);
}

} // namespace manutenzione
