/*
 * Keeps the program's one database connection and the order in which it is opened. The old
 * connection is dropped, and the new one is opened with the key from the settings. Its VersioneDB
 * row is then checked and the schema updates applied. Only after that is it stored where
 * ConnessioneDB hands it out, and then a one-time recalculation of invoice totals runs unless the
 * EuroFix setting already holds a mark.
 */
#include "core/Impostazioni.h"
#include "core/modMain.h"
#include "platform/db/AggiornamentiSchema.h"
#include "platform/db/DbError.h"
#include "platform/ui/MessaggiErrore.h"

#include <QDate>

namespace modMain {

namespace {
std::unique_ptr<db::Connection> connessione;
constexpr int VersioneAttesa = 3;
const QString ChiaveEuroFix = QStringLiteral("EuroFix");

void ControllaVersione(db::Connection &c)
{
    auto riga = c.prepara(QStringLiteral("SELECT rowid, Versione, DataAggiornamento FROM VersioneDB LIMIT 1"));
    // Only the first row is looked at; an empty table stops the open before any schema update is
    // applied.
    if (!riga.next())
        throw db::DbError(db::NessunRecord, QStringLiteral("Nessun record corrente: la tabella VersioneDB è vuota."));
    // A NULL version counts as the expected one; any other version is marked 0 with the day it was seen.
    if (!riga.isNull(QStringLiteral("Versione")) && riga.intero(QStringLiteral("Versione")) != VersioneAttesa) {
        // The row's rowid is column 0 of the select. Example: a row reading 2 is rewritten to 0
        // with today's date, and the open goes on without an error.
        c.esegui(QStringLiteral("UPDATE VersioneDB SET Versione = 0, DataAggiornamento = ? WHERE rowid = ?"),
                 {QDate::currentDate(), riga.intero(0)});
    }
}
} // namespace

db::Connection &ConnessioneDB()
{
    if (!connessione)
        throw db::DbError(3704, QStringLiteral("Operazione non consentita: la connessione al database è chiusa."));
    return *connessione;
}

bool ConnessioneAperta()
{
    return connessione != nullptr;
}

void ApriConnessione(const QString &percorso)
{
    // Dropped first: if the open, the check or the updates throw, the program is left with no
    // connection rather than the old one.
    connessione.reset();
    auto nuova = db::Connection::apri(percorso, impostazioni::chiaveDatabase());
    ControllaVersione(*nuova);
    db::applicaAggiornamenti(*nuova);
    connessione = std::move(nuova);
    // Called after the store, because FirForOneEuro reaches the database through ConnessioneDB.
    ControllaEuroFix();
}

void ChiudiConnessione()
{
    connessione.reset();
}

void ControllaEuroFix()
{
    if (impostazioni::leggi(impostazioni::Impostazioni, ChiaveEuroFix).trimmed().isEmpty())
        FirForOneEuro();
}

void FirForOneEuro()
{
    try {
        // A missing part counts as 0, so that no total becomes NULL.
        ConnessioneDB().esegui(QStringLiteral(
            "UPDATE Fatture SET TotaleDocumento = COALESCE(ImportoTotaleIva, 0) + COALESCE(TotaleIvaEsclusa, 0)"));
        // Reached only when the update succeeded, so a failing update leaves the mark unset and
        // the next open runs it again. Example: ImportoTotaleIva 100 with TotaleIvaEsclusa NULL
        // gives 100.
        impostazioni::salva(impostazioni::Impostazioni, ChiaveEuroFix, QStringLiteral("OK"));
    } catch (const Errore &errore) {
        ui::mostraErrore(errore, QStringLiteral("modMain"), QStringLiteral("FirForOneEuro"));
    }
}

} // namespace modMain
