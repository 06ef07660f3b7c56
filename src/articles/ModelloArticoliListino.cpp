/*
 * Serves the price-list articles to a Qt view as a five-column table whose first column carries a
 * tick box. imposta swaps in a new ArticoliListino inside a model reset and rebuilds m_spuntate
 * with one false per row, so the ticks and the rows keep the same length; data and setData index
 * the ticks by row without a bounds check. The display texts are formatted on request from the
 * stored price and VAT rate. articoliSpuntati turns the ticks back into article IDs, and
 * spuntaTutti sets every tick at once.
 */
#include "articles/ModelloArticoliListino.h"

#include "core/data/modFunzioniComuni.h"

#include <algorithm>
#include <iterator>

namespace {

// Column numbers; data and headerData index Colonne by these, so the two must stay in the same
// order.
enum Colonna { Codice, Descrizione, Prezzo, Aliquota, PrezzoIvato };

struct DatiColonna {
    const char *intestazione;
    Qt::Alignment allineamento;
};
constexpr Qt::Alignment Sinistra = Qt::AlignLeft | Qt::AlignVCenter;
constexpr Qt::Alignment Destra = Qt::AlignRight | Qt::AlignVCenter;
// In the order of Colonna; the heading and its cells are aligned alike.
constexpr DatiColonna Colonne[] = {
    {"Codice articolo", Sinistra}, {"Descrizione", Sinistra}, {"Prezzo", Destra},
    {"Aliquota IVA", Destra},      {"Prezzo (IVA incl.)", Destra},
};
// Derived from the table, so an entry added to Colonne widens the model and its headers together.
constexpr int NumeroColonne = int(std::size(Colonne));

} // namespace

ModelloArticoliListino::ModelloArticoliListino(QObject *genitore) : QAbstractTableModel(genitore)
{
}

void ModelloArticoliListino::imposta(modAggiornamentoListino::ArticoliListino articoli)
{
    beginResetModel();
    m_articoli = std::move(articoli);
    // A fresh vector of righe() falses is swapped in, so every new row starts unticked. The swap
    // also drops the old storage. It runs between the reset calls, so no view reads the ticks
    // while their size differs from the row count.
    std::vector<bool>(std::size_t(m_articoli.righe()), false).swap(m_spuntate);
    endResetModel();
}

std::vector<qint64> ModelloArticoliListino::articoliSpuntati() const
{
    std::vector<qint64> articoli;
    for (int riga = 0; riga < m_articoli.righe(); ++riga)
        if (m_spuntate[std::size_t(riga)])
            articoli.push_back(m_articoli.IDArticolo(riga));
    return articoli;
}

void ModelloArticoliListino::spuntaTutti(bool spunta)
{
    if (m_spuntate.empty())
        return;
    std::fill(m_spuntate.begin(), m_spuntate.end(), spunta);
    // Only the code column's check state changes, over rows 0 to rowCount() - 1. This is why an
    // empty model returns early: row -1 would give an invalid index.
    emit dataChanged(index(0, Codice), index(rowCount() - 1, Codice), {Qt::CheckStateRole});
}

int ModelloArticoliListino::rowCount(const QModelIndex &genitore) const
{
    // A flat table: any valid parent has no children.
    return genitore.isValid() ? 0 : m_articoli.righe();
}

int ModelloArticoliListino::columnCount(const QModelIndex &genitore) const
{
    return genitore.isValid() ? 0 : NumeroColonne;
}

QVariant ModelloArticoliListino::data(const QModelIndex &indice, int ruolo) const
{
    if (!indice.isValid())
        return {};
    const int riga = indice.row();
    // Only the code column answers the check-state role, so only that column shows a box.
    if (ruolo == Qt::CheckStateRole && indice.column() == Codice)
        return m_spuntate[std::size_t(riga)] ? Qt::Checked : Qt::Unchecked;
    if (ruolo == Qt::TextAlignmentRole)
        return int(Colonne[indice.column()].allineamento);
    if (ruolo != Qt::DisplayRole)
        return {};
    switch (indice.column()) {
    case Codice: return m_articoli.CodiceMagazzino(riga);
    case Descrizione: return m_articoli.DescrizionePrincipale(riga);
    case Prezzo: return modFunzioniComuni::FormattaImporto(QVariant::fromValue(m_articoli.Prezzo(riga)));
    case Aliquota: return QString::number(m_articoli.AliquotaIva(riga));
    // Computed from the stored price and rate each time the cell is painted; nothing is cached.
    case PrezzoIvato:
        return importi::FormattaSomma(
            modAggiornamentoListino::PrezzoIvaInclusa(m_articoli.Prezzo(riga), m_articoli.AliquotaIva(riga)));
    default: return {};
    }
}

bool ModelloArticoliListino::setData(const QModelIndex &indice, const QVariant &valore, int ruolo)
{
    if (!indice.isValid() || indice.column() != Codice || ruolo != Qt::CheckStateRole)
        return false;
    // Any value other than Qt::Checked, partial included, stores an untick.
    m_spuntate[std::size_t(indice.row())] = valore.toInt() == Qt::Checked;
    emit dataChanged(indice, indice, {Qt::CheckStateRole});
    return true;
}

Qt::ItemFlags ModelloArticoliListino::flags(const QModelIndex &indice) const
{
    // Base flags plus user-checkable on the code column alone, so only that box can be toggled,
    // which reaches setData.
    Qt::ItemFlags flag = QAbstractTableModel::flags(indice);
    if (indice.isValid() && indice.column() == Codice)
        flag |= Qt::ItemIsUserCheckable;
    return flag;
}

QVariant ModelloArticoliListino::headerData(int sezione, Qt::Orientation orientamento, int ruolo) const
{
    // Vertical headers and sections outside the table fall back to the base class.
    if (orientamento != Qt::Horizontal || sezione < 0 || sezione >= NumeroColonne)
        return QAbstractTableModel::headerData(sezione, orientamento, ruolo);
    if (ruolo == Qt::TextAlignmentRole)
        return int(Colonne[sezione].allineamento);
    if (ruolo != Qt::DisplayRole)
        return {};
    return QString::fromLatin1(Colonne[sezione].intestazione);
}
