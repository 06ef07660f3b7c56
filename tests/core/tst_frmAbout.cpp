/*
 * Tests for the about window and the splash. The about window is checked for its label and button
 * texts, its grey background and its lack of a title bar hint, and then for hiding when cmdClose
 * is pressed or its version label is double-clicked. The splash is shown modally: it must count as
 * one open window in the window registry while running, leave the registry empty afterwards, and
 * end early, with its own Timer1 still running, when double-clicked.
 */
#include "support/ComandiFinestra.h"
#include "support/FinestreAperte.h"
#include "support/GestiUtente.h"
#include "support/TestRegistry.h"

#include "core/frmAbout.h"
#include "core/frmSplash.h"
#include "platform/ui/RegistroFinestre.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <optional>

class tst_frmAbout : public QObject
{
    Q_OBJECT

private slots:
    // Runs after every test function, so a window one test leaves open cannot inflate the registry
    // counts of the next.
    void cleanup() { testsupport::chiudiFinestreAperte(); }

    void testiESfondo()
    {
        frmAbout finestra;
        QCOMPARE(finestra.findChild<QLabel *>(QStringLiteral("lbl2000"))->text(), QStringLiteral("Quorvel"));
        QCOMPARE(finestra.findChild<QLabel *>(QStringLiteral("lblProgramVersion"))->text(), QStringLiteral("Versione 4.0 rev.12"));
        QCOMPARE(finestra.findChild<QPushButton *>(QStringLiteral("cmdClose"))->text(), QStringLiteral("Chiudi"));
        QCOMPARE(finestra.palette().color(QPalette::Window), QColor(192, 192, 192));
        QVERIFY(finestra.windowTitle().isEmpty());
        QVERIFY(!(finestra.windowFlags() & Qt::WindowTitleHint));
    }

    // Each row runs chiudiODoppioClic once: false presses cmdClose, true double-clicks the version
    // label.
    void chiudiODoppioClic_data()
    {
        QTest::addColumn<bool>("doppioClic");
        QTest::newRow("Chiudi") << false;
        QTest::newRow("double click") << true;
    }
    void chiudiODoppioClic()
    {
        QFETCH(bool, doppioClic);
        frmAbout finestra;
        finestra.show();
        if (doppioClic)
            testsupport::doppioClic(finestra.findChild<QLabel *>(QStringLiteral("lblProgramVersion")));
        else
            testsupport::premi(&finestra, QStringLiteral("cmdClose"));
        QVERIFY(!finestra.isVisible());
    }

    // Shown modally at start-up, the splash counts as an open window until its second is up; a double
    // click ends it at once.
    void splashContaFinoAllaChiusura()
    {
        int durante = 0;
        // A zero-delay single shot fires only once exec below has started its event loop, so it
        // samples the registry while the splash is shown.
        QTimer::singleShot(0, this, [&] { durante = int(ui::RegistroFinestre::istanza().aperte().size()); });
        QElapsedTimer orologio;
        orologio.start();
        frmSplash splash;
        splash.exec();
        // exec must block for at least 900 ms measured from before the splash was built.
        QVERIFY(orologio.elapsed() >= 900);
        QCOMPARE(durante, 1);
        QVERIFY(ui::RegistroFinestre::istanza().aperte().isEmpty());

        // Ended by the double click, not by its second, however busy the machine: its own timer
        // still ran as it ended.
        frmSplash presto;
        const QTimer *secondo = presto.findChild<QTimer *>(QStringLiteral("Timer1"));
        // The timer must already be running before exec, otherwise the check at the end would
        // prove nothing.
        QVERIFY(secondo && secondo->isActive());
        std::optional<bool> primaDelSecondo;
        // Only the first finished signal is recorded; true there means the double click, not the
        // timeout, ended the dialog.
        connect(&presto, &QDialog::finished, this, [&] {
            if (!primaDelSecondo)
                primaDelSecondo = secondo->isActive();
        });
        QTimer::singleShot(0, this, [&] { testsupport::doppioClic(&presto); });
        presto.exec();
        QCOMPARE(primaDelSecondo, std::optional<bool>(true));
    }
};

QV_REGISTER_TEST(tst_frmAbout);
#include "tst_frmAbout.moc"
