#pragma once
// What the program holds while a database is open: the connection and what start-up reads from
// the file. One object, so that replacing the file (restore, compaction) reloads everything in one
// place instead of leaving stale copies in globals.
#include "core/data/DatiAzienda.h"
#include "core/data/modArray.h"
#include "platform/db/BloccoArchivio.h"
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
    // total fix; the path is remembered only once the file has opened. The file is claimed for
    // this copy of the program first: one open in another copy is refused (DbError FileGiaAperto)
    // before anything is read, and one whose claim can only be shared opens for reading.
    void apri(const QString &percorso);
    // Closes the connection and lets other copies have the file.
    void chiudi();
    // Before the file at the database path is put in place of the one open: closes the connection
    // and keeps this copy's claim, so that no other copy opens the file in between. Throws Errore,
    // with everything still open, when the path no longer names the file that is open (another
    // program replaced or removed it): putting a file there now would lose that one.
    void chiudiPerSostituire();
    // The check of chiudiPerSostituire alone, for an operation to ask before it starts its work.
    void controllaFileAlSuoPercorso() const;
    bool aperto() const { return m_connessione != nullptr; }
    // The claim on the file in use; null when none is held.
    const db::BloccoArchivio *blocco() const { return m_blocco.get(); }
    // The file in use as the claim holds it, whatever its names lead to now: for reading it, and
    // its owner, permissions and number of names. -1 when none is held.
    int descrittoreFile() const { return m_blocco ? m_blocco->rivendicazione().descrittore() : -1; }
    // Why the file in use may only be read, in a sentence; empty when it may be written.
    QString motivoSoloLettura() const;
    // The file in use where it really is, links followed: what keeps or replaces the file works
    // there, so that a link to it stays a link to it.
    QString percorsoReale() const;
    // Before `nuovoFile` takes the place of the file in use by a rename: it is claimed as the file
    // in use is, so that no other copy opens it in between. Throws DbError.
    db::RivendicazioneFile rivendicaSostituto(const QString &nuovoFile) const;
    // The file `nuovoFile`, claimed by `sostituto`, opened as apri() will open it once it has taken
    // the place of the file in use (with the access the claim will give, its version checked, the
    // upgrade steps it lacks applied), what caricaDati() reads read, then closed: what would keep
    // it from opening, or end every start, shows while the file in use still has its name. Throws
    // DbError.
    void provaSostituto(const QString &nuovoFile, const db::RivendicazioneFile &sostituto) const;
    // Once it has: the claim moves to it; the previous one is handed back, to be dropped once
    // its file is no longer needed (or handed back here if the old file goes back).
    db::RivendicazioneFile passaAlSostituto(db::RivendicazioneFile sostituto);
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
    // Declared before the connection, so that the claim outlives it.
    std::unique_ptr<db::BloccoArchivio> m_blocco;
    std::unique_ptr<db::Connection> m_connessione;
};

// The program's one context.
ContestoProgramma &contesto();
