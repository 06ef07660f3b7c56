/*
 * Builds the invoice of the registration benchmarks from the articles on the program's connection
 * and opens the context it needs. fatturaDiProva reads the first articles by ID and makes one line
 * from each, with fixed quantity, price and VAT code. It then sets the totals and the one summary
 * row, and asks GeneraScadenze for the instalments. apriConFatturaDiProva opens the database,
 * loads its data and sets the year before building, because the query and the instalment reading
 * use the open connection.
 */
#include "support/FatturaDiProva.h"

#include "core/data/ContestoProgramma.h"
#include "core/data/modMain.h"
#include "platform/db/Query.h"

#include <cstdio>

documenti::DocumentoDaRegistrare fatturaDiProva(int numeroRighe)
{
    documenti::DocumentoDaRegistrare d;
    d.tipo = documenti::TipoDocumento::Fattura;
    d.registro = 1;
    d.testata.data = QDate(2025, 6, 15);
    d.testata.idCliente = 1;
    d.testata.modalitaPagamento = QStringLiteral("RI.BA. 30/60/90 GG D.F.F.M.");
    d.testata.idModalitaPagamento = 7;
    // LIMIT is bound to numeroRighe, so the result has fewer lines when the table holds fewer
    // articles.
    auto articoli = modMain::ConnessioneDB().prepara(QStringLiteral(
        "SELECT IDArticolo, CodiceMagazzino, DescrizionePrincipale FROM Articoli ORDER BY IDArticolo LIMIT ?"));
    articoli.bind(1, numeroRighe);
    while (articoli.next()) {
        documenti::RigaDettaglio r;
        // Keys follow the order of reading: r1, r2 and so on.
        r.chiave = QStringLiteral("r%1").arg(d.righe.size() + 1);
        r.idArticolo = articoli.intero(0);
        r.codice = articoli.testo(1);
        r.descrizione = articoli.testo(2);
        r.unitaMisura = QStringLiteral("Pz");
        r.quantita = Quantita::intera(2);
        r.listino = 1;
        r.prezzo = Valuta::daEuro(10);
        r.totale = Valuta::daEuro(20);
        r.codiceIva = QStringLiteral("A");
        r.idCodiceIva = 1;
        d.righe.push_back(r);
    }
    d.numeroDettagli = int(d.righe.size());
    // Every line totals 20,00, so three lines make 60,00 before VAT.
    d.totaleIvaEsclusa = Valuta::daEuro(20) * qint64(d.righe.size());
    d.importoTotaleIva = d.totaleIvaEsclusa.percentuale(Percentuale::intera(22));
    d.totaleDocumento = d.totaleIvaEsclusa + d.importoTotaleIva;
    // One summary entry, at index 0, is enough because every line has VAT code A.
    d.riepilogo[0] = {QStringLiteral("A"), 22, QStringLiteral("IVA 22%"), d.totaleIvaEsclusa, d.importoTotaleIva,
                      d.totaleDocumento};
    d.scadenze = documenti::GeneraScadenze(documenti::LeggiModalitaPagamentoScadenze(7), d.testata.data, d.registro,
                                           d.totaleDocumento);
    return d;
}


std::optional<documenti::DocumentoDaRegistrare> apriConFatturaDiProva(const QString &database, int numeroRighe)
{
    contesto().apri(database);
    contesto().caricaDati();
    contesto().annoRiferimento = QStringLiteral("2025");
    auto d = fatturaDiProva(numeroRighe);
    // The shortage is found only after building, by counting the lines the query returned.
    if (int(d.righe.size()) < numeroRighe) {
        std::fprintf(stderr, "the database holds %zu articles: %d are needed\n", d.righe.size(), numeroRighe);
        return std::nullopt;
    }
    return d;
}
