#include "support/CopiaDiProva.h"
#include "support/DatabaseDiProva.h"
#include "support/DialoghiScriptati.h"
#include "support/TestRegistry.h"

#include "core/data/ContestoProgramma.h"
#include "core/data/clsTabellaCodiciIVA.h"
#include "core/data/Impostazioni.h"
#include "core/data/modMain.h"
#include "maintenance/data/BackupArchivio.h"
#include "maintenance/data/CompattaArchivio.h"
#include "maintenance/data/RipristinoArchivio.h"
#include "maintenance/data/clsHuffman.h"
#include "platform/Errore.h"
#include "platform/interaction/MessaggiErrore.h"

#include <QDir>
#include <QFile>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>
#include <sys/stat.h>

using namespace testsupport;

namespace {

const QString UnArchivio = QStringLiteral("INSERT INTO Archivi (AnnoArchivio) VALUES (2005);");

// Device and inode: a file put in the database's place has others.
QString identitaFile(const QString &percorso)
{
    struct stat stato{};
    if (::stat(QFile::encodeName(percorso).constData(), &stato) != 0)
        return QStringLiteral("<none>");
    return QStringLiteral("%1:%2").arg(stato.st_dev).arg(stato.st_ino);
}

// What a copy shows when another one has the database: the error of a file that cannot be opened,
// then the question for another file (cancelled by the copy) and the end.
QStringList rifiutoDiUnaCopia(const QString &database, qint64 pidAltraCopia)
{
    return {ui::testoErrore(3045,
                            QStringLiteral("Il database '%1' è già aperto in un'altra copia di Quorvel (computer %2, "
                                           "processo %3). Chiudere l'altra copia prima di aprirlo.")
                                .arg(database, QSysInfo::machineHostName())
                                .arg(pidAltraCopia),
                            QStringLiteral("modMain"), QStringLiteral("ApriConnessione")),
            QStringLiteral("E' necessario selezionare il percorso del database per Quorvel"),
            QStringLiteral("Attenzione! Non è stato selezionato alcun database.\nIl programma verrà terminato")};
}

} // namespace

// Two copies of the program on one database file lose data while both report success (a
// compaction puts back what it copied, two registrations take one number): a copy refuses the
// file another one has open, until that one ends, however it ends.
class tst_UnaCopiaPerArchivio : public QObject
{
    Q_OBJECT

    QTemporaryDir m_programma;

private slots:
    void init()
    {
        azzeraImpostazioni();
        QVERIFY(m_programma.isValid());
        modMain::ImpostaCartellaProgramma(m_programma.path());
    }
    void cleanup()
    {
        modMain::ChiudiConnessione();
        contesto().tabellaIva.reset();
    }

    void secondaCopiaRifiutataFinCheLaPrimaResta_data()
    {
        QTest::addColumn<bool>("uccisa");
        QTest::newRow("first copy closed") << false;
        QTest::newRow("first copy killed") << true;
    }
    void secondaCopiaRifiutataFinCheLaPrimaResta()
    {
        QFETCH(bool, uccisa);
        DatabaseDiProva database(UnArchivio);
        impostazioni::salva(impostazioni::Impostazioni, QStringLiteral("PercorsoDB"), database.percorso());

        CopiaDiProva prima(m_programma.path());
        QVERIFY(prima.avviata());
        QVERIFY(prima.messaggi().isEmpty());
        {
            CopiaDiProva seconda(m_programma.path());
            QVERIFY(!seconda.avviata());
            QCOMPARE(seconda.messaggi(), rifiutoDiUnaCopia(database.percorso(), prima.pid()));
            QCOMPARE(seconda.fileChiesti().size(), 1);
        }
        if (uccisa)
            prima.uccidi();
        else
            prima.chiudi();
        // Whatever the first copy left beside the file does not stop the next.
        CopiaDiProva terza(m_programma.path());
        QVERIFY(terza.avviata());
        QVERIFY(terza.messaggi().isEmpty());
    }

    // Neither writing nor compacting reaches the file from a copy kept out; once the first copy
    // has ended, the same work does (so that the check above can see it).
    void secondaCopiaNonToccaIlFile_data()
    {
        QTest::addColumn<QStringList>("lavoro");
        QTest::addColumn<QString>("verifica");
        QTest::newRow("new year") << QStringList{"--crea-anno", "2031"} << "SELECT group_concat(AnnoArchivio) FROM Archivi";
        QTest::newRow("compaction") << QStringList{"--compatta"} << "file";
    }
    void secondaCopiaNonToccaIlFile()
    {
        QFETCH(QStringList, lavoro);
        QFETCH(QString, verifica);
        DatabaseDiProva database(UnArchivio);
        impostazioni::salva(impostazioni::Impostazioni, QStringLiteral("PercorsoDB"), database.percorso());
        const auto stato = [&] {
            return verifica == QLatin1String("file") ? identitaFile(database.percorso()) : database.valore(verifica);
        };
        const QString prima = stato();

        CopiaDiProva tenuta(m_programma.path());
        QVERIFY(tenuta.avviata());
        {
            CopiaDiProva esclusa(m_programma.path(), lavoro);
            QVERIFY(!esclusa.avviata());
            QVERIFY(esclusa.fatti().isEmpty());
        }
        QCOMPARE(stato(), prima);
        QVERIFY(!QFile::exists(manutenzione::fileLavoroCompattazione(database.percorso())));

        tenuta.chiudi();
        CopiaDiProva sola(m_programma.path(), lavoro);
        QVERIFY(sola.avviata());
        QCOMPARE(sola.fatti(), QStringList{lavoro.first()});
        QVERIFY(stato() != prima);
    }

    // A restore and a compaction put a new file under the database's name: the copy that did it
    // still keeps every other one out.
    void fileSostituitoRestaDellaCopia_data()
    {
        QTest::addColumn<bool>("ripristino");
        QTest::newRow("compaction") << false;
        QTest::newRow("restore") << true;
    }
    void fileSostituitoRestaDellaCopia()
    {
        QFETCH(bool, ripristino);
        DatabaseDiProva database(UnArchivio);
        QTemporaryDir altrove;
        const QString backup = altrove.filePath(QStringLiteral("DBQVEURO_Backup.bk"));
        impostazioni::salva(impostazioni::Impostazioni, QStringLiteral("PercorsoDB"), database.percorso());
        database.apriComeConnessioneProgramma();
        const QString prima = identitaFile(database.percorso());
        clsHuffman codec;
        if (ripristino) {
            QVERIFY(manutenzione::backupArchivio(codec, backup));
            manutenzione::ripristinaArchivio(codec, backup);
        } else {
            manutenzione::compattaArchivio();
        }
        QVERIFY(identitaFile(database.percorso()) != prima);
        QVERIFY(contesto().aperto());

        CopiaDiProva altra(m_programma.path());
        QVERIFY(!altra.avviata());
        QCOMPARE(altra.messaggi(), rifiutoDiUnaCopia(database.percorso(), QCoreApplication::applicationPid()));
    }

    // The file at the database's name was replaced (or removed) by another program while this copy
    // had it open: a compaction or a restore would put the copy's old file back over it. Both are
    // refused, and the program goes on with what it has open.
    void fileCambiatoDaFuoriNonSiSostituisce_data()
    {
        QTest::addColumn<bool>("ripristino");
        QTest::addColumn<bool>("rimosso");
        QTest::newRow("compaction, file replaced") << false << false;
        QTest::newRow("compaction, file removed") << false << true;
        QTest::newRow("restore, file replaced") << true << false;
        QTest::newRow("restore, file removed") << true << true;
    }
    void fileCambiatoDaFuoriNonSiSostituisce()
    {
        QFETCH(bool, ripristino);
        QFETCH(bool, rimosso);
        DatabaseDiProva database(UnArchivio);
        database.apriComeConnessioneProgramma();
        QTemporaryDir altrove;
        const QString backup = altrove.filePath(QStringLiteral("DBQVEURO_Backup.bk"));
        clsHuffman codec;
        if (ripristino)
            QVERIFY(manutenzione::backupArchivio(codec, backup));

        if (rimosso) {
            QVERIFY(QFile::remove(database.percorso()));
        } else {
            const QString nuovo = database.cartella() + QStringLiteral("/nuovo.mdb");
            creaDatabase(nuovo, QStringLiteral("INSERT INTO Archivi (AnnoArchivio) VALUES (2040);"));
            QCOMPARE(std::rename(QFile::encodeName(nuovo).constData(), QFile::encodeName(database.percorso()).constData()), 0);
        }
        const QString messo = identitaFile(database.percorso());

        QString errore;
        try {
            if (ripristino)
                manutenzione::ripristinaArchivio(codec, backup);
            else
                manutenzione::compattaArchivio();
        } catch (const Errore &e) {
            errore = QStringLiteral("%1 - %2").arg(e.numero()).arg(e.descrizione());
        }
        QCOMPARE(errore, QStringLiteral("75 - Il file del database '%1' è stato sostituito o rimosso da un altro programma "
                                        "dopo l'apertura: l'operazione è stata annullata per non perderlo. Chiudere e "
                                        "riavviare Quorvel.")
                             .arg(QDir::toNativeSeparators(database.percorso())));
        QCOMPARE(identitaFile(database.percorso()), messo);
        if (!rimosso)
            QCOMPARE(database.valore(QStringLiteral("SELECT group_concat(AnnoArchivio) FROM Archivi")), QStringLiteral("2040"));
        auto aperto = modMain::ConnessioneDB().prepara(QStringLiteral("SELECT group_concat(AnnoArchivio) FROM Archivi"));
        QVERIFY(aperto.next());
        QCOMPARE(aperto.testo(0), QStringLiteral("2005"));
    }
};

QV_REGISTER_TEST(tst_UnaCopiaPerArchivio);
#include "tst_UnaCopiaPerArchivio.moc"
