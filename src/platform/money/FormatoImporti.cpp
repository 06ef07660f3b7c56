#include "platform/money/FormatoImporti.h"

#include "platform/Errore.h"
#include "platform/Separatori.h"

#include <QLocale>
#include <QVarLengthArray>

#include <algorithm>
#include <cmath>
#include <limits>

namespace importi {


namespace {

// Wide enough for a total of amounts (SommaImporti) and for an amount shown with more decimals.
using Intero = SommaImporti::Intero;

constexpr Intero potenza10(int n)
{
    Intero p = 1;
    while (n-- > 0)
        p *= 10;
    return p;
}

// Divides rounding half away from zero; a single amount's in 64 bits, as the lists show thousands.
Intero dividiArrotondando(Intero valore, Intero divisore)
{
    constexpr Intero Minimo = std::numeric_limits<qint64>::min();
    constexpr Intero Massimo = std::numeric_limits<qint64>::max();
    if (valore > Minimo && valore <= Massimo && divisore <= Massimo) {
        const qint64 quoziente = qint64(valore) / qint64(divisore);
        const qint64 resto = qint64(valore) % qint64(divisore);
        return 2 * (resto < 0 ? -resto : resto) >= qint64(divisore) ? quoziente + (valore < 0 ? -1 : 1) : quoziente;
    }
    const Intero quoziente = valore / divisore;
    const Intero resto = valore % divisore;
    if (2 * (resto < 0 ? -resto : resto) >= divisore)
        return quoziente + (valore < 0 ? -1 : 1);
    return quoziente;
}

// A decimal number written with digits, an optional point for the decimals and a sign, turned into
// an integer count of 10^-decimali units, rounded half away from zero on the exact decimal digits.
// Nothing when the count does not fit 64 bits (beyond what an amount column holds).
std::optional<qint64> scalaDecimale(bool negativo, const QString &interi, const QString &frazione, int decimali)
{
    qint64 valore = 0;
    const auto aggiungi = [&valore](int cifra) {
        return !__builtin_mul_overflow(valore, 10, &valore) && !__builtin_add_overflow(valore, cifra, &valore);
    };
    for (const QChar c : interi)
        if (!aggiungi(c.unicode() - '0'))
            return std::nullopt;
    for (int i = 0; i < decimali; ++i)
        if (!aggiungi(i < frazione.size() ? frazione.at(i).unicode() - '0' : 0))
            return std::nullopt;
    if (frazione.size() > decimali && frazione.at(decimali) >= QLatin1Char('5') &&
        __builtin_add_overflow(valore, 1, &valore))
        return std::nullopt;
    return negativo ? -valore : valore;
}

// A double through its shortest exact-enough decimal text, so that 1.005 rounds as written.
qint64 scalaDouble(double numero, int decimali)
{
    if (!std::isfinite(numero))
        throw Errore(6, QStringLiteral("Overflow."));
    const double assoluto = std::abs(numero);
    const int cifreIntere = assoluto >= 1 ? int(std::floor(std::log10(assoluto))) + 1 : 0;
    const QString testo = QString::number(assoluto, 'f', std::max(0, 15 - std::max(1, cifreIntere)));
    const int punto = testo.indexOf(QLatin1Char('.'));
    const auto scalato = scalaDecimale(numero < 0, punto < 0 ? testo : testo.left(punto),
                                       punto < 0 ? QString() : testo.mid(punto + 1), decimali);
    if (!scalato)
        throw Errore(6, QStringLiteral("Overflow."));
    return *scalato;
}

// The digits of `resto` written from the last one back, ending at `p`: `decimali` of them after a
// comma, then every integer digit, at least `minimoInteri` (a zero without decimals shows its
// digit), grouped by threes. Where the text begins.
template <typename Numero>
char *cifreAllIndietro(char *p, Numero resto, int decimali, bool raggruppa, int minimoInteri)
{
    const bool zero = resto == 0;
    for (int i = 0; i < decimali; ++i) {
        *--p = char('0' + int(resto % 10));
        resto /= 10;
    }
    if (decimali > 0)
        *--p = ',';
    for (int interi = 0; resto > 0 || interi < minimoInteri || (interi == 0 && zero && decimali == 0); ++interi) {
        if (raggruppa && interi > 0 && interi % 3 == 0)
            *--p = '.';
        *--p = char('0' + int(resto % 10));
        resto /= 10;
    }
    return p;
}

// The whole text, sign included, written back from `fine`, in 64 bits whenever the number fits:
// the lists show thousands of amounts, and building them piece by piece cost more than reading
// their rows. Where the text begins.
char *scriviScalato(char *fine, Intero valore, int decimali, bool raggruppa, int minimoInteri)
{
    const bool negativo = valore < 0;
    const Intero assoluto = negativo ? -valore : valore;
    char *p = assoluto <= std::numeric_limits<quint64>::max()
                  ? cifreAllIndietro(fine, quint64(assoluto), decimali, raggruppa, minimoInteri)
                  : cifreAllIndietro(fine, assoluto, decimali, raggruppa, minimoInteri);
    if (negativo)
        *--p = '-';
    return p;
}

// Into one buffer, the text made once.
QString formattaScalato(Intero valore, int decimali, bool raggruppa, int minimoInteri)
{
    // 39 digits at most, a point every three of them, the comma, the sign.
    QVarLengthArray<char, 80> testo(qsizetype(56 + decimali + minimoInteri + minimoInteri / 3));
    char *const fine = testo.data() + testo.size();
    const char *inizio = scriviScalato(fine, valore, decimali, raggruppa, minimoInteri);
    return QString::fromLatin1(inizio, fine - inizio);
}

struct Modello {
    int decimali = 0;
    bool raggruppa = false;
    int minimoInteri = 0;
};

Modello leggiModello(const QString &modello)
{
    Modello m;
    const int punto = modello.indexOf(QLatin1Char('.'));
    const QString interi = punto < 0 ? modello : modello.left(punto);
    m.raggruppa = interi.contains(QLatin1Char(','));
    m.minimoInteri = int(interi.count(QLatin1Char('0')));
    if (punto >= 0)
        for (int i = punto + 1; i < modello.size(); ++i)
            if (modello.at(i) == QLatin1Char('0') || modello.at(i) == QLatin1Char('#'))
                ++m.decimali;
    return m;
}

Valuta importoDa(const QVariant &valore)
{
    if (valore.metaType() == QMetaType::fromType<Valuta>())
        return valore.value<Valuta>();
    switch (valore.metaType().id()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
        return Valuta::daEuro(valore.toLongLong());
    case QMetaType::Double:
    case QMetaType::Float:
        return Valuta::daDecimillesimi(scalaDouble(valore.toDouble(), 4));
    default:
        break;
    }
    const auto letto = LeggiImporto(valore.toString());
    if (!letto)
        throw Errore(Errore::TipoNonCorrispondente, QStringLiteral("Tipo non corrispondente."));
    return *letto;
}

QString formattaCentesimi(SommaImporti importo)
{
    return formattaScalato(dividiArrotondando(importo.decimillesimi(), 100), 2, true, 1);
}

// A text read as an amount (LeggiImporto's rules): the amount, or none, or none because its value
// is beyond the range, however its points are placed, or none because a point stands where a
// thousands separator cannot.
struct Lettura {
    enum Esito { NonImporto, Importo, FuoriLimite, PuntoFuoriPosto } esito = NonImporto;
    Valuta importo;
};

// Points that group thousands: one to three digits before the first, three between two of them
// and after the last. "1.5" or "12.5" is no grouping of thousands, whatever it was meant to be; nor
// is a first group that begins with 0: "0.500" is a half written with a point, not five hundred.
bool puntiDelleMigliaia(const QString &interi)
{
    bool primo = true;
    qsizetype cifre = 0; // of the group being read
    for (const QChar c : interi) {
        if (c != separatori::Migliaia) {
            ++cifre;
            continue;
        }
        if (primo ? cifre < 1 || cifre > 3 || interi.front() == QLatin1Char('0') : cifre != 3)
            return false;
        primo = false;
        cifre = 0;
    }
    return primo || cifre == 3;
}

// A number as the regional settings write it, taken apart: its sign, its integer digits (without
// the points that group them) and its decimals.
struct NumeroScritto {
    bool negativo = false;
    QString interi;
    QString frazione;
    bool puntiAlPosto = true; // the points stood only where they group thousands
};

// Points group thousands, the comma separates decimals, an optional euro sign, a leading or
// trailing minus. Nothing when the text is no number written so.
std::optional<NumeroScritto> scomponi(const QString &testo)
{
    QString t = testo.trimmed();
    t.remove(QChar(0x20AC)); // euro sign
    t = t.trimmed();
    NumeroScritto numero;
    if (t.startsWith(separatori::Meno) || t.startsWith(QLatin1Char('+'))) {
        numero.negativo = t.startsWith(separatori::Meno);
        t = t.mid(1).trimmed();
        t.remove(QChar(0x20AC));
        t = t.trimmed();
    } else if (t.endsWith(separatori::Meno)) {
        numero.negativo = true;
        t.chop(1);
        t = t.trimmed();
    }
    const int virgola = t.indexOf(separatori::Decimali);
    if (virgola != t.lastIndexOf(separatori::Decimali))
        return std::nullopt;
    numero.interi = virgola < 0 ? t : t.left(virgola);
    numero.frazione = virgola < 0 ? QString() : t.mid(virgola + 1);
    numero.puntiAlPosto = puntiDelleMigliaia(numero.interi);
    numero.interi.remove(separatori::Migliaia);
    if (numero.interi.isEmpty() && numero.frazione.isEmpty())
        return std::nullopt;
    const auto soloCifre = [](const QString &parte) {
        return std::all_of(parte.begin(), parte.end(), separatori::cifra);
    };
    if (!soloCifre(numero.interi) || !soloCifre(numero.frazione))
        return std::nullopt;
    return numero;
}

Lettura leggi(const QString &testo)
{
    const std::optional<NumeroScritto> numero = scomponi(testo);
    if (!numero)
        return {};
    const auto scalato = scalaDecimale(numero->negativo, numero->interi, numero->frazione, 4);
    if (!scalato)
        return {Lettura::FuoriLimite, {}};
    if (!numero->puntiAlPosto)
        return {Lettura::PuntoFuoriPosto, {}};
    return {Lettura::Importo, Valuta::daDecimillesimi(*scalato)};
}

} // namespace

QVariant FormattaImporto(const QVariant &valore)
{
    if (!valore.isValid() || valore.isNull() ||
        (valore.metaType().id() == QMetaType::QString && valore.toString().isEmpty()))
        return QVariant();
    return formattaCentesimi(importoDa(valore));
}

QString FormattaValuta(const QVariant &valore)
{
    if (!valore.isValid() || valore.isNull())
        throw Errore(94, QStringLiteral("Utilizzo non valido di Null."));
    return formattaCentesimi(importoDa(valore));
}

QString FormattaSomma(SommaImporti somma)
{
    return formattaCentesimi(somma);
}

QStringView ScriviImporto(Valuta importo, ImportoScritto &testo)
{
    // A single amount: 17 digits of cents at most, four points, the comma, the sign.
    char cifre[28];
    char *const fine = cifre + sizeof cifre;
    const char *inizio = scriviScalato(fine, dividiArrotondando(importo.decimillesimi(), 100), 2, true, 1);
    const auto lunghezza = std::size_t(fine - inizio);
    std::copy(inizio, static_cast<const char *>(fine), testo.begin());
    return QStringView(testo.data(), qsizetype(lunghezza));
}

std::optional<Valuta> LeggiImporto(const QString &testo)
{
    const Lettura lettura = leggi(testo);
    return lettura.esito == Lettura::Importo ? std::optional<Valuta>(lettura.importo) : std::nullopt;
}

std::optional<double> LeggiNumero(const QString &testo)
{
    const std::optional<NumeroScritto> numero = scomponi(testo);
    if (!numero || !numero->puntiAlPosto)
        return std::nullopt;
    const QString scritto = (numero->negativo ? QStringLiteral("-") : QString()) +
                            (numero->interi.isEmpty() ? QStringLiteral("0") : numero->interi) + QLatin1Char('.') +
                            (numero->frazione.isEmpty() ? QStringLiteral("0") : numero->frazione);
    bool letto = false;
    const double valore = scritto.toDouble(&letto);
    if (!letto || !std::isfinite(valore))
        return std::nullopt;
    return valore;
}

QString TestoNumeroEsatto(double numero)
{
    return QString::number(numero, 'f', QLocale::FloatingPointShortest).replace(QLatin1Char('.'), separatori::Decimali);
}

bool ImportoFuoriLimite(const QString &testo)
{
    return leggi(testo).esito == Lettura::FuoriLimite;
}

bool PuntoFuoriPosto(const QString &testo)
{
    return leggi(testo).esito == Lettura::PuntoFuoriPosto;
}

QString MotivoNonImporto(const QString &testo)
{
    switch (leggi(testo).esito) {
    case Lettura::Importo: return {};
    case Lettura::FuoriLimite: return QStringLiteral("supera l'importo massimo");
    case Lettura::PuntoFuoriPosto: return QStringLiteral("il punto separa le migliaia (1.234,56), la virgola i decimali");
    case Lettura::NonImporto: break;
    }
    return QStringLiteral("non e' un importo (si scrive 1.234,56)");
}

int LunghezzaMassimaImporto(const QString &modello)
{
    const auto lunghezza = [&modello](qint64 estremo) {
        return int(FormattaConModello(Valuta::daDecimillesimi(estremo), modello).size());
    };
    return std::max(lunghezza(std::numeric_limits<qint64>::min()), lunghezza(std::numeric_limits<qint64>::max()));
}

QString FormattaConModello(double numero, const QString &modello)
{
    const Modello m = leggiModello(modello);
    return formattaScalato(scalaDouble(numero, m.decimali), m.decimali, m.raggruppa, m.minimoInteri);
}

QString FormattaConModello(Valuta importo, const QString &modello)
{
    return FormattaConModello(SommaImporti(importo), modello);
}

QString FormattaConModello(SommaImporti somma, const QString &modello)
{
    const Modello m = leggiModello(modello);
    const Intero v = m.decimali <= 4 ? dividiArrotondando(somma.decimillesimi(), potenza10(4 - m.decimali))
                                     : somma.decimillesimi() * potenza10(m.decimali - 4);
    return formattaScalato(v, m.decimali, m.raggruppa, m.minimoInteri);
}

QString FormattaIntero(SommaImporti::Intero numero)
{
    return formattaScalato(numero, 0, true, 1);
}

} // namespace importi
