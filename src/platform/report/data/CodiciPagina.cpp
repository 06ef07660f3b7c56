/*
 * Replaces the page codes of a caption with the page number, the page count or the given date,
 * copying every other character unchanged.
 */
#include "platform/report/data/CodiciPagina.h"

namespace report {

QString risolviCodiciPagina(const QString &testo, int pagina, int pagine, const QDate &oggi)
{
    if (!testo.contains(QLatin1Char('%')))
        return testo;
    QString risultato;
    risultato.reserve(testo.size() + 8);
    for (qsizetype i = 0; i < testo.size(); ++i) {
        const QChar c = testo.at(i);
        const QChar dopo = i + 1 < testo.size() ? testo.at(i + 1) : QChar();
        if (c == QLatin1Char('%') && dopo == QLatin1Char('p')) {
            risultato += QString::number(pagina);
        } else if (c == QLatin1Char('%') && dopo == QLatin1Char('P')) {
            risultato += QString::number(pagine);
        } else if (c == QLatin1Char('%') && dopo == QLatin1Char('D')) {
            risultato += oggi.toString(QStringLiteral("dd/MM/yyyy"));
        } else {
            risultato += c;
            continue;
        }
        // A replaced code takes two characters, so the index skips the letter; e.g. "Pag. %p/%P"
        // on page 2 of 5 gives "Pag. 2/5". A trailing % stays, as the character after it is the
        // null QChar.
        ++i;
    }
    return risultato;
}

} // namespace report
