// Cancellation of an invoice made from delivery notes cut short: a child process cancels, in a copy
// of the database, an invoice of 4,000 lines with three instalments made from 400 delivery notes,
// and is killed (SIGKILL) at a random moment. Afterwards the file must pass the integrity check and
// hold either the whole invoice with its lines, instalments and references and its notes still
// invoiced, or nothing of it and its notes free again (not invoiced, no invoice number, empty date);
// once the child said it committed, the latter. After its commit the child goes on reading the whole
// file as long again, as the program goes on with the database once its message shows, so that the
// kills land on both sides of the commit: only the kills that landed while the child was at work count, `runs` of them, some before
// the commit and some after (FiglioInterrotto).
//
//   bench_interruzioni_annullamento <large.mdb> [runs]      (default 20)
//
// The input file is copied and left as it was.
#include "conversion/data/Annullamento.h"
#include "core/data/ContestoProgramma.h"
#include "core/data/Impostazioni.h"
#include "core/data/modMain.h"
#include "documents/data/ScritturaInTransazione.h"
#include "platform/Errore.h"
#include "platform/db/Connection.h"
#include "platform/db/Query.h"
#include "platform/db/Transazione.h"
#include "platform/interaction/DialogService.h"
#include "support/FiglioInterrotto.h"
#include "support/Misure.h"
#include "support/NessunDialogo.h"

#include <QFile>

#include <cstdio>
#include <random>

namespace {

constexpr int Anno = 2025;
constexpr int Registro = 1;
constexpr qint32 Numero = 999999;      // the invoice: a number no generated invoice has
constexpr qint64 PrimaBolla = 900000;  // its notes are numbered after this one
constexpr int NumeroBolle = 400;
constexpr int NumeroRighe = 4000;
constexpr int NumeroScadenze = 3;

// The invoice, its lines, instalments and references, and its notes marked invoiced, added to the
// copy the runs start from. Its IDFattura.
qint64 aggiungiFattura(const QString &percorso)
{
    auto c = db::Connection::apri(percorso, impostazioni::chiaveDatabase());
    auto occupati = c->prepara(QStringLiteral(
        "SELECT (SELECT COUNT(*) FROM Fatture WHERE NumeroDocumento = ?1 AND AnnoDocumento = ?3), (SELECT COUNT(*) "
        "FROM Bolle WHERE NumeroDocumento > ?2 AND AnnoDocumento = ?3)"));
    occupati.bindTutti({qint64(Numero), PrimaBolla, qint64(Anno)});
    occupati.next();
    if (occupati.intero(0) != 0 || occupati.intero(1) != 0)
        throw Errore(0, QStringLiteral("the database already has the numbers the harness adds"));
    db::Transazione transazione(*c);
    c->esegui(QStringLiteral("INSERT INTO Fatture (NumeroDocumento, AnnoDocumento, DataDocumento, IDCliente, NumeroRegistro, "
                             "TotaleDocumento, NumeroDettagli, TipoDocumento, RiferimentoBolla) VALUES "
                             "(?, ?, '2025-06-30', 1, ?, 800000000, ?, 1, 'S')"),
              {qint64(Numero), Anno, Registro, NumeroRighe});
    const qint64 id = c->ultimoIdInserito();
    c->esegui(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ?) "
                             "INSERT INTO Bolle (NumeroDocumento, AnnoDocumento, DataDocumento, IDCliente, NumeroRegistro, "
                             "EmessaFattura, Tipo, NumeroFattura, DataFattura) SELECT ? + i, ?, '2025-06-01', 1, ?, 'S', "
                             "'V', ?, '2025-06-30' FROM n"),
              {NumeroBolle, PrimaBolla, Anno, Registro, qint64(Numero)});
    c->esegui(QStringLiteral("INSERT INTO Fatture_RiferimentoBolle (IDFattura, DataBolla, IDBolla, NumeroBolla) "
                             "SELECT ?, DataDocumento, IDBolla, NumeroDocumento FROM Bolle WHERE NumeroDocumento > ? "
                             "AND AnnoDocumento = ?"),
              {id, PrimaBolla, Anno});
    c->esegui(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ?) "
                             "INSERT INTO Fatture_Dettagli (IDFattura, CodiceArticolo, Descrizione, UnitaMisura, Quantita, "
                             "PrezzoUnitario, TotaleRiga, CodiceIva, IDCodiceIva) SELECT ?, 'ART' || i, 'Riga ' || i, "
                             "'Pz', 2, 1000000, 2000000, 'A', 1 FROM n"),
              {NumeroRighe, id});
    c->esegui(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ?) "
                             "INSERT INTO Scadenzario (IDDocumento, IDRegistro, Saldato, Scadenza, avere) "
                             "SELECT ?, ?, 0, date('2025-06-30', '+' || (30 * i) || ' days'), 1000000 FROM n"),
              {NumeroScadenze, id, Registro});
    transazione.conferma();
    return id;
}

int figlio(const QString &database)
{
    misure::NessunDialogo dialoghi("child", 1, true);
    ui::impostaDialoghi(&dialoghi);
    try {
        contesto().apri(database);
        contesto().caricaDati();
        const auto fattura = conversione::CercaFatturaDaAnnullare({Numero, Anno, Registro});
        if (!fattura || !fattura->daBolle)
            return 1;
        // The parent times the kill from here, past the start-up of the process.
        if (!misure::segnalaInizio())
            return 1;
        // As the cancellation window runs it (its error box would end this process with 1).
        const auto fatto = documenti::ScriviInTransazione(
            modMain::ConnessioneDB(),
            [&fattura](db::Connection &connessione) {
                conversione::AnnullaFattura(connessione, fattura->idFattura, true);
                return true;
            },
            QStringLiteral("AnnullaFattura "), QStringLiteral("frmAnnullamento"), nullptr);
        if (!fatto || !misure::segnalaCommit())
            return 1;
        misure::continuaDopoIlCommit();
        return 0;
    } catch (const Errore &errore) {
        std::fprintf(stderr, "child: %s\n", qPrintable(errore.descrizione()));
    }
    return 1;
}

// What the file holds: 1 the whole invoice and its notes invoiced, 0 nothing of it and the notes
// free, -1 anything else (then `problema` says what).
int stato(const QString &percorso, qint64 id, QString &problema)
{
    try {
        auto c = db::Connection::apri(percorso, impostazioni::chiaveDatabase());
        auto controllo = c->prepara(QStringLiteral("PRAGMA integrity_check"));
        if (!controllo.next() || controllo.testo(0) != QLatin1String("ok")) {
            problema = QStringLiteral("integrity_check: ") + controllo.testo(0);
            return -1;
        }
        // Lines, instalments and references are counted by the invoice's key, so that rows left
        // behind by a lost header are counted too.
        auto q = c->prepara(QStringLiteral(
            "SELECT (SELECT COUNT(*) FROM Fatture WHERE IDFattura = ?4), "
            "(SELECT COUNT(*) FROM Fatture_Dettagli WHERE IDFattura = ?4), "
            "(SELECT COUNT(*) FROM Scadenzario WHERE IDDocumento = ?4), "
            "(SELECT COUNT(*) FROM Fatture_RiferimentoBolle WHERE IDFattura = ?4 OR IDBolla IN (SELECT IDBolla "
            "FROM Bolle WHERE NumeroDocumento > ?2 AND AnnoDocumento = ?3)), "
            "(SELECT COUNT(*) FROM Bolle WHERE NumeroDocumento > ?2 AND AnnoDocumento = ?3 AND EmessaFattura = 'S' "
            "AND NumeroFattura = ?1 AND DataFattura = '2025-06-30'), "
            "(SELECT COUNT(*) FROM Bolle WHERE NumeroDocumento > ?2 AND AnnoDocumento = ?3 AND EmessaFattura = 'N' "
            "AND NumeroFattura = 0 AND DataFattura = '')"));
        q.bindTutti({qint64(Numero), PrimaBolla, qint64(Anno), id});
        q.next();
        const qint64 testate = q.intero(0), righe = q.intero(1), scadenze = q.intero(2), riferimenti = q.intero(3),
                     fatturate = q.intero(4), libere = q.intero(5);
        if (testate == 1 && righe == NumeroRighe && scadenze == NumeroScadenze && riferimenti == NumeroBolle &&
            fatturate == NumeroBolle && libere == 0)
            return 1;
        if (testate == 0 && righe == 0 && scadenze == 0 && riferimenti == 0 && fatturate == 0 && libere == NumeroBolle)
            return 0;
        problema = QStringLiteral("%1 headers, %2 lines, %3 instalments, %4 references, %5 notes invoiced, %6 free")
                       .arg(testate).arg(righe).arg(scadenze).arg(riferimenti).arg(fatturate).arg(libere);
    } catch (const Errore &errore) {
        problema = errore.descrizione();
    }
    return -1;
}

} // namespace

// The runs: three to their end to time the work (the median), then the kills.
int prove(const misure::ProveInterruzione &p)
{
    QString problema;
    qint64 id = 0;
    try {
        id = aggiungiFattura(p.originale);
    } catch (const Errore &errore) {
        std::printf("%s\n", qPrintable(errore.descrizione()));
        return 1;
    }
    if (stato(p.originale, id, problema) != 1) {
        std::printf("the invoice to cancel is not in place: %s\n", qPrintable(problema));
        return 1;
    }

    const misure::Figlio figlio{p.programma, {p.database}, misure::copiaDi(p.originale, p.database)};
    const qint64 durata = misure::durataMediana(figlio);
    if (durata < 0 || stato(p.database, id, problema) != 0) {
        std::printf("the cancellation does not run to its end %s\n", qPrintable(problema));
        return 1;
    }
    std::mt19937 caso(20261213);
    int intera = 0, annullata = 0, falliti = 0;
    const misure::ColpiAlCommit colpi =
        misure::uccisioniAttornoAlCommit(figlio, durata, p.prove, caso, [&](qint64 dopoUs, bool confermato) {
            problema.clear();
            const int s = stato(p.database, id, problema);
            if (s == 0)
                ++annullata;
            else if (s == 1 && !confermato)
                ++intera;
            else {
                ++falliti;
                std::printf("killed after %lld us%s: %s\n", static_cast<long long>(dopoUs),
                            confermato ? " (committed)" : "",
                            s == 1 ? "the invoice still whole after the commit" : qPrintable(problema));
            }
        });
    std::printf("%s (a run %.1f ms): afterwards %d with the invoice whole, %d with it cancelled and its notes free, "
                "%d wrong\n",
                qPrintable(colpi.resoconto()), durata / 1000.0, intera, annullata, falliti);
    const bool abbastanza = colpi.abbastanza(p.prove, QStringLiteral("the cancellation"));
    return misure::esito(falliti == 0 && abbastanza, p.ingresso);
}

int main(int argc, char **argv)
{
    return misure::eseguiInterruzioni(
        argc, argv, "bench_interruzioni_annullamento", 1,
        [](const QStringList &argomenti) { return figlio(argomenti[0]); }, prove);
}
