// Speed and size of the backup codec on the large database file, then on 200 MB of content like
// the program's own: pages of a database file (about 120 MB) and a text dump of such rows (about
// 80 MB), generated from a fixed seed so that every run codes the same bytes; then a quarter of
// that in random bytes, which is what an encrypted database file looks like. Each is coded from
// its file into a backup file and decoded into a file again, as the backup and the restore do,
// and the time of each is set against copying the same file (reading and writing the same bytes),
// the least any backup and restore must do, measured in the same run, taking turns.
//
//   bench_huffman <large.mdb> [megabytes]      (default 200)
#include "maintenance/data/clsHuffman.h"
#include "support/Misure.h"

#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
#include <vector>

namespace {

const char *const Nomi[] = {"Mario", "Giuseppe", "Anna", "Lucia", "Francesco", "Giovanni", "Maria",
                            "Paolo", "Laura", "Marco", "Elena", "Roberto", "Chiara", "Stefano"};
const char *const Cognomi[] = {"Rossi", "Russo", "Ferrari", "Esposito", "Bianchi", "Romano", "Colombo",
                               "Ricci", "Marino", "Greco", "Bruno", "Gallo", "Conti", "De Luca", "Mancini"};
const char *const Forme[] = {"", "", " S.r.l.", " S.p.A.", " S.n.c.", " & C. S.a.s."};
const char *const Vie[] = {"Via Roma", "Via Garibaldi", "Corso Vittorio Emanuele", "Via Mazzini",
                           "Piazza Duomo", "Viale Europa", "Via Dante", "Via Verdi", "Via Cavour"};
const char *const Citta[] = {"Milano", "Torino", "Bergamo", "Brescia", "Verona", "Padova", "Bologna",
                             "Firenze", "Como", "Monza", "Varese", "Pavia", "Cremona", "Lodi"};
const char *const Province[] = {"MI", "TO", "BG", "BS", "VR", "PD", "BO", "FI", "CO", "MB", "VA", "PV", "CR", "LO"};
const char *const Articoli[] = {"Vite autofilettante 4x30 zincata", "Tassello nylon 8 mm", "Guarnizione OR 20x2",
                                "Cavo unipolare 1,5 mmq blu", "Interruttore bipolare 16A", "Tubo rame 12 mm",
                                "Raccordo a gomito 1/2\"", "Silicone trasparente 280 ml", "Nastro isolante nero",
                                "Lampada LED E27 10W", "Presa schuko bianca", "Morsetto a cappuccio"};
const char *const Pagamenti[] = {"Rimessa diretta", "Ri.Ba. 30 gg f.m.", "Ri.Ba. 60 gg f.m.", "Bonifico 30 gg",
                                 "Contanti"};

template <typename T, std::size_t N>
const T &pick(std::mt19937_64 &rng, const T (&list)[N])
{
    return list[rng() % N];
}

std::string date(std::mt19937_64 &rng)
{
    char buf[16];
    std::snprintf(buf, sizeof buf, "2004-%02d-%02d", int(1 + rng() % 12), int(1 + rng() % 28));
    return buf;
}

// One row as its fields; integers stay integers so that the page and the dump can each write them their way.
struct Field
{
    bool isText;
    std::string text;
    std::int64_t number;
};

std::vector<Field> row(std::mt19937_64 &rng, std::int64_t id, int table)
{
    auto txt = [](std::string s) { return Field{true, std::move(s), 0}; };
    auto num = [](std::int64_t v) { return Field{false, {}, v}; };
    switch (table) {
    case 0: { // customers
        std::string name = std::string(pick(rng, Cognomi)) + " " + pick(rng, Nomi) + pick(rng, Forme);
        const std::size_t c = rng() % std::size(Citta);
        return {num(id), txt("C" + std::to_string(10000 + id % 90000)), txt(name),
                txt(std::string(pick(rng, Vie)) + " " + std::to_string(1 + rng() % 120)),
                txt(std::to_string(10100 + (rng() % 90) * 100)), txt(Citta[c]), txt(Province[c]),
                txt(std::to_string(rng() % 100000000000ULL)), txt(pick(rng, Pagamenti))};
    }
    case 1: // invoice lines: amounts in ten-thousandths of a euro
        return {num(id), num(1 + rng() % 5000), txt("A" + std::to_string(rng() % 3000)), txt(pick(rng, Articoli)),
                num(1 + rng() % 50), num((rng() % 20000) * 100), num(rng() % 3 ? 20 : 10), txt(date(rng))};
    default: // instalments
        return {num(id), num(1 + rng() % 5000), txt(date(rng)), num((rng() % 500000) * 100),
                txt(rng() % 4 ? "N" : "S"), txt(pick(rng, Pagamenti))};
    }
}

void putVarint(std::vector<std::uint8_t> &out, std::uint64_t v)
{
    std::uint8_t tmp[10];
    int n = 0;
    do {
        tmp[n++] = static_cast<std::uint8_t>(v & 0x7F);
        v >>= 7;
    } while (v);
    for (int k = n - 1; k >= 0; --k)
        out.push_back(static_cast<std::uint8_t>(tmp[k] | (k ? 0x80 : 0)));
}

// A row as a b-tree cell of the database file: payload length, row id, record header, values.
std::vector<std::uint8_t> cell(const std::vector<Field> &fields, std::int64_t rowid)
{
    std::vector<std::uint8_t> types, body;
    for (const Field &f : fields) {
        if (f.isText) {
            putVarint(types, 2 * f.text.size() + 13);
            body.insert(body.end(), f.text.begin(), f.text.end());
        } else {
            const std::int64_t v = f.number;
            int bytes = v < 128 ? 1 : v < 32768 ? 2 : v < 8388608 ? 3 : 4;
            putVarint(types, bytes == 3 ? 3 : bytes == 4 ? 4 : bytes);
            for (int k = bytes - 1; k >= 0; --k)
                body.push_back(static_cast<std::uint8_t>(v >> (8 * k)));
        }
    }
    std::vector<std::uint8_t> record;
    putVarint(record, types.size() + 1);
    record.insert(record.end(), types.begin(), types.end());
    record.insert(record.end(), body.begin(), body.end());
    std::vector<std::uint8_t> c;
    putVarint(c, record.size());
    putVarint(c, static_cast<std::uint64_t>(rowid));
    c.insert(c.end(), record.begin(), record.end());
    return c;
}

void databasePages(std::vector<std::uint8_t> &out, std::size_t bytes, std::mt19937_64 &rng)
{
    constexpr std::size_t Page = 4096;
    std::int64_t rowid = 1;
    while (out.size() + Page <= bytes) {
        std::array<std::uint8_t, Page> page{};
        const unsigned kind = rng() % 100;
        if (kind >= 95) { // free page
            out.insert(out.end(), page.begin(), page.end());
            continue;
        }
        const int table = static_cast<int>(rng() % 3);
        page[0] = 0x0D; // table leaf
        std::size_t top = Page, cells = 0;
        const std::size_t fill = Page * (55 + rng() % 40) / 100;
        while (true) {
            std::vector<std::uint8_t> c = cell(row(rng, rowid, table), rowid);
            if (Page - top + c.size() > fill || 8 + 2 * (cells + 1) + c.size() > top)
                break;
            top -= c.size();
            std::memcpy(page.data() + top, c.data(), c.size());
            page[8 + 2 * cells] = static_cast<std::uint8_t>(top >> 8);
            page[9 + 2 * cells] = static_cast<std::uint8_t>(top);
            ++cells;
            ++rowid;
        }
        page[3] = static_cast<std::uint8_t>(cells >> 8);
        page[4] = static_cast<std::uint8_t>(cells);
        page[5] = static_cast<std::uint8_t>(top >> 8);
        page[6] = static_cast<std::uint8_t>(top);
        out.insert(out.end(), page.begin(), page.end());
    }
}

void textDump(std::vector<std::uint8_t> &out, std::size_t bytes, std::mt19937_64 &rng)
{
    const char *const tables[] = {"Clienti", "Fatture_Dettagli", "Scadenzario"};
    std::int64_t id = 1;
    std::string line;
    while (out.size() < bytes) {
        const int table = static_cast<int>(rng() % 3);
        line = "INSERT INTO ";
        line += tables[table];
        line += " VALUES(";
        bool first = true;
        for (const Field &f : row(rng, id++, table)) {
            if (!first)
                line += ',';
            first = false;
            if (f.isText)
                line += '\'' + f.text + '\'';
            else
                line += std::to_string(f.number);
        }
        line += ");\n";
        const std::size_t take = std::min(line.size(), bytes - out.size());
        out.insert(out.end(), line.begin(), line.begin() + static_cast<std::ptrdiff_t>(take));
    }
}

double entropyBoundBytes(const QByteArray &data)
{
    std::array<std::uint64_t, 256> counts{};
    for (char c : data)
        ++counts[static_cast<unsigned char>(c)];
    double bits = 0;
    const double n = static_cast<double>(data.size());
    for (std::uint64_t c : counts)
        if (c)
            bits -= static_cast<double>(c) * std::log2(static_cast<double>(c) / n);
    return bits / 8;
}

// The backup codec, file to file as the backup and the restore run it, against copying the same
// bytes to a new file (reading and writing them, made durable as the codec's output is): coding
// or decoding may take at most this many times the copy, each content and direction its own limit
// (the rule's: 4 where every code is a byte, 7 for codes of every length).
// The rule each content was first held to, and its own limits, coding and decoding.
struct Limiti {
    double regola, codifica, decodifica;
};
// Each at least 1.25 times the highest of five quiet runs at every scale and below twice its
// lowest, so that a codec twice as slow fails (quiet runs: the file 1.70 to 2.33 coding, 1.18 to
// 1.43 decoding; random bytes 1.65 to 2.39 and 1.33 to 1.91; pages and dump 1.61 to 2.45 and 2.76
// to 3.82; pages 1.61 to 2.54 and 2.80 to 3.76; dump 1.61 to 2.48 and 2.61 to 3.08; on another
// machine of the kind the dump's decoding up to 3.72; in a later quiet run the pages' decoding
// 4.05).
constexpr Limiti LimitiFile{4, 3.2, 2.1}, LimitiCasuali{4, 3.2, 2.4};
constexpr Limiti LimitiMisti{7, 3.2, 5.5}, LimitiPagine{7, 3.2, 5.1}, LimitiTesto{7, 3.2, 4.7};

// Runs of each measure; the best counts.
constexpr int Prove = 5; // 3 left the pages' decode spread over more than its range allows at 0.3

struct Result
{
    double encodeMBs, decodeMBs, copyMBs;
    double encodeRatio, decodeRatio; // to the copy
    qint64 coded, dataSection;
    double bound;
};

void writeFile(const QString &file, const QByteArray &bytes)
{
    QFile out(file);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate) || out.write(bytes) != bytes.size()) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(file));
        std::exit(2);
    }
}

// Encode, decode and the copy take turns; the best time of each counts. Each writes a new file,
// the previous one removed before the clock starts: replacing a file would add the time the file
// system takes to free the old one, which is no part of the codec's work.
Result measure(const QString &plainFile, int runs, const QString &scratch)
{
    const QString copy = scratch + QStringLiteral("/copy"), backup = scratch + QStringLiteral("/backup.bk"),
                  decoded = scratch + QStringLiteral("/decoded");
    clsHuffman codec;
    const std::vector<double> ms = misure::miglioriATurno(runs, {
        {[&] { QFile::remove(copy); }, [&] { misure::copiaDurevole(plainFile, copy); }},
        {[&] { QFile::remove(backup); }, [&] {
             if (!codec.EncodeFile(plainFile, backup)) {
                 std::fprintf(stderr, "encoding failed\n");
                 std::exit(2);
             }
         }},
        {[&] { QFile::remove(decoded); }, [&] { codec.decodificaFile(backup, decoded); }},
    });
    QFile plainIn(plainFile), decodedIn(decoded), streamIn(backup);
    if (!plainIn.open(QIODevice::ReadOnly) || !decodedIn.open(QIODevice::ReadOnly) || !streamIn.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "cannot read the files back\n");
        std::exit(2);
    }
    const QByteArray plain = plainIn.readAll(), stream = streamIn.readAll();
    if (decodedIn.readAll() != plain) {
        std::fprintf(stderr, "round trip failed\n");
        std::exit(1);
    }
    for (const QString &file : {copy, backup, decoded})
        QFile::remove(file);

    const double mb = static_cast<double>(plain.size()) / 1e6;
    qint64 table = 0;
    if (stream.startsWith("HE3")) {
        const int n = static_cast<unsigned char>(stream[9]) | static_cast<unsigned char>(stream[10]) << 8;
        qint64 bits = 0;
        for (int k = 0; k < n; ++k)
            bits += static_cast<unsigned char>(stream[12 + 2 * k]);
        table = 11 + 2 * n + (bits + 7) / 8;
    }
    return {mb * 1e3 / ms[1], mb * 1e3 / ms[2], mb * 1e3 / ms[0], ms[1] / ms[0], ms[2] / ms[0],
            stream.size(), stream.size() - table, entropyBoundBytes(plain)};
}


// Prints the measure; whether both ratios are within their limits.
bool report(const char *name, qint64 size, const Result &r, Limiti limiti)
{
    std::printf("%-28s %6.1f MB  encode %6.1f MB/s  decode %6.1f MB/s  copy %6.1f MB/s\n", name, size / 1e6, r.encodeMBs,
                r.decodeMBs, r.copyMBs);
    const misure::Rapporto codifica{r.encodeRatio, 1, limiti.codifica, limiti.regola};
    const misure::Rapporto decodifica{r.decodeRatio, 1, limiti.decodifica, limiti.regola};
    std::printf("%-28s encode / copy %.2f (limit %.2f, the rule's %.0f, headroom %.2f)%s\n", "", codifica.rapporto(),
                codifica.limite, limiti.regola, codifica.margine(), codifica.entro() ? "" : "  OVER");
    std::printf("%-28s decode / copy %.2f (limit %.2f, the rule's %.0f, headroom %.2f)%s\n", "", decodifica.rapporto(),
                decodifica.limite, limiti.regola, decodifica.margine(), decodifica.entro() ? "" : "  OVER");
    misure::riportaVerifica(QStringLiteral("%1, encode").arg(QString::fromUtf8(name)), codifica);
    misure::riportaVerifica(QStringLiteral("%1, decode").arg(QString::fromUtf8(name)), decodifica);
    std::printf("%-28s coded %lld bytes (data %lld), order-0 bound %.0f bytes: %+.2f%% (data %+.2f%%), %.3f bits/byte\n",
                "", static_cast<long long>(r.coded), static_cast<long long>(r.dataSection), r.bound,
                (r.coded / r.bound - 1) * 100, (r.dataSection / r.bound - 1) * 100, r.dataSection * 8.0 / size);
    return codifica.entro() && decodifica.entro();
}

QByteArray toBytes(const std::vector<std::uint8_t> &v)
{
    return QByteArray(reinterpret_cast<const char *>(v.data()), static_cast<qsizetype>(v.size()));
}

} // namespace

int main(int argc, char **argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: bench_huffman <large.mdb> [megabytes]\n");
        return 2;
    }
    const misure::StatoFile ingresso(QString::fromLocal8Bit(argv[1]));
    if (!QFileInfo(ingresso.percorso()).isReadable()) {
        std::fprintf(stderr, "cannot read %s\n", argv[1]);
        return 2;
    }
    // Beside the input, on its file system, as the backups are beside the database.
    QTemporaryDir scratchDir(QFileInfo(ingresso.percorso()).absolutePath() + QStringLiteral("/bench-huffman-XXXXXX"));
    const QString scratch = scratchDir.path(), plainFile = scratchDir.filePath(QStringLiteral("plain"));

    const std::size_t megabytes = argc > 2 ? std::strtoul(argv[2], nullptr, 10) : 200;
    const std::size_t total = megabytes * 1000 * 1000;
    std::mt19937_64 rng(20040315);

    std::vector<std::uint8_t> db, dump;
    databasePages(db, total * 6 / 10, rng);
    textDump(dump, total - db.size(), rng);
    const QByteArray dbBytes = toBytes(db), dumpBytes = toBytes(dump);

    std::printf("backup codec file to file, best of %d runs each, wall-clock times; ratios: encode / copy, decode / copy\n",
                Prove);
    bool within = report("large database file", QFileInfo(ingresso.percorso()).size(),
                         measure(ingresso.percorso(), Prove, scratch), LimitiFile);
    const auto measureBytes = [&](const char *name, const QByteArray &bytes, Limiti limiti) {
        writeFile(plainFile, bytes);
        within = report(name, bytes.size(), measure(plainFile, Prove, scratch), limiti) && within;
    };
    measureBytes("database pages + text dump", dbBytes + dumpBytes, LimitiMisti);
    measureBytes("database pages", dbBytes, LimitiPagine);
    measureBytes("text dump", dumpBytes, LimitiTesto);

    // The program's database file is encrypted: to the coder its pages look like random bytes.
    std::vector<std::uint8_t> random(total / 4);
    for (auto &b : random)
        b = static_cast<std::uint8_t>(rng() >> 56);
    measureBytes("encrypted database (random)", toBytes(random), LimitiCasuali);
    return misure::esito(within, ingresso);
}
