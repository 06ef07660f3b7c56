#include "support/AperturaOsservata.h"
#include "support/CartelleDiLavoro.h"
#include "support/ChiamataNegata.h"
#include "support/CopiaDiProva.h"
#include "support/DatabaseDiProva.h"
#include "support/DialoghiScriptati.h"
#include "support/FiglioSospeso.h"
#include "support/TestRegistry.h"
#include "support/UtenteComune.h"

#include "core/data/ContestoProgramma.h"
#include "core/data/clsTabellaCodiciIVA.h"
#include "core/data/Impostazioni.h"
#include "core/data/modMain.h"
#include "maintenance/data/BackupArchivio.h"
#include "maintenance/data/CompattaArchivio.h"
#include "maintenance/data/RipristinoArchivio.h"
#include "maintenance/data/clsHuffman.h"
#include "platform/Errore.h"
#include "platform/db/BloccoArchivio.h"
#include "platform/interaction/MessaggiErrore.h"

#include <QDir>
#include <QFile>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>
#include <fcntl.h>
#include <sys/syscall.h>
#include <sys/stat.h>
#include <unistd.h>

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

// The working years in the database at `percorso`, looked at through a bare connection, which
// claims nothing.
QString anniDi(const QString &percorso)
{
    const auto connessione = db::Connection::apri(percorso, impostazioni::chiaveDatabase());
    auto anni = connessione->prepara(
        QStringLiteral("SELECT group_concat(AnnoArchivio) FROM (SELECT AnnoArchivio FROM Archivi ORDER BY 1)"));
    return anni.next() ? anni.testo(0) : QString();
}

// What a copy shows when another one has the database: the error of a file that cannot be opened,
// then the question for another file (cancelled by the copy) and the end. The other copy is named
// when its lock file is beside the name opened (`pidAltraCopia` 0: it is not).
QStringList rifiutoDiUnaCopia(const QString &database, qint64 pidAltraCopia)
{
    const QString chi = pidAltraCopia == 0 ? QString()
                                           : QStringLiteral(" (computer %1, processo %2)")
                                                 .arg(QSysInfo::machineHostName())
                                                 .arg(pidAltraCopia);
    return {ui::testoErrore(3045,
                            QStringLiteral("Il database '%1' è già aperto in un'altra copia di Quorvel%2. Chiudere "
                                           "l'altra copia prima di aprirlo.")
                                .arg(database, chi),
                            QStringLiteral("modMain"), QStringLiteral("ApriConnessione")),
            QStringLiteral("E' necessario selezionare il percorso del database per Quorvel"),
            QStringLiteral("Attenzione! Non è stato selezionato alcun database.\nIl programma verrà terminato")};
}

// A restore from a backup just made into `backup`, or a compaction: either puts a new file in the
// place of the database open.
void sostituisciIlFile(bool ripristino, const QString &backup)
{
    if (!ripristino) {
        manutenzione::compattaArchivio();
        return;
    }
    clsHuffman codec;
    QVERIFY(manutenzione::backupArchivio(codec, backup));
    manutenzione::ripristinaArchivio(codec, backup);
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
        QCOMPARE(cartelleDiLavoro(database.cartella()), QStringList());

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
        sostituisciIlFile(ripristino, backup);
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

    // The database in a shared folder, reached through a link from the user's home: a compaction
    // or a restore works on the file the link leads to. The link stays a link, the shared file is
    // replaced, the restore's dated copy is the previous file itself (not a link), and a copy on
    // the shared file's own name is still kept out.
    void databaseAttraversoUnCollegamento_data()
    {
        QTest::addColumn<bool>("ripristino");
        QTest::newRow("compaction") << false;
        QTest::newRow("restore") << true;
    }
    void databaseAttraversoUnCollegamento()
    {
        QFETCH(bool, ripristino);
        DatabaseDiProva condiviso(UnArchivio);
        QTemporaryDir casa, altrove;
        const QString collegamento = casa.filePath(QStringLiteral("dbqveuro.mdb"));
        QVERIFY(QFile::link(condiviso.percorso(), collegamento));
        const QString backup = altrove.filePath(QStringLiteral("DBQVEURO_Backup.bk"));
        contesto().apri(collegamento);
        const QString prima = identitaFile(condiviso.percorso());
        sostituisciIlFile(ripristino, backup);
        QVERIFY(QFileInfo(collegamento).isSymLink());
        QCOMPARE(QFileInfo(collegamento).symLinkTarget(), condiviso.percorso());
        QVERIFY(identitaFile(condiviso.percorso()) != prima);
        QCOMPARE(QDir(casa.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
                 QStringList{QStringLiteral("dbqveuro.mdb")});
        const QStringList datate = QDir(condiviso.cartella()).entryList({QStringLiteral("dbqveuro_*.mdb")}, QDir::AllEntries);
        QCOMPARE(datate.size(), ripristino ? 1 : 0);
        if (ripristino) {
            const QString datata = QDir(condiviso.cartella()).filePath(datate.first());
            QVERIFY(!QFileInfo(datata).isSymLink());
            QCOMPARE(identitaFile(datata), prima);
            struct stat stato{};
            QCOMPARE(::stat(QFile::encodeName(datata).constData(), &stato), 0);
            QCOMPARE(stato.st_nlink, nlink_t(1));
        }
        // What the program writes goes into the shared file.
        modMain::ConnessioneDB().esegui(QStringLiteral("INSERT INTO Archivi (AnnoArchivio) VALUES (2031)"));
        QCOMPARE(condiviso.valore(QStringLiteral("SELECT count(*) FROM Archivi WHERE AnnoArchivio = 2031")),
                 QStringLiteral("1"));

        impostazioni::salva(impostazioni::Impostazioni, QStringLiteral("PercorsoDB"), condiviso.percorso());
        CopiaDiProva altra(m_programma.path());
        QVERIFY(!altra.avviata());
        QCOMPARE(altra.messaggi(), rifiutoDiUnaCopia(condiviso.percorso(), QCoreApplication::applicationPid()));
    }

    // The claim is on the file itself: a copy started on a second name of the file (a hard link in
    // another folder, whose lock file is another one) is kept out, and so is one started after
    // the first copy's lock file was removed (a clean-up of hidden files); neither writes.
    void unFileSottoDueNomi_data()
    {
        QTest::addColumn<bool>("secondoNome");
        QTest::newRow("hard link in another folder") << true;
        QTest::newRow("lock file removed") << false;
    }
    void unFileSottoDueNomi()
    {
        QFETCH(bool, secondoNome);
        DatabaseDiProva database(UnArchivio);
        QTemporaryDir ufficio;
        impostazioni::salva(impostazioni::Impostazioni, QStringLiteral("PercorsoDB"), database.percorso());
        CopiaDiProva prima(m_programma.path());
        QVERIFY(prima.avviata());

        QString nome = database.percorso();
        if (secondoNome) {
            nome = ufficio.filePath(QStringLiteral("ufficio.mdb"));
            QCOMPARE(::link(QFile::encodeName(database.percorso()).constData(), QFile::encodeName(nome).constData()), 0);
        } else {
            QVERIFY(QFile::remove(db::BloccoArchivio::percorsoBloccoDi(database.percorso())));
        }
        impostazioni::salva(impostazioni::Impostazioni, QStringLiteral("PercorsoDB"), nome);
        {
            CopiaDiProva seconda(m_programma.path(), {"--crea-anno", "2031"});
            QVERIFY(!seconda.avviata());
            QCOMPARE(seconda.messaggi(), rifiutoDiUnaCopia(nome, 0));
            QVERIFY(seconda.fatti().isEmpty());
        }
        QCOMPARE(database.valore(QStringLiteral("SELECT group_concat(AnnoArchivio) FROM Archivi")), QStringLiteral("2005"));
    }

    // A compaction or a restore puts a new file under one name: the file's other names would stay
    // with the old one, and copies on them would work on another database from then on. Refused
    // before anything is done while the file has another name, naming those in its folder.
    void fileConAltriNomiNonSostituito_data()
    {
        QTest::addColumn<QStringList>("accanto"); // second names beside it
        QTest::addColumn<QStringList>("altrove"); // and in another folder
        QTest::addColumn<QString>("nomi");        // how the refusal names them
        QTest::newRow("in another folder") << QStringList() << QStringList{QStringLiteral("ufficio.mdb")}
                                           << "(2 in tutto), fuori dalla sua cartella";
        QTest::newRow("beside it") << QStringList{QStringLiteral("secondo.mdb")} << QStringList()
                                   << "(2 in tutto): '%1/secondo.mdb'";
        QTest::newRow("beside it and in another folder")
            << QStringList{QStringLiteral("b.mdb"), QStringLiteral("a.mdb")} << QStringList{QStringLiteral("ufficio.mdb")}
            << "(4 in tutto): '%1/a.mdb', '%1/b.mdb' e altri fuori dalla sua cartella";
    }
    void fileConAltriNomiNonSostituito()
    {
        QFETCH(QStringList, accanto);
        QFETCH(QStringList, altrove);
        QFETCH(QString, nomi);
        DatabaseDiProva database(UnArchivio);
        QTemporaryDir ufficio;
        QStringList secondi;
        for (const QString &nome : accanto)
            secondi << QDir(database.cartella()).filePath(nome);
        for (const QString &nome : altrove)
            secondi << ufficio.filePath(nome);
        for (const QString &secondo : secondi)
            QCOMPARE(::link(QFile::encodeName(database.percorso()).constData(), QFile::encodeName(secondo).constData()), 0);
        database.apriComeConnessioneProgramma();
        const QString prima = identitaFile(database.percorso());
        QString errore;
        try {
            manutenzione::compattaArchivio();
        } catch (const Errore &e) {
            errore = QStringLiteral("%1 - %2").arg(e.numero()).arg(e.descrizione());
        }
        QCOMPARE(errore, QStringLiteral("75 - Il file del database '%1' ha anche altri nomi %2. Il nuovo file prenderebbe "
                                        "il posto di uno solo, e gli altri resterebbero al database precedente. Lasciare "
                                        "al database un nome solo per poter eseguire l'operazione.")
                             .arg(database.percorso(), nomi.arg(database.cartella())));
        QCOMPARE(identitaFile(database.percorso()), prima);
        for (const QString &secondo : secondi)
            QCOMPARE(identitaFile(secondo), prima);
        QCOMPARE(cartelleDiLavoro(database.cartella()), QStringList());
    }

    // A copy's database named like a work file is that copy's, while it runs and once it has
    // ended, however it ended: another copy, started on another database in the same folder,
    // compacts its own beside it and leaves it where it is, and its first copy keeps working on it.
    void databaseDiUnAltraCopiaColNomeDiLavoro_data()
    {
        QTest::addColumn<QString>("primaCopia");
        QTest::newRow("first copy running") << "aperta";
        QTest::newRow("first copy closed") << "chiusa";
        QTest::newRow("first copy killed") << "uccisa";
    }
    void databaseDiUnAltraCopiaColNomeDiLavoro()
    {
        QFETCH(QString, primaCopia);
        QTemporaryDir cartella;
        const QString comeLavoro = cartella.filePath(QStringLiteral("temp_db.mdb"));
        const QString altro = cartella.filePath(QStringLiteral("dbqveuro.mdb"));
        creaDatabase(comeLavoro, UnArchivio);
        creaDatabase(altro, UnArchivio);
        impostazioni::salva(impostazioni::Impostazioni, QStringLiteral("PercorsoDB"), comeLavoro);
        CopiaDiProva prima(m_programma.path(), {"--crea-anno", "2031"});
        QVERIFY(prima.avviata());
        QCOMPARE(prima.fatti(), QStringList{QStringLiteral("--crea-anno")});
        const QString identita = identitaFile(comeLavoro);
        if (primaCopia == QLatin1String("chiusa"))
            prima.chiudi();
        else if (primaCopia == QLatin1String("uccisa"))
            prima.uccidi();

        impostazioni::salva(impostazioni::Impostazioni, QStringLiteral("PercorsoDB"), altro);
        CopiaDiProva seconda(m_programma.path(), {"--compatta"});
        QVERIFY(seconda.avviata());
        QCOMPARE(seconda.errori(), QStringList());
        QCOMPARE(seconda.fatti(), QStringList{QStringLiteral("--compatta")});
        QCOMPARE(identitaFile(comeLavoro), identita);
        QCOMPARE(anniDi(comeLavoro), QStringLiteral("2005,2031"));
    }

    // A database shared by a group, in a folder of the group's: whoever of the group starts first
    // makes the lock file, which takes the database's group and modes, so that the others of the
    // group open the database for writing too.
    void databaseCondivisoDaUnGruppo()
    {
        if (::geteuid() != 0)
            QSKIP("needs two users of one group: run as root");
        QTemporaryDir ufficio;
        const QString percorso = ufficio.filePath(QStringLiteral("dbqveuro.mdb"));
        creaDatabase(percorso, UnArchivio);
        constexpr gid_t Gruppo = 65534; // the group of the user the test runs as below
        QCOMPARE(::chown(QFile::encodeName(ufficio.path()).constData(), 0, Gruppo), 0);
        QCOMPARE(::chmod(QFile::encodeName(ufficio.path()).constData(), 0775), 0);
        QCOMPARE(::chown(QFile::encodeName(percorso).constData(), 0, Gruppo), 0);
        QCOMPARE(::chmod(QFile::encodeName(percorso).constData(), 0660), 0);
        impostazioni::salva(impostazioni::Impostazioni, QStringLiteral("PercorsoDB"), percorso);
        {
            CopiaDiProva primoDelGruppo(m_programma.path(), {}, CopiaDiProva::Limite::SenzaPrivilegiSuiFile);
            QVERIFY(primoDelGruppo.avviata());
            QVERIFY(primoDelGruppo.messaggi().isEmpty());
        }
        struct stat blocco{};
        QCOMPARE(::stat(QFile::encodeName(db::BloccoArchivio::percorsoBloccoDi(percorso)).constData(), &blocco), 0);
        QCOMPARE(blocco.st_gid, Gruppo);
        QCOMPARE(blocco.st_mode & 0777, mode_t(0660));

        impostazioniATutti();
        UtenteComune altroDelGruppo;
        if (!altroDelGruppo.attivo())
            QSKIP("cannot run as an ordinary user, for whom file modes count");
        contesto().apri(percorso);
        QCOMPARE(contesto().motivoSoloLettura(), QString());
        modMain::ConnessioneDB().esegui(QStringLiteral("INSERT INTO Archivi (AnnoArchivio) VALUES (2031)"));
        modMain::ChiudiConnessione();
    }

    // Where the file system has no locks of the open file, a copy of the program holds none of the
    // process's own on its work folder instead: closing another descriptor of the file would drop
    // them unseen, and another copy would take the running compaction's work for a leftover. The
    // mark the work folder carries names its process: only once that process is gone is the folder
    // removed. And the lock file alone keeps a second copy off the database.
    void senzaBlocchiDelFileAperto()
    {
        QTemporaryDir cartella;
        const QString percorso = cartella.filePath(QStringLiteral("dbqveuro.mdb"));
        const QString altro = cartella.filePath(QStringLiteral("altro.mdb"));
        creaDatabase(percorso, UnArchivio);
        creaDatabase(altro, UnArchivio);
        FiglioSospeso compattazione([&] {
            if (!negaChiamataConArgomentoTra(__NR_fcntl, EINVAL, 1, F_OFD_GETLK, F_OFD_SETLKW))
                return;
            contesto().ricarica(percorso);
            // Stopped once the copy is written and closed, as its check opens it.
            AperturaOsservata apertura(QStringLiteral("temp_db.mdb"), [](int) {
                FiglioSospeso::fermaQui();
                return true;
            });
            manutenzione::compattaArchivio();
        });
        QVERIFY(compattazione.fermo());
        const QString lavoro = fileNelLavoro(cartella.path(), QStringLiteral("temp_db.mdb"));
        QVERIFY(!lavoro.isEmpty());
        const QString identita = identitaFile(lavoro);

        impostazioni::salva(impostazioni::Impostazioni, QStringLiteral("PercorsoDB"), percorso);
        {
            CopiaDiProva seconda(m_programma.path(), {}, CopiaDiProva::Limite::SenzaBlocchiDelFileAperto);
            QVERIFY(!seconda.avviata());
            QCOMPARE(seconda.messaggi(), rifiutoDiUnaCopia(percorso, compattazione.pid()));
        }
        impostazioni::salva(impostazioni::Impostazioni, QStringLiteral("PercorsoDB"), altro);
        {
            CopiaDiProva accanto(m_programma.path(), {}, CopiaDiProva::Limite::SenzaBlocchiDelFileAperto);
            QVERIFY(accanto.avviata());
            QCOMPARE(identitaFile(lavoro), identita);
        }
        compattazione.uccidi();
        CopiaDiProva dopo(m_programma.path(), {}, CopiaDiProva::Limite::SenzaBlocchiDelFileAperto);
        QVERIFY(dopo.avviata());
        QCOMPARE(cartelleDiLavoro(cartella.path()), QStringList());
    }
};

QV_REGISTER_TEST(tst_UnaCopiaPerArchivio);
#include "tst_UnaCopiaPerArchivio.moc"
