/*
 * Tests the two schedule printouts, the instalment list and the invoice list, against a small
 * database built from SQL for each test. Each test opens its own connection and reads rows through
 * LeggiScadenze or LeggiResoconto with a filter. It then turns them into a print with
 * PreparaStampaScadenzario or PreparaElencoFatture and lays it out with stampaPreparata. Checks
 * read back the texts drawn by named controls on page 1, and two tests also compare the page image
 * with a stored reference. Amounts in the tables are stored in ten-thousandths, so 3660000 prints
 * as 366,00.
 */
#include "support/DatabaseDiProva.h"
#include "support/TestRegistry.h"

#include "StampaSenzaFinestra.h"
#include "schedule/data/Resoconto.h"

#include <QTest>

using namespace testsupport;
using namespace testprinting;

namespace {

// Working year 2005, register 1 unless said: invoice 1 (ROSSI, January, 300,00 + 66,00), deferred
// invoice 2 (BIANCHI, January, 1.000,00 + 220,00), credit note 3 (ROSSI, February, 100,00 + 22,00),
// debit note 4 (BIANCHI, March, 50,00 + 11,00), invoice 1 of register 2 (ROSSI). Instalments on
// fixed dates (the prints are looked at as of the 30th of June 2005): invoice 1 one paid (15/05)
// and one unpaid (31/05, 366,00 of which 66,00 in Dare); invoice 2 unpaid 05/07; credit note 3
// unpaid 28/06 in Dare; debit note 4 unpaid 30/09 (later than the warning days).
const QString Fixture = QStringLiteral(
    "INSERT INTO Clienti (IDCliente, Cliente, Tipo) VALUES (1, 'ROSSI MARIO', 'C'), (2, 'BIANCHI SPA', 'C');"
    "INSERT INTO Fatture (IDFattura, NumeroDocumento, AnnoDocumento, NumeroRegistro, IDCliente, TipoDocumento,"
    " DataDocumento, ModalitaPagamento, RiferimentoBolla, TotaleDocumento, TotaleIvaEsclusa, ImportoTotaleIva) VALUES"
    " (1, 1, 2005, 1, 1, 2, '2005-01-10', 'RIMESSA DIRETTA', 'N', 3660000, 3000000, 660000),"
    " (2, 2, 2005, 1, 2, 1, '2005-01-31', 'BONIFICO 30 GG', 'S', 12200000, 10000000, 2200000),"
    " (3, 3, 2005, 1, 1, 4, '2005-02-15', 'RIMESSA DIRETTA', NULL, 1220000, 1000000, 220000),"
    " (4, 4, 2005, 1, 2, 5, '2005-03-01', 'RIMESSA DIRETTA', NULL, 610000, 500000, 110000),"
    " (5, 1, 2005, 2, 1, 2, '2005-01-05', 'RIMESSA DIRETTA', NULL, 1220000, 1000000, 220000);"
    "INSERT INTO Scadenzario (ID, IDDocumento, Saldato, Scadenza, avere, dare, Data_Pagamento, Descrizione) VALUES"
    " (1, 1, 1, '2005-05-15', 1830000, NULL, '2005-05-16', 'ACCONTO'),"
    " (2, 1, 0, '2005-05-31', 3660000, 660000, NULL, NULL),"
    " (3, 2, 0, '2005-07-05', 12200000, NULL, NULL, NULL),"
    " (4, 3, 0, '2005-06-28', NULL, 1220000, NULL, NULL),"
    " (5, 4, 0, '2005-09-30', 610000, NULL, NULL, NULL);");

// The fixed "today" for the schedule filter and the print date, so results do not depend on when
// the tests run.
const QDate Oggi(2005, 6, 30);

// Every instalment of 2005, paid or not and due or not, so all five instalment rows of the fixture
// are read; giorni and oggi are set for the due-date window.
scadenzario::FiltroScadenze tutteLeScadenze()
{
    scadenzario::FiltroScadenze f;
    f.anno = 2005;
    f.giorni = 10;
    f.oggi = Oggi;
    f.saldate = true;
    f.escludiNonScadute = false;
    return f;
}

// Only the year is set and the other fields keep their defaults; with these defaults the list
// holds the four register-1 documents and leaves out register 2's invoice.
scadenzario::FiltroResoconto registroUno()
{
    scadenzario::FiltroResoconto f;
    f.anno = 2005;
    return f;
}

// All texts that the control draws on page 1, joined with '|'. A control drawn once gives its text
// alone, and a control never drawn gives an empty string.
QString testoControllo(const report::DocumentoReport &documento, const QString &controllo)
{
    return testi(documento, 1, controllo).join(QLatin1Char('|'));
}

} // namespace

// Each slot builds a fresh DatabaseDiProva, so no test sees another test's rows.
class tst_StampeScadenzario : public QObject
{
    Q_OBJECT

private slots:
    void scadenzario()
    {
        DatabaseDiProva database(Fixture);
        auto c = database.apriSeparata();
        // Five rows come back: invoice 1's two instalments, then invoices 2, 3 and 4. Register 2's
        // invoice has no instalment.
        const auto elenco = scadenzario::LeggiScadenze(*c, tutteLeScadenze());
        const auto stampa = scadenzario::PreparaStampaScadenzario(elenco, QStringLiteral("Intero anno"),
                                                                  QStringLiteral("Tutti i Clienti"), QStringLiteral("Tutti i Registri"));
        // The prepared print asks for a modeless preview.
        QVERIFY(!stampa.modale);
        report::DocumentoReport documento = stampaPreparata(stampa);
        // Fixing the print date keeps the printed date, and so the reference image, the same from
        // run to run.
        documento.impostaDataStampa(Oggi);
        QCOMPARE(documento.contaPagine(), 1);
        // In invoice number order (register 2's invoice 1 has no instalment).
        QCOMPARE(testi(documento, 1, QStringLiteral("Text9")), QStringList({"1", "1", "2", "3", "4"}));
        // The paid one ticks; the balance of each row, negative when only Dare is there.
        QCOMPARE(testi(documento, 1, QStringLiteral("Text1")).join(QLatin1Char('|')), QStringLiteral("\u2713||||"));
        // Each balance is avere minus dare, e.g. 3660000 − 660000 = 3000000, which prints as
        // 300,00. Instalment 4 has only 1220000 in dare, which gives -122,00.
        QCOMPARE(testi(documento, 1, QStringLiteral("Text7")), QStringList({"183,00", "300,00", "1.220,00", "-122,00", "61,00"}));
        QCOMPARE(testi(documento, 1, QStringLiteral("Text3")).mid(0, 2), QStringList({"183,00", "366,00"}));
        QCOMPARE(testi(documento, 1, QStringLiteral("Text5")).constFirst(), QStringLiteral("16/05/2005"));
        QCOMPARE(testoControllo(documento, QStringLiteral("Label14")), QStringLiteral("Intero anno"));
        QCOMPARE(testoControllo(documento, QStringLiteral("Label17")), QStringLiteral("Tutti i Clienti"));
        QCOMPARE(testoControllo(documento, QStringLiteral("Label19")), QStringLiteral("Tutti i Registri"));
        // The count and balance of the printed rows.
        QCOMPARE(testoControllo(documento, QStringLiteral("Label37")), QString::number(elenco.righe.size()));
        // The total is 183 + 300 + 1.220 − 122 + 61 = 1.642,00.
        QCOMPARE(testoControllo(documento, QStringLiteral("Label39")), QStringLiteral("1.642,00"));
        // Page 1 is rendered at 50 dpi. An empty result means it matches the stored image;
        // otherwise the result describes the difference.
        const QString differenza = confrontaConRiferimento(documento.immaginePagina(1, 50), QStringLiteral("StampaScadenzario"));
        QVERIFY2(differenza.isEmpty(), qPrintable(differenza));
    }

    void scadenzarioSenzaRighe()
    {
        DatabaseDiProva database(Fixture);
        auto c = database.apriSeparata();
        scadenzario::FiltroScadenze filtro = tutteLeScadenze();
        // With neither paid nor unpaid instalments selected, the documents are still found
        // (datiPresenti) but no row is left.
        filtro.saldate = filtro.nonSaldate = false; // documents found, every instalment left out
        const auto elenco = scadenzario::LeggiScadenze(*c, filtro);
        QVERIFY(elenco.datiPresenti);
        report::DocumentoReport documento = stampaPreparata(
            scadenzario::PreparaStampaScadenzario(elenco, QStringLiteral("GENNAIO"), QStringLiteral("ROSSI MARIO (1)"),
                                                  QStringLiteral("(1) - Registro 1")));
        // Even with no rows the print has one page, so the header labels and zero totals still
        // appear.
        QCOMPARE(documento.contaPagine(), 1);
        QCOMPARE(testi(documento, 1, QStringLiteral("Text9")), QStringList());
        QCOMPARE(testoControllo(documento, QStringLiteral("Label37")), QStringLiteral("0"));
        QCOMPARE(testoControllo(documento, QStringLiteral("Label39")), QStringLiteral("0,00"));
        QCOMPARE(testoControllo(documento, QStringLiteral("Label17")), QStringLiteral("ROSSI MARIO (1)"));
    }

    void elencoFatture()
    {
        DatabaseDiProva database(Fixture);
        auto c = database.apriSeparata();
        // Four documents of register 1 come back; the second register's invoice 1 is not among
        // them.
        const auto elenco = scadenzario::LeggiResoconto(*c, registroUno());
        report::DocumentoReport documento =
            stampaPreparata(scadenzario::PreparaElencoFatture(elenco, QStringLiteral("Intero anno"), 2005));
        documento.impostaDataStampa(Oggi);
        QCOMPARE(testi(documento, 1, QStringLiteral("Text1")), QStringList({"1", "2", "3", "4"}));
        // The credit note's row is negative, as it counts in the sums.
        QCOMPARE(testi(documento, 1, QStringLiteral("Text5")), QStringList({"366,00", "1.220,00", "-122,00", "61,00"}));
        // Taxable amounts add up with the credit note subtracted: 300 + 1.000 − 100 + 50 =
        // 1.250,00. VAT follows the same way: 66 + 220 − 22 + 11 = 275,00.
        QCOMPARE(testoControllo(documento, QStringLiteral("txtTotaleImp")), QStringLiteral("1.250,00"));
        QCOMPARE(testoControllo(documento, QStringLiteral("txtTotaleIVA")), QStringLiteral("275,00"));
        QCOMPARE(testoControllo(documento, QStringLiteral("txtTotale")), QStringLiteral("1.525,00"));
        // The lire figure is the euro total at 1936,27 lire per euro, rounded: 1.525 × 1936,27 =
        // 2.952.811,75, which prints as 2.952.812.
        QCOMPARE(testoControllo(documento, QStringLiteral("lblTotaleLire")), QStringLiteral("(L. 2.952.812)"));
        QCOMPARE(testoControllo(documento, QStringLiteral("lblNumeroDocumenti")), QStringLiteral("Numero Documenti: 4"));
        // For the whole year the title reads "anno 2005", with two spaces after FATTURE.
        QCOMPARE(testoControllo(documento, QStringLiteral("lblTitolo")), QStringLiteral("ELENCO FATTURE  anno 2005"));
        const QString differenza = confrontaConRiferimento(documento.immaginePagina(1, 50), QStringLiteral("StampaElencoFatture"));
        QVERIFY2(differenza.isEmpty(), qPrintable(differenza));
    }

    void elencoFattureTotali_data()
    {
        QTest::addColumn<bool>("fatture");
        QTest::addColumn<bool>("debito");
        QTest::addColumn<QString>("periodo");
        QTest::addColumn<QString>("totale");
        QTest::addColumn<QString>("lire");
        QTest::addColumn<QString>("titolo");
        // In the first row, with invoices and debit notes off, only credit note 3 is left: -122 ×
        // 1936,27 = -236.224,94, which prints as -236.225. In the second row January holds
        // invoices 1 and 2: 366 + 1.220 = 1.586,00.
        QTest::newRow("credit notes only: negative") << false << false << "Intero anno" << "-122,00" << "(L. -236.225)"
                                                     << "ELENCO FATTURE  anno 2005";
        QTest::newRow("a month") << true << true << "GENNAIO" << "1.586,00" << "(L. 3.070.924)" << "ELENCO FATTURE GENNAIO 2005";
    }
    void elencoFattureTotali()
    {
        QFETCH(bool, fatture);
        QFETCH(bool, debito);
        QFETCH(QString, periodo);
        QFETCH(QString, totale);
        QFETCH(QString, lire);
        QFETCH(QString, titolo);
        DatabaseDiProva database(Fixture);
        auto c = database.apriSeparata();
        scadenzario::FiltroResoconto filtro = registroUno();
        filtro.fatture = fatture;
        filtro.noteDebito = debito;
        // Month 0 is used for the whole year and 1 for January; the period text alone picks
        // between them.
        filtro.mese = periodo == QLatin1String("GENNAIO") ? 1 : 0;
        const auto stampa = stampaPreparata(scadenzario::PreparaElencoFatture(scadenzario::LeggiResoconto(*c, filtro), periodo, 2005));
        QCOMPARE(testoControllo(stampa, QStringLiteral("txtTotale")), totale);
        QCOMPARE(testoControllo(stampa, QStringLiteral("lblTotaleLire")), lire);
        QCOMPARE(testoControllo(stampa, QStringLiteral("lblTitolo")), titolo);
    }

    // Amounts the program accepted (as large as an amount column holds, eleven of them) add up and
    // print: the balances and totals go beyond what one amount holds, never to error 6.
    void totaliOltreUnImporto()
    {
        QString righe = QStringLiteral("INSERT INTO Clienti (IDCliente, Cliente, Tipo) VALUES (1, 'ROSSI MARIO', 'C');");
        // Builds eleven invoices, each with one instalment, all at 999999999999999900, which
        // prints as 99.999.999.999.999,99.
        for (int i = 1; i <= 11; ++i)
            righe += QStringLiteral("INSERT INTO Fatture (IDFattura, NumeroDocumento, AnnoDocumento, NumeroRegistro, IDCliente,"
                                    " TipoDocumento, DataDocumento, TotaleDocumento, TotaleIvaEsclusa, ImportoTotaleIva)"
                                    " VALUES (%1, %1, 2005, 1, 1, 2, '2005-01-10', 999999999999999900, 999999999999999900, 0);"
                                    "INSERT INTO Scadenzario (IDDocumento, Saldato, Scadenza, avere) VALUES (%1, 0, '2005-05-31',"
                                    " 999999999999999900);")
                         .arg(i);
        // Avere and Dare at the ends of the range: a balance no amount holds.
        righe += QStringLiteral("INSERT INTO Scadenzario (IDDocumento, Saldato, Scadenza, avere, dare) VALUES (1, 0, '2005-05-31',"
                                " 9223372036854775807, -9223372036854775807);");
        DatabaseDiProva database(righe);
        auto c = database.apriSeparata();
        const auto elenco = scadenzario::LeggiScadenze(*c, tutteLeScadenze());
        // The eleven instalments plus the extra one on document 1 give twelve rows.
        QCOMPARE(elenco.righe.size(), std::size_t(12));
        report::DocumentoReport scadenze = stampaPreparata(scadenzario::PreparaStampaScadenzario(
            elenco, QStringLiteral("Intero anno"), QStringLiteral("Tutti i Clienti"), QStringLiteral("Tutti i Registri")));
        QCOMPARE(testi(scadenze, 1, QStringLiteral("Text7")).mid(0, 2),
                 QStringList({"99.999.999.999.999,99", "1.844.674.407.370.955,16"}));
        // The sum is 11 × 99.999.999.999.999,99 + 1.844.674.407.370.955,1614 =
        // 2.944.674.407.370.955,05.
        QCOMPARE(testoControllo(scadenze, QStringLiteral("Label39")), QStringLiteral("2.944.674.407.370.955,05"));

        const auto resoconto = scadenzario::LeggiResoconto(*c, registroUno());
        report::DocumentoReport fatture = stampaPreparata(scadenzario::PreparaElencoFatture(resoconto, QStringLiteral("Intero anno"), 2005));
        // Eleven invoices of 99.999.999.999.999,99 add up to 1.099.999.999.999.999,89. VAT is
        // zero, so the taxable total and the document total are equal.
        QCOMPARE(testoControllo(fatture, QStringLiteral("txtTotaleImp")), QStringLiteral("1.099.999.999.999.999,89"));
        QCOMPARE(testoControllo(fatture, QStringLiteral("txtTotale")), QStringLiteral("1.099.999.999.999.999,89"));
        QCOMPARE(testoControllo(fatture, QStringLiteral("lblTotaleLire")), QStringLiteral("(L. 2.129.896.999.999.999.787)"));
    }

    void elencoFattureZero()
    {
        DatabaseDiProva database(Fixture);
        auto c = database.apriSeparata();
        scadenzario::FiltroResoconto filtro = registroUno();
        // No fixture document falls in December, so the list is empty.
        filtro.mese = 12;
        const auto elenco = scadenzario::LeggiResoconto(*c, filtro);
        QVERIFY(elenco.righe.empty());
        const auto stampa = stampaPreparata(scadenzario::PreparaElencoFatture(elenco, QStringLiteral("DICEMBRE"), 2005));
        // With no documents the lire figure is left blank inside the brackets, while the euro
        // total still prints 0,00.
        QCOMPARE(testoControllo(stampa, QStringLiteral("lblTotaleLire")), QStringLiteral("(L. )"));
        QCOMPARE(testoControllo(stampa, QStringLiteral("lblNumeroDocumenti")), QStringLiteral("Numero Documenti: 0"));
        QCOMPARE(testoControllo(stampa, QStringLiteral("txtTotale")), QStringLiteral("0,00"));
    }
};

QV_REGISTER_TEST(tst_StampeScadenzario);
#include "tst_StampeScadenzario.moc"
