#include "support/CartelleDiLavoro.h"
#include "support/FiglioTracciato.h"
#include "support/FileSystemDiProva.h"
#include "support/TestRegistry.h"

#include "platform/CartellaDiLavoro.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <fcntl.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <optional>
#include <vector>

using namespace testsupport;

namespace {

// A child process that runs `lavoro` until `millisecondi` have passed, then ends with 0, or with
// 1 as soon as `lavoro` returns false.
pid_t perUnPo(int millisecondi, const std::function<bool()> &lavoro)
{
    const pid_t figlio = ::fork();
    if (figlio != 0)
        return figlio;
    QElapsedTimer tempo;
    tempo.start();
    bool bene = true;
    try {
        while (bene && tempo.elapsed() < millisecondi)
            bene = lavoro();
    } catch (...) {
        bene = false;
    }
    ::_exit(bene ? 0 : 1);
}

bool finitoBene(pid_t figlio)
{
    int stato = 0;
    return ::waitpid(figlio, &stato, 0) == figlio && WIFEXITED(stato) && WEXITSTATUS(stato) == 0;
}

} // namespace

// The work folders the program writes its files in: made its own, removed when done, and when
// left by a process stopped short removed by the next one, never while their maker works.
class tst_CartellaDiLavoro : public QObject
{
    Q_OBJECT

private slots:
    // What was written in it goes with it.
    void nonLasciaNulla()
    {
        QTemporaryDir cartella;
        {
            const CartellaDiLavoro lavoro(cartella.path());
            const int fd = lavoro.crea(QStringLiteral("temp_db.mdb"), O_RDWR, 0600);
            QCOMPARE(::write(fd, "dati", 4), ssize_t(4));
            ::close(fd);
            QCOMPARE(cartelleDiLavoro(cartella.path()).size(), 1);
            QFile letto(lavoro.percorso(QStringLiteral("temp_db.mdb")));
            QVERIFY(letto.open(QIODevice::ReadOnly));
            QCOMPARE(letto.readAll(), QByteArray("dati"));
        }
        QCOMPARE(QDir(cartella.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList());
    }

    // Two processes clear the leftovers of a folder while a third makes its own work folder there
    // and works in it, again and again: the leftovers go, the working one's files never do.
    void pulizieConcorrenti()
    {
        QTemporaryDir cartella;
        const QString percorso = cartella.path();
        for (int giro = 0; giro < 10; ++giro) {
            QVERIFY(!lasciaLavoriInterrotti(percorso, {QStringLiteral("a"), QStringLiteral("b")}, "avanzo").isEmpty());
            std::vector<pid_t> figli;
            for (int pulitore = 0; pulitore < 2; ++pulitore)
                figli.push_back(perUnPo(100, [&] {
                    CartellaDiLavoro::rimuoviAbbandonate(percorso);
                    return true;
                }));
            figli.push_back(perUnPo(100, [&] {
                const CartellaDiLavoro lavoro(percorso);
                ::close(lavoro.crea(QStringLiteral("vivo"), O_WRONLY, 0600));
                for (int i = 0; i < 20; ++i)
                    if (!QFile::exists(lavoro.percorso(QStringLiteral("vivo"))))
                        return false;
                return true;
            }));
            for (const pid_t figlio : figli)
                QVERIFY2(finitoBene(figlio), qPrintable(QStringLiteral("round %1").arg(giro)));
            QCOMPARE(cartelleDiLavoro(percorso), QStringList());
        }
    }

    // The mark is on disk before it takes its name: a computer switched off right after leaves a
    // mark that names its maker, or none at all.
    void segnoDurevolePrimaDelNome()
    {
        QTemporaryDir cartella;
        bool scritto = false, sincronizzato = false;
        std::optional<bool> durevoleAlNome;
        const EsitoTracciato esito = eseguiTracciato(
            [&] { const CartellaDiLavoro lavoro(cartella.path()); },
            [&](const ChiamataDiSistema &chiamata) {
                if (chiamata.finita)
                    return Seguito::Continua;
                const bool sulSegno = chiamata.descrittore(0).endsWith("/segno.nuovo");
                if (sulSegno && (chiamata.numero == __NR_pwrite64 || chiamata.numero == __NR_write))
                    scritto = true, sincronizzato = false;
                else if (sulSegno && (chiamata.numero == __NR_fsync || chiamata.numero == __NR_fdatasync))
                    sincronizzato = true;
                else if (chiamata.rinomina() && nomeIn(chiamata.primoPercorso()) == "segno.nuovo" && !durevoleAlNome)
                    durevoleAlNome = scritto && sincronizzato;
                return Seguito::Continua;
            });
        if (!esito.tracciato)
            QSKIP("cannot watch a child process's calls here");
        QVERIFY(esito.concluso);
        QVERIFY(durevoleAlNome.has_value());
        QVERIFY(*durevoleAlNome);
    }

    // What a computer switched off leaves of a mark that was not yet on disk: its name, and
    // nothing in it. Nobody holds it: the folder, with its database-sized work file, is a leftover.
    void segnoVuotoNonTenuto()
    {
        QTemporaryDir cartella;
        const QString lasciata = lasciaLavoroInterrotto(cartella.path(), QStringLiteral("temp_db.mdb"),
                                                        QByteArray(1024 * 1024, 'x'));
        QVERIFY(!lasciata.isEmpty());
        QVERIFY(QFile::resize(lasciata + QStringLiteral("/segno"), 0));
        CartellaDiLavoro::rimuoviAbbandonate(cartella.path());
        QCOMPARE(cartelleDiLavoro(cartella.path()), QStringList());
    }

    // On a share that shows every file as one other user's, with every permission: the leftovers
    // of this user's processes are told by the owner its own work folder has there, and removed;
    // that the folder could not be kept to its maker is recorded, once, to be said.
    void condivisioneSenzaPermessiUnix()
    {
        FileSystemDiProva condivisa(FileSystemDiProva::Tipo::SenzaPermessiUnix);
        if (!condivisa.montato())
            QSKIP("cannot mount a share here: run as root, with bindfs");
        const QString cartella = condivisa.percorso();
        QVERIFY(!lasciaLavoroInterrotto(cartella, QStringLiteral("temp_db.mdb"), "avanzo").isEmpty());
        CartellaDiLavoro::nonRiservateDaDire();
        for (int volta = 0; volta < 2; ++volta) {
            const CartellaDiLavoro lavoro(cartella);
            QCOMPARE(cartelleDiLavoro(cartella).size(), 1);
            QCOMPARE(CartellaDiLavoro::nonRiservateDaDire(), volta == 0 ? QStringList{cartella} : QStringList());
        }
        CartellaDiLavoro::rimuoviAbbandonate(cartella);
        QCOMPARE(cartelleDiLavoro(cartella), QStringList());
    }
};

QV_REGISTER_TEST(tst_CartellaDiLavoro);
#include "tst_CartellaDiLavoro.moc"
