// Times the registration of an invoice of 50 article lines with three instalments, stock unload
// included, against the bare inserts and updates of the same rows in one transaction. Limit 1.8
// (the rule's 2.5): a little above the highest of quiet runs at every scale (1.13 to 1.28) and
// below twice the lowest median, so that a registration twice as slow fails.
//
//   bench_registrazione <large.mdb> [runs]      (default 20; the measures take turns, the best counts)
//
// The large database comes from bench_crea_database_grande. It is left as it was: the benchmark
// registers into a copy of it in a temporary folder, in the last working year (2025).
#include "core/data/ContestoProgramma.h"
#include "core/data/modMain.h"
#include "documents/data/RegistrazioneDocumento.h"
#include "documents/data/ScaricoMagazzino.h"
#include "platform/Errore.h"
#include "platform/db/Transazione.h"
#include "support/FatturaDiProva.h"
#include "support/Misure.h"

#include <optional>


#include <cstdio>
#include <cstdlib>

namespace {

constexpr int NumeroRighe = 50;
// The limit the registration was first given; the check's own is tighter (see the header).
constexpr double LimiteRegolaRegistrazione = 2.5;
// Quiet runs measured 1.13 to 1.28 at every scale: a little above that, and below twice it.
constexpr double LimiteRapporto = 1.8;

// Any message means the registration did not go as measured: say it and stop.
void registra(documenti::DocumentoDaRegistrare &d)
{
    d.numero = modMain::ProssimoNumeroDocumento(QStringLiteral("Fatture"), d.registro);
    d.scaricaMagazzino = true;
    const auto registrato = documenti::RegistraDocumento(d);
    if (!registrato || !registrato->scarico.eseguito || !registrato->scarico.codiciSenzaArticolo.isEmpty())
        std::exit(2);
}

// The same rows written without the program's checks, statements prepared once per run, in one
// transaction as the registration writes the document and its stock unload.
void inserimentiNudi(const documenti::DocumentoDaRegistrare &d)
{
    db::Connection &c = modMain::ConnessioneDB();
    db::Transazione t(c);
    auto testata = c.prepara(QStringLiteral(
        "INSERT INTO Fatture (NumeroDocumento, AnnoDocumento, DataDocumento, IDCliente, NumeroRegistro, "
        "TotaleDocumento, CodiceIva1, ImponibileIva1, ImportoIva1, NumeroDettagli, TipoDocumento) "
        "VALUES (?, 2025, ?, ?, 1, ?, 'A', ?, ?, ?, 2)"));
    testata.bindTutti({0, d.testata.data, d.testata.idCliente, d.totaleDocumento, d.totaleIvaEsclusa,
                       d.importoTotaleIva, d.numeroDettagli});
    testata.esegui();
    const qint64 id = c.ultimoIdInserito();
    auto riga = c.prepara(QStringLiteral(
        "INSERT INTO Fatture_Dettagli (IDFattura, IDArticolo, CodiceArticolo, Descrizione, UnitaMisura, Listino, "
        "Quantita, PrezzoUnitario, TotaleRiga, CodiceIva, IDCodiceIva) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
    for (const auto &r : d.righe) {
        riga.bindTutti({id, r.idArticolo, r.codice, r.descrizione, r.unitaMisura, r.listino,
                        r.quantita.comeDouble(), r.prezzo, r.totale, r.codiceIva, r.idCodiceIva});
        riga.esegui();
        riga.riavvolgi();
    }
    auto scadenza = c.prepara(QStringLiteral(
        "INSERT INTO Scadenzario (IDDocumento, IDRegistro, Saldato, Scadenza, avere) VALUES (?, 1, 0, ?, ?)"));
    for (const auto &s : d.scadenze) {
        scadenza.bindTutti({id, s.data, s.avere});
        scadenza.esegui();
        scadenza.riavvolgi();
    }
    auto articolo = c.prepara(QStringLiteral(
        "UPDATE Articoli SET Giacenza = Giacenza - ?, Scarico = Scarico + ? WHERE IDArticolo = ?"));
    for (const auto &r : d.righe) {
        articolo.bindTutti({r.quantita.comeDouble(), r.quantita.comeDouble(), r.idArticolo});
        articolo.esegui();
        articolo.riavvolgi();
    }
    t.conferma();
}

} // namespace

int main(int argc, char **argv)
{
    return misure::eseguiScritture(argc, argv, [](const QString &copia, int prove) -> std::optional<bool> {
        auto fattura = apriConFatturaDiProva(copia, NumeroRighe);
        if (!fattura)
            return std::nullopt;
        auto &d = *fattura;
        registra(d); // warms the caches
        inserimentiNudi(d);
        const auto tempi = misure::miglioriATurno(prove, {[&] { registra(d); }, [&] { inserimentiNudi(d); }});
        const misure::Rapporto registrazione{tempi[0], tempi[1], LimiteRapporto, LimiteRegolaRegistrazione};
        std::printf("registration of %d lines, 3 instalments, stock unload, against the bare inserts and updates of\n"
                    "the same rows: %s\n",
                    NumeroRighe, registrazione.figure().constData());
        misure::riportaVerifica(QStringLiteral("registration"), registrazione);
        return registrazione.entro();
    });
}
