#include "platform/db/RicercaPerInizio.h"

#include "platform/db/Confronto.h"
#include "platform/db/Query.h"

namespace db {

namespace {

const QChar Escape = QLatin1Char('\\');

QString modelloLetterale(const QString &prefisso)
{
    QString modello;
    modello.reserve(prefisso.size() + 1);
    for (const QChar c : prefisso) {
        if (c == Escape || c == QLatin1Char('%') || c == QLatin1Char('_'))
            modello.append(Escape);
        modello.append(c);
    }
    return modello + QLatin1Char('%');
}

} // namespace

int CondizioneInizio::lega(Query &query, int primo) const
{
    for (const Parametro &valore : valori)
        query.bind(primo++, valore);
    return primo;
}

QString limiteSuperiore(const QString &prefisso)
{
    // The collation orders texts by their folded form, so the texts beginning with the prefix are
    // the folded ones from it up to the same text with its last character raised to the next one
    // that a folded text can hold. When no character is above it, the shorter prefix is raised.
    QString limite = piegaTesto(prefisso);
    while (!limite.isEmpty()) {
        const char16_t ultimo = limite.back().unicode();
        limite.chop(1);
        if (QChar::isLowSurrogate(ultimo)) {
            limite.chop(1); // the whole pair: raising half of it would not be a character
            continue;
        }
        for (char32_t c = char32_t(ultimo) + 1; c <= 0xFFFF; ++c) {
            if (QChar::isSurrogate(c))
                continue;
            const QString candidato = limite + QChar(char16_t(c));
            if (piegaTesto(candidato) == candidato)
                return candidato;
        }
    }
    return {};
}

CondizioneInizio iniziaCon(const QString &colonna, const QString &prefisso)
{
    const QString simile = QStringLiteral("%1 LIKE ? ESCAPE '\\'").arg(colonna);
    if (prefisso.isEmpty())
        return {simile, {QStringLiteral("%")}}; // every stored text: nothing for an index to narrow
    const QString da = piegaTesto(prefisso);
    const QString a = limiteSuperiore(prefisso);
    if (a.isEmpty())
        return {QStringLiteral("(%1 >= ? AND %2)").arg(colonna, simile), {da, modelloLetterale(prefisso)}};
    return {QStringLiteral("(%1 >= ? AND %1 < ? AND %2)").arg(colonna, simile), {da, a, modelloLetterale(prefisso)}};
}

} // namespace db
