/*
 * Drives RegistraCarico, which stores a warehouse load, inside an AmbienteMagazzino whose database
 * starts with two load headers and three stock rows, and whose dialoghi member collects the
 * messages raised and can be given an answer in advance. Each slot builds a CaricoDaRegistrare
 * through the helpers, calls RegistraCarico, and then compares the collected messages and the rows
 * read back by the queries below with expected text. Refused or failed loads end with
 * nullaScritto, which expects the starting rows untouched and no open transaction. A check that
 * stops midway must therefore leave nothing behind. Amounts in the expected rows are in
 * ten-thousandths, and quantities show one decimal.
 */
#include "support/TestRegistry.h"

#include "AmbienteMagazzino.h"
#include "core/data/modMain.h"
#include "documents/data/ScaricoMagazzino.h"
#include "warehouse/data/CaricoMagazzino.h"

#include <QTest>

using namespace magazzino;
using namespace testmagazzino;

namespace {

// Headers are read in ID order, so a new load appears after the two starting ones; the last
// column, NumeroDettagli, counts only article lines.
const QString Testate = QStringLiteral(
    "SELECT IDMovimenti, NumeroDocumento, AnnoDocumento, DataDocumento, DataOperazione, IDFornitore, NumeroDettagli "
    "FROM MovimentiMagazzino ORDER BY IDMovimenti");
// Lines are read in IDRiga order; the expected lists follow the order the lines had in the load.
const QString RigheCarico = QStringLiteral(
    "SELECT IDMovimenti, IDArticolo, CodiceArticolo, Descrizione, Quantita, PrezzoUnitario, Sconto1, Sconto2, "
    "Sconto3, TotaleRiga, Aggiornato FROM MovimentiMagazzino_Dettagli ORDER BY IDRiga");

// Number 7 exists in 2005 and number 40 exists in 2004, which numeroGiaUsato relies on; the next
// header written gets ID 3.
const QStringList TestateIniziali{QStringLiteral("1|7|2005|2005-01-02|2005-01-03|10|0"),
                                  QStringLiteral("2|40|2004|2004-05-02|2004-05-03|11|0")};
// DADO is never loaded by these tests, so its row must come back unchanged every time.
const QStringList StockIniziale{QStringLiteral("VITE10|0000-00-00|0|0|0.0|0.0|0"),
                                QStringLiteral("D'ANGOLO|0000-00-00|0|0|0.0|0.0|0"),
                                QStringLiteral("DADO|0000-00-00|4500|0|0.0|0.0|0")};

// The dates are day first; the expected header stores them as 2005-01-05 and 2005-01-10, and takes
// the year 2005 from the document date.
CaricoDaRegistrare carico(const QString &numero, std::vector<RigaMagazzino> righe)
{
    CaricoDaRegistrare c;
    c.numero = numero;
    c.dataDocumento = QStringLiteral("05/01/2005");
    c.dataOperazione = QStringLiteral("10/01/2005");
    c.idFornitore = 10;
    c.righe = std::move(righe);
    return c;
}

// One line of 10 VITE10 at 2,50: quantity in thousandths (10000) and price in cents (250), stored
// as 10.0, 25000 and a total of 250000.
CaricoDaRegistrare caricoDiViti(const QString &numero)
{
    return carico(numero, {rigaCarico(QStringLiteral("r1"), QStringLiteral("VITE10"), 1, QStringLiteral("Vite"), 10000, 250)});
}

// Stock is checked too, so the rollback after a failure must also undo stock updates made by lines
// already written.
void nullaScritto(const AmbienteMagazzino &a)
{
    QCOMPARE(a.database.righe(Testate), TestateIniziali);
    QCOMPARE(a.database.righe(RigheCarico), QStringList());
    QCOMPARE(a.database.righe(StockArticoli), StockIniziale);
    QVERIFY(!modMain::ConnessioneDB().inTransazione());
}

} // namespace

class tst_RegistraCarico : public QObject
{
    Q_OBJECT

private slots:
    // Three article lines around a descriptive one: one header counting three lines, the lines in
    // list order marked "S", and each line loaded on its article (VITE10 twice), found by its code
    // also when it was typed and holds an apostrophe.
    void righeEGiacenze()
    {
        AmbienteMagazzino a;
        const std::vector<RigaMagazzino> righe{
            rigaCarico(QStringLiteral("r1"), QStringLiteral("VITE10"), 1, QStringLiteral("Vite"), 10000, 250),
            rigaDescrittiva(QStringLiteral("c2"), QStringLiteral("Consegna parziale")),
            rigaCarico(QStringLiteral("r3"), QStringLiteral("D'ANGOLO"), -1, QStringLiteral("Angolare"), 3000, 999,
                       sconti(10, 10, 10)),
            rigaCarico(QStringLiteral("r4"), QStringLiteral("vite10"), 1, QStringLiteral("Vite"), 2000, 300)};
        // The descriptive line is passed in second place but gets no row of its own.
        const auto registrato = RegistraCarico(carico(QStringLiteral("12"), righe));
        QVERIFY(registrato);
        QCOMPARE(registrato->numero, 12);
        QCOMPARE(registrato->id, 3);
        QVERIFY(a.dialoghi.messaggi.isEmpty());
        // Number 12 with year 2005 from the document date, dates in ISO form, supplier 10, and 3
        // lines for four given, the descriptive one not counted.
        QCOMPARE(a.database.righe(Testate), TestateIniziali + QStringList{"3|12|2005|2005-01-05|2005-01-10|10|3"});
        // Each line keeps its code and article ID as given, the -1 and the lower case included;
        // the price is stored after discounts.
        QCOMPARE(a.database.righe(RigheCarico),
                 (QStringList{"3|1|VITE10|Vite|10.0|25000|0|0|0|250000|S",
                              "3|-1|D'ANGOLO|Angolare|3.0|72800|10|10|10|218500|S",
                              "3|1|vite10|Vite|2.0|30000|0|0|0|60000|S"}));
        // VITE10: 12 loaded for 31,00, average 2,5833, last cost of the later line 3,00.
        // D'ANGOLO: 9,99 less 10/10/10 is 7,28 (7,28271), 3 of them 21,85, average 7,2833.
        QCOMPARE(a.database.righe(StockArticoli),
                 (QStringList{"VITE10|2005-01-10|30000|25833|12.0|12.0|310000",
                              "D'ANGOLO|2005-01-10|72800|72833|3.0|3.0|218500", StockIniziale[2]}));
        // A successful load leaves no transaction open either.
        QVERIFY(!modMain::ConnessioneDB().inTransazione());
    }

    // The checks in their order; each refuses before anything is written.
    void controlli_data()
    {
        QTest::addColumn<int>("fornitore");
        QTest::addColumn<QString>("numero");
        QTest::addColumn<QString>("dataDocumento");
        QTest::addColumn<QString>("dataOperazione");
        QTest::addColumn<bool>("articoli");
        QTest::addColumn<QString>("messaggio");
        // Everything is missing, yet the supplier message comes, so the supplier is checked before
        // the rest.
        QTest::newRow("no supplier, nothing else either")
            << 0 << "" << "" << "" << false << "Attenzione, non sono stati indicati i dati del fornitore!";
        // An ID of -1 is refused with the same message as 0.
        QTest::newRow("supplier not found") << -1 << "12" << "05/01/2005" << "10/01/2005" << true
                                            << "Attenzione, non sono stati indicati i dati del fornitore!";
        // The dates are empty too, yet the number message comes, so the number is checked before
        // the dates.
        QTest::newRow("no number") << 10 << "" << "" << "" << false
                                   << "Attenzione, non è stato indicato il Numero del documento!";
        const QString nonValido = QStringLiteral("Attenzione, il Numero del documento \"%1\" non e' valido: indicare un "
                                                 "numero intero da 1 a 2147483647!");
        QTest::newRow("a letter in the number") << 10 << "P1" << "05/01/2005" << "10/01/2005" << true << nonValido.arg("P1");
        QTest::newRow("a number beyond 32 bits") << 10 << "2147483648" << "05/01/2005" << "10/01/2005" << true
                                                 << nonValido.arg("2147483648");
        // A document number is above 0.
        QTest::newRow("a negative number") << 10 << "-1" << "05/01/2005" << "10/01/2005" << true << nonValido.arg("-1");
        // The leading space shows up in the message, which quotes the number as typed.
        QTest::newRow("zero") << 10 << " 0" << "05/01/2005" << "10/01/2005" << true << nonValido.arg(" 0");
        QTest::newRow("no document date") << 10 << "12" << "" << "10/01/2005" << true
                                          << "Attenzione, non è stato indicato la data del documento!";
        QTest::newRow("document date that is no date") << 10 << "12" << "31/02/2005" << "10/01/2005" << true
                                                       << "Attenzione, la data del documento non e' una data valida!";
        // An empty operation date gets the not-a-valid-date message, unlike the empty document
        // date, which has its own.
        QTest::newRow("no operation date") << 10 << "12" << "05/01/2005" << "" << true
                                           << "Attenzione, la data dell'operazione non e' una data valida!";
        // The dates every date box takes, with a message that says so.
        QTest::newRow("document date before the dates taken")
            << 10 << "12" << "31/12/0099" << "10/01/2005" << true
            << "Attenzione, la data del documento e' fuori dalle date ammesse (dal 01/01/0100 al 31/12/9999)!";
        QTest::newRow("operation date before the dates taken")
            << 10 << "12" << "05/01/2005" << "01/01/0001" << true
            << "Attenzione, la data dell'operazione e' fuori dalle date ammesse (dal 01/01/0100 al 31/12/9999)!";
        // Every other field is valid and only a descriptive line is given, so the article check is
        // the one left.
        QTest::newRow("descriptive lines only") << 10 << "12" << "05/01/2005" << "10/01/2005" << false
                                                << "Attenzione, non sono e' stato indicato nessun articolo!";
    }
    void controlli()
    {
        QFETCH(int, fornitore);
        QFETCH(QString, numero);
        QFETCH(QString, dataDocumento);
        QFETCH(QString, dataOperazione);
        QFETCH(bool, articoli);
        AmbienteMagazzino a;
        // articoli picks between one VITE10 line and a single descriptive line.
        CaricoDaRegistrare c = articoli ? caricoDiViti(numero)
                                        : carico(numero, {rigaDescrittiva(QStringLiteral("c1"), QStringLiteral("Nota"))});
        c.idFornitore = fornitore;
        c.dataDocumento = dataDocumento;
        c.dataOperazione = dataOperazione;
        QVERIFY(!RegistraCarico(c));
        // Exactly one message: the first check that fails stops the others.
        QCOMPARE(a.dialoghi.messaggi.size(), 1);
        QTEST(a.dialoghi.messaggi[0].testo, "messaggio");
        QCOMPARE(a.dialoghi.messaggi[0].titolo, QStringLiteral("Gestione Movimenti Magazzino"));
        QCOMPARE(a.dialoghi.messaggi[0].icona, ui::Icona::Informazione);
        nullaScritto(a);
    }

    // A number the working year already has: No writes nothing; Yes stores the load under the next
    // free number of the year, as the question promises. A number of another year asks nothing.
    void numeroGiaUsato_data()
    {
        QTest::addColumn<QString>("numero");
        QTest::addColumn<int>("risposta");
        QTest::addColumn<int>("domande");
        QTest::addColumn<int>("salvato"); // 0: nothing
        // 7 is taken in 2005, the year of the load's document date.
        QTest::newRow("taken, No") << "7" << int(ui::Risposta::No) << 1 << 0;
        // Yes stores 8, one past 7, the only number 2005 holds.
        QTest::newRow("taken, Yes: next free number") << "7" << int(ui::Risposta::Si) << 1 << 8;
        // 40 exists only in 2004, so no question is asked and the preset No goes unused.
        QTest::newRow("taken in another year only") << "40" << int(ui::Risposta::No) << 0 << 40;
    }
    void numeroGiaUsato()
    {
        QFETCH(QString, numero);
        QFETCH(int, risposta);
        QFETCH(int, domande);
        QFETCH(int, salvato);
        AmbienteMagazzino a;
        // The answer is set before the call, because the question is asked during RegistraCarico.
        a.dialoghi.rispondi(ui::Risposta(risposta));
        const auto registrato = RegistraCarico(caricoDiViti(numero));
        QCOMPARE(a.dialoghi.messaggi.size(), domande);
        if (domande) {
            QCOMPARE(a.dialoghi.messaggi[0].testo,
                     QStringLiteral("Attenzione! Il numero di documento indicato e' gia' stato utilizzato!\n"
                                    "Per registrare il documento corrente verra' utilizzato il numero progressivo di "
                                    "registro.\nContinuare con la registrazione?"));
            QCOMPARE(a.dialoghi.messaggi[0].titolo, QStringLiteral("Registrazione documento"));
            QCOMPARE(a.dialoghi.messaggi[0].pulsanti, ui::Pulsanti::SiNo);
        }
        // salvato 0 marks a refused load.
        if (salvato == 0) {
            QVERIFY(!registrato);
            nullaScritto(a);
            return;
        }
        QVERIFY(registrato);
        QCOMPARE(registrato->numero, salvato);
        // The new header has ID 3 and holds the number returned, joined with the year, for example
        // 8/2005.
        QCOMPARE(a.database.valore(QStringLiteral("SELECT NumeroDocumento || '/' || AnnoDocumento FROM "
                                                  "MovimentiMagazzino WHERE IDMovimenti = 3")),
                 QStringLiteral("%1/2005").arg(salvato));
    }

    // An article code with no article undoes the lines already written: nothing is stored.
    void errori_data()
    {
        QTest::addColumn<QString>("numero");
        QTest::addColumn<QString>("codice");
        QTest::addColumn<QString>("inizio");
        // The code holds a double quote and matches no article; the message quotes it unchanged.
        QTest::newRow("no such article")
            << "12" << "VITE\"99" << "Attenzione! Operazione annullata a causa dell'errore n.3021\n"
                                     "Il codice articolo VITE\"99 non e' presente in magazzino.\n";
    }
    void errori()
    {
        QFETCH(QString, numero);
        QFETCH(QString, codice);
        AmbienteMagazzino a;
        // VITE10 comes first, so its line and stock update are written before the unknown code
        // fails; nullaScritto then shows they were undone.
        const auto c = carico(
            numero, {rigaCarico(QStringLiteral("r1"), QStringLiteral("VITE10"), 1, QStringLiteral("Vite"), 10000, 250),
                     rigaCarico(QStringLiteral("r2"), codice, -1, QStringLiteral("Altro"), 1000, 100)});
        QVERIFY(!RegistraCarico(c));
        QCOMPARE(a.dialoghi.messaggi.size(), 1);
        QFETCH(QString, inizio);
        // Only the opening text is compared; QVERIFY2 prints the whole message if it differs.
        QVERIFY2(a.dialoghi.messaggi[0].testo.startsWith(inizio), qPrintable(a.dialoghi.messaggi[0].testo));
        QVERIFY(a.dialoghi.messaggi[0].testo.endsWith(
            QStringLiteral("Routine: RegistraDocumento\nModulo: frmRegistraMovimentiMagazzino")));
        QCOMPARE(a.dialoghi.messaggi[0].titolo, QStringLiteral("Errore - Quorvel"));
        nullaScritto(a);
    }

    // Load 10 at 2,50, sell 8, load 10 at 2,50: the goods all cost 2,50, and so does the average.
    void venditaTraDueCarichi()
    {
        AmbienteMagazzino a;
        // 10 at 2,50, operation date 10/01.
        QVERIFY(RegistraCarico(caricoDiViti(QStringLiteral("12"))));
        // Selling 8 on 11/01 leaves 2 worth 5,00 (50000) at average 2,50, and the last load date
        // stays 2005-01-10.
        QVERIFY(documenti::ScaricaMagazzino({venduti(QStringLiteral("VITE10"), 8)}, QDate(2005, 1, 11)));
        QCOMPARE(a.database.righe(StockArticoli).at(0), QStringLiteral("VITE10|2005-01-10|40000|25000|2.0|2.0|50000"));
        CaricoDaRegistrare secondo = caricoDiViti(QStringLiteral("13"));
        // The later operation date moves the last load date to 2005-01-12.
        secondo.dataOperazione = QStringLiteral("12/01/2005");
        QVERIFY(RegistraCarico(secondo));
        // 2 + 10 = 12 pieces worth 5,00 + 25,00 = 30,00, so the average stays 25000.
        QCOMPARE(a.database.righe(StockArticoli).at(0), QStringLiteral("VITE10|2005-01-12|25000|25000|12.0|12.0|300000"));
        QVERIFY(a.dialoghi.messaggi.isEmpty());
    }

    // Goods sold before their first load, the article bought at one price only: the load costs its
    // own price, and the goods sold before it come out of the value at that price.
    void vendutiPrimaDelCarico_data()
    {
        QTest::addColumn<int>("pezziVenduti");
        QTest::addColumn<qint64>("millesimi");
        QTest::addColumn<qint64>("centesimi");
        QTest::addColumn<QString>("stock");
        // 19 sold leaves -19, and 100 loaded at 6,50 leaves 81, valued at 81 × 6,50 = 526,50.
        QTest::newRow("19 sold, 100 at 6,50") << 19 << qint64(100000) << qint64(650)
                                              << "ARTICOLO|2005-01-10|65000|65000|81.0|81.0|5265000";
        QTest::newRow("15 sold, 20 at 16,20") << 15 << qint64(20000) << qint64(1620)
                                              << "ARTICOLO|2005-01-10|162000|162000|5.0|5.0|810000";
        // 30 sold and 20 loaded leave -10, valued at -10 × 16,20 = -162,00.
        QTest::newRow("30 sold, 20 at 16,20") << 30 << qint64(20000) << qint64(1620)
                                              << "ARTICOLO|2005-01-10|162000|162000|-10.0|-10.0|-1620000";
    }
    void vendutiPrimaDelCarico()
    {
        QFETCH(int, pezziVenduti);
        QFETCH(qint64, millesimi);
        QFETCH(qint64, centesimi);
        // ARTICOLO, with ID 9, is added to the starting data.
        AmbienteMagazzino a(QStringLiteral("INSERT INTO Articoli (IDArticolo, CodiceMagazzino, DescrizionePrincipale, "
                                           "UnitaMisura, IDCodiceIva) VALUES (9, 'ARTICOLO', 'Articolo', 'Pz', 1);"));
        // The sale on 08/01 comes before the load's operation date of 10/01.
        QVERIFY(documenti::ScaricaMagazzino({venduti(QStringLiteral("ARTICOLO"), pezziVenduti)}, QDate(2005, 1, 8)));
        QVERIFY(RegistraCarico(carico(QStringLiteral("12"), {rigaCarico(QStringLiteral("r1"), QStringLiteral("ARTICOLO"), 9,
                                                                        QStringLiteral("Articolo"), millesimi, centesimi)})));
        QVERIFY(a.dialoghi.messaggi.isEmpty());
        // Its stock row is read as the fourth, after the three starting ones.
        QTEST(a.database.righe(StockArticoli).at(3), "stock");
    }
};

// The moc include that follows builds the Q_OBJECT code for a class declared in this source file.
QV_REGISTER_TEST(tst_RegistraCarico);
#include "tst_RegistraCarico.moc"
