#include "platform/ColonnaTesti.h"

#include "platform/db/Confronto.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <stdexcept>
#include <string_view>

void ColonnaTesti::aggiungi(QByteArrayView utf8)
{
    const char *da = utf8.data();
    qsizetype resto = utf8.size();
    if (resto > qsizetype(std::numeric_limits<quint32>::max() - m_lunghezza))
        throw std::length_error("a list column holds at most 4 GiB of text");
    while (resto > 0) {
        const qsizetype occupati = m_lunghezza & (Blocco - 1);
        if (occupati == 0 && (m_blocchi.empty() || m_capacitaUltimo == Blocco)) {
            // A new block: the first one of a column starts small, for the short lists.
            m_capacitaUltimo = m_blocchi.empty() ? std::min<qsizetype>(Blocco, std::max<qsizetype>(256, resto)) : Blocco;
            m_blocchi.push_back(std::make_unique_for_overwrite<char[]>(std::size_t(m_capacitaUltimo)));
        } else if (occupati + resto > m_capacitaUltimo && m_capacitaUltimo < Blocco) {
            // The last block grows, doubling, up to a whole one.
            qsizetype nuova = m_capacitaUltimo;
            while (nuova < occupati + resto && nuova < Blocco)
                nuova *= 2;
            nuova = std::min(nuova, Blocco);
            auto piu = std::make_unique_for_overwrite<char[]>(std::size_t(nuova));
            std::memcpy(piu.get(), m_blocchi.back().get(), std::size_t(occupati));
            m_blocchi.back() = std::move(piu);
            m_capacitaUltimo = nuova;
        }
        const qsizetype qui = std::min(resto, m_capacitaUltimo - occupati);
        std::memcpy(m_blocchi.back().get() + occupati, da, std::size_t(qui));
        da += qui;
        resto -= qui;
        m_lunghezza += quint32(qui);
    }
    m_fine.push_back(m_lunghezza);
}

QByteArrayView ColonnaTesti::byte(qsizetype riga, QByteArray &appoggio) const
{
    const quint32 inizio = riga > 0 ? m_fine[std::size_t(riga - 1)] : 0;
    const quint32 fine = m_fine[std::size_t(riga)];
    if (inizio == fine)
        return QByteArrayView("", 0);
    const std::size_t primo = inizio >> BitBlocco;
    if (primo == (fine - 1) >> BitBlocco)
        return QByteArrayView(m_blocchi[primo].get() + (inizio & (Blocco - 1)), qsizetype(fine - inizio));
    // Across blocks: put together.
    appoggio.resize(qsizetype(fine - inizio));
    for (quint32 p = inizio; p < fine;) {
        const quint32 finePezzo = std::min<quint32>(fine, quint32((p >> BitBlocco) + 1) << BitBlocco);
        std::memcpy(appoggio.data() + (p - inizio), m_blocchi[p >> BitBlocco].get() + (p & (Blocco - 1)),
                    std::size_t(finePezzo - p));
        p = finePezzo;
    }
    return appoggio;
}

QString ColonnaTesti::testo(qsizetype riga) const
{
    QByteArray appoggio;
    return QString::fromUtf8(byte(riga, appoggio));
}

void ColonnaTesti::svuota()
{
    // Assigning {} would keep the vectors' room.
    decltype(m_blocchi)().swap(m_blocchi);
    decltype(m_fine)().swap(m_fine);
    m_lunghezza = 0;
    m_capacitaUltimo = 0;
}

void ColonnaTesti::ordina(std::vector<int> &righe) const
{
    // Each folded text's first eight units packed in two numbers decide most comparisons; the
    // whole folded texts, kept together in one buffer, only break the ties, and then the place in
    // `righe`, which keeps equal texts in their order.
    struct Voce {
        quint64 prefisso[2];
        int posizione;
    };
    qsizetype byteTotali = 0, piuLungo = 0;
    for (int riga : righe) {
        const qsizetype lunghezza = qsizetype(m_fine[std::size_t(riga)] - (riga > 0 ? m_fine[std::size_t(riga - 1)] : 0));
        byteTotali += lunghezza;
        piuLungo = std::max(piuLungo, lunghezza);
    }
    // A Latin text folds to no more units than its bytes, as a rule; folding takes room for three
    // units a byte while it works.
    QString chiavi;
    chiavi.reserve(byteTotali + 3 * piuLungo + 64);
    std::vector<qsizetype> inizio(righe.size() + 1);
    std::vector<Voce> voci(righe.size());
    QByteArray appoggio;
    for (std::size_t k = 0; k < righe.size(); ++k) {
        inizio[k] = chiavi.size();
        db::accodaTestoPiegato(byte(righe[k], appoggio), chiavi);
        const QChar *chiave = chiavi.constData() + inizio[k];
        const qsizetype lunghezza = chiavi.size() - inizio[k];
        Voce &voce = voci[k];
        voce.prefisso[0] = voce.prefisso[1] = 0;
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
    std::vector<int> ordinate(righe.size());
    for (std::size_t k = 0; k < voci.size(); ++k)
        ordinate[k] = righe[std::size_t(voci[k].posizione)];
    righe = std::move(ordinate);
}
