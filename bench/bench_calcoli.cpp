// Times the document calculator on a document of 1,000 article lines spread over five VAT codes,
// the rates and descriptions read from the VAT table of the large database, as a document window
// recomputes after each change of its lines; and adding one more line as the window does: into the
// line list, a new Calcola, and the shown list repainted with the new line scrolled into view.
// Limit: 5 ms for each (mean of the runs). Run it on an X server (xvfb-run -a without a desktop).
//
//   bench_calcoli <large.mdb> [runs]      (default 200)
//
// The large database comes from bench_crea_database_grande; it is opened read-only (query_only) on
// settings of the benchmark's own, and only its VAT table is read.
#include "core/data/ContestoProgramma.h"
#include "core/data/clsTabellaCodiciIVA.h"
#include "core/data/modMain.h"
#include "documents/ImpostaColonneDettagli.h"
#include "documents/data/ElencoDettagli.h"
#include "documents/data/clsCalcoli.h"
#include "platform/Errore.h"
#include "support/Misure.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTreeView>
#include <QWindow>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <random>

namespace {

constexpr int NumeroRighe = 1000;
constexpr double LimiteMs = 5.0;

// Article lines as the line list holds them: codes drawn among the five, totals in whole cents.
std::vector<documenti::RigaDettaglio> documento(const std::vector<VoceCodiceIva> &codici)
{
    std::mt19937 caso(7);
    std::uniform_int_distribution<int> codice(0, documenti::NumeroGruppiIva - 1);
    std::uniform_int_distribution<qint64> centesimi(1, 999999);
    std::vector<documenti::RigaDettaglio> righe(NumeroRighe);
    for (int i = 0; i < NumeroRighe; ++i) {
        auto &r = righe[std::size_t(i)];
        const VoceCodiceIva &voce = codici[std::size_t(i < documenti::NumeroGruppiIva ? i : codice(caso))];
        r.chiave = QStringLiteral("r%1").arg(i + 1);
        r.idArticolo = i + 1;
        r.codice = QStringLiteral("ART%1").arg(i + 1, 6, 10, QLatin1Char('0'));
        r.descrizione = QStringLiteral("Articolo di prova %1").arg(i + 1);
        r.unitaMisura = QStringLiteral("Nr");
        r.quantita = Quantita::intera(1);
        r.listino = 1;
        r.totale = r.prezzo = Valuta::daCentesimi(centesimi(caso));
        r.codiceIva = voce.CodiceIva;
        r.idCodiceIva = voce.IDCodiceIva;
    }
    return righe;
}

} // namespace

int main(int argc, char **argv)
{
    if (!misure::displayDisponibile("bench_calcoli"))
        return 2;
    misure::impostazioniProprie();
    QApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s <large.mdb> [runs]\n", argv[0]);
        return 2;
    }
    const misure::StatoFile ingresso(QString::fromLocal8Bit(argv[1]));
    const int prove = argc > 2 ? std::max(1, std::atoi(argv[2])) : 200;
    if (!misure::apriInLettura(QString::fromLocal8Bit(argv[1])))
        return 2;

    try {
        contesto().caricaDati();
        const std::vector<VoceCodiceIva> &codici = contesto().tabellaIva->voci();
        if (codici.size() < std::size_t(documenti::NumeroGruppiIva)) {
            std::fprintf(stderr, "the VAT table holds %zu codes: five are needed\n", codici.size());
            return 2;
        }
        const std::vector<documenti::RigaDettaglio> righe = documento(codici);
        Valuta attesa;
        for (const auto &r : righe)
            attesa += r.totale;

        documenti::clsCalcoli calcoli; // the program's VAT table, as the windows use it
        calcoli.Calcola(righe); // warms the caches
        QElapsedTimer orologio;
        double totale = 0, peggiore = 0;
        for (int i = 0; i < prove; ++i) {
            orologio.start();
            calcoli.Calcola(righe);
            const double ms = double(orologio.nsecsElapsed()) / 1e6;
            totale += ms;
            peggiore = std::max(peggiore, ms);
        }
        const double migliore = misure::miglioriATurno(prove, {[&] { calcoli.Calcola(righe); }})[0];
        const double media = totale / prove;

        // One more line on the shown list of the same document; taken away again after each run.
        documenti::ElencoDettagli elenco;
        for (const auto &r : righe)
            elenco.aggiungi(r);
        QTreeView lvwDettagli;
        lvwDettagli.setRootIsDecorated(false);
        lvwDettagli.setUniformRowHeights(true);
        lvwDettagli.setModel(&elenco);
        modFunzioniComuni::ImpostaColonneDettagli(&lvwDettagli);
        lvwDettagli.resize(900, 300);
        lvwDettagli.show();
        QElapsedTimer comparsa;
        comparsa.start();
        while (!(lvwDettagli.windowHandle() && lvwDettagli.windowHandle()->isExposed()) && comparsa.elapsed() < 5000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        if (!lvwDettagli.windowHandle()->isExposed()) {
            std::fprintf(stderr, "the line list was never shown\n");
            return 2;
        }
        documenti::RigaDettaglio nuova = righe.back();
        double totaleAggiunta = 0, peggioreAggiunta = 0;
        for (int i = 0; i < prove; ++i) {
            nuova.chiave = elenco.nuovaChiave(false);
            orologio.start();
            elenco.aggiungi(nuova);
            calcoli.Calcola(elenco.righe());
            lvwDettagli.scrollToBottom();
            lvwDettagli.viewport()->repaint();
            const double ms = double(orologio.nsecsElapsed()) / 1e6;
            totaleAggiunta += ms;
            peggioreAggiunta = std::max(peggioreAggiunta, ms);
            elenco.rimuovi(nuova.chiave);
            QCoreApplication::processEvents();
        }
        const double mediaAggiunta = totaleAggiunta / prove;
        calcoli.Calcola(righe);

        const bool corretto = calcoli.NumeroRigheValide() == NumeroRighe && calcoli.TotaleImportoImponibile() == attesa
                              && !calcoli.GetCodiceAliquotaIVA(documenti::NumeroGruppiIva).isEmpty();
        std::printf("Calcola over %d article lines, %d VAT codes, %d runs\n", NumeroRighe, documenti::NumeroGruppiIva, prove);
        std::printf("  best %.4f ms, mean %.4f ms, worst %.4f ms (limit %.1f ms on the mean)\n", migliore, media, peggiore,
                    LimiteMs);
        std::printf("adding line 1,001: list, Calcola, list repainted\n  mean %.4f ms, worst %.4f ms (limit %.1f ms on the mean)\n",
                    mediaAggiunta, peggioreAggiunta, LimiteMs);
        std::printf("  total %.2f, VAT %.2f%s\n", calcoli.TotaleImportoDocumento().comeDouble(),
                    calcoli.TotaleImportoImposta().comeDouble(), corretto ? "" : "  WRONG RESULT");
        modMain::ChiudiConnessione();
        return misure::esito(media < LimiteMs && mediaAggiunta < LimiteMs && corretto, ingresso);
    } catch (const Errore &errore) {
        std::fprintf(stderr, "error %d: %s\n", errore.numero(), qPrintable(errore.descrizione()));
        return 1;
    }
}
