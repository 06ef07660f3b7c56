#include "maintenance/data/VerificaArchivio.h"

#include "core/data/Impostazioni.h"
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"

namespace manutenzione {

namespace {
constexpr int ArchivioNonValido = 3049; // "cannot open database file", as the program knows it
}

void verificaArchivio(const QString &percorso)
{
    std::unique_ptr<db::Connection> file;
    try {
        file = db::Connection::apri(percorso, impostazioni::chiaveDatabase());
    } catch (const db::DbError &errore) {
        throw Errore(ArchivioNonValido,
                     QStringLiteral("Il file non si apre con la chiave dell'archivio: %1").arg(errore.descrizione()));
    }
    try {
        // The check reads every page once: a small cache keeps memory bounded whatever the size.
        file->eseguiScript(QStringLiteral("PRAGMA cache_size = -16384;"));
        auto controllo = file->prepara(QStringLiteral("PRAGMA integrity_check"));
        if (!controllo.next() || controllo.testo(0) != QLatin1String("ok"))
            throw Errore(ArchivioNonValido, QStringLiteral("Il controllo di integrità del file non è riuscito: %1")
                                                .arg(controllo.testo(0)));
        auto versione = file->prepara(QStringLiteral("SELECT count(*) FROM VersioneDB"));
        if (!versione.next() || versione.intero(0) < 1)
            throw Errore(ArchivioNonValido, QStringLiteral("Il file non contiene la riga della versione dell'archivio."));
    } catch (const db::DbError &errore) {
        throw Errore(ArchivioNonValido, QStringLiteral("Il file non è un archivio valido: %1").arg(errore.descrizione()));
    }
}

} // namespace manutenzione
