#include "support/DatabaseDiProva.h"
#include "support/TestRegistry.h"
#include "support/UtenteComune.h"

#include "platform/db/BloccoArchivio.h"
#include "platform/db/DbError.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <sys/stat.h>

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

        // A lock file removed meanwhile guards nothing: the holder has to claim the file again.
        QVERIFY(QFile::remove(blocco.percorsoBlocco()));
        QVERIFY(!blocco.custodisce(database.percorso()));
        QCOMPARE(rifiutoDelBlocco(altrove.filePath(QStringLiteral("nessuno.mdb"))),
                 QStringLiteral("3024 - Impossibile trovare il file '%1'.").arg(altrove.filePath(QStringLiteral("nessuno.mdb"))));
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
