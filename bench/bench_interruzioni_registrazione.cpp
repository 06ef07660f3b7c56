// Registration and stock unload cut short: a child process registers an invoice of 50 lines with
// three instalments and their stock unload (one transaction) into a copy of the database, then
// goes on reading the whole file as long again, as the program goes on with the database once its
// "registrato" message is on the screen, and is killed (SIGKILL) at a random moment of the whole. Afterwards the file must pass the
// integrity check and hold either the whole document with its lines, instalments and unload, or
// nothing of it: a document without its unload is a fault too. The runs count only the kills that
// landed while the child was at work, before and after the commit: each kind must be there, and
// the runs asked for must all be such kills.
//
//   bench_interruzioni_registrazione <large.mdb> [runs]      (default 20)
//
// The input file is copied and left as it was.
#include "core/data/Impostazioni.h"
#include "documents/data/RegistrazioneDocumento.h"
#include "platform/Errore.h"
#include "platform/db/Connection.h"
#include "platform/db/Query.h"
#include "platform/interaction/DialogService.h"
#include "support/FatturaDiProva.h"
#include "support/FiglioInterrotto.h"
#include "support/Misure.h"
#include "support/NessunDialogo.h"

#include <QCoreApplication>
#include <QFile>

#include <cstdio>
#include <cstdlib>
#include <random>

namespace {

constexpr int NumeroRighe = 50;
constexpr int Numero = 999999; // a number no generated invoice has

int figlio(const QString &database)
{
    misure::NessunDialogo dialoghi("child", 1, true);
    ui::impostaDialoghi(&dialoghi);
    try {
        auto fattura = apriConFatturaDiProva(database, NumeroRighe);
        if (!fattura)
            return 1;
        auto &d = *fattura;
        d.numero = Numero;
        // The parent times the kill from here, past the start-up of the process.
        if (!misure::segnalaInizio())
            return 1;
        d.scaricaMagazzino = true;
        const auto registrato = documenti::RegistraDocumento(d);
        if (!registrato || !registrato->scarico.eseguito || !registrato->scarico.codiciSenzaArticolo.isEmpty())
            return 1;
        // Committed: the parent learns it after the kill; the program goes on with the database.
        if (!misure::segnalaCommit())
            return 1;
        misure::continuaDopoIlCommit();
        return 0;
    } catch (const Errore &errore) {
        std::fprintf(stderr, "child: %s\n", qPrintable(errore.descrizione()));
    }
    return 1;
}

// What the file holds of the document and of the unload: -1 when it is damaged or half there.
struct Stato {
    int documento = -1; // 0 nothing, 1 whole
    int scarico = -1;   // 0 none, 1 whole
};

Stato stato(const QString &percorso, double scaricoPrima, QString &problema)
{
    Stato s;
    try {
        auto c = db::Connection::apri(percorso, impostazioni::chiaveDatabase());
        auto controllo = c->prepara(QStringLiteral("PRAGMA integrity_check"));
        if (!controllo.next() || controllo.testo(0) != QLatin1String("ok")) {
            problema = QStringLiteral("integrity_check: ") + controllo.testo(0);
            return s;
        }
        auto q = c->prepara(QStringLiteral(
            "SELECT COUNT(*), (SELECT COUNT(*) FROM Fatture_Dettagli d WHERE d.IDFattura IN (SELECT IDFattura FROM "
            "Fatture WHERE NumeroDocumento = ?1 AND AnnoDocumento = 2025)), (SELECT COUNT(*) FROM Scadenzario s "
            "WHERE s.IDDocumento IN (SELECT IDFattura FROM Fatture WHERE NumeroDocumento = ?1 AND AnnoDocumento = "
            "2025)) FROM Fatture WHERE NumeroDocumento = ?1 AND AnnoDocumento = 2025"));
        q.bind(1, Numero);
        q.next();
        const qint64 testate = q.intero(0), righe = q.intero(1), scadenze = q.intero(2);
        if (testate == 0 && righe == 0 && scadenze == 0)
            s.documento = 0;
        else if (testate == 1 && righe == NumeroRighe && scadenze == 3)
            s.documento = 1;
        auto scarico = c->prepara(QStringLiteral(
            "SELECT SUM(Scarico) FROM (SELECT Scarico FROM Articoli ORDER BY IDArticolo LIMIT ?)"));
        scarico.bind(1, NumeroRighe);
        scarico.next();
        const double differenza = scarico.reale(0) - scaricoPrima;
        if (differenza == 0)
            s.scarico = 0;
        else if (differenza == 2.0 * NumeroRighe)
            s.scarico = 1;
        if (s.documento < 0 || s.scarico < 0)
            problema = QStringLiteral("%1 headers, %2 lines, %3 instalments, %4 unloaded")
                           .arg(testate).arg(righe).arg(scadenze).arg(differenza);
    } catch (const Errore &errore) {
        problema = errore.descrizione();
    }
    return s;
}

double scaricoIniziale(const QString &percorso)
{
    auto c = db::Connection::apri(percorso, impostazioni::chiaveDatabase());
    auto q = c->prepara(QStringLiteral("SELECT SUM(Scarico) FROM (SELECT Scarico FROM Articoli ORDER BY IDArticolo LIMIT ?)"));
    q.bind(1, NumeroRighe);
    q.next();
    return q.reale(0);
}

// The runs: three to their end to time the work (the median), then the kills.
int prove(const misure::ProveInterruzione &p)
{
    const double prima = scaricoIniziale(p.originale);
    const misure::Figlio figlio{p.programma, {p.database}, misure::copiaDi(p.originale, p.database)};
    const qint64 durata = misure::durataMediana(figlio);
    if (durata < 0) {
        std::printf("the registration does not run to its end\n");
        return 1;
    }
    std::mt19937 caso(20261213);
    // A run counts when its kill landed while the child was at work; one that missed (the child had
    // ended) is repeated with the kills drawn from a shorter span.
    int niente = 0, tutto = 0, falliti = 0;
    const misure::ColpiAlCommit colpi =
        misure::uccisioniAttornoAlCommit(figlio, durata, p.prove, caso, [&](qint64 dopoUs, bool registrata) {
            QString problema;
            const Stato s = stato(p.database, prima, problema);
            if (s.documento == 0 && s.scarico == 0 && !registrata)
                ++niente;
            else if (s.documento == 1 && s.scarico == 1)
                ++tutto;
            else {
                ++falliti;
                std::printf("killed after %lld us%s: %s\n", static_cast<long long>(dopoUs),
                            registrata ? " (committed)" : "",
                            !problema.isEmpty()      ? qPrintable(problema)
                            : s.documento == 1       ? "the document without its unload"
                            : s.scarico == 1         ? "an unload without its document"
                                                     : "nothing stored after the commit");
            }
        });
    std::printf("%s: afterwards %d with nothing, %d with document and unload, %d wrong\n", qPrintable(colpi.resoconto()),
                niente, tutto, falliti);
    const bool abbastanza = colpi.abbastanza(p.prove, QStringLiteral("registration"));
    return misure::esito(falliti == 0 && abbastanza, p.ingresso);
}

} // namespace

int main(int argc, char **argv)
{
    return misure::eseguiInterruzioni(
        argc, argv, "bench_interruzioni_registrazione", 1,
        [](const QStringList &argomenti) { return figlio(argomenti[0]); }, prove);
}
