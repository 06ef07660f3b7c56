#include "core/data/ContestoProgramma.h"

#include "core/data/Impostazioni.h"
#include "core/data/clsTabellaCodiciIVA.h"
#include "core/data/modMain.h"
#include "platform/db/AggiornamentiSchema.h"
#include "platform/db/DbError.h"

#include <QDate>
#include <QDir>
#include <QFileInfo>

#include <sqlite3.h>

namespace {

void ControllaVersione(db::Connection &c)
{
    auto riga = c.prepara(QStringLiteral("SELECT rowid, Versione, DataAggiornamento FROM VersioneDB LIMIT 1"));
    if (!riga.next())
        throw db::DbError(db::NessunRecord, QStringLiteral("Nessun record corrente: la tabella VersioneDB è vuota."));
    // A NULL version counts as the expected one; any other version is marked 0 with the day it was seen.
    if (!riga.isNull(QStringLiteral("Versione")) && riga.intero(QStringLiteral("Versione")) != VersioneArchivioAttesa) {
        c.esegui(QStringLiteral("UPDATE VersioneDB SET Versione = 0, DataAggiornamento = ? WHERE rowid = ?"),
                 {QDate::currentDate(), riga.intero(0)});
    }
}

// Why the file opened on `connessione` may only be read, in a sentence; empty when it may be written.
QString motivoSoloLetturaDi(const db::BloccoArchivio *blocco, const db::Connection &connessione)
{
    if (!connessione.soloLettura())
        return {};
    if (blocco && !blocco->motivoSoloLettura().isEmpty())
        return blocco->motivoSoloLettura();
    const QFileInfo file(connessione.percorso());
    if (!file.isWritable())
        return QStringLiteral("Il file del database non può essere scritto.");
    // SQLite writes its journal beside the file.
    return QStringLiteral("La cartella del database '%1' non può essere scritta.")
        .arg(QDir::toNativeSeparators(QFileInfo(file.canonicalFilePath()).absolutePath()));
}

// A file without the program's last upgrade steps is upgraded as it opens: one that may only be
// read cannot be, and the program cannot work on it.
void ControllaAggiornabile(db::Connection &c, const db::BloccoArchivio &blocco)
{
    const QList<db::Aggiornamento> passi = db::aggiornamentiDelProgramma();
    if (!c.soloLettura() || passi.isEmpty() || db::livelloSchema(c) >= passi.last().numero)
        return;
    throw db::DbError(SQLITE_READONLY, QStringLiteral("Il database '%1' è di una versione precedente di Quorvel e deve "
                                                      "essere aggiornato, ma non può essere scritto: %2")
                                           .arg(QDir::toNativeSeparators(c.percorso()), motivoSoloLetturaDi(&blocco, c)));
}

// The file at `percorso` opened as the program's database: the version row checked, the upgrade
// steps it lacks applied.
std::unique_ptr<db::Connection> apriComeArchivio(const QString &percorso, const db::BloccoArchivio &blocco, bool scrittura)
{
    auto connessione = db::Connection::apri(percorso, impostazioni::chiaveDatabase(),
                                            scrittura ? db::Connection::Accesso::LetturaScrittura
                                                      : db::Connection::Accesso::SoloLettura);
    ControllaAggiornabile(*connessione, blocco);
    ControllaVersione(*connessione);
    db::applicaAggiornamenti(*connessione);
    return connessione;
}

db::DbError connessioneChiusa()
{
    return db::DbError(3704, QStringLiteral("Operazione non consentita: la connessione al database è chiusa."));
}

} // namespace

ContestoProgramma::ContestoProgramma() = default;
ContestoProgramma::~ContestoProgramma() = default;

ContestoProgramma &contesto()
{
    static ContestoProgramma unico;
    return unico;
}

void ContestoProgramma::apri(const QString &percorso)
{
    m_connessione.reset();
    // The claim held stays when the same file opens again (after a restore or a compaction); a
    // new one is kept only if the file opens.
    std::unique_ptr<db::BloccoArchivio> nuovo;
    if (!m_blocco || !m_blocco->custodisce(percorso)) {
        m_blocco.reset();
        nuovo = std::make_unique<db::BloccoArchivio>(percorso);
    }
    const db::BloccoArchivio &blocco = nuovo ? *nuovo : *m_blocco;
    auto nuova = apriComeArchivio(percorso, blocco, blocco.consenteScrittura());
    if (nuovo)
        m_blocco = std::move(nuovo);
    m_connessione = std::move(nuova);
    percorsoDB = percorso;
    modMain::ControllaEuroFix();
}

void ContestoProgramma::chiudi()
{
    m_connessione.reset();
    m_blocco.reset();
}

void ContestoProgramma::controllaFileAlSuoPercorso() const
{
    if (!connessione().fileAlSuoPercorso())
        throw Errore(Errore::AccessoFile, QStringLiteral("Il file del database '%1' è stato sostituito o rimosso da un altro programma "
                                        "dopo l'apertura: l'operazione è stata annullata per non perderlo. "
                                        "Chiudere e riavviare Quorvel.")
                             .arg(QDir::toNativeSeparators(connessione().percorso())));
}

QString ContestoProgramma::motivoSoloLettura() const
{
    return motivoSoloLetturaDi(m_blocco.get(), connessione());
}

QString ContestoProgramma::percorsoReale() const
{
    const QString percorso = connessione().percorso();
    const QString reale = QFileInfo(percorso).canonicalFilePath();
    return reale.isEmpty() ? QFileInfo(percorso).absoluteFilePath() : reale;
}

db::RivendicazioneFile ContestoProgramma::rivendicaSostituto(const QString &nuovoFile) const
{
    if (!m_blocco)
        throw connessioneChiusa();
    return m_blocco->rivendicaSostituto(nuovoFile);
}

void ContestoProgramma::provaSostituto(const QString &nuovoFile, const db::RivendicazioneFile &sostituto) const
{
    if (!m_blocco)
        throw connessioneChiusa();
    auto connessione = apriComeArchivio(nuovoFile, *m_blocco,
                                        m_blocco->accesso() == db::BloccoArchivio::Accesso::Esclusivo &&
                                            sostituto.perScrittura());
    // What every start reads: a file without it would end every start.
    modMain::LeggiRigaDatiAzienda(*connessione);
    modArray::Registri::leggi(*connessione);
}

db::RivendicazioneFile ContestoProgramma::passaAlSostituto(db::RivendicazioneFile sostituto)
{
    return m_blocco ? m_blocco->passaAlSostituto(std::move(sostituto)) : db::RivendicazioneFile();
}

void ContestoProgramma::chiudiPerSostituire()
{
    controllaFileAlSuoPercorso();
    m_connessione.reset();
}

db::Connection &ContestoProgramma::connessione() const
{
    if (!m_connessione)
        throw connessioneChiusa();
    return *m_connessione;
}

void ContestoProgramma::caricaDati()
{
    DatiAzienda dati = modMain::LeggiRigaDatiAzienda();
    modArray::Registri letti = modArray::Registri::leggi(connessione());
    auto tabella = std::make_unique<clsTabellaCodiciIVA>();
    datiAzienda = std::move(dati);
    registri = std::move(letti);
    annoRiferimento = QString::number(
        Val(impostazioni::leggi(impostazioni::Impostazioni, impostazioni::AnnoRiferimento, QStringLiteral("0"))));
    tabellaIva = std::move(tabella);
}

void ContestoProgramma::ricarica(const QString &percorso)
{
    apri(percorso);
    caricaDati();
    emit m_avvisi.ricaricato();
}
