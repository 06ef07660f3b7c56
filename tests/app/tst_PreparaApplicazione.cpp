/*
 * Checks that PreparaApplicazione() installs Qt's Italian translation and the application icon. A
 * plain widget must get the same icon, matched by cacheKey, and a standard button box must show
 * Italian captions.
 */
#include "support/TestRegistry.h"

#include "app/PreparaApplicazione.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QTest>
#include <QTranslator>
#include <QWidget>

class tst_PreparaApplicazione : public QObject
{
    Q_OBJECT

private slots:
    void finestreConIconaETestiQtInItaliano()
    {
        QTranslator *traduzione = PreparaApplicazione();
        QVERIFY2(traduzione, "Qt's Italian translation is installed by scripts/setup");

        QWidget finestra;
        QVERIFY(!finestra.windowIcon().isNull());
        QCOMPARE(finestra.windowIcon().cacheKey(), QApplication::windowIcon().cacheKey());
        QVERIFY(!QApplication::windowIcon().pixmap(32, 32).isNull());

        QDialogButtonBox pulsanti(QDialogButtonBox::Cancel | QDialogButtonBox::Open);
        QCOMPARE(pulsanti.button(QDialogButtonBox::Cancel)->text(), QStringLiteral("Annulla"));
        QCOMPARE(pulsanti.button(QDialogButtonBox::Open)->text(), QStringLiteral("Apri"));

        // Removing and deleting the returned translator keeps the translation from reaching later
        // tests.
        QCoreApplication::removeTranslator(traduzione);
        delete traduzione;
    }
};

QV_REGISTER_TEST(tst_PreparaApplicazione);
#include "tst_PreparaApplicazione.moc"
