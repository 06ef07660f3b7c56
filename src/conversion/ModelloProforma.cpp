/*
 * Read-only table model of the pro-forma documents offered for conversion. impostaRighe replaces
 * every row at once. Each cell's text, alignment and key come from the row and the ColonneProforma
 * table. There is no setData, and flags are the base class's, so nothing can be edited.
 */
#include "conversion/ModelloProforma.h"

#include "conversion/ColonnaElenco.h"
#include "core/data/modFunzioniComuni.h"
#include "documents/data/TestoData.h"

#include <QDate>

namespace {

// Cliente takes the leftover width; both amounts are right-aligned.
const conversione::ColonnaElenco ColonneProforma[ModelloProforma::NumeroColonne] = {
    {"Numero", "fNumero", 1000, false},
    {"Data", "fData", 1200, false},
    {"Cliente", "fCliente", 2500, false, true},
    {"Importo Euro", "fImportoEuro", 1500, true},
    {"Importo Lire", "fImporto", 1500, true},
};

QString testo(const conversione::ProformaElenco &p, int colonna)
{
    switch (colonna) {
    case 0: return QString::number(p.numero);
    // Only the first ten characters are read as an ISO date.
    case 1: return documenti::TestoData(QDate::fromString(p.data.left(10), Qt::ISODate));
    case 2: return p.cliente;
    // Both amount columns come from the same total: this one with the currency formatting, the
    // next through TestoLire.
    case 3: return modFunzioniComuni::FormattaValuta(QVariant::fromValue(p.totale));
    case 4: return conversione::TestoLire(p.totale);
    default: return {};
    }
}

} // namespace

ModelloProforma::ModelloProforma(QObject *genitore) : QAbstractTableModel(genitore) {}

void ModelloProforma::impostaRighe(std::vector<conversione::ProformaElenco> righe)
{
    beginResetModel();
    // A reset, so views drop the old rows and selection.
    m_righe = std::move(righe);
    endResetModel();
}

std::span<const conversione::ColonnaElenco> ModelloProforma::colonne()
{
    return ColonneProforma;
}

int ModelloProforma::rowCount(const QModelIndex &genitore) const
{
    // A flat table: a valid parent has no children.
    return genitore.isValid() ? 0 : int(m_righe.size());
}

int ModelloProforma::columnCount(const QModelIndex &genitore) const
{
    return genitore.isValid() ? 0 : NumeroColonne;
}

QVariant ModelloProforma::data(const QModelIndex &indice, int ruolo) const
{
    // Cells outside the rows or columns give an empty value.
    if (!indice.isValid() || indice.row() >= rowCount() || indice.column() >= NumeroColonne)
        return {};
    const conversione::ProformaElenco &p = m_righe[std::size_t(indice.row())];
    switch (ruolo) {
    case Qt::DisplayRole:
    case Qt::ToolTipRole: return testo(p, indice.column());
    // The key is "x" followed by the ID: ID 42 gives "x42".
    case Qt::UserRole: return QStringLiteral("x") + QString::number(p.id);
    case Qt::TextAlignmentRole:
        return ColonneProforma[indice.column()].allineamento();
    default: return {};
    }
}

QVariant ModelloProforma::headerData(int sezione, Qt::Orientation orientamento, int ruolo) const
{
    // No vertical headings.
    if (orientamento != Qt::Horizontal || sezione < 0 || sezione >= NumeroColonne)
        return {};
    return ColonneProforma[sezione].intestazioneCon(ruolo);
}
