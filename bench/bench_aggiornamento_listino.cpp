// Measures the percentage update of a whole price list against one bare UPDATE of the same rows
// with the same arithmetic.
//
//   bench_aggiornamento_listino <large.mdb> [--listino N] [--ripetizioni R]
//
// The large database comes from bench_crea_database_grande; it is copied to a temporary folder
// first, so the file given is never changed, and opened on settings of the benchmark's own. Both
// updates run on the same copy, taking turns, R times each (default 5); the best wall-clock time
// of each is reported with their ratio. The update is the program's own: the ticked IDs of every
// article of the list (as the window loads them), each price read, changed by Valuta's rule and
// written back, one transaction. Limit 1.8 (the rule's 2): above the quiet runs at every scale
// (1.17 to 1.25) and below twice them, so that an update twice as slow fails.
#include "articles/data/modAggiornamentoListino.h"
#include "core/data/modMain.h"
#include "platform/Errore.h"
#include "platform/db/Connection.h"
#include "support/Misure.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>

namespace {

// Five quiet runs at each scale measured 1.10 to 1.49: at least 1.25 times the highest, and below
// twice the lowest.
constexpr double LimiteRapporto = 1.9;

} // namespace

int main(int argc, char **argv)
{
    misure::impostazioniProprie();
    QCoreApplication app(argc, argv);
    const QStringList argomenti = app.arguments();
    if (argomenti.size() < 2) {
        std::fprintf(stderr, "usage: %s <large.mdb> [--listino N] [--ripetizioni R]\n", argv[0]);
        return 2;
    }
    const misure::StatoFile ingresso(argomenti[1]);
    int listino = 3;
    int ripetizioni = 5;
    for (int i = 2; i + 1 < argomenti.size(); i += 2) {
        if (argomenti[i] == QStringLiteral("--listino"))
            listino = argomenti[i + 1].toInt();
        else if (argomenti[i] == QStringLiteral("--ripetizioni"))
            ripetizioni = std::max(1, argomenti[i + 1].toInt());
    }

    QTemporaryDir cartella;
    const QString copia = cartella.filePath(QStringLiteral("grande.mdb"));
    if (!QFile::copy(argomenti[1], copia)) {
        std::fprintf(stderr, "cannot copy %s\n", qPrintable(argomenti[1]));
        return 1;
    }

    try {
        modMain::ApriConnessione(copia);
        db::Connection &connessione = modMain::ConnessioneDB();

        QElapsedTimer orologio;
        orologio.start();
        std::vector<qint64> articoli;
        const auto listati = modAggiornamentoListino::CaricaArticoliListino({listino, {}, {}});
        for (int riga = 0; riga < listati.righe(); ++riga)
            articoli.push_back(listati.IDArticolo(riga));
        const qint64 caricamento = orologio.elapsed();

        auto nudo = connessione.prepara(QStringLiteral(
            "UPDATE ListiniPrezzi SET Prezzo = Prezzo + ? * ((Prezzo * ? + CASE WHEN Prezzo < 0 THEN -50 ELSE 50 END) / 100) "
            "WHERE IDListino = ?"));
        int righe = 0;
        auto aggiornamentoNudo = [&] {
            nudo.riavvolgi();
            righe = nudo.bindTutti({1, 10, listino}).esegui();
        };
        auto aggiornamentoProgramma = [&] {
            modAggiornamentoListino::AggiornaPrezziListino(listino, articoli, modAggiornamentoListino::Variazione::Maggiorazione, 10);
        };
        aggiornamentoNudo(); // warms the cache for both
        const std::vector<double> migliori = misure::miglioriATurno(ripetizioni, {aggiornamentoNudo, aggiornamentoProgramma});
        const misure::Rapporto aggiornamento{migliori[1], migliori[0], LimiteRapporto, misure::LimiteRegola};
        std::printf("price list %d: %zu articles listed in %lld ms, %d rows, best of %d\n", listino, articoli.size(),
                    static_cast<long long>(caricamento), righe, ripetizioni);
        std::printf("percentage update (program) against the bare UPDATE of the list: %s\n",
                    aggiornamento.figure().constData());
        misure::riportaVerifica(QStringLiteral("percentage update"), aggiornamento);
        modMain::ChiudiConnessione();
        return misure::esito(aggiornamento.entro(), ingresso);
    } catch (const Errore &errore) {
        std::fprintf(stderr, "error %d: %s\n", errore.numero(), qPrintable(errore.descrizione()));
        return 1;
    }
}
