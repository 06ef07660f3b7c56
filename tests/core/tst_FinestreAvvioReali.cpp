/*
 * Runs the program's real start-up, modMain::Main with FinestreAvvioReali, against a database in a
 * temporary program folder. init empties that folder, points the program at it and sets the
 * working year to "0". cleanup closes windows, the connection and the VAT table. Main blocks while
 * its modal windows run, so each test starts a QTimer beforehand. The timer's callback runs inside
 * those windows' event loops, inspecting or driving the splash or the new-archive window. The test
 * then checks the outcome once Main returns.
 */
#include "support/ComandiFinestra.h"
#include "support/DatabaseDiProva.h"
#include "support/DialoghiScriptati.h"
#include "support/GestiUtente.h"
#include "support/FinestreAperte.h"
#include "support/TestRegistry.h"

#include "core/data/clsTabellaCodiciIVA.h"
#include "core/Avvio.h"
#include "app/FinestreAvvioReali.h"
#include "core/frmMain.h"
#include "core/frmNuovoArchivioDocumenti.h"
#include "core/frmSplash.h"
#include "core/data/modMain.h"
#include "platform/ui/RegistroFinestre.h"

#include <QApplication>
#include <QDate>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace testsupport;

// Start-up with the program's own windows: the splash, the first-archive window and the main window.
class tst_FinestreAvvioReali : public QObject
{
    Q_OBJECT

    QTemporaryDir m_programma;

    // creaDatabase builds this file again in each test, after init has emptied the folder.
    QString percorsoDatabase() const { return m_programma.filePath(QStringLiteral("dbqveuro.mdb")); }

private slots:
    void init()
    {
        chiudiFinestreAperte();
        azzeraImpostazioni();
        // The temporary folder lives as long as the test object. Removing and remaking it clears
        // files left by the previous test while keeping the same path.
        QDir(m_programma.path()).removeRecursively();
        QDir().mkpath(m_programma.path());
        modMain::ImpostaCartellaProgramma(m_programma.path());
        // avvioMostraSplashEPrincipale expects this "0" in the title and panel, although its
        // archive row is 2005.
        contesto().annoRiferimento = QStringLiteral("0");
    }
    void cleanup()
    {
        chiudiFinestreAperte();
        modMain::ChiudiConnessione();
        // Dropping the VAT table keeps a later test from seeing one loaded here.
        contesto().tabellaIva.reset();
    }

    void avvioMostraSplashEPrincipale()
    {
        creaDatabase(percorsoDatabase(), QStringLiteral("INSERT INTO Archivi (AnnoArchivio) VALUES (2005);"));
        DialoghiScriptati dialoghi;
        // The windows counted open, looked at once the splash is up: a fixed moment would come before
        // it on a busy machine.
        QStringList vistePrima;
        QTimer attesa;
        attesa.setInterval(5);
        // The callback returns until the splash is the active modal window. It then stops the
        // timer and records the open windows only once.
        connect(&attesa, &QTimer::timeout, this, [&] {
            if (!qobject_cast<frmSplash *>(QApplication::activeModalWidget()))
                return;
            attesa.stop();
            for (QWidget *finestra : ui::RegistroFinestre::istanza().aperte())
                vistePrima << QString::fromLatin1(finestra->metaObject()->className());
        });
        attesa.start();
        FinestreAvvioReali finestre;
        QElapsedTimer orologio;
        orologio.start();
        QCOMPARE(modMain::Main(finestre), modMain::EsitoAvvio::Avviato);
        // Main returned no sooner than 900 ms after it started.
        QVERIFY(orologio.elapsed() >= 900); // the splash stays its second
        QCOMPARE(vistePrima, QStringList(QStringLiteral("frmSplash")));

        frmMain *principale = finestre.principale();
        QVERIFY(principale && principale->isVisible());
        QVERIFY(principale->windowState() & Qt::WindowMaximized);
        QCOMPARE(principale->windowTitle(), QStringLiteral("Quorvel Ver.4.0.12 Anno: 0"));
        QCOMPARE(principale->pannelloAnno(), QStringLiteral("Gestione anno 0"));
        // After start-up, the main window is the only window still registered as open.
        QCOMPARE(ui::RegistroFinestre::istanza().aperte(), QList<QWidget *>({principale}));
        QVERIFY(dialoghi.messaggi.isEmpty());
    }

    // The first start of a file without archives: the year the user creates is the year worked in,
    // in this session and at the next start.
    void primoArchivioAllAvvio_data()
    {
        QTest::addColumn<bool>("crea");
        QTest::addColumn<QString>("scritto");
        QTest::addColumn<QString>("anno");
        // The proposed year is the current calendar year, read when the rows are built.
        const QString corrente = QString::number(QDate::currentDate().year());
        QTest::newRow("proposed year") << true << QString() << corrente;
        QTest::newRow("year typed") << true << QStringLiteral("2006") << QStringLiteral("2006");
        // Closing the window creates nothing, so no year is expected.
        QTest::newRow("closed by the window manager") << false << QString() << QString();
    }
    void primoArchivioAllAvvio()
    {
        QFETCH(bool, crea);
        QFETCH(QString, scritto);
        QFETCH(QString, anno);
        creaDatabase(percorsoDatabase());
        DialoghiScriptati dialoghi;
        bool vista = false;
        QTimer attesa; // the new-archive window comes after the splash
        attesa.setInterval(20);
        connect(&attesa, &QTimer::timeout, this, [&] {
            auto *finestra = qobject_cast<frmNuovoArchivioDocumenti *>(QApplication::activeModalWidget());
            if (!finestra)
                return;
            attesa.stop();
            vista = true;
            QVERIFY(finestra->ArchivioVuoto());
            if (crea) {
                // A null string leaves the proposed year as it stands, while a typed year replaces
                // it.
                if (!scritto.isNull())
                    scrivi(finestra, QStringLiteral("txtNuovoArchivio"), scritto);
                premi(finestra, QStringLiteral("cmdNuovoArchivio_0"));
            } else {
                chiudiDalGestore(finestra);
            }
        });
        attesa.start();
        auto finestre = std::make_unique<FinestreAvvioReali>();
        const auto esito = modMain::Main(*finestre);
        QVERIFY(vista);
        // Every row shows a "Controllo archivi" message first.
        QCOMPARE(dialoghi.messaggi.constFirst().titolo, QStringLiteral("Controllo archivi"));
        if (crea) {
            QCOMPARE(esito, modMain::EsitoAvvio::Avviato);
            QCOMPARE(dialoghi.messaggi.size(), 1);
            // group_concat joins every archive year into one text. Matching a single year
            // therefore shows exactly one archive was created.
            auto anni = modMain::ConnessioneDB().prepara(QStringLiteral("SELECT group_concat(AnnoArchivio) FROM Archivi"));
            QVERIFY(anni.next());
            QCOMPARE(anni.testo(0), anno);
            QCOMPARE(finestre->principale()->windowTitle(), QStringLiteral("Quorvel Ver.4.0.12 Anno: ") + anno);
            QCOMPARE(finestre->principale()->pannelloAnno(), QStringLiteral("Gestione anno ") + anno);
            QCOMPARE(contesto().annoRiferimento, anno);

            // The next start opens that year without asking.
            finestre.reset();
            modMain::ChiudiConnessione();
            contesto().annoRiferimento = QStringLiteral("0");
            DialoghiScriptati dopo;
            FinestreAvvioReali ancora;
            QCOMPARE(modMain::Main(ancora), modMain::EsitoAvvio::Avviato);
            QVERIFY(dopo.messaggi.isEmpty());
            QCOMPARE(ancora.principale()->pannelloAnno(), QStringLiteral("Gestione anno ") + anno);
        } else {
            QCOMPARE(esito, modMain::EsitoAvvio::Terminato);
            // The archive check is followed by the notice that the program will end.
            QCOMPARE(dialoghi.messaggi.size(), 2);
            QCOMPARE(dialoghi.messaggi[1].testo, QStringLiteral("Il programma non puo' proseguire senza la creazione di almeno un archivio.\n"
                                                                "Il programma sara' terminato!"));
            QVERIFY(!finestre->principale());
            QVERIFY(!modMain::ConnessioneAperta());
        }
    }
};

QV_REGISTER_TEST(tst_FinestreAvvioReali);
#include "tst_FinestreAvvioReali.moc"
