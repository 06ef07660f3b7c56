// Registration and stock unload cut short: a child process registers an invoice of 50 lines with
// three instalments and their stock unload (one transaction) into a copy of the database, then
// waits as long again, as the window does while its "registrato" message is on the screen, and
// is killed (SIGKILL) at a random moment of the whole. Afterwards the file must pass the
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
#include "support/Misure.h"
#include "support/NessunDialogo.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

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
        const char via = '!';
        if (::write(STDOUT_FILENO, &via, 1) != 1)
            return 1;
        QElapsedTimer lavoro;
        lavoro.start();
        d.scaricaMagazzino = true;
        const auto registrato = documenti::RegistraDocumento(d);
        if (!registrato || !registrato->scarico.eseguito || !registrato->scarico.codiciSenzaArticolo.isEmpty())
            return 1;
        // Committed: the parent learns it after the kill, then the message "is on the screen".
        const char registrata = '=';
        if (::write(STDOUT_FILENO, &registrata, 1) != 1)
            return 1;
        std::this_thread::sleep_for(std::chrono::nanoseconds(lavoro.nsecsElapsed()));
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

// Runs the child; with `dopoUs` >= 0 it is killed that many microseconds after its registration
// began. The exit status, or -1 when it was killed; `durataUs` is how long it ran; `registrata`
// whether it had committed the document.
int esegui(const char *programma, const QString &database, qint64 dopoUs, qint64 *durataUs = nullptr,
           bool *registrata = nullptr)
{
    int tubo[2];
    if (::pipe(tubo) != 0)
        return 127;
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::dup2(tubo[1], STDOUT_FILENO);
        ::close(tubo[0]);
        ::close(tubo[1]);
        const QByteArray db = database.toLocal8Bit();
        ::execl(programma, programma, "--figlio", db.constData(), static_cast<char *>(nullptr));
        ::_exit(127);
    }
    ::close(tubo[1]);
    char via = 0;
    const bool partito = ::read(tubo[0], &via, 1) == 1;
    QElapsedTimer tempo;
    tempo.start();
    if (partito && dopoUs >= 0) {
        std::this_thread::sleep_for(std::chrono::microseconds(dopoUs));
        ::kill(pid, SIGKILL);
    }
    int st = 0;
    ::waitpid(pid, &st, 0);
    if (durataUs)
        *durataUs = tempo.nsecsElapsed() / 1000;
    // What the child wrote before it ended: '=' once the document was committed.
    char dopo = 0;
    const bool commit = partito && ::read(tubo[0], &dopo, 1) == 1 && dopo == '=';
    ::close(tubo[0]);
    if (registrata)
        *registrata = commit;
    if (WIFSIGNALED(st))
        return -1;
    return WEXITSTATUS(st);
}

} // namespace

int main(int argc, char **argv)
{
    if (argc >= 3 && QByteArray(argv[1]) == "--figlio") {
        QCoreApplication app(argc, argv);
        return figlio(QString::fromLocal8Bit(argv[2]));
    }
    if (argc < 2) {
        std::fprintf(stderr, "usage: bench_interruzioni_registrazione <large.mdb> [runs]\n");
        return 2;
    }
    misure::impostazioniProprie();
    QCoreApplication app(argc, argv);
    const misure::StatoFile ingresso(QString::fromLocal8Bit(argv[1]));
    const int prove = argc > 2 ? std::atoi(argv[2]) : 20;
    const QByteArray programma = QCoreApplication::applicationFilePath().toLocal8Bit();

    QTemporaryDir radice(QFileInfo(ingresso.percorso()).absolutePath() + QStringLiteral("/bench-registrazione-XXXXXX"));
    const QString originale = radice.filePath(QStringLiteral("originale.mdb"));
    const QString database = radice.filePath(QStringLiteral("dbqveuro.mdb"));
    QFile::copy(ingresso.percorso(), originale);
    const double prima = scaricoIniziale(originale);

    QFile::copy(originale, database);
    qint64 durata = 0;
    if (esegui(programma.constData(), database, -1, &durata) != 0) {
        std::printf("the registration does not run to its end\n");
        return 1;
    }
    std::mt19937 caso(20261213);
    // A run counts when its kill landed while the child was at work; one that missed (the child had
    // ended) is repeated with the kills drawn from a shorter span.
    int uccisi = 0, primaDelCommit = 0, dopoIlCommit = 0, mancati = 0, niente = 0, tutto = 0, falliti = 0;
    for (int tentativo = 0; uccisi < prove && tentativo < prove * 4; ++tentativo) {
        QFile::remove(database);
        QFile::copy(originale, database);
        const qint64 dopoUs = std::uniform_int_distribution<qint64>(0, durata)(caso);
        bool registrata = false;
        if (esegui(programma.constData(), database, dopoUs, nullptr, &registrata) != -1) {
            ++mancati;
            durata = durata * 9 / 10;
            continue;
        }
        ++uccisi;
        ++(registrata ? dopoIlCommit : primaDelCommit);
        QString problema;
        const Stato s = stato(database, prima, problema);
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
    }
    std::printf("%d kills while at work (%d before the commit, %d after it; %d missed) over %.1f ms: afterwards %d "
                "with nothing, %d with document and unload, %d wrong\n",
                uccisi, primaDelCommit, dopoIlCommit, mancati, durata / 1000.0, niente, tutto, falliti);
    const bool abbastanza = uccisi >= prove && primaDelCommit > 0 && dopoIlCommit > 0;
    if (!abbastanza)
        std::printf("too few kills landed inside the work: %d of %d asked for, %d before and %d after the commit\n",
                    uccisi, prove, primaDelCommit, dopoIlCommit);
    return misure::esito(falliti == 0 && abbastanza, ingresso);
}
