/*
 * Checks the invoice summary window against a fixed 2005 schedule: the listed rows, the four
 * totals, the customer, period and register filters, the document-kind checkboxes and printing.
 * Each test builds its own AmbienteResoconto and opens the window from the main menu, so no state
 * carries over between tests. Two helpers, righe and totali, turn the window's list and total
 * labels into plain strings that can be compared in one step.
 */
#include "AmbienteScadenzario.h"
#include "support/TestRegistry.h"

#include "app/MenuPrincipale.h"
#include "core/data/ContestoProgramma.h"
#include "platform/report/FinestraAnteprima.h"
#include "platform/report/Report.h"
#include "platform/ui/AperturaFinestre.h"
#include "schedule/frmResoconto.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QTest>
#include <QTreeView>

using namespace testsupport;

namespace {

// The schedule's fixture: in register 1 of 2005 invoice 1 (ROSSI, 100,00 + 22,00), deferred invoice
// 2 (BIANCHI (SRL), February, 200,00 + 44,00), credit note 3 (ROSSI, 30,00 + 6,60), debit note 4
// (BIANCHI (SRL), 20,00 + 4,40), invoice 5 (ROSSI, April, 10,00 + 2,20); invoice 1 of register 2
// (70,00 + 15,40); VERDI LUCA is a supplier.
class AmbienteResoconto : public AmbienteScadenzario
{
public:
    frmResoconto *apri() { return AmbienteScadenzario::apri<frmResoconto>("mnuResoconto"); }
};

// Each row of lvwDettaglio becomes one string with its cells joined by '|', so a whole list can be
// compared with a single QStringList.
QStringList righe(const QWidget *f)
{
    const QAbstractItemModel *m = controllo<QTreeView>(f, QStringLiteral("lvwDettaglio"))->model();
    QStringList testi;
    for (int r = 0; r < m->rowCount(); ++r) {
        QStringList celle;
        for (int c = 0; c < m->columnCount(); ++c)
            celle << m->index(r, c).data().toString();
        testi << celle.join(QLatin1Char('|'));
    }
    return testi;
}

// The count, taxable amount, VAT and grand total labels are joined by spaces in that order, for
// example "5 300,00 66,00 366,00".
QString totali(const QWidget *f)
{
    QStringList t;
    for (const char *nome : {"lblTotaleDocumenti", "lblTotaleImportoEuro", "lblTotaleIVA", "lblTotale"})
        t << controllo<QLabel>(f, QString::fromLatin1(nome))->text();
    return t.join(QLatin1Char(' '));
}

} // namespace

class tst_frmResoconto : public QObject
{
    Q_OBJECT

private slots:
    void apertura()
    {
        AmbienteResoconto ambiente;
        frmResoconto *f = ambiente.apri();
        QVERIFY(f);
        QCOMPARE(f->windowTitle(), QStringLiteral("Resoconto fatture - Anno 2005"));
        // A credit note's amounts are listed with a spaced minus ("- 30,00"), while the totals use
        // "-30,00".
        QCOMPARE(righe(f), QStringList({"1|10/01/2005|ROSSI MARIO|100,00|22,00|RIMESSA DIRETTA",
                                        "2|10/02/2005|BIANCHI (SRL)|200,00|44,00|BONIFICO 30 GG",
                                        "3|20/01/2005|ROSSI MARIO|- 30,00|- 6,60|RIMESSA DIRETTA",
                                        "4|01/03/2005|BIANCHI (SRL)|20,00|4,40|RIMESSA DIRETTA",
                                        "5|01/04/2005|ROSSI MARIO|10,00|2,20|RIMESSA DIRETTA"}));
        // Worked from the fixture for register 1: 100 + 200 - 30 + 20 + 10 = 300,00 taxable, 22 +
        // 44 - 6,60 + 4,40 + 2,20 = 66,00 VAT, so 366,00 in all over 5 documents. Register 2's
        // invoice is not counted here.
        QCOMPARE(totali(f), QStringLiteral("5 300,00 66,00 366,00"));
        // Only the customers of kind C are offered.
        QComboBox *clienti = controllo<QComboBox>(f, QStringLiteral("cmbCliente"));
        // Only the two customers of kind C follow the first entry. VERDI LUCA is a supplier and is
        // left out, unlike the schedule window, which lists every customer.
        QCOMPARE(clienti->count(), 3);
        QCOMPARE(clienti->itemText(1), QStringLiteral("BIANCHI (SRL) (2)"));
        QVERIFY(f->DatiPresenti());
    }

    void selezioni_data()
    {
        QTest::addColumn<QString>("combo");
        QTest::addColumn<int>("indice");
        QTest::addColumn<QString>("attesi");
        // BIANCHI's deferred invoice and debit note give 200 + 20 = 220,00 and 44 + 4,40 = 48,40.
        // February holds invoice 2 only. Register 2 holds only its 70,00 + 15,40 invoice.
        QTest::newRow("a customer with brackets in the name") << "cmbCliente" << 1 << "2 220,00 48,40 268,40";
        QTest::newRow("February") << "cmbPeriodo" << 2 << "1 200,00 44,00 244,00";
        QTest::newRow("register 2") << "cmbRegistro" << 1 << "1 70,00 15,40 85,40";
    }
    void selezioni()
    {
        QFETCH(QString, combo);
        QFETCH(int, indice);
        QFETCH(QString, attesi);
        AmbienteResoconto ambiente;
        frmResoconto *f = ambiente.apri();
        scegli(f, qPrintable(combo), indice);
        QCOMPARE(totali(f), attesi);
    }

    void soloNoteDiCredito()
    {
        AmbienteResoconto ambiente;
        frmResoconto *f = ambiente.apri();
        clicCasella(f, "chkFatture");
        clicCasella(f, "chkNoteDebito");
        // With invoices and debit notes unticked, only credit note 3 is left, and its amounts
        // count negative in every total.
        QCOMPARE(totali(f), QStringLiteral("1 -30,00 -6,60 -36,60"));
        // The last kind stays ticked.
        clicCasella(f, "chkNoteCredito");
        QCOMPARE(ambiente.dialoghi.testi(), QStringList({"E' necessario selezionare almeno un tipo di documento!"}));
        QVERIFY(controllo<QCheckBox>(f, QStringLiteral("chkNoteCredito"))->isChecked());
        QCOMPARE(totali(f), QStringLiteral("1 -30,00 -6,60 -36,60"));
    }

    void nessunDocumento()
    {
        AmbienteResoconto ambiente;
        frmResoconto *f = ambiente.apri();
        scegli(f, "cmbPeriodo", 12);
        // With no document, the list shows a single placeholder row rather than an empty list, and
        // DatiPresenti reports false.
        QCOMPARE(righe(f), QStringList({"||Nessun documento...| | |"}));
        QCOMPARE(totali(f), QStringLiteral("0 0,00 0,00 0,00"));
        QVERIFY(!f->DatiPresenti());
        premi(f, QStringLiteral("cmdStampa"));
        // The print button checks DatiPresenti first, so with nothing to print no report is built
        // and only this message appears.
        QCOMPARE(ambiente.dialoghi.testi(), QStringList({"Non esistono dati da stampare!"}));
        QCOMPARE(ambiente.dialoghi.messaggi.constLast().titolo, QStringLiteral("Elenco fatture"));
    }

    void stampa()
    {
        AmbienteResoconto ambiente;
        frmResoconto *f = ambiente.apri();
        scegli(f, "cmbPeriodo", 1);
        premi(f, QStringLiteral("cmdStampa"));
        // The report is looked up by its layout name after the press. February's filter leaves two
        // rows in the report's main data, and the preview has to be closed again.
        report::Report &elenco = report::layout(QStringLiteral("arptElencoFatturevb"));
        QVERIFY(elenco.finestraAnteprima() && elenco.finestraAnteprima()->isVisible());
        QCOMPARE(elenco.dati().principale.righe(), 2);
        elenco.finestraAnteprima()->close();
        QVERIFY(ambiente.dialoghi.messaggi.isEmpty());
    }
};

QV_REGISTER_TEST(tst_frmResoconto);
#include "tst_frmResoconto.moc"
