#include "platform/ui/ModelloElencoSelezione.h"

#include "platform/db/Confronto.h"

#include <algorithm>
#include <array>
#include <numeric>

namespace ui {

namespace {

// The Latin-1 letters folded one by one: a text made only of them folds to the same key as the
// whole text would, at a fraction of the cost of decomposing it.
const std::array<QString, 256> &pieghe()
{
    static const std::array<QString, 256> tabella = [] {
        std::array<QString, 256> t;
        for (char16_t c = 0; c < 256; ++c)
            t[c] = db::piegaTesto(QString(QChar(c)));
        return t;
    }();
    return tabella;
}

// The text as the sort compares it: case folded, accents dropped.
QString chiaveOrdinamento(const QString &testo)
{
    // Plain ASCII and Latin-1 (nearly every name) are folded in one pass; QString::toLower and
    // the decomposition cost as much as the whole sort on a list of thousands of names.
    const auto &tabella = pieghe();
    QString chiave(testo.size() * 2, Qt::Uninitialized); // room for letters that fold to two
    QChar *scritto = chiave.data();
    for (const QChar c : testo) {
        const char16_t u = c.unicode();
        if (u >= 0x100 || tabella[u].size() > 2)
            return db::piegaTesto(testo);
        if (u < 0x80) {
            *scritto++ = QChar(u >= u'A' && u <= u'Z' ? char16_t(u + (u'a' - u'A')) : u);
        } else {
            for (const QChar piegato : tabella[u])
                *scritto++ = piegato;
        }
    }
    chiave.truncate(scritto - chiave.constData());
    return chiave;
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

void ModelloElencoSelezione::ordinaIndici(std::vector<int> &indici, int colonna) const
{
    // Each key's first four characters packed in a number decide most comparisons; the whole keys
    // only break the ties. The order is the keys' own.
    struct Voce {
        quint64 prefisso;
        int riga;
    };
    std::vector<QString> chiavi(m_righe.size());
    std::vector<Voce> voci;
    voci.reserve(indici.size());
    for (int i : indici) {
        const QStringList &testi = m_righe[std::size_t(i)].testi;
        QString &chiave = chiavi[std::size_t(i)];
        if (colonna < testi.size())
            chiave = chiaveOrdinamento(testi[colonna]);
        quint64 prefisso = 0;
        for (qsizetype k = 0; k < 4; ++k)
            prefisso = (prefisso << 16) | (k < chiave.size() ? chiave[k].unicode() : 0u);
        voci.push_back({prefisso, i});
    }
    std::stable_sort(voci.begin(), voci.end(), [&chiavi](const Voce &a, const Voce &b) {
        if (a.prefisso != b.prefisso)
            return a.prefisso < b.prefisso;
        return chiavi[std::size_t(a.riga)] < chiavi[std::size_t(b.riga)];
    });
    for (std::size_t i = 0; i < voci.size(); ++i)
        indici[i] = voci[i].riga;
}

void ModelloElencoSelezione::sort(int colonna, Qt::SortOrder)
{
    if (m_ordine.empty() && m_righe.size() > 1 && colonna >= 0 && colonna < columnCount()) {
        // Nothing shown yet: the rows are announced once, already in order, so the views do not
        // lay out thousands of rows twice.
        std::vector<int> nuovo(m_righe.size());
        std::iota(nuovo.begin(), nuovo.end(), 0);
        ordinaIndici(nuovo, colonna);
        beginInsertRows({}, 0, int(nuovo.size()) - 1);
        m_ordine = std::move(nuovo);
        endInsertRows();
        return;
    }
    pubblicaRighe();
    if (colonna < 0 || colonna >= columnCount() || m_ordine.size() < 2)
        return;
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);

    std::vector<int> nuovo = m_ordine;
    ordinaIndici(nuovo, colonna);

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
