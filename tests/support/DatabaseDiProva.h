#pragma once
// A temporary encrypted database made from db/schema.sql, the starter rows and a test's own rows.
#include "platform/db/Connection.h"

#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <memory>

namespace testsupport {

class DatabaseDiProva
{
public:
    // `righe`: SQL run after the starter rows (the test's fixture).
    explicit DatabaseDiProva(const QString &righe = {});
    // Closes the program's connection if it is on this file, then fails the running test when
    // PRAGMA integrity_check finds the file damaged.
    ~DatabaseDiProva();

    const QString &percorso() const { return m_percorso; }
    const QString &cartella() const { return m_cartella; }
    // Opens this file as the program's one connection (version check and total fix included).
    void apriComeConnessioneProgramma();
    // A separate connection to look at what was stored.
    std::unique_ptr<db::Connection> apriSeparata() const;

    // A value of one query (first column of the first row) as text, for quick assertions.
    QString valore(const QString &sql) const;
    // Every row of a query, its columns joined by "|" and NULL written "<null>", for comparing what
    // was stored.
    QStringList righe(const QString &sql) const;

private:
    QTemporaryDir m_dir;
    QString m_cartella;
    QString m_percorso;
};

// Creates a database file at `percorso` from the schema, the starter rows and `righe`.
void creaDatabase(const QString &percorso, const QString &righe = {});

// A file of the source tree, e.g. "db/schema.sql".
QString leggiSorgente(const QString &percorsoRelativo);

// What PRAGMA integrity_check reports, when it does not say "ok".
QStringList problemiIntegrita(db::Connection &connessione);

// Empties the program's settings store.
void azzeraImpostazioni();

} // namespace testsupport
