/*
 * Tests clsHuffman as a byte codec and as a file backup tool. Streams are compared with exact
 * expected bytes, round-tripped, and read for the progress values they emit. Damaged streams must
 * be refused with a set error number, source and description. Error texts, icons and file
 * operations are also checked, including which files are left behind. The helpers in the anonymous
 * namespace build inputs and streams and catch HuffmanError. Each test makes its own clsHuffman
 * and connects lambdas to its Progress or Message signals before calling the method under test.
 */
#include "maintenance/data/clsHuffman.h"
#include "support/TestRegistry.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <random>
#include <functional>
#include <sys/resource.h>
#include <sys/stat.h>

Q_DECLARE_METATYPE(std::function<QByteArray()>)

namespace {

QByteArray hex(const char *text)
{
    // Spaces are removed before the hex conversion, so the tables below can be written as
    // space-separated byte pairs.
    return QByteArray::fromHex(QByteArray(text).replace(' ', ""));
}

// Reference stream for "abc", also used as the base that corruptStreams_data damages one byte at a
// time. Those rows show its layout: check byte at offset 4, length from offset 5, value count at 9
// and 10, value and length pairs from 11, code bits at 17, data at 18.
const QByteArray GoldenAbc = hex("48 45 33 0D 60 03 00 00 00 03 00 61 02 62 02 63 01 0D 0D");

// ab repeated 40 times, then c.
QByteArray tiedInput()
{
    return QByteArray("ab").repeated(40) + "c";
}

// The 256 values once each: every code is the value's eight bits, highest first, and bits are
// packed from the lowest bit up, so each value appears bit-reversed in the table and in the data.
QByteArray allValuesStream()
{
    // The fixed header is taken as written; the loop then appends every value with code length 8,
    // giving 512 pair bytes.
    QByteArray s = hex("48 45 33 0D 00 00 01 00 00 00 01");
    for (int v = 0; v < 256; ++v)
        s += char(v), s += char(8);
    QByteArray reversed;
    for (int v = 0; v < 256; ++v) {
        int r = 0;
        for (int b = 0; b < 8; ++b)
            r |= ((v >> b) & 1) << (7 - b);
        reversed += char(r);
    }
    // The first copy fills the code bits (256 codes × 8 bits = 256 bytes). The second copy is the
    // data, because allValues() lists each value once in order.
    return s + reversed + reversed;
}

QByteArray allValues()
{
    QByteArray a;
    for (int v = 0; v < 256; ++v)
        a += char(v);
    return a;
}

QByteArray randomBytes(qsizetype size, quint32 seed)
{
    // A fixed seed makes each input repeatable, so expected streams, progress lists and file
    // contents stay the same from run to run.
    QRandomGenerator rng(seed);
    QByteArray a(size, Qt::Uninitialized);
    for (auto &c : a)
        c = char(rng.bounded(256));
    return a;
}

QByteArray setByte(QByteArray a, int at, int value)
{
    // The array is taken by value, so the caller's copy stays untouched and GoldenAbc can be
    // damaged differently in every row.
    a[at] = char(value);
    return a;
}

// Code lengths as the stream lists them.
int longestCode(const QByteArray &stream)
{
    // The count is read as a little-endian 16-bit value at offsets 9 and 10. Each pair's length
    // follows its value byte, at 12 + 2k. This only makes sense for the coded form, because the
    // stored form has no table.
    const int n = quint8(stream[9]) | quint8(stream[10]) << 8;
    int longest = 0;
    for (int k = 0; k < n; ++k)
        longest = std::max(longest, int(quint8(stream[12 + 2 * k])));
    return longest;
}

struct Caught
{
    // thrown stays false when the call returns normally. Only HuffmanError is caught, so any other
    // exception still fails the test.
    bool thrown = false;
    qint32 number = 0;
    QString source, description;
};

template <typename F>
Caught catchError(F &&f)
{
    Caught c;
    try {
        f();
    } catch (const HuffmanError &e) {
        c = {true, e.number(), e.source(), e.description()};
    }
    return c;
}

// The names are sorted so a whole folder can be compared with a fixed list, which is how the tests
// show that no work or output file was left behind.
QStringList filesIn(const QString &folder)
{
    QStringList names = QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    names.sort();
    return names;
}

QByteArray readFile(const QString &path)
{
    QFile f(path);
    // A file that cannot be opened reads as a marker no real content equals, so a comparison fails
    // instead of matching an empty array.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

void writeFile(const QString &path, const QByteArray &data)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(f.write(data), data.size());
}

// Descriptions the decoder is expected to give: the first for a bad signature, the second for
// every other refusal.
const QString Identification =
    QStringLiteral("Impossibile fare il Backup o HE3 e corrotto.(identificazione stringa non trovata)");
const QString Corrupt = QStringLiteral("Il Data base e corrotto (checksum non accettato i valori)");

} // namespace

class tst_clsHuffman : public QObject
{
    Q_OBJECT

private slots:
    void golden_data();
    void golden();
    void roundTrip_data();
    void roundTrip();
    void roundTripManySmallInputs();
    void byteLenLimitsTheInput();
    void encodeProgress();
    void decodeProgress();
    void corruptStreams_data();
    void corruptStreams();
    void plainLengthLimit();
    void stringsUseWindows1252();
    void errorMessages_data();
    void errorMessages();
    void encodeFileWritesBackup();
    void encodeFileFailureKeepsPreviousBackup_data();
    void encodeFileFailureKeepsPreviousBackup();
    void decodeIntoWorkFileFailure_data();
    void decodeIntoWorkFileFailure();
    void filesMatchMemory_data();
    void filesMatchMemory();
    void fileDecodeRefusesCutStream();
    void filesStayInBoundedMemory();
};

// Each row pairs plain bytes with the exact stream expected. The "a" and "empty" rows use the
// stored form: the signature followed by the plain bytes.
void tst_clsHuffman::golden_data()
{
    QTest::addColumn<QByteArray>("plain");
    QTest::addColumn<QByteArray>("stream");
    QTest::newRow("aab") << QByteArray("aab") << hex("48 45 33 0D 62 03 00 00 00 02 00 61 01 62 01 02 04");
    QTest::newRow("abc") << QByteArray("abc") << GoldenAbc;
    QTest::newRow("a") << QByteArray("a") << hex("48 45 30 0D 61");
    QTest::newRow("empty") << QByteArray() << hex("48 45 30 0D");
    // c is lighter than both a and b, which weigh the same: it replaces a; codes a=0 c=10 b=11.
    QTest::newRow("tied weights") << tiedInput()
                                  << hex("48 45 33 0D 63 51 00 00 00 03 00 61 01 62 02 63 02 0E"
                                         "B6 6D DB B6 6D DB B6 6D DB B6 6D DB B6 6D DB 01");
    QTest::newRow("all 256 values") << allValues() << allValuesStream();
}

// One object both encodes and decodes. Comparing hex text makes a mismatch print readable byte
// lists.
void tst_clsHuffman::golden()
{
    QFETCH(QByteArray, plain);
    QFETCH(QByteArray, stream);
    clsHuffman h;

    QByteArray encoded = plain;
    h.EncodeByte(encoded, encoded.size());
    QCOMPARE(encoded.toHex(' '), stream.toHex(' '));

    QByteArray decoded = stream;
    h.DecodeByte(decoded, decoded.size());
    QCOMPARE(decoded.toHex(' '), plain.toHex(' '));
}

// form is the expected third signature byte. minLongestCode is a lower bound on the longest listed
// code and is checked only for the coded form.
void tst_clsHuffman::roundTrip_data()
{
    QTest::addColumn<QByteArray>("plain");
    QTest::addColumn<char>("form");
    QTest::addColumn<int>("minLongestCode");

    QTest::newRow("empty") << QByteArray() << '0' << 0;
    QTest::newRow("one byte 00") << QByteArray(1, '\0') << '0' << 0;
    // Inputs with a single distinct value use the stored form even at 100000 bytes.
    QTest::newRow("one value repeated") << QByteArray(100000, '\xFF') << '0' << 0;
    QTest::newRow("two values") << QByteArray(5000, 'x') + "y" << '3' << 1;

    QByteArray shuffled;
    for (int k = 0; k < 300; ++k)
        shuffled += allValues();
    std::shuffle(shuffled.begin(), shuffled.end(), *QRandomGenerator::global());
    // Every value occurs 300 times, so every code comes out 8 bits long.
    QTest::newRow("all 256 values, 300 times") << shuffled << '3' << 8;
    QTest::newRow("random 1 MB") << randomBytes(1 << 20, 7) << '3' << 8;

    // 99.9% zeros: the other values get long codes.
    QByteArray skewed(1 << 20, '\0');
    QRandomGenerator rng(11);
    for (int k = 0; k < 1000; ++k)
        skewed[rng.bounded(skewed.size())] = char(rng.bounded(256));
    QTest::newRow("highly skewed") << skewed << '3' << 10;

    // Fibonacci weights give the deepest tree for their size: n values get codes up to n - 1 bits.
    // 28 values go past the decoder's lookup width; 15 and 29 values reach the longest codes the
    // encoder puts four and two at a time between flushes of its bit buffer, 31 go past them.
    const auto fibonacci = [](int values) {
        QByteArray bytes;
        qint64 f1 = 1, f2 = 1;
        for (int v = 0; v < values; ++v) {
            bytes += QByteArray(f1, char('A' + v));
            const qint64 next = f1 + f2;
            f1 = f2;
            f2 = next;
        }
        std::shuffle(bytes.begin(), bytes.end(), *QRandomGenerator::global());
        return bytes;
    };
    QTest::newRow("fibonacci weights") << fibonacci(28) << '3' << 26;
    QTest::newRow("codes up to 14 bits") << fibonacci(15) << '3' << 14;
    QTest::newRow("codes up to 28 bits") << fibonacci(29) << '3' << 28;
    QTest::newRow("codes up to 30 bits") << fibonacci(31) << '3' << 30;
}

void tst_clsHuffman::roundTrip()
{
    QFETCH(QByteArray, plain);
    QFETCH(char, form);
    QFETCH(int, minLongestCode);
    clsHuffman h;

    // For the stored form, the bytes after the 4-byte signature must be the plain bytes unchanged.
    // For the coded form, the table must reach the minimum code length, and both forms must then
    // decode back.
    QByteArray stream = plain;
    h.EncodeByte(stream, stream.size());
    QCOMPARE(stream.left(4), QByteArray("HE") + form + '\r');
    if (form == '0')
        QCOMPARE(stream.mid(4), plain);
    else
        QVERIFY2(longestCode(stream) >= minLongestCode, QByteArray::number(longestCode(stream)));

    QByteArray decoded = stream;
    h.DecodeByte(decoded, decoded.size());
    // On a mismatch only the condition is reported, not megabyte-sized arrays.
    QVERIFY(decoded == plain);
}

void tst_clsHuffman::roundTripManySmallInputs()
{
    // Short inputs over small and large alphabets put code and section ends at every bit offset.
    QRandomGenerator rng(2024);
    // One object is reused for all 3000 cases, so any state kept between calls would show up as a
    // mismatch.
    clsHuffman h;
    for (int k = 0; k < 3000; ++k) {
        // Odd k draw from up to 256 values and even k from up to 6, so both tiny and wide tables
        // occur; input lengths run from 0 to 199.
        const int alphabet = 1 + rng.bounded(k % 2 ? 256 : 6);
        QByteArray plain(rng.bounded(200), Qt::Uninitialized);
        for (auto &c : plain)
            c = char(rng.bounded(alphabet) * 37);
        QByteArray data = plain;
        h.EncodeByte(data, data.size());
        h.DecodeByte(data, data.size());
        QVERIFY2(data == plain, plain.toHex().constData());
    }
}

void tst_clsHuffman::byteLenLimitsTheInput()
{
    clsHuffman h;
    QByteArray a = "abc and the rest";
    // Only the first 3 bytes are coded, and the whole array is replaced by the stream, so the rest
    // of the text disappears.
    h.EncodeByte(a, 3);
    QCOMPARE(a, GoldenAbc);

    QByteArray s = GoldenAbc + "trailing";
    // Decoding likewise reads only GoldenAbc.size() bytes and drops the appended text.
    h.DecodeByte(s, GoldenAbc.size());
    QCOMPARE(s, QByteArray("abc"));

    // A byteLen larger than the array throws instead of reading past its end.
    const Caught past = catchError([&] { QByteArray b = "ab"; h.EncodeByte(b, 3); });
    QVERIFY(past.thrown);
    QCOMPARE(past.number, Errore::IndiceFuoriIntervallo);
}

void tst_clsHuffman::encodeProgress()
{
    // 14000 bytes hit the halves in the counting phase: 0.5, 2.5, 4.5 and 6.5 go to the even side.
    clsHuffman h;
    QList<int> seen;
    connect(&h, &clsHuffman::Progress, this, [&](int p) { seen << p; });
    // 14000 bytes of two alternating values, so the coded path runs to the end.
    QByteArray plain = QByteArray("ab").repeated(7000);
    h.EncodeByte(plain, plain.size());
    QCOMPARE(seen, (QList<int>{1, 2, 3, 4, 5, 6, 7, 11, 12, 75, 100}));

    // The stored form stops after counting.
    seen.clear();
    // A single repeated value selects the stored form.
    QByteArray same(14000, 'z');
    h.EncodeByte(same, same.size());
    QCOMPARE(seen, (QList<int>{1, 2, 3, 4, 5, 6}));
}

void tst_clsHuffman::decodeProgress()
{
    // A stream of exactly 20000 bytes: position 10000 gives 44.5 -> 44; position 20000 is the last
    // data byte, where decoding stops, so it raises nothing; then the check pass from 89.
    clsHuffman h;
    // Size trace: 159872 plain bytes of two values get one-bit codes. 15 header and pair bytes,
    // one byte of code bits and 159872 / 8 = 19984 data bytes make 20000.
    QByteArray data = QByteArray("ab").repeated(159872 / 2);
    h.EncodeByte(data, data.size());
    QCOMPARE(data.size(), 20000);

    QList<int> seen;
    connect(&h, &clsHuffman::Progress, this, [&](int p) { seen << p; });
    h.DecodeByte(data, data.size());
    QCOMPARE(seen, (QList<int>{44, 89, 90, 91, 92, 93, 94, 95, 96, 97, 98, 99, 100}));

    // Every code eight bits long (each value 153 or 154 times): the same steps, from a decoding
    // that takes the data a byte at a time. A stream of 40000 bytes: positions 10000, 20000 and
    // 30000 give 22.25, 44.5 and 66.75; then the check pass over 39221 bytes.
    QByteArray even = allValues().repeated(154).left(39221);
    h.EncodeByte(even, even.size());
    QCOMPARE(even.size(), 40000);
    QCOMPARE(longestCode(even), 8);
    seen.clear();
    h.DecodeByte(even, even.size());
    QCOMPARE(seen, (QList<int>{22, 44, 67, 89, 92, 95, 97, 100}));
    QVERIFY(even == allValues().repeated(154).left(39221));

    seen.clear();
    // A stored stream decodes without emitting any progress value.
    QByteArray stored = hex("48 45 30 0D") + QByteArray(30000, 'q');
    h.DecodeByte(stored, stored.size());
    QVERIFY(seen.isEmpty());
}

void tst_clsHuffman::corruptStreams_data()
{
    QTest::addColumn<QByteArray>("stream");
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("description");

    const QString sig = QStringLiteral("HuffmanDecode()");
    // Any change in the first four bytes, or fewer than four bytes, gives Identification with
    // HuffmanDecode() as the source.
    QTest::newRow("X instead of H") << setByte(GoldenAbc, 0, 0x58) << sig << Identification;
    QTest::newRow("variant 5") << setByte(GoldenAbc, 2, 0x35) << sig << Identification;
    QTest::newRow("LF instead of CR") << setByte(GoldenAbc, 3, 0x0A) << sig << Identification;
    QTest::newRow("three bytes") << QByteArray("HE3") << sig << Identification;
    QTest::newRow("nothing") << QByteArray() << sig << Identification;

    const QString dec = QStringLiteral("clsHuffman.Decode()");
    // 0D -> 0F decodes "bbc": same length, other check byte.
    QTest::newRow("data byte changed") << setByte(GoldenAbc, 18, 0x0F) << dec << Corrupt;
    QTest::newRow("check byte changed") << setByte(GoldenAbc, 4, 0x61) << dec << Corrupt;
    QTest::newRow("signature only") << hex("48 45 33 0D") << dec << Corrupt;
    QTest::newRow("cut in the header") << GoldenAbc.left(10) << dec << Corrupt;
    QTest::newRow("cut in the pairs") << GoldenAbc.left(15) << dec << Corrupt;
    QTest::newRow("cut before the code bits") << GoldenAbc.left(17) << dec << Corrupt;
    QTest::newRow("cut after the table") << GoldenAbc.left(18) << dec << Corrupt;
    // These rows set the length field at offsets 5 to 8 to zero, to a negative value, or to a
    // value that does not match the data.
    QTest::newRow("length 0 with data behind it") << setByte(GoldenAbc, 5, 0) << dec << Corrupt;
    QTest::newRow("length 0, header only") << hex("48 45 33 0D 00 00 00 00 00 00 00") << dec << Corrupt;
    // FF FF FF FF read as a signed 32-bit value is -1.
    QTest::newRow("negative length") << hex("48 45 33 0D 60 FF FF FF FF 03 00 61 02 62 02 63 01 0D 0D") << dec << Corrupt;
    QTest::newRow("length 4, data for 3") << setByte(GoldenAbc, 5, 4) << dec << Corrupt;
    QTest::newRow("length beyond the data") << hex("48 45 33 0D 60 00 00 00 7F 03 00 61 02 62 02 63 01 0D 0D") << dec << Corrupt;
    QTest::newRow("length 2, data for 3") << setByte(GoldenAbc, 5, 2) << dec << Corrupt;
    QTest::newRow("byte after the data") << GoldenAbc + '\0' << dec << Corrupt;
    QTest::newRow("N 0") << setByte(GoldenAbc, 9, 0) << dec << Corrupt;
    QTest::newRow("N 1") << setByte(GoldenAbc, 9, 1) << dec << Corrupt;
    // Setting offsets 9 and 10 to 1 makes the little-endian count 0x0101 = 257, one more than
    // there are byte values.
    QTest::newRow("N 257") << setByte(setByte(GoldenAbc, 9, 1), 10, 1) << dec << Corrupt;
    QTest::newRow("N negative") << setByte(setByte(GoldenAbc, 9, 0xFF), 10, 0xFF) << dec << Corrupt;
    QTest::newRow("pairs out of order") << hex("48 45 33 0D 60 03 00 00 00 03 00 62 02 61 02 63 01 0D 0D") << dec << Corrupt;
    QTest::newRow("value listed twice") << hex("48 45 33 0D 60 03 00 00 00 03 00 61 02 61 02 63 01 0D 0D") << dec << Corrupt;
    QTest::newRow("code length 0") << setByte(GoldenAbc, 16, 0) << dec << Corrupt;
    QTest::newRow("two values, one code") << setByte(GoldenAbc, 17, 0x05) << dec << Corrupt;
    QTest::newRow("code is a prefix of another") << setByte(GoldenAbc, 17, 0x1D) << dec << Corrupt;
    // c = 00 leaves the path 01 leading nowhere.
    QTest::newRow("incomplete code") << setByte(GoldenAbc, 16, 2) << dec << Corrupt;
    QTest::newRow("code bits padding not zero") << setByte(GoldenAbc, 17, 0x8D) << dec << Corrupt;
    QTest::newRow("data padding not zero") << setByte(GoldenAbc, 18, 0x8D) << dec << Corrupt;

    // Every code eight bits long: each data byte is one plain byte.
    const QByteArray bytes = allValuesStream();
    QTest::newRow("8-bit codes, data one byte short") << bytes.chopped(1) << dec << Corrupt;
    QTest::newRow("8-bit codes, byte after the data") << bytes + '\0' << dec << Corrupt;
    QTest::newRow("8-bit codes, data byte changed") << setByte(bytes, int(bytes.size() - 3), 0x55) << dec << Corrupt;
    // Bytes 5 to 8 become FF 00 00 00, a length of 255 instead of 256.
    QTest::newRow("8-bit codes, length one short") << setByte(setByte(bytes, 5, 0xFF), 6, 0) << dec << Corrupt;

    // Three 255-bit codes 0..., 10..., 110... need more than 512 nodes.
    QByteArray deep = hex("48 45 33 0D 00 01 00 00 00 03 00 00 FF 01 FF 02 FF");
    QByteArray bits(96, '\0');
    bits[31] = char(0x80);          // bit 255: the first bit of the second code
    bits[63] = char(0xC0);          // bits 510, 511: the first two of the third
    QTest::newRow("more than 512 nodes") << deep + bits + QByteArray(1, '\0') << dec << Corrupt;
}

void tst_clsHuffman::corruptStreams()
{
    QFETCH(QByteArray, stream);
    QFETCH(QString, source);
    QFETCH(QString, description);
    clsHuffman h;
    QByteArray data = stream;
    const Caught e = catchError([&] { h.DecodeByte(data, data.size()); });
    QVERIFY2(e.thrown, data.toHex(' ').constData());
    // Both comparisons tie the object-error constant to its numeric value, -2147221504.
    QCOMPARE(e.number, HuffmanError::ObjectError);
    QCOMPARE(e.number, qint32(-2147221504));
    QCOMPARE(e.source, source);
    QCOMPARE(e.description, description);
    // A failed decode leaves the caller's array exactly as it was given.
    QCOMPARE(data, stream); // nothing replaced on failure

    // The same refusal when the stream is read from a file, and no file is written.
    if (stream.isEmpty())
        return; // an empty file is refused before its bytes are looked at
    QTemporaryDir dir;
    writeFile(dir.filePath("b.bk"), stream);
    // The same stream is then decoded from a file, which must fail with the same source and
    // description.
    const Caught f = catchError([&] { h.decodificaFile(dir.filePath("b.bk"), dir.filePath("d.mdb")); });
    QVERIFY(f.thrown);
    QCOMPARE(f.source, source);
    QCOMPARE(f.description, description);
    // Only the input file remains, so the refused decode created no output file.
    QCOMPARE(filesIn(dir.path()), QStringList{"b.bk"});
}

void tst_clsHuffman::plainLengthLimit()
{
    // The length field is signed 32-bit: 2 GiB or more is refused before any work.
    clsHuffman::CheckPlainLength(0x7FFFFFFF);
    for (qint64 size : {qint64(0x80000000), qint64(5) << 30}) {
        const Caught e = catchError([&] { clsHuffman::CheckPlainLength(size); });
        QVERIFY(e.thrown);
        QCOMPARE(e.number, HuffmanError::ObjectError);
        QCOMPARE(e.source, QStringLiteral("clsHuffman.EncodeByte()"));
        QVERIFY(e.description.contains(QStringLiteral("2 GB")));
    }
}

void tst_clsHuffman::stringsUseWindows1252()
{
    clsHuffman h;
    // The string forms are the byte streams viewed one byte per character, so the "abc" stream
    // matches GoldenAbc.
    QCOMPARE(h.EncodeString(QStringLiteral("abc")), QString::fromLatin1(GoldenAbc));
    QCOMPARE(h.DecodeString(QString::fromLatin1(GoldenAbc)), QStringLiteral("abc"));

    // The stream carries bytes 0x80..0x9F, which the code page shows as € ‚ ƒ ...
    const QString text = QStringLiteral("Però costa 5 € – “sì”, più IVA");
    const QString stream = h.EncodeString(text);
    QVERIFY(stream.startsWith(QStringLiteral("HE3\r")));
    QCOMPARE(h.DecodeString(stream), text);
    // Ω has no byte in the code page, so it comes back as '?'.
    QCOMPARE(h.DecodeString(h.EncodeString(QStringLiteral("Ω"))), QStringLiteral("?"));
}

void tst_clsHuffman::errorMessages_data()
{
    QTest::addColumn<qint32>("number");
    QTest::addColumn<QString>("description");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("icon");
    // Number 71 gets its own text and the exclamation icon. The other rows show the number, a
    // newline and the description, with no icon.
    QTest::newRow("drive not ready") << qint32(71) << QStringLiteral("Periferica non pronta")
        << QStringLiteral("Non ce disketto   in drive A:\nInserisce un disketto per il Backup del data base\n"
                          "Periferica non pronta")
        << int(clsHuffman::MessageIcon::Exclamation);
    QTest::newRow("codec error") << HuffmanError::ObjectError << QStringLiteral("Sorgente Data base non esiste")
                                 << QStringLiteral("-2147221504\nSorgente Data base non esiste")
                                 << int(clsHuffman::MessageIcon::None);
    QTest::newRow("disk full") << qint32(61) << QStringLiteral("Disco pieno") << QStringLiteral("61\nDisco pieno")
                               << int(clsHuffman::MessageIcon::None);
}

void tst_clsHuffman::errorMessages()
{
    QFETCH(qint32, number);
    QFETCH(QString, description);
    QFETCH(QString, text);
    QFETCH(int, icon);
    const HuffmanError e(number, QStringLiteral("x"), description);
    QCOMPARE(clsHuffman::errorMessage(e), text);
    QCOMPARE(int(clsHuffman::errorIcon(e)), icon);
}

void tst_clsHuffman::encodeFileWritesBackup()
{
    QTemporaryDir dir;
    const QString db = dir.filePath("dbqveuro.mdb"), backup = dir.filePath("DBQVEURO_Backup.bk");
    // Half random bytes and half zeros, so the stream is in the coded form.
    const QByteArray content = randomBytes(300000, 3) + QByteArray(200000, '\0');
    writeFile(db, content);
    // The older backup must be overwritten, not kept beside the new one.
    writeFile(backup, "an older backup");

    clsHuffman h;
    QList<QPair<QString, clsHuffman::MessageIcon>> messages;
    connect(&h, &clsHuffman::Message, this, [&](const QString &t, clsHuffman::MessageIcon i) { messages.append({t, i}); });
    QVERIFY(h.EncodeFile(db, backup));
    QCOMPARE(messages.size(), 1);
    QCOMPARE(messages[0].first, QStringLiteral("Il Backup e stato fatto e salvato. .\n"
                                               "si consiglia di effettuare periodicamente l'operazione di backup."));
    QCOMPARE(messages[0].second, clsHuffman::MessageIcon::Information);

    QByteArray expected = content;
    // The backup file must equal the in-memory encoding of the same bytes.
    h.EncodeByte(expected, expected.size());
    QVERIFY(readFile(backup) == expected);
    // Only the source and the new backup exist afterwards, so no work file is left.
    QCOMPARE(filesIn(dir.path()), (QStringList{"DBQVEURO_Backup.bk", "dbqveuro.mdb"}));
}

void tst_clsHuffman::encodeFileFailureKeepsPreviousBackup_data()
{
    QTest::addColumn<QString>("case_");
    QTest::addColumn<QString>("message");
    // Each case name selects a setup below. A "%1" in a message is replaced with the temporary
    // folder path before comparing.
    QTest::newRow("source missing") << "missing" << "-2147221504\nSorgente Data base non esiste";
    QTest::newRow("source is a folder") << "folder" << "-2147221504\nSorgente Data base non esiste";
    QTest::newRow("source empty") << "empty" << "9\nIl file è vuoto: non contiene alcun dato.";
    QTest::newRow("destination folder missing")
        << "nofolder" << "76\nImpossibile scrivere il file '%1/no/such/folder/DBQVEURO_Backup.bk': Impossibile trovare il percorso";
    QTest::newRow("medium full while writing")
        << "full" << "61\nImpossibile scrivere il file '%1/DBQVEURO_Backup.bk': Disco pieno: non c'è spazio sufficiente "
                     "nella cartella '%1'.";
}

void tst_clsHuffman::encodeFileFailureKeepsPreviousBackup()
{
    QFETCH(QString, case_);
    QFETCH(QString, message);
    QTemporaryDir dir;
    QString db = dir.filePath("dbqveuro.mdb"), backup = dir.filePath("DBQVEURO_Backup.bk");
    const QByteArray previous = "the previous backup, which must survive";
    writeFile(backup, previous);
    if (case_ == "folder")
        QVERIFY(QDir(dir.path()).mkdir("dbqveuro.mdb"));
    else if (case_ == "empty")
        writeFile(db, QByteArray());
    else if (case_ != "missing")
        writeFile(db, randomBytes(200000, 5));
    if (case_ == "nofolder")
        backup = dir.filePath("no/such/folder/DBQVEURO_Backup.bk");
    const QStringList before = filesIn(dir.path());

    clsHuffman h;
    QStringList texts;
    QList<clsHuffman::MessageIcon> icons;
    connect(&h, &clsHuffman::Message, this, [&](const QString &t, clsHuffman::MessageIcon i) { texts << t; icons << i; });

    bool ok = true;
    if (case_ == "full") {
        // A file size limit makes the write fail part way, as a full medium does.
        const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit old{};
        getrlimit(RLIMIT_FSIZE, &old);
        rlimit small = old;
        small.rlim_cur = 64 * 1024;
        setrlimit(RLIMIT_FSIZE, &small);
        ok = h.EncodeFile(db, backup);
        // The limit and the signal handler are restored right after the call, so later file writes
        // in the run are not cut short.
        setrlimit(RLIMIT_FSIZE, &old);
        std::signal(SIGXFSZ, oldHandler);
    } else {
        ok = h.EncodeFile(db, backup);
    }

    QVERIFY(!ok);
    // Exactly one message is expected, with the folder path filled in where the text names a file.
    QCOMPARE(texts, QStringList{message.contains(QLatin1String("%1")) ? message.arg(dir.path()) : message});
    QCOMPARE(icons.value(0), clsHuffman::MessageIcon::None);
    // The usual backup path is read even in the "nofolder" case, so the original backup is checked
    // there too.
    QCOMPARE(readFile(dir.filePath("DBQVEURO_Backup.bk")), previous);
    QCOMPARE(filesIn(dir.path()), before); // no work file left
}

void tst_clsHuffman::decodeIntoWorkFileFailure_data()
{
    QTest::addColumn<QByteArray>("backup");
    QTest::addColumn<qint32>("number");
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("description");
    const qint32 obj = HuffmanError::ObjectError;
    // "backup missing" writes no file at all, while "backup file empty" writes a zero-length one.
    // The two cases differ in both number and description.
    QTest::newRow("backup missing") << QByteArray() << obj << "clsHuffman.DecodeFile()" << "Sorgente Data base non esiste ";
    QTest::newRow("not a backup") << QByteArray("SQLite format 3") << obj << "HuffmanDecode()" << Identification;
    QTest::newRow("damaged backup") << setByte(GoldenAbc, 18, 0x0F) << obj << "clsHuffman.Decode()" << Corrupt;
    QTest::newRow("empty stored backup") << hex("48 45 30 0D") << obj << "clsHuffman.Decode()" << Corrupt;
    QTest::newRow("backup file empty") << QByteArray("") << qint32(9) << "clsHuffman.DecodeFile()"
                                       << "Il file è vuoto: non contiene alcun dato.";
}

void tst_clsHuffman::decodeIntoWorkFileFailure()
{
    QFETCH(QByteArray, backup);
    QFETCH(qint32, number);
    QFETCH(QString, source);
    QFETCH(QString, description);
    QTemporaryDir dir;
    const QString backupFile = dir.filePath("DBQVEURO_Backup.bk");
    if (QByteArray(QTest::currentDataTag()) != "backup missing")
        writeFile(backupFile, backup);
    // The work file is opened read-write and passed by its handle, together with the folder path.
    QFile work(dir.filePath("DBQVEURO_bk.mdb"));
    QVERIFY(work.open(QIODevice::ReadWrite));

    clsHuffman h;
    int messages = 0;
    connect(&h, &clsHuffman::Message, this, [&] { ++messages; });
    const Caught e = catchError([&] { h.decodificaNelFile(backupFile, work.handle(), dir.path()); });
    QVERIFY(e.thrown);
    QCOMPARE(e.number, number);
    QCOMPARE(e.source, source);
    QCOMPARE(e.description, description);
    // Failures reach the caller only as exceptions; no Message signal is raised.
    QCOMPARE(messages, 0);
}

// Inputs past the codec's blocks (4 000 000 bytes) and its read window (4 MiB).
void tst_clsHuffman::filesMatchMemory_data()
{
    QTest::addColumn<QByteArray>("plain");
    // Matches the block size named in the comment above.
    const qint64 block = 4000000;
    QTest::newRow("one byte short of a block") << randomBytes(block - 1, 21);
    QTest::newRow("a block and a bit, random") << randomBytes(block + 12345, 22);
    QByteArray skewed(2 * block + 777, 'a');
    QRandomGenerator rng(23);
    for (int k = 0; k < 5000; ++k)
        skewed[rng.bounded(skewed.size())] = char(rng.bounded(256));
    QTest::newRow("two blocks, skewed") << skewed;

    // Fibonacci weights repeated: codes up to 27 bits all through a stream longer than the window.
    QByteArray fibonacci;
    qint64 f1 = 1, f2 = 1;
    for (int v = 0; v < 26; ++v) {
        fibonacci += QByteArray(f1, char('A' + v));
        const qint64 next = f1 + f2;
        f1 = f2;
        f2 = next;
    }
    // A seeded mt19937 keeps the order, and so the stream, the same on every run.
    std::shuffle(fibonacci.begin(), fibonacci.end(), std::mt19937(5));
    // Each copy holds 317810 bytes, so the 30 copies give 9534300 bytes, past the 4 MiB window.
    QTest::newRow("long codes across the window") << fibonacci.repeated(30);
    // A single repeated value, so the file path uses the stored form across a block boundary.
    QTest::newRow("stored form past a block") << QByteArray(block + 5, '\x07');
}

void tst_clsHuffman::filesMatchMemory()
{
    QFETCH(QByteArray, plain);
    QTemporaryDir dir;
    const QString source = dir.filePath("dbqveuro.mdb"), backup = dir.filePath("b.bk"), decoded = dir.filePath("d.mdb");
    writeFile(source, plain);
    clsHuffman h;
    QList<int> fileProgress;
    auto connection = connect(&h, &clsHuffman::Progress, this, [&](int p) { fileProgress << p; });
    QVERIFY(h.EncodeFile(source, backup));
    h.decodificaFile(backup, decoded);
    // Disconnected before the in-memory run, so each list holds the values of only one run.
    disconnect(connection);
    QVERIFY(readFile(decoded) == plain);

    // The same bytes and the same progress as coding in memory.
    QList<int> memoryProgress;
    connect(&h, &clsHuffman::Progress, this, [&](int p) { memoryProgress << p; });
    QByteArray stream = plain;
    h.EncodeByte(stream, stream.size());
    QVERIFY(readFile(backup) == stream);
    h.DecodeByte(stream, stream.size());
    // Progress from coding and decoding through files must match the in-memory calls step for
    // step.
    QCOMPARE(fileProgress, memoryProgress);
    QCOMPARE(filesIn(dir.path()), (QStringList{"b.bk", "d.mdb", "dbqveuro.mdb"}));
}

void tst_clsHuffman::fileDecodeRefusesCutStream()
{
    QTemporaryDir dir;
    const QString source = dir.filePath("dbqveuro.mdb"), backup = dir.filePath("b.bk"), decoded = dir.filePath("d.mdb");
    // 6 MiB of random bytes, larger than the read window.
    const QByteArray plain = randomBytes(6 << 20, 31);
    writeFile(source, plain);
    clsHuffman h;
    QVERIFY(h.EncodeFile(source, backup));
    const QByteArray stream = readFile(backup);
    writeFile(decoded, "the previous content");

    // Three kinds of damage: only the first half of the stream, the last byte dropped, and one bit
    // flipped 100 bytes before the end.
    for (const QByteArray &damaged : {stream.left(stream.size() / 2), stream.left(stream.size() - 1),
                                      setByte(stream, int(stream.size() - 100), stream[stream.size() - 100] ^ 0x10)}) {
        writeFile(backup, damaged);
        const Caught e = catchError([&] { h.decodificaFile(backup, decoded); });
        QVERIFY(e.thrown);
        QCOMPARE(e.number, HuffmanError::ObjectError);
        QCOMPARE(e.description, Corrupt);
        // A refused decode leaves the existing output file unchanged.
        QCOMPARE(readFile(decoded), QByteArray("the previous content"));
        QCOMPARE(filesIn(dir.path()), (QStringList{"b.bk", "d.mdb", "dbqveuro.mdb"}));
    }
}

void tst_clsHuffman::filesStayInBoundedMemory()
{
    // 96 MB coded and decoded through files: the peak of the process grows by far less than the
    // file (holding it whole would add at least twice its size).
    QTemporaryDir dir;
    const QString source = dir.filePath("dbqveuro.mdb"), backup = dir.filePath("b.bk"), decoded = dir.filePath("d.mdb");
    {
        QFile f(source);
        QVERIFY(f.open(QIODevice::WriteOnly));
        const QByteArray page = randomBytes(1 << 20, 41);
        // Each 1 MiB page is the same random page rotated by k × 4096 bytes, so the 96 pages
        // differ while only one page is generated.
        for (int k = 0; k < 96; ++k)
            QCOMPARE(f.write(page.mid(k * 4096) + page.left(k * 4096)), page.size());
    }
    rusage before{};
    getrusage(RUSAGE_SELF, &before);
    clsHuffman h;
    QVERIFY(h.EncodeFile(source, backup));
    h.decodificaFile(backup, decoded);
    rusage after{};
    getrusage(RUSAGE_SELF, &after);
    // On Linux ru_maxrss is in kilobytes, so dividing by 1024 gives MB.
    const long grownMb = (after.ru_maxrss - before.ru_maxrss) / 1024;
    QVERIFY2(grownMb < 40, qPrintable(QStringLiteral("peak grew by %1 MB").arg(grownMb)));
    // Only the sizes are compared here; filesMatchMemory compares contents.
    QCOMPARE(QFileInfo(decoded).size(), QFileInfo(source).size());
}

QV_REGISTER_TEST(tst_clsHuffman);
#include "tst_clsHuffman.moc"
