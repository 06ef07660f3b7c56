// Measures the deferred invoice on a large database:
// - the customer tree of the selection window filled, up to the tree painted, against its bare query;
// - the busiest customer's notes of its busiest month, up to the list painted, against the bare query;
//   each list's fixed cost of appearing (the same list painted with no rows) and the bare paint of
//   the texts it shows (DisegnoNudo) are measured in the same run: shown - empty <= 2 x (bare + paint);
// - 200 delivery notes of 20 lines invoiced into one invoice, against the same inserts and updates
//   written bare in one transaction: emission <= 2 x bare.
//
//   bench_fattura_da_ddt <large.mdb> [runs]      (default 7)
//
// The large database comes from bench_crea_database_grande and is left as it was: the benchmark works
// on a copy in a temporary folder, working year 2025. Run it on an X server (xvfb-run -a).
#include "archive/ModelloAlberoClienti.h"
#include "archive/data/ChiaveNodo.h"
#include "archive/data/ElenchiArchivio.h"
#include "conversion/data/BolleDaFatturare.h"
#include "conversion/data/FatturaDaDDT.h"
#include "conversion/frmFatturaDaDDT.h"
#include "core/data/ContestoProgramma.h"
#include "core/data/modMain.h"
#include "documents/data/ModalitaPagamento.h"
#include "documents/data/Scadenze.h"
#include "platform/Errore.h"
#include "platform/db/Connection.h"
#include "platform/db/Query.h"
#include "platform/db/Transazione.h"
#include "platform/interaction/DialogService.h"
#include "support/ConversioniDiProva.h"
#include "support/DisegnoNudo.h"
#include "support/Misure.h"
#include "support/NessunDialogo.h"
#include "support/QueryNude.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTreeView>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace {

constexpr int NumeroBolle = 200;
constexpr int RigheBolla = 20;
// Each at least 1.25 times the highest of five quiet runs at every scale and below twice the
// lowest (scripts/bench-limiti): the customer tree 0.98 to 1.19, the emission 1.13 to 1.18.
constexpr double LimiteAlbero = 1.9, LimiteMese = 1.15, LimiteEmissione = 1.8;
const QDate Oggi(2025, 6, 30);

using misure::nodoConChiave;
using misure::numero;

int bolleNude(const archivio::QueryArchivio &q)
{
    auto query = archivio::prepara(modMain::ConnessioneDB(), q);
    int righe = 0;
    qint64 somma = 0;
    while (query.next()) {
        somma += query.intero(0) + query.intero(1) + query.testo(2).size() + query.testo(3).size() +
                 query.testo(4).size() + query.testo(5).size() + query.intero(6) + query.testo(7).size();
        ++righe;
    }
    if (somma == -1)
        std::puts("");
    return righe;
}

// The emission's writes without the program: the header, per note its heading, its lines copied,
// its reference and its mark, then three instalments; statements prepared once per run.
void emissioneNuda(const std::vector<qint64> &bolle)
{
    db::Connection &c = modMain::ConnessioneDB();
    db::Transazione t(c);
    auto testata = c.prepara(QStringLiteral(
        "INSERT INTO Fatture (TipoDocumento, NumeroDocumento, DataDocumento, AnnoDocumento, NumeroRegistro, "
        "RiferimentoBolla, IDCliente, IDmodalitaPagamento, TotaleDocumento, CodiceIva1, ImponibileIva1, ImportoIva1) "
        "VALUES (1, 999999, '2025-06-30', 2025, 1, 'S', 1, 7, 0, 'A', 0, 0)"));
    testata.esegui();
    const qint64 id = c.ultimoIdInserito();
    auto titolo = c.prepara(QStringLiteral("INSERT INTO Fatture_Dettagli (IDFattura, CodiceArticolo, Descrizione, "
                                           "IDArticolo) VALUES (?, ' ', 'Riferimento', -5)"));
    auto righe = c.prepara(QStringLiteral(
        "INSERT INTO Fatture_Dettagli (IDFattura, CodiceArticolo, Descrizione, UnitaMisura, AliquotaIva, Quantita, "
        "Listino, PrezzoUnitario, Sconto1, Sconto2, Sconto3, TotaleRiga, IDArticolo, CodiceIva, IDCodiceIva) SELECT ?, "
        "CodiceArticolo, Descrizione, UnitaMisura, AliquotaIva, Quantita, Listino, PrezzoUnitario, Sconto1, Sconto2, "
        "Sconto3, TotaleRiga, IDArticolo, CodiceIva, IDCodiceIva FROM Bolle_Dettagli WHERE IDBolla = ? ORDER BY IDRiga"));
    auto riferimento = c.prepara(QStringLiteral(
        "INSERT INTO Fatture_RiferimentoBolle (IDFattura, DataBolla, IDBolla, NumeroBolla) VALUES (?, '2025-06-15', ?, 0)"));
    auto segna = c.prepara(QStringLiteral(
        "UPDATE Bolle SET EmessaFattura = 'S', DataFattura = '2025-06-30', NumeroFattura = 999999 WHERE IDBolla = ?"));
    for (qint64 b : bolle) {
        titolo.bindTutti({id});
        titolo.esegui();
        titolo.riavvolgi();
        righe.bindTutti({id, b});
        righe.esegui();
        righe.riavvolgi();
        riferimento.bindTutti({id, b});
        riferimento.esegui();
        riferimento.riavvolgi();
        segna.bindTutti({b});
        segna.esegui();
        segna.riavvolgi();
    }
    scadenzeNude(c, id);
    t.conferma();
}

} // namespace

int main(int argc, char **argv)
{
    const auto argomenti = misure::argomentiConDisplay(argc, argv, "bench_fattura_da_ddt", "<large.mdb>");
    if (!argomenti)
        return 2;
    QApplication app(argc, argv);
    QTemporaryDir cartella;
    misure::NessunDialogo dialoghi;
    ui::impostaDialoghi(&dialoghi);
    try {
        if (!apriCopiaPerConversioni(argomenti->percorso, cartella))
            return 2;
        const qint64 anno = 2025;
        contesto().annoRiferimento = QString::number(anno);
        const int registro = 1;
        // The busiest customer of the year's notes, its busiest month, and a customer without notes.
        const qint64 cliente = numero(QStringLiteral("SELECT IDCliente FROM Bolle WHERE AnnoDocumento = ? AND "
                                                     "NumeroRegistro = ? GROUP BY IDCliente ORDER BY count(*) DESC LIMIT 1"),
                                      {anno, registro});
        const int mese = int(numero(QStringLiteral("SELECT CAST(substr(DataDocumento, 6, 2) AS INTEGER) FROM Bolle WHERE "
                                                   "IDCliente = ? AND AnnoDocumento = ? AND NumeroRegistro = ? GROUP BY 1 "
                                                   "ORDER BY count(*) DESC LIMIT 1"),
                                    {cliente, anno, registro}));
        const qint64 senzaBolle = numero(QStringLiteral("SELECT IDCliente FROM Clienti WHERE IDCliente > 0 AND IDCliente "
                                                        "NOT IN (SELECT IDCliente FROM Bolle) ORDER BY IDCliente LIMIT 1"),
                                         {});

        frmFatturaDaDDT finestra;
        finestra.resize(finestra.sizeHint());
        finestra.show();
        QApplication::processEvents();
        auto *vistaAlbero = finestra.findChild<QTreeView *>(QStringLiteral("tvwClienti"));
        auto *elenco = finestra.findChild<QTreeView *>(QStringLiteral("lvwBolleCliente"));
        auto *modello = static_cast<ModelloAlberoClienti *>(vistaAlbero->model());
        // The tree with the months of both customers made (by their first click), laid out and
        // painted, untimed: a tree built again here is not charged to the month list painted next.
        const auto preparaMesi = [&] {
            if (modello->rowCount(modello->radice()) == 0)
                finestra.CaricaAlberoClienti();
            for (qint64 c : {cliente, senzaBolle})
                if (modello->rowCount(modello->nodoCliente(c)) == 0)
                    finestra.tvwClienti_NodeClick(modello->nodoCliente(c));
            QApplication::processEvents();
        };
        // The month node reached in the tree: the window takes it as clicked.
        const auto clic = [&](qint64 idCliente) {
            finestra.tvwClienti_NodeClick(nodoConChiave(modello, modello->nodoCliente(idCliente),
                                                        archivio::chiaveMese(mese, idCliente)));
        };
        preparaMesi();
        int righeClienti = 0, nudeClienti = 0, righeMese = 0, nudeMese = 0;
        // The tree's measures and the month's take their turns apart: a month listed right after
        // the tree was built again would find the processor's caches full of the tree.
        // The bare names read with the tree there, as the window holds it when it is filled again.
        const auto alberoPieno = [&] {
            if (modello->rowCount(modello->radice()) == 0)
                finestra.CaricaAlberoClienti();
            QApplication::processEvents();
        };
        misure::DisegnoNudo disegnoAlbero, disegnoMese;
        const std::vector<misure::MisuraPreparata> albero{
            {alberoPieno, [&] { nudeClienti = misure::nomiNudi(archivio::queryClientiArchivio()); }},
            {[] {},
             [&] {
                 finestra.CaricaAlberoClienti();
                 vistaAlbero->viewport()->repaint();
                 righeClienti = modello->rowCount(modello->radice());
             }},
            disegnoAlbero.turno([&]() -> const QAbstractItemView & { return *vistaAlbero; }),
            {[] {},
             [&] {
                 modello->impostaClienti({});
                 vistaAlbero->viewport()->repaint();
             }},
        };
        const std::vector<misure::MisuraPreparata> meseDelCliente{
            {preparaMesi,
             [&] { nudeMese = bolleNude(conversione::queryBolleDaFatturare(anno, registro, cliente, mese)); }},
            {preparaMesi,
             [&] {
                 clic(cliente);
                 elenco->viewport()->repaint();
                 righeMese = elenco->model()->rowCount();
             }},
            disegnoMese.turno([&]() -> const QAbstractItemView & { return *elenco; }),
            {preparaMesi,
             [&] {
                 clic(senzaBolle);
                 elenco->viewport()->repaint();
             }},
        };
        const int minimo = std::max(argomenti->prove, misure::TurniElenchiBrevi);
        int turniAlbero = 0, turniMese = 0;
        const std::vector<double> t = misure::quartiliATurnoPerTempo(minimo, albero, turniAlbero);
        preparaMesi();
        const std::vector<double> m = misure::quartiliATurnoPerTempo(minimo, meseDelCliente, turniMese);

        // The emission: 200 notes of 20 lines, put back after each run.
        const std::vector<qint64> bolle = aggiungiBolleDiProva(NumeroBolle, RigheBolla);
        const conversione::RichiestaFatturaDaDDT richiesta{bolle, registro, Oggi};
        const auto emetti = [&] {
            if (!conversione::EmettiFatturaDaDDT(richiesta))
                std::exit(2);
        };
        const auto ripristina = [&] { annullaFattureDiProva(bolle); };
        const std::vector<misure::MisuraPreparata> turniEmissione{{ripristina, emetti},
                                                                   {ripristina, [&] { emissioneNuda(bolle); }}};
        misure::miglioriATurno(1, turniEmissione);
        const std::vector<double> e = misure::miglioriATurno(argomenti->prove, turniEmissione);
        ripristina();

        bool entro = righeClienti == nudeClienti && righeMese == nudeMese;
        if (!entro)
            std::fprintf(stderr, "rows shown %d/%d, rows of the queries %d/%d\n", righeClienti, righeMese, nudeClienti,
                         nudeMese);
        std::printf("deferred invoice, year %lld, register %d, customer %lld, month %d, best of %d runs (first quartiles: the "
                    "tree of %d turns, the month of %d)\n",
                    anno, registro, cliente, mese, argomenti->prove, turniAlbero, turniMese);
        const misure::Confronto alberoClienti{t[1], t[0], t[2], t[3], LimiteAlbero};
        const misure::Confronto elencoMese{m[1], m[0], m[2], m[3], LimiteMese};
        std::printf("  customer tree, %d rows (%d texts in sight): %s\n", righeClienti, disegnoAlbero.testi(),
                    alberoClienti.figure().constData());
        std::printf("  busiest customer's month, %d rows (%d texts in sight): %s\n", righeMese, disegnoMese.testi(),
                    elencoMese.figure().constData());
        const misure::Rapporto emissione{e[0], e[1], LimiteEmissione, misure::LimiteRegola};
        std::printf("  emission of %d notes x %d lines against the same writes bare: %s\n", NumeroBolle, RigheBolla,
                    emissione.figure().constData());
        misure::riportaVerifica(QStringLiteral("customer tree"), alberoClienti);
        misure::riportaVerifica(QStringLiteral("busiest customer's month"), elencoMese);
        misure::riportaVerifica(QStringLiteral("emission"), emissione);
        entro = entro && alberoClienti.entro() && elencoMese.entro() && emissione.entro();
        finestra.close();
        contesto().chiudi();
        ui::impostaDialoghi(nullptr);
        return misure::esito(entro, argomenti->ingresso);
    } catch (const Errore &errore) {
        std::fprintf(stderr, "error %d: %s\n", errore.numero(), qPrintable(errore.descrizione()));
        return 2;
    }
}
