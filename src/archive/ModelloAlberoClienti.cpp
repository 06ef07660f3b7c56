#include "archive/ModelloAlberoClienti.h"

#include "archive/data/ChiaveNodo.h"

#include <QFont>

namespace {

constexpr quintptr Radice = 0;
constexpr quintptr NodoCliente = 1;
constexpr quintptr PrimoMese = 2;

} // namespace

ModelloAlberoClienti::ModelloAlberoClienti(QObject *genitore, const QString &testoRadice)
    : QAbstractItemModel(genitore), m_testoRadice(testoRadice)
{
}

void ModelloAlberoClienti::impostaClienti(std::vector<archivio::ClienteArchivio> clienti)
{
    beginResetModel();
    m_clienti.clear();
    m_clienti.reserve(clienti.size());
    for (auto &c : clienti)
        m_clienti.push_back({std::move(c), false, {}});
    endResetModel();
}

QModelIndex ModelloAlberoClienti::radice() const
{
    return createIndex(0, 0, Radice);
}

QModelIndex ModelloAlberoClienti::nodoCliente(qint64 idCliente) const
{
    for (std::size_t i = 0; i < m_clienti.size(); ++i)
        if (m_clienti[i].dati.id == idCliente)
            return createIndex(int(i), 0, NodoCliente);
    return {};
}

void ModelloAlberoClienti::aggiungiMesi(const QModelIndex &cliente, const std::array<bool, 13> &mesi)
{
    if (!cliente.isValid() || cliente.internalId() != NodoCliente)
        return;
    Cliente &c = m_clienti[std::size_t(cliente.row())];
    if (c.conMesi)
        return;
    beginInsertRows(cliente, 0, 11);
    c.conMesi = true;
    c.mesi = mesi;
    endInsertRows();
}

QString ModelloAlberoClienti::chiave(const QModelIndex &nodo) const
{
    if (!nodo.isValid())
        return {};
    if (nodo.internalId() == Radice)
        return archivio::chiaveRadice();
    if (nodo.internalId() == NodoCliente)
        return archivio::chiaveCliente(m_clienti[std::size_t(nodo.row())].dati.id);
    return archivio::chiaveMese(nodo.row() + 1, m_clienti[nodo.internalId() - PrimoMese].dati.id);
}

QString ModelloAlberoClienti::testo(const QModelIndex &nodo) const
{
    if (!nodo.isValid())
        return {};
    if (nodo.internalId() == Radice)
        return m_testoRadice;
    if (nodo.internalId() == NodoCliente)
        return m_clienti[std::size_t(nodo.row())].dati.nome;
    return archivio::nomeMese(nodo.row() + 1);
}

bool ModelloAlberoClienti::grassetto(const QModelIndex &nodo) const
{
    return nodo.isValid() && nodo.internalId() >= PrimoMese &&
           m_clienti[nodo.internalId() - PrimoMese].mesi[std::size_t(nodo.row() + 1)];
}

QModelIndex ModelloAlberoClienti::index(int riga, int colonna, const QModelIndex &genitore) const
{
    if (colonna != 0 || riga < 0 || riga >= rowCount(genitore))
        return {};
    if (!genitore.isValid())
        return radice();
    if (genitore.internalId() == Radice)
        return createIndex(riga, 0, NodoCliente);
    return createIndex(riga, 0, PrimoMese + quintptr(genitore.row()));
}

QModelIndex ModelloAlberoClienti::parent(const QModelIndex &indice) const
{
    if (!indice.isValid() || indice.internalId() == Radice)
        return {};
    if (indice.internalId() == NodoCliente)
        return radice();
    return createIndex(int(indice.internalId() - PrimoMese), 0, NodoCliente);
}

int ModelloAlberoClienti::rowCount(const QModelIndex &genitore) const
{
    if (!genitore.isValid())
        return 1;
    if (genitore.column() != 0)
        return 0;
    if (genitore.internalId() == Radice)
        return int(m_clienti.size());
    if (genitore.internalId() == NodoCliente)
        return m_clienti[std::size_t(genitore.row())].conMesi ? 12 : 0;
    return 0;
}

int ModelloAlberoClienti::columnCount(const QModelIndex &) const
{
    return 1;
}

QVariant ModelloAlberoClienti::data(const QModelIndex &indice, int ruolo) const
{
    if (!indice.isValid())
        return {};
    switch (ruolo) {
    case Qt::DisplayRole:
    case Qt::ToolTipRole: // the tree is narrow: a long name is cut, the pointer shows it whole
        return testo(indice);
    case Qt::UserRole: return chiave(indice);
    case Qt::FontRole:
        if (grassetto(indice)) {
            QFont carattere;
            carattere.setBold(true);
            return carattere;
        }
        return {};
    default: return {};
    }
}
