#include "maintenance/data/CompattaArchivio.h"

#include "core/data/ContestoProgramma.h"
#include "core/data/Impostazioni.h"
#include "maintenance/data/BackupArchivio.h"
#include "maintenance/data/FileDiLavoro.h"
#include "maintenance/data/GiornaleDiLavoro.h"
#include "maintenance/data/LavoriInterrotti.h"
#include "maintenance/data/SostituzioneArchivio.h"
#include "maintenance/data/VerificaArchivio.h"
#include "platform/AvvisiCartelleDiLavoro.h"
#include "platform/Errore.h"
#include "platform/db/DbError.h"
#include "platform/interaction/DialogService.h"
#include "platform/interaction/clsCursorWait.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <optional>

namespace manutenzione {

void compattaArchivio()
{
    db::Connection &connessione = contesto().connessione();
    const QString percorso = contesto().percorsoReale();
    // First: one cut short may have left its work folder beside the database.
    rimuoviLavoriInterrotti(percorso);
    controllaSostituibile();
    const QString cartella = QFileInfo(percorso).absolutePath();
    FileDiLavoro lavoro(cartella, QStringLiteral("temp_db.mdb"));
    lavoro.prendiProprietarioDi(contesto().descrittoreFile(), percorso);
    const std::shared_ptr<GiornaleDiLavoro> giornale = iniziaGiornale(lavoro, RegistroDiLavoro::Operazione::Compattazione);

    // Every table written afresh, page after page, with the same key: the compacted copy.
    try {
        connessione.esportaCifrato(lavoro.percorso(), impostazioni::chiaveDatabase());
    } catch (const db::DbError &errore) {
        // A full disk or a folder that cannot be written told as the backup tells it, with the
        // database it was for, which is as it was.
        const HuffmanError motivo =
            comeErroreCodec(errore, QStringLiteral("compattaArchivio"), cartella);
        QString perche = motivo.description();
        if (!perche.endsWith(QLatin1Char('.')))
            perche += QLatin1Char('.');
        throw lavoro.perIlFile(Errore(motivo.number(), QStringLiteral("Impossibile compattare il database '%1': %2 Il "
                                                                      "database non è stato modificato.")
                                                           .arg(QDir::toNativeSeparators(percorso), perche)),
                               percorso);
    }
    try {
        verificaArchivio(lavoro.percorso());
    } catch (const Errore &errore) {
        throw lavoro.perIlFile(errore, percorso);
    }
    sostituisciArchivio(lavoro, giornale);
    // The compacted file holds what the previous one held: nothing for the next start to say.
    giornale->chiudi();
}

} // namespace manutenzione

void CompattaArchivio()
{
    std::optional<clsCursorWait> clessidra(std::in_place);
    try {
        manutenzione::compattaArchivio();
    } catch (const Errore &errore) {
        clessidra.reset();
        ui::messaggio(QStringLiteral("Errore durante la riorganizzazione dell'archivio. Ripetere l'operazione\n%1")
                          .arg(errore.descrizione()),
                      ui::Icona::Critica, QStringLiteral("Errore critico"));
        avvisaDalleCartelleDiLavoro();
        return;
    }
    clessidra.reset();
    ui::messaggio(QStringLiteral("Compattazione dati completata!"), ui::Icona::Informazione, QStringLiteral("Quorvel"));
    avvisaDalleCartelleDiLavoro();
}
