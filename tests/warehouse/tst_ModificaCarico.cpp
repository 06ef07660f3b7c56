#include "support/TestRegistry.h"

#include "AmbienteMagazzino.h"
#include "core/data/modMain.h"
#include "documents/data/ScaricoMagazzino.h"
#include "warehouse/data/ModificaCarico.h"

#include <QTest>

using namespace magazzino;
using namespace testmagazzino;

namespace {

const QString Testata = QStringLiteral(
    "SELECT NumeroDocumento, AnnoDocumento, DataDocumento, DataOperazione, IDFornitore, NumeroDettagli "
    "FROM MovimentiMagazzino WHERE IDMovimenti = 3");
const QString Righe = QStringLiteral(
    "SELECT IDArticolo, CodiceArticolo, Descrizione, Quantita, PrezzoUnitario, Sconto1, Sconto2, Sconto3, TotaleRiga, "
    "Aggiornato FROM MovimentiMagazzino_Dettagli WHERE IDMovimenti = 3 ORDER BY IDRiga");

// Load 3: VITE10 10 at 2,50; DADO 4 at 0,50; D'ANGOLO 3 at 9,99 less 10/10/10 (7,28, 21,85), loaded
// on 10/01/2005 from supplier 10 under number 12.
CaricoDaRegistrare caricoIniziale()
{
    CaricoDaRegistrare c;
    c.numero = QStringLiteral("12");
    c.dataDocumento = QStringLiteral("05/01/2005");
    c.dataOperazione = QStringLiteral("10/01/2005");
    c.idFornitore = 10;
    c.righe = {rigaCarico(QStringLiteral("r1"), QStringLiteral("VITE10"), 1, QStringLiteral("Vite"), 10000, 250),
               rigaCarico(QStringLiteral("r2"), QStringLiteral("DADO"), 3, QStringLiteral("Dado"), 4000, 50),
               rigaCarico(QStringLiteral("r3"), QStringLiteral("D'ANGOLO"), -1, QStringLiteral("Angolare"), 3000, 999,
                          sconti(10, 10, 10))};
    return c;
}

const QStringList StockRegistrato{QStringLiteral("VITE10|2005-01-10|25000|25000|10.0|10.0|250000"),
                                  QStringLiteral("D'ANGOLO|2005-01-10|72800|72833|3.0|3.0|218500"),
                                  QStringLiteral("DADO|2005-01-10|5000|5000|4.0|4.0|20000")};

// A load of 10/01/2005 from supplier 10 of one line: `millesimi` of the article at `centesimi`.
CaricoDaRegistrare caricoDiUnaRiga(const QString &numero, const QString &codice, qint64 idArticolo, qint64 millesimi,
                                   qint64 centesimi)
{
    CaricoDaRegistrare c;
    c.numero = numero;
    c.dataDocumento = QStringLiteral("05/01/2005");
    c.dataOperazione = QStringLiteral("10/01/2005");
    c.idFornitore = 10;
    c.righe = {rigaCarico(QStringLiteral("r1"), codice, idArticolo, codice, millesimi, centesimi)};
    return c;
}

// An article's stock columns without its code.
QString stockSenzaCodice(const QString &riga)
{
    return riga.section(QLatin1Char('|'), 1);
}

} // namespace

class tst_ModificaCarico : public QObject
{
    Q_OBJECT

private slots:
    // The stored load read back by its identity, with its lines keyed by IDRiga, their stored mark
    // and their price before the discounts found again.
    void lettura()
    {
        AmbienteMagazzino a;
        QVERIFY(RegistraCarico(caricoIniziale()));
        const CaricoEsistente letto = LeggiCarico(3);
        QCOMPARE(letto.numero, 12);
        QCOMPARE(letto.anno, 2005);
        QCOMPARE(letto.dataOperazione, QDate(2005, 1, 10));
        QCOMPARE(letto.idFornitore, 10);
        QCOMPARE(letto.righe.size(), std::size_t(3));
        QCOMPARE(letto.righe[2].chiave, QStringLiteral("r3"));
        QCOMPARE(letto.righe[2].aggiornato, QStringLiteral("S"));
        QCOMPARE(letto.righe[2].prezzo, Valuta::daCentesimi(999));
        QCOMPARE(letto.righe[2].prezzoScontato, Valuta::daCentesimi(728));
        QCOMPARE(letto.righe[2].totale, Valuta::daCentesimi(2185));
    }

    // Two loads with the same number of the same year open each as itself.
    void stessoNumeroDueCarichi()
    {
        AmbienteMagazzino a(QStringLiteral("INSERT INTO MovimentiMagazzino (IDMovimenti, NumeroDocumento, AnnoDocumento, "
                                           "DataDocumento, DataOperazione, IDFornitore) VALUES "
                                           "(5, 7, 2005, '2005-03-02', '2005-03-03', 12);"));
        QCOMPARE(LeggiCarico(1).idFornitore, 10);
        QCOMPARE(LeggiCarico(5).idFornitore, 12);
        QCOMPARE(LeggiCarico(5).dataDocumento, QDate(2005, 3, 2));
    }

    // Every kind of edit in one save, against a table computed by hand:
    // VITE10 10 -> 12 at the same price: +2 and +5,00, average 2,50;
    // DADO's own line deleted: its 4 and 2,00 given back (average kept at 0,50), then it takes the
    //   former D'ANGOLO line (3 at 7,28, 21,85): 3, 21,85, average 7,2833, last cost 7,28;
    // D'ANGOLO loses that line (0, 0,00, average kept), then a new line 1 at 5,00 loads it.
    // Header: new number, supplier and operation date; the load keeps its own year.
    void modificheEGiacenze()
    {
        AmbienteMagazzino a;
        QVERIFY(RegistraCarico(caricoIniziale()));
        QCOMPARE(a.database.righe(StockArticoli), StockRegistrato);
        CaricoDaRegistrare c = LeggiCarico(3).daRegistrare();
        c.numero = QStringLiteral("15");
        c.idFornitore = 11;
        c.dataOperazione = QStringLiteral("12/01/2005");
        RigaMagazzino vite = c.righe[0];
        vite.quantita = Quantita::intera(12);
        vite.quantitaDigitata.clear();
        vite.totale = Valuta::daEuro(30);
        RigaMagazzino spostata = c.righe[2];
        spostata.codice = QStringLiteral("DADO");
        c.righe = {vite, spostata,
                   rigaCarico(QStringLiteral("r4"), QStringLiteral("D'ANGOLO"), 2, QStringLiteral("Nuovo"), 1000, 500)};
        // Another year's working year changes nothing of the load's own.
        contesto().annoRiferimento = QStringLiteral("2006");
        QVERIFY(RegistraModificheCarico(3, c));
        QVERIFY(a.dialoghi.messaggi.isEmpty());
        QCOMPARE(a.database.righe(Testata), QStringList{"15|2005|2005-01-05|2005-01-12|11|3"});
        QCOMPARE(a.database.righe(Righe), (QStringList{"1|VITE10|Vite|12.0|25000|0|0|0|300000|S",
                                                        "-1|DADO|Angolare|3.0|72800|10|10|10|218500|S",
                                                        "2|D'ANGOLO|Nuovo|1.0|50000|0|0|0|50000|S"}));
        QCOMPARE(a.database.righe(StockArticoli),
                 (QStringList{"VITE10|2005-01-12|25000|25000|12.0|12.0|300000",
                              "D'ANGOLO|2005-01-12|50000|50000|1.0|1.0|50000",
                              "DADO|2005-01-12|72800|72833|3.0|3.0|218500"}));
        QVERIFY(!modMain::ConnessioneDB().inTransazione());
    }

    // An edited load leaves its article as registering the load as edited would have: VITE10 gets
    // the load and then the edit (its line changed, or replaced by a new one), D'ANGOLO the edited
    // load at once, after the same history: `prima` pieces sold, or loaded at 5,00 when above 0.
    // A load onto a stock of zero or less costs its own price, also once edited.
    void modificaComeRegistrazione_data()
    {
        QTest::addColumn<int>("prima");
        QTest::addColumn<qint64>("millesimi");
        QTest::addColumn<qint64>("centesimi");
        QTest::addColumn<qint64>("nuoviMillesimi");
        QTest::addColumn<qint64>("nuoviCentesimi");
        QTest::addColumn<bool>("sostituita");
        QTest::addColumn<QString>("stock");
        QTest::newRow("15 sold, 20 at 16,20 edited to 15")
            << -15 << qint64(20000) << qint64(1620) << qint64(15000) << qint64(1620) << false
            << "2005-01-10|162000|162000|0.0|0.0|0";
        QTest::newRow("15 sold, 20 at 16,20 replaced by 15")
            << -15 << qint64(20000) << qint64(1620) << qint64(15000) << qint64(1620) << true
            << "2005-01-10|162000|162000|0.0|0.0|0";
        QTest::newRow("15 sold, 20 at 16,20 edited to 10: negative after it")
            << -15 << qint64(20000) << qint64(1620) << qint64(10000) << qint64(1620) << false
            << "2005-01-10|162000|162000|-5.0|-5.0|-810000";
        QTest::newRow("15 sold, 20 at 16,20 edited to 18,00")
            << -15 << qint64(20000) << qint64(1620) << qint64(20000) << qint64(1800) << false
            << "2005-01-10|180000|180000|5.0|5.0|900000";
        QTest::newRow("19 sold, 100 at 6,50 edited to 120")
            << -19 << qint64(100000) << qint64(650) << qint64(120000) << qint64(650) << false
            << "2005-01-10|65000|65000|101.0|101.0|6565000";
        QTest::newRow("1 sold, 3 at 2,50 edited to 1,5 at 3,33: own price to the ten-thousandth")
            << -1 << qint64(3000) << qint64(250) << qint64(1500) << qint64(333) << false
            << "2005-01-10|33300|33333|0.5|0.5|16700";
        QTest::newRow("nothing before, 10 at 2,50 edited to 12 at 3,00")
            << 0 << qint64(10000) << qint64(250) << qint64(12000) << qint64(300) << false
            << "2005-01-10|30000|30000|12.0|12.0|360000";
        QTest::newRow("10 on hand at 5,00, 10 at 7,00 edited to 5 at 8,00")
            << 10 << qint64(10000) << qint64(700) << qint64(5000) << qint64(800) << false
            << "2005-01-10|80000|60000|15.0|15.0|900000";
        QTest::newRow("10 on hand at 5,00, 10 at 7,00 replaced by 5 at 8,00")
            << 10 << qint64(10000) << qint64(700) << qint64(5000) << qint64(800) << true
            << "2005-01-10|80000|60000|15.0|15.0|900000";
    }
    void modificaComeRegistrazione()
    {
        QFETCH(int, prima);
        QFETCH(qint64, millesimi);
        QFETCH(qint64, centesimi);
        QFETCH(qint64, nuoviMillesimi);
        QFETCH(qint64, nuoviCentesimi);
        QFETCH(bool, sostituita);
        AmbienteMagazzino a;
        const QString vite = QStringLiteral("VITE10"), angolo = QStringLiteral("D'ANGOLO");
        if (prima < 0) {
            QVERIFY(documenti::ScaricaMagazzino({venduti(vite, -prima), venduti(angolo, -prima)}, QDate(2005, 1, 8)));
        } else if (prima > 0) {
            CaricoDaRegistrare primo = caricoDiUnaRiga(QStringLiteral("10"), vite, 1, prima * 1000, 500);
            primo.righe.push_back(rigaCarico(QStringLiteral("r2"), angolo, 2, angolo, prima * 1000, 500));
            QVERIFY(RegistraCarico(primo));
        }
        const auto registrato = RegistraCarico(caricoDiUnaRiga(QStringLiteral("12"), vite, 1, millesimi, centesimi));
        QVERIFY(registrato);
        CaricoDaRegistrare modificato = LeggiCarico(registrato->id).daRegistrare();
        RigaMagazzino nuova = rigaCarico(QStringLiteral("r9"), vite, 1, vite, nuoviMillesimi, nuoviCentesimi);
        if (!sostituita) {
            nuova.chiave = modificato.righe[0].chiave;
            nuova.idRiga = modificato.righe[0].idRiga;
            nuova.aggiornato = modificato.righe[0].aggiornato;
        }
        modificato.righe = {nuova};
        QVERIFY(RegistraModificheCarico(registrato->id, modificato));
        QVERIFY(RegistraCarico(caricoDiUnaRiga(QStringLiteral("13"), angolo, 2, nuoviMillesimi, nuoviCentesimi)));
        QVERIFY(a.dialoghi.messaggi.isEmpty());
        const QStringList stock = a.database.righe(StockArticoli);
        QCOMPARE(stockSenzaCodice(stock[0]), stockSenzaCodice(stock[1]));
        QTEST(stockSenzaCodice(stock[0]), "stock");
    }

    // Saving unchanged rewrites the lines and leaves the stock as it was.
    void salvataggioSenzaModifiche()
    {
        AmbienteMagazzino a;
        QVERIFY(RegistraCarico(caricoIniziale()));
        const QStringList righe = a.database.righe(Righe);
        QVERIFY(RegistraModificheCarico(3, LeggiCarico(3).daRegistrare()));
        QCOMPARE(a.database.righe(Righe), righe);
        QCOMPARE(a.database.righe(StockArticoli), StockRegistrato);
    }

    // A document number of 0 or below is refused before anything is written.
    void numeroNonPositivo_data()
    {
        QTest::addColumn<QString>("numero");
        QTest::newRow("negative") << "-1";
        QTest::newRow("zero") << "0";
    }
    void numeroNonPositivo()
    {
        QFETCH(QString, numero);
        AmbienteMagazzino a;
        QVERIFY(RegistraCarico(caricoIniziale()));
        const QStringList testata = a.database.righe(Testata), righe = a.database.righe(Righe);
        CaricoDaRegistrare c = LeggiCarico(3).daRegistrare();
        c.numero = numero;
        QVERIFY(!RegistraModificheCarico(3, c));
        QCOMPARE(a.dialoghi.testi(), QStringList{QStringLiteral("Attenzione, il Numero del documento \"%1\" non e' valido: "
                                                                "indicare un numero intero da 1 a 2147483647!")
                                                     .arg(numero)});
        QCOMPARE(a.database.righe(Testata), testata);
        QCOMPARE(a.database.righe(Righe), righe);
        QCOMPARE(a.database.righe(StockArticoli), StockRegistrato);
    }

    // An article code with no article undoes the whole save: header, lines and stock as they were.
    void erroreAnnullaTutto()
    {
        AmbienteMagazzino a;
        QVERIFY(RegistraCarico(caricoIniziale()));
        const QStringList testata = a.database.righe(Testata), righe = a.database.righe(Righe);
        CaricoDaRegistrare c = LeggiCarico(3).daRegistrare();
        c.numero = QStringLiteral("99");
        c.righe[0].quantita = Quantita::intera(20);
        c.righe.push_back(rigaCarico(QStringLiteral("r9"), QStringLiteral("NESSUNO"), -1, QStringLiteral("X"), 1000, 100));
        QVERIFY(!RegistraModificheCarico(3, c));
        QCOMPARE(a.dialoghi.messaggi.size(), 1);
        QVERIFY(a.dialoghi.messaggi[0].testo.startsWith(
            QStringLiteral("Attenzione! Operazione annullata a causa dell'errore n.3021\n")));
        QVERIFY(a.dialoghi.messaggi[0].testo.endsWith(
            QStringLiteral("Routine: RegistraDocumento\nModulo: frmModificaMovimentiMagazzino")));
        QCOMPARE(a.database.righe(Testata), testata);
        QCOMPARE(a.database.righe(Righe), righe);
        QCOMPARE(a.database.righe(StockArticoli), StockRegistrato);
    }

    void prezzoLordo_data()
    {
        QTest::addColumn<qint64>("scontato");
        QTest::addColumn<int>("s1");
        QTest::addColumn<int>("s2");
        QTest::addColumn<int>("s3");
        QTest::addColumn<qint64>("lordo");
        QTest::newRow("no discounts") << qint64(250) << 0 << 0 << 0 << qint64(250);
        QTest::newRow("10/10/10 of 9,99") << qint64(728) << 10 << 10 << 10 << qint64(999);
        QTest::newRow("10/5/0 of 100") << qint64(8550) << 10 << 5 << 0 << qint64(10000);
        QTest::newRow("100 %: the price as stored") << qint64(0) << 100 << 0 << 0 << qint64(0);
    }
    void prezzoLordo()
    {
        QFETCH(qint64, scontato);
        QFETCH(int, s1);
        QFETCH(int, s2);
        QFETCH(int, s3);
        QFETCH(qint64, lordo);
        QCOMPARE(PrezzoLordo(Valuta::daCentesimi(scontato), sconti(s1, s2, s3)), Valuta::daCentesimi(lordo));
    }
};

QV_REGISTER_TEST(tst_ModificaCarico);
#include "tst_ModificaCarico.moc"
