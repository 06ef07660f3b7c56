#include "platform/ui/ModelloElencoSelezione.h"

#include "platform/db/Confronto.h"

#include <algorithm>
#include <numeric>

namespace ui {

namespace {

// The text as the sort compares it: case folded, accents dropped (the fast way for plain ASCII).
QString chiaveOrdinamento(const QString &testo)
{
    const bool ascii = std::all_of(testo.cbegin(), testo.cend(), [](QChar c) { return c.unicode() < 0x80; });
    return ascii ? testo.toLower() : db::piegaTesto(testo);
}

} // namespace

ModelloElencoSelezione::ModelloElencoSelezione(QObject *genitore) : QAbstractTableModel(genitore) {}

int ModelloElencoSelezione::aggiungiColonna(const QString &intestazione, Qt::Alignment allineamento)
{
    const int indice = int(m_colonne.size());
    beginInsertColumns({}, indice, indice);
    m_colonne.push_back({intestazione, allineamento});
    endInsertColumns();
    return indice;
}

void ModelloElencoSelezione::aggiungiRiga(QString chiave, QStringList testi)
{
    m_righe.push_back({std::move(chiave), std::move(testi)});
}

void ModelloElencoSelezione::riserva(int righe)
{
    m_righe.reserve(std::size_t(righe));
    m_ordine.reserve(std::size_t(righe));
}

void ModelloElencoSelezione::pubblicaRighe()
{
    const int mostrate = int(m_ordine.size());
    const int tutte = int(m_righe.size());
    if (tutte == mostrate)
        return;
    beginInsertRows({}, mostrate, tutte - 1);
    for (int i = mostrate; i < tutte; ++i)
        m_ordine.push_back(i);
    endInsertRows();
}

QString ModelloElencoSelezione::chiave(int riga) const
{
    return rigaMostrata(riga).chiave;
}

QString ModelloElencoSelezione::testo(int riga, int colonna) const
{
    const QStringList &testi = rigaMostrata(riga).testi;
    return colonna >= 0 && colonna < testi.size() ? testi[colonna] : QString();
}

QString ModelloElencoSelezione::chiaveDaId(qint64 id)
{
    return QString::number(id) + QLatin1Char('x');
}

qint64 ModelloElencoSelezione::idDaChiave(const QString &chiave)
{
    bool numero = false;
    const qint64 id = QStringView(chiave).chopped(chiave.isEmpty() ? 0 : 1).toLongLong(&numero);
    return numero ? id : 0;
}

void ModelloElencoSelezione::sort(int colonna, Qt::SortOrder)
{
    pubblicaRighe();
    if (colonna < 0 || colonna >= columnCount() || m_ordine.size() < 2)
        return;
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);

    std::vector<QString> chiavi(m_righe.size());
    for (std::size_t i = 0; i < m_righe.size(); ++i) {
        const QStringList &testi = m_righe[i].testi;
        if (colonna < testi.size())
            chiavi[i] = chiaveOrdinamento(testi[colonna]);
    }
    std::vector<int> nuovo = m_ordine;
    std::stable_sort(nuovo.begin(), nuovo.end(), [&chiavi](int a, int b) {
        return chiavi[std::size_t(a)] < chiavi[std::size_t(b)];
    });

    // Selection and current row stay on the same rows.
    std::vector<int> posizioneNuova(m_righe.size());
    for (std::size_t riga = 0; riga < nuovo.size(); ++riga)
        posizioneNuova[std::size_t(nuovo[riga])] = int(riga);
    const QModelIndexList prima = persistentIndexList();
    QModelIndexList dopo;
    dopo.reserve(prima.size());
    for (const QModelIndex &indice : prima)
        dopo.append(index(posizioneNuova[std::size_t(m_ordine[std::size_t(indice.row())])], indice.column()));
    m_ordine = std::move(nuovo);
    changePersistentIndexList(prima, dopo);
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

int ModelloElencoSelezione::rowCount(const QModelIndex &genitore) const
{
    return genitore.isValid() ? 0 : int(m_ordine.size());
}

int ModelloElencoSelezione::columnCount(const QModelIndex &genitore) const
{
    return genitore.isValid() ? 0 : int(m_colonne.size());
}

QVariant ModelloElencoSelezione::data(const QModelIndex &indice, int ruolo) const
{
    if (!indice.isValid() || indice.row() >= rowCount())
        return {};
    if (ruolo == Qt::DisplayRole)
        return testo(indice.row(), indice.column());
    if (ruolo == Qt::TextAlignmentRole)
        return int(m_colonne[std::size_t(indice.column())].allineamento);
    return {};
}

QVariant ModelloElencoSelezione::headerData(int sezione, Qt::Orientation orientamento, int ruolo) const
{
    if (orientamento != Qt::Horizontal || sezione < 0 || sezione >= columnCount())
        return QAbstractTableModel::headerData(sezione, orientamento, ruolo);
    if (ruolo == Qt::DisplayRole)
        return m_colonne[std::size_t(sezione)].intestazione;
    if (ruolo == Qt::TextAlignmentRole)
        return int(Qt::AlignLeft | Qt::AlignVCenter);
    return QAbstractTableModel::headerData(sezione, orientamento, ruolo);
}

} // namespace ui
