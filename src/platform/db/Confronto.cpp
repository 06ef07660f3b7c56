/*
 * Folds text by decomposing it, dropping non-spacing marks and case folding, and installs that
 * folding into SQLite as a collation and as both forms of like(). confrontaTesti and
 * accodaTestoPiegato decode and fold UTF-8 through a table that piegaTesto fills for code points
 * below U+0250; a text that leaves that range falls back to piegaTesto on the whole string. like()
 * matches pure ASCII with tolower and anything else on folded QStrings, both through one
 * backtracking matcher.
 */
#include "platform/db/Confronto.h"

#include <sqlite3.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cstring>

namespace db {

namespace {

bool soloAscii(const char *testo, int lunghezza)
{
    for (int i = 0; i < lunghezza; ++i)
        if (static_cast<unsigned char>(testo[i]) >= 0x80)
            return false;
    return true;
}

// Matches with a backtracking scan over "%": linear for the usual patterns of the searches.
template<typename Char, typename Uguali>
bool corrisponde(const Char *t, int nt, const Char *p, int np, Char escape, bool conEscape, Uguali uguali)
{
    // ripresaModello is the pattern index past the last '%', ripresaTesto where it was tried from;
    // e.g. "%b" on "ab": 'b' fails on 'a', the text resumes at 1, 'b' matches and ip reaches np.
    int it = 0, ip = 0;
    int ripresaModello = -1, ripresaTesto = 0;
    while (it < nt) {
        if (ip < np && p[ip] == Char('%')) {
            ripresaModello = ++ip;
            ripresaTesto = it;
            continue;
        }
        if (ip < np) {
            bool letterale = false;
            int passo = 1;
            Char atteso = p[ip];
            // An escape that is the last pattern character is matched as an ordinary one.
            if (conEscape && atteso == escape && ip + 1 < np) {
                atteso = p[ip + 1];
                letterale = true;
                passo = 2;
            }
            if ((!letterale && atteso == Char('_')) || uguali(atteso, t[it])) {
                ip += passo;
                ++it;
                continue;
            }
        }
        if (ripresaModello < 0)
            return false;
        ip = ripresaModello;
        it = ++ripresaTesto;
    }
    // Trailing '%' match the empty rest of the text.
    while (ip < np && p[ip] == Char('%'))
        ++ip;
    return ip == np;
}

int collazione(void *, int la, const void *a, int lb, const void *b)
{
    return confrontaTesti(static_cast<const char *>(a), la, static_cast<const char *>(b), lb);
}

void funzioneLike(sqlite3_context *contesto, int argc, sqlite3_value **argv)
{
    // SQLite passes the pattern first and the text second.
    const auto *modello = reinterpret_cast<const char *>(sqlite3_value_text(argv[0]));
    const auto *testo = reinterpret_cast<const char *>(sqlite3_value_text(argv[1]));
    if (!modello || !testo) {
        sqlite3_result_null(contesto);
        return;
    }
    const int lm = sqlite3_value_bytes(argv[0]);
    const int lt = sqlite3_value_bytes(argv[1]);
    QChar escape;
    if (argc == 3) {
        const auto *e = reinterpret_cast<const char *>(sqlite3_value_text(argv[2]));
        const QString testoEscape = e ? QString::fromUtf8(e) : QString();
        // Exactly one UTF-16 unit, so a character outside the BMP fails here too.
        if (testoEscape.size() != 1) {
            sqlite3_result_error(contesto, "ESCAPE expression must be a single character", -1);
            return;
        }
        escape = testoEscape.at(0);
    }
    bool esito;
    // Only when pattern, text and escape are all ASCII, where folding is just case and no QString
    // is built.
    if (soloAscii(modello, lm) && soloAscii(testo, lt) && (escape.isNull() || escape.unicode() < 0x80)) {
        auto uguali = [](char x, char y) {
            return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
        };
        esito = corrisponde(testo, lt, modello, lm, char(escape.unicode()), !escape.isNull(), uguali);
    } else {
        esito = corrispondeModello(QString::fromUtf8(testo, lt), QString::fromUtf8(modello, lm), escape);
    }
    sqlite3_result_int(contesto, esito ? 1 : 0);
}

} // namespace

QString piegaTesto(const QString &testo)
{
    // E.g. "CITTÀ": NFD splits À into A plus U+0300, the mark is dropped, and folding gives
    // "citta".
    const QString scomposto = testo.normalized(QString::NormalizationForm_D);
    QString risultato;
    risultato.reserve(scomposto.size());
    for (const QChar c : scomposto)
        if (c.category() != QChar::Mark_NonSpacing)
            risultato.append(c);
    return risultato.toCaseFolded();
}

namespace {

// The folded form of every code point below U+0250 (Latin letters and their accented forms),
// made once by piegaTesto itself so that both ways of comparing agree. Below that bound no
// character is a combining mark, so a text folds character by character.
constexpr char32_t LimiteLatino = 0x250;

struct Piegatura
{
    std::array<char16_t, 3> unita{};
    int lunghezza = -1; // -1: folds to more than the array holds
};

const std::array<Piegatura, LimiteLatino> &tabellaLatina()
{
    static const std::array<Piegatura, LimiteLatino> tabella = [] {
        std::array<Piegatura, LimiteLatino> t{};
        for (char32_t c = 0; c < LimiteLatino; ++c) {
            const QString piegato = piegaTesto(QString(QChar(c)));
            // Entries folding to more than three units keep lunghezza -1, so the fast readers give
            // up on them.
            if (piegato.size() <= 3) {
                t[c].lunghezza = int(piegato.size());
                for (int i = 0; i < piegato.size(); ++i)
                    t[c].unita[i] = piegato.at(i).unicode();
            }
        }
        return t;
    }();
    return tabella;
}

// The folded UTF-16 units of a UTF-8 text, one at a time, as long as it stays Latin.
class UnitaPiegate
{
public:
    static constexpr int Fine = -1;  // the text is over
    static constexpr int Altro = -2; // beyond the table, or not UTF-8: compare the slow way

    UnitaPiegate(const char *testo, int lunghezza, const std::array<Piegatura, LimiteLatino> &tabella)
        : m_p(reinterpret_cast<const unsigned char *>(testo)), m_fine(m_p + lunghezza), m_tabella(tabella)
    {
    }

    // One folded unit per call; a pending entry is emptied before the next character is decoded.
    int prossima()
    {
        while (m_inAttesa == m_attese) {
            if (m_p == m_fine)
                return Fine;
            char32_t c = *m_p;
            if (c < 0x80) {
                ++m_p;
                return m_tabella[c].unita[0]; // ASCII folds to one unit
            }
            // Only two-byte sequences with a lead of 0xC2 to 0xDF and a continuation byte; e.g. C3
            // A9 gives (0x03 << 6) | 0x29 = 0xE9, é.
            if (c < 0xC2 || c > 0xDF || m_fine - m_p < 2 || (m_p[1] & 0xC0) != 0x80)
                return Altro;
            c = ((c & 0x1F) << 6) | (m_p[1] & 0x3F);
            if (c >= LimiteLatino || m_tabella[c].lunghezza < 0)
                return Altro;
            m_p += 2;
            m_attesa = &m_tabella[c];
            m_attese = m_attesa->lunghezza;
            m_inAttesa = 0;
        }
        return m_attesa->unita[m_inAttesa++];
    }

private:
    const unsigned char *m_p;
    const unsigned char *m_fine;
    const std::array<Piegatura, LimiteLatino> &m_tabella;
    const Piegatura *m_attesa = nullptr;
    int m_attese = 0;
    int m_inAttesa = 0;
};

} // namespace

void accodaTestoPiegato(QByteArrayView utf8, QString &destinazione)
{
    const qsizetype inizio = destinazione.size();
    // A letter folds to three units at most.
    destinazione.resize(inizio + utf8.size() * 3);
    // The pointer is taken after the resize, which may move the buffer.
    char16_t *scritto = reinterpret_cast<char16_t *>(destinazione.data()) + inizio;
    UnitaPiegate unita(utf8.data(), int(utf8.size()), tabellaLatina());
    for (int u = unita.prossima(); u != UnitaPiegate::Fine; u = unita.prossima()) {
        if (u == UnitaPiegate::Altro) {
            // The units written so far are dropped and the whole text is folded the general way.
            destinazione.resize(inizio);
            destinazione.append(piegaTesto(QString::fromUtf8(utf8)));
            return;
        }
        *scritto++ = char16_t(u);
    }
    // Shrinks to the written length, the write pointer's distance from the buffer start.
    destinazione.resize(scritto - reinterpret_cast<const char16_t *>(destinazione.constData()));
}

int confrontaTesti(const char *a, int la, const char *b, int lb)
{
    // Indexes call this for every key they pass: an ASCII prefix is compared in place, the rest
    // of a Latin text folded on the fly, without building strings; anything else takes the
    // general way.
    const auto &tabella = tabellaLatina();
    const auto *ba = reinterpret_cast<const unsigned char *>(a);
    const auto *bb = reinterpret_cast<const unsigned char *>(b);
    const int n = std::min(la, lb);
    int i = 0;
    for (; i < n; ++i) {
        const unsigned ca = ba[i], cb = bb[i];
        // Stops at the first byte of a multi-byte character, so i is at a character boundary in
        // both texts.
        if ((ca | cb) >= 0x80)
            break;
        if (ca != cb && tabella[ca].unita[0] != tabella[cb].unita[0])
            return tabella[ca].unita[0] < tabella[cb].unita[0] ? -1 : 1;
    }
    if (i == la && i == lb)
        return 0;
    // Both texts are at a character boundary after the ASCII prefix.
    UnitaPiegate x(a + i, la - i, tabella), y(b + i, lb - i, tabella);
    for (;;) {
        const int ux = x.prossima();
        const int uy = y.prossima();
        if (ux == UnitaPiegate::Altro || uy == UnitaPiegate::Altro)
            break;
        if (ux != uy)
            return ux < uy ? -1 : 1;
        if (ux == UnitaPiegate::Fine)
            return 0;
    }
    const QString pa = piegaTesto(QString::fromUtf8(a, la));
    const QString pb = piegaTesto(QString::fromUtf8(b, lb));
    return pa.compare(pb);
}

bool corrispondeModello(const QString &testo, const QString &modello, QChar escape)
{
    const QString t = piegaTesto(testo);
    const QString p = piegaTesto(modello);
    const QChar e = escape.isNull() ? QChar() : piegaTesto(QString(escape)).at(0);
    return corrisponde(t.constData(), int(t.size()), p.constData(), int(p.size()), e, !escape.isNull(),
                       [](QChar x, QChar y) { return x == y; });
}

void registraConfronti(sqlite3 *handle)
{
    sqlite3_create_collation_v2(handle, NomeCollazione, SQLITE_UTF8, nullptr, collazione, nullptr);
    const int flags = SQLITE_UTF8 | SQLITE_DETERMINISTIC;
    // Both arities are replaced, with and without ESCAPE.
    sqlite3_create_function_v2(handle, "like", 2, flags, nullptr, funzioneLike, nullptr, nullptr, nullptr);
    sqlite3_create_function_v2(handle, "like", 3, flags, nullptr, funzioneLike, nullptr, nullptr, nullptr);
}

} // namespace db
