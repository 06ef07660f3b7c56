#include "articles/modRicercaArticolo.h"

#include "articles/frmSelezioneArticolo.h"
#include "core/modMain.h"
#include "platform/ui/clsCursorWait.h"

namespace modRicercaArticolo {

qint32 IDArticoloSelezionato = 0;

namespace {

// The columns the pick list shows, after the key.
const QString Colonne = QStringLiteral("SELECT IDArticolo, CodiceMagazzino, CodiceBarreFornitore, CodiceFornitore, "
                                       "DescrizionePrincipale, DescrizioneSecondaria1, DescrizioneSecondaria2 "
                                       "FROM Articoli");

bool conJolly(const QString &testo)
{
    return testo.contains(QLatin1Char('%')) || testo.contains(QLatin1Char('_'));
}

// Equality under the column's collation is LIKE without wildcards, and it can use the index.
QString condizioneUguale(const QString &colonna, const QString &chiave)
{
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
    default:
        break;
    }
    auto query = modMain::ConnessioneDB().prepara(sql);
    if (Campo >= 0 && Campo <= 3)
        query.bind(1, valore);
    return query;
}

namespace {

QStringList testiRiga(const db::Query &riga)
{
    QStringList testi;
    testi.reserve(6);
    for (int colonna = 1; colonna <= 6; ++colonna)
        testi.append(riga.testo(colonna)); // NULL shows as ""
    return testi;
}

} // namespace

qint32 RicercaArticolo(const QString &Chiave, int Campo, QWidget *genitore)
{
    clsCursorWait clessidra;
    auto riga = PreparaRicerca(Chiave, Campo);
    if (!riga.next())
        return -1;
    const qint32 primo = qint32(riga.intero(0));
    QStringList testiPrimo = testiRiga(riga);
    if (!riga.next())
        return primo;

    frmSelezioneArticolo elenco(genitore);
    elenco.aggiungiRiga(ui::ModelloElencoSelezione::chiaveDaId(primo), std::move(testiPrimo));
    elenco.aggiungiRiga(ui::ModelloElencoSelezione::chiaveDaId(riga.intero(0)), testiRiga(riga));
    elenco.aggiungiRighe(riga, 0, {1, 2, 3, 4, 5, 6});
    elenco.ordinaPer(0);
    elenco.evidenziaPrimaRiga();
    elenco.exec();
    return IDArticoloSelezionato == 0 ? -2 : IDArticoloSelezionato;
}

} // namespace modRicercaArticolo
