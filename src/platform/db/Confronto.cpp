#include "platform/db/Confronto.h"

#include <sqlite3.h>

#include <algorithm>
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

int confrontaAscii(const char *a, int la, const char *b, int lb)
{
    const int n = std::min(la, lb);
    for (int i = 0; i < n; ++i) {
        const int ca = std::tolower(static_cast<unsigned char>(a[i]));
        const int cb = std::tolower(static_cast<unsigned char>(b[i]));
        if (ca != cb)
            return ca - cb;
    }
    return la - lb;
}

// Matches with a backtracking scan over "%": linear for the usual patterns of the searches.
template<typename Char, typename Uguali>
bool corrisponde(const Char *t, int nt, const Char *p, int np, Char escape, bool conEscape, Uguali uguali)
{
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
        if (testoEscape.size() != 1) {
            sqlite3_result_error(contesto, "ESCAPE expression must be a single character", -1);
            return;
        }
        escape = testoEscape.at(0);
    }
    bool esito;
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
    const QString scomposto = testo.normalized(QString::NormalizationForm_D);
    QString risultato;
    risultato.reserve(scomposto.size());
    for (const QChar c : scomposto)
        if (c.category() != QChar::Mark_NonSpacing)
            risultato.append(c);
    return risultato.toCaseFolded();
}

int confrontaTesti(const char *a, int la, const char *b, int lb)
{
    if (soloAscii(a, la) && soloAscii(b, lb))
        return confrontaAscii(a, la, b, lb);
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
    sqlite3_create_function_v2(handle, "like", 2, flags, nullptr, funzioneLike, nullptr, nullptr, nullptr);
    sqlite3_create_function_v2(handle, "like", 3, flags, nullptr, funzioneLike, nullptr, nullptr, nullptr);
}

} // namespace db
