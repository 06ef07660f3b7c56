#include "maintenance/data/clsHuffman.h"

#include <QFile>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <new>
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
        m_acc |= bits << m_used;
        m_used += count;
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

// ---- files ---------------------------------------------------------------------------------

bool filePresent(const QString &fileName)
{
    struct stat st;
    return ::stat(QFile::encodeName(fileName).constData(), &st) == 0 && S_ISREG(st.st_mode);
}

QByteArray readWholeFile(const QString &fileName, const QString &source, bool forBackup)
{
    const QByteArray name = QFile::encodeName(fileName);
    const int fd = ::open(name.constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        throw HuffmanError::fromErrno(errno, source, true);
    struct Closer { int fd; ~Closer() { ::close(fd); } } closer{fd};

    struct stat st;
    if (::fstat(fd, &st) != 0)
        throw HuffmanError::fromErrno(errno, source, true);
    if (!S_ISREG(st.st_mode))
        throw HuffmanError::ordinary(HuffmanError::PathFileAccessError, source);
    // An empty file has no bytes to read into the work array.
    if (st.st_size == 0)
        throw HuffmanError::ordinary(HuffmanError::SubscriptOutOfRange, source);
    if (forBackup)
        clsHuffman::CheckPlainLength(st.st_size);

    QByteArray data(static_cast<qsizetype>(st.st_size), Qt::Uninitialized);
    qsizetype got = 0;
    while (got < data.size()) {
        const ssize_t r = ::read(fd, data.data() + got, static_cast<size_t>(data.size() - got));
        if (r < 0) {
            if (errno == EINTR)
                continue;
            throw HuffmanError::fromErrno(errno, source, true);
        }
        if (r == 0)
            break; // the file shrank meanwhile: take what is there
        got += r;
    }
    data.truncate(got);
    if (data.isEmpty())
        throw HuffmanError::ordinary(HuffmanError::SubscriptOutOfRange, source);
    return data;
}

// Writes the whole of data as fileName through a temporary file in the same folder renamed over it,
// so that an existing fileName stays intact until the new content is complete on disk.
void writeFileReplacing(const QString &fileName, const QByteArray &data, const QString &source)
{
    QByteArray name = QFile::encodeName(fileName);
    // Through a symbolic link to the file itself, so that the link stays a link.
    struct stat link;
    if (::lstat(name.constData(), &link) == 0 && S_ISLNK(link.st_mode)) {
        if (char *real = ::realpath(name.constData(), nullptr)) {
            name = real;
            std::free(real);
        }
    }
    mode_t mode = 0666; // narrowed by the umask for a new file
    bool keepMode = false;
    struct stat st;
    if (::stat(name.constData(), &st) == 0 && S_ISREG(st.st_mode)) {
        mode = st.st_mode & 07777;
        keepMode = true;
    }

    QByteArray tempName;
    int fd = -1;
    static unsigned counter = 0;
    for (int attempt = 0; fd < 0; ++attempt) {
        tempName = name + ".tmp-" + QByteArray::number(::getpid()) + '-' + QByteArray::number(++counter);
        fd = ::open(tempName.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
        if (fd < 0 && (errno != EEXIST || attempt >= 100))
            throw HuffmanError::fromErrno(errno, source, false);
    }

    auto fail = [&](int err) {
        ::close(fd);
        ::unlink(tempName.constData());
        return HuffmanError::fromErrno(err, source, false);
    };

    if (keepMode && ::fchmod(fd, mode) != 0)
        throw fail(errno);
    const char *p = data.constData();
    qsizetype left = data.size();
    while (left > 0) {
        const ssize_t w = ::write(fd, p, static_cast<size_t>(left));
        if (w < 0) {
            if (errno == EINTR)
                continue;
            throw fail(errno);
        }
        p += w;
        left -= w;
    }
    if (::fsync(fd) != 0)
        throw fail(errno);
    if (::close(fd) != 0) {
        const int err = errno;
        ::unlink(tempName.constData());
        throw HuffmanError::fromErrno(err, source, false);
    }
    if (::rename(tempName.constData(), name.constData()) != 0) {
        const int err = errno;
        ::unlink(tempName.constData());
        throw HuffmanError::fromErrno(err, source, false);
    }
    // Make the rename itself durable; a failure here leaves a complete file either way.
    const qsizetype slash = name.lastIndexOf('/');
    const QByteArray folder = slash < 0 ? QByteArray(".") : slash == 0 ? QByteArray("/") : name.left(slash);
    const int dirFd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dirFd >= 0) {
        ::fsync(dirFd);
        ::close(dirFd);
    }
}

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

clsHuffman::clsHuffman(QObject *parent) : QObject(parent) {}

void clsHuffman::CheckPlainLength(qint64 ByteLen)
{
    if (ByteLen > MaxPlainLength)
        throw HuffmanError::tooLarge();
}

// ---- encoding ------------------------------------------------------------------------------

void clsHuffman::EncodeByte(QByteArray &ByteArray, qint64 ByteLen)
{
    if (ByteLen < 0 || ByteLen > ByteArray.size())
        throw HuffmanError::ordinary(HuffmanError::SubscriptOutOfRange, QStringLiteral("clsHuffman.EncodeByte()"));
    CheckPlainLength(ByteLen);
    const qint64 n = ByteLen;
    if (n == 0) {
        ByteArray = QByteArray(reinterpret_cast<const char *>(SignatureStored), 4);
        return;
    }
    const Byte *plain = reinterpret_cast<const Byte *>(ByteArray.constData());
    ProgressTracker progress(this);
    const double total = static_cast<double>(n);

    // Occurrences; four tables so that runs of one value do not wait on each other.
    std::array<std::array<std::uint64_t, 256>, 4> partial{};
    for (qint64 i = 0; i < n; i += 1000) {
        progress.raise(nearest(static_cast<double>(i) / total * 7));
        const qint64 end = std::min(n, i + 1000);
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
    std::array<std::uint64_t, 256> counts{};
    for (int v = 0; v < 256; ++v)
        counts[v] = partial[0][v] + partial[1][v] + partial[2][v] + partial[3][v];

    // Leaves in ascending order of value, then the pairing scan: the two lightest parentless
    // nodes, the first found winning ties, become the children for bit 0 and bit 1.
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

    std::array<CodeBits, 256> codes{};
    std::array<unsigned, 256> lengths{};
    assignCodes(nodes, static_cast<int>(nodes.size()) - 1, CodeBits{}, 0, codes, lengths);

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
    if (dataBytes == 0 || dataBytes > static_cast<std::uint64_t>(n)) {
        ByteArray.truncate(n);
        ByteArray.prepend(reinterpret_cast<const char *>(SignatureStored), 4);
        return;
    }

    const qint64 tableBytes = static_cast<qint64>((tableBits + 7) / 8);
    const qint64 size = HeaderSize + 2 * listed + tableBytes + static_cast<qint64>(dataBytes);
    QByteArray out(size + 8, Qt::Uninitialized);
    Byte *o = reinterpret_cast<Byte *>(out.data());
    std::memcpy(o, SignatureCoded, 4);

    Byte check = 0;
    for (qint64 i = 0; i < n; i += 10000) {
        progress.raise(nearest(static_cast<double>(i) / total * 5 + 7));
        check ^= xorOf(plain + i, static_cast<std::size_t>(std::min(n, i + 10000) - i));
    }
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

    BitWriter table(pairs);
    for (int v = 0; v < 256; ++v)
        if (lengths[v] != 0)
            table.putLong(codes[v], lengths[v]);
    BitWriter data(table.end());
    if (longest <= 56) {
        std::array<std::uint64_t, 256> code1{};
        for (int v = 0; v < 256; ++v)
            code1[v] = codes[v][0];
        for (qint64 i = 0; i < n; i += 10000) {
            progress.raise(nearest(static_cast<double>(i) / total * 88 + 5 + 7));
            const qint64 end = std::min(n, i + 10000);
            for (qint64 j = i; j < end; ++j)
                data.put(code1[plain[j]], lengths[plain[j]]);
        }
    } else {
        for (qint64 i = 0; i < n; i += 10000) {
            progress.raise(nearest(static_cast<double>(i) / total * 88 + 5 + 7));
            const qint64 end = std::min(n, i + 10000);
            for (qint64 j = i; j < end; ++j)
                data.putLong(codes[plain[j]], lengths[plain[j]]);
        }
    }
    Q_ASSERT(data.end() - o == size);

    out.truncate(size);
    ByteArray = std::move(out);
    progress.raise(100);
}

// ---- decoding ------------------------------------------------------------------------------

void clsHuffman::DecodeByte(QByteArray &ByteArray, qint64 ByteLen)
{
    if (ByteLen < 0 || ByteLen > ByteArray.size())
        throw HuffmanError::ordinary(HuffmanError::SubscriptOutOfRange, QStringLiteral("clsHuffman.DecodeByte()"));
    const qint64 n = ByteLen;
    const Byte *in = reinterpret_cast<const Byte *>(ByteArray.constData());
    if (n < 4 || in[0] != 0x48 || in[1] != 0x45 || in[3] != 0x0D || (in[2] != 0x30 && in[2] != 0x33))
        throw HuffmanError::signatureNotFound();

    if (in[2] == 0x30) {
        ByteArray.truncate(n);
        ByteArray.remove(0, 4);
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

    const Byte *data = in + dataStart;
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

    // For the fast path: up to three whole codes within the next TableBits bits, as
    // value1 | value2 << 8 | value3 << 16 | bits << 24 | count << 28; count 0 for a long code.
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
        multi[i] = values | bits << 24 | count << 28;
    }

    QByteArray out(plainLength, Qt::Uninitialized);
    Byte *o = reinterpret_cast<Byte *>(out.data());
    ProgressTracker progress(this);
    const double total = static_cast<double>(n);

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
        if (byte + 8 <= dataLen) {
            w = load64(data + byte);
        } else {
            w = 0;
            for (std::uint64_t k = byte; k < dataLen; ++k)
                w |= std::uint64_t(data[k]) << (8 * (k - byte));
        }
        return w >> (bitPos & 7);
    };

    constexpr unsigned Mask = (1u << TableBits) - 1;
    const std::uint64_t loadEnd = dataBitCount >= 64 ? dataBitCount - 64 : 0;
    for (qint64 produced = 0; produced < plainLength;) {
        // Fast path: up to twelve codes from one load, while eight bytes remain to load,
        // 48 bits cannot reach the next progress boundary or the end of the data, and the
        // four-byte stores stay inside the output.
        const std::uint64_t fastEnd = std::min(limit, loadEnd);
        while (at + 4 * TableBits <= fastEnd && produced + 16 <= plainLength) {
            std::uint64_t w = load64(data + (at >> 3)) >> (at & 7);
            unsigned k = 0;
            for (; k < 4; ++k) {
                const std::uint32_t entry = multi[w & Mask];
                const unsigned count = entry >> 28;
                if (count == 0)
                    break;
                store32(o + produced, entry); // the values, and one byte that the next store overwrites
                produced += count;
                const unsigned length = (entry >> 24) & 0x0F;
                at += length;
                w >>= length;
            }
            if (k < 4)
                break;
        }
        if (produced == plainLength)
            break;

        // One code with every check: long codes, the end of the data, progress.
        const std::uint16_t entry = lookup[peek(at) & Mask];
        if (entry & 0x8000) {
            o[produced++] = static_cast<Byte>(entry);
            at += (entry >> 8) & 0x0F;
        } else {
            int node = entry;
            at += TableBits;
            while (symbol[node] == -1) {
                if (at >= dataBitCount)
                    throw corrupt();
                node = child[(data[at >> 3] >> (at & 7)) & 1][node];
                ++at;
            }
            o[produced++] = static_cast<Byte>(symbol[node]);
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
    if ((at & 7) != 0 && (data[at >> 3] >> (at & 7)) != 0)
        throw corrupt();

    const double m = static_cast<double>(plainLength);
    Byte sum = 0;
    for (qint64 i = 0; i < plainLength; i += 10000) {
        progress.raise(nearest(static_cast<double>(i) / m * 11 + 89));
        sum ^= xorOf(o + i, static_cast<std::size_t>(std::min<qint64>(plainLength, i + 10000) - i));
    }
    if (sum != check)
        throw corrupt();

    ByteArray = std::move(out);
    progress.raise(100);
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
    if (error.number() == HuffmanError::DiskNotReady)
        return QStringLiteral("Non ce disketto   in drive A:\nInserisce un disketto per il Backup del data base\n")
               + error.description();
    return QString::number(error.number()) + QLatin1Char('\n') + error.description();
}

clsHuffman::MessageIcon clsHuffman::errorIcon(const HuffmanError &error)
{
    return error.number() == HuffmanError::DiskNotReady ? MessageIcon::Exclamation : MessageIcon::None;
}

bool clsHuffman::EncodeFile(const QString &SourceFile, const QString &DestFile)
{
    const QString source = QStringLiteral("clsHuffman.EncodeFile()");
    try {
        try {
            if (!filePresent(SourceFile))
                throw HuffmanError::sourceMissing(source, QStringLiteral("Sorgente Data base non esiste"));
            QByteArray bytes = readWholeFile(SourceFile, source, true);
            EncodeByte(bytes, bytes.size());
            writeFileReplacing(DestFile, bytes, source);
        } catch (const std::bad_alloc &) {
            throw HuffmanError::ordinary(HuffmanError::OutOfMemory, source);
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

void clsHuffman::DecodeFile(const QString &SourceFile, const QString &DestFile, const QString &DatabaseFile)
{
    const QString source = QStringLiteral("clsHuffman.DecodeFile()");
    try {
        if (!filePresent(SourceFile))
            throw HuffmanError::sourceMissing(source, QStringLiteral("Sorgente Data base non esiste "));
        QByteArray bytes = readWholeFile(SourceFile, source, false);
        DecodeByte(bytes, bytes.size());
        // An empty database is never what a backup holds: keep the current one.
        if (bytes.isEmpty())
            throw HuffmanError::corruptData();
        writeFileReplacing(DestFile, bytes, source);
        writeFileReplacing(DatabaseFile, bytes, source);
        // The database is in place; a work file left behind does no harm.
        ::unlink(QFile::encodeName(DestFile).constData());
    } catch (const std::bad_alloc &) {
        throw HuffmanError::ordinary(HuffmanError::OutOfMemory, source);
    }
    emit Message(QStringLiteral("Il Database e stato ripristinato. ."), MessageIcon::Information);
}
