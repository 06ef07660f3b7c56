// Warehouse load cut short: a child process registers a load of 50 lines into a copy of the
// database, loading the stock of 50 articles, or saves that load edited (every quantity from 3 to
// 5), and is killed (SIGKILL) at a random moment. Afterwards the file must pass the integrity check
// and hold the whole registration or nothing of it, the whole edit with all its stock differences
// or none of it; once the child said it committed, the whole of it. After its commit the child goes
// on reading the whole file as long again, as the program goes on with the database once its message
// is on the screen, so that the kills land on both sides of the commit. Each operation counts only the kills that landed while the child was
// at work: `runs` of them, some before the commit and some after.
//
//   bench_interruzioni_magazzino <large.mdb> [runs]      (default 20)
//
// The input file is copied and left as it was.
#include "core/data/Impostazioni.h"
#include "core/data/modMain.h"
#include "platform/Errore.h"
#include "platform/db/Connection.h"
#include "platform/db/Query.h"
#include "platform/interaction/DialogService.h"
#include "platform/money/CalcoloRiga.h"
#include "support/CaricoDiProva.h"
#include "support/FiglioInterrotto.h"
#include "support/Misure.h"
#include "support/NessunDialogo.h"
#include "warehouse/data/ModificaCarico.h"

#include <QCoreApplication>
#include <QFile>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>
#include <random>

namespace {

constexpr int NumeroRighe = 50;
constexpr int Numero = 999999; // a number no generated load has

// The edit: every line's quantity from 3 to 5, the load as stored otherwise.
bool modifica()
{
    auto id = modMain::ConnessioneDB().prepara(
        QStringLiteral("SELECT IDMovimenti FROM MovimentiMagazzino WHERE NumeroDocumento = ? AND AnnoDocumento = 2025"));
    id.bind(1, Numero);
    if (!id.next())
        return false;
    const qint64 idMovimenti = id.intero(0);
    magazzino::CaricoDaRegistrare c = magazzino::LeggiCarico(idMovimenti).daRegistrare();
    for (magazzino::RigaMagazzino &r : c.righe) {
        r.quantita = Quantita::intera(5);
        r.totale = CalcoloRiga::Carico(r.prezzo, r.quantita, r.sconti).totale;
    }
    if (!misure::segnalaInizio())
        return false;
    if (!magazzino::RegistraModificheCarico(idMovimenti, c) || !misure::segnalaCommit())
        return false;
    misure::continuaDopoIlCommit();
    return true;
}

int figlio(const QString &operazione, const QString &database)
{
    misure::NessunDialogo dialoghi("child", 1, true);
    ui::impostaDialoghi(&dialoghi);
    try {
        auto carico = apriConCaricoDiProva(database, NumeroRighe, Numero);
        if (!carico)
            return 1;
        if (operazione == QLatin1String("modifica"))
            return modifica() ? 0 : 1;
        if (!misure::segnalaInizio())
            return 1;
        if (!magazzino::RegistraCarico(*carico) || !misure::segnalaCommit())
            return 1;
        misure::continuaDopoIlCommit();
        return 0;
    } catch (const Errore &errore) {
        std::fprintf(stderr, "child: %s\n", qPrintable(errore.descrizione()));
    }
    return 1;
}

// The loaded quantity and value of the articles the load moves; for the file before the load, also
// the value the load rules add to them as registered (3 a line) and as edited (5 a line).
struct Stock {
    double carico = 0;
    qint64 valore = 0;
    qint64 valoreCaricato[2] = {0, 0};
};

// 2,50 less 10 % is 2,25: 6,75 a line for 3 pieces, 11,25 for 5. An article whose stock is at zero
// or below takes them at that price, whatever value it held.
void valoriCaricati(db::Connection &c, Stock &s)
{
    auto q = c.prepara(QStringLiteral(
        "SELECT Carico, Giacenza, CaricoValore, CostoMedio FROM Articoli ORDER BY IDArticolo LIMIT ?"));
    q.bind(1, NumeroRighe);
    const magazzino::MovimentoRiga tre{Quantita::intera(3), Valuta::daCentesimi(225), Valuta::daCentesimi(675)};
    const magazzino::MovimentoRiga cinque{Quantita::intera(5), Valuta::daCentesimi(225), Valuta::daCentesimi(1125)};
    const QDate giorno(2025, 6, 15);
    while (q.next()) {
        magazzino::GiacenzaArticolo g;
        g.carico = Quantita::daReale(q.reale(0));
        g.giacenza = Quantita::daReale(q.reale(1));
        g.caricoValore = q.valuta(2);
        g.costoMedio = q.valuta(3);
        const Valuta prima = g.caricoValore;
        magazzino::ApplicaCarico(g, tre, giorno);
        s.valoreCaricato[0] += (g.caricoValore - prima).decimillesimi();
        magazzino::ApplicaDifferenza(g, tre, cinque, giorno);
        s.valoreCaricato[1] += (g.caricoValore - prima).decimillesimi();
    }
}

Stock stock(db::Connection &c)
{
    auto q = c.prepara(QStringLiteral(
        "SELECT SUM(Carico), SUM(CaricoValore) FROM (SELECT Carico, CaricoValore FROM Articoli ORDER BY IDArticolo "
        "LIMIT ?)"));
    q.bind(1, NumeroRighe);
    q.next();
    return {q.reale(0), q.intero(1)};
}

// What the file holds: 0 nothing of the load, 1 the load as registered (3 a line), 2 as edited (5 a
// line); -1 damaged or half there (`problema` says what).
int stato(const QString &percorso, const Stock &prima, QString &problema)
{
    try {
        auto c = db::Connection::apri(percorso, impostazioni::chiaveDatabase());
        auto controllo = c->prepara(QStringLiteral("PRAGMA integrity_check"));
        if (!controllo.next() || controllo.testo(0) != QLatin1String("ok")) {
            problema = QStringLiteral("integrity_check: ") + controllo.testo(0);
            return -1;
        }
        auto q = c->prepara(QStringLiteral(
            "SELECT COUNT(*), (SELECT COUNT(*) FROM MovimentiMagazzino_Dettagli d WHERE d.IDMovimenti IN (SELECT "
            "IDMovimenti FROM MovimentiMagazzino WHERE NumeroDocumento = ?1 AND AnnoDocumento = 2025)), "
            "(SELECT TOTAL(Quantita) FROM MovimentiMagazzino_Dettagli d WHERE d.IDMovimenti IN (SELECT "
            "IDMovimenti FROM MovimentiMagazzino WHERE NumeroDocumento = ?1 AND AnnoDocumento = 2025)) "
            "FROM MovimentiMagazzino WHERE NumeroDocumento = ?1 AND AnnoDocumento = 2025"));
        q.bind(1, Numero);
        q.next();
        const qint64 testate = q.intero(0), righe = q.intero(1);
        const double quantita = q.reale(2);
        const Stock dopo = stock(*c);
        const double caricato = dopo.carico - prima.carico;
        const qint64 valore = dopo.valore - prima.valore;
        if (testate == 0 && righe == 0 && caricato == 0 && valore == 0)
            return 0;
        for (int pezzi : {3, 5})
            if (testate == 1 && righe == NumeroRighe && quantita == double(pezzi) * NumeroRighe &&
                caricato == double(pezzi) * NumeroRighe && valore == prima.valoreCaricato[pezzi == 3 ? 0 : 1])
                return pezzi == 3 ? 1 : 2;
        problema = QStringLiteral("%1 headers, %2 lines of %3 pieces, %4 loaded, value %5")
                       .arg(testate).arg(righe).arg(quantita).arg(caricato).arg(valore);
    } catch (const Errore &errore) {
        problema = errore.descrizione();
    }
    return -1;
}

// Kills the child `prove` times at random moments of `operazione` on copies of `partenza`; the
// states found afterwards must be `prima` or `dopo`, and `dopo` once the child committed. False when
// any is not, or when too few kills landed on either side of the commit.
bool interrompi(const misure::ProveInterruzione &p, const QString &operazione, const QString &partenza,
                const Stock &iniziale, int prima, int dopo, std::mt19937 &caso)
{
    const misure::Figlio figlio{p.programma, {operazione, p.database}, misure::copiaDi(partenza, p.database)};
    const qint64 durata = misure::durataMediana(figlio);
    if (durata < 0) {
        std::printf("the %s does not run to its end\n", qPrintable(operazione));
        return false;
    }
    int conteggi[3] = {0, 0, 0}, falliti = 0;
    const misure::ColpiAlCommit colpi =
        misure::uccisioniAttornoAlCommit(figlio, durata, p.prove, caso, [&](qint64 dopoUs, bool confermato) {
            QString problema;
            const int s = stato(p.database, iniziale, problema);
            if (s == dopo || (s == prima && !confermato)) {
                ++conteggi[s];
            } else {
                ++falliti;
                std::printf("%s killed after %lld us%s: %s\n", qPrintable(operazione), static_cast<long long>(dopoUs),
                            confermato ? " (committed)" : "",
                            !problema.isEmpty() ? qPrintable(problema)
                            : s == prima        ? "left as before after its commit"
                                                : "a state it cannot leave");
            }
        });
    std::printf("%s: %s (a run %.1f ms): afterwards %d as before, %d whole, %d wrong\n", qPrintable(operazione),
                qPrintable(colpi.resoconto()), durata / 1000.0, conteggi[prima], conteggi[dopo], falliti);
    const bool abbastanza = colpi.abbastanza(p.prove, operazione);
    return falliti == 0 && abbastanza;
}

// The runs: the registration cut short, then the edit of the load registered whole.
int prove(const misure::ProveInterruzione &p)
{
    const QString registrato = QFileInfo(p.originale).absoluteDir().filePath(QStringLiteral("registrato.mdb"));
    Stock prima;
    {
        auto c = db::Connection::apri(p.originale, impostazioni::chiaveDatabase());
        prima = stock(*c);
        valoriCaricati(*c, prima);
    }
    std::mt19937 caso(20261213);
    bool riuscito = interrompi(p, QStringLiteral("registrazione"), p.originale, prima, 0, 1, caso);
    // The edit starts from the load registered whole.
    QFile::copy(p.originale, registrato);
    if (misure::eseguiFiglio(p.programma.constData(), {QStringLiteral("registrazione"), registrato}).esito != 0) {
        std::printf("the registration does not run to its end\n");
        return 1;
    }
    riuscito = interrompi(p, QStringLiteral("modifica"), registrato, prima, 1, 2, caso) && riuscito;
    return misure::esito(riuscito, p.ingresso);
}

} // namespace

int main(int argc, char **argv)
{
    return misure::eseguiInterruzioni(
        argc, argv, "bench_interruzioni_magazzino", 2,
        [](const QStringList &argomenti) { return figlio(argomenti[0], argomenti[1]); }, prove);
}
