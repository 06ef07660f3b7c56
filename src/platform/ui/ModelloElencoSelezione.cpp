#include "platform/ui/ModelloElencoSelezione.h"

#include "platform/db/Confronto.h"
#include "platform/db/Query.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <string_view>
#include <numeric>

namespace ui {

namespace {

// A Latin-1 character folded on its own: up to two characters, or none when it folds to more
// and the whole text must go through the full folding.
struct Piega {
    char16_t caratteri[2];
    quint8 quanti; // 0: no short folding
};

// The Latin-1 letters folded one by one: a text made only of them folds to the same key as the
// whole text would, at a fraction of the cost of decomposing it. Small enough to stay in cache.
const std::array<Piega, 256> &pieghe()
{
    static const std::array<Piega, 256> tabella = [] {
        std::array<Piega, 256> t{};
        for (char16_t c = 0; c < 256; ++c) {
            const QString piegato = db::piegaTesto(QString(QChar(c)));
            if (piegato.size() > 2)
                continue;
            t[c].quanti = quint8(piegato.size());
            for (qsizetype i = 0; i < piegato.size(); ++i)
                t[c].caratteri[i] = piegato[i].unicode();
        }
        return t;
    }();
    return tabella;
}

// Appends the text as the sort compares it (case folded, accents dropped) to `chiavi`.
void accodaChiaveOrdinamento(QStringView testo, QString &chiavi)
{
    // Plain ASCII and Latin-1 (nearly every name) are folded in one pass; QString::toLower and
    // the decomposition cost as much as the whole sort on a list of thousands of names.
    const auto &tabella = pieghe();
    const qsizetype inizio = chiavi.size();
    chiavi.resize(inizio + testo.size() * 2); // room for letters that fold to two
    char16_t *scritto = reinterpret_cast<char16_t *>(chiavi.data()) + inizio;
    for (const QChar c : testo) {
        const char16_t u = c.unicode();
        if (u < 0x80) {
            *scritto++ = u >= u'A' && u <= u'Z' ? char16_t(u + (u'a' - u'A')) : u;
            continue;
        }
        if (u >= 0x100 || tabella[u].quanti == 0) {
            chiavi.resize(inizio);
            chiavi.append(db::piegaTesto(testo.toString()));
            return;
        }
        for (quint8 i = 0; i < tabella[u].quanti; ++i)
            *scritto++ = tabella[u].caratteri[i];
    }
    chiavi.resize(scritto - reinterpret_cast<const char16_t *>(chiavi.constData()));
}

} // namespace

ModelloElencoSelezione::ModelloElencoSelezione(QObject *genitore) : QAbstractTableModel(genitore) {}

int ModelloElencoSelezione::aggiungiColonna(const QString &intestazione, Qt::Alignment allineamento)
{
    const int indice = int(m_colonne.size());
    beginInsertColumns({}, indice, indice);
    m_colonne.push_back({intestazione, allineamento});
    m_larghezze.push_back(0);
    m_cellePiuLarghe.push_back(0);
    endInsertColumns();
    return indice;
}

void ModelloElencoSelezione::aggiungiRiga(QStringView chiave, const QStringList &testi)
{
    iniziaRiga();
    iniziaCella();
    m_testi.append(chiave);
    int colonna = 0;
    for (const QString &testo : testi) {
        iniziaCella();
        m_testi.append(testo);
        misuraUltimaCella(colonna++);
    }
}

void ModelloElencoSelezione::aggiungiRiga(qint64 id, const db::Query &riga, const QList<int> &colonne,
                                          QStringView testoNull)
{
    iniziaRiga();
    iniziaCella();
    char cifre[24];
    const auto fine = std::to_chars(cifre, cifre + sizeof cifre, id).ptr;
    m_testi.append(QLatin1StringView(cifre, fine - cifre)).append(QLatin1Char('x'));
    int misurata = 0;
    for (int colonna : colonne) {
        iniziaCella();
        if (riga.isNull(colonna))
            m_testi.append(testoNull);
        else
            riga.accodaTesto(colonna, m_testi);
        misuraUltimaCella(misurata++);
    }
}

void ModelloElencoSelezione::misuraTestiCon(const QFont &carattere)
{
    m_metriche.emplace(carattere);
    std::fill(m_larghezze.begin(), m_larghezze.end(), 0);
}

void ModelloElencoSelezione::misuraUltimaCella(int colonna)
{
    if (!m_metriche || colonna >= int(m_larghezze.size()))
        return;
    const QStringView testo = QStringView(m_testi).sliced(m_inizioCella.back());
    const qreal larghezza = m_metriche->larghezza(testo);
    if (larghezza > m_larghezze[std::size_t(colonna)]) {
        m_larghezze[std::size_t(colonna)] = larghezza;
        m_cellePiuLarghe[std::size_t(colonna)] = m_inizioCella.size() - 1;
    }
}

qreal ModelloElencoSelezione::larghezzaTesti(int colonna) const
{
    if (!m_metriche || colonna < 0 || colonna >= int(m_larghezze.size()) || m_larghezze[std::size_t(colonna)] <= 0)
        return 0;
    // The text laid out as the list will draw it may differ from the sum of its letters.
    const QString testo = testoCella(m_cellePiuLarghe[std::size_t(colonna)]).toString();
    return std::max(m_larghezze[std::size_t(colonna)], m_metriche->metriche().horizontalAdvance(testo));
}

void ModelloElencoSelezione::pubblicaRighe()
{
    const int mostrate = int(m_ordine.size());
    const int tutte = int(m_primaCella.size());
    if (tutte == mostrate)
        return;
    beginInsertRows({}, mostrate, tutte - 1);
    for (int i = mostrate; i < tutte; ++i)
        m_ordine.push_back(i);
    endInsertRows();
}

void ModelloElencoSelezione::svuota()
{
    beginResetModel();
    m_testi = QString();
    m_inizioCella = {};
    m_primaCella = {};
    m_ordine = {};
    std::fill(m_larghezze.begin(), m_larghezze.end(), 0);
    endResetModel();
}

QStringView ModelloElencoSelezione::cella(int rigaAggiunta, int colonna) const
{
    if (colonna < -1)
        return {};
    const std::size_t riga = std::size_t(rigaAggiunta);
    const std::size_t indice = m_primaCella[riga] + std::size_t(colonna + 1);
    const std::size_t fineRiga = riga + 1 < m_primaCella.size() ? m_primaCella[riga + 1] : m_inizioCella.size();
    if (indice >= fineRiga)
        return {};
    return testoCella(indice);
}

QStringView ModelloElencoSelezione::testoCella(std::size_t indiceCella) const
{
    const qsizetype inizio = m_inizioCella[indiceCella];
    const qsizetype fine = indiceCella + 1 < m_inizioCella.size() ? m_inizioCella[indiceCella + 1] : m_testi.size();
    return QStringView(m_testi).sliced(inizio, fine - inizio);
}

QString ModelloElencoSelezione::chiave(int riga) const
{
    return cella(rigaAggiunta(riga), -1).toString();
}

QString ModelloElencoSelezione::testo(int riga, int colonna) const
{
    return cella(rigaAggiunta(riga), colonna).toString();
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
    // Each key's first eight characters packed in two numbers decide most comparisons; the whole
    // keys, kept together in one buffer, only break the ties, and then the place in `indici`,
    // which keeps equal keys in their order.
    struct Voce {
        quint64 prefisso[2];
        int posizione;
    };
    qsizetype caratteri = 0;
    for (int i : indici)
        caratteri += cella(i, colonna).size();
    QString chiavi;
    chiavi.reserve(caratteri + 16);
    std::vector<qsizetype> inizio(indici.size() + 1);
    std::vector<Voce> voci(indici.size());
    for (std::size_t k = 0; k < indici.size(); ++k) {
        inizio[k] = chiavi.size();
        accodaChiaveOrdinamento(cella(indici[k], colonna), chiavi);
        const QChar *chiave = chiavi.constData() + inizio[k];
        const qsizetype lunghezza = chiavi.size() - inizio[k];
        Voce &voce = voci[k];
        for (qsizetype c = 0; c < 8; ++c) {
            quint64 &parte = voce.prefisso[c / 4];
            parte = (parte << 16) | (c < lunghezza ? chiave[c].unicode() : 0u);
        }
        voce.posizione = int(k);
    }
    inizio.back() = chiavi.size();
    const auto *testo = reinterpret_cast<const char16_t *>(chiavi.utf16());
    auto chiave = [&](int k) {
        const std::size_t da = std::size_t(inizio[std::size_t(k)]);
        return std::u16string_view(testo + da, std::size_t(inizio[std::size_t(k) + 1]) - da);
    };
    std::sort(voci.begin(), voci.end(), [&](const Voce &a, const Voce &b) {
        if (a.prefisso[0] != b.prefisso[0])
            return a.prefisso[0] < b.prefisso[0];
        if (a.prefisso[1] != b.prefisso[1])
            return a.prefisso[1] < b.prefisso[1];
        const int confronto = chiave(a.posizione).compare(chiave(b.posizione));
        return confronto != 0 ? confronto < 0 : a.posizione < b.posizione;
    });
    std::vector<int> ordinati(indici.size());
    for (std::size_t k = 0; k < voci.size(); ++k)
        ordinati[k] = indici[std::size_t(voci[k].posizione)];
    indici = std::move(ordinati);
}

void ModelloElencoSelezione::sort(int colonna, Qt::SortOrder)
{
    if (m_ordine.empty() && m_primaCella.size() > 1 && colonna >= 0 && colonna < columnCount()) {
        // Nothing shown yet: the rows are announced once, already in order, so the views do not
        // lay out thousands of rows twice.
        std::vector<int> nuovo(m_primaCella.size());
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
    std::vector<int> posizioneNuova(m_primaCella.size());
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
