#include "support/CartelleDiLavoro.h"
#include "support/FiglioTracciato.h"
#include "support/FileSystemDiProva.h"
#include "support/TestRegistry.h"

#include "platform/CartellaDiLavoro.h"
#include "platform/db/BloccoRecord.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <fcntl.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <memory>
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

// How many work folders left in `cartella` another process takes (prendiAbbandonate).
int presePerUnAltroProcesso(const QString &cartella)
{
    const pid_t figlio = ::fork();
    if (figlio == 0)
        ::_exit(int(CartellaDiLavoro::prendiAbbandonate(cartella).size()));
    int stato = -1;
    return ::waitpid(figlio, &stato, 0) == figlio && WIFEXITED(stato) ? WEXITSTATUS(stato) : -1;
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

    // A work folder that holds a name its maker declared as work to finish (an operation's record)
    // is no leftover: neither a clearing nor its maker's end removes it, and while its maker lives
    // no one else takes it. Once its maker is gone, the recovery takes it, with what it holds, and it
    // goes at the end once the name is gone; while the name is still in it, it stays again.
    void cartellaDaRecuperare_data()
    {
        QTest::addColumn<bool>("lasciata");
        QTest::newRow("left by a process killed") << true;
        QTest::newRow("its maker ended") << false;
    }
    void cartellaDaRecuperare()
    {
        QFETCH(bool, lasciata);
        CartellaDiLavoro::lasciaAlRecupero(
            [](const QByteArray &nome) { return nome.startsWith("registro-di-prova"); });
        QTemporaryDir cartella;
        const QString nome = QStringLiteral("registro-di-prova");
        const QByteArray dati("il lavoro da finire");
        if (lasciata) {
            QVERIFY(!lasciaLavoroInterrotto(cartella.path(), nome, dati).isEmpty());
        } else {
            const CartellaDiLavoro lavoro(cartella.path());
            lavoro.scriviDurevole(nome, dati);
            // Held by its maker: another process takes nothing.
            QCOMPARE(presePerUnAltroProcesso(cartella.path()), 0);
        }
        QCOMPARE(cartelleDiLavoro(cartella.path()).size(), 1);
        CartellaDiLavoro::rimuoviAbbandonate(cartella.path());
        { const CartellaDiLavoro altra(cartella.path()); }
        QCOMPARE(cartelleDiLavoro(cartella.path()).size(), 1);

        for (const bool rimosso : {false, true}) {
            std::vector<std::unique_ptr<CartellaDiLavoro>> prese = CartellaDiLavoro::prendiAbbandonate(cartella.path());
            QCOMPARE(prese.size(), std::size_t(1));
            QCOMPARE(prese[0]->nomi(), QStringList{nome});
            QCOMPARE(prese[0]->leggi(nome, 1024), std::optional<QByteArray>(dati));
            // Held now: another process takes nothing.
            QCOMPARE(presePerUnAltroProcesso(cartella.path()), 0);
            if (rimosso)
                prese[0]->rimuovi(nome);
            prese.clear();
            QCOMPARE(cartelleDiLavoro(cartella.path()).size(), rimosso ? 0 : 1);
        }
        QCOMPARE(QDir(cartella.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList());
    }

    // A small file written so that a stop at any moment leaves the old content or the new one:
    // killed at each step of its writing, the name holds one of them, whole.
    void scritturaDurevole()
    {
        QTemporaryDir cartella;
        const QByteArray vecchio("il contenuto di prima"), nuovo("il contenuto nuovo, più lungo di quello di prima");
        for (int passo = 1;; ++passo) {
            QVERIFY(passo < 100);
            QString lavoro;
            {
                const CartellaDiLavoro fatta(cartella.path());
                fatta.scriviDurevole(QStringLiteral("registro"), vecchio);
                lavoro = fatta.percorsoVisibile({});
                int chiamate = 0;
                const EsitoTracciato esito = eseguiTracciato([&] { fatta.scriviDurevole(QStringLiteral("registro"), nuovo); },
                                                             [&](const ChiamataDiSistema &) {
                                                                 return ++chiamate == passo ? Seguito::Uccidi
                                                                                            : Seguito::Continua;
                                                             });
                if (!esito.tracciato)
                    QSKIP("cannot watch a child process's calls here");
                QFile registro(QDir(lavoro).filePath(QStringLiteral("registro")));
                QVERIFY(registro.open(QIODevice::ReadOnly));
                const QByteArray letto = registro.readAll();
                QVERIFY2(letto == vecchio || letto == nuovo, letto.constData());
                if (!esito.ucciso) {
                    QCOMPARE(letto, nuovo);
                    break;
                }
            }
        }
    }

    // The clearing holds a left folder's mark until the folder is gone: a process that has just
    // made a folder of its own at that name, and now takes the lock of its mark, finds it held at
    // every step and makes another, rather than get the lock and lose the mark and the folder
    // afterwards. Watched at each name of the mark removed and at the folder removed: the mark, as
    // such a process opened it, is held then by the clearing.
    void segnoTenutoFinoAllaRimozione_data()
    {
        QTest::addColumn<bool>("marcata");
        QTest::newRow("marked, its maker gone") << true;
        QTest::newRow("its maker gone before the mark took its name") << false;
    }
    void segnoTenutoFinoAllaRimozione()
    {
        QFETCH(bool, marcata);
        QTemporaryDir cartella;
        QString lasciata = cartella.filePath(CartellaDiLavoro::prefisso() + QStringLiteral("abcd1234"));
        if (marcata) {
            lasciata = lasciaLavoroInterrotto(cartella.path(), QStringLiteral("temp_db.mdb"), "avanzo");
            QVERIFY(!lasciata.isEmpty());
        } else {
            QVERIFY(QDir().mkdir(lasciata));
            QVERIFY(QFile::setPermissions(lasciata, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
            QFile nuovo(lasciata + QStringLiteral("/segno.nuovo"));
            QVERIFY(nuovo.open(QIODevice::WriteOnly));
        }
        const int segno = ::open(QFile::encodeName(lasciata + (marcata ? QStringLiteral("/segno") : QStringLiteral("/segno.nuovo"))).constData(),
                                 O_RDWR | O_CLOEXEC);
        QVERIFY(segno >= 0);
        const auto chiudi = qScopeGuard([segno] { ::close(segno); });
        const QByteArray nomeLasciata = QFile::encodeName(lasciata);
        QStringList passi;
        const EsitoTracciato esito = eseguiTracciato(
            [&] { CartellaDiLavoro::rimuoviAbbandonate(cartella.path()); },
            [&](const ChiamataDiSistema &chiamata) {
                if (chiamata.finita || !chiamata.rimuove())
                    return Seguito::Continua;
                const QByteArray percorso = chiamata.primoPercorso();
                QString passo;
                if (percorso == nomeLasciata)
                    passo = QStringLiteral("the folder");
                else if (percorso == nomeLasciata + "/segno" || percorso == nomeLasciata + "/segno.nuovo")
                    passo = QFile::decodeName(nomeIn(percorso));
                else
                    return Seguito::Continua;
                const bool tenuto = db::bloccoDiAltri(segno, F_WRLCK, 0, 0) != F_UNLCK;
                passi << passo + (tenuto ? QStringLiteral(": held") : QStringLiteral(": not held"));
                return Seguito::Continua;
            });
        if (!esito.tracciato)
            QSKIP("cannot watch a child process's calls here");
        QVERIFY(esito.concluso);
        QCOMPARE(passi, (QStringList{QStringLiteral("segno.nuovo: held"), QStringLiteral("segno: held"),
                                     QStringLiteral("the folder: held")}));
        QVERIFY(!QFileInfo::exists(lasciata));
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
