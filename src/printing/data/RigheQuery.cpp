/*
 * Turns the remaining rows of a prepared query into a table of texts whose columns keep the
 * query's names. LeggiRighe picks each column's kind once, from its name alone: amount, amount
 * printed as is, date or other. It then renders every cell through testo by that kind. Amounts go
 * through TestoImporto over the stored value. Amounts named by the caller come as "#,##0.00". Any
 * other double gets a decimal comma, and ISO dates become dd/MM/yyyy.
 */
#include "printing/data/RigheQuery.h"

#include "printing/data/RecordsetStampa.h"
#include "core/data/modFunzioniComuni.h"
#include "platform/db/Query.h"

#include <QDate>
#include <QStringList>
#include <vector>

namespace modStampe {

namespace {

// The amount columns (ten-thousandths in the file) of the tables the prints read.
bool importo(const QString &colonna)
{
    // Built once on first use: the six fixed names plus ImponibileIva1 to ImponibileIva5 and
    // ImportoIva1 to ImportoIva5, sixteen names in all.
    static const QStringList colonne = [] {
        QStringList nomi{QStringLiteral("TotaleDocumento"), QStringLiteral("ImportoTotaleIva"),
                         QStringLiteral("TotaleIvaEsclusa"), QStringLiteral("PrezzoUnitario"),
                         QStringLiteral("TotaleRiga"), QStringLiteral("Prezzo")};
        for (int k = 1; k <= 5; ++k)
            nomi << QStringLiteral("ImponibileIva%1").arg(k) << QStringLiteral("ImportoIva%1").arg(k);
        return nomi;
    }();
    return colonne.contains(colonna, Qt::CaseInsensitive);
}

bool data(const QString &colonna)
{
    static const QStringList colonne{QStringLiteral("DataDocumento"), QStringLiteral("DataFattura")};
    return colonne.contains(colonna, Qt::CaseInsensitive);
}

QString numero(double valore)
{
    // Fifteen significant digits with trailing zeros dropped, then a comma for the point, so
    // 1234.5 gives "1234,5" and 0.1 + 0.2 gives "0,3".
    return QString::number(valore, 'g', 15).replace(QLatin1Char('.'), QLatin1Char(','));
}

// genere never returns ImportoStampato; only LeggiRighe turns Importo into it for the names the
// caller lists.
enum class Genere { Altro, Importo, ImportoStampato, Data };

Genere genere(const QString &colonna)
{
    return importo(colonna) ? Genere::Importo : data(colonna) ? Genere::Data : Genere::Altro;
}

QString testo(db::Query &query, int c, Genere genere)
{
    const QVariant valore = query.valore(c);
    // An invalid value gives a null text, not an empty one, so callers can test isNull on a
    // missing joined column.
    if (!valore.isValid())
        return {};
    // Amounts are read through query.valuta from the stored value rather than from the variant, so
    // they never pass through a double.
    if (genere == Genere::Importo)
        return TestoImporto(query.valuta(c));
    if (genere == Genere::ImportoStampato)
        return modFunzioniComuni::FormattaConModello(query.valuta(c), QStringLiteral("#,##0.00"));
    // This comes before the date test, so a double in a date column prints as a number and is
    // never read as a date.
    if (valore.metaType().id() == QMetaType::Double)
        return numero(valore.toDouble());
    if (genere == Genere::Data) {
        // Only ISO text parses; any other text, or an invalid date, falls through and prints as
        // stored.
        const QDate giorno = QDate::fromString(valore.toString(), Qt::ISODate);
        if (giorno.isValid())
            return giorno.toString(QStringLiteral("dd/MM/yyyy"));
    }
    return valore.toString();
}

} // namespace

report::TabellaReport LeggiRighe(db::Query &query, const QStringList &importiStampati)
{
    QStringList nomi;
    std::vector<Genere> generi;
    for (int c = 0; c < query.numeroColonne(); ++c) {
        nomi << query.nomeColonna(c);
        const Genere g = genere(nomi.back());
        // importiStampati only promotes columns already known as amounts; a name there that is not
        // in the amount list changes nothing.
        generi.push_back(g == Genere::Importo && importiStampati.contains(nomi.back(), Qt::CaseInsensitive)
                             ? Genere::ImportoStampato
                             : g);
    }
    report::TabellaReport tabella(nomi);
    // Reads from wherever the query stands to its end, so rows already stepped over are not
    // included.
    while (query.next()) {
        QStringList riga;
        riga.reserve(nomi.size());
        for (int c = 0; c < nomi.size(); ++c)
            riga << testo(query, c, generi[static_cast<size_t>(c)]);
        tabella.aggiungiRiga(std::move(riga));
    }
    return tabella;
}

} // namespace modStampe
