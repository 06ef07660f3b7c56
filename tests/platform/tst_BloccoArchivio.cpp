#include "support/DatabaseDiProva.h"
#include "support/TestRegistry.h"
#include "support/UtenteComune.h"

#include "platform/db/BloccoArchivio.h"
#include "platform/db/BloccoRecord.h"
#include "platform/db/DbError.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTest>

#include <fcntl.h>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

using namespace testsupport;

namespace {

using Accesso = db::BloccoArchivio::Accesso;

// The description of the error a claim ends with; empty when it succeeds.
QString rifiutoDelBlocco(const QString &percorso)
{
    try {
        db::BloccoArchivio blocco(percorso);
    } catch (const db::DbError &errore) {
        return QStringLiteral("%1 - %2").arg(errore.numero()).arg(errore.descrizione());
    }
    return {};
}

QString testoGiaAperto(const QString &percorso, const QString &chi)
{
    return QStringLiteral("3045 - Il database '%1' è già aperto in un'altra copia di Quorvel%2. Chiudere l'altra copia "
                          "prima di aprirlo.")
        .arg(percorso, chi);
}

int modiDelFile(const QString &percorso)
{
    struct stat stato{};
    return ::stat(QFile::encodeName(percorso).constData(), &stato) == 0 ? int(stato.st_mode & 07777) : -1;
}

QString questaCopia()
{
    return QStringLiteral(" (computer %1, processo %2)").arg(QSysInfo::machineHostName()).arg(QCoreApplication::applicationPid());
}

} // namespace

// The claim a copy of the program holds on its database file (the lock is the open file's, so two
// claims within this one process meet as two copies would).
class tst_BloccoArchivio : public QObject
{
    Q_OBJECT

private slots:
    // Every name of one database leads to one lock file, beside the file itself: a claim through a
    // link elsewhere keeps out one through the file's own name.
    void unBloccoPerOgniNomeDelFile()
    {
        DatabaseDiProva database;
        QTemporaryDir altrove;
        const QString collegamento = altrove.filePath(QStringLiteral("collegamento.mdb"));
        QVERIFY(QFile::link(database.percorso(), collegamento));

        const db::BloccoArchivio blocco(collegamento);
        QCOMPARE(blocco.accesso(), Accesso::Esclusivo);
        QCOMPARE(blocco.percorsoBlocco(), database.cartella() + QStringLiteral("/.dbqveuro.mdb.blocco"));
        QCOMPARE(rifiutoDelBlocco(database.percorso()), testoGiaAperto(database.percorso(), questaCopia()));
        QVERIFY(blocco.custodisce(database.percorso()));
        QCOMPARE(rifiutoDelBlocco(altrove.filePath(QStringLiteral("nessuno.mdb"))),
                 QStringLiteral("3024 - Impossibile trovare il file '%1'.").arg(altrove.filePath(QStringLiteral("nessuno.mdb"))));
    }

    // The claim is on the file itself: a second name of it (a hard link, with a lock file of its
    // own beside it) and a lock file removed meanwhile still meet it.
    void rivendicazioneDelFileStesso_data()
    {
        QTest::addColumn<QString>("caso");
        QTest::newRow("second name in another folder") << "hard link";
        QTest::newRow("lock file removed") << "removed";
    }
    void rivendicazioneDelFileStesso()
    {
        QFETCH(QString, caso);
        DatabaseDiProva database;
        QTemporaryDir altrove;
        const db::BloccoArchivio blocco(database.percorso());
        QString secondo = database.percorso();
        if (caso == QLatin1String("hard link")) {
            secondo = altrove.filePath(QStringLiteral("ufficio.mdb"));
            QCOMPARE(::link(QFile::encodeName(database.percorso()).constData(), QFile::encodeName(secondo).constData()), 0);
        } else {
            QVERIFY(QFile::remove(blocco.percorsoBlocco()));
        }
        QCOMPARE(rifiutoDelBlocco(secondo), testoGiaAperto(secondo, QString()));
        QVERIFY(blocco.custodisce(database.percorso()));
    }

    // A link or a second name at the lock file's name may lead to any file (the database itself,
    // another user's private file): the claim is refused with the lock file named, and nothing is
    // written into whatever it leads to.
    void fileDiBloccoEstraneoNonScritto_data()
    {
        QTest::addColumn<QString>("nome");
        QTest::addColumn<QString>("bersaglio");
        QTest::newRow("symbolic link to the database") << "simbolico" << "dbqveuro.mdb";
        QTest::newRow("symbolic link to another file") << "simbolico" << "appunti.txt";
        QTest::newRow("hard link to another file") << "fisico" << "appunti.txt";
        QTest::newRow("symbolic link to nothing") << "simbolico" << "nessuno.txt";
    }
    void fileDiBloccoEstraneoNonScritto()
    {
        QFETCH(QString, nome);
        QFETCH(QString, bersaglio);
        DatabaseDiProva database;
        const QString appunti = database.cartella() + QStringLiteral("/appunti.txt");
        {
            QFile file(appunti);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("appunti privati\n");
        }
        QFile::setPermissions(appunti, QFile::ReadOwner | QFile::WriteOwner);
        const QString percorsoBlocco = db::BloccoArchivio::percorsoBloccoDi(database.percorso());
        const QString destinazione = database.cartella() + QLatin1Char('/') + bersaglio;
        if (nome == QLatin1String("simbolico"))
            QVERIFY(QFile::link(destinazione, percorsoBlocco));
        else
            QCOMPARE(::link(QFile::encodeName(destinazione).constData(), QFile::encodeName(percorsoBlocco).constData()), 0);
        const auto contenuto = [](const QString &percorso) {
            QFile file(percorso);
            return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<none>");
        };
        const QByteArray databasePrima = contenuto(database.percorso()), appuntiPrima = contenuto(appunti);

        QCOMPARE(rifiutoDelBlocco(database.percorso()),
                 QStringLiteral("75 - Il file di blocco '%1' accanto al database è un collegamento o un altro nome di un "
                                "file: non viene usato né scritto, e il database non viene aperto. Rimuoverlo prima di "
                                "aprire il database.")
                     .arg(percorsoBlocco));
        QCOMPARE(contenuto(database.percorso()), databasePrima);
        QCOMPARE(contenuto(appunti), appuntiPrima);
        QVERIFY(!QFile::exists(database.cartella() + QStringLiteral("/nessuno.txt")));
        QCOMPARE(QFileInfo(percorsoBlocco).isSymLink(), nome == QLatin1String("simbolico"));
    }

    // Whoever may write the database may claim it: a new lock file has the database's modes, with
    // reading and writing for its owner.
    void fileDiBloccoConIModiDelDatabase_data()
    {
        QTest::addColumn<int>("database");
        QTest::addColumn<int>("blocco");
        QTest::newRow("owner only") << 0600 << 0600;
        QTest::newRow("group shares it") << 0664 << 0664;
        QTest::newRow("everyone writes") << 0666 << 0666;
        QTest::newRow("read-only file") << 0444 << 0644;
    }
    void fileDiBloccoConIModiDelDatabase()
    {
        QFETCH(int, database);
        QFETCH(int, blocco);
        DatabaseDiProva file;
        QVERIFY(::chmod(QFile::encodeName(file.percorso()).constData(), mode_t(database)) == 0);
        const db::BloccoArchivio preso(file.percorso());
        QCOMPARE(modiDelFile(preso.percorsoBlocco()), blocco);
    }

    // The claim on the database locks a byte far past any data a file may hold: where a file
    // system enforces locks (a folder shared from a Windows server), reads and writes of the whole
    // file through other descriptors (a backup's snapshot, a copy) never meet it, however large the
    // database grows.
    void blocchiOltreIDati()
    {
        DatabaseDiProva database;
        const db::BloccoArchivio blocco(database.percorso());
        constexpr off_t DatiPossibili = off_t(1) << 62;
        const int fd = ::open(QFile::encodeName(database.percorso()).constData(), O_RDWR | O_CLOEXEC);
        QVERIFY(fd >= 0);
        const short neiDati = db::bloccoDiAltri(fd, F_WRLCK, 0, DatiPossibili);
        const short nelFile = db::bloccoDiAltri(fd, F_WRLCK, 0, 0);
        ::close(fd);
        QCOMPARE(neiDati, short(F_UNLCK));
        QVERIFY(nelFile != F_UNLCK);
    }

    // A lock file this user cannot write (made by another user) can only be held shared: copies
    // that may only read go together, a copy that could write is kept out, and the message does
    // not name whoever last wrote in the file.
    void bloccoCondiviso()
    {
        DatabaseDiProva database;
        apriATutti(database.cartella());
        QFile::setPermissions(database.percorso(), QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup |
                                                       QFile::WriteGroup | QFile::ReadOther | QFile::WriteOther);
        const QString percorsoBlocco = db::BloccoArchivio::percorsoBloccoDi(database.percorso());
        {
            QFile altrui(percorsoBlocco);
            QVERIFY(altrui.open(QIODevice::WriteOnly));
            altrui.write("un altro computer\n4242\n");
        }
        QFile::setPermissions(percorsoBlocco, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);

        std::unique_ptr<db::BloccoArchivio> primo, secondo;
        {
            UtenteComune utente;
            if (!utente.attivo())
                QSKIP("cannot run as an ordinary user, for whom file modes count");
            primo = std::make_unique<db::BloccoArchivio>(database.percorso());
            secondo = std::make_unique<db::BloccoArchivio>(database.percorso());
        }
        QCOMPARE(primo->accesso(), Accesso::Condiviso);
        QCOMPARE(secondo->accesso(), Accesso::Condiviso);
        QVERIFY(!primo->consenteScrittura());
        QCOMPARE(rifiutoDelBlocco(database.percorso()), testoGiaAperto(database.percorso(), QString()));

        primo.reset();
        secondo.reset();
        const db::BloccoArchivio esclusivo(database.percorso());
        QCOMPARE(esclusivo.accesso(), Accesso::Esclusivo);
        QFile scritto(percorsoBlocco);
        QVERIFY(scritto.open(QIODevice::ReadOnly));
        QCOMPARE(scritto.readAll(), QStringLiteral("%1\n%2\n").arg(QSysInfo::machineHostName()).arg(QCoreApplication::applicationPid()).toUtf8());
    }
};

QV_REGISTER_TEST(tst_BloccoArchivio);
#include "tst_BloccoArchivio.moc"
