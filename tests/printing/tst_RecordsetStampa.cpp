/*
 * Checks how a document query's rows become print pages. The helpers build a source table in which
 * each row repeats the document header and adds one article line and two destination values.
 * `CreaRecordsetStampa` turns that table into `principale`, which holds one heading row per page,
 * and `figli`, which holds one table of line rows per page. The tests check the page count, which
 * page says SEGUE, the column order, which heading fields appear only on the last page, and how
 * money, zeros and the lire total are printed. `NumeroPagine`, `NascondiZero`, `ImportoInLire`,
 * `TestoImporto` and `FormattaImportoStampa` are also tested on their own.
 */
#include "support/TestRegistry.h"

#include "printing/data/RecordsetStampa.h"

#include <QTest>
#include <limits>

using namespace modStampe;

namespace {

// The columns of a document query, in the order the print queries give them: header, date,
// customer, line, destination.
const QStringList ColonneSorgente{
    QStringLiteral("NumeroDocumento"),  QStringLiteral("DataDocumento"),    QStringLiteral("ModalitaPagamento"),
    QStringLiteral("Porto"),            QStringLiteral("TotaleDocumento"),  QStringLiteral("CodiceIva1"),
    QStringLiteral("AliquotaIva1"),     QStringLiteral("ImponibileIva1"),   QStringLiteral("ImportoIva1"),
    QStringLiteral("aliquotaiva3"),     QStringLiteral("ImponibileIva3"),   QStringLiteral("ImportoIva3"),
    QStringLiteral("ImportoTotaleIva"), QStringLiteral("TotaleIvaEsclusa"), QStringLiteral("DataF"),
    QStringLiteral("Cliente"),          QStringLiteral("ClienteSecondaRiga"), QStringLiteral("Clienti.Indirizzo"),
    QStringLiteral("Clienti.Citta"),    QStringLiteral("Banca"),            QStringLiteral("PartitaIva"),
    QStringLiteral("CodiceFiscale"),    QStringLiteral("CodiceArticolo"),   QStringLiteral("Descrizione"),
    QStringLiteral("UnitaMisura"),      QStringLiteral("AliquotaIva"),      QStringLiteral("Quantita"),
    QStringLiteral("PrezzoUnitario"),   QStringLiteral("Sconto1"),          QStringLiteral("Sconto2"),
    QStringLiteral("Sconto3"),          QStringLiteral("TotaleRiga"),       QStringLiteral("CodiceIva"),
    QStringLiteral("Destinazione"),     QStringLiteral("DestinazioneMerceClienti.Indirizzo")};

// Columns of each page's child table: IDdb first, then the line columns in source order;
// `colonneNellOrdine` expects exactly this list.
const QStringList ColonneRiga{QStringLiteral("IDdb"),          QStringLiteral("CodiceArticolo"), QStringLiteral("Descrizione"),
                              QStringLiteral("UnitaMisura"),   QStringLiteral("Quantita"),       QStringLiteral("PrezzoUnitario"),
                              QStringLiteral("Sconto1"),       QStringLiteral("Sconto2"),        QStringLiteral("Sconto3"),
                              QStringLiteral("TotaleRiga"),    QStringLiteral("CodiceIva")};

// Columns that open every heading row, before the source columns that are not line columns; IDdb
// holds the 1-based page number and SEGUE is filled on every page but the last.
const QStringList ColonneFisse{
    QStringLiteral("IDdb"),           QStringLiteral("NumeroDoc"),       QStringLiteral("NumeroReg"),
    QStringLiteral("RagioneSociale"), QStringLiteral("RagioneSociale2"), QStringLiteral("azIndirizzo"),
    QStringLiteral("azCitta"),        QStringLiteral("azFax"),           QStringLiteral("azTelefono"),
    QStringLiteral("azProv"),         QStringLiteral("azPartitaIva"),    QStringLiteral("lblCittaProvincia"),
    QStringLiteral("lblDestinazioneMerceIndirizzo"), QStringLiteral("lblDestinazioneMerceCitta"),
    QStringLiteral("SEGUE"),          QStringLiteral("txtTotaleLire")};

// The header of every row: an invoice of 1.234,57 with an ordinary and an exempt VAT group.
QStringList testata()
{
    // Twenty-two values, one for each source column from NumeroDocumento to CodiceFiscale; tests
    // replace them by index, e.g. 4 is TotaleDocumento and 9 is aliquotaiva3. Group 3 has rate 0,
    // taxable 14,5678 and tax 0, which makes it the exempt group.
    return {QStringLiteral("12"),         QStringLiteral("15/01/2005"), QStringLiteral("RIMESSA DIRETTA"),
            QStringLiteral("Franco"),     QStringLiteral("1234,5678"),  QStringLiteral("A"),
            QStringLiteral("22"),         QStringLiteral("1000"),       QStringLiteral("220"),
            QStringLiteral("0"),          QStringLiteral("14,5678"),    QStringLiteral("0"),
            QStringLiteral("220"),        QStringLiteral("1014,5678"),  QStringLiteral("15/01/2005"),
            QStringLiteral("ROSSI MARIO"), QStringLiteral("SNC"),       QStringLiteral("VIA ROMA 1"),
            QStringLiteral("MANTOVA"),    QStringLiteral("BANCA POP."), QStringLiteral("01234567890"),
            QStringLiteral("RSSMRA"),};
}

// Empty values for the last two source columns, Destinazione and
// DestinazioneMerceClienti.Indirizzo.
QStringList destinazione() { return {QString(), QString()}; }

// Line n has the code ART<n>, so `paginazione` can follow the lines in order across pages; 2,5 x
// 12,5 = 31,25, less 10% gives 28,125, which prints as 28,13. AliquotaIva is not a line column, so
// it ends up in the heading.
QStringList riga(int n)
{
    return {QStringLiteral("ART%1").arg(n), QStringLiteral("Articolo %1").arg(n), QStringLiteral("Pz"),
            QStringLiteral("22"), QStringLiteral("2,5"), QStringLiteral("12,5"), QStringLiteral("10"),
            QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("28,125"), QStringLiteral("A")};
}

// Each source row joins the header, line n and the destination values, 22 + 11 + 2 = 35 values,
// one per source column; with zero lines the table has no rows.
report::TabellaReport documento(int righe, const QStringList &testataRighe = testata())
{
    report::TabellaReport sorgente(ColonneSorgente);
    for (int n = 1; n <= righe; ++n)
        sorgente.aggiungiRiga(testataRighe + riga(n) + destinazione());
    return sorgente;
}

// The heading checks show the sixth value printed as azTelefono, the seventh as azFax and the
// eighth as azPartitaIva.
DatiAzienda azienda()
{
    return {QStringLiteral("La Mia Ditta S.r.l."), QStringLiteral("Ingrosso"), QStringLiteral("Via Roma, 1"),
            QStringLiteral("Milano"), QStringLiteral("MI"), QStringLiteral("02 1234567"), QStringLiteral("02 1234568"),
            QStringLiteral("01234567897")};
}

report::DatiReport pagine(const report::TabellaReport &sorgente, int righePerPagina)
{
    // Document number 12 and register number 2 come back as NumeroDoc and NumeroReg on every page;
    // the three labels fill lblCittaProvincia and the destination address and city.
    return CreaRecordsetStampa(sorgente, 12, 2, QStringLiteral("46100 MANTOVA (MN)"), QStringLiteral("VIA PO 5"),
                               QStringLiteral("20100 MILANO (MI)"), righePerPagina, azienda());
}

bool vuota(const QStringList &valori)
{
    // Starts at 1 because a filler row still carries its page number in IDdb, so only the other
    // columns tell it apart from a printed line.
    for (int c = 1; c < valori.size(); ++c) // IDdb is always there
        if (!valori.at(c).isEmpty())
            return false;
    return true;
}

} // namespace

// Each *_data slot fills a table of cases, and the matching slot runs once per row, reading that
// row with QFETCH.
class tst_RecordsetStampa : public QObject
{
    Q_OBJECT

private slots:
    void numeroPagine_data()
    {
        QTest::addColumn<int>("righe");
        QTest::addColumn<int>("perPagina");
        QTest::addColumn<int>("pagine");
        // Zero lines still give one page; otherwise it is lines divided by lines per page, rounded
        // up: 79 on 39 gives 39 + 39 + 1, so 3 pages.
        QTest::newRow("nessuna riga") << 0 << 39 << 1;
        QTest::newRow("una riga") << 1 << 33 << 1;
        QTest::newRow("39 su 39") << 39 << 39 << 1;
        QTest::newRow("40 su 39") << 40 << 39 << 2;
        QTest::newRow("33 su 33") << 33 << 33 << 1;
        QTest::newRow("34 su 33") << 34 << 33 << 2;
        QTest::newRow("78 su 39") << 78 << 39 << 2;
        QTest::newRow("79 su 39") << 79 << 39 << 3;
    }
    void numeroPagine()
    {
        QFETCH(int, righe);
        QFETCH(int, perPagina);
        QFETCH(int, pagine);
        QCOMPARE(NumeroPagine(righe, perPagina), pagine);
    }

    void nascondiZero_data()
    {
        QTest::addColumn<QString>("testo");
        QTest::addColumn<QString>("atteso");
        // Text that reads as a zero, with or without a sign, a decimal comma or extra digits,
        // becomes empty. Anything else stays as it is, including 0,001, text with a unit, an empty
        // string and a lone space.
        QTest::newRow("0") << "0" << "";
        QTest::newRow("0,00") << "0,00" << "";
        QTest::newRow("000") << "000" << "";
        QTest::newRow("-0") << "-0" << "";
        QTest::newRow("0,50") << "0,50" << "0,50";
        QTest::newRow("1,5") << "1,5" << "1,5";
        QTest::newRow("10") << "10" << "10";
        QTest::newRow("0,001") << "0,001" << "0,001";
        QTest::newRow("1.000,00") << "1.000,00" << "1.000,00";
        QTest::newRow("***") << "***" << "***";
        QTest::newRow("0 kg") << "0 kg" << "0 kg";
        QTest::newRow("vuoto") << "" << "";
        QTest::newRow("spazio") << " " << " ";
    }
    void nascondiZero()
    {
        QFETCH(QString, testo);
        QFETCH(QString, atteso);
        QCOMPARE(NascondiZero(testo), atteso);
    }

    // Paging: the pages, which say "SEGUE", how many lines and blank rows each holds.
    void paginazione_data()
    {
        QTest::addColumn<int>("righe");
        QTest::addColumn<int>("perPagina");
        // Lines per page follow the same rule as NumeroPagine; e.g. 80 on 39 splits into 39, 39
        // and 2.
        QTest::addColumn<QList<int>>("righePerPaginaAttese"); // lines printed on each page
        QTest::newRow("39 su 39: una pagina piena") << 39 << 39 << QList<int>{39};
        QTest::newRow("40 su 39: 39 e 1") << 40 << 39 << QList<int>{39, 1};
        QTest::newRow("33 su 33: una pagina piena") << 33 << 33 << QList<int>{33};
        QTest::newRow("34 su 33: 33 e 1") << 34 << 33 << QList<int>{33, 1};
        QTest::newRow("78 su 39: due pagine piene") << 78 << 39 << QList<int>{39, 39};
        QTest::newRow("80 su 39: tre pagine") << 80 << 39 << QList<int>{39, 39, 2};
        QTest::newRow("nessuna riga: una pagina bianca") << 0 << 39 << QList<int>{0};
    }
    void paginazione()
    {
        QFETCH(int, righe);
        QFETCH(int, perPagina);
        QFETCH(QList<int>, righePerPaginaAttese);
        // Every page's child table has exactly perPagina rows: the first ones hold lines and the
        // rest are blank filler rows tagged with the page number.
        const report::DatiReport dati = pagine(documento(righe), perPagina);
        QCOMPARE(dati.principale.righe(), righePerPaginaAttese.size());
        QCOMPARE(int(dati.figli.size()), righePerPaginaAttese.size());
        // prossima walks ART1, ART2, … over all pages, so the last check proves every line was
        // printed once, in order, with none lost at a page break.
        int prossima = 1;
        for (int p = 0; p < dati.principale.righe(); ++p) {
            const bool ultima = p == dati.principale.righe() - 1;
            QCOMPARE(dati.principale.valore(p, QStringLiteral("IDdb")), QString::number(p + 1));
            // SEGUE is empty on the last page and says SEGUE on the others, which marks a page the
            // document carries on from.
            QCOMPARE(dati.principale.valore(p, QStringLiteral("SEGUE")), ultima ? QString() : QStringLiteral("SEGUE"));
            const report::TabellaReport &figli = dati.figli.at(size_t(p));
            QCOMPARE(figli.righe(), perPagina);
            for (int r = 0; r < perPagina; ++r) {
                QCOMPARE(figli.valore(r, QStringLiteral("IDdb")), QString::number(p + 1));
                const bool stampata = r < righePerPaginaAttese.at(p);
                QCOMPARE(vuota(figli.riga(r)), !stampata);
                if (stampata)
                    QCOMPARE(figli.valore(r, QStringLiteral("CodiceArticolo")), QStringLiteral("ART%1").arg(prossima++));
            }
        }
        QCOMPARE(prossima, righe + 1);
    }

    void colonneNellOrdine()
    {
        const report::DatiReport dati = pagine(documento(2), 39);
        // Heading columns are the fixed ones followed by every source column that is not in
        // ColonneRiga, in source order; AliquotaIva stays here because it is not a line column.
        QStringList attese = ColonneFisse;
        for (const QString &colonna : ColonneSorgente)
            if (!ColonneRiga.contains(colonna))
                attese << colonna;
        QCOMPARE(dati.principale.colonne(), attese);
        QCOMPARE(dati.figli.at(0).colonne(), ColonneRiga);
    }

    // What a page heading holds on the last page and on the earlier ones (two pages of 39).
    void valoriDellaPagina_data()
    {
        QTest::addColumn<QString>("colonna");
        QTest::addColumn<QString>("primaPagina");
        QTest::addColumn<QString>("ultimaPagina");
        // Document, company, customer and date fields repeat on both pages. The totals, payment,
        // bank, port, customer city and VAT groups appear only on the last page.
        QTest::newRow("numero") << "NumeroDoc" << "12" << "12";
        QTest::newRow("registro") << "NumeroReg" << "2" << "2";
        QTest::newRow("ditta") << "RagioneSociale" << "La Mia Ditta S.r.l." << "La Mia Ditta S.r.l.";
        QTest::newRow("ditta riga 2") << "RagioneSociale2" << "Ingrosso" << "Ingrosso";
        QTest::newRow("ditta fax") << "azFax" << "02 1234568" << "02 1234568";
        QTest::newRow("ditta telefono") << "azTelefono" << "02 1234567" << "02 1234567";
        QTest::newRow("ditta provincia") << "azProv" << "MI" << "MI";
        QTest::newRow("ditta partita iva") << "azPartitaIva" << "01234567897" << "01234567897";
        QTest::newRow("citta cliente") << "lblCittaProvincia" << "46100 MANTOVA (MN)" << "46100 MANTOVA (MN)";
        QTest::newRow("indirizzo destinazione") << "lblDestinazioneMerceIndirizzo" << "VIA PO 5" << "VIA PO 5";
        QTest::newRow("citta destinazione") << "lblDestinazioneMerceCitta" << "20100 MILANO (MI)" << "20100 MILANO (MI)";
        QTest::newRow("cliente") << "Cliente" << "ROSSI MARIO" << "ROSSI MARIO";
        QTest::newRow("cliente riga 2") << "ClienteSecondaRiga" << "SNC" << "SNC";
        QTest::newRow("indirizzo cliente") << "Clienti.Indirizzo" << "VIA ROMA 1" << "VIA ROMA 1";
        QTest::newRow("partita iva") << "PartitaIva" << "01234567890" << "01234567890";
        QTest::newRow("codice fiscale") << "CodiceFiscale" << "RSSMRA" << "RSSMRA";
        QTest::newRow("data") << "DataDocumento" << "15/01/2005" << "15/01/2005";
        QTest::newRow("data formattata") << "DataF" << "15/01/2005" << "15/01/2005";
        QTest::newRow("citta del cliente solo alla fine") << "Clienti.Citta" << "" << "MANTOVA";
        QTest::newRow("pagamento") << "ModalitaPagamento" << "" << "RIMESSA DIRETTA";
        QTest::newRow("banca") << "Banca" << "" << "BANCA POP.";
        QTest::newRow("porto") << "Porto" << "" << "Franco";
        QTest::newRow("numero documento del testo") << "NumeroDocumento" << "" << "12";
        // 1234,5678 prints as 1.234,57; in lire, 1234,5678 x 1936,27 = 2.390.456,59…, which rounds
        // to 2.390.457.
        QTest::newRow("totale") << "TotaleDocumento" << "" << "1.234,57";
        QTest::newRow("imponibile") << "TotaleIvaEsclusa" << "" << "1.014,57";
        QTest::newRow("totale iva") << "ImportoTotaleIva" << "" << "220,00";
        QTest::newRow("lire") << "txtTotaleLire" << "" << "2.390.457";
        QTest::newRow("codice iva") << "CodiceIva1" << "" << "A";
        QTest::newRow("aliquota") << "AliquotaIva1" << "" << "22";
        QTest::newRow("imponibile gruppo") << "ImponibileIva1" << "" << "1.000,00";
        QTest::newRow("imposta gruppo") << "ImportoIva1" << "" << "220,00";
        // The exempt group's rate and tax print empty, while its taxable amount 14,5678 prints as
        // 14,57.
        QTest::newRow("esente: aliquota vuota") << "aliquotaiva3" << "" << "";
        QTest::newRow("esente: imponibile stampato") << "ImponibileIva3" << "" << "14,57";
        QTest::newRow("esente: imposta vuota") << "ImportoIva3" << "" << "";
        QTest::newRow("aliquota della riga") << "AliquotaIva" << "" << "22";
    }
    void valoriDellaPagina()
    {
        QFETCH(QString, colonna);
        QFETCH(QString, primaPagina);
        QFETCH(QString, ultimaPagina);
        // Forty lines on 39 per page make two pages, so row 0 is an earlier page and row 1 the
        // last.
        const report::DatiReport dati = pagine(documento(40), 39);
        QVERIFY(dati.principale.haColonna(colonna));
        QCOMPARE(dati.principale.valore(0, colonna), primaPagina);
        QCOMPARE(dati.principale.valore(1, colonna), ultimaPagina);
    }

    // The totals print "0,00"; the VAT groups and amounts of an empty slot print nothing.
    void totaliAZeroEGruppiVuoti()
    {
        QStringList zeri = testata();
        // Sets TotaleDocumento, AliquotaIva1, ImponibileIva1, ImportoIva1, ImportoTotaleIva and
        // TotaleIvaEsclusa to zero; CodiceIva1 and the group 3 rate are then made empty.
        for (const int c : {4, 6, 7, 8, 12, 13})
            zeri[c] = QStringLiteral("0");
        zeri[5] = QString();
        zeri[9] = QString(); // a NULL rate
        const report::DatiReport dati = pagine(documento(1, zeri), 39);
        // Zero totals print as 0,00, a zero or empty VAT group prints nothing, and the lire total
        // prints as 0 rather than empty.
        for (const char *totale : {"TotaleDocumento", "TotaleIvaEsclusa", "ImportoTotaleIva"})
            QCOMPARE(dati.principale.valore(0, QLatin1String(totale)), QStringLiteral("0,00"));
        for (const char *gruppo : {"CodiceIva1", "AliquotaIva1", "ImponibileIva1", "ImportoIva1", "aliquotaiva3"})
            QCOMPARE(dati.principale.valore(0, QLatin1String(gruppo)), QString());
        QCOMPARE(dati.principale.valore(0, QStringLiteral("txtTotaleLire")), QStringLiteral("0"));
    }

    void totaleInLire_data()
    {
        QTest::addColumn<QString>("totale");
        QTest::addColumn<QString>("lire");
        QTest::newRow("100,00") << "100" << "193.627";
        QTest::newRow("10,01") << "10,01" << "19.382";
        QTest::newRow("0,01") << "0,01" << "19";
        QTest::newRow("meno di una lira") << "0,0005" << "1"; // 0,968135 lire
        // Rounding goes half away from zero: 50 x 1936,27 = 96.813,5 becomes 96.814, and -100
        // gives -193.627; an empty total prints an empty lire value.
        QTest::newRow("mezza lira per eccesso") << "50" << "96.814"; // 96.813,5 lire
        QTest::newRow("un milione") << "1000000" << "1.936.270.000";
        QTest::newRow("nota di credito") << "-100" << "-193.627";
        QTest::newRow("totale mancante") << "" << "";
    }
    void totaleInLire()
    {
        QFETCH(QString, totale);
        QFETCH(QString, lire);
        QStringList valori = testata();
        // Index 4 is TotaleDocumento, the amount converted to lire.
        valori[4] = totale;
        const report::DatiReport dati = pagine(documento(1, valori), 39);
        QCOMPARE(dati.principale.valore(0, QStringLiteral("txtTotaleLire")), lire);
    }

    void importoInLireEsatto_data()
    {
        // Amounts are given in ten-thousandths, so 1000000 is 100,0000.
        QTest::addColumn<qint64>("decimillesimi");
        QTest::addColumn<qint64>("lire");
        QTest::newRow("100,00") << qint64(1000000) << qint64(193627);
        QTest::newRow("10,01") << qint64(100100) << qint64(19382);
        // 2,5823 x 1936,27 = 5000,03... and 2,5822 x 1936,27 = 4999,84...
        QTest::newRow("appena sopra") << qint64(25823) << qint64(5000);
        QTest::newRow("appena sotto") << qint64(25822) << qint64(5000);
        QTest::newRow("mezza lira") << qint64(500000) << qint64(96814);
        // A negative half lira rounds away from zero, to -96814.
        QTest::newRow("mezza lira negativa") << qint64(-500000) << qint64(-96814);
        // 922337203685477,5807 x 1936,27: beyond 64 bits before the division.
        QTest::newRow("importo massimo") << std::numeric_limits<qint64>::max() << qint64(1785893857380079675);
    }
    void importoInLireEsatto()
    {
        QFETCH(qint64, decimillesimi);
        QFETCH(qint64, lire);
        QCOMPARE(ImportoInLire(Valuta::daDecimillesimi(decimillesimi)), lire);
    }

    // A line's values: prices and totals as money, every zero blank, the rest as it is.
    void valoriDellaRiga_data()
    {
        QTest::addColumn<QString>("colonna");
        QTest::addColumn<QString>("valore");
        QTest::addColumn<QString>("stampato");
        QTest::newRow("prezzo di mezzo euro") << "PrezzoUnitario" << "0,5" << "0,50";
        QTest::newRow("prezzo a zero") << "PrezzoUnitario" << "0" << "";
        QTest::newRow("prezzo con migliaia") << "PrezzoUnitario" << "1234,5678" << "1.234,57";
        QTest::newRow("totale arrotondato") << "TotaleRiga" << "28,125" << "28,13";
        QTest::newRow("totale a zero") << "TotaleRiga" << "0" << "";
        QTest::newRow("sconto a zero") << "Sconto2" << "0" << "";
        QTest::newRow("sconto") << "Sconto1" << "10" << "10";
        QTest::newRow("quantita decimale") << "Quantita" << "2,5" << "2,5";
        QTest::newRow("quantita a zero") << "Quantita" << "0" << "";
        QTest::newRow("codice descrittivo") << "CodiceArticolo" << "***" << "***";
        QTest::newRow("unita di una riga descrittiva") << "UnitaMisura" << " " << " ";
        // A null VAT code prints as an empty string.
        QTest::newRow("codice iva nullo") << "CodiceIva" << QString() << "";
    }
    void valoriDellaRiga()
    {
        QFETCH(QString, colonna);
        QFETCH(QString, valore);
        QFETCH(QString, stampato);
        report::TabellaReport sorgente = documento(1);
        // Changes one column of the single source row; the printed value is read from row 0 of
        // page 1's child table.
        sorgente.impostaValore(0, colonna, valore);
        const report::DatiReport dati = pagine(sorgente, 39);
        QCOMPARE(dati.figli.at(0).valore(0, colonna), stampato);
    }

    // The amount text of the source rows and how it prints.
    void testoImporto_data()
    {
        QTest::addColumn<qint64>("decimillesimi");
        QTest::addColumn<QString>("testo");
        QTest::addColumn<QString>("stampato");
        // TestoImporto writes a decimal comma, no thousands separator and no trailing zeros, so
        // 1000000 becomes 100. FormattaImportoStampa then adds dots for thousands and exactly two
        // decimals, so 1234,5678 becomes 1.234,57.
        QTest::newRow("intero") << qint64(1000000) << "100" << "100,00";
        QTest::newRow("decimali") << qint64(12345678) << "1234,5678" << "1.234,57";
        QTest::newRow("zeri finali tolti") << qint64(5000) << "0,5" << "0,50";
        // Half a cent rounds up: 0,005 prints as 0,01.
        QTest::newRow("mezzo centesimo") << qint64(50) << "0,005" << "0,01";
        QTest::newRow("negativo") << qint64(-125000) << "-12,5" << "-12,50";
        // Unlike line values, a zero amount formatted here prints as 0,00 rather than empty.
        QTest::newRow("zero") << qint64(0) << "0" << "0,00";
    }
    void testoImporto()
    {
        QFETCH(qint64, decimillesimi);
        QFETCH(QString, testo);
        QFETCH(QString, stampato);
        QCOMPARE(TestoImporto(Valuta::daDecimillesimi(decimillesimi)), testo);
        QCOMPARE(FormattaImportoStampa(testo), stampato);
    }

    void testoCheNonEUnImporto()
    {
        // Text that is not an amount is returned unchanged, and a null string gives a null string.
        QCOMPARE(FormattaImportoStampa(QStringLiteral("n.d.")), QStringLiteral("n.d."));
        QCOMPARE(FormattaImportoStampa(QString()), QString());
    }
};

QV_REGISTER_TEST(tst_RecordsetStampa);
#include "tst_RecordsetStampa.moc"
