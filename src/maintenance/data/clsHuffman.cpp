#include "maintenance/data/clsHuffman.h"

#include "platform/Errore.h"
#include "platform/FileNuovo.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <new>
#include <optional>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using Byte = unsigned char;

constexpr Byte SignatureCoded[4] = {0x48, 0x45, 0x33, 0x0D};   // "HE3" CR
constexpr Byte SignatureStored[4] = {0x48, 0x45, 0x30, 0x0D};  // "HE0" CR
constexpr qint64 HeaderSize = 11;

// Rounds half to even, as the progress values always have.
int nearest(double value)
{
    return static_cast<int>(std::nearbyint(value));
}

// Raises Progress only when the value changes within one call.
class ProgressTracker
{
public:
    explicit ProgressTracker(clsHuffman *owner) : m_owner(owner) {}
    void raise(int value)
    {
        if (value != m_last) {
            m_last = value;
            emit m_owner->Progress(value);
        }
    }

private:
    clsHuffman *m_owner;
    int m_last = 0;
};

inline std::uint64_t load64(const Byte *p)
{
    std::uint64_t v;
    std::memcpy(&v, p, 8);
#if defined(__BYTE_ORDER__) && __BYTE_ORDER__ == __ORDER_BIG_ENDIAN__
    v = __builtin_bswap64(v);
#endif
    return v;
}

inline void store64(Byte *p, std::uint64_t v)
{
#if defined(__BYTE_ORDER__) && __BYTE_ORDER__ == __ORDER_BIG_ENDIAN__
    v = __builtin_bswap64(v);
#endif
    std::memcpy(p, &v, 8);
}

inline void store32(Byte *p, std::uint32_t v)
{
#if defined(__BYTE_ORDER__) && __BYTE_ORDER__ == __ORDER_BIG_ENDIAN__
    v = __builtin_bswap32(v);
#endif
    std::memcpy(p, &v, 4);
}

Byte xorOf(const Byte *p, std::size_t len)
{
    std::uint64_t acc = 0;
    std::size_t i = 0;
    for (; i + 8 <= len; i += 8)
        acc ^= load64(p + i);
    acc ^= acc >> 32;
    acc ^= acc >> 16;
    acc ^= acc >> 8;
    Byte x = static_cast<Byte>(acc);
    for (; i < len; ++i)
        x ^= p[i];
    return x;
}

// Up to 256 code bits, the first bit of the code in bit 0 of word 0.
using CodeBits = std::array<std::uint64_t, 4>;

// Packs bits from the least significant bit up. Writes eight bytes at a time, so the buffer
// needs eight bytes of slack after the section.
class BitWriter
{
public:
    explicit BitWriter(Byte *dst) : m_dst(dst) {}

    void put(std::uint64_t bits, unsigned count) // count <= 56
    {
        add(bits, count);
        flush();
    }

    // Several codes between two flushes, up to 56 bits in all.
    void add(std::uint64_t bits, unsigned count)
    {
        m_acc |= bits << m_used;
        m_used += count;
    }
    void flush()
    {
        store64(m_dst, m_acc);
        const unsigned whole = m_used >> 3;
        m_dst += whole;
        m_acc >>= whole * 8;
        m_used &= 7;
    }

    void putLong(const CodeBits &code, unsigned count)
    {
        for (unsigned at = 0; at < count;) {
            const unsigned take = std::min(48u, count - at);
            const unsigned word = at / 64, shift = at % 64;
            std::uint64_t bits = code[word] >> shift;
            if (shift != 0 && word + 1 < code.size())
                bits |= code[word + 1] << (64 - shift);
            put(bits & ((std::uint64_t(1) << take) - 1), take);
            at += take;
        }
    }

    // Bytes written so far, counting a partly filled last byte.
    Byte *end() const { return m_dst + (m_used ? 1 : 0); }
    // Whole bytes written so far.
    Byte *position() const { return m_dst; }
    // Goes on writing at dst, where the bits of a partly filled byte are put again (eight bytes of
    // slack needed there too).
    void rebase(Byte *dst)
    {
        m_dst = dst;
        store64(m_dst, m_acc);
    }

private:
    Byte *m_dst;
    std::uint64_t m_acc = 0;
    unsigned m_used = 0;
};

struct EncoderNode
{
    qint16 parent = -1;
    qint16 child1 = -1;
    qint16 child0 = -1;
    qint16 symbol = -1;
    qint64 weight = 0;
};

void assignCodes(const std::vector<EncoderNode> &nodes, int node, CodeBits path, unsigned depth,
                 std::array<CodeBits, 256> &codes, std::array<unsigned, 256> &lengths)
{
    const EncoderNode &n = nodes[node];
    if (n.symbol > -1) {
        codes[n.symbol] = path;
        lengths[n.symbol] = depth;
        return;
    }
    assignCodes(nodes, n.child0, path, depth + 1, codes, lengths);
    path[depth / 64] |= std::uint64_t(1) << (depth % 64);
    assignCodes(nodes, n.child1, path, depth + 1, codes, lengths);
}

// ---- streams -------------------------------------------------------------------------------

// Where the codec's output goes: a buffer handed on to a file or an array each time it fills,
// so that memory stays bounded whatever the size of the data.
class Uscita
{
public:
    explicit Uscita(qint64 capacita) : m_capacita(capacita), m_buffer(new Byte[static_cast<std::size_t>(capacita)]) {}
    virtual ~Uscita() = default;
    Uscita(const Uscita &) = delete;
    Uscita &operator=(const Uscita &) = delete;

    // Room for `need` bytes, and eight of slack after them, at the returned position.
    Byte *spazio(qint64 need)
    {
        Q_ASSERT(need + 8 <= m_capacita);
        if (m_usati + need + 8 > m_capacita)
            scarica();
        return m_buffer.get() + m_usati;
    }
    // Bytes that can be written at the position spazio() returned, leaving the slack.
    qint64 libero() const { return m_capacita - 8 - m_usati; }
    void avanza(qint64 scritti) { m_usati += scritti; }
    void scrivi(const Byte *dati, qint64 lunghezza)
    {
        while (lunghezza > 0) {
            const qint64 parte = std::min(lunghezza, m_capacita - 16);
            std::memcpy(spazio(parte), dati, static_cast<std::size_t>(parte));
            avanza(parte);
            dati += parte;
            lunghezza -= parte;
        }
    }
    // Writes each byte of `dati` as the byte `tabella` gives for it.
    void scriviTradotto(const Byte *dati, qint64 lunghezza, const std::array<Byte, 256> &tabella)
    {
        while (lunghezza > 0) {
            const qint64 parte = std::min(lunghezza, m_capacita - 16);
            Byte *d = spazio(parte);
            for (qint64 i = 0; i < parte; ++i)
                d[i] = tabella[dati[i]];
            avanza(parte);
            dati += parte;
            lunghezza -= parte;
        }
    }
    void fine() { scarica(); }
    // Before the first byte: the xor of everything handed on is taken from then on (the decoder
    // checks it; the encoder has no use for it).
    void prendiXor() { m_prendiXor = true; }
    // Of everything handed on so far.
    Byte xorConsegnato() const { return m_xor; }
    qint64 consegnati() const { return m_consegnati; }
    virtual void riserva(qint64) {}

protected:
    virtual void consegna(const Byte *dati, qint64 lunghezza) = 0;

private:
    void scarica()
    {
        if (m_usati == 0)
            return;
        if (m_prendiXor)
            m_xor ^= xorOf(m_buffer.get(), static_cast<std::size_t>(m_usati));
        consegna(m_buffer.get(), m_usati);
        m_consegnati += m_usati;
        m_usati = 0;
    }

    qint64 m_capacita;
    std::unique_ptr<Byte[]> m_buffer;
    qint64 m_usati = 0;
    qint64 m_consegnati = 0;
    bool m_prendiXor = false;
    Byte m_xor = 0;
};

class UscitaMemoria : public Uscita
{
public:
    explicit UscitaMemoria(qint64 capacita) : Uscita(std::clamp<qint64>(capacita, 64, BufferFile)) {}
    QByteArray dati;
    void riserva(qint64 lunghezza) override { dati.reserve(static_cast<qsizetype>(lunghezza)); }
    static constexpr qint64 BufferFile = 8 << 20;

protected:
    void consegna(const Byte *p, qint64 lunghezza) override
    {
        dati.append(reinterpret_cast<const char *>(p), static_cast<qsizetype>(lunghezza));
    }
};

// The sequence of input blocks the encoder reads twice (counting, then coding).
class Sorgente
{
public:
    virtual ~Sorgente() = default;
    virtual qint64 dimensione() const = 0;
    virtual void riavvolgi() = 0;
    // The next `lunghezza` bytes (at most Blocco), valid until the next call.
    virtual const Byte *blocco(qint64 lunghezza) = 0;
    // A multiple of 10000, so that the progress steps never straddle two blocks.
    static constexpr qint64 Blocco = 4000000;
};

class SorgenteMemoria : public Sorgente
{
public:
    SorgenteMemoria(const Byte *dati, qint64 n) : m_dati(dati), m_n(n) {}
    qint64 dimensione() const override { return m_n; }
    void riavvolgi() override { m_posizione = 0; }
    const Byte *blocco(qint64 lunghezza) override
    {
        const Byte *p = m_dati + m_posizione;
        m_posizione += lunghezza;
        return p;
    }

private:
    const Byte *m_dati;
    qint64 m_n;
    qint64 m_posizione = 0;
};

// The backup stream the decoder reads: a window of it around the position it asks for.
class Ingresso
{
public:
    virtual ~Ingresso() = default;
    virtual qint64 dimensione() const = 0;
    // The bytes from `da` on: at least min(minimo, dimensione - da) of them, as many as are at hand.
    virtual const Byte *finestra(qint64 da, qint64 minimo, qint64 &disponibili) = 0;
    static constexpr qint64 Finestra = 4 << 20;
};

class IngressoMemoria : public Ingresso
{
public:
    IngressoMemoria(const Byte *dati, qint64 n) : m_dati(dati), m_n(n) {}
    qint64 dimensione() const override { return m_n; }
    const Byte *finestra(qint64 da, qint64, qint64 &disponibili) override
    {
        disponibili = m_n - da;
        return m_dati + da;
    }

private:
    const Byte *m_dati;
    qint64 m_n;
};

// ---- files ---------------------------------------------------------------------------------

bool filePresent(const QString &fileName)
{
    struct stat st;
    return ::stat(QFile::encodeName(fileName).constData(), &st) == 0 && S_ISREG(st.st_mode);
}

// An input file opened for reading whole, with its length fixed at opening.
class FileInLettura
{
public:
    FileInLettura(const QString &fileName, const QString &source) : m_source(source)
    {
        m_fd = ::open(QFile::encodeName(fileName).constData(), O_RDONLY | O_CLOEXEC);
        if (m_fd < 0)
            throw HuffmanError::fromErrno(errno, source, true);
        struct stat st;
        if (::fstat(m_fd, &st) != 0)
            throw errore(errno);
        if (!S_ISREG(st.st_mode))
            throw HuffmanError::ordinary(Errore::AccessoFile, source);
        // An empty file has no bytes to read into the work array: said plainly, under the number
        // the codec has always given it.
        if (st.st_size == 0)
            throw HuffmanError(Errore::IndiceFuoriIntervallo, source,
                               QStringLiteral("Il file è vuoto: non contiene alcun dato."));
        m_n = st.st_size;
    }
    ~FileInLettura()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    FileInLettura(const FileInLettura &) = delete;
    FileInLettura &operator=(const FileInLettura &) = delete;

    qint64 dimensione() const { return m_n; }

    // Reads up to `lunghezza` bytes at `da`; fewer only at the end of the file.
    qint64 leggi(Byte *dst, qint64 lunghezza, qint64 da)
    {
        qint64 letti = 0;
        while (letti < lunghezza) {
            const ssize_t r = ::pread(m_fd, dst + letti, static_cast<size_t>(lunghezza - letti), da + letti);
            if (r < 0) {
                if (errno == EINTR)
                    continue;
                throw errore(errno);
            }
            if (r == 0)
                break;
            letti += r;
        }
        return letti;
    }

    // The file shrank while it was read.
    HuffmanError troncato() const { return HuffmanError::ordinary(Errore::AccessoFile, m_source); }

private:
    HuffmanError errore(int err)
    {
        return HuffmanError::fromErrno(err, m_source, true);
    }

    QString m_source;
    int m_fd = -1;
    qint64 m_n = 0;
};

class SorgenteFile : public Sorgente
{
public:
    SorgenteFile(const QString &fileName, const QString &source)
        : m_file(fileName, source), m_buffer(new Byte[Blocco])
    {
    }
    qint64 dimensione() const override { return m_file.dimensione(); }
    void riavvolgi() override { m_posizione = 0; }
    const Byte *blocco(qint64 lunghezza) override
    {
        if (m_file.leggi(m_buffer.get(), lunghezza, m_posizione) != lunghezza)
            throw m_file.troncato();
        m_posizione += lunghezza;
        return m_buffer.get();
    }

private:
    FileInLettura m_file;
    std::unique_ptr<Byte[]> m_buffer;
    qint64 m_posizione = 0;
};

class IngressoFile : public Ingresso
{
public:
    IngressoFile(const QString &fileName, const QString &source)
        : m_file(fileName, source), m_buffer(new Byte[Finestra])
    {
    }
    qint64 dimensione() const override { return m_file.dimensione(); }
    const Byte *finestra(qint64 da, qint64 minimo, qint64 &disponibili) override
    {
        const qint64 serve = std::min(minimo, dimensione() - da);
        if (da < m_inizio || da + serve > m_inizio + m_letti) {
            m_inizio = da;
            m_letti = m_file.leggi(m_buffer.get(), std::min(Finestra, dimensione() - da), da);
            if (m_letti < serve)
                throw m_file.troncato();
        }
        disponibili = std::min(m_inizio + m_letti, dimensione()) - da;
        return m_buffer.get() + (da - m_inizio);
    }

private:
    FileInLettura m_file;
    std::unique_ptr<Byte[]> m_buffer;
    qint64 m_inizio = 0;
    qint64 m_letti = 0;
};

// Writes fileName whole through FileNuovo: an existing fileName stays intact until the new content
// is complete on disk, and without conferma() it is left as it was. A work file of the caller's
// (SulPosto, its descriptor) is written in place instead: nothing needs keeping there.
class UscitaFile : public Uscita
{
public:
    struct SulPosto {};

    UscitaFile(const QString &fileName, const QString &source) : Uscita(UscitaMemoria::BufferFile), m_source(source)
    {
        try {
            m_nuovo.emplace(fileName);
        } catch (const Errore &errore) {
            throw HuffmanError(errore, source);
        }
        m_fd = m_nuovo->descrittore();
        m_cartella = QFileInfo(m_nuovo->percorso()).absolutePath();
    }
    // `fd`: the work file, emptied and written from its start; `cartella`: where it is, for the messages.
    UscitaFile(int fd, const QString &cartella, const QString &source, SulPosto)
        : Uscita(UscitaMemoria::BufferFile), m_source(source), m_cartella(cartella), m_fd(fd)
    {
        if (::ftruncate(m_fd, 0) != 0 || ::lseek(m_fd, 0, SEEK_SET) != 0)
            throw fallito(errno);
    }

    void conferma()
    {
        fine();
        if (!m_nuovo) {
            if (::fsync(m_fd) != 0)
                throw fallito(errno);
            return;
        }
        try {
            m_nuovo->conferma();
        } catch (const Errore &errore) {
            throw HuffmanError(errore, m_source);
        }
    }

protected:
    void consegna(const Byte *p, qint64 lunghezza) override
    {
        while (lunghezza > 0) {
            const ssize_t w = ::write(m_fd, p, static_cast<size_t>(lunghezza));
            if (w < 0) {
                if (errno == EINTR)
                    continue;
                throw fallito(errno);
            }
            p += w;
            lunghezza -= w;
        }
    }

private:
    HuffmanError fallito(int err) const
    {
        // Writing a file at its name (the backup): said as every such file says it, naming it.
        if (m_nuovo && err != ENOMEM)
            return HuffmanError(m_nuovo->errore(err), m_source);
        return HuffmanError::fromErrno(err, m_source, false, m_cartella);
    }

    QString m_source;
    std::optional<FileNuovo> m_nuovo;
    QString m_cartella;
    int m_fd = -1;
};

// ---- Windows-1252 --------------------------------------------------------------------------

// 0x80..0x9F; the five unassigned bytes stand for the control characters of the same number.
constexpr char16_t Cp1252High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

QByteArray toCp1252(const QString &text)
{
    QByteArray bytes(text.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t u = text.at(i).unicode();
        char b = '?';
        if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) {
            b = static_cast<char>(u);
        } else {
            for (int k = 0; k < 32; ++k)
                if (Cp1252High[k] == u) {
                    b = static_cast<char>(0x80 + k);
                    break;
                }
        }
        bytes[i] = b;
    }
    return bytes;
}

QString fromCp1252(const QByteArray &bytes)
{
    QString text(bytes.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const Byte b = static_cast<Byte>(bytes[i]);
        text[i] = QChar(b >= 0x80 && b < 0xA0 ? Cp1252High[b - 0x80] : char16_t(b));
    }
    return text;
}

} // namespace

namespace {

// ---- encoding ------------------------------------------------------------------------------

// The codes of the byte values that occur, from their counts: leaves in ascending order of value,
// then the pairing scan: the two lightest parentless nodes, the first found winning ties, become
// the children for bit 0 and bit 1.
void buildCodes(const std::array<std::uint64_t, 256> &counts, std::array<CodeBits, 256> &codes,
                std::array<unsigned, 256> &lengths)
{
    std::vector<EncoderNode> nodes;
    nodes.reserve(511);
    for (int v = 0; v < 256; ++v)
        if (counts[v] != 0) {
            EncoderNode leaf;
            leaf.symbol = static_cast<qint16>(v);
            leaf.weight = static_cast<qint64>(counts[v]);
            nodes.push_back(leaf);
        }
    const int leaves = static_cast<int>(nodes.size());
    for (int merge = 1; merge < leaves; ++merge) {
        int a = -1, b = -1;
        qint64 wa = 0, wb = 0;
        for (int i = 0; i < static_cast<int>(nodes.size()); ++i) {
            if (nodes[i].parent != -1)
                continue;
            const qint64 w = nodes[i].weight;
            if (a < 0) {
                a = i;
                wa = w;
            } else if (b < 0) {
                b = i;
                wb = w;
            } else if (w < wa && w < wb) {
                if (wa < wb) {
                    b = i;
                    wb = w;
                } else {
                    a = i;
                    wa = w;
                }
            } else if (w < wa) {
                a = i;
                wa = w;
            } else if (w < wb) {
                b = i;
                wb = w;
            }
        }
        EncoderNode inner;
        inner.weight = wa + wb;
        inner.child0 = static_cast<qint16>(a);
        inner.child1 = static_cast<qint16>(b);
        const auto index = static_cast<qint16>(nodes.size());
        nodes[a].parent = index;
        nodes[b].parent = index;
        nodes.push_back(inner);
    }
    if (!nodes.empty())
        assignCodes(nodes, static_cast<int>(nodes.size()) - 1, CodeBits{}, 0, codes, lengths);
}

// The codes of `count` plain bytes, each at most 56 / PerFlush bits long, flushed every PerFlush
// codes.
template <unsigned PerFlush>
void putCodes(BitWriter &data, const Byte *plain, qint64 count, const std::array<std::uint64_t, 256> &code,
              const std::array<unsigned, 256> &lengths)
{
    qint64 j = 0;
    for (; j + PerFlush <= count; j += PerFlush) {
        for (unsigned k = 0; k < PerFlush; ++k)
            data.add(code[plain[j + k]], lengths[plain[j + k]]);
        data.flush();
    }
    for (; j < count; ++j)
        data.put(code[plain[j]], lengths[plain[j]]);
}

// The backup stream of the whole source, in two passes over it: counting (with the check byte),
// then coding. Only the stream's header and one block at a time are held.
void encode(Sorgente &in, Uscita &out, ProgressTracker &progress)
{
    const qint64 n = in.dimensione();
    if (n == 0) {
        out.scrivi(SignatureStored, 4);
        return;
    }
    const double total = static_cast<double>(n);

    // Occurrences; four tables so that runs of one value do not wait on each other.
    std::array<std::array<std::uint64_t, 256>, 4> partial{};
    Byte check = 0;
    in.riavvolgi();
    for (qint64 start = 0; start < n; start += Sorgente::Blocco) {
        const qint64 length = std::min(Sorgente::Blocco, n - start);
        const Byte *plain = in.blocco(length);
        for (qint64 i = 0; i < length; i += 1000) {
            progress.raise(nearest(static_cast<double>(start + i) / total * 7));
            const qint64 end = std::min(length, i + 1000);
            qint64 j = i;
            for (; j + 4 <= end; j += 4) {
                ++partial[0][plain[j]];
                ++partial[1][plain[j + 1]];
                ++partial[2][plain[j + 2]];
                ++partial[3][plain[j + 3]];
            }
            for (; j < end; ++j)
                ++partial[0][plain[j]];
        }
        check ^= xorOf(plain, static_cast<std::size_t>(length));
    }
    std::array<std::uint64_t, 256> counts{};
    for (int v = 0; v < 256; ++v)
        counts[v] = partial[0][v] + partial[1][v] + partial[2][v] + partial[3][v];

    std::array<CodeBits, 256> codes{};
    std::array<unsigned, 256> lengths{};
    buildCodes(counts, codes, lengths);

    // Held in 64 bits: up to 255 bits for each of 2^31 bytes.
    std::uint64_t dataBits = 0, tableBits = 0;
    unsigned listed = 0, longest = 0;
    for (int v = 0; v < 256; ++v) {
        dataBits += counts[v] * lengths[v];
        tableBits += lengths[v];
        if (lengths[v] != 0)
            ++listed;
        longest = std::max(longest, lengths[v]);
    }
    const std::uint64_t dataBytes = (dataBits + 7) / 8;

    // Stored form when the data section would be empty (one value) or longer than the input;
    // the header and the table do not count.
    in.riavvolgi();
    if (dataBytes == 0 || dataBytes > static_cast<std::uint64_t>(n)) {
        out.scrivi(SignatureStored, 4);
        for (qint64 start = 0; start < n; start += Sorgente::Blocco) {
            const qint64 length = std::min(Sorgente::Blocco, n - start);
            out.scrivi(in.blocco(length), length);
        }
        return;
    }

    // The check byte was taken while counting: its progress steps follow.
    for (qint64 i = 0; i < n; i += 10000)
        progress.raise(nearest(static_cast<double>(i) / total * 5 + 7));

    Byte *o = out.spazio(HeaderSize + 2 * listed);
    std::memcpy(o, SignatureCoded, 4);
    o[4] = check;
    const auto len32 = static_cast<std::uint32_t>(n);
    for (int k = 0; k < 4; ++k)
        o[5 + k] = static_cast<Byte>(len32 >> (8 * k));
    o[9] = static_cast<Byte>(listed & 0xFF);
    o[10] = static_cast<Byte>(listed >> 8);
    Byte *pairs = o + HeaderSize;
    for (int v = 0; v < 256; ++v)
        if (lengths[v] != 0) {
            *pairs++ = static_cast<Byte>(v);
            *pairs++ = static_cast<Byte>(lengths[v]);
        }
    out.avanza(pairs - o);

    const qint64 tableBytes = static_cast<qint64>((tableBits + 7) / 8);
    Byte *t = out.spazio(tableBytes);
    BitWriter table(t);
    for (int v = 0; v < 256; ++v)
        if (lengths[v] != 0)
            table.putLong(codes[v], lengths[v]);
    out.avanza(table.end() - t);

    // Each step of 10000 bytes gets room for its codes at their longest.
    const qint64 room = (std::min<qint64>(n, 10000) * longest + 7) / 8 + 8;
    BitWriter data(out.spazio(room));
    std::array<std::uint64_t, 256> code1{};
    for (int v = 0; v < 256; ++v)
        code1[v] = codes[v][0];
    // Every value with an eight-bit code (what near-uniform data such as an encrypted file gets):
    // each plain byte becomes one byte of the data section.
    const bool codesAreBytes = listed == 256 && longest == 8;
    std::array<Byte, 256> codeByte{};
    for (int v = 0; v < 256; ++v)
        codeByte[v] = static_cast<Byte>(code1[v]);
    for (qint64 start = 0; start < n; start += Sorgente::Blocco) {
        const qint64 length = std::min(Sorgente::Blocco, n - start);
        const Byte *plain = in.blocco(length);
        for (qint64 i = 0; i < length; i += 10000) {
            progress.raise(nearest(static_cast<double>(start + i) / total * 88 + 5 + 7));
            const qint64 end = std::min(length, i + 10000);
            if (codesAreBytes) {
                out.scriviTradotto(plain + i, end - i, codeByte);
                continue;
            }
            Byte *d = out.spazio(room);
            data.rebase(d);
            if (longest <= 14) {
                putCodes<4>(data, plain + i, end - i, code1, lengths);
            } else if (longest <= 28) {
                putCodes<2>(data, plain + i, end - i, code1, lengths);
            } else if (longest <= 56) {
                putCodes<1>(data, plain + i, end - i, code1, lengths);
            } else {
                for (qint64 j = i; j < end; ++j)
                    data.putLong(codes[plain[j]], lengths[plain[j]]);
            }
            out.avanza(data.position() - d);
        }
    }
    Byte *d = out.spazio(1);
    data.rebase(d);
    out.avanza(data.end() - d);
    progress.raise(100);
}

// ---- decoding ------------------------------------------------------------------------------

// The data section from dataStart to the end of the input when every code is eight bits long:
// each byte of it is one plain byte, valueOf[byte]. Progress as the bit decoder raises it.
void decodeBytes(Ingresso &input, Uscita &out, ProgressTracker &progress, qint64 dataStart,
                 const std::array<Byte, 256> &valueOf)
{
    const qint64 n = input.dimensione();
    const double total = static_cast<double>(n);
    // Position 10000 (counted from 1) is passed once the byte after it is decoded.
    qint64 nextPosition = (dataStart / 10000 + 1) * 10000;
    for (qint64 from = dataStart; from < n;) {
        const bool step = nextPosition < n;
        const qint64 to = step ? nextPosition + 1 : n;
        while (from < to) {
            qint64 available = 0;
            const Byte *p = input.finestra(from, 1, available);
            const qint64 take = std::min(available, to - from);
            out.scriviTradotto(p, take, valueOf);
            from += take;
        }
        if (step) {
            progress.raise(nearest(static_cast<double>(nextPosition) / total * 89));
            nextPosition += 10000;
        }
    }
}

void decode(Ingresso &input, Uscita &out, ProgressTracker &progress)
{
    out.prendiXor();
    const qint64 n = input.dimensione();
    // The header, the pairs and the code bits are within the first 11 + 512 + 8160 bytes.
    qint64 headerAvailable = 0;
    const Byte *in = n == 0 ? nullptr : input.finestra(0, 11 + 512 + 8160, headerAvailable);
    if (n < 4 || in[0] != 0x48 || in[1] != 0x45 || in[3] != 0x0D || (in[2] != 0x30 && in[2] != 0x33))
        throw HuffmanError::signatureNotFound();

    if (in[2] == 0x30) {
        for (qint64 from = 4; from < n;) {
            qint64 available = 0;
            const Byte *p = input.finestra(from, 1, available);
            out.scrivi(p, available);
            from += available;
        }
        return;
    }

    // Every count, index and length is checked against the input before it is used.
    const auto corrupt = [] { return HuffmanError::corruptData(); };
    if (n < HeaderSize)
        throw corrupt();
    const Byte check = in[4];
    const auto plainLength = static_cast<qint32>(std::uint32_t(in[5]) | std::uint32_t(in[6]) << 8
                                                 | std::uint32_t(in[7]) << 16 | std::uint32_t(in[8]) << 24);
    const auto listed = static_cast<qint16>(std::uint16_t(in[9]) | std::uint16_t(in[10]) << 8);
    // The encoder never writes a coded stream without data.
    if (plainLength <= 0)
        throw corrupt();
    if (listed < 2 || listed > 256 || HeaderSize + 2 * qint64(listed) > n)
        throw corrupt();

    std::array<unsigned, 256> lengths{};
    std::uint64_t tableBits = 0;
    unsigned shortest = 255;
    for (int k = 0, previous = -1; k < listed; ++k) {
        const int value = in[HeaderSize + 2 * k];
        const unsigned length = in[HeaderSize + 2 * k + 1];
        if (value <= previous || length == 0)
            throw corrupt();
        previous = value;
        lengths[value] = length;
        tableBits += length;
        shortest = std::min(shortest, length);
    }
    const qint64 tableStart = HeaderSize + 2 * qint64(listed);
    const qint64 dataStart = tableStart + static_cast<qint64>((tableBits + 7) / 8);
    if (dataStart > n)
        throw corrupt();
    if ((tableBits & 7) != 0 && (in[dataStart - 1] >> (tableBits & 7)) != 0)
        throw corrupt();

    // The decoding tree: node 0 is the root; a code that runs through another value's leaf,
    // ends on an inner node or needs more than 512 nodes is refused.
    std::array<std::array<qint16, 512>, 2> child;
    std::array<qint16, 512> symbol;
    child[0].fill(-1);
    child[1].fill(-1);
    symbol.fill(-1);
    int nodeCount = 1;
    const Byte *tableIn = in + tableStart;
    std::uint64_t bit = 0;
    for (int value = 0; value < 256; ++value) {
        int node = 0;
        for (unsigned k = 0; k < lengths[value]; ++k, ++bit) {
            if (symbol[node] != -1)
                throw corrupt();
            const int b = (tableIn[bit >> 3] >> (bit & 7)) & 1;
            int next = child[b][node];
            if (next < 0) {
                if (nodeCount == 512)
                    throw corrupt();
                next = nodeCount++;
                child[b][node] = static_cast<qint16>(next);
            }
            node = next;
        }
        if (lengths[value] == 0)
            continue;
        if (symbol[node] != -1 || child[0][node] != -1 || child[1][node] != -1)
            throw corrupt();
        symbol[node] = static_cast<qint16>(value);
    }
    // A full tree has 2N-1 nodes; any fewer leaves means a bit path that leads nowhere.
    if (nodeCount != 2 * listed - 1)
        throw corrupt();

    const auto dataLen = static_cast<std::uint64_t>(n - dataStart);
    const std::uint64_t dataBitCount = dataLen * 8;
    // Every byte costs at least the shortest code: refuse a length the data cannot hold
    // before making room for it.
    if (static_cast<std::uint64_t>(plainLength) * shortest > dataBitCount)
        throw corrupt();

    // Lookup on the next TableBits bits: a leaf (0x8000 | length << 8 | value) or the node reached.
    constexpr unsigned TableBits = 12;
    std::array<std::uint16_t, 1u << TableBits> lookup;
    {
        struct Fill
        {
            const std::array<std::array<qint16, 512>, 2> &child;
            const std::array<qint16, 512> &symbol;
            std::array<std::uint16_t, 1u << TableBits> &lookup;
            void operator()(int node, unsigned depth, unsigned prefix)
            {
                if (symbol[node] != -1) {
                    const auto entry = static_cast<std::uint16_t>(0x8000 | depth << 8 | unsigned(symbol[node]));
                    for (unsigned rest = 0; rest < (1u << (TableBits - depth)); ++rest)
                        lookup[prefix | rest << depth] = entry;
                } else if (depth == TableBits) {
                    lookup[prefix] = static_cast<std::uint16_t>(node);
                } else {
                    (*this)(child[0][node], depth + 1, prefix);
                    (*this)(child[1][node], depth + 1, prefix | 1u << depth);
                }
            }
        } fill{child, symbol, lookup};
        fill(0, 0, 0);
    }

    // The check byte is taken as the output goes out: its progress steps follow the decoding.
    const auto checkOutput = [&] {
        out.fine();
        const double m = static_cast<double>(plainLength);
        for (qint64 i = 0; i < plainLength; i += 10000)
            progress.raise(nearest(static_cast<double>(i) / m * 11 + 89));
        if (out.xorConsegnato() != check)
            throw corrupt();
        progress.raise(100);
    };

    if (listed == 256 && shortest == 8 && tableBits == 256 * 8) {
        if (dataLen != static_cast<std::uint64_t>(plainLength))
            throw corrupt();
        std::array<Byte, 256> valueOf;
        for (unsigned code = 0; code < 256; ++code)
            valueOf[code] = static_cast<Byte>(lookup[code]);
        out.riserva(plainLength);
        decodeBytes(input, out, progress, dataStart, valueOf);
        checkOutput();
        return;
    }

    // For the fast path: up to three whole codes within the next TableBits bits, as
    // bits | count << 6 | value1 << 8 | value2 << 16 | value3 << 24; count 0 for a long code. The
    // bits come first, so that the shift by them needs no step to take them out.
    std::array<std::uint32_t, 1u << TableBits> multi;
    for (unsigned i = 0; i < multi.size(); ++i) {
        std::uint32_t values = 0;
        unsigned bits = 0, count = 0;
        while (count < 3) {
            const std::uint16_t entry = lookup[i >> bits];
            const unsigned length = (entry >> 8) & 0x0F;
            if (!(entry & 0x8000) || bits + length > TableBits)
                break;
            values |= std::uint32_t(entry & 0xFF) << (8 * count);
            bits += length;
            ++count;
        }
        multi[i] = bits | count << 6 | values << 8;
    }

    out.riserva(plainLength);
    const double total = static_cast<double>(n);

    // The data section is read through a window: window[k - windowStart] is data byte k. It moves
    // on when fewer than WindowMargin bytes are left in it, more than the longest code needs.
    constexpr qint64 WindowMargin = 64;
    const Byte *window = nullptr;
    std::uint64_t windowStart = 0, windowEnd = 0;
    const auto moveWindow = [&](std::uint64_t from) {
        qint64 available = 0;
        window = input.finestra(dataStart + static_cast<qint64>(from), WindowMargin, available);
        windowStart = from;
        windowEnd = from + static_cast<std::uint64_t>(available);
    };
    moveWindow(0);
    const auto byteAt = [&](std::uint64_t k) { return window[k - windowStart]; };

    // Output goes to o[produced - oBase], with room for oRoom bytes from oBase.
    Byte *o = nullptr;
    qint64 produced = 0, oBase = 0, oRoom = 0;
    const auto moveOutput = [&] {
        out.avanza(produced - oBase);
        o = out.spazio(16);
        oBase = produced;
        oRoom = out.libero();
    };
    moveOutput();

    // Progress after every data byte whose position in the input, counted from 1, is a multiple
    // of 10000, once decoding has moved past it.
    qint64 nextPosition = (dataStart / 10000 + 1) * 10000;
    const auto boundaryOf = [&](qint64 position) {
        return position <= n ? static_cast<std::uint64_t>(position - dataStart) * 8 : UINT64_MAX;
    };
    std::uint64_t boundary = boundaryOf(nextPosition);
    std::uint64_t limit = std::min(boundary, dataBitCount);
    std::uint64_t at = 0; // bits consumed
    const auto peek = [&](std::uint64_t bitPos) {
        const std::uint64_t byte = bitPos >> 3;
        std::uint64_t w;
        if (byte + 8 <= windowEnd) {
            w = load64(window + (byte - windowStart));
        } else {
            w = 0;
            for (std::uint64_t k = byte; k < windowEnd; ++k)
                w |= std::uint64_t(byteAt(k)) << (8 * (k - byte));
        }
        return w >> (bitPos & 7);
    };

    constexpr unsigned Mask = (1u << TableBits) - 1;
    while (produced < plainLength) {
        if ((at >> 3) + WindowMargin > windowEnd && windowEnd < dataLen)
            moveWindow(at >> 3);
        if (produced - oBase + 16 > oRoom)
            moveOutput();
        // Fast path: up to twelve codes from one load, while eight bytes remain to load in the
        // window, 48 bits cannot reach the next progress boundary or the end of the data, and
        // the four-byte stores stay inside the output.
        const std::uint64_t windowBits = windowEnd * 8;
        const std::uint64_t fastEnd = std::min(limit, windowBits >= 64 ? windowBits - 64 : 0);
        while (at + 4 * TableBits <= fastEnd && produced + 16 <= plainLength && produced - oBase + 16 <= oRoom) {
            std::uint64_t w = load64(window + ((at >> 3) - windowStart)) >> (at & 7);
            unsigned k = 0;
            for (; k < 4; ++k) {
                const std::uint32_t entry = multi[w & Mask];
                const unsigned count = (entry >> 6) & 3;
                if (count == 0)
                    break;
                store32(o + (produced - oBase), entry >> 8); // the values, and a byte that the next store overwrites
                produced += count;
                const unsigned length = entry & 63;
                at += length;
                w >>= length;
            }
            if (k < 4)
                break;
        }
        if (produced == plainLength)
            break;
        if (produced - oBase + 16 > oRoom)
            continue;

        // One code with every check: long codes, the end of the data, progress.
        const std::uint16_t entry = lookup[peek(at) & Mask];
        if (entry & 0x8000) {
            o[produced++ - oBase] = static_cast<Byte>(entry);
            at += (entry >> 8) & 0x0F;
        } else {
            int node = entry;
            at += TableBits;
            while (symbol[node] == -1) {
                if (at >= dataBitCount)
                    throw corrupt();
                node = child[(byteAt(at >> 3) >> (at & 7)) & 1][node];
                ++at;
            }
            o[produced++ - oBase] = static_cast<Byte>(symbol[node]);
        }
        if (at > limit) {
            if (at > dataBitCount)
                throw corrupt(); // the data ran out before the plain length was reached
            progress.raise(nearest(static_cast<double>(nextPosition) / total * 89));
            nextPosition += 10000;
            boundary = boundaryOf(nextPosition);
            limit = std::min(boundary, dataBitCount);
        }
    }
    // Nothing follows the data, and the last byte is padded with zeros.
    if ((at + 7) / 8 != dataLen)
        throw corrupt();
    if ((at & 7) != 0) {
        if ((at >> 3) < windowStart || (at >> 3) >= windowEnd)
            moveWindow(at >> 3);
        if ((byteAt(at >> 3) >> (at & 7)) != 0)
            throw corrupt();
    }
    out.avanza(produced - oBase);
    checkOutput();
}

} // namespace

clsHuffman::clsHuffman(QObject *parent) : QObject(parent) {}

void clsHuffman::CheckPlainLength(qint64 ByteLen)
{
    if (ByteLen > MaxPlainLength)
        throw HuffmanError::tooLarge();
}

void clsHuffman::EncodeByte(QByteArray &ByteArray, qint64 ByteLen)
{
    if (ByteLen < 0 || ByteLen > ByteArray.size())
        throw HuffmanError::ordinary(Errore::IndiceFuoriIntervallo, QStringLiteral("clsHuffman.EncodeByte()"));
    CheckPlainLength(ByteLen);
    SorgenteMemoria in(reinterpret_cast<const Byte *>(ByteArray.constData()), ByteLen);
    // Room for the header, the table and one progress step of codes at their longest.
    UscitaMemoria out(32 * std::min<qint64>(ByteLen, 10000) + 8192 + 1024);
    out.riserva(ByteLen + 8192 + 1024);
    ProgressTracker progress(this);
    encode(in, out, progress);
    out.fine();
    ByteArray = std::move(out.dati);
}

void clsHuffman::DecodeByte(QByteArray &ByteArray, qint64 ByteLen)
{
    if (ByteLen < 0 || ByteLen > ByteArray.size())
        throw HuffmanError::ordinary(Errore::IndiceFuoriIntervallo, QStringLiteral("clsHuffman.DecodeByte()"));
    IngressoMemoria in(reinterpret_cast<const Byte *>(ByteArray.constData()), ByteLen);
    // A byte of the stream holds at most eight plain bytes.
    UscitaMemoria out(8 * ByteLen + 64);
    ProgressTracker progress(this);
    decode(in, out, progress);
    out.fine();
    ByteArray = std::move(out.dati);
}

void clsHuffman::codificaFile(const QString &SourceFile, const QString &DestFile, const QString &source)
{
    SorgenteFile in(SourceFile, source);
    CheckPlainLength(in.dimensione());
    UscitaFile out(DestFile, source);
    ProgressTracker progress(this);
    encode(in, out, progress);
    out.conferma();
}

namespace {

// Decodes the backup SourceFile into the output `uscita` makes, raising the codec's progress.
void decodifica(clsHuffman *codec, const QString &SourceFile,
                const std::function<std::unique_ptr<UscitaFile>(const QString &source)> &uscita)
{
    const QString source = QStringLiteral("clsHuffman.DecodeFile()");
    try {
        if (!filePresent(SourceFile))
            throw HuffmanError::sourceMissing(source, QStringLiteral("Sorgente Data base non esiste "));
        IngressoFile in(SourceFile, source);
        const std::unique_ptr<UscitaFile> out = uscita(source);
        ProgressTracker progress(codec);
        decode(in, *out, progress);
        out->fine();
        // An empty database is never what a backup holds: keep the current one.
        if (out->consegnati() == 0)
            throw HuffmanError::corruptData();
        out->conferma();
    } catch (const std::bad_alloc &) {
        throw HuffmanError::ordinary(Errore::MemoriaEsaurita, source);
    }
}

} // namespace

void clsHuffman::decodificaFile(const QString &SourceFile, const QString &DestFile)
{
    decodifica(this, SourceFile, [&](const QString &source) { return std::make_unique<UscitaFile>(DestFile, source); });
}

void clsHuffman::decodificaNelFile(const QString &SourceFile, int WorkFile, const QString &WorkFolder)
{
    decodifica(this, SourceFile, [&](const QString &source) {
        return std::make_unique<UscitaFile>(WorkFile, WorkFolder, source, UscitaFile::SulPosto{});
    });
}

// ---- text ----------------------------------------------------------------------------------

QString clsHuffman::EncodeString(const QString &Text)
{
    QByteArray bytes = toCp1252(Text);
    EncodeByte(bytes, Text.size());
    return fromCp1252(bytes);
}

QString clsHuffman::DecodeString(const QString &Text)
{
    QByteArray bytes = toCp1252(Text);
    DecodeByte(bytes, Text.size());
    return fromCp1252(bytes);
}

// ---- files ---------------------------------------------------------------------------------

QString clsHuffman::errorMessage(const HuffmanError &error)
{
    if (error.number() == Errore::PerifericaNonPronta)
        return QStringLiteral("Non ce disketto   in drive A:\nInserisce un disketto per il Backup del data base\n")
               + error.description();
    return QString::number(error.number()) + QLatin1Char('\n') + error.description();
}

clsHuffman::MessageIcon clsHuffman::errorIcon(const HuffmanError &error)
{
    return error.number() == Errore::PerifericaNonPronta ? MessageIcon::Exclamation : MessageIcon::None;
}

bool clsHuffman::EncodeFile(const QString &SourceFile, const QString &DestFile)
{
    const QString source = QStringLiteral("clsHuffman.EncodeFile()");
    try {
        try {
            if (!filePresent(SourceFile))
                throw HuffmanError::sourceMissing(source, QStringLiteral("Sorgente Data base non esiste"));
            codificaFile(SourceFile, DestFile, source);
        } catch (const std::bad_alloc &) {
            throw HuffmanError::ordinary(Errore::MemoriaEsaurita, source);
        }
    } catch (const HuffmanError &error) {
        emit Message(errorMessage(error), errorIcon(error));
        return false;
    }
    emit Message(QStringLiteral("Il Backup e stato fatto e salvato. .\n"
                                "si consiglia di effettuare periodicamente l'operazione di backup."),
                 MessageIcon::Information);
    return true;
}
