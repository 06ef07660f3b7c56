#include "platform/db/AggiornamentiSchema.h"

#include "platform/db/Confronto.h"
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/Query.h"
#include "platform/db/Transazione.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <sqlite3.h>

#include <algorithm>

// The resource lives in a static library: nothing else would make the linker keep it.
static void caricaRisorsaAggiornamenti()
{
    Q_INIT_RESOURCE(AggiornamentiSchema);
}

namespace db {

namespace {

qint64 violazioniChiaviEsterne(Connection &connessione)
{
    auto query = connessione.prepara(QStringLiteral("PRAGMA foreign_key_check"));
    qint64 righe = 0;
    while (query.next())
        ++righe;
    return righe;
}

// The step and its record, in one transaction.
void eseguiPasso(Connection &connessione, const Aggiornamento &passo)
{
    Transazione transazione(connessione);
    const qint64 prima = violazioniChiaviEsterne(connessione);
    connessione.eseguiScript(passo.sql);
    // A step that closed the transaction itself is refused, because the version written next would
    // then stand outside any transaction.
    if (!connessione.inTransazione())
        throw DbError(SQLITE_MISUSE, QStringLiteral("il passo ha chiuso la transazione."));
    // Compared with the count taken before the step, so violations already in the database do not
    // fail a step; only new ones do.
    if (violazioniChiaviEsterne(connessione) > prima)
        throw DbError(RecordCorrelati, QStringLiteral("righe rimaste senza il record correlato."));
    // Written in the same transaction as the step, so the change and the new version are committed
    // together.
    connessione.eseguiScript(QStringLiteral("PRAGMA user_version = %1;").arg(passo.numero));
    transazione.conferma();
}

void applica(Connection &connessione, const Aggiornamento &passo)
{
    // As SQLite prescribes for changes that rebuild tables: foreign keys off, which only works
    // outside a transaction, so that dropping a table neither cascades to its children nor is
    // refused for them; then a check that the step broke no reference.
    connessione.eseguiScript(QStringLiteral("PRAGMA foreign_keys = OFF;"));
    try {
        eseguiPasso(connessione, passo);
    } catch (const DbError &errore) {
        // Foreign keys are turned back on when a step fails as well. The error keeps its number
        // and gains the step's file name.
        connessione.eseguiScript(QStringLiteral("PRAGMA foreign_keys = ON;"));
        throw DbError(errore.numero(),
                      QStringLiteral("Aggiornamento del database %1 non riuscito: %2").arg(passo.nome, errore.descrizione()));
    }
    connessione.eseguiScript(QStringLiteral("PRAGMA foreign_keys = ON;"));
}

int nocaseDiPrimaDelPasso1(void *, int lunghezzaA, const void *a, int lunghezzaB, const void *b)
{
    // Fits confrontaTesti to SQLite's collation callback; the unused first argument is the user
    // data, registered as nullptr.
    return confrontaTesti(static_cast<const char *>(a), lunghezzaA, static_cast<const char *>(b), lunghezzaB);
}

} // namespace

QList<Aggiornamento> aggiornamentiDelProgramma()
{
    caricaRisorsaAggiornamenti();
    // Only files named as a number, a dash and a .sql ending count; for example, "12-articoli.sql"
    // is step 12. Other files, and files that cannot be opened, are skipped.
    static const QRegularExpression nomePasso(QStringLiteral("^(\\d+)-.+\\.sql$"));
    QList<Aggiornamento> passi;
    const QDir cartella(QStringLiteral(":/aggiornamenti"));
    for (const QString &nome : cartella.entryList(QDir::Files, QDir::Name)) {
        const auto trovato = nomePasso.match(nome);
        QFile file(cartella.filePath(nome));
        if (!trovato.hasMatch() || !file.open(QIODevice::ReadOnly))
            continue;
        passi.append({trovato.captured(1).toInt(), nome, QString::fromUtf8(file.readAll())});
    }
    // Sorted by number, because name order would put "10-…" before "2-…".
    std::sort(passi.begin(), passi.end(), [](const Aggiornamento &a, const Aggiornamento &b) { return a.numero < b.numero; });
    return passi;
}

QString schemaDelProgramma()
{
    caricaRisorsaAggiornamenti();
    QFile file(QStringLiteral(":/schema/schema.sql"));
    if (!file.open(QIODevice::ReadOnly))
        throw DbError(3049, QStringLiteral("Lo schema dell'archivio non è compreso nel programma."));
    return QString::fromUtf8(file.readAll());
}

int livelloSchema(Connection &connessione)
{
    auto query = connessione.prepara(QStringLiteral("PRAGMA user_version"));
    return query.next() ? int(query.intero(0)) : 0;
}

void confrontaTestiComeIlFile(Connection &connessione)
{
    // Only below level 1 is the NOCASE collation on this connection replaced by confrontaTesti.
    if (livelloSchema(connessione) < 1
        && sqlite3_create_collation_v2(connessione.handle(), "NOCASE", SQLITE_UTF8, nullptr, nocaseDiPrimaDelPasso1,
                                       nullptr) != SQLITE_OK)
        throw DbError::daSqlite(connessione.handle(), SQLITE_ERROR);
}

int applicaAggiornamenti(Connection &connessione, const QList<Aggiornamento> &passi)
{
    int applicati = 0;
    for (const Aggiornamento &passo : passi) {
        // The level is read again for each step, since every step raises it. A second file with a
        // number already applied is therefore skipped.
        if (passo.numero <= livelloSchema(connessione))
            continue;
        applica(connessione, passo);
        ++applicati;
    }
    return applicati;
}

std::unique_ptr<Connection> creaDatabase(const QString &percorso, const QString &chiave, const QStringList &script)
{
    // The scripts run before any step, without applica's transaction or foreign-key check.
    auto connessione = Connection::creaNuovo(percorso, chiave);
    for (const QString &testo : script)
        connessione->eseguiScript(testo);
    applicaAggiornamenti(*connessione);
    return connessione;
}

} // namespace db
