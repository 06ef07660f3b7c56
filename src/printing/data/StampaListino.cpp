/*
 * Prepares the price-list print from one list's articles. QueryListino builds the SQL. The filter
 * column can only come from a fixed pair of names, and the search text goes in as an escaped LIKE
 * parameter. PreparaStampaListino reads the rows, with Prezzo already formatted for printing, and
 * tells the user when nothing matches. It then sets the layout name, an optional title label and
 * the heading controls. The heading uses the first row's list description, and the rows become the
 * main data.
 */
#include "printing/data/StampaListino.h"

#include "core/data/modMain.h"
#include "platform/Errore.h"
#include "platform/db/Query.h"
#include "platform/interaction/DialogService.h"
#include "printing/data/RecordsetStampa.h"
#include "printing/data/RigheQuery.h"

#include <QStringList>

namespace modStampe {

namespace {

// The article columns a filter may name; the name enters the SQL only from here.
QString campoAmmesso(const QString &campo)
{
    // Returns the canonical spelling, so "codicemagazzino" enters the SQL as "CodiceMagazzino".
    static const QStringList campi{QStringLiteral("CodiceMagazzino"), QStringLiteral("DescrizionePrincipale")};
    for (const QString &nome : campi)
        if (nome.compare(campo, Qt::CaseInsensitive) == 0)
            return nome;
    // Any other name throws before any SQL is built, so a filter column never comes from the
    // caller's text.
    throw Errore(3265, QStringLiteral("Elemento non trovato nell'insieme corrispondente al nome richiesto: %1.").arg(campo));
}

// "contains `testo`" as a LIKE pattern with "\" as its escape: the text's own "%", "_" and "\"
// stand for themselves.
QString modelloContiene(const QString &testo)
{
    QString modello = testo;
    // The backslash is doubled first; otherwise the backslashes added for "%" and "_" would be
    // doubled too. For example, "10%_a" becomes "%10\%\_a%".
    modello.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
    modello.replace(QLatin1Char('%'), QStringLiteral("\\%"));
    modello.replace(QLatin1Char('_'), QStringLiteral("\\_"));
    return QLatin1Char('%') + modello + QLatin1Char('%');
}

} // namespace

db::Query QueryListino(int idListino, int ordine, const QString &campo, const QString &testo)
{
    // Both must be non-empty; otherwise no LIKE clause is added and the second parameter is never
    // bound.
    const bool filtro = !campo.isEmpty() && !testo.isEmpty();
    // The WHERE on DescrizioneListini.IDListino drops the rows the LEFT JOINs keep with no price
    // in a list. Only articles priced in this list remain, and all of them carry the same
    // Descrizione.
    QString sql = QStringLiteral(
        "SELECT Articoli.CodiceMagazzino AS CodiceMagazzino, Articoli.DescrizionePrincipale AS DescrizionePrincipale, "
        "Articoli.UnitaMisura AS UnitaMisura, TabellaCodiciIva.AliquotaIva AS AliquotaIva, "
        "ListiniPrezzi.Prezzo AS Prezzo, DescrizioneListini.IDListino AS IDListino, "
        "DescrizioneListini.Descrizione AS Descrizione "
        "FROM Articoli LEFT JOIN ListiniPrezzi ON Articoli.IDArticolo = ListiniPrezzi.IDArticolo "
        "LEFT JOIN DescrizioneListini ON DescrizioneListini.IDListino = ListiniPrezzi.IDListino "
        "LEFT JOIN TabellaCodiciIva ON TabellaCodiciIva.IDCodiceIva = Articoli.IDCodiceIva "
        "WHERE DescrizioneListini.IDListino = ?");
    // Only the whitelisted column name is pasted into the SQL; the search text stays a bound
    // parameter.
    if (filtro)
        sql += QStringLiteral(" AND Articoli.%1 LIKE ? ESCAPE '\\'").arg(campoAmmesso(campo));
    // Any ordine other than 0 or 1 adds no ORDER BY.
    if (ordine == 0)
        sql += QStringLiteral(" ORDER BY Articoli.CodiceMagazzino");
    else if (ordine == 1)
        sql += QStringLiteral(" ORDER BY Articoli.DescrizionePrincipale");

    auto query = modMain::ConnessioneDB().prepara(sql);
    // Parameters are numbered in the order of the "?" marks: first the list id, then the LIKE
    // pattern when there is a filter.
    query.bind(1, idListino);
    if (filtro)
        query.bind(2, modelloContiene(testo));
    return query;
}

std::optional<PreparazioneStampa> PreparaStampaListino(int idListino, int ordine, const QString &campo,
                                                       const QString &testo, const QString &titolo,
                                                       const GeometriaIntestazioneListino &layout)
{
    auto query = QueryListino(idListino, ordine, campo, testo);
    // The layout prints the price as it finds it.
    report::TabellaReport articoli = LeggiRighe(query, {QStringLiteral("Prezzo")});
    // With no rows, the user is told and nothing is returned, so no empty preview is opened.
    if (articoli.righe() == 0) {
        ui::messaggio(QStringLiteral("Non esistono articoli a listino corrispondenti al criterio di ricerca."),
                      ui::Icona::Informazione, QStringLiteral("Stampa listino"));
        return std::nullopt;
    }

    PreparazioneStampa stampa;
    stampa.layout = QStringLiteral("arptListinovb");
    if (!titolo.isEmpty()) {
        // A label in section "H" with only its text set, so everything else keeps the layout's
        // value.
        ImpostazioneControllo etichetta{QStringLiteral("H"), QStringLiteral("lblTitolo"), {}, {}, {}, {}};
        etichetta.testo = titolo;
        stampa.controlli.push_back(etichetta);
    }
    for (ImpostazioneControllo &controllo :
         ImpostaIntestazioneListino(articoli.valore(0, QStringLiteral("Descrizione")), titolo, layout))
        stampa.controlli.push_back(std::move(controllo));
    stampa.dati.principale = std::move(articoli);
    return stampa;
}

} // namespace modStampe
