#include "DatiDiProva.h"
#include "support/TestRegistry.h"

#include "platform/report/Report.h"
#include "platform/report/data/ErroreReport.h"

#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QTest>
#include <QTimer>

using namespace report;

namespace {

QPrintPreviewWidget *vista(const Report &r)
{
    return r.finestraAnteprima() ? r.finestraAnteprima()->findChild<QPrintPreviewWidget *>() : nullptr;
}

} // namespace

class tst_AnteprimaReport : public QObject
{
    Q_OBJECT

private slots:
    void cleanup()
    {
        for (const QString &nome : {QStringLiteral("provaElenco"), QStringLiteral("provaOrizzontale"), QStringLiteral("provaGruppi")})
            if (QPrintPreviewDialog *finestra = layout(nome).finestraAnteprima())
                finestra->close();
    }

    // One instance per layout name, made from the resource on first use.
    void unaIstanzaPerLayout()
    {
        Report &elenco = layout(QStringLiteral("provaElenco"));
        QCOMPARE(&layout(QStringLiteral("provaElenco")), &elenco);
        QCOMPARE(&layout(QStringLiteral("PROVAELENCO")), &elenco);
        QVERIFY(&layout(QStringLiteral("provaGruppi")) != &elenco);
        QCOMPARE(elenco.nome(), QStringLiteral("provaElenco"));
        // What a caller sets stays on the one instance.
        elenco.controllo(QStringLiteral("H"), QStringLiteral("Label1")).testo = QStringLiteral("Elenco Fornitori");
        QCOMPARE(layout(QStringLiteral("provaElenco")).controllo(QStringLiteral("H"), QStringLiteral("Label1")).testo,
                 QStringLiteral("Elenco Fornitori"));
    }

    void layoutMancante()
    {
        try {
            layout(QStringLiteral("provaNonEsiste"));
            QFAIL("a missing layout was made");
        } catch (const ErroreReport &e) {
            QVERIFY2(e.descrizione().contains(QStringLiteral(":/layouts/provaNonEsiste.json")), qPrintable(e.descrizione()));
        }
    }

    // The window shows the layout's caption, or the one the caller set, and its orientation.
    void titoloEOrientamento_data()
    {
        QTest::addColumn<QString>("nome");
        QTest::addColumn<QString>("titolo"); // empty: the layout's own
        QTest::addColumn<QString>("atteso");
        QTest::addColumn<int>("orientamento");
        QTest::newRow("own caption") << "provaOrizzontale" << QString() << "Stampa di prova" << int(QPageLayout::Landscape);
        QTest::newRow("caller's caption") << "provaElenco" << "Prova - Fornitori" << "Prova - Fornitori" << int(QPageLayout::Portrait);
    }
    void titoloEOrientamento()
    {
        QFETCH(QString, nome);
        QFETCH(QString, titolo);
        QFETCH(QString, atteso);
        QFETCH(int, orientamento);
        Report &r = layout(nome);
        if (!titolo.isEmpty())
            r.impostaTitolo(titolo);
        r.impostaDati(provareport::elenco(3));
        r.mostraAnteprima(false);
        QPrintPreviewDialog *finestra = r.finestraAnteprima();
        QVERIFY(finestra);
        QVERIFY(finestra->isVisible());
        QCOMPARE(finestra->windowTitle(), atteso);
        QCOMPARE(int(finestra->printer()->pageLayout().orientation()), orientamento);
    }

    // A modeless preview keeps the data it was shown with; showing again refreshes the same window.
    void anteprimaConLaSuaCopia()
    {
        Report &r = layout(QStringLiteral("provaElenco"));
        r.impostaDati(provareport::elenco(100));
        r.mostraAnteprima(false);
        QPrintPreviewWidget *anteprima = vista(r);
        QVERIFY(anteprima);
        QTRY_COMPARE(anteprima->pageCount(), 3);
        QPrintPreviewDialog *finestra = r.finestraAnteprima();

        r.impostaDati(provareport::elenco(1));
        anteprima->updatePreview();
        QCOMPARE(anteprima->pageCount(), 3);

        r.impostaDati(provareport::elenco(200));
        r.mostraAnteprima(false);
        QCOMPARE(r.finestraAnteprima(), finestra);
        QTRY_COMPARE(anteprima->pageCount(), r.contaPagine());
        QVERIFY(r.contaPagine() > 3);
    }

    void anteprimaModale()
    {
        Report &r = layout(QStringLiteral("provaGruppi"));
        r.impostaDati(provareport::documenti({2, 2}));
        int pagine = -1;
        bool modale = false;
        QTimer::singleShot(0, [&] {
            QPrintPreviewDialog *finestra = r.finestraAnteprima();
            modale = finestra && finestra->isModal() && finestra->isVisible();
            if (auto *anteprima = vista(r))
                pagine = anteprima->pageCount();
            if (finestra)
                finestra->reject();
        });
        r.mostraAnteprima(true);
        QVERIFY(modale);
        QCOMPARE(pagine, 2);
        QVERIFY(!r.finestraAnteprima()->isVisible());
    }
};

QV_REGISTER_TEST(tst_AnteprimaReport);
#include "tst_AnteprimaReport.moc"
