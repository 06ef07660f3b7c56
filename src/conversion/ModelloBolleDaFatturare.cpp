/*
 * Table model of delivery notes for deferred invoicing. The rows and a tick vector of the same
 * length are replaced together in impostaRighe. A tick can be set by the user through setData or
 * by spuntaFatturabili, and both accept it only for notes that may be invoiced. Every change emits
 * spunteCambiate, and spuntate turns the ticks into note IDs in row order.
 */
#include "conversion/ModelloBolleDaFatturare.h"

#include "conversion/ColonnaElenco.h"
#include "documents/data/TestoData.h"

#include <QColor>
#include <QDate>
#include <algorithm>

namespace {

// Column 0 has no heading and holds only the check box. Causale takes the leftover width, and the
// invoice columns are right-aligned.
const conversione::ColonnaElenco Colonne[ModelloBolleDaFatturare::NumeroColonne] = {
    {"", "fcheck", 400, false},
    {"Numero", "fNumero", 1000, false},
    {"Data", "fData", 1200, false},
    {"Causale", "fCausale", 2000, false, true},
    {"Emessa Fattura", "fEmessaFattura", 1500, true},
    {"DataFattura", "fDataFattura", 1200, true},
};

// Column 0 yields no text. The date column reads only the first ten characters as an ISO date, so
// a time part after them is ignored.
QString testo(const conversione::BollaDaFatturare &b, int colonna)
{
    switch (colonna) {
    case 1: return QString::number(b.numero);
    case 2: return documenti::TestoData(QDate::fromString(b.data.left(10), Qt::ISODate));
    case 3: return b.causale;
    case 4: return conversione::testoNumeroFattura(b);
    case 5: return conversione::testoDataFattura(b);
    default: return {};
    }
}

} // namespace

ModelloBolleDaFatturare::ModelloBolleDaFatturare(QObject *genitore) : QAbstractTableModel(genitore) {}

void ModelloBolleDaFatturare::impostaRighe(std::vector<conversione::BollaDaFatturare> righe)
{
    beginResetModel();
    m_righe = std::move(righe);
    // All ticks are reset, and the vector matches the new rows one for one.
    m_spuntate.assign(m_righe.size(), 0);
    endResetModel();
    // Emitted after the reset too, so listeners re-read qualcunaSpuntata.
    emit spunteCambiate();
}

void ModelloBolleDaFatturare::spuntaFatturabili(bool spunta)
{
    for (std::size_t i = 0; i < m_righe.size(); ++i)
        if (m_righe[i].fatturabile())
            m_spuntate[i] = spunta;
    // Repaints the whole check column in one signal. This is skipped on an empty list, where
    // index(-1, 0) would be invalid.
    if (!m_righe.empty())
        emit dataChanged(index(0, 0), index(rowCount() - 1, 0), {Qt::CheckStateRole});
    emit spunteCambiate();
}

bool ModelloBolleDaFatturare::qualcunaSpuntata() const
{
    // The stored ticks are only 0 or 1, since each comes from a bool.
    return std::find(m_spuntate.begin(), m_spuntate.end(), 1) != m_spuntate.end();
}

std::vector<qint64> ModelloBolleDaFatturare::spuntate() const
{
    std::vector<qint64> id;
    for (std::size_t i = 0; i < m_righe.size(); ++i)
        if (m_spuntate[i])
            id.push_back(m_righe[i].id);
    return id;
}

std::span<const conversione::ColonnaElenco> ModelloBolleDaFatturare::colonne()
{
    return Colonne;
}

int ModelloBolleDaFatturare::rowCount(const QModelIndex &genitore) const
{
    // A flat table: a valid parent has no children.
    return genitore.isValid() ? 0 : int(m_righe.size());
}

int ModelloBolleDaFatturare::columnCount(const QModelIndex &genitore) const
{
    return genitore.isValid() ? 0 : NumeroColonne;
}

QVariant ModelloBolleDaFatturare::data(const QModelIndex &indice, int ruolo) const
{
    // Cells outside the rows or columns give an empty value.
    if (!indice.isValid() || indice.row() >= rowCount() || indice.column() >= NumeroColonne)
        return {};
    const conversione::BollaDaFatturare &b = m_righe[std::size_t(indice.row())];
    switch (ruolo) {
    case Qt::DisplayRole:
    // The tooltip repeats the cell text, so a cut-off value can still be read.
    case Qt::ToolTipRole: return testo(b, indice.column());
    case Qt::CheckStateRole:
        if (indice.column() != 0)
            return {};
        return m_spuntate[std::size_t(indice.row())] ? Qt::Checked : Qt::Unchecked;
    case Qt::ForegroundRole: return b.fatturabile() ? QColor(Qt::red) : QColor(Qt::black);
    case Qt::UserRole: return b.chiave();
    case Qt::TextAlignmentRole:
        return Colonne[indice.column()].allineamento();
    default: return {};
    }
}

bool ModelloBolleDaFatturare::setData(const QModelIndex &indice, const QVariant &valore, int ruolo)
{
    if (ruolo != Qt::CheckStateRole || !indice.isValid() || indice.column() != 0 || indice.row() >= rowCount())
        return false;
    const std::size_t r = std::size_t(indice.row());
    // A black row cannot be ticked: the tick is undone at once, without a word.
    const int stato = valore.metaType() == QMetaType::fromType<Qt::CheckState>() ? int(valore.value<Qt::CheckState>())
                                                                                 : valore.toInt();
    // Example: Checked on a black row gives stato Checked but fatturabile false, so 0 is stored.
    // dataChanged then redraws the box unticked. A partly checked state counts as unticked.
    const bool spunta = stato == Qt::Checked && m_righe[r].fatturabile();
    m_spuntate[r] = spunta;
    emit dataChanged(indice, indice, {Qt::CheckStateRole});
    emit spunteCambiate();
    // True even when the tick is refused, since the cell was updated to the refused state.
    return true;
}

Qt::ItemFlags ModelloBolleDaFatturare::flags(const QModelIndex &indice) const
{
    if (!indice.isValid())
        return Qt::NoItemFlags;
    // Every valid cell is enabled and selectable. The check flag is given to column 0 on all rows,
    // and setData decides what sticks.
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (indice.column() == 0)
        f |= Qt::ItemIsUserCheckable;
    return f;
}

QVariant ModelloBolleDaFatturare::headerData(int sezione, Qt::Orientation orientamento, int ruolo) const
{
    // No vertical headings; the horizontal ones come from the column table.
    if (orientamento != Qt::Horizontal || sezione < 0 || sezione >= NumeroColonne)
        return {};
    return Colonne[sezione].intestazioneCon(ruolo);
}
