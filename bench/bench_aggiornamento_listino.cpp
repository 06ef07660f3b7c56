// Measures the percentage update of a whole price list against one bare UPDATE of the same rows.
//
//   bench_aggiornamento_listino <large.mdb> [--listino N] [--ripetizioni R]
//
// The large database comes from bench_crea_database_grande; it is copied to a temporary folder
// first, so the file given is never changed. Both updates run on the same copy, alternating, R
// times each (default 5); the best time of each is reported with their ratio. The update is the
// program's own: the ticked IDs of every article of the list (as the window loads them), each
// price read, changed by Valuta's rule and written back, one transaction.
#include "articles/modAggiornamentoListino.h"
#include "core/modMain.h"
#include "platform/Errore.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList argomenti = app.arguments();
    if (argomenti.size() < 2) {
        std::fprintf(stderr, "usage: %s <large.mdb> [--listino N] [--ripetizioni R]\n", argv[0]);
        return 2;
    }
    int listino = 3;
    int ripetizioni = 5;
    for (int i = 2; i + 1 < argomenti.size(); i += 2) {
        if (argomenti[i] == QStringLiteral("--listino"))
            listino = argomenti[i + 1].toInt();
        else if (argomenti[i] == QStringLiteral("--ripetizioni"))
            ripetizioni = std::max(1, argomenti[i + 1].toInt());
    }

    QTemporaryDir cartella;
    // Settings written while opening (the one-time total fix) stay in the temporary folder.
    qputenv("XDG_CONFIG_HOME", cartella.filePath(QStringLiteral("config")).toUtf8());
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
        for (const auto &articolo : modAggiornamentoListino::CaricaArticoliListino({listino, {}, {}}))
            articoli.push_back(articolo.IDArticolo);
        const qint64 caricamento = orologio.elapsed();

        auto nudo = connessione.prepara(QStringLiteral(
            "UPDATE ListiniPrezzi SET Prezzo = Prezzo + ((Prezzo * 10 + 50) / 100) WHERE IDListino = ?"));
        nudo.bind(1, listino).esegui(); // warms the cache for both
        double migliorNudo = 1e300;
        double migliorAggiornamento = 1e300;
        int righe = 0;
        for (int r = 0; r < ripetizioni; ++r) {
            orologio.restart();
            nudo.riavvolgi();
            righe = nudo.bind(1, listino).esegui();
            migliorNudo = std::min(migliorNudo, orologio.nsecsElapsed() / 1e6);

            orologio.restart();
            modAggiornamentoListino::AggiornaPrezziListino(listino, articoli, modAggiornamentoListino::Variazione::Maggiorazione, 10);
            migliorAggiornamento = std::min(migliorAggiornamento, orologio.nsecsElapsed() / 1e6);
        }
        std::printf("price list %d: %zu articles listed in %lld ms, %d rows\n", listino, articoli.size(),
                    static_cast<long long>(caricamento), righe);
        std::printf("bare UPDATE of the list:      %8.1f ms (best of %d)\n", migliorNudo, ripetizioni);
        std::printf("percentage update (program): %8.1f ms (best of %d)\n", migliorAggiornamento, ripetizioni);
        std::printf("ratio: %.2f (limit 5)\n", migliorAggiornamento / migliorNudo);
        modMain::ChiudiConnessione();
        return migliorAggiornamento <= 5 * migliorNudo ? 0 : 1;
    } catch (const Errore &errore) {
        std::fprintf(stderr, "error %d: %s\n", errore.numero(), qPrintable(errore.descrizione()));
        return 1;
    }
}
