#include "support/TestRegistry.h"

#include "platform/ui/FinestreNelloSchermo.h"

#include <QDialog>
#include <QMainWindow>
#include <QScreen>
#include <QTest>

namespace {

QRect areaSchermo(const QWidget *finestra)
{
    return finestra->screen()->availableGeometry();
}

} // namespace

// Every window the program shows opens inside the screen's available area with its frame, title
// bar included, wherever it was placed before it showed and however large it was made.
class tst_FinestreNelloSchermo : public QObject
{
    Q_OBJECT

private slots:
    void dentroLArea_data()
    {
        QTest::addColumn<QPoint>("posizione"); // where it was placed, relative to the area
        QTest::addColumn<QSize>("dimensione"); // as a share of the area, in hundredths
        QTest::newRow("title bar above the screen") << QPoint(100, -40) << QSize(50, 90);
        QTest::newRow("left of the screen") << QPoint(-113, -1) << QSize(70, 30);
        QTest::newRow("past the bottom right") << QPoint(500, 500) << QSize(60, 60);
        QTest::newRow("higher than the screen") << QPoint(0, 0) << QSize(50, 130);
        QTest::newRow("larger than the screen") << QPoint(-20, -20) << QSize(120, 120);
    }
    void dentroLArea()
    {
        QFETCH(QPoint, posizione);
        QFETCH(QSize, dimensione);
        QDialog finestra(nullptr, Qt::Window | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
        const QRect area = areaSchermo(&finestra);
        finestra.resize(area.width() * dimensione.width() / 100, area.height() * dimensione.height() / 100);
        finestra.move(area.topLeft() + posizione);
        finestra.show();
        QVERIFY(QTest::qWaitForWindowExposed(&finestra));
        QVERIFY2(area.contains(finestra.frameGeometry()),
                 qPrintable(QStringLiteral("frame %1,%2 %3x%4")
                                .arg(finestra.frameGeometry().x())
                                .arg(finestra.frameGeometry().y())
                                .arg(finestra.frameGeometry().width())
                                .arg(finestra.frameGeometry().height())));
        // Only as much smaller as the area needs.
        if (dimensione.width() <= 100)
            QCOMPARE(finestra.width(), area.width() * dimensione.width() / 100);
    }

    // A window that fits stays where it was put; the main window, menus and windows not shown on
    // the screen are the user's or Qt's to place.
    void lasciateStare()
    {
        QDialog dentro;
        const QRect area = areaSchermo(&dentro);
        dentro.resize(200, 100);
        dentro.move(area.topLeft() + QPoint(50, 60));
        dentro.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dentro));
        QCOMPARE(dentro.pos(), area.topLeft() + QPoint(50, 60));

        QMainWindow principale;
        principale.resize(area.size() + QSize(300, 300));
        principale.show();
        QVERIFY(QTest::qWaitForWindowExposed(&principale));
        QCOMPARE(principale.size(), area.size() + QSize(300, 300));
    }

    // A picker over the window that asked for it, its frame centred on it; pushed inside the area
    // when that window reaches past it.
    void sopraIlRichiedente()
    {
        QWidget richiedente;
        const QRect area = areaSchermo(&richiedente);
        richiedente.setGeometry(area.left() + 100, area.top() + 80, 400, 300);
        richiedente.show();
        QVERIFY(QTest::qWaitForWindowExposed(&richiedente));
        QDialog picker(&richiedente);
        picker.resize(200, 100);
        ui::centraSopra(&picker, &richiedente);
        picker.show();
        QVERIFY(QTest::qWaitForWindowExposed(&picker));
        QVERIFY(qAbs(picker.frameGeometry().center().x() - richiedente.geometry().center().x()) <= 1);
        QVERIFY(qAbs(picker.frameGeometry().center().y() - richiedente.geometry().center().y()) <= 1);

        picker.hide();
        richiedente.move(area.left() - 300, area.top() - 250);
        ui::centraSopra(&picker, &richiedente);
        picker.show();
        QVERIFY(QTest::qWaitForWindowExposed(&picker));
        QCOMPARE(picker.frameGeometry().topLeft(), area.topLeft());
    }
};

QV_REGISTER_TEST(tst_FinestreNelloSchermo);
#include "tst_FinestreNelloSchermo.moc"
