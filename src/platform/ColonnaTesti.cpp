#include "platform/ColonnaTesti.h"

#include "platform/AllocatoreMappato.h"
#include "platform/db/Confronto.h"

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

} // namespace

void ColonnaTesti::ordina(std::vector<int> &righe) const
{
    // The texts folded as the collation folds them, as ordered bytes, all in one buffer: their
    // first sixteen bytes packed in two numbers decide most comparisons, the whole keys break the
    // ties, and then the place in `righe`, which keeps equal texts in their order.
    struct Voce {
        quint64 prefisso[2];
        int posizione;
        int riga; // in the room the alignment leaves anyway
    };
    TestoTemporaneo chiavi;
    chiavi.reserve(std::size_t(m_lunghezza) + 64);
    VettoreTemporaneo<quint32> inizio(righe.size() + 1);
    VettoreTemporaneo<Voce> voci(righe.size());
    QByteArray appoggio;
    QString piegato;
    for (std::size_t k = 0; k < righe.size(); ++k) {
        inizio[k] = quint32(chiavi.size());
        accodaChiave(byte(righe[k], appoggio), chiavi, piegato);
        const std::size_t lunghezza = chiavi.size() - inizio[k];
        Voce &voce = voci[k];
        for (std::size_t c = 0; c < 16; ++c) {
            quint64 &parte = voce.prefisso[c / 8];
            parte = (c % 8 ? parte << 8 : 0) | (c < lunghezza ? quint8(chiavi[inizio[k] + c]) : 0u);
        }
        voce.posizione = int(k);
        voce.riga = righe[k];
    }
    inizio.back() = quint32(chiavi.size());
    auto chiave = [&](int k) {
        return std::string_view(chiavi.data(), chiavi.size()).substr(inizio[std::size_t(k)], inizio[std::size_t(k) + 1] - inizio[std::size_t(k)]);
    };
    std::sort(voci.begin(), voci.end(), [&](const Voce &a, const Voce &b) {
        if (a.prefisso[0] != b.prefisso[0])
            return a.prefisso[0] < b.prefisso[0];
        if (a.prefisso[1] != b.prefisso[1])
            return a.prefisso[1] < b.prefisso[1];
        const int confronto = chiave(a.posizione).compare(chiave(b.posizione));
        return confronto != 0 ? confronto < 0 : a.posizione < b.posizione;
    });
    // In place: the rows' memory stays where it is, none is left behind in the heap.
    for (std::size_t k = 0; k < voci.size(); ++k)
        righe[k] = voci[k].riga;
}
