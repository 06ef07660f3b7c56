#include "DatiDiProva.h"
#include "support/TestRegistry.h"

#include <QTest>

using namespace report;
using provareport::testiDi;

namespace {

QStringList codiciAttesi(int gruppo, int da, int a)
{
    QStringList codici;
    for (int r = da; r < a; ++r)
        codici << QStringLiteral("G%1R%2").arg(gruppo).arg(r);
    return codici;
}

} // namespace

class tst_Impaginazione : public QObject
{
    Q_OBJECT

private slots:
    // Every main row is one page with exactly its own child rows, its number and its page code.
    void unGruppoPerPagina_data()
    {
        QTest::addColumn<QList<int>>("righe");
        QTest::newRow("three groups") << QList<int>{3, 5, 2};
        QTest::newRow("a full group and an empty one") << QList<int>{46, 0, 1};
        QTest::newRow("one group") << QList<int>{7};
    }
    void unGruppoPerPagina()
    {
        QFETCH(QList<int>, righe);
        DocumentoReport documento(provareport::layoutDiProva(QStringLiteral("provaGruppi")));
        documento.impostaDati(provareport::documenti(righe));
        const int pagine = static_cast<int>(righe.size());
        QCOMPARE(documento.contaPagine(), pagine);
        for (int p = 1; p <= pagine; ++p) {
            const auto testi = documento.testiPagina(p);
            QCOMPARE(testiDi(testi, QStringLiteral("Text7")), codiciAttesi(p - 1, 0, righe[p - 1]));
            QCOMPARE(testiDi(testi, QStringLiteral("Text6")), QStringList{QString::number(p)});
            QCOMPARE(testiDi(testi, QStringLiteral("Label12")), QStringList{QStringLiteral("%1 di %2").arg(p).arg(pagine)});
            QCOMPARE(testiDi(testi, QStringLiteral("Text22")), QStringList{p < pagine ? QStringLiteral("SEGUE") : QString()});
            // A hidden control draws nothing.
            QVERIFY(testiDi(testi, QStringLiteral("Text1")).isEmpty());
        }
    }

    // The detail rows sit one under the other below the group header, inside the top margin.
    void posizioniDelleRighe()
    {
        DocumentoReport documento(provareport::layoutDiProva(QStringLiteral("provaGruppi")));
        documento.impostaDati(provareport::documenti({3}));
        const auto testi = documento.testiPagina(1);
        QList<double> alti;
        for (const auto &t : testi)
            if (t.controllo == QLatin1String("Text7"))
                alti << t.rettangolo.top();
        QCOMPARE(alti, (QList<double>{567 + 3000, 567 + 3250, 567 + 3500}));
        const auto *piede = provareport::testoDi(testi, QStringLiteral("Text22"));
        QVERIFY(piede);
        QCOMPARE(piede->rettangolo.top(), 567.0 + 3000 + 3 * 250);
        QCOMPARE(piede->rettangolo.left(), 567.0);
    }

    // A group longer than a page goes on to the next one, under the page header and over the page
    // footer; its header is not repeated and its footer comes after its last row.
    void gruppoSuPiuPagine()
    {
        DocumentoReport documento(provareport::layoutDiProva(QStringLiteral("provaGruppi")));
        documento.sezione(QStringLiteral("HH")).altezza = 500;
        documento.sezione(QStringLiteral("FF")).altezza = 500;
        documento.impostaDati(provareport::documenti({60, 2}));
        QCOMPARE(documento.contaPagine(), 3);

        const auto prima = documento.testiPagina(1);
        const auto seconda = documento.testiPagina(2);
        const auto terza = documento.testiPagina(3);
        // Page 1: 15704 twips less header and footer (500 each) and the group header (3000): 46 rows.
        QCOMPARE(testiDi(prima, QStringLiteral("Text7")), codiciAttesi(0, 0, 46));
        QCOMPARE(testiDi(seconda, QStringLiteral("Text7")), codiciAttesi(0, 46, 60));
        QCOMPARE(testiDi(terza, QStringLiteral("Text7")), codiciAttesi(1, 0, 2));
        QCOMPARE(testiDi(prima, QStringLiteral("Label5")).size(), 1);
        QCOMPARE(testiDi(seconda, QStringLiteral("Label5")).size(), 0);
        QCOMPARE(testiDi(prima, QStringLiteral("Text22")).size(), 0);
        QCOMPARE(testiDi(seconda, QStringLiteral("Text22")), QStringList{QStringLiteral("SEGUE")});
        for (int p = 1; p <= 3; ++p) {
            const auto testi = documento.testiPagina(p);
            QCOMPARE(testiDi(testi, QStringLiteral("lblTesta")), QStringList{QStringLiteral("Testa %1").arg(p)});
            QCOMPARE(testiDi(testi, QStringLiteral("lblPiede")), QStringList{QStringLiteral("Piede %1").arg(p)});
            QCOMPARE(provareport::testoDi(testi, QStringLiteral("lblTesta"))->rettangolo.top(), 567.0);
            // The page footer sits at the foot of the page (whole twips), above the bottom margin.
            QCOMPARE(provareport::testoDi(testi, QStringLiteral("lblPiede"))->rettangolo.top(),
                     567.0 + int(documento.layout().areaStampabile().height()) - 500);
        }
    }

    void pagineDellElenco_data()
    {
        QTest::addColumn<int>("righe");
        QTest::addColumn<int>("pagine");
        // Page 1 holds 46 rows under report and page header, the others 48; the report footer
        // (500) needs its own room after the last row.
        QTest::newRow("no rows") << 0 << 1;
        QTest::newRow("44 rows and the report footer") << 44 << 1;
        QTest::newRow("45 rows push the report footer over") << 45 << 2;
        QTest::newRow("100 rows") << 100 << 3;
        QTest::newRow("2000 rows") << 2000 << 42;
    }
    void pagineDellElenco()
    {
        QFETCH(int, righe);
        QFETCH(int, pagine);
        DocumentoReport documento(provareport::layoutDiProva(QStringLiteral("provaElenco")));
        documento.impostaDati(provareport::elenco(righe));
        QCOMPARE(documento.contaPagine(), pagine);
    }

    // The detail repeats per row and the pages break on their own: every row once and in order,
    // the headings and page codes on every page, the report header and footer once.
    void elencoSuPiuPagine()
    {
        DocumentoReport documento(provareport::layoutDiProva(QStringLiteral("provaElenco")));
        documento.impostaDati(provareport::elenco(100));
        QCOMPARE(documento.contaPagine(), 3);
        const QList<int> righePerPagina{46, 48, 6};
        int prossima = 0;
        for (int p = 1; p <= 3; ++p) {
            const auto testi = documento.testiPagina(p);
            QStringList nomi;
            for (int r = prossima; r < prossima + righePerPagina[p - 1]; ++r)
                nomi << QStringLiteral("Nome %1").arg(r);
            prossima += righePerPagina[p - 1];
            QCOMPARE(testiDi(testi, QStringLiteral("Text1")), nomi);
            QCOMPARE(testiDi(testi, QStringLiteral("Label1")), QStringList{QStringLiteral("Elenco")});
            QCOMPARE(testiDi(testi, QStringLiteral("Label15")), QStringList{QStringLiteral("Pagina %1 di 3").arg(p)});
            QCOMPARE(testiDi(testi, QStringLiteral("Label10")), QStringList{QStringLiteral("Pag. %1 di 3").arg(p)});
            QCOMPARE(testiDi(testi, QStringLiteral("lblInizio")).size(), p == 1 ? 1 : 0);
            QCOMPARE(testiDi(testi, QStringLiteral("lblFine")).size(), p == 3 ? 1 : 0);
            for (const auto &t : testi)
                QVERIFY2(t.rettangolo.bottom() <= documento.layout().cartaTwips().height() - 567,
                         qPrintable(t.controllo + QLatin1Char(' ') + t.testo));
        }
        // The report header comes above the page header on the first page.
        const auto prima = documento.testiPagina(1);
        QCOMPARE(provareport::testoDi(prima, QStringLiteral("lblInizio"))->rettangolo.top(), 567.0);
        QCOMPARE(provareport::testoDi(prima, QStringLiteral("Label1"))->rettangolo.top(), 567.0 + 600);
    }

    // Column names match without regard to case; a column the data lacks prints empty.
    void colonneSenzaMaiuscoleEMancanti()
    {
        DocumentoReport documento(provareport::layoutDiProva(QStringLiteral("provaElenco")));
        documento.impostaDati(provareport::elenco(2));
        const auto testi = documento.testiPagina(1);
        QCOMPARE(testiDi(testi, QStringLiteral("Text1")), (QStringList{QStringLiteral("Nome 0"), QStringLiteral("Nome 1")}));
        QCOMPARE(testiDi(testi, QStringLiteral("Text2")), (QStringList{QStringLiteral("Citta 0"), QStringLiteral("Citta 1")}));
        QCOMPARE(testiDi(testi, QStringLiteral("Text3")), (QStringList{QString(), QString()}));
    }

    // A taller section moves what follows it and changes where the pages break.
    void altezzaDiSezione()
    {
        DocumentoReport documento(provareport::layoutDiProva(QStringLiteral("provaElenco")));
        documento.impostaDati(provareport::elenco(100));
        documento.sezione(QStringLiteral("section1")).altezza = 600;
        const auto prima = documento.testiPagina(1);
        const QStringList nomi = testiDi(prima, QStringLiteral("Text1"));
        QCOMPARE(nomi.size(), 23); // (15304 - 1400) / 600
        QCOMPARE(documento.contaPagine(), 5);
    }
};

QV_REGISTER_TEST(tst_Impaginazione);
#include "tst_Impaginazione.moc"
