#include "support/TestRegistry.h"

#include "platform/Errore.h"
#include "platform/FileNuovo.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>
#include <unistd.h>

namespace {

QByteArray contenutoDi(const QString &percorso)
{
    QFile file(percorso);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<none>");
}

void scriviIn(const QString &percorso, const QByteArray &dati)
{
    QFile file(percorso);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(dati), dati.size());
}

} // namespace

// A file the program writes whole at a name (an export, the logo): what had the name stays until
// the new content is complete, and a link at the name is never written through.
class tst_FileNuovo : public QObject
{
    Q_OBJECT

private slots:
    // The new content takes the name only when confirmed, with the permissions of the file it
    // replaces; unconfirmed, it leaves nothing behind.
    void sostituisceSoloAllaConferma_data()
    {
        QTest::addColumn<bool>("confermato");
        QTest::newRow("confirmed") << true;
        QTest::newRow("given up") << false;
    }
    void sostituisceSoloAllaConferma()
    {
        QFETCH(bool, confermato);
        QTemporaryDir cartella;
        const QString percorso = cartella.filePath(QStringLiteral("elenco.pdf"));
        scriviIn(percorso, "vecchio");
        QCOMPARE(::chmod(QFile::encodeName(percorso).constData(), 0640), 0);
        {
            FileNuovo nuovo(percorso);
            QCOMPARE(nuovo.dispositivo().write("nuovo"), qint64(5));
            QCOMPARE(contenutoDi(percorso), QByteArray("vecchio"));
            if (confermato)
                nuovo.conferma();
        }
        QCOMPARE(contenutoDi(percorso), confermato ? QByteArray("nuovo") : QByteArray("vecchio"));
        struct stat stato{};
        QCOMPARE(::stat(QFile::encodeName(percorso).constData(), &stato), 0);
        QCOMPARE(stato.st_mode & 07777, mode_t(0640));
        QCOMPARE(QDir(cartella.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("elenco.pdf")});
    }

    // The new file takes the permissions of the file it replaces only from a file of this user's,
    // and never the set-ID and sticky bits: another user's file at the name, writable by all, would
    // otherwise leave the new one writable by that user; a set-user-ID file would make a new PDF
    // run as its owner. Otherwise the new file has the usual permissions under the umask.
    void permessiDelFileSostituito_data()
    {
        QTest::addColumn<bool>("altroUtente");
        QTest::addColumn<int>("modi");
        QTest::addColumn<int>("attesi");
        QTest::newRow("this user's, read by the group") << false << 0640 << 0640;
        QTest::newRow("another user's, writable by all") << true << 0666 << 0644;
        QTest::newRow("this user's, set-user-ID") << false << 04755 << 0755;
        QTest::newRow("this user's, set-group-ID and sticky") << false << 03770 << 0770;
    }
    void permessiDelFileSostituito()
    {
        QFETCH(bool, altroUtente);
        QFETCH(int, modi);
        QFETCH(int, attesi);
        if (altroUtente && ::geteuid() != 0)
            QSKIP("needs a file of another user: run as root");
        QTemporaryDir cartella;
        const QString percorso = cartella.filePath(QStringLiteral("DBQVEURO_Backup.bk"));
        scriviIn(percorso, "vecchio");
        if (altroUtente)
            QCOMPARE(::chown(QFile::encodeName(percorso).constData(), 65534, 65534), 0);
        QCOMPARE(::chmod(QFile::encodeName(percorso).constData(), mode_t(modi)), 0);
        const mode_t maschera = ::umask(022);
        {
            FileNuovo nuovo(percorso);
            QCOMPARE(nuovo.dispositivo().write("nuovo"), qint64(5));
            nuovo.conferma();
        }
        ::umask(maschera);
        struct stat stato{};
        QCOMPARE(::stat(QFile::encodeName(percorso).constData(), &stato), 0);
        QCOMPARE(stato.st_uid, ::geteuid());
        QCOMPARE(stato.st_mode & 07777, mode_t(attesi));
        QCOMPARE(contenutoDi(percorso), QByteArray("nuovo"));
    }

    // A link at the name, to a file or to nothing, or a folder there: refused before anything is
    // written, and what it leads to stays as it was. So also when the link takes the name while
    // the content is written.
    void nonScriveAttraversoUnCollegamento_data()
    {
        QTest::addColumn<QString>("alNome");
        QTest::addColumn<bool>("durante");
        QTest::newRow("link to a file") << "collegamento" << false;
        QTest::newRow("link to nothing") << "collegamento a nulla" << false;
        QTest::newRow("a folder") << "cartella" << false;
        QTest::newRow("link made while writing") << "collegamento" << true;
    }
    void nonScriveAttraversoUnCollegamento()
    {
        QFETCH(QString, alNome);
        QFETCH(bool, durante);
        QTemporaryDir cartella;
        const QString appunti = cartella.filePath(QStringLiteral("appunti.txt"));
        scriviIn(appunti, "appunti");
        const QString percorso = cartella.filePath(QStringLiteral("elenco.pdf"));
        const auto metti = [&] {
            if (alNome == QLatin1String("cartella"))
                QVERIFY(QDir().mkdir(percorso));
            else
                QVERIFY(QFile::link(alNome == QLatin1String("collegamento") ? appunti : cartella.filePath("nessuno"), percorso));
        };
        if (!durante)
            metti();
        bool rifiutato = false;
        try {
            FileNuovo nuovo(percorso);
            nuovo.dispositivo().write("esportato");
            if (durante)
                metti();
            nuovo.conferma();
        } catch (const Errore &errore) {
            rifiutato = true;
            QVERIFY2(errore.descrizione().contains(percorso), qPrintable(errore.descrizione()));
        }
        QVERIFY(rifiutato);
        QCOMPARE(contenutoDi(appunti), QByteArray("appunti"));
        QVERIFY(!QFile::exists(cartella.filePath(QStringLiteral("nessuno"))));
        QCOMPARE(QDir(cartella.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
                 (QStringList{QStringLiteral("appunti.txt"), QStringLiteral("elenco.pdf")}));
    }
};

QV_REGISTER_TEST(tst_FileNuovo);
#include "tst_FileNuovo.moc"
