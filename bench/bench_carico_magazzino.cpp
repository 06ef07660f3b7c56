// Times the registration of a warehouse load of 200 lines (header, lines and every article's stock
// in one transaction) against the bare inserts and updates of the same rows in one transaction,
// and the save of that load edited (every quantity changed) against the same statements bare.
// Limits: the registration 1.6, the edit 1.8 times its bare statements (the rule's 2): a little
// above the highest of quiet runs at every scale (1.14 and 1.25) and below twice the lowest median,
// so that a registration or an edit twice as slow fails.
//
//   bench_carico_magazzino <large.mdb> [runs]      (default 20; the measures take turns, the best counts)
//
// The large database comes from bench_crea_database_grande. It is left as it was: the benchmark
// registers into a copy of it in a temporary folder, in the last working year (2025).
#include "core/data/ContestoProgramma.h"
#include "core/data/modMain.h"
#include "platform/Errore.h"
#include "platform/db/Transazione.h"
#include "platform/money/CalcoloRiga.h"
#include "support/CaricoDiProva.h"
#include "support/Misure.h"

#include <optional>
#include "warehouse/data/ModificaCarico.h"


#include <cstdio>
#include <cstdlib>

namespace {

constexpr int NumeroRighe = 200;
// Quiet runs measured 1.00 to 1.14 and 1.13 to 1.25 at every scale: a little above that, and
// below twice it, so that a slowdown of 2x fails.
constexpr double LimiteRapportoCarico = 1.6;
constexpr double LimiteRapportoModifica = 1.8;

// Any message means the registration did not go as measured: say it and stop.
void registra(magazzino::CaricoDaRegistrare &c)
{
    c.numero = QString::number(modMain::ProssimoNumeroMovimento(QStringLiteral("MovimentiMagazzino")));
    if (!magazzino::RegistraCarico(c))
        std::exit(2);
}

// The same rows written without the program's checks: the stock moved by SQL arithmetic. Where the
// quantity loaded comes to 0 the quotient is NULL (SQLite's division by zero): the average stays, as
// the program keeps it, rather than failing the column's NOT NULL.
void scrittureNude(const magazzino::CaricoDaRegistrare &c)
{
    db::Connection &conn = modMain::ConnessioneDB();
    db::Transazione t(conn);
    auto testata = conn.prepara(QStringLiteral(
        "INSERT INTO MovimentiMagazzino (NumeroDocumento, AnnoDocumento, DataDocumento, DataOperazione, IDFornitore, "
        "NumeroDettagli) VALUES (0, 2025, '2025-06-15', '2025-06-15', ?, ?)"));
    testata.bindTutti({c.idFornitore, int(c.righe.size())});
    testata.esegui();
    const qint64 id = conn.ultimoIdInserito();
    auto riga = conn.prepara(QStringLiteral(
        "INSERT INTO MovimentiMagazzino_Dettagli (IDMovimenti, IDArticolo, CodiceArticolo, Descrizione, Quantita, "
        "PrezzoUnitario, Sconto1, Sconto2, Sconto3, TotaleRiga, Aggiornato) VALUES (?, ?, ?, ?, ?, ?, 10, 0, 0, ?, 'S')"));
    auto articolo = conn.prepara(QStringLiteral(
        "UPDATE Articoli SET DataUltimoCarico = '2025-06-15', CostoUltimo = ?, Carico = Carico + ?, "
        "Giacenza = Giacenza + ?, CaricoValore = CaricoValore + ?, "
        "CostoMedio = COALESCE((CaricoValore + ?) / (Carico + ?), CostoMedio) WHERE CodiceMagazzino = ?"));
    for (const auto &r : c.righe) {
        riga.bindTutti({id, r.idArticolo, r.codice, r.descrizione, r.quantita.comeDouble(), r.prezzoScontato, r.totale});
        riga.esegui();
        riga.riavvolgi();
        const double q = r.quantita.comeDouble();
        articolo.bindTutti({r.prezzoScontato, q, q, r.totale, r.totale, q, r.codice});
        articolo.esegui();
        articolo.riavvolgi();
    }
    t.conferma();
}

// The stored load with every quantity changed, alternately 4 and 3, as the edit window hands it over.
magazzino::CaricoDaRegistrare caricoModificato(qint64 id, int pezzi)
{
    magazzino::CaricoDaRegistrare c = magazzino::LeggiCarico(id).daRegistrare();
    for (auto &r : c.righe) {
        r.quantita = Quantita::intera(pezzi);
        r.totale = CalcoloRiga::Carico(r.prezzo, r.quantita, r.sconti).totale;
    }
    return c;
}

// The edit's statements bare: the header rewritten, the lines read, deleted and written again,
// each article moved by the difference in SQL (the average kept where the quantity comes to 0).
void modificaNuda(qint64 id, const magazzino::CaricoDaRegistrare &c)
{
    db::Connection &conn = modMain::ConnessioneDB();
    db::Transazione t(conn);
    auto vecchie = conn.prepara(QStringLiteral(
        "SELECT IDRiga, CodiceArticolo, Quantita, TotaleRiga FROM MovimentiMagazzino_Dettagli WHERE IDMovimenti = ?"));
    vecchie.bind(1, id);
    std::vector<std::pair<double, qint64>> prima;
    while (vecchie.next())
        prima.emplace_back(vecchie.reale(2), vecchie.intero(3));
    auto testata = conn.prepara(QStringLiteral(
        "UPDATE MovimentiMagazzino SET NumeroDocumento = ?, DataDocumento = '2025-06-15', DataOperazione = '2025-06-15', "
        "IDFornitore = ?, NumeroDettagli = ? WHERE IDMovimenti = ?"));
    testata.bindTutti({c.numero.toLongLong(), c.idFornitore, int(c.righe.size()), id});
    testata.esegui();
    auto cancella = conn.prepara(QStringLiteral("DELETE FROM MovimentiMagazzino_Dettagli WHERE IDMovimenti = ?"));
    cancella.bind(1, id);
    cancella.esegui();
    auto riga = conn.prepara(QStringLiteral(
        "INSERT INTO MovimentiMagazzino_Dettagli (IDMovimenti, IDArticolo, CodiceArticolo, Descrizione, Quantita, "
        "PrezzoUnitario, Sconto1, Sconto2, Sconto3, TotaleRiga, Aggiornato) VALUES (?, ?, ?, ?, ?, ?, 10, 0, 0, ?, 'S')"));
    auto articolo = conn.prepara(QStringLiteral(
        "UPDATE Articoli SET DataUltimoCarico = '2025-06-15', Carico = Carico + ?, Giacenza = Giacenza + ?, "
        "CaricoValore = CaricoValore + ?, CostoMedio = COALESCE((CaricoValore + ?) / (Carico + ?), CostoMedio) "
        "WHERE CodiceMagazzino = ?"));
    for (std::size_t i = 0; i < c.righe.size(); ++i) {
        const auto &r = c.righe[i];
        riga.bindTutti({id, r.idArticolo, r.codice, r.descrizione, r.quantita.comeDouble(), r.prezzoScontato, r.totale});
        riga.esegui();
        riga.riavvolgi();
        const double q = r.quantita.comeDouble() - (i < prima.size() ? prima[i].first : 0.0);
        const Valuta v = r.totale - Valuta::daDecimillesimi(i < prima.size() ? prima[i].second : 0);
        articolo.bindTutti({q, q, v, v, q, r.codice});
        articolo.esegui();
        articolo.riavvolgi();
    }
    t.conferma();
}

} // namespace

int main(int argc, char **argv)
{
    return misure::eseguiScritture(argc, argv, [](const QString &copia, int prove) -> std::optional<bool> {
        auto carico = apriConCaricoDiProva(copia, NumeroRighe, 1);
        if (!carico)
            return std::nullopt;
        auto &c = *carico;
        registra(c); // warms the caches
        scrittureNude(c);
        const auto tempi = misure::miglioriATurno(prove, {[&] { registra(c); }, [&] { scrittureNude(c); }});
        const misure::Rapporto registrazione{tempi[0], tempi[1], LimiteRapportoCarico, misure::LimiteRegola};
        std::printf("registration of a load of %d lines with the stock of its articles, against the bare inserts\n"
                    "and updates of the same rows: %s\n",
                    NumeroRighe, registrazione.figure().constData());
        misure::riportaVerifica(QStringLiteral("registration"), registrazione);

        // One load edited over and over: its quantities go from 3 to 4, 3, 4 ... at each save.
        c.numero = QString::number(modMain::ProssimoNumeroMovimento(QStringLiteral("MovimentiMagazzino")));
        const auto registrato = magazzino::RegistraCarico(c);
        if (!registrato)
            return std::nullopt;
        int pezzi = 3;
        const auto salva = [&] {
            pezzi = pezzi == 3 ? 4 : 3;
            if (!magazzino::RegistraModificheCarico(registrato->id, caricoModificato(registrato->id, pezzi)))
                std::exit(2);
        };
        const auto nuda = [&] {
            pezzi = pezzi == 3 ? 4 : 3;
            modificaNuda(registrato->id, caricoModificato(registrato->id, pezzi));
        };
        salva();
        nuda();
        const auto modifica = misure::miglioriATurno(prove, {salva, nuda});
        const misure::Rapporto salvataggio{modifica[0], modifica[1], LimiteRapportoModifica, misure::LimiteRegola};
        std::printf("save of that load edited, stock differences included, against the same statements bare:\n"
                    "  %s\n",
                    salvataggio.figure().constData());
        misure::riportaVerifica(QStringLiteral("edit save"), salvataggio);
        return registrazione.entro() && salvataggio.entro();
    });
}
