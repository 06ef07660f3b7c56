/*
 * Tests the dialog that creates a new archive year. It is driven through a test database, scripted
 * message boxes and simulated user actions. Each test opens a fresh database as the program's
 * connection, shows the dialog, acts on it, and then reads back the Archivi table or the recorded
 * messages. creaAnno checks how typed text becomes a stored year, or is refused.
 * spinnerScriveLAnno checks the arrow control that steps the year in the text box. The last test
 * checks when cancelling ends the program.
 */
#include "support/ComandiFinestra.h"
#include "support/DatabaseDiProva.h"
#include "support/DialoghiScriptati.h"
#include "support/GestiUtente.h"
#include "support/TestRegistry.h"

#include "core/frmNuovoArchivioDocumenti.h"
#include "core/data/modMain.h"

#include <QDate>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionSpinBox>
#include <QTest>

using namespace testsupport;

class tst_frmNuovoArchivioDocumenti : public QObject
{
    Q_OBJECT

    static QString anni(const DatabaseDiProva &database)
    {
        // Joins the stored years in ascending order with spaces, so a table holding 2005 and 2006
        // reads "2005 2006". An empty table gives a NULL from group_concat, which the cancel test
        // compares as "<null>".
        return database.valore(QStringLiteral("SELECT group_concat(AnnoArchivio, ' ') FROM (SELECT AnnoArchivio FROM Archivi ORDER BY AnnoArchivio)"));
    }

private slots:
    // Settings are cleared before each row, and the program connection is closed after it, so no
    // row sees another's state.
    void init() { azzeraImpostazioni(); }
    void cleanup() { modMain::ChiudiConnessione(); }

    void creaAnno_data()
    {
        QTest::addColumn<QString>("testo");
        QTest::addColumn<QString>("anniDopo");
        QTest::addColumn<QString>("messaggio");
        // Only the number at the start of the text is stored: "2007abc" stores 2007 with no
        // message, and the dialog closes accepted.
        QTest::newRow("new year") << "2006" << "2005 2006" << "";
        QTest::newRow("leading number") << "2007abc" << "2005 2007" << "";
        QTest::newRow("existing") << "2005" << "2005" << "Archivio gia' esistente!";
        // An empty box stores 0, which sorts before 2005 in the listing.
        QTest::newRow("empty box stores 0") << "" << "0 2005" << "";
        QTest::newRow("out of range refused") << "99999" << "2005" << "Attenzione! L'anno indicato non e' valido.";
        // Decimals are rounded to the nearest year: 2030.7 stores 2031, and 2030.4 followed by a
        // letter stores 2030.
        QTest::newRow("decimals round up") << "2030.7" << "2005 2031" << "";
        QTest::newRow("decimals round down") << "2030.4x" << "2005 2030" << "";
        // The letter stops the number after "20", so 20 is stored and sorts before 2005.
        QTest::newRow("a letter ends the number") << "20x7" << "20 2005" << "";
        // 32767.5 rounds up past 32767, so the range check refuses the rounded value.
        QTest::newRow("rounded out of range") << "32767.5" << "2005" << "Attenzione! L'anno indicato non e' valido.";
        // Four hundred nines are beyond what a double holds, and the text is refused like any
        // other out-of-range year.
        QTest::newRow("beyond a double") << QString(400, QLatin1Char('9')) << "2005"
                                         << "Attenzione! L'anno indicato non e' valido.";
    }
    void creaAnno()
    {
        QFETCH(QString, testo);
        QFETCH(QString, anniDopo);
        QFETCH(QString, messaggio);
        // Only 2005 exists at the start, so the "existing" row is a duplicate and every other row
        // adds at most one year.
        DatabaseDiProva database(QStringLiteral("INSERT INTO Archivi (AnnoArchivio) VALUES (2005);"));
        database.apriComeConnessioneProgramma();
        DialoghiScriptati dialoghi;
        frmNuovoArchivioDocumenti finestra;
        finestra.show();
        QCOMPARE(finestra.windowTitle(), QStringLiteral("Crezione nuovo archivio"));
        auto *anno = finestra.findChild<QLineEdit *>(QStringLiteral("txtNuovoArchivio"));
        // The box opens holding the current year, and scrivi replaces it with the row's text.
        QCOMPARE(anno->text(), QString::number(QDate::currentDate().year()));
        scrivi(anno, testo);
        // cmdNuovoArchivio_0 is the create button; cmdNuovoArchivio_1, used further down, cancels.
        premi(&finestra, QStringLiteral("cmdNuovoArchivio_0"));
        QCOMPARE(anni(database), anniDopo);
        // Success closes the dialog as accepted with no message. A refusal shows exactly one
        // message under the title "Controllo archivi" and leaves the dialog open.
        if (messaggio.isEmpty()) {
            QVERIFY(dialoghi.messaggi.isEmpty());
            QVERIFY(!finestra.isVisible());
            QCOMPARE(finestra.result(), int(QDialog::Accepted));
        } else {
            QCOMPARE(dialoghi.messaggi.size(), 1);
            QCOMPARE(dialoghi.messaggi[0].testo, messaggio);
            QCOMPARE(dialoghi.messaggi[0].titolo, QStringLiteral("Controllo archivi"));
            QVERIFY(finestra.isVisible()); // stays open
        }
    }

    // The arrows step from the year in the box, typed or not, within 1998-2050.
    void spinnerScriveLAnno_data()
    {
        QTest::addColumn<QString>("digitato");
        QTest::addColumn<bool>("su");
        QTest::addColumn<QString>("atteso");
        QTest::newRow("typed year, up") << "2040" << true << "2041";
        QTest::newRow("typed year, down") << "2040" << false << "2039";
        // At either end of the range the arrow leaves the year unchanged.
        QTest::newRow("last year, up") << "2050" << true << "2050";
        QTest::newRow("first year, down") << "1998" << false << "1998";
        // A year before the range, or an empty box, goes to 1998 on the first step up.
        QTest::newRow("before the range, up") << "1990" << true << "1998";
        QTest::newRow("no year, up") << "" << true << "1998";
    }
    void spinnerScriveLAnno()
    {
        QFETCH(QString, digitato);
        QFETCH(bool, su);
        QFETCH(QString, atteso);
        DatabaseDiProva database;
        database.apriComeConnessioneProgramma();
        frmNuovoArchivioDocumenti finestra;
        finestra.show();
        QVERIFY(QTest::qWaitForWindowExposed(&finestra));
        auto *casella = finestra.findChild<QLineEdit *>(QStringLiteral("txtNuovoArchivio"));
        auto *spinner = finestra.findChild<QAbstractSpinBox *>(QStringLiteral("upCont"));
        scrivi(casella, digitato);
        // a click on the arrow itself, where the style draws it
        QStyleOptionSpinBox opzioni;
        opzioni.initFrom(spinner);
        opzioni.rect = spinner->rect();
        opzioni.subControls = QStyle::SC_SpinBoxUp | QStyle::SC_SpinBoxDown;
        opzioni.stepEnabled = QAbstractSpinBox::StepUpEnabled | QAbstractSpinBox::StepDownEnabled;
        const QRect freccia = spinner->style()->subControlRect(QStyle::CC_SpinBox, &opzioni,
                                                               su ? QStyle::SC_SpinBoxUp : QStyle::SC_SpinBoxDown, spinner);
        clic(spinner, freccia.center());
        QCOMPARE(casella->text(), atteso);
        QVERIFY(spinner->text().isEmpty()); // no number of its own beside the box
        // The spinner carries no number of its own and is narrower than the box it steps.
        QVERIFY(spinner->width() < casella->width());
    }

    void annullaAllAvvioTerminaIlProgramma_data()
    {
        QTest::addColumn<bool>("archivioVuoto");
        QTest::addColumn<bool>("daGestoreFinestre");
        // archivioVuoto true is the first start with no archive yet; false is opening from the
        // menu. Each case is tried with the cancel button and with the window manager's close.
        QTest::newRow("button, first start") << true << false;
        QTest::newRow("window manager, first start") << true << true;
        QTest::newRow("button, from menu") << false << false;
        QTest::newRow("window manager, from menu") << false << true;
    }
    void annullaAllAvvioTerminaIlProgramma()
    {
        QFETCH(bool, archivioVuoto);
        QFETCH(bool, daGestoreFinestre);
        DatabaseDiProva database;
        database.apriComeConnessioneProgramma();
        DialoghiScriptati dialoghi;
        frmNuovoArchivioDocumenti finestra;
        finestra.setArchivioVuoto(archivioVuoto);
        finestra.show();
        if (daGestoreFinestre)
            chiudiDalGestore(&finestra);
        else
            premi(&finestra, QStringLiteral("cmdNuovoArchivio_1"));
        QVERIFY(!finestra.isVisible());
        // With no archive, cancelling marks the program as ended and closes the connection. From
        // the menu, the program goes on and the connection stays open.
        QCOMPARE(finestra.ProgrammaTerminato(), archivioVuoto);
        QCOMPARE(modMain::ConnessioneAperta(), !archivioVuoto);
        if (archivioVuoto) {
            QCOMPARE(dialoghi.messaggi.size(), 1);
            QCOMPARE(dialoghi.messaggi[0].testo, QStringLiteral("Il programma non puo' proseguire senza la creazione di almeno un archivio.\n"
                                                                "Il programma sara' terminato!"));
            QCOMPARE(dialoghi.messaggi[0].titolo, QStringLiteral("Controllo archivi"));
            // The first-start message must use the information icon, not just the right text and
            // title.
            QCOMPARE(dialoghi.messaggi[0].icona, ui::Icona::Informazione);
        } else {
            QVERIFY(dialoghi.messaggi.isEmpty());
        }
        // No year is stored in any case, so the table stays empty.
        QCOMPARE(anni(database), QStringLiteral("<null>"));
    }
};

QV_REGISTER_TEST(tst_frmNuovoArchivioDocumenti);
#include "tst_frmNuovoArchivioDocumenti.moc"
