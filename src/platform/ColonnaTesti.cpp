#include "platform/ColonnaTesti.h"

#include "platform/AllocatoreMappato.h"
#include "platform/db/Confronto.h"

#include <QtEndian>

#include <algorithm>
#include <cstring>
#include <limits>
#include <stdexcept>
#include <string>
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
    while (m_primaRigaDelBlocco.size() < std::size_t(m_lunghezza >> BitBlocco))
        m_primaRigaDelBlocco.push_back(quint32(m_fineNelBlocco.size()));
    m_fineNelBlocco.push_back(quint16(m_lunghezza & (Blocco - 1)));
}

quint32 ColonnaTesti::fineRiga(qsizetype riga) const
{
    const auto blocco = std::upper_bound(m_primaRigaDelBlocco.begin(), m_primaRigaDelBlocco.end(), quint32(riga)) -
                        m_primaRigaDelBlocco.begin();
    return (quint32(blocco) << BitBlocco) | m_fineNelBlocco[std::size_t(riga)];
}

QByteArrayView ColonnaTesti::byte(qsizetype riga, QByteArray &appoggio) const
{
    const quint32 inizio = riga > 0 ? fineRiga(riga - 1) : 0;
    const quint32 fine = fineRiga(riga);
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
    decltype(m_fineNelBlocco)().swap(m_fineNelBlocco);
    decltype(m_primaRigaDelBlocco)().swap(m_primaRigaDelBlocco);
    m_lunghezza = 0;
    m_capacitaUltimo = 0;
}

namespace {

// A sort's keys and positions, given back to the system as soon as the sort is over.
using TestoTemporaneo = std::basic_string<char, std::char_traits<char>, AllocatoreMappato<char>>;
template<typename T>
using VettoreTemporaneo = std::vector<T, AllocatoreMappato<T>>;

// The text folded as the collation folds it (db::piegaTesto), its UTF-16 units written as bytes
// whose order is theirs: each unit in UTF-8's way of writing a number (one byte for ASCII), so
// that comparing the bytes compares the units, as the collation does, at half the room or less.
// `piegato` is room to work in.
void accodaChiave(QByteArrayView utf8, TestoTemporaneo &chiavi, QString &piegato)
{
    // ASCII, nearly every code and most descriptions, folds to its lower case in place.
    const std::size_t inizio = chiavi.size();
    chiavi.resize(inizio + std::size_t(utf8.size()));
    char *scritto = chiavi.data() + inizio;
    for (const char c : utf8) {
        if (static_cast<unsigned char>(c) >= 0x80) {
            chiavi.resize(inizio);
            scritto = nullptr;
            break;
        }
        *scritto++ = c >= 'A' && c <= 'Z' ? char(c + ('a' - 'A')) : c;
    }
    if (scritto)
        return;
    piegato.resize(0); // keeps its room
    db::accodaTestoPiegato(utf8, piegato);
    for (const QChar c : piegato) {
        const char16_t u = c.unicode();
        if (u < 0x80) {
            chiavi.push_back(char(u));
        } else if (u < 0x800) {
            chiavi.push_back(char(0xC0 | (u >> 6)));
            chiavi.push_back(char(0x80 | (u & 0x3F)));
        } else {
            chiavi.push_back(char(0xE0 | (u >> 12)));
            chiavi.push_back(char(0x80 | ((u >> 6) & 0x3F)));
            chiavi.push_back(char(0x80 | (u & 0x3F)));
        }
    }
}

// Eight bytes of a key (fewer at its end, the rest taken as zeros) as a number whose order is
// theirs, ASCII capitals read as small letters: an ASCII text is its own key without a copy, and a
// key already folded has no capitals left.
quint64 parolaChiave(const char *dove, std::size_t quanti)
{
    quint64 parola = 0;
    std::memcpy(&parola, dove, std::min<std::size_t>(quanti, 8));
    constexpr quint64 Alti = 0x8080808080808080ull;
    const quint64 bassi = parola & ~Alti;
    const quint64 almenoA = bassi + 0x3f3f3f3f3f3f3f3full; // a byte's high bit set from 'A' on
    const quint64 oltreZ = bassi + 0x2525252525252525ull;  // and from past 'Z' on
    const quint64 maiuscole = almenoA & ~oltreZ & ~parola & Alti;
    return qFromBigEndian(parola | (maiuscole >> 2));
}

} // namespace

void ColonnaTesti::ordina(std::vector<int> &righe) const
{
    // Each text's key is the text folded as the collation folds it, as ordered bytes: an ASCII
    // text (nearly every code and most descriptions) is read in place with its capitals as small
    // letters, any other folded into a buffer of its own. The rows are sorted by eleven bytes of
    // their keys at a time, packed with how much of the key is left into two numbers: first the
    // first eleven, then, within each run of rows still tied, the next eleven, and so on; a run
    // whose rows all have the same bytes there (the same text many times) needs no sorting at that
    // depth. Comparing whole keys instead reaches into the texts at random for most comparisons,
    // as a list's texts often share a long beginning (the same item from many makers), and costs
    // several times more. A row's entry keeps no pointer to its key: a deeper pass finds the key
    // again in the column, so that a hundred thousand rows take 1.6 MB of entries, not twice as
    // much, next to what the list's view keeps. Rows whose keys are equal keep their order in
    // `righe`.
    struct Voce {
        quint64 prefisso;   // the key's first eight bytes from the depth reached
        quint32 codaEResto; // the next three above, below the bytes left from the depth, up to Passo + 1
        qint32 posizione;   // in `righe`
    };
    static_assert(sizeof(Voce) == 16);
    constexpr std::size_t Passo = 11;
    // The keys that are not the text as it lies in one block (not ASCII, or across two blocks),
    // in the order of their rows: few or none in most lists.
    struct Piegata {
        qint32 posizione;
        quint32 lunghezza;
        std::size_t inizio; // in `piegate`: a place, not a pointer, as the buffer moves while it fills
    };
    TestoTemporaneo piegate;
    VettoreTemporaneo<Piegata> chiaviPiegate;
    QByteArray appoggio;
    QString piegato;
    const auto chiave = [&](const Voce &voce) -> QByteArrayView {
        if (!chiaviPiegate.empty()) {
            const auto trovata = std::lower_bound(chiaviPiegate.begin(), chiaviPiegate.end(), voce.posizione,
                                                  [](const Piegata &p, qint32 posizione) { return p.posizione < posizione; });
            if (trovata != chiaviPiegate.end() && trovata->posizione == voce.posizione)
                return QByteArrayView(piegate.data() + trovata->inizio, qsizetype(trovata->lunghezza));
        }
        return byte(righe[std::size_t(voce.posizione)], appoggio);
    };
    const auto carica = [](Voce &voce, QByteArrayView chiave, std::size_t profondita) {
        const std::size_t dentro = std::size_t(chiave.size()) - profondita;
        const char *da = chiave.data() + profondita;
        voce.prefisso = parolaChiave(da, dentro);
        const quint64 coda = dentro > 8 ? parolaChiave(da + 8, std::min<std::size_t>(dentro - 8, 3)) >> 40 : 0;
        // The key that ends here comes before the longer ones alike so far; rows tied with more
        // than Passo bytes left are decided further on.
        voce.codaEResto = quint32(coda << 8) | quint32(std::min(dentro, Passo + 1));
    };

    VettoreTemporaneo<Voce> voci(righe.size());
    for (std::size_t k = 0; k < righe.size(); ++k) {
        QByteArrayView testo = byte(righe[k], appoggio);
        Voce &voce = voci[k];
        voce.posizione = qint32(k);
        const bool ascii = std::none_of(testo.begin(), testo.end(), [](char c) { return static_cast<unsigned char>(c) >= 0x80; });
        if (!ascii || testo.data() == appoggio.constData()) {
            const std::size_t inizio = piegate.size();
            accodaChiave(testo, piegate, piegato);
            chiaviPiegate.push_back({voce.posizione, quint32(piegate.size() - inizio), inizio});
            testo = QByteArrayView(piegate.data() + inizio, qsizetype(piegate.size() - inizio));
        }
        carica(voce, testo, 0);
    }

    // The runs still to sort, as [da, a) at a depth; one at a time, not by recursion: equal long
    // texts go as deep as they are long. The rows of a run are in their order in `righe`.
    struct Tratto {
        std::size_t da, a, profondita;
    };
    const auto pari = [](const Voce &x, const Voce &y) { return x.prefisso == y.prefisso && x.codaEResto == y.codaEResto; };
    std::vector<Tratto> daOrdinare{{0, voci.size(), 0}};
    while (!daOrdinare.empty()) {
        const auto [da, a, profondita] = daOrdinare.back();
        daOrdinare.pop_back();
        // At depth 0 the bytes were read as the keys were made. Deeper, first where each key lies,
        // kept for a moment in the fields about to be filled again, then its bytes: finding a key
        // takes reads one after another, and done apart the texts are read many at once.
        if (profondita > 0) {
            for (std::size_t k = da; k < a; ++k) {
                const QByteArrayView dove = chiave(voci[k]);
                voci[k].prefisso = quint64(quintptr(dove.data()));
                voci[k].codaEResto = quint32(dove.size());
            }
            for (std::size_t k = da; k < a; ++k)
                carica(voci[k], QByteArrayView(reinterpret_cast<const char *>(quintptr(voci[k].prefisso)), voci[k].codaEResto),
                       profondita);
        }
        bool tuttiPari = true;
        for (std::size_t k = da; k < a; ++k)
            tuttiPari = tuttiPari && pari(voci[k], voci[da]);
        if (!tuttiPari)
            std::sort(voci.begin() + std::ptrdiff_t(da), voci.begin() + std::ptrdiff_t(a), [](const Voce &x, const Voce &y) {
                // As one number: compared without branches.
                const auto numero = [](const Voce &v) {
                    return static_cast<unsigned __int128>(v.prefisso) << 64 | quint64(v.codaEResto) << 32 | quint32(v.posizione);
                };
                return numero(x) < numero(y);
            });
        // Rows tied on these bytes whose keys go on.
        for (std::size_t k = da; k < a;) {
            std::size_t fine = k + 1;
            while (fine < a && pari(voci[k], voci[fine]))
                ++fine;
            if (fine - k > 1 && (voci[k].codaEResto & 0xFF) > Passo)
                daOrdinare.push_back({k, fine, profondita + Passo});
            k = fine;
        }
    }
    // In place, without a copy of `righe`: the keys are done with, and each entry carries its row.
    for (Voce &voce : voci)
        voce.prefisso = quint64(righe[std::size_t(voce.posizione)]);
    for (std::size_t k = 0; k < voci.size(); ++k)
        righe[k] = int(voci[k].prefisso);
}
