/*
 * Drives the start-up sequence modMain::Main from end to end against real database files in a
 * temporary program folder. Each test creates a database with creaDatabase, scripts the answers to
 * dialogs through DialoghiScriptati and records window steps through FinestreAvvioFinte. It then
 * checks the result (Avviato or Terminato), the messages shown, the settings saved and the shared
 * contesto(). init and cleanup reset saved settings, the folder, the connection and the context
 * around every test, so each Main call starts from a clean first run. The cases cover a default
 * file, the saved year, missing, broken or unreadable paths, cancelling, empty archives, folder
 * creation, read-only databases and how a failing file is treated at the next start.
 */
#include "support/DatabaseDiProva.h"
#include "support/DialoghiScriptati.h"
#include "support/FinestreAvvioFinte.h"
#include "support/TestRegistry.h"
#include "support/UtenteComune.h"

#include "core/data/clsTabellaCodiciIVA.h"
#include "core/Avvio.h"
#include "core/data/Impostazioni.h"
#include "core/data/modArray.h"
#include "core/data/modMain.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

using namespace testsupport;

namespace {

// Reads a key from the Impostazioni section with "<absent>" as the default, so a test can tell a
// key that was never written from one saved empty.
QString impostazione(const QString &chiave)
{
    return impostazioni::leggi(impostazioni::Impostazioni, chiave, QStringLiteral("<absent>"));
}

// Lists every key in the user's native settings store for the program, so a test can prove exactly
// which keys a start-up wrote.
QStringList chiaviSalvate()
{
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("QV2004"), QStringLiteral("QV2004")).allKeys();
}

// Extra SQL run when a test database is created, so the file holds one archive for 2005. Without
// it Main takes the empty-archive path tested by archiviVuoti.
const QString CheArchivio = QStringLiteral("INSERT INTO Archivi (AnnoArchivio) VALUES (2005);");

} // namespace

class tst_Avvio : public QObject
{
    Q_OBJECT

    QTemporaryDir m_programma;

private slots:
    // removeRecursively deletes the temporary folder itself, so mkpath must recreate it before it
    // becomes the program folder. The year is reset to "0" and the database path cleared, so no
    // value from an earlier test reaches Main.
    void init()
    {
        azzeraImpostazioni();
        QVERIFY(m_programma.isValid());
        QDir(m_programma.path()).removeRecursively();
        QDir().mkpath(m_programma.path());
        modMain::ImpostaCartellaProgramma(m_programma.path());
        contesto().annoRiferimento = QStringLiteral("0");
        contesto().percorsoDB.clear();
    }
    // The connection must be closed here, because the next test's Main would otherwise find one
    // already open. The VAT table is dropped so that a later check of it proves it was loaded
    // during that test.
    void cleanup()
    {
        modMain::ChiudiConnessione();
        contesto().tabellaIva.reset();
    }

    // With no saved path, Main finds dbqveuro.mdb in the program folder and opens it without
    // asking. It saves the path, version and native work directory, and creates the images and
    // logo folders. The year stays "0" because none is saved.
    void primoAvvioConFilePredefinito()
    {
        creaDatabase(m_programma.filePath(QStringLiteral("dbqveuro.mdb")), CheArchivio);
        DialoghiScriptati dialoghi;
        FinestreAvvioFinte finestre;
        QCOMPARE(modMain::Main(finestre), modMain::EsitoAvvio::Avviato);

        QVERIFY(dialoghi.messaggi.isEmpty());
        QCOMPARE(finestre.passi, QStringList({"splash", "principale", "mostra"}));
        QCOMPARE(finestre.titolo, QStringLiteral("Quorvel Ver.4.0.12 Anno: 0"));
        QCOMPARE(finestre.pannello, QStringLiteral("Gestione anno 0"));
        QCOMPARE(impostazione(QStringLiteral("PercorsoDB")), m_programma.filePath(QStringLiteral("dbqveuro.mdb")));
        QCOMPARE(impostazione(QStringLiteral("Versione")), QStringLiteral("4.0.12"));
        QCOMPARE(impostazione(QStringLiteral("WorkDirectory")), QDir::toNativeSeparators(m_programma.path()));
        QVERIFY(QFileInfo(m_programma.filePath(QStringLiteral("images"))).isDir());
        QVERIFY(QFileInfo(m_programma.filePath(QStringLiteral("logo"))).isDir());
        // what the later steps load
        QCOMPARE(modArray::ArrayRegistri()[1], QStringLiteral("(1) - Fatture"));
        QCOMPARE(contesto().datiAzienda.RagioneSocialeRiga1, QStringLiteral("La Mia Ditta S.r.l."));
        QVERIFY(contesto().tabellaIva);
        QCOMPARE(contesto().tabellaIva->GetValoreAliquotaIvaFromCodice(QStringLiteral("A")), 22);
        // The lookup by code is checked with a lower-case "a" as well: it finds no description, so
        // codes must match exactly.
        QCOMPARE(contesto().tabellaIva->GetDescrizioneAliquotaIvaFromCodice(QStringLiteral("a")), QString());
    }

    // The saved year is read from its leading digits only: "2005x" gives 2005, and text with no
    // leading digits gives 0. The result is used in the title, the status panel and the context.
    void annoSalvatoLettoComeNumero_data()
    {
        QTest::addColumn<QString>("salvato");
        QTest::addColumn<QString>("anno");
        QTest::newRow("year") << "2005" << "2005";
        QTest::newRow("trailing letter") << "2005x" << "2005";
        QTest::newRow("not a number") << "abc" << "0";
    }
    void annoSalvatoLettoComeNumero()
    {
        QFETCH(QString, salvato);
        QFETCH(QString, anno);
        creaDatabase(m_programma.filePath(QStringLiteral("dbqveuro.mdb")), CheArchivio);
        impostazioni::salva(impostazioni::Impostazioni, QStringLiteral("Anno Riferimento"), salvato);
        DialoghiScriptati dialoghi;
        FinestreAvvioFinte finestre;
        QCOMPARE(modMain::Main(finestre), modMain::EsitoAvvio::Avviato);
        QCOMPARE(finestre.titolo, QStringLiteral("Quorvel Ver.4.0.12 Anno: ") + anno);
        QCOMPARE(finestre.pannello, QStringLiteral("Gestione anno ") + anno);
        QCOMPARE(contesto().annoRiferimento, anno);
    }

    // The saved path names a file that no longer exists. Main asks the user even though the
    // default dbqveuro.mdb is present. The chosen file, given through scegliFile, is both saved
    // and used as the current path.
    void percorsoSalvatoSparitoChiedeAncheSeCEIlPredefinito()
    {
        creaDatabase(m_programma.filePath(QStringLiteral("dbqveuro.mdb")), CheArchivio);
        QTemporaryDir altrove;
        const QString scelto = altrove.filePath(QStringLiteral("altro.mdb"));
        creaDatabase(scelto, CheArchivio);
        impostazioni::salva(impostazioni::Impostazioni, QStringLiteral("PercorsoDB"), altrove.filePath(QStringLiteral("sparito.mdb")));

        DialoghiScriptati dialoghi;
        dialoghi.scegliFile(scelto);
        FinestreAvvioFinte finestre;
        QCOMPARE(modMain::Main(finestre), modMain::EsitoAvvio::Avviato);
        QCOMPARE(dialoghi.messaggi.size(), 1);
        QCOMPARE(dialoghi.messaggi[0].testo, QStringLiteral("E' necessario selezionare il percorso del database per Quorvel"));
        QCOMPARE(dialoghi.messaggi[0].titolo, QStringLiteral("Quorvel"));
        QCOMPARE(dialoghi.messaggi[0].icona, ui::Icona::Informazione);
        QCOMPARE(dialoghi.richiesteFile.size(), 1);
        QCOMPARE(dialoghi.richiesteFile[0].titolo, QStringLiteral("Selezione archivio dati"));
        QCOMPARE(dialoghi.richiesteFile[0].filtri, QStringList(QStringLiteral("Quorvel dati (*.mdb)")));
        QCOMPARE(impostazione(QStringLiteral("PercorsoDB")), scelto);
        QCOMPARE(contesto().percorsoDB, scelto);
    }

    // With no database and no scripted file, the file dialog is cancelled. Message 0 asks for a
    // path and message 1 closes the program. Only the splash appears and no connection stays open.
    // Of the settings, only Versione and WorkDirectory have been written; PercorsoDB has not.
    void annullareLaSceltaTermina()
    {
        DialoghiScriptati dialoghi; // no file scripted: the dialog is cancelled
        FinestreAvvioFinte finestre;
        QCOMPARE(modMain::Main(finestre), modMain::EsitoAvvio::Terminato);
        QCOMPARE(dialoghi.messaggi.size(), 2);
        const ui::Messaggio &fine = dialoghi.messaggi[1];
        QCOMPARE(fine.testo, QStringLiteral("Attenzione! Non è stato selezionato alcun database.\nIl programma verrà terminato"));
        QCOMPARE(fine.icona, ui::Icona::Esclamazione);
        QCOMPARE(fine.titolo, QStringLiteral("Quorvel"));
        QCOMPARE(fine.pulsanti, ui::Pulsanti::Ok);
        QCOMPARE(finestre.passi, QStringList({"splash"}));
        QVERIFY(!modMain::ConnessioneAperta());
        QStringList chiavi = chiaviSalvate();
        chiavi.sort();
        QCOMPARE(chiavi, QStringList({"Impostazioni/Versione", "Impostazioni/WorkDirectory"}));
    }

    // 4096 bytes of 'x' make a file that exists but is not a database. Opening it shows a critical
    // error carrying code 26 and the text about the file or password, then the same request as for
    // a missing file.
    void fileIllegibileMostraErroreERichiede()
    {
        // a saved path to a file that exists but cannot be opened must not lock the user out
        const QString rotto = m_programma.filePath(QStringLiteral("rotto.mdb"));
        {
            QFile file(rotto);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(QByteArray(4096, 'x'));
        }
        impostazioni::salva(impostazioni::Impostazioni, QStringLiteral("PercorsoDB"), rotto);
        const QString buono = m_programma.filePath(QStringLiteral("buono.mdb"));
        creaDatabase(buono, CheArchivio);

        DialoghiScriptati dialoghi;
        dialoghi.scegliFile(buono);
        FinestreAvvioFinte finestre;
        QCOMPARE(modMain::Main(finestre), modMain::EsitoAvvio::Avviato);
        QCOMPARE(dialoghi.messaggi.size(), 2);
        QCOMPARE(dialoghi.messaggi[0].titolo, QStringLiteral("Errore - Quorvel"));
        QCOMPARE(dialoghi.messaggi[0].icona, ui::Icona::Critica);
        QVERIFY2(dialoghi.messaggi[0].testo.contains(QStringLiteral("\n26 - Il file non è un database di Quorvel, oppure la password del database non è corretta.\n")), qPrintable(dialoghi.messaggi[0].testo));
        QCOMPARE(dialoghi.messaggi[1].testo, QStringLiteral("E' necessario selezionare il percorso del database per Quorvel"));
        QCOMPARE(impostazione(QStringLiteral("PercorsoDB")), buono);
    }

    // A broken default file with no scripted answer leads to the error, the request to choose and
    // the closing message. The broken path is never saved.
    void fileIllegibilePoiAnnullaNonSalvaIlPercorso()
    {
        const QString rotto = m_programma.filePath(QStringLiteral("dbqveuro.mdb"));
        {
            QFile file(rotto);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(QByteArray(4096, 'x'));
        }
        DialoghiScriptati dialoghi;
        FinestreAvvioFinte finestre;
        QCOMPARE(modMain::Main(finestre), modMain::EsitoAvvio::Terminato);
        QCOMPARE(dialoghi.messaggi.size(), 3); // error, question, closing message
        QCOMPARE(dialoghi.messaggi[2].testo, QStringLiteral("Attenzione! Non è stato selezionato alcun database.\nIl programma verrà terminato"));
        QCOMPARE(impostazione(QStringLiteral("PercorsoDB")), QStringLiteral("<absent>"));
    }

    void archiviVuoti_data()
    {
        QTest::addColumn<int>("annoCreato");
        QTest::addColumn<bool>("avviato");
        QTest::newRow("year created") << 2006 << true;
        QTest::newRow("refused") << 0 << false;
    }
    // The database is created with no archive while 2004 is saved as the year. Main says so and
    // runs the "nuovo archivio" step, whose result comes from annoCreato, where 0 means refused. A
    // year of 2006 becomes the working year everywhere. A refusal ends the start before the main
    // window and leaves the saved 2004 in place.
    void archiviVuoti()
    {
        QFETCH(int, annoCreato);
        QFETCH(bool, avviato);
        creaDatabase(m_programma.filePath(QStringLiteral("dbqveuro.mdb")));
        impostazioni::salva(impostazioni::Impostazioni, QStringLiteral("Anno Riferimento"), QStringLiteral("2004"));
        DialoghiScriptati dialoghi;
        FinestreAvvioFinte finestre;
        finestre.annoCreato = annoCreato;
        QCOMPARE(modMain::Main(finestre) == modMain::EsitoAvvio::Avviato, avviato);
        QCOMPARE(dialoghi.messaggi.size(), 1);
        QCOMPARE(dialoghi.messaggi[0].testo,
                 QStringLiteral("Attenzione! Non esiste nessun archivio. Procedere alla creazione di un nuovo archivio."));
        QCOMPARE(dialoghi.messaggi[0].titolo, QStringLiteral("Controllo archivi"));
        QCOMPARE(dialoghi.messaggi[0].icona, ui::Icona::Informazione);
        QVERIFY(finestre.passi.contains(QStringLiteral("nuovo archivio")));
        if (avviato) {
            // the saved year has no archive in this file: the one just created is the working year
            QCOMPARE(finestre.titolo, QStringLiteral("Quorvel Ver.4.0.12 Anno: 2006"));
            QCOMPARE(contesto().annoRiferimento, QStringLiteral("2006"));
            QCOMPARE(impostazione(QStringLiteral("Anno Riferimento")), QStringLiteral("2006"));
        } else {
            QVERIFY(!finestre.passi.contains(QStringLiteral("principale")));
            QCOMPARE(impostazione(QStringLiteral("Anno Riferimento")), QStringLiteral("2004"));
        }
    }

    void cartelleEOmbreggiatura_data()
    {
        QTest::addColumn<QString>("ombreggiatura");
        QTest::addColumn<bool>("attesa");
        QTest::newRow("absent") << QString() << true;
        QTest::newRow("0") << "0" << false;
        QTest::newRow("1") << "1" << true;
    }
    // Ombreggiatura is read from the Documenti section: absent gives true, "0" gives false and "1"
    // gives true. An empty file named images occupies that folder's name; CreaCartelle leaves it
    // as a file and still creates logo.
    void cartelleEOmbreggiatura()
    {
        QFETCH(QString, ombreggiatura);
        QFETCH(bool, attesa);
        if (!ombreggiatura.isNull())
            impostazioni::salva(impostazioni::Documenti, QStringLiteral("Ombreggiatura"), ombreggiatura);
        {
            QFile file(m_programma.filePath(QStringLiteral("images")));
            QVERIFY(file.open(QIODevice::WriteOnly)); // a file, not a folder, is left alone
        }
        modMain::LeggiImpostazioniDocumenti();
        modMain::CreaCartelle();
        QCOMPARE(contesto().ombreggiatura, attesa);
        QVERIFY(QFileInfo(m_programma.filePath(QStringLiteral("images"))).isFile());
        QVERIFY(QFileInfo(m_programma.filePath(QStringLiteral("logo"))).isDir());
    }

    // With DatiAzienda emptied, the file opens but loading fails. The single message carries error
    // 3021 and ends with the closing note, and the connection is closed again.
    void erroreDopoLAperturaTermina()
    {
        creaDatabase(m_programma.filePath(QStringLiteral("dbqveuro.mdb")), CheArchivio + QStringLiteral("DELETE FROM DatiAzienda;"));
        DialoghiScriptati dialoghi;
        FinestreAvvioFinte finestre;
        QCOMPARE(modMain::Main(finestre), modMain::EsitoAvvio::Terminato);
        QCOMPARE(dialoghi.messaggi.size(), 1);
        QVERIFY(dialoghi.messaggi[0].testo.contains(QStringLiteral("3021 - ")));
        QVERIFY(dialoghi.messaggi[0].testo.endsWith(QStringLiteral("Il programma verrà terminato")));
        QVERIFY(!modMain::ConnessioneAperta());
    }

    // A file that cannot be written opens, and the user is told so once, with the reason, before
    // any save fails. So does one whose lock file cannot be written (made by another user): its
    // claim is only shared, and a copy that could write would be kept out by nothing else; and one
    // whose lock file cannot even be read (the lock file's line names it).
    void databaseSoloLetturaDettoAllAvvio_data()
    {
        // The reasons hold the placeholders <blocco> and <cartella>, which the test replaces with
        // native paths known only when it runs. The "writable" row has an empty reason and expects
        // no message at all.
        QTest::addColumn<QString>("caso");
        QTest::addColumn<QString>("motivo");
        const QString blocco = QStringLiteral("Il file di blocco '<blocco>', che impedisce di aprire il database in due copie "
                                              "di Quorvel, non può essere ");
        QTest::newRow("writable") << "writable" << "";
        QTest::newRow("read-only file") << "file" << "Il file del database non può essere scritto.";
        QTest::newRow("read-only folder") << "folder" << "La cartella del database '<cartella>' non può essere scritta.";
        QTest::newRow("read-only lock file") << "lock" << blocco + QStringLiteral("scritto.");
        QTest::newRow("another user's lock file") << "private lock" << blocco + QStringLiteral("né letto né scritto.");
    }
    // The database file is made read-only for the "file" case. The folder keeps only read and
    // search rights for "folder". For the two lock cases the lock file is created first, then made
    // read-only or readable and writable by its owner alone.
    void databaseSoloLetturaDettoAllAvvio()
    {
        QFETCH(QString, caso);
        QFETCH(QString, motivo);
        const QString percorso = m_programma.filePath(QStringLiteral("dbqveuro.mdb"));
        const QString blocco = m_programma.filePath(QStringLiteral(".dbqveuro.mdb.blocco"));
        creaDatabase(percorso, CheArchivio);
        QVERIFY(QDir(m_programma.path()).mkdir(QStringLiteral("images")) && QDir(m_programma.path()).mkdir(QStringLiteral("logo")));
        // The folder and the settings are opened to all users before the run, so the ordinary user
        // set up below can reach them at all.
        apriATutti(m_programma.path());
        const auto lettura = QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther;
        const auto scrittura = QFile::WriteOwner | QFile::WriteGroup | QFile::WriteOther;
        QFile::setPermissions(percorso, caso == QLatin1String("file") ? lettura : lettura | scrittura);
        if (caso == QLatin1String("folder"))
            QFile::setPermissions(m_programma.path(), lettura | QFile::ExeOwner | QFile::ExeGroup | QFile::ExeOther);
        if (caso.endsWith(QLatin1String("lock"))) {
            QFile altrui(blocco);
            QVERIFY(altrui.open(QIODevice::WriteOnly));
            altrui.close();
            QFile::setPermissions(blocco, caso == QLatin1String("lock") ? lettura : QFile::ReadOwner | QFile::WriteOwner);
        }

        impostazioniATutti();
        DialoghiScriptati dialoghi;
        FinestreAvvioFinte finestre;
        {
            // Main runs as an ordinary user only inside this scope, because file modes do not bind
            // a privileged user. The test is skipped when that switch is not possible.
            UtenteComune utente;
            if (!utente.attivo())
                QSKIP("cannot run as an ordinary user, for whom file modes count");
            QCOMPARE(modMain::Main(finestre), modMain::EsitoAvvio::Avviato);
        }
        QCOMPARE(finestre.passi, QStringList({"splash", "principale", "mostra"}));
        // Only a folder that cannot be written has no lock file.
        QCOMPARE(QFileInfo::exists(blocco), caso != QLatin1String("folder"));
        if (motivo.isEmpty()) {
            QVERIFY(dialoghi.messaggi.isEmpty());
            return;
        }
        // The expected text is a fixed header, the database's native path and then the row's
        // reason, with both placeholders replaced by native paths.
        const QString atteso = QStringLiteral("Attenzione! Il database può essere solo letto: le modifiche non saranno "
                                              "salvate.\n%1\n")
                                   .arg(QDir::toNativeSeparators(percorso)) +
                               QString(motivo)
                                   .replace(QLatin1String("<blocco>"), QDir::toNativeSeparators(blocco))
                                   .replace(QLatin1String("<cartella>"), QDir::toNativeSeparators(m_programma.path()));
        QCOMPARE(dialoghi.testi(), QStringList{atteso});
        QCOMPARE(dialoghi.messaggi[0].titolo, QStringLiteral("Quorvel"));
        QCOMPARE(dialoghi.messaggi[0].icona, ui::Icona::Esclamazione);
        // Besides the warning, the open connection itself must report read-only, so later saves
        // can check it.
        QVERIFY(modMain::ConnessioneDB().soloLettura());
    }

    // A file that ended the start-up is not reopened on its own at the next start: the user is
    // asked as for a missing file, and once a start completes the saved path is trusted again.
    void fileCheTerminaLAvvioNonBloccaIlProssimo()
    {
        // Emptying TabellaRegistri makes the first start end in Terminato.
        const QString difettoso = m_programma.filePath(QStringLiteral("dbqveuro.mdb"));
        creaDatabase(difettoso, CheArchivio + QStringLiteral("DELETE FROM TabellaRegistri;"));
        {
            DialoghiScriptati dialoghi;
            FinestreAvvioFinte finestre;
            QCOMPARE(modMain::Main(finestre), modMain::EsitoAvvio::Terminato);
        }
        // The second start asks for a file even though the saved default still exists, and the
        // good file is chosen from another folder.
        QTemporaryDir altrove;
        const QString buono = altrove.filePath(QStringLiteral("buono.mdb"));
        creaDatabase(buono, CheArchivio);
        {
            DialoghiScriptati dialoghi;
            dialoghi.scegliFile(buono);
            FinestreAvvioFinte finestre;
            QCOMPARE(modMain::Main(finestre), modMain::EsitoAvvio::Avviato);
            QCOMPARE(dialoghi.messaggi.size(), 1);
            QCOMPARE(dialoghi.messaggi[0].testo, QStringLiteral("E' necessario selezionare il percorso del database per Quorvel"));
            QCOMPARE(dialoghi.richiesteFile.size(), 1);
        }
        // The second Main left its connection open; it must be closed before a third start can
        // open the saved path again.
        modMain::ChiudiConnessione();
        {
            // The third start opens the saved good path without showing any message, because that
            // path completed a start.
            DialoghiScriptati dialoghi; // nothing scripted: a question would cancel and end the start
            FinestreAvvioFinte finestre;
            QCOMPARE(modMain::Main(finestre), modMain::EsitoAvvio::Avviato);
            QVERIFY(dialoghi.messaggi.isEmpty());
            QCOMPARE(contesto().percorsoDB, buono);
        }
    }
};

// Adds the class to the shared test runner; the moc include follows because the Q_OBJECT class
// lives in this .cpp.
QV_REGISTER_TEST(tst_Avvio);
#include "tst_Avvio.moc"
