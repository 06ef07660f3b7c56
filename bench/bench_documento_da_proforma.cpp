// Measures the conversions of a pro-forma on a large database:
// - the pro-forma list of the year and register, up to the list painted, against its bare query;
//   the list's fixed cost of appearing (painted with no rows) and the bare paint of the texts it
//   shows (DisegnoNudo) are measured in the same run: shown - empty <= 2 x (bare + paint);
// - a pro-forma of 1,500 lines turned into an invoice and into a delivery note, each against the same
//   statements run bare in one transaction: conversion <= 2 x bare.
//
//   bench_documento_da_proforma <large.mdb> [runs]      (default 7)
//
// The large database comes from bench_crea_database_grande and is left as it was: the benchmark works
// on a copy in a temporary folder, working year 2025. Run it on an X server (xvfb-run -a).
#include "conversion/data/DocumentoDaProforma.h"
#include "conversion/frmDocumentoDaProforma.h"
#include "core/data/ContestoProgramma.h"
#include "core/data/modMain.h"
#include "platform/Errore.h"
#include "platform/db/Connection.h"
#include "platform/db/Query.h"
#include "platform/db/Transazione.h"
#include "platform/interaction/DialogService.h"
#include "support/ConversioniDiProva.h"
#include "support/DisegnoNudo.h"
#include "support/LimitePerScala.h"
#include "support/Misure.h"
#include "support/NessunDialogo.h"
#include "support/QueryNude.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QTemporaryDir>
#include <QTreeView>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace {

constexpr int RigheProforma = 1500;
// Each at least 1.25 times the highest of five quiet runs at every scale and below twice the
// lowest: the invoice 1.00 to 1.38, the delivery note 0.97 to 1.12; the list's ratio grows with the
// scale (0.33 to 0.42 at 0.3, 0.61 to 0.66 at 1.0), one per scale. At 0.1 the list costs a tenth of
// a millisecond over the empty list's half millisecond, and its ratio spreads over 0.15 to 0.29
// from run to run, however many turns: no limit is both.
constexpr misure::LimitiPerScala LimitiElenco{0.51, 0.65, 1.0};
constexpr double LimiteFattura = 1.8, LimiteBolla = 1.6;
const QDate Oggi(2025, 6, 30);

using misure::numero;

int proformaNude(const archivio::QueryArchivio &q)
{
    auto query = archivio::prepara(modMain::ConnessioneDB(), q);
    int righe = 0;
    qint64 somma = 0;
    while (query.next()) {
        somma += query.intero(0) + query.intero(1) + query.testo(2).size() + query.valuta(3).decimillesimi() +
                 query.testo(4).size();
        ++righe;
    }
    if (somma == -1)
        std::puts("");
    return righe;
}

// The conversion's statements without the program: the number, the header copied, the lines copied,
// and for the invoice its three instalments.
void conversioneNuda(bool fattura, qint64 proforma)
{
    db::Connection &c = modMain::ConnessioneDB();
    db::Transazione t(c);
    const QString tabella = fattura ? QStringLiteral("Fatture") : QStringLiteral("Bolle");
    auto massimo = c.prepara(QStringLiteral("SELECT MAX(NumeroDocumento) FROM %1 WHERE AnnoDocumento = 2025 AND "
                                            "NumeroRegistro = 1").arg(tabella));
    massimo.next();
    const qint64 n = massimo.intero(0) + 1;
    c.esegui(QStringLiteral("INSERT INTO %1 (IDCliente, TotaleDocumento, NumeroRegistro, TotaleIvaEsclusa, "
                            "AnnoDocumento, NumeroDocumento, DataDocumento, CodiceIva1, ImponibileIva1, ImportoIva1) "
                            "SELECT IDCliente, TotaleDocumento, NumeroRegistro, TotaleIvaEsclusa, 2025, ?, '2025-06-30', "
                            "CodiceIva1, ImponibileIva1, ImportoIva1 FROM Proforma WHERE IDFattura = ?").arg(tabella),
             {n, proforma});
    const qint64 id = c.ultimoIdInserito();
    c.esegui(QStringLiteral("INSERT INTO %1_Dettagli (%2, CodiceArticolo, Descrizione, UnitaMisura, AliquotaIva, "
                            "Quantita, Listino, PrezzoUnitario, Sconto1, Sconto2, Sconto3, TotaleRiga, IDArticolo, "
                            "CodiceIva, IDCodiceIva) SELECT ?, CodiceArticolo, Descrizione, UnitaMisura, AliquotaIva, "
                            "Quantita, Listino, PrezzoUnitario, Sconto1, Sconto2, Sconto3, TotaleRiga, IDArticolo, "
                            "CodiceIva, IDCodiceIva FROM Proforma_Dettagli WHERE IDFattura = ? ORDER BY IDRiga")
                 .arg(tabella, fattura ? QStringLiteral("IDFattura") : QStringLiteral("IDBolla")),
             {id, proforma});
    if (fattura) {
        scadenzeNude(c, id);
    }
    t.conferma();
}

} // namespace

int main(int argc, char **argv)
{
    const auto argomenti = misure::argomentiConDisplay(argc, argv, "bench_documento_da_proforma", "<large.mdb>");
    if (!argomenti)
        return 2;
    QApplication app(argc, argv);
    QTemporaryDir cartella;
    misure::NessunDialogo dialoghi;
    ui::impostaDialoghi(&dialoghi);
    try {
        if (!apriCopiaPerConversioni(argomenti->percorso, cartella))
            return 2;

        frmDocumentoDaProforma finestra;
        finestra.resize(finestra.sizeHint());
        finestra.show();
        QApplication::processEvents();
        auto *elenco = finestra.findChild<QTreeView *>(QStringLiteral("lvwFatture"));
        int righe = 0, nude = 0;
        misure::DisegnoNudo disegno;
        const std::vector<misure::MisuraPreparata> lista{
            {[] {}, [&] { nude = proformaNude(conversione::queryElencoProforma(2025, 1)); }},
            {[] {},
             [&] {
                 finestra.CaricaProforma();
                 elenco->viewport()->repaint();
                 righe = elenco->model()->rowCount();
             }},
            disegno.turno([&]() -> const QAbstractItemView & { return *elenco; }),
            // The same fill for a year without pro-formas: what making the list appear costs.
            {[] {},
             [&] {
                 contesto().annoRiferimento = QStringLiteral("1900");
                 finestra.CaricaProforma();
                 elenco->viewport()->repaint();
                 contesto().annoRiferimento = QStringLiteral("2025");
             }},
        };
        int turni = 0;
        const std::vector<double> t =
            misure::quartiliATurnoPerTempo(std::max(argomenti->prove, misure::TurniElenchiBrevi), lista, turni);

        const qint64 proforma = aggiungiProformaDiProva(RigheProforma);
        const qint64 ultimaFattura = numero(QStringLiteral("SELECT MAX(IDFattura) FROM Fatture"));
        const qint64 ultimaBolla = numero(QStringLiteral("SELECT MAX(IDBolla) FROM Bolle"));
        const auto ripristina = [&] { annullaDocumentiDaProforma(ultimaFattura, ultimaBolla); };
        const auto converti = [&](conversione::Destinazione d) {
            if (!conversione::CreaDocumentoDaProforma(d, proforma, 1, Oggi))
                std::exit(2);
        };
        const std::vector<misure::MisuraPreparata> conversioni{
            {ripristina, [&] { converti(conversione::Destinazione::Fattura); }},
            {ripristina, [&] { conversioneNuda(true, proforma); }},
            {ripristina, [&] { converti(conversione::Destinazione::DDT); }},
            {ripristina, [&] { conversioneNuda(false, proforma); }},
        };
        misure::miglioriATurno(1, conversioni);
        const std::vector<double> c = misure::miglioriATurno(argomenti->prove, conversioni);
        ripristina();

        bool entro = righe == nude;
        if (!entro)
            std::fprintf(stderr, "the list shows %d rows, the query gives %d\n", righe, nude);
        const misure::Confronto elencoProforma{t[1], t[0], t[2], t[3],
                                                misure::limitePerScala(argomenti->percorso, LimitiElenco)};
        std::printf("pro-forma conversions, year 2025, register 1, best of %d runs (the list: first quartile of %d turns)\n", argomenti->prove,
                    turni);
        std::printf("  pro-forma list, %d rows (%d texts in sight): %s\n", righe, disegno.testi(),
                    elencoProforma.figure().constData());
        misure::riportaVerifica(QStringLiteral("pro-forma list"), elencoProforma);
        entro = entro && elencoProforma.entro();
        const char *nomi[] = {"invoice", "delivery note"};
        const double limiti[] = {LimiteFattura, LimiteBolla};
        for (int i = 0; i < 2; ++i) {
            const misure::Rapporto conversione{c[2 * i], c[2 * i + 1], limiti[i], misure::LimiteRegola};
            std::printf("  %s of %d lines against the same statements bare: %s\n", nomi[i], RigheProforma,
                        conversione.figure().constData());
            misure::riportaVerifica(QString::fromLatin1(nomi[i]), conversione);
            entro = entro && conversione.entro();
        }
        finestra.close();
        contesto().chiudi();
        ui::impostaDialoghi(nullptr);
        return misure::esito(entro, argomenti->ingresso);
    } catch (const Errore &errore) {
        std::fprintf(stderr, "error %d: %s\n", errore.numero(), qPrintable(errore.descrizione()));
        return 2;
    }
}
