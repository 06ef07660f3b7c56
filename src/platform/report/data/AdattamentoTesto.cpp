#include "platform/report/data/AdattamentoTesto.h"

#include <QFont>
#include <QRawFont>
#include <QRegularExpression>

#include <cmath>
#include <limits>
#include <memory>

namespace report {
namespace {

constexpr QChar Puntini(0x2026);

// A font's design widths in ems, one lookup per character: a list page fits hundreds of texts.
class Metrica {
public:
    explicit Metrica(const Carattere &c)
    {
        QFont font(c.famiglia);
        font.setPixelSize(Em);
        font.setBold(c.grassetto);
        font.setItalic(c.corsivo);
        font.setHintingPreference(QFont::PreferNoHinting);
        m_grezzo = QRawFont::fromFont(font);
        m_bmp.assign(65536, -1.0f);
        // The line step the PDF writer uses: the font's horizontal header.
        const QByteArray head = m_grezzo.fontTable("head");
        const QByteArray hhea = m_grezzo.fontTable("hhea");
        const auto s16 = [](const QByteArray &t, int o) { return qint16((uchar(t[o]) << 8) | uchar(t[o + 1])); };
        const int unita = head.size() >= 20 ? quint16(s16(head, 18)) : 0;
        if (unita > 0 && hhea.size() >= 10)
            m_passo = double(s16(hhea, 4) - s16(hhea, 6) + std::max<int>(s16(hhea, 8), 0)) / unita;
        else if (m_grezzo.isValid())
            m_passo = (m_grezzo.ascent() + m_grezzo.descent() + m_grezzo.leading()) / Em;
    }

    double passo() const { return m_passo; }

    // The width of `testo` in ems, without the spaces that close it.
    double em(const QString &testo)
    {
        double somma = 0, finoAllUltimo = 0;
        perCarattere(testo, [&](qsizetype i, double a) {
            somma += a;
            if (testo.at(i) != QLatin1Char(' '))
                finoAllUltimo = somma;
        });
        return finoAllUltimo;
    }

    // The width of each character of `testo`, in ems (the second half of a surrogate pair: 0).
    std::vector<double> larghezze(const QString &testo)
    {
        std::vector<double> l(static_cast<size_t>(testo.size()), 0.0);
        perCarattere(testo, [&](qsizetype i, double a) { l[static_cast<size_t>(i)] = a; });
        return l;
    }

private:
    static constexpr int Em = 1000;

    // Each character's width in ems, with its position (a surrogate pair counts at its first half).
    template<typename Visita>
    void perCarattere(const QString &testo, Visita &&visita)
    {
        const QChar *c = testo.constData();
        for (qsizetype i = 0; i < testo.size(); ++i) {
            const char16_t u = c[i].unicode();
            if (!QChar::isSurrogate(u)) {
                float &a = m_bmp[u];
                if (a < 0)
                    a = static_cast<float>(avanzamento(c + i, 1));
                visita(i, a);
            } else if (QChar::isHighSurrogate(u) && i + 1 < testo.size() && QChar::isLowSurrogate(c[i + 1].unicode())) {
                visita(i, avanzamento(c + i, 2));
                ++i;
            }
        }
    }

    double avanzamento(const QChar *c, int n) const
    {
        quint32 glifo = 0;
        int trovati = 1;
        if (!m_grezzo.isValid() || !m_grezzo.glyphIndexesForChars(c, n, &glifo, &trovati) || trovati < 1)
            return 0.6;
        QPointF avanzamento;
        if (!m_grezzo.advancesForGlyphIndexes(&glifo, &avanzamento, 1, QRawFont::UseDesignMetrics))
            return 0.6;
        return avanzamento.x() / Em;
    }

    QRawFont m_grezzo;
    std::vector<float> m_bmp;
    double m_passo = 1.17;
};

// Each thread keeps its own: the fonts' files are read once per face and thread. A page uses a
// handful of faces, looked up once per text.
Metrica &metricaDi(const Carattere &c)
{
    struct Tenuta {
        QString famiglia;
        bool grassetto, corsivo;
        std::unique_ptr<Metrica> metrica;
    };
    thread_local std::vector<Tenuta> tenute;
    for (Tenuta &t : tenute)
        if (t.grassetto == c.grassetto && t.corsivo == c.corsivo && t.famiglia == c.famiglia)
            return *t.metrica;
    tenute.push_back({c.famiglia, c.grassetto, c.corsivo, std::make_unique<Metrica>(c)});
    return *tenute.back().metrica;
}

double somma(const std::vector<double> &l, qsizetype da, qsizetype a)
{
    double s = 0;
    for (qsizetype i = da; i < a; ++i)
        s += l[static_cast<size_t>(i)];
    return s;
}

// The end of [da, a) without the spaces that close it: they take no room where a line ends.
qsizetype senzaSpaziFinali(const QString &testo, qsizetype da, qsizetype a)
{
    while (a > da && testo.at(a - 1) == QLatin1Char(' '))
        --a;
    return a;
}

// The longest start of [da, a) that leaves room for "…" within `massimo` ems, with "…" after it.
QString conPuntini(const QString &testo, const std::vector<double> &l, qsizetype da, qsizetype a, double massimo,
                   double puntini)
{
    qsizetype fine = da;
    double usato = puntini;
    while (fine < a && usato + l[static_cast<size_t>(fine)] <= massimo)
        usato += l[static_cast<size_t>(fine++)];
    if (fine > da && fine < a && QChar::isLowSurrogate(testo.at(fine).unicode()))
        --fine; // never half a character
    fine = senzaSpaziFinali(testo, da, fine);
    return testo.mid(da, fine - da).replace(QLatin1Char('\n'), QLatin1Char(' ')) + Puntini;
}

struct Riga {
    qsizetype da, a; // a: without the closing spaces
};

// Greedy wrapping at spaces within `massimo` ems (and at line breaks); a word wider than the line
// stays whole on a line of its own.
std::vector<Riga> spezza(const QString &testo, const std::vector<double> &l, double massimo)
{
    std::vector<Riga> righe;
    qsizetype inizio = 0;
    const qsizetype n = testo.size();
    while (inizio <= n) {
        qsizetype fine = inizio;
        qsizetype spazio = -1;
        double larghezza = 0;
        bool pieno = false;
        while (fine < n && testo.at(fine) != QLatin1Char('\n')) {
            const bool eSpazio = testo.at(fine) == QLatin1Char(' ');
            if (eSpazio)
                spazio = fine;
            larghezza += l[static_cast<size_t>(fine)];
            if (larghezza > massimo && !eSpazio && spazio > inizio) {
                pieno = true;
                break;
            }
            ++fine;
        }
        if (pieno) {
            righe.push_back({inizio, senzaSpaziFinali(testo, inizio, spazio)});
            inizio = spazio + 1;
            continue;
        }
        righe.push_back({inizio, senzaSpaziFinali(testo, inizio, fine)});
        if (fine >= n)
            break;
        inizio = fine + 1;
    }
    return righe;
}

} // namespace

bool eCifra(const QString &testo)
{
    static const QRegularExpression cifra(QStringLiteral("^[\\s()+\\-\\x{2212}€$%.,:/'0-9]*[0-9][\\s()+\\-\\x{2212}€$%.,:/'0-9]*$"));
    return cifra.match(testo).hasMatch();
}

double larghezzaTesto(const Carattere &carattere, double punti, const QString &testo)
{
    return metricaDi(carattere).em(testo) * punti * 20.0;
}

double passoRiga(const Carattere &carattere, double punti)
{
    return metricaDi(carattere).passo() * punti * 20.0;
}

TestoAdattato adattaTesto(const Controllo &c, const QString &testo, const QSizeF &box)
{
    Metrica &metrica = metricaDi(c.carattere);
    const double base = c.carattere.punti;
    const double minimo = std::min(base, PuntiMinimi);
    TestoAdattato r;
    r.punti = base;
    r.passo = metrica.passo() * base * 20.0;
    if (testo.isEmpty())
        return r;
    // Twips per em at size p: p * 20.
    const auto emDisponibili = [&](double p) { return box.width() / (p * 20.0); };

    if (!c.aCapo) {
        QString riga = testo;
        if (riga.contains(QLatin1Char('\n')))
            riga.replace(QLatin1Char('\n'), QLatin1Char(' '));
        const double em = metrica.em(riga);
        double p = base;
        if (box.width() > 0 && em * base * 20.0 > box.width()) {
            // Widths grow with the size in proportion: the size that fills the box, rounded down.
            p = std::floor(box.width() / (em * 20.0) * 100.0) / 100.0;
            if (p < minimo && !eCifra(riga)) {
                p = minimo;
                riga = conPuntini(riga, metrica.larghezze(riga), 0, riga.size(), emDisponibili(p),
                                  metrica.em(QString(Puntini)));
                r.tagliato = true;
            }
            if (p <= 0)
                p = 0.01;
            r.ridotto = true;
        }
        r.punti = p;
        r.passo = metrica.passo() * p * 20.0;
        r.larghezza = (r.tagliato ? larghezzaTesto(c.carattere, p, riga) : em * p * 20.0);
        r.righe = QStringList{riga};
        return r;
    }

    // Wrapped: the largest size at which every line fits the box's width and all lines its height.
    const std::vector<double> l = metrica.larghezze(testo);
    const auto entra = [&](double p, std::vector<Riga> &righe) {
        righe = spezza(testo, l, emDisponibili(p));
        if (righe.size() * metrica.passo() * p * 20.0 > box.height() + 0.5)
            return false;
        for (const Riga &g : righe)
            if (somma(l, g.da, g.a) > emDisponibili(p))
                return false;
        return true;
    };
    std::vector<Riga> righe;
    double p = base;
    if (box.width() <= 0 || box.height() <= 0)
        righe = spezza(testo, l, std::numeric_limits<double>::max());
    else if (!entra(base, righe)) {
        r.ridotto = true;
        if (entra(minimo, righe)) {
            double basso = minimo, alto = base;
            for (int i = 0; i < 12; ++i) {
                const double mezzo = (basso + alto) / 2.0;
                std::vector<Riga> prova;
                (entra(mezzo, prova) ? basso : alto) = mezzo;
            }
            p = std::floor(basso * 100.0) / 100.0;
            entra(p, righe);
        } else {
            p = minimo;
            righe = spezza(testo, l, emDisponibili(p));
            const double passo = metrica.passo() * p * 20.0;
            const size_t stanno = std::max<size_t>(1, static_cast<size_t>((box.height() + 0.5) / passo));
            const bool resto = righe.size() > stanno;
            righe.resize(std::min(righe.size(), stanno));
            const double puntini = metrica.em(QString(Puntini));
            for (size_t k = 0; k < righe.size(); ++k) {
                const Riga &g = righe[k];
                const bool ultima = k + 1 == righe.size();
                if (somma(l, g.da, g.a) > emDisponibili(p) || (ultima && resto)) {
                    // The last line keeps all it can of the rest of the text before its "…".
                    const qsizetype a = ultima && resto ? testo.size() : g.a;
                    r.righe << conPuntini(testo, l, g.da, a, emDisponibili(p), puntini);
                    r.tagliato = true;
                } else {
                    r.righe << testo.mid(g.da, g.a - g.da);
                }
            }
        }
    }
    if (r.righe.isEmpty())
        for (const Riga &g : righe)
            r.righe << testo.mid(g.da, g.a - g.da);
    r.punti = p;
    r.passo = metrica.passo() * p * 20.0;
    for (const QString &riga : std::as_const(r.righe))
        r.larghezza = std::max(r.larghezza, larghezzaTesto(c.carattere, p, riga));
    return r;
}

} // namespace report
