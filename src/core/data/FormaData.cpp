/*
 * The date rules for typing. The text is split at every date separator into parts, and each part
 * is checked against its digit count and, for day and month, its range. Up and Down step the part
 * under the caret through QDate arithmetic and write the whole date again in full.
 */
#include "core/data/FormaData.h"

#include "core/data/DateScritte.h"
#include "platform/Separatori.h"

namespace digitazione {

namespace {

// The digits the day, the month and the year take.
constexpr int CifreDataParte[] = {2, 2, 4};
constexpr int PartiData = 3;

} // namespace

bool FormaData::carattere(QChar c) const
{
    return separatori::cifra(c) || separatori::diData(c);
}

QList<Parte> FormaData::parti(const QString &testo) const
{
    QList<Parte> parti;
    int inizio = 0;
    // The loop runs one past the end so that the last part is added even when it is empty: "5/3/"
    // gives {0,1}, {2,1}, {4,0}.
    for (int i = 0; i <= testo.size(); ++i) {
        if (i < testo.size() && !separatori::diData(testo.at(i)))
            continue;
        parti.push_back({inizio, i - inizio});
        inizio = i + 1;
    }
    return parti;
}

QString FormaData::impossibile(const QString &testo) const
{
    const QList<Parte> gruppi = parti(testo);
    if (gruppi.size() > PartiData)
        return QStringLiteral("una data ha solo giorno, mese e anno (gg/mm/aaaa)");
    static const char *const troppe[] = {"il giorno ha al massimo due cifre", "il mese ha al massimo due cifre",
                                         "l'anno ha al massimo quattro cifre"};
    for (int i = 0; i < gruppi.size(); ++i) {
        const QStringView cifre = QStringView(testo).mid(gruppi[i].inizio, gruppi[i].lunghezza);
        if (cifre.size() > CifreDataParte[i])
            return QString::fromUtf8(troppe[i]);
        // The year gets no range check. A single digit may still grow into a valid day or month,
        // so "0" passes, while "00" or "32" fails.
        if (i == 2 || cifre.size() < 2)
            continue;
        const int valore = cifre.toInt();
        if (i == 0 && (valore < 1 || valore > 31))
            return QStringLiteral("il giorno va da 1 a 31");
        if (i == 1 && (valore < 1 || valore > 12))
            return QStringLiteral("il mese va da 1 a 12");
    }
    return {};
}

std::optional<Stato> FormaData::passo(const Stato &stato, int passi) const
{
    const std::optional<QDate> data = date::LeggiData(stato.testo);
    if (!data)
        return std::nullopt;
    const QList<Parte> prima = parti(stato.testo);
    int indice = 0;
    // A caret at the end of a part counts as inside it: caret 2 in "05/03/2027" steps the day.
    while (indice < prima.size() && stato.cursore > prima[indice].inizio + prima[indice].lunghezza)
        ++indice;
    if (indice >= prima.size() || indice >= PartiData)
        return std::nullopt;
    // Qt's addMonths and addYears keep the day within the new month, so 31/01/2027 plus one month
    // gives 28/02/2027.
    const QDate dopo = indice == 0 ? data->addDays(passi) : indice == 1 ? data->addMonths(passi) : data->addYears(passi);
    if (!date::DataAmmessa(dopo))
        return std::nullopt;
    // The date written in full, the caret where it was in the same part.
    const QString testo = date::TestoData(dopo);
    const Parte parte = parti(testo).at(indice);
    // The caret keeps its offset in the part, capped by the new length. Example: "5/3/27", caret
    // 6, year +1 gives "05/03/2028", caret 6 + min(2,4) = 8.
    const int cursore = parte.inizio + std::min(stato.cursore - prima[indice].inizio, parte.lunghezza);
    return Stato{testo, cursore, cursore};
}

} // namespace digitazione
