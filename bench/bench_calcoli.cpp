// Times the document calculator on a document of 1,000 article lines spread over five VAT codes,
// the rates and descriptions read from the VAT table of the large database, as a document window
// recomputes after each change of its lines, against a plain loop summing the same lines per VAT
// code; and adding one more line as the window does (into the line list, a new Calcola, the shown
// list laid out again and repainted with the new line scrolled into view) against the same list
// laid out again and repainted without a new line plus the plain loop. Each is a ratio with its
// limit, 1.8 for both (the rules' 2 and 2.2): above the quiet runs at every scale (1.01 to 1.25,
// 1.20 to 1.26) and below twice them, so that a calculator or an add twice as slow fails. Run it
// on an X server (xvfb-run -a without a desktop).
//
//   bench_calcoli <large.mdb> [runs]      (default 200; the measures take turns, the best counts)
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
#include <array>
#include <cstdio>
#include <cstdlib>
#include <random>

namespace {

constexpr int NumeroRighe = 1000;
// The limits the two were first given; their own are tighter (see the header).
constexpr double LimiteRegolaCalcola = 2.0, LimiteRegolaAggiunta = 2.2;
// Quiet runs measured 1.01 to 1.25 and 1.20 to 1.26 at every scale.
constexpr double LimiteRapportoCalcola = 1.8;
constexpr double LimiteRapportoAggiunta = 1.8;

// What a plain loop pays for the same totals: the line totals summed per VAT code in whole units of
// the money type, the rate of a code read when it first appears, the tax once per code to the
// cent. None of the calculator's code runs.
struct SommeNude {
    std::array<QString, documenti::NumeroGruppiIva> codici;
    std::array<qint64, documenti::NumeroGruppiIva> imponibili{};
    int usati = 0;
    qint64 imponibile = 0;
    qint64 imposta = 0;
};

SommeNude sommeNude(const std::vector<documenti::RigaDettaglio> &righe, const std::vector<VoceCodiceIva> &tabella)
{
    SommeNude s;
    std::array<int, documenti::NumeroGruppiIva> aliquote{};
    for (const auto &r : righe) {
        if (r.idArticolo < documenti::RigaDettaglio::ArticoloDigitato)
            continue;
        int g = 0;
        while (g < s.usati && s.codici[std::size_t(g)] != r.codiceIva)
            ++g;
        if (g == s.usati) {
            if (s.usati == documenti::NumeroGruppiIva)
                return {};
            s.codici[std::size_t(g)] = r.codiceIva;
            for (const auto &voce : tabella)
                if (voce.CodiceIva == r.codiceIva)
                    aliquote[std::size_t(g)] = voce.AliquotaIva;
            ++s.usati;
        }
        s.imponibili[std::size_t(g)] += r.totale.decimillesimi();
    }
    for (int g = 0; g < s.usati; ++g) {
        const qint64 imponibile = s.imponibili[std::size_t(g)];
        s.imponibile += imponibile;
        s.imposta += (imponibile / 100 * aliquote[std::size_t(g)] + 50) / 100 * 100; // to the cent, half up
    }
    return s;
}

// Where the timed plain loops leave their result, so that it is not optimised away.
volatile qint64 pozzo = 0;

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
        sommeNude(righe, codici);
        const auto calcolo = misure::miglioriATurno(prove, {[&] { calcoli.Calcola(righe); },
                                                            [&] { pozzo = sommeNude(righe, codici).imposta; }});
        const SommeNude nude = sommeNude(righe, codici);
        const bool corretto = calcoli.NumeroRigheValide() == NumeroRighe && calcoli.TotaleImportoImponibile() == attesa
                              && !calcoli.GetCodiceAliquotaIVA(documenti::NumeroGruppiIva).isEmpty()
                              && nude.imponibile == attesa.decimillesimi()
                              && nude.imposta == calcoli.TotaleImportoImposta().decimillesimi();

        // One more line on the shown list of the same document; taken away again before each run.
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
        const auto togliNuova = [&] {
            elenco.rimuovi(nuova.chiave);
            lvwDettagli.scrollToBottom();
            QCoreApplication::processEvents();
            nuova.chiave = elenco.nuovaChiave(false);
        };
        const auto aggiungi = [&] {
            elenco.aggiungi(nuova);
            calcoli.Calcola(elenco.righe());
            lvwDettagli.scrollToBottom();
            lvwDettagli.viewport()->repaint();
        };
        // The same list laid out again from its model and repainted at its bottom, and the plain
        // sums: what the add costs without the line list's insert and the calculator.
        const auto senzaRiga = [&] {
            lvwDettagli.doItemsLayout();
            lvwDettagli.scrollToBottom();
            lvwDettagli.viewport()->repaint();
            pozzo = sommeNude(elenco.righe(), codici).imposta;
        };
        togliNuova();
        aggiungi(); // warms the caches
        const auto aggiunta = misure::miglioriATurno(
            prove, std::vector<misure::MisuraPreparata>{{togliNuova, aggiungi}, {togliNuova, senzaRiga}});
        elenco.rimuovi(nuova.chiave);
        calcoli.Calcola(righe);

        const misure::Rapporto calcola{calcolo[0], calcolo[1], LimiteRapportoCalcola, LimiteRegolaCalcola};
        const misure::Rapporto aggiuntaRiga{aggiunta[0], aggiunta[1], LimiteRapportoAggiunta, LimiteRegolaAggiunta};
        std::printf("Calcola over %d article lines, %d VAT codes, best of %d runs taking turns\n", NumeroRighe,
                    documenti::NumeroGruppiIva, prove);
        std::printf("  Calcola against a plain loop summing per VAT code: %s\n", calcola.figure().constData());
        misure::riportaVerifica(QStringLiteral("Calcola"), calcola);
        std::printf("adding line 1,001 to the shown list (list, Calcola, list repainted) against the list laid out\n"
                    "and repainted with no new line plus the plain loop: %s\n",
                    aggiuntaRiga.figure().constData());
        misure::riportaVerifica(QStringLiteral("adding a line"), aggiuntaRiga);
        std::printf("  total %.2f, VAT %.2f%s\n", calcoli.TotaleImportoDocumento().comeDouble(),
                    calcoli.TotaleImportoImposta().comeDouble(), corretto ? "" : "  WRONG RESULT");
        modMain::ChiudiConnessione();
        return misure::esito(calcola.entro() && aggiuntaRiga.entro() && corretto, ingresso);
    } catch (const Errore &errore) {
        std::fprintf(stderr, "error %d: %s\n", errore.numero(), qPrintable(errore.descrizione()));
        return 1;
    }
}
