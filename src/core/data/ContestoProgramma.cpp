#include "core/data/ContestoProgramma.h"

#include "core/data/Impostazioni.h"
#include "core/data/clsTabellaCodiciIVA.h"
#include "core/data/modMain.h"
#include "platform/db/AggiornamentiSchema.h"
#include "platform/db/DbError.h"

#include <QDate>
#include <QDir>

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
    auto nuova = db::Connection::apri(percorso, impostazioni::chiaveDatabase(),
                                      blocco.consenteScrittura() ? db::Connection::Accesso::LetturaScrittura
                                                                 : db::Connection::Accesso::SoloLettura);
    ControllaVersione(*nuova);
    db::applicaAggiornamenti(*nuova);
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
        throw Errore(75, QStringLiteral("Il file del database '%1' è stato sostituito o rimosso da un altro programma "
                                        "dopo l'apertura: l'operazione è stata annullata per non perderlo. "
                                        "Chiudere e riavviare Quorvel.")
                             .arg(QDir::toNativeSeparators(connessione().percorso())));
}

void ContestoProgramma::chiudiPerSostituire()
{
    controllaFileAlSuoPercorso();
    m_connessione.reset();
}

db::Connection &ContestoProgramma::connessione() const
{
    if (!m_connessione)
        throw db::DbError(3704, QStringLiteral("Operazione non consentita: la connessione al database è chiusa."));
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
