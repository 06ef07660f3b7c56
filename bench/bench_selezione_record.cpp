// Measures the record pick list on a large database: the time to open it over every article
// (window made, filled, sorted by code, highlighted, shown, up to the end of the list's first
// paint; the confirm after it is not timed) against the bare query that feeds it (step through the
// rows, reading the same columns as text) and the bare paint of the texts it shows (DisegnoNudo),
// plus the same list opened with no rows: list - empty <= 2 x (bare + paint).
//
//   bench_selezione_record <database.mdb> [runs]
//
// The database comes from bench_crea_database_grande (100,000 articles); it is only read. The
// measures take turns, at least `runs` (default 5), more when they take little time (about two
// seconds of turns); the wall-clock time of each that a quarter of its turns beat (its first
// quartile) is printed. Run it on an X server (xvfb-run -a without a desktop).
#include "core/frmSelezioneRecord.h"
#include "core/data/modMain.h"
#include "platform/db/Connection.h"
#include "platform/db/Query.h"
#include "support/DisegnoNudo.h"
#include "support/Misure.h"

#include <QAbstractItemView>
#include <QApplication>

#include <cstdio>

namespace {

const QString Sql = QStringLiteral("SELECT IDArticolo, CodiceMagazzino, CodiceBarreFornitore, CodiceFornitore, "
                                   "DescrizionePrincipale, DescrizioneSecondaria1, DescrizioneSecondaria2 FROM Articoli");
const QList<int> ColonneTesto{1, 2, 3, 4, 5, 6};
constexpr double LimiteRapporto = misure::LimiteRegola;

int queryNuda()
{
    auto query = modMain::ConnessioneDB().prepara(Sql);
    int righe = 0;
    qsizetype caratteri = 0; // used, so the reads are not optimised away
    while (query.next()) {
        caratteri += QString::number(query.intero(0)).size();
        for (int colonna : ColonneTesto)
            caratteri += query.isNull(colonna) ? 0 : query.testo(colonna).size();
        ++righe;
    }
    if (caratteri < 0)
        std::puts("");
    return righe;
}

// Confirmed after its first paint by the benchmark's event filter.
int aperturaElenco()
{
    frmSelezioneRecord finestra;
    for (const char *intestazione : {"Cod.Articolo", "Cod.Barre", "Cod.Fornitore", "Descrizione", "Descrizione Secondaria", "Note"})
        finestra.aggiungiColonna(QString::fromLatin1(intestazione), 16);
    auto query = modMain::ConnessioneDB().prepara(Sql);
    finestra.aggiungiRighe(query, 0, ColonneTesto);
    finestra.ordinaPer(0);
    finestra.evidenziaPrimaRiga();
    finestra.exec();
    return finestra.modello()->rowCount();
}

} // namespace

int main(int argc, char **argv)
{
    if (!misure::displayDisponibile("bench_selezione_record"))
        return 2;
    misure::impostazioniProprie();
    const misure::StatoFile ingresso(QString::fromLocal8Bit(argc > 1 ? argv[1] : ""));
    QApplication app(argc, argv);
    const int prove = misure::preparaRicerche(argc, argv, "usage: bench_selezione_record <database.mdb> [runs]", 5);
    if (prove == 0)
        return 2;

    // One run each warms the caches; what the list shows is read as its first paint ends.
    misure::DisegnoNudo disegno;
    misure::primaDellaConferma([&disegno] {
        if (QAbstractItemView *vista = misure::vistaUltimoElenco(); vista && !disegno.raccolto())
            disegno.raccogli(*vista);
    });
    int righeQuery = queryNuda();
    int righeElenco = aperturaElenco();
    misure::primaDellaConferma({});
    misure::elencoVuoto(6);
    disegno.disegna();
    int turni = 0;
    const std::vector<double> quartili = misure::quartiliATurnoPerTempo(
        prove,
        {{{}, [&] { righeQuery = queryNuda(); }},
         {{}, [&] { righeElenco = aperturaElenco(); }},
         {{}, [] { misure::elencoVuoto(6); }},
         {{}, [&] { disegno.disegna(); }}},
        turni);
    if (righeQuery != righeElenco) {
        std::fprintf(stderr, "the list shows %d rows, the query gives %d\n", righeElenco, righeQuery);
        return 1;
    }
    const misure::Confronto confronto{quartili[1], quartili[0], quartili[3], quartili[2], LimiteRapporto};
    std::printf("record pick list over %d articles, first quartile of %d turns (%d texts in sight)\n", righeQuery, turni,
                disegno.testi());
    std::printf("  %s\n", confronto.figure().constData());
    misure::riportaVerifica(QStringLiteral("record pick list"), confronto);
    modMain::ChiudiConnessione();
    return misure::esito(confronto.entro(), ingresso);
}
