#include "platform/ui/PrecedenzaTastiAccesso.h"
#include "support/FinestraPrincipale.h"
#include "support/TestRegistry.h"

#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QVBoxLayout>
#include <QWindow>

using namespace testsupport;

// Alt with a letter no control answers types nothing, in a child window as in a window of its own;
// an access key still works its control, and AltGr and plain keys still type.
class tst_AltNonScrive : public QObject
{
    Q_OBJECT

private slots:
    void tastiAlt_data()
    {
        QTest::addColumn<bool>("figlia");
        QTest::newRow("child window") << true;
        QTest::newRow("window of its own") << false;
    }

    void tastiAlt()
    {
        QFETCH(bool, figlia);
        FinestraPrincipale principale;
        ui::precedenzaTastiAccesso(principale.area);
        auto *finestra = new QWidget;
        auto *casella = new QLineEdit(QStringLiteral("01/01/2025"), finestra);
        auto *note = new QPlainTextEdit(finestra);
        auto *numero = new QSpinBox(finestra);
        auto *chiudi = new QPushButton(QStringLiteral("&Chiudi"), finestra);
        auto *disposizione = new QVBoxLayout(finestra);
        for (QWidget *w : std::initializer_list<QWidget *>{casella, note, numero, chiudi})
            disposizione->addWidget(w);
        int premuto = 0;
        connect(chiudi, &QPushButton::clicked, [&premuto] { ++premuto; });
        std::unique_ptr<QWidget> propria;
        if (figlia) {
            principale.area->addSubWindow(finestra)->show();
        } else {
            propria.reset(finestra);
            finestra->show();
        }
        QVERIFY(QTest::qWaitForWindowExposed(finestra->window()));
        finestra->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(finestra->window()));

        // Through the window, as the platform delivers keys: the shortcuts have them first.
        QWindow *schermo = finestra->window()->windowHandle();
        casella->setFocus();
        casella->end(false);
        QTest::keyClick(schermo, Qt::Key_X, Qt::AltModifier);
        QTest::keyClick(schermo, Qt::Key_X, Qt::AltModifier | Qt::ShiftModifier);
        QCOMPARE(casella->text(), QStringLiteral("01/01/2025"));
        // The child window's access key is answered by the area's own handling, which the test
        // platform lets run; a window of its own leaves it to the platform's shortcuts.
        QTest::keyClick(schermo, Qt::Key_C, Qt::AltModifier);
        if (figlia)
            QCOMPARE(premuto, 1);
        QCOMPARE(casella->text(), QStringLiteral("01/01/2025"));
        // AltGr, as keyboards that type with it send it, and a plain key.
        casella->setFocus();
        QTest::keyClick(schermo, Qt::Key_At, Qt::AltModifier | Qt::ControlModifier);
        QTest::keyClick(schermo, Qt::Key_A);
        QCOMPARE(casella->text(), QStringLiteral("01/01/2025@a"));

        note->setFocus();
        QTest::keyClick(schermo, Qt::Key_Y, Qt::AltModifier);
        QTest::keyClick(schermo, Qt::Key_Y);
        QCOMPARE(note->toPlainText(), QStringLiteral("y"));
        numero->setFocus();
        numero->selectAll();
        QTest::keyClick(schermo, Qt::Key_7, Qt::AltModifier);
        QTest::keyClick(schermo, Qt::Key_8);
        QCOMPARE(numero->value(), 8);
    }
};

QV_REGISTER_TEST(tst_AltNonScrive);
#include "tst_AltNonScrive.moc"
