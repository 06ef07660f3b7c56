/*
 * Builds and checks SQLite test databases. Each database is made from the source tree's schema and
 * initial-data scripts, plus the test's own rows. DatabaseDiProva owns a temporary folder holding
 * the file. It can open the file as the program's connection through modMain, or on a separate
 * connection for reading results. On destruction it closes the program's connection if that is on
 * this file, then runs integrity_check on a fresh connection and fails the test on any problem.
 */
#include "DatabaseDiProva.h"

#include "TestEnvironment.h"
#include "core/data/Impostazioni.h"
#include "core/data/modMain.h"
#include "platform/db/AggiornamentiSchema.h"
#include "platform/db/DbError.h"
#include "platform/db/Query.h"

#include <QFile>
#include <QSettings>
#include <QTest>
#include <sqlite3.h>

namespace testsupport {

namespace {
QString leggiFile(const QString &percorso)
{
    QFile file(percorso);
    // A source file that cannot be read ends the run, because the database could not be built
    // without it.
    if (!file.open(QIODevice::ReadOnly))
        qFatal("Cannot read %s", qPrintable(percorso));
    return QString::fromUtf8(file.readAll());
}
} // namespace

QString leggiSorgente(const QString &percorsoRelativo)
{
    return leggiFile(sourceDir() + QLatin1Char('/') + percorsoRelativo);
}

void creaDatabase(const QString &percorso, const QString &righe)
{
    auto connessione = db::creaDatabase(percorso, impostazioni::chiaveDatabase(),
                                        {leggiSorgente(QStringLiteral("db/schema.sql")),
                                         leggiSorgente(QStringLiteral("db/dati-iniziali.sql"))});
    // The test's rows run after the initial data, so they can rely on it or change it.
    if (!righe.isEmpty())
        connessione->eseguiScript(righe);
}

QStringList problemiIntegrita(db::Connection &connessione)
{
    QStringList problemi;
    auto query = connessione.prepara(QStringLiteral("PRAGMA integrity_check"));
    // A sound database gives a single row, "ok". Any other row describes a problem and is
    // collected.
    while (query.next())
        if (query.testo(0) != QLatin1String("ok"))
            problemi << query.testo(0);
    return problemi;
}

DatabaseDiProva::DatabaseDiProva(const QString &righe)
    : m_cartella(m_dir.path()), m_percorso(m_dir.filePath(QStringLiteral("dbqveuro.mdb")))
{
    creaDatabase(m_percorso, righe);
}

DatabaseDiProva::~DatabaseDiProva()
{
    // The program's connection is closed first, so the check below reads the file from a fresh
    // connection.
    if (modMain::ConnessioneAperta() && modMain::ConnessioneDB().percorso() == m_percorso)
        modMain::ChiudiConnessione();
    // Whatever the test did, the file must still be sound in the program's eyes. A test that
    // re-keyed or replaced the file has no database left to check.
    if (!QFile::exists(m_percorso))
        return;
    QStringList problemi;
    try {
        auto connessione = apriSeparata();
        problemi = problemiIntegrita(*connessione);
    } catch (const db::DbError &errore) {
        // SQLITE_NOTADB is what a file under another key gives, so it is not reported as damage.
        // Any other database error is.
        if (errore.numero() != SQLITE_NOTADB)
            problemi << errore.descrizione();
    }
    if (!problemi.isEmpty())
        QTest::qFail(qPrintable(QStringLiteral("integrity_check of the test database: ") + problemi.join(QStringLiteral("; "))),
                     __FILE__, __LINE__);
}

void DatabaseDiProva::apriComeConnessioneProgramma()
{
    modMain::ApriConnessione(m_percorso);
}

std::unique_ptr<db::Connection> DatabaseDiProva::apriSeparata() const
{
    return db::Connection::apri(m_percorso, impostazioni::chiaveDatabase());
}

QString DatabaseDiProva::valore(const QString &sql) const
{
    auto connessione = apriSeparata();
    auto query = connessione->prepara(sql);
    if (!query.next())
        return QStringLiteral("<no row>");
    // The markers let a test tell a missing row and a NULL apart from an empty text.
    return query.isNull(0) ? QStringLiteral("<null>") : query.testo(0);
}

QStringList DatabaseDiProva::righe(const QString &sql) const
{
    auto connessione = apriSeparata();
    auto query = connessione->prepara(sql);
    QStringList risultato;
    while (query.next()) {
        QStringList colonne;
        for (int c = 0; c < query.numeroColonne(); ++c)
            colonne << (query.isNull(c) ? QStringLiteral("<null>") : query.testo(c));
        risultato << colonne.join(QLatin1Char('|'));
    }
    return risultato;
}

void azzeraImpostazioni()
{
    // Clears every key of the user-scope native settings for organization and application QV2004.
    QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("QV2004"), QStringLiteral("QV2004")).clear();
}

} // namespace testsupport
