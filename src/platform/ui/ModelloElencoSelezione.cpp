/*
 * Builds a pick list model column by column and row by row. Each row's key goes into m_chiavi and
 * each of its texts into its column's ColonnaTesti as UTF-8, both in the order rows are added, so
 * every column holds one text per added row. The views see only the rows listed in m_ordine, which
 * maps a view row to an added row. pubblicaRighe() and sort() extend m_ordine, and sort() reorders
 * it without moving any text. Once misuraTestiCon() has run, each added text is measured, and each
 * column remembers its widest one as an added-row position that rigaPiuLarga() turns back into a
 * view row.
 */
#include "platform/ui/ModelloElencoSelezione.h"

#include "platform/db/Query.h"

#include <QStringEncoder>

#include <algorithm>
#include <charconv>
#include <numeric>

namespace ui {

ModelloElencoSelezione::ModelloElencoSelezione(QObject *genitore) : QAbstractTableModel(genitore) {}

int ModelloElencoSelezione::aggiungiColonna(const QString &intestazione, Qt::Alignment allineamento)
{
    // The new column's index is the column count before it is added. The insert notification
    // brackets both the push and the padding of the existing rows.
    const int indice = int(m_colonne.size());
    beginInsertColumns({}, indice, indice);
    m_colonne.push_back({intestazione, allineamento, {}});
    // The rows already there have no text in it.
    for (qsizetype riga = 0; riga < m_chiavi.righe(); ++riga)
        m_colonne.back().testi.aggiungi(QByteArrayView());
    endInsertColumns();
    return indice;
}

void ModelloElencoSelezione::aggiungiTesto(Colonna &colonna, QByteArrayView utf8)
{
    colonna.testi.aggiungi(utf8);
    // Texts are measured only after misuraTestiCon(). The widest text is kept as its position in
    // adding order, and a tie keeps the earlier row because the width must be strictly greater.
    if (!m_metriche)
        return;
    const qreal larghezza = m_metriche->larghezza(utf8);
    if (larghezza > colonna.larghezza) {
        colonna.larghezza = larghezza;
        colonna.rigaPiuLarga = int(colonna.testi.righe() - 1);
    }
}

void ModelloElencoSelezione::completaRiga()
{
    // Each row adds its key before its texts, so a column without this row's text is short by one.
    // Padding it keeps every column's count equal to the number of keys.
    for (Colonna &colonna : m_colonne)
        if (colonna.testi.righe() < m_chiavi.righe())
            colonna.testi.aggiungi(QByteArrayView());
}

QByteArrayView ModelloElencoSelezione::inUtf8(QStringView testo)
{
    // Into one buffer kept from text to text: the texts are copied into their columns at once.
    m_utf8.resize(testo.size() * 3);
    char *scritto = m_utf8.data();
    // ASCII characters are copied byte for byte. At the first other character, the whole text is
    // encoded again from the start with QStringEncoder, overwriting what was copied. The resize to
    // three bytes per UTF-16 unit covers the worst case: a surrogate pair is two units and becomes
    // four bytes.
    for (const QChar c : testo) {
        if (c.unicode() >= 0x80) {
            QStringEncoder codifica(QStringEncoder::Utf8);
            return QByteArrayView(m_utf8.data(), codifica.appendToBuffer(m_utf8.data(), testo) - m_utf8.data());
        }
        *scritto++ = char(c.unicode());
    }
    return QByteArrayView(m_utf8.data(), scritto - m_utf8.data());
}

void ModelloElencoSelezione::aggiungiRiga(QStringView chiave, const QStringList &testi)
{
    // The key is stored before the texts reuse the same buffer.
    m_chiavi.aggiungi(inUtf8(chiave));
    // Texts beyond the last column are ignored, and columns beyond the last text are left to
    // completaRiga().
    const std::size_t quanti = std::min(m_colonne.size(), std::size_t(testi.size()));
    for (std::size_t colonna = 0; colonna < quanti; ++colonna)
        aggiungiTesto(m_colonne[colonna], inUtf8(testi[qsizetype(colonna)]));
    completaRiga();
}

void ModelloElencoSelezione::aggiungiRiga(qint64 id, const db::Query &riga, const QList<int> &colonne,
                                          QStringView testoNull)
{
    // The decimal ID needs at most 20 characters, for the lowest qint64, which leaves room for the
    // 'x'. For example, id 125 gives "125x", the same key chiaveDaId() builds.
    char chiave[24];
    char *fine = std::to_chars(chiave, chiave + sizeof chiave - 1, id).ptr;
    *fine++ = 'x';
    m_chiavi.aggiungi(QByteArrayView(chiave, fine - chiave));
    // The NULL text is converted to UTF-8 only when it differs from the previous call's, so
    // successive rows passing the same text skip the conversion.
    if (testoNull != m_testoNull) {
        m_testoNull = testoNull.toString();
        m_testoNullUtf8 = m_testoNull.toUtf8();
    }
    const std::size_t quanti = std::min(m_colonne.size(), std::size_t(colonne.size()));
    for (std::size_t colonna = 0; colonna < quanti; ++colonna) {
        const QByteArrayView testo = riga.testoUtf8(colonne[qsizetype(colonna)]);
        // A view without a data pointer is shown as testoNull. Any view with data, even an empty
        // one, is added as it is.
        aggiungiTesto(m_colonne[colonna], testo.data() ? testo : QByteArrayView(m_testoNullUtf8));
    }
    completaRiga();
}

void ModelloElencoSelezione::misuraTestiCon(const QFont &carattere)
{
    // Widths measured so far are dropped, since they may come from another font. Only texts added
    // from here on are measured.
    m_metriche.emplace(carattere);
    for (Colonna &colonna : m_colonne) {
        colonna.larghezza = 0;
        colonna.rigaPiuLarga = -1;
    }
}

qreal ModelloElencoSelezione::larghezzaTesti(int colonna) const
{
    if (!m_metriche || colonna < 0 || colonna >= int(m_colonne.size()))
        return 0;
    const Colonna &c = m_colonne[std::size_t(colonna)];
    if (c.rigaPiuLarga < 0 || c.larghezza <= 0)
        return 0;
    // The text laid out as the list will draw it may differ from the sum of its letters.
    return std::max(c.larghezza, m_metriche->metriche().horizontalAdvance(c.testi.testo(c.rigaPiuLarga)));
}

int ModelloElencoSelezione::rigaPiuLarga(int colonna) const
{
    if (colonna < 0 || colonna >= int(m_colonne.size()))
        return -1;
    const int aggiunta = m_colonne[std::size_t(colonna)].rigaPiuLarga;
    if (aggiunta < 0)
        return -1;
    // Unsorted, a row shows where it was added.
    if (aggiunta < int(m_ordine.size()) && m_ordine[std::size_t(aggiunta)] == aggiunta)
        return aggiunta;
    // Otherwise the view order is searched linearly. The result is -1 when the row has not been
    // announced yet.
    const auto trovata = std::find(m_ordine.begin(), m_ordine.end(), aggiunta);
    return trovata == m_ordine.end() ? -1 : int(trovata - m_ordine.begin());
}

void ModelloElencoSelezione::pubblicaRighe()
{
    const int mostrate = int(m_ordine.size());
    const int tutte = int(m_chiavi.righe());
    if (tutte == mostrate)
        return;
    // New rows are appended in adding order after the shown ones, even when those are sorted.
    // sort() calls this first, so the new rows get sorted with the rest.
    beginInsertRows({}, mostrate, tutte - 1);
    for (int i = mostrate; i < tutte; ++i)
        m_ordine.push_back(i);
    endInsertRows();
}

void ModelloElencoSelezione::svuota()
{
    beginResetModel();
    m_chiavi.svuota();
    for (Colonna &colonna : m_colonne) {
        colonna.testi.svuota();
        colonna.larghezza = 0;
        colonna.rigaPiuLarga = -1;
    }
    std::vector<int>().swap(m_ordine); // its memory too
    endResetModel();
}

QString ModelloElencoSelezione::chiave(int riga) const
{
    return m_chiavi.testo(rigaAggiunta(riga));
}

QString ModelloElencoSelezione::testo(int riga, int colonna) const
{
    if (colonna < 0 || colonna >= int(m_colonne.size()))
        return {};
    return m_colonne[std::size_t(colonna)].testi.testo(rigaAggiunta(riga));
}

QString ModelloElencoSelezione::chiaveDaId(qint64 id)
{
    return QString::number(id) + QLatin1Char('x');
}

qint64 ModelloElencoSelezione::idDaChiave(const QString &chiave)
{
    bool numero = false;
    // The last character is dropped before reading, so "125x" gives 125. An empty key chops
    // nothing, fails to parse and gives 0.
    const qint64 id = QStringView(chiave).chopped(chiave.isEmpty() ? 0 : 1).toLongLong(&numero);
    return numero ? id : 0;
}

void ModelloElencoSelezione::sort(int colonna, Qt::SortOrder)
{
    // The sort order argument is never read, so the result is always ascending.
    const int righe = int(m_chiavi.righe());
    if (m_ordine.empty() && righe > 1 && colonna >= 0 && colonna < columnCount()) {
        // Nothing shown yet: the rows are announced once, already in order, so the views do not
        // lay out thousands of rows twice.
        std::vector<int> nuovo(std::size_t(righe), 0);
        std::iota(nuovo.begin(), nuovo.end(), 0);
        // Only the index vector is reordered by the column's texts; the texts stay in adding
        // order.
        m_colonne[std::size_t(colonna)].testi.ordina(nuovo);
        beginInsertRows({}, 0, righe - 1);
        m_ordine = std::move(nuovo);
        endInsertRows();
        return;
    }
    // Rows that were added but not yet announced are announced first, so the sort covers every
    // row.
    pubblicaRighe();
    if (colonna < 0 || colonna >= columnCount() || m_ordine.size() < 2)
        return;
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);

    std::vector<int> nuovo = m_ordine;
    m_colonne[std::size_t(colonna)].testi.ordina(nuovo);

    // Selection and current row stay on the same rows.
    std::vector<int> posizioneNuova(static_cast<std::size_t>(righe));
    // posizioneNuova maps an added row to its view row after sorting. With m_ordine {0,1,2} and
    // nuovo {2,0,1}, posizioneNuova is {1,2,0}, so a persistent index on view row 0 (added row 0)
    // moves to view row 1.
    for (std::size_t riga = 0; riga < nuovo.size(); ++riga)
        posizioneNuova[std::size_t(nuovo[riga])] = int(riga);
    const QModelIndexList prima = persistentIndexList();
    QModelIndexList dopo;
    dopo.reserve(prima.size());
    for (const QModelIndex &indice : prima)
        dopo.append(index(posizioneNuova[std::size_t(m_ordine[std::size_t(indice.row())])], indice.column()));
    // m_ordine is replaced only after the old view rows have been mapped through it.
    m_ordine = std::move(nuovo);
    changePersistentIndexList(prima, dopo);
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

int ModelloElencoSelezione::rowCount(const QModelIndex &genitore) const
{
    // Only announced rows count, not every row added.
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
