/*
 * Writes a PDF file as the pages come. The constructor opens the file and writes the header. Each
 * aggiungiPagina walks one page through percorriPagina into a content stream kept in Stato, hands
 * that stream to the thread pool for compression and writes the page object at once. Pictures are
 * written the first time they are drawn. Fonts only note the glyphs the pages use, so their subset
 * files, the shared resources, the page tree, catalog, info and cross-reference table are all
 * written by chiudi, which must come last.
 */
#include "platform/report/data/ScritturaPdf.h"
#include "platform/FileNuovo.h"
#include "platform/report/data/ErroreReport.h"

#include <QDateTime>
#include <QFont>
#include <QPainter>
#include <QRawFont>
#include <QThreadPool>
#include <QVarLengthArray>

#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <deque>
#include <future>
#include <map>
#include <optional>
#include <set>
#include <tuple>

namespace report {
namespace {

// ---- Numbers and names as PDF writes them

void scriviNumero(QByteArray &out, double valore)
{
    // Values are rounded to two decimals and whole results are written with no fraction: 3.14159
    // becomes "3.14" and 2.999 rounds to 300/100 and is written "3".
    char buffer[32];
    const double arrotondato = std::round(valore * 100.0) / 100.0;
    std::to_chars_result fine;
    // The 1e15 bound keeps the cast to long long in range for values that are whole.
    if (arrotondato == std::floor(arrotondato) && std::fabs(arrotondato) < 1e15)
        fine = std::to_chars(buffer, buffer + sizeof buffer, static_cast<long long>(arrotondato));
    else
        fine = std::to_chars(buffer, buffer + sizeof buffer, arrotondato, std::chars_format::fixed, 2);
    out.append(buffer, fine.ptr - buffer);
}

// 24 characters hold any long long, whose longest form with its sign is 20 characters.
void scriviIntero(QByteArray &out, long long valore)
{
    char buffer[24];
    const auto fine = std::to_chars(buffer, buffer + sizeof buffer, valore);
    out.append(buffer, fine.ptr - buffer);
}

// These overloads let PDF syntax be built by chaining; the int and double overloads differ in
// output, so callers cast to int where a number must come out with no decimals.
QByteArray &operator<<(QByteArray &out, const char *testo)
{
    return out.append(testo);
}

QByteArray &operator<<(QByteArray &out, const QByteArray &testo)
{
    return out.append(testo);
}

// Doubles always go through scriviNumero's two-decimal rounding.
QByteArray &operator<<(QByteArray &out, double valore)
{
    scriviNumero(out, valore);
    return out;
}

QByteArray &operator<<(QByteArray &out, int valore)
{
    scriviIntero(out, valore);
    return out;
}

// Writes the lowest `cifre` hex digits, most significant first and in capitals: 0x41 with 4 digits
// gives "0041".
void scriviEsadecimale(QByteArray &out, quint32 valore, int cifre)
{
    static const char cifreHex[] = "0123456789ABCDEF";
    for (int i = cifre - 1; i >= 0; --i)
        out.append(cifreHex[(valore >> (4 * i)) & 0xF]);
}

// Two-byte glyph numbers as a literal string: half the bytes of hex for the page streams to
// compress. The three characters a literal string gives a meaning are escaped, and so is the
// carriage return, which a reader would take for a line end.
template<typename Glifi>
void scriviGlifi(QByteArray &out, const Glifi &glifi, qsizetype da, qsizetype a)
{
    // Each glyph is written high byte first; glyph 0x0028 gives a zero byte and then "(", which
    // goes out escaped as "\(".
    out.append('(');
    for (qsizetype i = da; i < a; ++i) {
        for (const char byte : {char((glifi[i] >> 8) & 0xFF), char(glifi[i] & 0xFF)}) {
            if (byte == '(' || byte == ')' || byte == '\\')
                out.append('\\').append(byte);
            else if (byte == '\r')
                out.append("\\r");
            else
                out.append(byte);
        }
    }
    out.append(')');
}

// A text string of the document's information: UTF-16 with its byte order mark, in hex.
QByteArray testoPdf(const QString &testo)
{
    // Iterates UTF-16 code units, so a character outside the BMP comes out as its surrogate pair;
    // "A" gives "<FEFF0041>".
    QByteArray out("<FEFF");
    for (const QChar c : testo)
        scriviEsadecimale(out, c.unicode(), 4);
    out.append('>');
    return out;
}

// Page streams are compressed at level 1, fonts and pictures at level 6.
QByteArray comprimi(const QByteArray &dati, int livello)
{
    // qCompress puts the length in front of the zlib stream.
    return qCompress(dati, livello).mid(4);
}

// ---- TrueType tables

quint16 u16(const QByteArray &t, int o)
{
    // Big-endian read; an offset running past the table reads 0, so a short table yields zeros
    // instead of reading outside it.
    return o + 2 <= t.size() ? quint16((uchar(t[o]) << 8) | uchar(t[o + 1])) : 0;
}

qint16 s16(const QByteArray &t, int o)
{
    return static_cast<qint16>(u16(t, o));
}

quint32 u32(const QByteArray &t, int o)
{
    // Built from two 16-bit reads, so a half that runs past the end reads as zero.
    return (quint32(u16(t, o)) << 16) | u16(t, o + 2);
}

void metti16(QByteArray &t, int o, quint16 v)
{
    // Overwrites in place with no bounds check; the caller must pass an offset at least two bytes
    // inside the array.
    t[o] = char(v >> 8);
    t[o + 1] = char(v & 0xFF);
}

void aggiungi16(QByteArray &t, quint16 v)
{
    t.append(char(v >> 8)).append(char(v & 0xFF));
}

void aggiungi32(QByteArray &t, quint32 v)
{
    aggiungi16(t, quint16(v >> 16));
    aggiungi16(t, quint16(v & 0xFFFF));
}

// The TrueType table checksum: big-endian 32-bit words summed with wraparound, the last word
// padded with zeros. For the bytes 00 00 00 01 02 the words are 1 and 0x02000000.
quint32 sommaDiControllo(const QByteArray &t)
{
    quint32 somma = 0;
    for (int o = 0; o < t.size(); o += 4) {
        quint32 parola = 0;
        for (int k = 0; k < 4; ++k)
            parola = (parola << 8) | (o + k < t.size() ? uchar(t[o + k]) : 0);
        somma += parola;
    }
    return somma;
}

// One face of a font as the PDF embeds it: a CID font over the glyph numbers of the TrueType
// file, with only the glyphs drawn kept in it.
class FontPdf {
public:
    // Returns null when the face is not valid, when its weight or style does not match what was
    // asked for, when a needed table is missing or too short, or when unitsPerEm is zero;
    // otherwise it reads the metrics from the head, hhea, maxp and hmtx tables.
    static std::unique_ptr<FontPdf> carica(const Carattere &carattere)
    {
        QFont font(carattere.famiglia);
        font.setPixelSize(100);
        font.setBold(carattere.grassetto);
        font.setItalic(carattere.corsivo);
        const QRawFont grezzo = QRawFont::fromFont(font);
        if (!grezzo.isValid())
            return nullptr;
        // Bold or italic made up by the painter has no face of its own to embed.
        if (carattere.grassetto != (grezzo.weight() >= QFont::DemiBold))
            return nullptr;
        if (carattere.corsivo != (grezzo.style() != QFont::StyleNormal))
            return nullptr;
        auto f = std::unique_ptr<FontPdf>(new FontPdf);
        f->m_grezzo = grezzo;
        // cvt, fpgm and prep may come back empty; fileFont leaves empty tables out.
        for (const char *tag : {"head", "hhea", "maxp", "hmtx", "loca", "glyf", "cvt ", "fpgm", "prep"})
            f->m_tabelle[tag] = grezzo.fontTable(tag);
        const QByteArray &head = f->m_tabelle["head"];
        const QByteArray &hhea = f->m_tabelle["hhea"];
        const QByteArray &maxp = f->m_tabelle["maxp"];
        const QByteArray &hmtx = f->m_tabelle["hmtx"];
        // The minimum sizes cover the fixed offsets read below, such as head's loca format at 50
        // and hhea's metric count at 34.
        if (head.size() < 54 || hhea.size() < 36 || maxp.size() < 6 || hmtx.isEmpty() || f->m_tabelle["loca"].isEmpty()
            || f->m_tabelle["glyf"].isEmpty())
            return nullptr;
        f->m_unita = u16(head, 18);
        if (f->m_unita == 0)
            return nullptr;
        // A nonzero indexToLocFormat means loca holds 32-bit offsets; otherwise it holds 16-bit
        // offsets divided by two.
        f->m_locaLunga = s16(head, 50) != 0;
        f->m_riquadro = {s16(head, 36), s16(head, 38), s16(head, 40), s16(head, 42)};
        f->m_ascendente = s16(hhea, 4);
        f->m_discendente = -s16(hhea, 6);
        f->m_interlinea = s16(hhea, 8);
        // hmtx gives an advance only for the first `metriche` glyphs; each later glyph reuses the
        // last one. With 3 metrics and 5 glyphs, glyphs 3 and 4 take glyph 2's advance.
        const int metriche = u16(hhea, 34);
        const int glifi = u16(maxp, 4);
        f->m_avanzamenti.resize(static_cast<size_t>(glifi));
        quint16 ultimo = 0;
        for (int g = 0; g < glifi; ++g) {
            if (g < metriche)
                ultimo = u16(hmtx, 4 * g);
            f->m_avanzamenti[static_cast<size_t>(g)] = ultimo;
        }
        f->m_unicode.assign(static_cast<size_t>(glifi), 0);
        f->m_usato.assign(static_cast<size_t>(glifi), false);
        // One slot for each BMP code unit; Nessuno until that character is first looked up.
        f->m_bmp.assign(65536, Nessuno);
        f->m_nome = nomePostScript(grezzo.familyName(), carattere);
        return f;
    }

    // The glyphs of a text, noted as drawn.
    void glifi(const QString &testo, QVarLengthArray<quint32, 64> &glifi)
    {
        // BMP characters are looked up once and then cached. A valid surrogate pair is looked up
        // again each time, and a lone surrogate gives no glyph at all.
        glifi.clear();
        const QChar *c = testo.constData();
        const qsizetype n = testo.size();
        for (qsizetype i = 0; i < n; ++i) {
            const char16_t u = c[i].unicode();
            if (!QChar::isSurrogate(u)) {
                quint32 &g = m_bmp[u];
                if (g == Nessuno)
                    g = nota(c + i, 1, u);
                glifi.append(g);
            } else if (QChar::isHighSurrogate(u) && i + 1 < n && QChar::isLowSurrogate(c[i + 1].unicode())) {
                glifi.append(nota(c + i, 2, QChar::surrogateToUcs4(c[i], c[i + 1])));
                ++i;
            }
        }
    }

    // Width in font units, the spaces at the end left out as the painter leaves them out
    // when aligning.
    long long larghezza(const QVarLengthArray<quint32, 64> &glifi, qsizetype da, qsizetype a) const
    {
        // Sums the advances over glyphs da..a-1; scritta trims trailing spaces by narrowing `a`
        // before it calls this.
        long long totale = 0;
        for (qsizetype i = da; i < a; ++i)
            totale += avanzamento(glifi[i]);
        return totale;
    }
    int avanzamento(quint32 glifo) const
    {
        return glifo < m_avanzamenti.size() ? m_avanzamenti[glifo] : 0;
    }
    bool spazio(quint32 glifo) const { return glifo == m_spazio; }

    int unita() const { return m_unita; }
    int ascendente() const { return m_ascendente; }
    // Ascent plus descent plus the line gap when positive: 1854, 434 and 67 give a step of 2355
    // units.
    int passoRiga() const { return m_ascendente + m_discendente + std::max(m_interlinea, 0); }

    // Type0 font, its CID font, descriptor, font file and Unicode map, as objects from `primo`.
    std::vector<QByteArray> oggetti(int primo) const;

private:
    // Marks BMP slots not yet looked up and a space glyph not yet seen.
    static constexpr quint32 Nessuno = 0xFFFFFFFF;

    FontPdf() = default;

    // Only printable ASCII is kept, without the PDF delimiters or '#'; "Times New Roman" bold and
    // italic becomes "TimesNewRoman-BoldItalic", and a name with nothing left becomes "Font".
    static QByteArray nomePostScript(const QString &famiglia, const Carattere &c)
    {
        QByteArray nome;
        for (const QChar ch : famiglia)
            if (ch.unicode() > 32 && ch.unicode() < 127 && !std::strchr("()<>[]{}/%#", char(ch.unicode())))
                nome.append(char(ch.unicode()));
        if (nome.isEmpty())
            nome = "Font";
        if (c.grassetto || c.corsivo)
            nome += QByteArray("-") + (c.grassetto ? "Bold" : "") + (c.corsivo ? "Italic" : "");
        return nome;
    }

    // An unmapped character, or a glyph index beyond maxp's count, falls back to glyph 0. The
    // first code point met for a glyph is the one the ToUnicode map gets.
    quint32 nota(const QChar *c, int n, char32_t unicode)
    {
        quint32 glifo = 0;
        int trovati = 1;
        if (!m_grezzo.glyphIndexesForChars(c, n, &glifo, &trovati) || trovati < 1)
            glifo = 0;
        if (glifo >= m_usato.size())
            glifo = 0;
        m_usato[glifo] = true;
        if (m_unicode[glifo] == 0)
            m_unicode[glifo] = unicode;
        if (unicode == U' ')
            m_spazio = glifo;
        return glifo;
    }

    QByteArray fileFont() const;
    QByteArray mappaUnicode() const;

    QRawFont m_grezzo;
    std::map<QByteArray, QByteArray> m_tabelle;
    int m_unita = 1000;
    bool m_locaLunga = false;
    std::array<int, 4> m_riquadro{};
    int m_ascendente = 0, m_discendente = 0, m_interlinea = 0;
    std::vector<quint16> m_avanzamenti;
    std::vector<char32_t> m_unicode;
    std::vector<bool> m_usato;
    std::vector<quint32> m_bmp;
    quint32 m_spazio = Nessuno;
    QByteArray m_nome;
};

// The TrueType file with the glyphs not drawn emptied (the parts of composite glyphs kept).
QByteArray FontPdf::fileFont() const
{
    const QByteArray &loca = m_tabelle.at("loca");
    const QByteArray &glyf = m_tabelle.at("glyf");
    const int glifi = static_cast<int>(m_avanzamenti.size());
    // Glyph g's data runs from inizio(g) to inizio(g+1), in bytes into glyf; short loca entries
    // are stored halved and doubled here.
    const auto inizio = [&](int g) -> quint32 { return m_locaLunga ? u32(loca, 4 * g) : quint32(u16(loca, 2 * g)) * 2; };
    std::vector<bool> tenuti = m_usato;
    // Glyph 0 is always kept.
    tenuti[0] = true;
    std::vector<int> daVedere;
    for (int g = 0; g < glifi; ++g)
        if (tenuti[static_cast<size_t>(g)])
            daVedere.push_back(g);
    // Work list: composite glyphs pull in their parts, and those parts are pushed in turn, so
    // nested composites are followed to the end.
    while (!daVedere.empty()) {
        const int g = daVedere.back();
        daVedere.pop_back();
        const quint32 da = inizio(g), a = inizio(g + 1);
        // Empty glyphs, spans outside glyf and simple glyphs (contour count not negative) have no
        // parts.
        if (a <= da || a > quint32(glyf.size()) || s16(glyf, int(da)) >= 0)
            continue;
        // A composite glyph: flags, component glyph, arguments, transform, repeated.
        int o = int(da) + 10;
        for (;;) {
            if (o + 4 > int(a))
                break;
            const quint16 flag = u16(glyf, o);
            const quint16 parte = u16(glyf, o + 2);
            if (parte < glifi && !tenuti[parte]) {
                tenuti[parte] = true;
                daVedere.push_back(parte);
            }
            // Flag 0x0001 means word arguments (4 bytes, else 2). 0x0008 adds one scale, 0x0040
            // separate x and y scales, 0x0080 a 2x2 matrix. 0x0020 means another component
            // follows; flag 0x0021 gives an 8-byte record and the loop goes on.
            o += 4 + ((flag & 0x0001) ? 4 : 2);
            if (flag & 0x0008)
                o += 2;
            else if (flag & 0x0040)
                o += 4;
            else if (flag & 0x0080)
                o += 8;
            if (!(flag & 0x0020))
                break;
        }
    }
    QByteArray nuovoGlyf;
    QByteArray nuovaLoca;
    // Every glyph keeps its loca entry so glyph numbers stay the same; a dropped glyph gets zero
    // length, its offset equal to the next one's.
    for (int g = 0; g < glifi; ++g) {
        aggiungi32(nuovaLoca, quint32(nuovoGlyf.size()));
        const quint32 da = inizio(g), a = inizio(g + 1);
        if (tenuti[static_cast<size_t>(g)] && a > da && a <= quint32(glyf.size())) {
            nuovoGlyf.append(glyf.constData() + da, qsizetype(a - da));
            // Each kept glyph is padded to four bytes so every offset stays aligned.
            while (nuovoGlyf.size() % 4)
                nuovoGlyf.append('\0');
        }
    }
    // loca ends with one entry more than the glyph count, marking where the last glyph ends.
    aggiungi32(nuovaLoca, quint32(nuovoGlyf.size()));

    std::map<QByteArray, QByteArray> tabelle;
    for (const auto &[tag, dati] : m_tabelle)
        if (!dati.isEmpty())
            tabelle[tag] = dati;
    tabelle["glyf"] = nuovoGlyf;
    tabelle["loca"] = nuovaLoca;
    QByteArray head = tabelle["head"];
    // The rebuilt loca always uses 32-bit offsets, so head must say so.
    metti16(head, 50, 1); // long offsets in loca
    head[8] = head[9] = head[10] = head[11] = '\0'; // checksum adjustment, not checked by readers
    tabelle["head"] = head;

    // Directory header: searchRange is 16 times the largest power of two not above the table
    // count, entrySelector its exponent, rangeShift the rest. With 9 tables: 8, 3, searchRange
    // 128, rangeShift 16.
    const int n = static_cast<int>(tabelle.size());
    int potenza = 1, esponente = 0;
    while (potenza * 2 <= n) {
        potenza *= 2;
        ++esponente;
    }
    QByteArray file;
    aggiungi32(file, 0x00010000);
    aggiungi16(file, quint16(n));
    aggiungi16(file, quint16(potenza * 16));
    aggiungi16(file, quint16(esponente));
    aggiungi16(file, quint16(n * 16 - potenza * 16));
    // Table data starts after the 12-byte header and one 16-byte record per table; std::map gives
    // the tags in ascending byte order, and both loops walk that same order with the same 4-byte
    // padding, so the offsets match the data.
    quint32 posizione = 12 + 16 * n;
    for (const auto &[tag, dati] : tabelle) {
        file.append(tag.constData(), 4);
        aggiungi32(file, sommaDiControllo(dati));
        aggiungi32(file, posizione);
        aggiungi32(file, quint32(dati.size()));
        posizione += quint32((dati.size() + 3) / 4 * 4);
    }
    for (const auto &[tag, dati] : tabelle) {
        file.append(dati);
        while (file.size() % 4)
            file.append('\0');
    }
    return file;
}

QByteArray FontPdf::mappaUnicode() const
{
    // Only glyphs that are used and have a code point are mapped, in blocks of at most 100
    // entries.
    std::vector<std::pair<quint32, char32_t>> voci;
    for (size_t g = 0; g < m_unicode.size(); ++g)
        if (m_usato[g] && m_unicode[g] != 0)
            voci.emplace_back(quint32(g), m_unicode[g]);
    QByteArray cmap("/CIDInit /ProcSet findresource begin\n12 dict begin\nbegincmap\n"
                    "/CIDSystemInfo << /Registry (Adobe) /Ordering (UCS) /Supplement 0 >> def\n"
                    "/CMapName /Adobe-Identity-UCS def\n/CMapType 2 def\n"
                    "1 begincodespacerange\n<0000> <FFFF>\nendcodespacerange\n");
    for (size_t i = 0; i < voci.size(); i += 100) {
        const size_t fine = std::min(voci.size(), i + 100);
        cmap << int(fine - i) << " beginbfchar\n";
        for (size_t k = i; k < fine; ++k) {
            cmap << "<";
            scriviEsadecimale(cmap, voci[k].first, 4);
            cmap << "> <";
            // The target is written as UTF-16, so U+1F600 becomes the pair D83D DE00.
            const QString carattere = QString::fromUcs4(&voci[k].second, 1);
            for (const QChar c : carattere)
                scriviEsadecimale(cmap, c.unicode(), 4);
            cmap << ">\n";
        }
        cmap << "endbfchar\n";
    }
    cmap << "endcmap\nCMapName currentdict /CMap defineresource pop\nend\nend\n";
    return cmap;
}

// An empty `dizionario` still gives a valid dictionary holding only the filter and the length.
QByteArray flusso(const QByteArray &dizionario, const QByteArray &dati, int livello)
{
    const QByteArray compressi = comprimi(dati, livello);
    QByteArray out("<< ");
    out << dizionario << " /Filter /FlateDecode /Length " << int(compressi.size()) << " >>\nstream\n";
    out << compressi << "\nendstream";
    return out;
}

// Builds five objects meant to be numbered primo through primo+4, in the order the rif references
// assume: Type0 font, CID font, descriptor, font file, ToUnicode map.
std::vector<QByteArray> FontPdf::oggetti(int primo) const
{
    const auto rif = [&](int k) {
        QByteArray r;
        r << (primo + k) << " 0 R";
        return r;
    };
    // Widths are scaled to the PDF's 1000 units per em: advance 1229 in a 2048-unit font gives
    // round(600.1) = 600.
    const double scala = 1000.0 / m_unita;
    // A subset's name starts with six capitals and "+", the same for the same glyphs of the same face.
    QByteArray impronta = m_nome;
    for (size_t g = 0; g < m_usato.size(); ++g)
        if (m_usato[g])
            scriviIntero(impronta.append(' '), static_cast<long long>(g));
    // The tag comes from the hash of the name and the used glyph numbers, read as six base-26
    // letters, so the same glyph set of the same face always gives the same name.
    size_t h = qHash(impronta, 0x51564c31u);
    QByteArray nome;
    for (int i = 0; i < 6; ++i, h /= 26)
        nome.append(char('A' + h % 26));
    nome += '+' + m_nome;
    // Only used glyphs get a width entry; any other glyph falls back to /DW 1000.
    QByteArray larghezze("[");
    for (size_t g = 0; g < m_usato.size(); ++g)
        if (m_usato[g])
            larghezze << int(g) << " [" << double(std::round(m_avanzamenti[g] * scala)) << "] ";
    larghezze << "]";

    std::vector<QByteArray> o(5);
    o[0] << "<< /Type /Font /Subtype /Type0 /BaseFont /" << nome << " /Encoding /Identity-H /DescendantFonts ["
         << rif(1) << "] /ToUnicode " << rif(4) << " >>";
    o[1] << "<< /Type /Font /Subtype /CIDFontType2 /BaseFont /" << nome
         << " /CIDSystemInfo << /Registry (Adobe) /Ordering (Identity) /Supplement 0 >> /FontDescriptor " << rif(2)
         << " /CIDToGIDMap /Identity /DW 1000 /W " << larghezze << " >>";
    // Flags 32 marks a nonsymbolic font; the cap height is given as the ascent, the descent
    // negative, and italic faces get an angle of -12.
    o[2] << "<< /Type /FontDescriptor /FontName /" << nome << " /Flags 32 /FontBBox [" << m_riquadro[0] * scala << " "
         << m_riquadro[1] * scala << " " << m_riquadro[2] * scala << " " << m_riquadro[3] * scala << "] /ItalicAngle "
         << (m_grezzo.style() != QFont::StyleNormal ? -12 : 0) << " /Ascent " << m_ascendente * scala << " /Descent "
         << -m_discendente * scala << " /CapHeight " << m_ascendente * scala << " /StemV 80 /FontFile2 " << rif(3) << " >>";
    const QByteArray file = fileFont();
    QByteArray lunghezza;
    // Length1 is the size of the font file before compression.
    lunghezza << "/Length1 " << int(file.size());
    o[3] = flusso(lunghezza, file, 6);
    o[4] = flusso(QByteArray(), mappaUnicode(), 6);
    return o;
}

} // namespace

// ---- The file

struct ScritturaPdf::Stato {
    std::optional<FileNuovo> file;
    QSizeF carta; // twips
    QString titolo;
    bool errore = false;
    qint64 posizione = 0;
    // Index 0 is the free entry of the cross-reference table; objects 1 to 4 are reserved here and
    // written by chiudi, while nuovoOggetto hands out 5 onwards.
    std::vector<qint64> posizioni{0, 0, 0, 0, 0}; // by object number; 1 catalog, 2 pages, 3 info, 4 resources
    std::vector<int> pagine;

    struct ChiaveFont {
        QString famiglia;
        // A key per face, so each face is loaded and embedded once, however many controls use it.
        int grassetto, corsivo;
        bool operator<(const ChiaveFont &a) const
        {
            return std::tie(famiglia, grassetto, corsivo) < std::tie(a.famiglia, a.grassetto, a.corsivo);
        }
    };
    std::map<ChiaveFont, int> indiciFont;
    std::vector<std::unique_ptr<FontPdf>> font;
    std::map<qint64, int> indiciImmagini; // QImage::cacheKey -> number in immagini
    std::vector<int> immagini;             // object numbers

    // The page being written.
    QByteArray contenuto;
    // What the current content stream has already set, so text objects, font, colour and line
    // width are written only when they change; aggiungiPagina resets it all.
    bool inTesto = false;
    int fontCorrente = -1;
    double puntiCorrenti = -1;
    QRgb riempimento = qRgb(0, 0, 0);
    QByteArray percorso; // lines not stroked yet, all of the width below
    double spessorePercorso = -1;
    double spessoreCorrente = -1;

    // After a failed write the later ones are skipped, but posizione still grows, so the offsets
    // it records are those of a complete write.
    void scrivi(const QByteArray &dati)
    {
        if (errore)
            return;
        if (file->dispositivo().write(dati) != dati.size())
            errore = true;
        posizione += dati.size();
    }
    int nuovoOggetto()
    {
        posizioni.push_back(0);
        return static_cast<int>(posizioni.size()) - 1;
    }
    // Page streams are compressed on the thread pool while the next pages are drawn; they are
    // written as they come back, in order, a few at most waiting.
    struct FlussoInAttesa {
        int numero;
        std::future<QByteArray> corpo;
    };
    std::deque<FlussoInAttesa> inAttesa;

    // The page stream is compressed at level 1 on the global pool. The promise is shared so the
    // copied task can fulfil it, and an exception comes back through get(). Then the finished
    // streams at the front are written in order, and the front one is waited on whenever more than
    // massimo are queued: with 8 threads, 16.
    void accodaFlusso(int numero, QByteArray dati)
    {
        auto promessa = std::make_shared<std::promise<QByteArray>>();
        inAttesa.push_back({numero, promessa->get_future()});
        QThreadPool::globalInstance()->start([promessa, dati = std::move(dati)] {
            try {
                promessa->set_value(flusso(QByteArray(), dati, 1));
            } catch (...) {
                promessa->set_exception(std::current_exception());
            }
        });
        const size_t massimo = size_t(std::max(2, QThreadPool::globalInstance()->maxThreadCount())) * 2;
        while (!inAttesa.empty()
               && (inAttesa.size() > massimo
                   || inAttesa.front().corpo.wait_for(std::chrono::seconds(0)) == std::future_status::ready))
            scriviPrimoInAttesa();
    }
    void scriviPrimoInAttesa()
    {
        FlussoInAttesa primo = std::move(inAttesa.front());
        inAttesa.pop_front();
        scriviOggetto(primo.numero, primo.corpo.get());
    }

    // The offset is recorded before the header, as the cross-reference table needs.
    void scriviOggetto(int numero, const QByteArray &corpo)
    {
        posizioni[static_cast<size_t>(numero)] = posizione;
        QByteArray testa;
        testa << numero << " 0 obj\n";
        scrivi(testa);
        scrivi(corpo);
        scrivi("\nendobj\n");
    }

    // Loads a face on first use and throws pdfNonScritto when it cannot be embedded. `indice` is
    // the resource name /F<indice>, the same number chiudi gives that font.
    FontPdf *fontDi(const Carattere &c, int &indice)
    {
        const ChiaveFont chiave{c.famiglia, c.grassetto, c.corsivo};
        auto trovato = indiciFont.find(chiave);
        if (trovato == indiciFont.end()) {
            std::unique_ptr<FontPdf> nuovo = FontPdf::carica(c);
            if (!nuovo)
                throw ErroreReport::pdfNonScritto(file->percorso());
            font.push_back(std::move(nuovo));
            trovato = indiciFont.emplace(chiave, static_cast<int>(font.size()) - 1).first;
        }
        indice = trovato->second;
        return font[static_cast<size_t>(indice)].get();
    }

    void chiudiTesto()
    {
        if (inTesto) {
            contenuto << "ET\n";
            inTesto = false;
        }
    }
    // All queued lines are stroked with one S; the width is written only when it differs from the
    // last one written.
    void tracciaPercorso()
    {
        if (percorso.isEmpty())
            return;
        if (spessorePercorso != spessoreCorrente) {
            contenuto << spessorePercorso << " w\n";
            spessoreCorrente = spessorePercorso;
        }
        contenuto << percorso << "S\n";
        percorso.clear();
    }
    // Called before any drawing that is not text and not a line, so open text is closed and
    // pending lines are drawn under it in page order.
    void grafica()
    {
        chiudiTesto();
        tracciaPercorso();
    }
    // Sets only the fill colour; strokes stay in the black set when the page begins. 255, 128, 0
    // gives "1 0.5 0 rg".
    void colore(QRgb c)
    {
        if (c == riempimento)
            return;
        riempimento = c;
        contenuto << qRed(c) / 255.0 << " " << qGreen(c) / 255.0 << " " << qBlue(c) / 255.0 << " rg\n";
    }

    // Consecutive lines of one width build a single path; a new width strokes the path so far
    // first.
    void linea(double spessore, const QPointF &da, const QPointF &a)
    {
        chiudiTesto();
        if (spessore != spessorePercorso)
            tracciaPercorso();
        spessorePercorso = spessore;
        percorso << da.x() << " " << da.y() << " m " << a.x() << " " << a.y() << " l\n";
    }
    // -1 means no border. The fill colour is left as set, and colore compares against it next
    // time.
    void rettangolo(const QRectF &r, std::optional<QColor> sfondo, double spessore)
    {
        grafica();
        if (sfondo) {
            colore(sfondo->rgb());
            contenuto << r.x() << " " << r.y() << " " << r.width() << " " << r.height() << " re f\n";
        }
        if (spessore >= 0) {
            if (spessore != spessoreCorrente) {
                contenuto << spessore << " w\n";
                spessoreCorrente = spessore;
            }
            contenuto << r.x() << " " << r.y() << " " << r.width() << " " << r.height() << " re S\n";
        }
    }

    // Background and border come first, so the text lies on top. The font size in twips gives the
    // scale from font units: 10 pt is 200 twips, and in a 2048-unit font each unit is 200/2048
    // twips.
    void scritta(const Controllo &c, const TestoAdattato &scritta, const QRectF &box)
    {
        if (c.sfondo || c.bordo)
            rettangolo(box, c.sfondo, c.bordo ? double(SpessoreBordo) : -1.0);
        if (scritta.righe.isEmpty())
            return;
        int indice = -1;
        FontPdf *f = fontDi(c.carattere, indice);
        const double punti = scritta.punti * 20.0; // the font size in twips
        const double scala = punti / f->unita();

        // The lines as the page model fitted them; where each starts, and whether any runs out of
        // the box (it should not: then it is clipped as the painter clips it).
        const double passo = scritta.passo;
        // Half a twip of slack before a line count or width counts as running out.
        bool fuori = scritta.righe.size() * passo > box.height() + 0.5;
        QVarLengthArray<QVarLengthArray<quint32, 64>, 1> glifi(scritta.righe.size());
        QVarLengthArray<double, 4> partenze;
        for (qsizetype k = 0; k < scritta.righe.size(); ++k) {
            auto &g = glifi[k];
            f->glifi(scritta.righe[k], g);
            qsizetype a = g.size();
            // Trailing spaces are left out only of the width used for aligning; their glyphs are
            // still written. A 1200-twip line centred in a 2000-twip box starts 400 twips in.
            while (a > 0 && f->spazio(g[a - 1]))
                --a;
            const double larghezza = f->larghezza(g, 0, a) * scala;
            if (larghezza > box.width() + 0.5)
                fuori = true;
            double x = box.left();
            if (c.allineamento == Allineamento::Destra)
                x = box.right() - larghezza;
            else if (c.allineamento == Allineamento::Centro)
                x = box.left() + (box.width() - larghezza) / 2.0;
            partenze.append(x);
        }

        // The Q that ends the clip restores the fill colour as it was at q, so the tracked colour
        // must be set back too.
        const QRgb primaDelRitaglio = riempimento;
        if (fuori) {
            grafica();
            contenuto << "q " << box.x() << " " << box.y() << " " << box.width() << " " << box.height() << " re W n\n";
        } else {
            tracciaPercorso();
        }
        colore(qRgb(0, 0, 0));
        // Every new text object sets its font again, whatever was set before.
        if (!inTesto) {
            contenuto << "BT\n";
            inTesto = true;
            fontCorrente = -1;
        }
        if (indice != fontCorrente || punti != puntiCorrenti) {
            contenuto << "/F" << indice << " " << punti << " Tf\n";
            fontCorrente = indice;
            puntiCorrenti = punti;
        }
        for (qsizetype k = 0; k < partenze.size(); ++k) {
            // Each baseline sits the font's ascent below the box top plus one step per line; the
            // -1 in Tm flips the glyphs upright against the page's downward y.
            const double base = box.top() + f->ascendente() * scala + k * passo;
            const auto &g = glifi[k];
            contenuto << "1 0 0 -1 " << partenze[k] << " " << base << " Tm ";
            scriviGlifi(contenuto, g, 0, g.size());
            contenuto << " Tj\n";
        }
        if (fuori) {
            chiudiTesto();
            contenuto << "Q\n";
            // The colour saved before the clip is back.
            riempimento = primaDelRitaglio;
        }
    }

    // A picture is written once per cacheKey and drawn by name on each use; its object is written
    // at once, not queued with the page streams.
    void immagine(const QImage &originale, const QRectF &box)
    {
        if (originale.isNull() || box.isEmpty())
            return;
        grafica();
        const qint64 chiave = originale.cacheKey();
        auto trovata = indiciImmagini.find(chiave);
        if (trovata == indiciImmagini.end()) {
            // The picture laid on white paper, as it prints.
            QImage rgb(originale.size(), QImage::Format_RGB888);
            rgb.fill(Qt::white);
            {
                QPainter p(&rgb);
                p.drawImage(0, 0, originale);
            }
            QByteArray pixel;
            pixel.reserve(qsizetype(rgb.width()) * rgb.height() * 3);
            for (int y = 0; y < rgb.height(); ++y)
                pixel.append(reinterpret_cast<const char *>(rgb.constScanLine(y)), qsizetype(rgb.width()) * 3);
            QByteArray dizionario;
            dizionario << "/Type /XObject /Subtype /Image /Width " << rgb.width() << " /Height " << rgb.height()
                       << " /ColorSpace /DeviceRGB /BitsPerComponent 8";
            const int numero = nuovoOggetto();
            scriviOggetto(numero, flusso(dizionario, pixel, 6));
            immagini.push_back(numero);
            trovata = indiciImmagini.emplace(chiave, static_cast<int>(immagini.size()) - 1).first;
        }
        // Fitted inside the box keeping its aspect ratio, and centred: 400x200 in a 1000x1000 box
        // becomes 1000x500, top 250 twips down.
        const QSizeF misura = QSizeF(originale.size()).scaled(box.size(), Qt::KeepAspectRatio);
        QRectF dove(QPointF(), misura);
        dove.moveCenter(box.center());
        // The image unit square is mapped with a negative height from its bottom edge, because y
        // runs downward in this content stream.
        contenuto << "q " << dove.width() << " 0 0 " << -dove.height() << " " << dove.left() << " " << dove.bottom()
                  << " cm /Im" << trovata->second << " Do Q\n";
    }
};

// Runs FontPdf::carica, the same test fontDi makes, once for each distinct face used by a text
// control, so a layout that passes it does not make fontDi throw for a face that cannot be
// embedded.
bool ScritturaPdf::fontIncorporabili(const LayoutReport &layout)
{
    std::set<std::tuple<QString, bool, bool>> visti;
    for (const Sezione &s : layout.sezioni)
        for (const Controllo &c : s.controlli) {
            if (c.tipo != TipoControllo::Etichetta && c.tipo != TipoControllo::Testo)
                continue;
            if (!visti.insert({c.carattere.famiglia, c.carattere.grassetto, c.carattere.corsivo}).second)
                continue;
            if (!FontPdf::carica(c.carattere))
                return false;
        }
    return true;
}

// A file that cannot be created becomes pdfNonScritto with its reason. The header's second line is
// the usual comment of bytes above 127 that marks the file as binary.
ScritturaPdf::ScritturaPdf(const QString &file, const QSizeF &cartaTwips, const QString &titolo) : d(std::make_unique<Stato>())
{
    try {
        d->file.emplace(file);
    } catch (const Errore &motivo) {
        throw ErroreReport::pdfNonScritto(motivo);
    }
    d->carta = cartaTwips;
    d->titolo = titolo;
    d->scrivi("%PDF-1.4\n%\xE2\xE3\xCF\xD3\n");
}

ScritturaPdf::~ScritturaPdf() = default;

// Each page starts from a clean stream state. The matrix scales by 0.05, twips to points, and
// flips y about the paper's height: 16838 twips tall is 841.9 points. Caps 2 are square, joins 2
// bevel.
void ScritturaPdf::aggiungiPagina(const ContestoPagina &contesto, const Pagina &pagina)
{
    Stato &s = *d;
    s.contenuto.truncate(0);
    s.inTesto = false;
    s.fontCorrente = -1;
    s.puntiCorrenti = -1;
    s.riempimento = qRgb(0, 0, 0);
    s.spessoreCorrente = -1;
    s.spessorePercorso = -1;
    s.percorso.truncate(0);
    // Twips from the paper's top-left corner, y downwards; the painter's pens: square caps, bevel joins.
    s.contenuto << "0.05 0 0 -0.05 0 " << s.carta.height() / 20.0 << " cm 0 g 0 G 2 J 2 j\n";
    percorriPagina(contesto, pagina, [&s](const Sezione &, const Controllo &c, const QString &,
                                          const TestoAdattato &scritta, const QRectF &box) {
        switch (c.tipo) {
        case TipoControllo::Etichetta:
        case TipoControllo::Testo:
            s.scritta(c, scritta, box);
            break;
        case TipoControllo::Immagine:
            s.immagine(c.immagine, box);
            break;
        case TipoControllo::Riquadro:
            // A box gets a border only when its thickness is above zero.
            s.rettangolo(box, c.sfondo, c.spessore > 0 ? double(c.spessore) : -1.0);
            break;
        case TipoControllo::Linea:
            // A line runs from the box's top-left to its bottom-right; a negative thickness
            // becomes 0, the thinnest line.
            s.linea(std::max(c.spessore, 0), box.topLeft(), box.bottomRight());
            break;
        }
    });
    // Lines still pending must be stroked and text closed before the stream is handed off.
    s.grafica();
    // The stream gets its number before the page object, which is written at once while the stream
    // may come later; the cross-reference table goes by number, not by order.
    const int flussoPagina = s.nuovoOggetto();
    s.accodaFlusso(flussoPagina, std::move(s.contenuto));
    const int numero = s.nuovoOggetto();
    QByteArray oggetto;
    oggetto << "<< /Type /Page /Parent 2 0 R /Resources 4 0 R /MediaBox [0 0 " << s.carta.width() / 20.0 << " "
            << s.carta.height() / 20.0 << "] /Contents " << flussoPagina << " 0 R >>";
    s.scriviOggetto(numero, oggetto);
    s.pagine.push_back(numero);
}

// Waits for every queued page stream first. Fonts are written here because only now are all their
// glyphs known. Each font's five objects are numbered in a row from the current count, the
// numbering oggetti(primo) expects.
void ScritturaPdf::chiudi()
{
    Stato &s = *d;
    while (!s.inAttesa.empty())
        s.scriviPrimoInAttesa();
    QByteArray risorse("<< /ProcSet [/PDF /Text /ImageC] /Font << ");
    for (size_t i = 0; i < s.font.size(); ++i) {
        const int primo = static_cast<int>(s.posizioni.size());
        const std::vector<QByteArray> oggetti = s.font[i]->oggetti(primo);
        for (const QByteArray &o : oggetti)
            s.scriviOggetto(s.nuovoOggetto(), o);
        risorse << "/F" << int(i) << " " << primo << " 0 R ";
    }
    risorse << ">> /XObject << ";
    for (size_t i = 0; i < s.immagini.size(); ++i)
        risorse << "/Im" << int(i) << " " << s.immagini[i] << " 0 R ";
    risorse << ">> >>";
    s.scriviOggetto(4, risorse);
    QByteArray elenco("<< /Type /Pages /Count ");
    elenco << int(s.pagine.size()) << " /Kids [";
    for (int p : s.pagine)
        elenco << p << " 0 R ";
    elenco << "] >>";
    s.scriviOggetto(2, elenco);
    s.scriviOggetto(1, "<< /Type /Catalog /Pages 2 0 R >>");
    QByteArray info("<< /Title ");
    info << testoPdf(s.titolo) << " /Creator " << testoPdf(QStringLiteral("Quorvel")) << " /Producer "
         << testoPdf(QStringLiteral("Quorvel")) << " /CreationDate (D:"
         << QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMddHHmmss")).toLatin1() << "Z) >>";
    s.scriviOggetto(3, info);

    // Each entry is exactly 20 bytes: a 10-digit offset, generation, flag and a two-character line
    // end.
    const qint64 inizioXref = s.posizione;
    QByteArray xref("xref\n0 ");
    xref << int(s.posizioni.size()) << "\n0000000000 65535 f \n";
    for (size_t i = 1; i < s.posizioni.size(); ++i) {
        char riga[21];
        std::snprintf(riga, sizeof riga, "%010lld 00000 n \n", static_cast<long long>(s.posizioni[i]));
        xref.append(riga, 20);
    }
    xref << "trailer\n<< /Size " << int(s.posizioni.size()) << " /Root 1 0 R /Info 3 0 R >>\nstartxref\n";
    scriviIntero(xref, inizioXref);
    xref << "\n%%EOF\n";
    s.scrivi(xref);
    // A write that failed is said by the file, with why.
    try {
        // Write failures were only noted; confirming the file reports them, with their reason, as
        // pdfNonScritto.
        s.file->conferma();
    } catch (const Errore &motivo) {
        throw ErroreReport::pdfNonScritto(motivo);
    }
}

} // namespace report
