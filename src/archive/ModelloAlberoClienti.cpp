/*
 * Serves a three-level tree of root, customers and months without node objects: `internalId` says
 * the level (0 root, 1 customer, 2 plus the customer's position for its months), and the row gives
 * the position within it. `leggiClienti` fills the spare list and swaps it in inside a model
 * reset, clearing all month nodes. `aggiungiMesi` later inserts a customer's twelve months once,
 * recording them in `m_mesi`. `data` hands the view the text, the node key (UserRole) and a bold
 * font for months that had documents.
 */
#include "archive/ModelloAlberoClienti.h"

#include "archive/data/ChiaveNodo.h"
#include "platform/TestiPiuLunghi.h"

#include <QFont>
#include <algorithm>

namespace {

constexpr quintptr Radice = 0;
constexpr quintptr NodoCliente = 1;
// A month's id carries its customer's position, so its parent is found with no stored link: months
// of the customer at position 5 have id 7.
constexpr quintptr PrimoMese = 2;
// Bit 0 of a customer's `m_mesi` entry marks that its month rows exist.
constexpr quint16 ConMesi = 1;

} // namespace

ModelloAlberoClienti::ModelloAlberoClienti(QObject *genitore, const QString &testoRadice)
    : QAbstractItemModel(genitore), m_testoRadice(testoRadice)
{
}

void ModelloAlberoClienti::impostaClienti(std::vector<archivio::ClienteArchivio> clienti)
{
    leggiClienti([&clienti](archivio::ElencoClienti &elenco) {
        for (const archivio::ClienteArchivio &c : clienti)
            elenco.aggiungi(c.id, c.nome);
    });
}

void ModelloAlberoClienti::leggiClienti(const std::function<void(archivio::ElencoClienti &)> &leggi)
{
    // The spare list is filled before `beginResetModel`, so if `leggi` throws the view gets no
    // reset and `m_clienti` is left untouched.
    m_scorta.svuota();
    leggi(m_scorta);
    beginResetModel();
    // The swap leaves the previous list in `m_scorta`, whose memory the next reading reuses after
    // `svuota`.
    std::swap(m_clienti, m_scorta);
    // Every customer starts with no month nodes and no bold months.
    m_mesi.assign(m_clienti.size(), 0);
    TestiPiuLunghi piuLunghi;
    for (std::size_t i = 0; i < m_clienti.size(); ++i)
        piuLunghi.considera(qsizetype(i), m_clienti.nome(i).size());
    m_piuLunghi = piuLunghi.righe();
    endResetModel();
}

std::vector<QModelIndex> ModelloAlberoClienti::clientiPiuLunghi() const
{
    std::vector<QModelIndex> nodi;
    for (const qsizetype posizione : m_piuLunghi)
        nodi.push_back(createIndex(int(posizione), 0, NodoCliente));
    return nodi;
}

QModelIndex ModelloAlberoClienti::radice() const
{
    return createIndex(0, 0, Radice);
}

QModelIndex ModelloAlberoClienti::nodoCliente(qint64 idCliente) const
{
    // A linear search over the ids; with duplicate ids the first position wins.
    const auto trovato = std::find(m_clienti.id.begin(), m_clienti.id.end(), idCliente);
    if (trovato == m_clienti.id.end())
        return {};
    return createIndex(int(trovato - m_clienti.id.begin()), 0, NodoCliente);
}

void ModelloAlberoClienti::aggiungiMesi(const QModelIndex &cliente, const std::array<bool, 13> &mesi)
{
    if (!cliente.isValid() || cliente.internalId() != NodoCliente)
        return;
    quint16 &bit = m_mesi[std::size_t(cliente.row())];
    // Months already made keep their rows and bold state.
    if (bit & ConMesi)
        return;
    beginInsertRows(cliente, 0, 11);
    bit = ConMesi;
    // `mesi[0]` is ignored. `mesi[3]` true sets bit 3 (value 8), which makes row 2 bold.
    for (std::size_t m = 1; m <= 12; ++m)
        if (mesi[m])
            bit |= quint16(1u << m);
    endInsertRows();
}

QString ModelloAlberoClienti::chiave(const QModelIndex &nodo) const
{
    if (!nodo.isValid())
        return {};
    if (nodo.internalId() == Radice)
        return archivio::chiaveRadice();
    if (nodo.internalId() == NodoCliente)
        return archivio::chiaveCliente(m_clienti.id[std::size_t(nodo.row())]);
    // Rows 0..11 are months 1..12.
    return archivio::chiaveMese(nodo.row() + 1, m_clienti.id[nodo.internalId() - PrimoMese]);
}

QString ModelloAlberoClienti::testo(const QModelIndex &nodo) const
{
    if (!nodo.isValid())
        return {};
    if (nodo.internalId() == Radice)
        return m_testoRadice;
    if (nodo.internalId() == NodoCliente)
        return m_clienti.nome(std::size_t(nodo.row())).toString();
    return archivio::nomeMese(nodo.row() + 1);
}

bool ModelloAlberoClienti::grassetto(const QModelIndex &nodo) const
{
    // The month in row r is bold when bit r+1 of its customer's entry is set.
    return nodo.isValid() && nodo.internalId() >= PrimoMese &&
           (m_mesi[nodo.internalId() - PrimoMese] & (1u << (nodo.row() + 1)));
}

QModelIndex ModelloAlberoClienti::index(int riga, int colonna, const QModelIndex &genitore) const
{
    // Checking against `rowCount` rejects rows outside the parent's range, including months not
    // yet made.
    if (colonna != 0 || riga < 0 || riga >= rowCount(genitore))
        return {};
    // The invisible top has one row, the root.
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
    // Twelve rows once `aggiungiMesi` has run for the customer, none before.
    if (genitore.internalId() == NodoCliente)
        return (m_mesi[std::size_t(genitore.row())] & ConMesi) ? 12 : 0;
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
            // A bold default font only for bold months; other nodes return no font, so the view
            // keeps its own.
            QFont carattere;
            carattere.setBold(true);
            return carattere;
        }
        return {};
    default: return {};
    }
}
