/*
 * The rules for typing whole numbers and amounts. parti splits the text at the decimal comma into
 * units and decimals, leaving out a leading or trailing minus. impossibile checks whole numbers
 * for digits only, the largest value and length, and checks amounts for sign, comma, grouping,
 * length and the amount's limits. motivoNonValore judges the text as it is finally read, not while
 * it is being typed.
 */
#include "core/data/FormaNumero.h"

#include "core/data/NumeroDiCifre.h"
#include "platform/Separatori.h"
#include "platform/money/FormatoImporti.h"

#include <limits>

namespace digitazione {

namespace {

bool fuoriDalNumeroIntero(QChar c)
{
    return c == separatori::Decimali || c == separatori::Migliaia || c == separatori::Meno;
}

} // namespace

FormaNumero::FormaNumero(int decimali, int lunghezza, std::optional<qint64> massimo)
    : m_decimali(decimali), m_lunghezza(lunghezza), m_massimo(massimo)
{
    // With no length given, the largest value sets it: a maximum of 9999 allows 4 characters.
    if (m_lunghezza <= 0 && m_massimo)
        m_lunghezza = int(QString::number(*m_massimo).size());
}

QString FormaNumero::RegolaNumeroIntero()
{
    return QStringLiteral("il campo accetta solo numeri interi (le cifre da 0 a 9)");
}

bool FormaNumero::carattere(QChar c) const
{
    return separatori::cifra(c) || fuoriDalNumeroIntero(c);
}

QList<Parte> FormaNumero::parti(const QString &testo) const
{
    // Example "-1.234,5": sign 1, comma at 6, units {1,5}, decimals {7,1}. A trailing minus is
    // also kept out: "12-" gives units {0,2}.
    const int segno = testo.startsWith(separatori::Meno) ? 1 : 0;
    const int virgola = int(testo.indexOf(separatori::Decimali));
    int fineInteri = virgola < 0 ? int(testo.size()) : virgola;
    if (virgola < 0 && fineInteri > segno && testo.at(fineInteri - 1) == separatori::Meno)
        --fineInteri;
    QList<Parte> parti{{segno, std::max(0, fineInteri - segno)}};
    if (virgola >= 0) {
        int fine = int(testo.size());
        if (fine > virgola + 1 && testo.at(fine - 1) == separatori::Meno)
            --fine;
        parti.push_back({virgola + 1, fine - virgola - 1});
    }
    return parti;
}

QString FormaNumero::impossibile(const QString &testo) const
{
    if (m_decimali == 0) {
        for (const QChar c : testo)
            if (fuoriDalNumeroIntero(c))
                return RegolaNumeroIntero();
        // Checked only when there is text, so an empty box is never refused for its value.
        if (m_massimo && !testo.isEmpty() && !modFunzioniComuni::NumeroDiCifre(testo, *m_massimo))
            return QStringLiteral("un numero non puo' superare %1").arg(*m_massimo);
        if (m_lunghezza > 0 && testo.size() > m_lunghezza)
            return QStringLiteral("il campo accetta al massimo %1 cifre").arg(m_lunghezza);
        return {};
    }
    const qsizetype meno = testo.indexOf(separatori::Meno);
    // The minus may only be the first or the last character: "1-2" is refused, "12-" and "-12" are
    // not.
    if (testo.count(separatori::Meno) > 1 || (meno > 0 && meno != testo.size() - 1))
        return QStringLiteral("il segno meno va prima del numero");
    if (testo.count(separatori::Decimali) > 1)
        return QStringLiteral("il campo accetta una sola virgola, prima dei decimali");
    const QList<Parte> p = parti(testo);
    if (p.size() > 1) {
        const QStringView decimali = QStringView(testo).mid(p[1].inizio, p[1].lunghezza);
        if (decimali.contains(separatori::Migliaia))
            return QStringLiteral("il punto separa le migliaia, prima della virgola");
        if (decimali.size() > m_decimali)
            return QStringLiteral("il campo accetta al massimo %1 cifre decimali").arg(m_decimali);
    }
    const QStringView interi = QStringView(testo).mid(p[0].inizio, p[0].lunghezza);
    // Groups of thousands are only checked for length: "1.2345" is refused, "12.345" is not.
    if (interi.contains(separatori::Migliaia))
        for (const QStringView gruppo : interi.split(separatori::Migliaia))
            if (gruppo.size() > 3)
                return QStringLiteral("il punto separa le migliaia a gruppi di tre cifre (1.234,56)");
    if (m_lunghezza > 0 && testo.size() > m_lunghezza)
        return QStringLiteral("un importo non puo' superare i %1 caratteri").arg(m_lunghezza);
    if (importi::ImportoFuoriLimite(testo)) {
        // The limits are shown as the qint64 extremes taken as ten-thousandths, formatted with two
        // decimals.
        const auto estremo = [](qint64 decimillesimi) {
            return importi::FormattaConModello(Valuta::daDecimillesimi(decimillesimi), QStringLiteral("###,###,##0.00"));
        };
        return QStringLiteral("un importo deve essere compreso tra %1 e %2")
            .arg(estremo(std::numeric_limits<qint64>::min()), estremo(std::numeric_limits<qint64>::max()));
    }
    return {};
}

QString FormaNumero::motivoNonValore(const QString &testo) const
{
    // An empty box is no refusal here; an amount's reason comes from MotivoNonImporto rather than
    // from the typing rules.
    if (testo.isEmpty())
        return {};
    if (m_decimali == 0)
        return impossibile(testo);
    return importi::MotivoNonImporto(testo);
}

} // namespace digitazione
