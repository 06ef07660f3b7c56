/*
 * Turns a search kind and key into a prepared statement on the Articoli table and runs it through
 * the shared pick-list search, which returns the ID, -1 or -2 described in the header.
 */
#include "articles/modRicercaArticolo.h"

#include "articles/frmSelezioneArticolo.h"
#include "core/RicercaConSelezione.h"
#include "core/data/modMain.h"
#include "platform/db/Query.h"

namespace modRicercaArticolo {

namespace {

// The columns the pick list shows, after the key.
const QString Colonne = QStringLiteral("SELECT IDArticolo, CodiceMagazzino, CodiceBarreFornitore, CodiceFornitore, "
                                       "DescrizionePrincipale, DescrizioneSecondaria1, DescrizioneSecondaria2 "
                                       "FROM Articoli");

// True when the key holds a LIKE wildcard, either "%" or "_".
bool conJolly(const QString &testo)
{
    return testo.contains(QLatin1Char('%')) || testo.contains(QLatin1Char('_'));
}

// Equality under the column's collation is LIKE without wildcards, and it can use the index.
QString condizioneUguale(const QString &colonna, const QString &chiave)
{
    // For example, key "AB_1" gives " WHERE CodiceFornitore LIKE ?", while "AB1" gives " WHERE
    // CodiceFornitore = ?".
    return QStringLiteral(" WHERE %1 %2 ?").arg(colonna, conJolly(chiave) ? QStringLiteral("LIKE") : QStringLiteral("="));
}

} // namespace

db::Query PreparaRicerca(const QString &Chiave, int Campo)
{
    QString sql = Colonne;
    QString valore = Chiave;
    switch (Campo) {
    case 0:
        sql += QStringLiteral(" WHERE CodiceMagazzino LIKE ?");
        // Code and description are wrapped in "%" so they match anywhere: "12" becomes "%12%".
        valore = QLatin1Char('%') + Chiave + QLatin1Char('%');
        break;
    case 1:
        sql += condizioneUguale(QStringLiteral("CodiceBarreFornitore"), Chiave);
        break;
    case 2:
        sql += condizioneUguale(QStringLiteral("CodiceFornitore"), Chiave);
        break;
    case 3:
        sql += QStringLiteral(" WHERE DescrizionePrincipale LIKE ?");
        valore = QLatin1Char('%') + Chiave + QLatin1Char('%');
        break;
    // Any other kind adds no WHERE clause, so every article is listed.
    default:
        break;
    }
    auto query = modMain::ConnessioneDB().prepara(sql);
    // Binds only for kinds 0 to 3, the only statements that have a placeholder.
    if (Campo >= 0 && Campo <= 3)
        query.bind(1, valore);
    return query;
}

qint32 RicercaArticolo(const QString &Chiave, int Campo, QWidget *genitore)
{
    // Columns 1 to 6 are shown in the pick list; column 0, the ID, is what gets returned.
    auto riga = PreparaRicerca(Chiave, Campo);
    // A NULL shows as ""
    return RicercaConSelezione::Esegui(riga, {1, 2, 3, 4, 5, 6}, QString(), genitore, QStringLiteral("frmSelezioneArticolo"),
                                       [](QWidget *proprietario) { return std::make_unique<frmSelezioneArticolo>(proprietario); });
}

} // namespace modRicercaArticolo
