/*
 * Keeps an in-memory copy of TabellaCodiciIva in m_voci and serves every lookup from it. Refresh
 * rebuilds the copy, and the constructor and the change methods call it after writing, so the copy
 * follows the table. Changes run under a wait cursor and do not throw. Expected refusals
 * (duplicate key, related records, empty field) become informative messages, and other errors
 * become a critical box. The list view keys its rows "c" plus the ID, and IDDaChiave turns that
 * key back into the ID.
 */
#include "core/data/clsTabellaCodiciIVA.h"

#include "core/data/modMain.h"
#include "platform/db/DbError.h"
#include "platform/interaction/DialogService.h"
#include "platform/interaction/clsCursorWait.h"

#include <QStandardItemModel>

namespace {

const QString Titolo = QStringLiteral("Tabella codici IVA");

void avvisa(const QString &testo)
{
    // The informative icon and the table's title are used for refusals the user can act on.
    ui::messaggio(testo, ui::Icona::Informazione, Titolo);
}

// The error box of this class names the routine before the module.
void mostraErroreTabella(const QString &numeroEDescrizione, const QString &routine, const QString &modulo)
{
    // The first argument is already "number - description". The box shows that line, then
    // "Routine:" with the routine, then the module line.
    ui::messaggio(QStringLiteral("Si e' verificato il seguente errore: \n%1\nRoutine: %2\n%3")
                      .arg(numeroEDescrizione, routine, modulo),
                  ui::Icona::Critica, QStringLiteral("Errore - Quorvel"));
}

} // namespace

clsTabellaCodiciIVA::clsTabellaCodiciIVA()
{
    Refresh();
}

void clsTabellaCodiciIVA::Refresh()
{
    auto riga = modMain::ConnessioneDB().prepara(QStringLiteral(
        "SELECT IDCodiceIva, CodiceIva, AliquotaIva, Descrizione FROM TabellaCodiciIva ORDER BY IDCodiceIva"));
    // Reading into a local vector and moving it in only at the end means a query that throws
    // midway leaves the previous copy intact. Columns 1, 2, 3 and 0 fill code, rate, description
    // and ID in field order.
    std::vector<VoceCodiceIva> voci;
    while (riga.next())
        voci.push_back({riga.testo(1), int(riga.intero(2)), riga.testo(3), riga.intero(0)});
    m_voci = std::move(voci);
}

int clsTabellaCodiciIVA::AddCodiceIVA(const QString &strCodice, int curAliquota, const QString &strDescrizione)
{
    // The wait cursor lasts the whole call, including the message boxes and the reload.
    clsCursorWait clessidra;
    try {
        modMain::ConnessioneDB().esegui(
            QStringLiteral("INSERT INTO TabellaCodiciIva (AliquotaIva, CodiceIva, Descrizione) VALUES (?, ?, ?)"),
            {curAliquota, strCodice, strDescrizione});
    } catch (const Errore &errore) {
        if (errore.numero() == db::ChiaveDuplicata)
            avvisa(QStringLiteral("Attenzione! Il codice indicato e gia' presente in archivio."));
        else
            mostraErroreTabella(QStringLiteral("%1 - %2").arg(errore.numero()).arg(errore.descrizione()), QStringLiteral("AddCodiceIVA"),
                                QStringLiteral("Modulo: clsTabellaCodiciIva"));
        // A failed insert returns before Refresh, so the copy stays as it was.
        return 0;
    }
    Refresh();
    // -1 marks success and 0 failure, as the header states.
    return -1;
}

bool clsTabellaCodiciIVA::RemoveAliquotaIVA(qint64 lngIDCodiceIVA)
{
    clsCursorWait clessidra;
    try {
        auto codice = modMain::ConnessioneDB().prepara(
            QStringLiteral("SELECT CodiceIva FROM TabellaCodiciIva WHERE IDCodiceIva = ?"));
        codice.bind(1, lngIDCodiceIVA);
        // The check reads the stored code, so "E" is protected whatever its ID. An ID with no row
        // skips the check and reaches the DELETE, which removes nothing, and the call returns
        // true.
        if (codice.next() && codice.testo(0) == CodiceEsente) {
            avvisa(QStringLiteral("Impossibile eliminare il codice IVA E in quanto e' utilizzato nei documenti dei "
                                  "clienti esenti IVA."));
            return false;
        }
        modMain::ConnessioneDB().esegui(QStringLiteral("DELETE FROM TabellaCodiciIva WHERE IDCodiceIva = ?"),
                                        {lngIDCodiceIVA});
    } catch (const Errore &errore) {
        // A delete refused because documents or articles still use the code shows an explanation
        // instead of the raw error.
        if (errore.numero() == db::RecordCorrelati)
            avvisa(QStringLiteral("Impossibile eliminare il codice IVA indicato in quanto e' utilizzato in alcuni "
                                  "documenti e/o articoli."));
        else
            mostraErroreTabella(QStringLiteral("%1 - %2").arg(errore.numero()).arg(errore.descrizione()),
                                QStringLiteral("RemoveAliquotaIVA"), QStringLiteral("Modulo: clsTabellaCodiciIva"));
        return false;
    }
    Refresh();
    return true;
}

bool clsTabellaCodiciIVA::SetDescrizioneAliquotaIVA(qint64 lngIDCodiceIVA, const QString &strDescrizione)
{
    bool riuscito = true;
    {
        // The inner scope ends the wait cursor before Refresh. Refresh then runs whether or not
        // the update succeeded.
        clsCursorWait clessidra;
        try {
            modMain::ConnessioneDB().esegui(
                QStringLiteral("UPDATE TabellaCodiciIva SET Descrizione = ? WHERE IDCodiceIva = ?"),
                {strDescrizione, lngIDCodiceIVA});
        } catch (const Errore &errore) {
            riuscito = false;
            if (errore.numero() == db::CampoVuoto)
                avvisa(QStringLiteral("Attenzione! Errore nella modifica. Non sono stati indicati i dati richiesti!"));
            else
                mostraErroreTabella(QStringLiteral("%1 - %2").arg(errore.numero()).arg(errore.descrizione()),
                                    QStringLiteral("SetDescrizioneAliquotaIva"),
                                    QStringLiteral("Nel modulo: clsTabellaCodiciIVA"));
        }
    }
    Refresh();
    return riuscito;
}

void clsTabellaCodiciIVA::VisualizzaTabellaIvaSuListView(QStandardItemModel *oListView) const
{
    // Removes every row but keeps the caller's columns and headers.
    oListView->removeRows(0, oListView->rowCount());
    for (const auto &voce : m_voci) {
        auto *codice = new QStandardItem(voce.CodiceIva);
        // A key such as "c7" is what IDDaChiave reads back into 7.
        codice->setData(QStringLiteral("c%1").arg(voce.IDCodiceIva), Qt::UserRole);
        auto *aliquota = new QStandardItem(QString::number(voce.AliquotaIva));
        aliquota->setTextAlignment(Qt::AlignCenter);
        auto *descrizione = new QStandardItem(voce.Descrizione);
        for (auto *elemento : {codice, aliquota, descrizione})
            elemento->setEditable(false);
        // appendRow hands the three items to the model, which owns them from then on.
        oListView->appendRow({codice, aliquota, descrizione});
    }
}

qint64 clsTabellaCodiciIVA::IDDaChiave(const QString &chiave)
{
    bool numero = false;
    // mid(1) drops the first character without checking it, so "c7" and "x7" both give 7, while
    // "", "c" and "cx" fail to convert and give 0.
    const qint64 id = chiave.mid(1).toLongLong(&numero);
    return numero ? id : 0;
}

const VoceCodiceIva *clsTabellaCodiciIVA::perID(qint64 id) const
{
    // A linear scan. The pointer it returns points into m_voci and is valid only until the next
    // Refresh replaces the vector.
    for (const auto &voce : m_voci)
        if (voce.IDCodiceIva == id)
            return &voce;
    return nullptr;
}

const VoceCodiceIva *clsTabellaCodiciIVA::perCodice(const QString &codice) const
{
    for (const auto &voce : m_voci)
        if (voce.CodiceIva == codice) // case-sensitive on purpose
            return &voce;
    return nullptr;
}

QString clsTabellaCodiciIVA::GetCodiceAliquotaIvaFromID(qint64 id) const
{
    const auto *voce = perID(id);
    // Lookups never throw: an unknown ID or code gives "" here and 0 in the numeric getters.
    return voce ? voce->CodiceIva : QString();
}

QString clsTabellaCodiciIVA::GetDescrizioneAliquotaIvaFromID(qint64 id) const
{
    const auto *voce = perID(id);
    return voce ? voce->Descrizione : QString();
}

int clsTabellaCodiciIVA::GetValoreAliquotaIvaFromID(qint64 id) const
{
    const auto *voce = perID(id);
    return voce ? voce->AliquotaIva : 0;
}

qint64 clsTabellaCodiciIVA::GetIDAliquotaIvaFromCodice(const QString &codice) const
{
    const auto *voce = perCodice(codice);
    return voce ? voce->IDCodiceIva : 0;
}

QString clsTabellaCodiciIVA::GetDescrizioneAliquotaIvaFromCodice(const QString &codice) const
{
    const auto *voce = perCodice(codice);
    return voce ? voce->Descrizione : QString();
}

int clsTabellaCodiciIVA::GetValoreAliquotaIvaFromCodice(const QString &codice) const
{
    const auto *voce = perCodice(codice);
    return voce ? voce->AliquotaIva : 0;
}
