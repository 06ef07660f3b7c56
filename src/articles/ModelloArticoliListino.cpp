#include "articles/ModelloArticoliListino.h"

#include "core/data/modFunzioniComuni.h"

#include <iterator>

namespace {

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
constexpr int NumeroColonne = int(std::size(Colonne));

} // namespace

ModelloArticoliListino::ModelloArticoliListino(QObject *genitore) : QAbstractTableModel(genitore)
{
}

void ModelloArticoliListino::imposta(std::vector<modAggiornamentoListino::ArticoloListino> articoli)
{
    beginResetModel();
    m_righe.clear();
    m_righe.reserve(articoli.size());
    for (auto &articolo : articoli) {
        const Valuta ivato = modAggiornamentoListino::PrezzoIvaInclusa(articolo.Prezzo, articolo.AliquotaIva);
        QString prezzo = modFunzioniComuni::FormattaImporto(QVariant::fromValue(articolo.Prezzo)).toString();
        QString prezzoIvato = modFunzioniComuni::FormattaImporto(QVariant::fromValue(ivato)).toString();
        m_righe.push_back({std::move(articolo), std::move(prezzo), std::move(prezzoIvato), false});
    }
    endResetModel();
}

std::vector<qint64> ModelloArticoliListino::articoliSpuntati() const
{
    std::vector<qint64> articoli;
    for (const Riga &riga : m_righe)
        if (riga.spuntata)
            articoli.push_back(riga.articolo.IDArticolo);
    return articoli;
}

void ModelloArticoliListino::spuntaTutti(bool spunta)
{
    if (m_righe.empty())
        return;
    for (Riga &riga : m_righe)
        riga.spuntata = spunta;
    emit dataChanged(index(0, Codice), index(rowCount() - 1, Codice), {Qt::CheckStateRole});
}

int ModelloArticoliListino::rowCount(const QModelIndex &genitore) const
{
    return genitore.isValid() ? 0 : int(m_righe.size());
}

int ModelloArticoliListino::columnCount(const QModelIndex &genitore) const
{
    return genitore.isValid() ? 0 : NumeroColonne;
}

QVariant ModelloArticoliListino::data(const QModelIndex &indice, int ruolo) const
{
    if (!indice.isValid())
        return {};
    const Riga &riga = m_righe[std::size_t(indice.row())];
    if (ruolo == Qt::CheckStateRole && indice.column() == Codice)
        return riga.spuntata ? Qt::Checked : Qt::Unchecked;
    if (ruolo == Qt::TextAlignmentRole)
        return int(Colonne[indice.column()].allineamento);
    if (ruolo != Qt::DisplayRole)
        return {};
    switch (indice.column()) {
    case Codice: return riga.articolo.CodiceMagazzino;
    case Descrizione: return riga.articolo.DescrizionePrincipale;
    case Prezzo: return riga.prezzo;
    case Aliquota: return QString::number(riga.articolo.AliquotaIva);
    case PrezzoIvato: return riga.prezzoIvato;
    default: return {};
    }
}

bool ModelloArticoliListino::setData(const QModelIndex &indice, const QVariant &valore, int ruolo)
{
    if (!indice.isValid() || indice.column() != Codice || ruolo != Qt::CheckStateRole)
        return false;
    m_righe[std::size_t(indice.row())].spuntata = valore.toInt() == Qt::Checked;
    emit dataChanged(indice, indice, {Qt::CheckStateRole});
    return true;
}

Qt::ItemFlags ModelloArticoliListino::flags(const QModelIndex &indice) const
{
    Qt::ItemFlags flag = QAbstractTableModel::flags(indice);
    if (indice.isValid() && indice.column() == Codice)
        flag |= Qt::ItemIsUserCheckable;
    return flag;
}

QVariant ModelloArticoliListino::headerData(int sezione, Qt::Orientation orientamento, int ruolo) const
{
    if (orientamento != Qt::Horizontal || sezione < 0 || sezione >= NumeroColonne)
        return QAbstractTableModel::headerData(sezione, orientamento, ruolo);
    if (ruolo == Qt::TextAlignmentRole)
        return int(Colonne[sezione].allineamento);
    if (ruolo != Qt::DisplayRole)
        return {};
    return QString::fromLatin1(Colonne[sezione].intestazione);
}
