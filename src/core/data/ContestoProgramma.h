#pragma once
// What the program holds while a database is open: the connection and what start-up reads from
// the file. One object, so that replacing the file (restore, compaction) reloads everything in one
// place instead of leaving stale copies in globals.
#include "core/data/DatiAzienda.h"
#include "core/data/modArray.h"
#include "platform/db/Connection.h"

#include <QObject>
#include <QString>
#include <memory>

class clsTabellaCodiciIVA;

// Tells the windows that show something of the context (the main window's title and year) that a
// replaced file has been read again.
class AvvisiContesto : public QObject
{
    Q_OBJECT
signals:
    void ricaricato();
};

// The version the program expects in the VersioneDB row of its file.
inline constexpr int VersioneArchivioAttesa = 3;

class ContestoProgramma
{
public:
    ContestoProgramma();
    ~ContestoProgramma();
    ContestoProgramma(const ContestoProgramma &) = delete;
    ContestoProgramma &operator=(const ContestoProgramma &) = delete;

    // Opens the file (closing the one in use), checks its version row and runs the one-time
    // total fix; the path is remembered only once the file has opened.
    void apri(const QString &percorso);
    void chiudi();
    bool aperto() const { return m_connessione != nullptr; }
    // Throws 3704 when no database is open.
    db::Connection &connessione() const;

    // Reads what every window relies on from the open file: company data, registers, the working
    // year (from the settings) and the VAT table. Nothing changes unless all of it was read.
    void caricaDati();
    // After the file at `percorso` replaced the one in use: open it and read everything again.
    void ricarica(const QString &percorso);

    QString percorsoDB;
    // The working year as decimal digits ("0" until a year has been opened).
    QString annoRiferimento = QStringLiteral("0");
    // Whether the logo window shows the logo with a shadow frame.
    bool ombreggiatura = true;
    DatiAzienda datiAzienda;
    modArray::Registri registri;
    std::unique_ptr<clsTabellaCodiciIVA> tabellaIva;
    // The last choice of the record pick lists (customers/suppliers/municipalities, articles).
    qint32 idRecordSelezionato = 0;
    qint32 idArticoloSelezionato = 0;

    AvvisiContesto *avvisi() { return &m_avvisi; }

private:
    AvvisiContesto m_avvisi;
    std::unique_ptr<db::Connection> m_connessione;
};

// The program's one context.
ContestoProgramma &contesto();
