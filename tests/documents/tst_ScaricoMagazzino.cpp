#include "support/DatabaseDiProva.h"
#include "support/DialoghiScriptati.h"
#include "support/TestRegistry.h"

#include "core/data/modMain.h"
#include "documents/data/ScaricoMagazzino.h"
#include "platform/db/Query.h"

#include <QTest>

using namespace testsupport;
using namespace documenti;

namespace {

// VITE10 has 20 in stock out of 30 loaded; DADO 4 of 4.
const QString ArticoliDaScaricare = QStringLiteral(
    "INSERT INTO Articoli (IDArticolo, CodiceMagazzino, IDCodiceIva, CostoMedio, CostoUltimo, Carico, Scarico, "
    "Giacenza, CaricoValore, ScaricoValore, DataUltimoScarico) VALUES "
    "(1, 'VITE10', 1, 90000, 95000, 30, 10, 20, 2850000, 1200000, '2004-12-01'),"
    "(2, 'DADO', 3, 4000, 4000, 4, 0, 4, 16000, 0, '0000-00-00');");

RigaDettaglio riga(const char *codice, qint64 millesimi, qint64 prezzo, qint64 totale)
{
    RigaDettaglio r;
    r.idArticolo = 1;
    r.codice = QString::fromLatin1(codice);
    r.quantita = Quantita::daMillesimi(millesimi);
    r.prezzo = Valuta::daDecimillesimi(prezzo);
    r.totale = Valuta::daDecimillesimi(totale);
    return r;
}

RigaDettaglio descrittiva()
{
    RigaDettaglio r;
    r.idArticolo = RigaDettaglio::Descrittiva;
    r.codice = QStringLiteral("***");
    return r;
}

const QString Colonne = QStringLiteral(
    "SELECT CodiceMagazzino, CostoMedio, CostoUltimo, Carico, Scarico, Giacenza, CaricoValore, ScaricoValore, "
    "DataUltimoScarico FROM Articoli ORDER BY IDArticolo");

QStringList articoli(const DatabaseDiProva &database)
{
    auto connessione = database.apriSeparata();
    auto query = connessione->prepara(Colonne);
    QStringList risultato;
    while (query.next()) {
        QStringList colonne;
        for (int c = 0; c < query.numeroColonne(); ++c)
            colonne << query.testo(c);
        risultato << colonne.join(QLatin1Char('|'));
    }
    return risultato;
}

const QStringList Iniziali{QStringLiteral("VITE10|90000|95000|30.0|10.0|20.0|2850000|1200000|2004-12-01"),
                           QStringLiteral("DADO|4000|4000|4.0|0.0|4.0|16000|0|0000-00-00")};

} // namespace

class tst_ScaricoMagazzino : public QObject
{
    Q_OBJECT

private slots:
    void init() { azzeraImpostazioni(); }

    // Two lines of one article: each lowers Carico and Giacenza and raises Scarico and the value;
    // the value loaded goes down by the quantity at the average cost (3 x 9,00 and 2 x 9,00), which
    // stays; the later price stays; the descriptive line and the other article are left alone; the
    // document's date, not today's.
    void dueRigheDelloStessoArticolo()
    {
        DatabaseDiProva database(ArticoliDaScaricare);
        database.apriComeConnessioneProgramma();
        DialoghiScriptati dialoghi;
        const std::vector<RigaDettaglio> righe{riga("VITE10", 3000, 120000, 324000), descrittiva(),
                                               riga("vite10", 2000, 114567, 206200)};
        QVERIFY(ScaricaMagazzino(righe, QDate(2005, 1, 15)));
        QCOMPARE(dialoghi.messaggi.size(), 0);
        QCOMPARE(articoli(database),
                 (QStringList{QStringLiteral("VITE10|90000|114600|25.0|15.0|15.0|2400000|1730200|2005-01-15"),
                              Iniziali[1]}));
        QVERIFY(!modMain::ConnessioneDB().inTransazione());
    }

    // Carico and Giacenza lose the quantity to two decimals, Scarico gains it as shown; the value
    // loaded loses that quantity at the average cost 0,40, to the cent (1,01 x 0,40 = 0,404 -> 0,40).
    void quantitaArrotondata_data()
    {
        QTest::addColumn<qint64>("millesimi");
        QTest::addColumn<QString>("attesa");
        QTest::newRow("half up") << qint64(1005) << "DADO|4000|4500|2.99|1.005|2.99|12000|10000|2005-02-01";
        QTest::newRow("below half") << qint64(1004) << "DADO|4000|4500|3.0|1.004|3.0|12000|10000|2005-02-01";
        QTest::newRow("return: negative") << qint64(-1005) << "DADO|4000|4500|5.01|-1.005|5.01|20000|10000|2005-02-01";
    }
    void quantitaArrotondata()
    {
        QFETCH(qint64, millesimi);
        QFETCH(QString, attesa);
        DatabaseDiProva database(ArticoliDaScaricare);
        database.apriComeConnessioneProgramma();
        DialoghiScriptati dialoghi;
        QVERIFY(ScaricaMagazzino({riga("DADO", millesimi, 4500, 10000)}, QDate(2005, 2, 1)));
        QCOMPARE(articoli(database).at(1), attesa);
    }

    // A code that matches no article (a service, a freight charge) has no stock to move: it is
    // skipped and named once, and the other lines are unloaded.
    void codiceSenzaArticolo()
    {
        DatabaseDiProva database(ArticoliDaScaricare);
        database.apriComeConnessioneProgramma();
        DialoghiScriptati dialoghi;
        const std::vector<RigaDettaglio> righe{riga("\"X", 1000, 100, 100), riga("VITE10", 3000, 120000, 324000),
                                               riga("TRASPORTO", 1000, 50000, 50000), riga("\"X", 2000, 100, 200)};
        QVERIFY(ScaricaMagazzino(righe, QDate(2005, 1, 15)));
        QCOMPARE(articoli(database),
                 (QStringList{QStringLiteral("VITE10|90000|120000|27.0|13.0|17.0|2580000|1524000|2005-01-15"),
                              Iniziali[1]}));
        QCOMPARE(dialoghi.messaggi.size(), 1);
        QCOMPARE(dialoghi.messaggi[0].testo,
                 QStringLiteral("Attenzione! Le righe con questi codici non corrispondono ad alcun articolo di magazzino "
                                "e non sono state scaricate:\n\"X, TRASPORTO\nGli altri articoli sono stati scaricati."));
        QCOMPARE(dialoghi.messaggi[0].icona, ui::Icona::Informazione);
        QVERIFY(!modMain::ConnessioneDB().inTransazione());
    }

    // A database error undoes the lines unloaded before it and is reported.
    void erroreDelDatabase()
    {
        DatabaseDiProva database(ArticoliDaScaricare + QStringLiteral(
                                                "CREATE TRIGGER trBloccato BEFORE UPDATE ON Articoli WHEN "
                                                "NEW.CodiceMagazzino = 'DADO' BEGIN SELECT RAISE(ABORT, 'bloccato'); END;"));
        database.apriComeConnessioneProgramma();
        DialoghiScriptati dialoghi;
        const std::vector<RigaDettaglio> righe{riga("VITE10", 3000, 120000, 324000), riga("DADO", 1000, 4500, 4500)};
        QVERIFY(!ScaricaMagazzino(righe, QDate(2005, 1, 15)));
        QCOMPARE(articoli(database), Iniziali);
        QCOMPARE(dialoghi.messaggi.size(), 1);
        const QStringList linee = dialoghi.messaggi[0].testo.split(QLatin1Char('\n'));
        QCOMPARE(linee.size(), 5);
        QCOMPARE(linee[0], QStringLiteral("Attenzione! Lo scarico di magazzino non e' stato eseguito a causa dell'errore n.1811"));
        QVERIFY2(linee[1].contains(QStringLiteral("bloccato")), qPrintable(linee[1]));
        QCOMPARE(linee.mid(2), (QStringList{QStringLiteral("Il documento resta registrato."),
                                           QStringLiteral("Routine: ScaricaMagazzino"),
                                           QStringLiteral("Modulo: frmEmissioneDocumento")}));
        QCOMPARE(dialoghi.messaggi[0].icona, ui::Icona::Critica);
        QCOMPARE(dialoghi.messaggi[0].titolo, QStringLiteral("Errore - Quorvel"));
        QVERIFY(!modMain::ConnessioneDB().inTransazione());
    }
};

QV_REGISTER_TEST(tst_ScaricoMagazzino);
#include "tst_ScaricoMagazzino.moc"
