// Measures the record pick list on a large database: the time to open it over every article
// (fill, sort by code, highlight, show and paint) against the bare query that feeds it (step
// through the rows, reading the same columns as text).
//
//   bench_selezione_record <database.mdb> [--runs N]
//
// The database comes from bench_crea_database_grande (100,000 articles). Best of N runs (default 5).
// Without a display the offscreen platform is used.
#include "platform/MemoriaProcesso.h"
#include "core/data/Impostazioni.h"
#include "core/frmSelezioneRecord.h"
#include "platform/db/Connection.h"
#include "platform/db/Query.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTreeView>

#include <algorithm>
#include <cstdio>
#include <limits>

namespace {

const QString Sql = QStringLiteral("SELECT IDArticolo, CodiceMagazzino, CodiceBarreFornitore, CodiceFornitore, "
                                   "DescrizionePrincipale, DescrizioneSecondaria1, DescrizioneSecondaria2 FROM Articoli");
const QList<int> ColonneTesto{1, 2, 3, 4, 5, 6};

struct Misura {
    double millisecondi;
    int righe;
};

Misura queryNuda(db::Connection &connessione)
{
    QElapsedTimer orologio;
    orologio.start();
    auto query = connessione.prepara(Sql);
    int righe = 0;
    qsizetype caratteri = 0; // used, so the reads are not optimised away
    while (query.next()) {
        caratteri += QString::number(query.intero(0)).size();
        for (int colonna : ColonneTesto)
            caratteri += query.isNull(colonna) ? 0 : query.testo(colonna).size();
        ++righe;
    }
    const double ms = double(orologio.nsecsElapsed()) / 1e6;
    if (caratteri < 0)
        std::puts("");
    return {ms, righe};
}

Misura aperturaElenco(db::Connection &connessione)
{
    QElapsedTimer orologio;
    orologio.start();
    frmSelezioneRecord finestra;
    for (const char *intestazione : {"Cod.Articolo", "Cod.Barre", "Cod.Fornitore", "Descrizione", "Descrizione Secondaria", "Note"})
        finestra.aggiungiColonna(QString::fromLatin1(intestazione), 16);
    auto query = connessione.prepara(Sql);
    finestra.aggiungiRighe(query, 0, ColonneTesto);
    finestra.ordinaPer(0);
    finestra.evidenziaPrimaRiga();
    finestra.show();
    QCoreApplication::processEvents();
    finestra.repaint();
    const double ms = double(orologio.nsecsElapsed()) / 1e6;
    const int righe = finestra.modello()->rowCount();
    finestra.Command1_Click(1);
    return {ms, righe};
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") &&
        qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    memoria::TrattieniMemoriaLiberata(); // as the program does at start-up
    QApplication app(argc, argv);
    const QStringList argomenti = app.arguments();
    if (argomenti.size() < 2 || !QFileInfo(argomenti[1]).isFile()) {
        std::fprintf(stderr, "usage: bench_selezione_record <database.mdb> [--runs N]\n");
        return 2;
    }
    int prove = 5;
    if (const auto i = argomenti.indexOf(QStringLiteral("--runs")); i > 0 && i + 1 < argomenti.size())
        prove = std::max(1, argomenti[i + 1].toInt());

    auto connessione = db::Connection::apri(argomenti[1], impostazioni::chiaveDatabase());
    double migliorQuery = std::numeric_limits<double>::max();
    double migliorElenco = std::numeric_limits<double>::max();
    int righe = 0;
    queryNuda(*connessione); // the file's pages into the cache for both
    for (int prova = 0; prova < prove; ++prova) {
        const Misura nuda = queryNuda(*connessione);
        const Misura elenco = aperturaElenco(*connessione);
        migliorQuery = std::min(migliorQuery, nuda.millisecondi);
        migliorElenco = std::min(migliorElenco, elenco.millisecondi);
        if (nuda.righe != elenco.righe) {
            std::fprintf(stderr, "the list shows %d rows, the query gives %d\n", elenco.righe, nuda.righe);
            return 1;
        }
        righe = nuda.righe;
    }
    std::printf("record pick list over %d articles, best of %d runs\n", righe, prove);
    std::printf("  bare query          %8.1f ms\n", migliorQuery);
    std::printf("  pick list opened    %8.1f ms\n", migliorElenco);
    std::printf("  ratio               %8.2f (limit 2.00)\n", migliorElenco / migliorQuery);
    return migliorElenco <= 2 * migliorQuery ? 0 : 1;
}
