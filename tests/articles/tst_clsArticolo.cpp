/*
 * Tests how clsArticolo reads, inserts and updates Articoli rows, against a database rebuilt
 * before every test from two articles, one with stock history and one without. Each test binds the
 * object to the program's connection with setDataBase before any other call. It then checks the
 * return code and the message boxes captured by DialoghiScriptati, and reads the table directly to
 * see what was written. The stock helper joins the stock columns into one string, so a single
 * comparison shows whether any of them changed.
 */
#include "support/DatabaseDiProva.h"
#include "support/DialoghiScriptati.h"
#include "support/TestRegistry.h"

#include "articles/data/clsArticolo.h"
#include "core/data/modMain.h"
#include "platform/db/DbError.h"

#include <QTest>

using namespace testsupport;

namespace {
// Article 1 has a stock history; article 2 is plain.
const QString FixtureArticolo = QStringLiteral(
    "INSERT INTO Articoli (IDArticolo, CodiceMagazzino, CodiceFornitore, CodiceBarreFornitore, DescrizionePrincipale, "
    "DescrizioneSecondaria1, DescrizioneSecondaria2, UnitaMisura, IDCodiceIva, QuantitaMinima, DataPrimoCarico, "
    "DataUltimoCarico, DataUltimoScarico, CostoMedio, CostoUltimo, Carico, Scarico, Giacenza, CaricoValore, "
    "ScaricoValore, Immagine) VALUES "
    "(1, 'VITE-10', NULL, '8001234567890', 'Vite 10 mm', 'Acciaio', 'Nota', 'Pz', 2, 5, '2024-01-15', "
    "'2024-03-02', '2024-04-30', 12345, 13000, 120, 20.5, 99.5, 1481400, 400000, '/img/vite.jpg'),"
    "(2, 'DADO-8', 'F1', '', 'Dado 8 mm', '', '', 'Nr', 1, 0, '0000-00-00', '0000-00-00', '0000-00-00', "
    "0, 0, 0, 0, 0, 0, 0, '');");

QString stock(const DatabaseDiProva &database, int id)
{
    return database.valore(QStringLiteral(
        "SELECT DataPrimoCarico || '|' || DataUltimoCarico || '|' || DataUltimoScarico || '|' || CostoMedio || '|' || "
        "CostoUltimo || '|' || Carico || '|' || Scarico || '|' || Giacenza || '|' || CaricoValore || '|' || "
        "ScaricoValore FROM Articoli WHERE IDArticolo = %1").arg(id));
}
} // namespace

class tst_clsArticolo : public QObject
{
    Q_OBJECT

    std::unique_ptr<DatabaseDiProva> m_database;

    static clsArticolo nuovo(const QString &codice)
    {
        // Builds an article that RegistraArticolo accepts: code, description, unit, VAT ID 1, and
        // the three stock dates as 00/00/0000, which are stored as 0000-00-00.
        clsArticolo articolo;
        articolo.setDataBase(&modMain::ConnessioneDB());
        articolo.setCodiceMagazzino(codice);
        articolo.setDescrizionePrincipale(QStringLiteral("Nuovo"));
        articolo.setUnitaMisura(QStringLiteral("Pz"));
        articolo.setIDCodiceIva(1);
        // Calls each date setter through a member-function pointer, so all three dates get the
        // same value.
        for (auto imposta : {&clsArticolo::setDataPrimoCarico, &clsArticolo::setDataUltimoCarico,
                             &clsArticolo::setDataUltimoScarico})
            (articolo.*imposta)(QStringLiteral("00/00/0000"));
        return articolo;
    }

private slots:
    void init()
    {
        // Rebuilt for every test, since several of them insert or update articles.
        m_database = std::make_unique<DatabaseDiProva>(FixtureArticolo);
        m_database->apriComeConnessioneProgramma();
    }
    void cleanup() { m_database.reset(); }

    void richiamaLeggeOgniCampoEIlCodiceIva()
    {
        clsArticolo articolo;
        articolo.setDataBase(&modMain::ConnessioneDB());
        QCOMPARE(articolo.RichiamaArticolo(1), 0);
        QCOMPARE(articolo.IDArticolo(), 1);
        QCOMPARE(articolo.CodiceMagazzino(), QStringLiteral("VITE-10"));
        QCOMPARE(articolo.CodiceFornitore(), QString()); // NULL reads as ""
        QCOMPARE(articolo.CodiceBarreFornitore(), QStringLiteral("8001234567890"));
        QCOMPARE(articolo.DescrizionePrincipale(), QStringLiteral("Vite 10 mm"));
        QCOMPARE(articolo.DescrizioneSecondariaUno(), QStringLiteral("Acciaio"));
        QCOMPARE(articolo.DescrizioneSecondariaDue(), QStringLiteral("Nota"));
        QCOMPARE(articolo.UnitaMisura(), QStringLiteral("Pz"));
        // The fixture stores only IDCodiceIva 2; the letter B and the rate 10 come from looking
        // that code up.
        QCOMPARE(articolo.IDCodiceIva(), 2);
        QCOMPARE(articolo.CodiceIva(), QStringLiteral("B"));
        QCOMPARE(articolo.AliquotaIva(), 10);
        QCOMPARE(articolo.QuantitaMinima(), 5.0);
        // Dates stored as yyyy-mm-dd come back as dd/mm/yyyy: 2024-01-15 reads 15/01/2024.
        QCOMPARE(articolo.DataPrimoCarico(), QStringLiteral("15/01/2024"));
        QCOMPARE(articolo.DataUltimoCarico(), QStringLiteral("02/03/2024"));
        QCOMPARE(articolo.DataUltimoScarico(), QStringLiteral("30/04/2024"));
        // The stored integers are read in ten-thousandths, as the matching expectations show:
        // 13000 equals 130 cents and 400000 equals 40 euro.
        QCOMPARE(articolo.CostoMedio(), Valuta::daDecimillesimi(12345));
        QCOMPARE(articolo.CostoUltimo(), Valuta::daCentesimi(130));
        QCOMPARE(articolo.Carico(), 120.0);
        QCOMPARE(articolo.Scarico(), 20.5);
        QCOMPARE(articolo.Giacenza(), 99.5);
        QCOMPARE(articolo.CaricoValore(), Valuta::daDecimillesimi(1481400));
        QCOMPARE(articolo.ScaricoValore(), Valuta::daEuro(40));
        QCOMPARE(articolo.Immagine(), QStringLiteral("/img/vite.jpg"));
    }

    void richiamaArticoloMancanteLanciaNessunRecord()
    {
        DialoghiScriptati dialoghi;
        clsArticolo articolo;
        articolo.setDataBase(&modMain::ConnessioneDB());
        try {
            articolo.RichiamaArticolo(99);
            QFAIL("no error for a missing article");
        } catch (const Errore &errore) {
            // The missing ID 99 must raise an Errore numbered db::NessunRecord rather than return
            // a code.
            QCOMPARE(errore.numero(), int(db::NessunRecord));
        }
        QVERIFY(dialoghi.messaggi.isEmpty()); // the caller reports it
    }

    void registraPoiRichiama()
    {
        DialoghiScriptati dialoghi;
        clsArticolo articolo = nuovo(QStringLiteral("BUL-3"));
        articolo.setCodiceFornitore(QStringLiteral("FORN'1"));
        articolo.setCodiceBarreFornitore(QStringLiteral("123"));
        articolo.setDescrizionePrincipale(QStringLiteral("Bullone d'acciaio"));
        articolo.setDescrizioneSecondariaDue(QStringLiteral("Riga 1\nRiga 2"));
        articolo.setQuantitaMinima(2.5);
        articolo.setImmagine(QStringLiteral("/img/b.gif"));
        QCOMPARE(articolo.RegistraArticolo(), 0);
        QVERIFY(dialoghi.messaggi.isEmpty());
        // The fixture holds IDs 1 and 2, so the new row gets 3 and the object is updated with it.
        QCOMPARE(articolo.IDArticolo(), 3);
        // A new article starts with zero dates, costs and quantities; the quantities print as 0.0
        // because they are stored as reals.
        QCOMPARE(stock(*m_database, 3), QStringLiteral("0000-00-00|0000-00-00|0000-00-00|0|0|0.0|0.0|0.0|0|0"));

        clsArticolo letto;
        letto.setDataBase(&modMain::ConnessioneDB());
        letto.RichiamaArticolo(3);
        // Apostrophes and the embedded line break must round-trip unchanged.
        QCOMPARE(letto.CodiceFornitore(), QStringLiteral("FORN'1"));
        QCOMPARE(letto.DescrizionePrincipale(), QStringLiteral("Bullone d'acciaio"));
        QCOMPARE(letto.DescrizioneSecondariaDue(), QStringLiteral("Riga 1\nRiga 2"));
        QCOMPARE(letto.QuantitaMinima(), 2.5);
        QCOMPARE(letto.DataPrimoCarico(), QStringLiteral("00/00/0000"));
        QCOMPARE(letto.Immagine(), QStringLiteral("/img/b.gif"));
        // VAT ID 1, set by nuovo, looks up to the letter A.
        QCOMPARE(letto.CodiceIva(), QStringLiteral("A"));
    }

    void unitaDiMisura_data()
    {
        QTest::addColumn<QString>("unita");
        QTest::addColumn<QString>("memorizzata");
        // Empty or blank-only units are stored as Pz; any other text, including one with a leading
        // blank, is stored as typed.
        QTest::newRow("empty") << "" << "Pz";
        QTest::newRow("blanks only") << "  " << "Pz";
        QTest::newRow("leading blank kept") << " K" << " K";
        QTest::newRow("as typed") << "Kg" << "Kg";
    }
    void unitaDiMisura()
    {
        QFETCH(QString, unita);
        QFETCH(QString, memorizzata);
        clsArticolo articolo = nuovo(QStringLiteral("U1"));
        articolo.setUnitaMisura(unita);
        QCOMPARE(articolo.RegistraArticolo(), 0);
        QCOMPARE(m_database->valore(QStringLiteral("SELECT UnitaMisura FROM Articoli WHERE CodiceMagazzino = 'U1'")),
                 memorizzata);
    }

    void registraCodiceDuplicato_data()
    {
        QTest::addColumn<QString>("codice");
        QTest::newRow("same code") << "VITE-10";
        // The duplicate check ignores case: vite-10 clashes with VITE-10.
        QTest::newRow("other case") << "vite-10";
    }
    void registraCodiceDuplicato()
    {
        QFETCH(QString, codice);
        DialoghiScriptati dialoghi;
        clsArticolo articolo = nuovo(codice);
        // The save returns 3022, shows its warning as an information box titled "Anagrafica
        // Articoli", and adds no row.
        QCOMPARE(articolo.RegistraArticolo(), 3022);
        QCOMPARE(dialoghi.messaggi.size(), 1);
        QCOMPARE(dialoghi.messaggi[0].testo, QStringLiteral("Attenzione! Il Codice Articolo inserito e' gia' presente in "
                                                            "archivio.\nCambiare Codice Articolo per registrare il nuovo record"));
        QCOMPARE(dialoghi.messaggi[0].titolo, QStringLiteral("Anagrafica Articoli"));
        QCOMPARE(dialoghi.messaggi[0].icona, ui::Icona::Informazione);
        QCOMPARE(m_database->valore(QStringLiteral("SELECT COUNT(*) FROM Articoli")), QStringLiteral("2"));
    }

    void registraDataNonValida()
    {
        DialoghiScriptati dialoghi;
        clsArticolo articolo = nuovo(QStringLiteral("D1"));
        articolo.setDataPrimoCarico(QStringLiteral("1/1/2024"));
        // A date without two-digit day and month makes the save return 13 with one error box
        // naming the module and routine, and no row is added.
        QCOMPARE(articolo.RegistraArticolo(), 13);
        QCOMPARE(dialoghi.messaggi.size(), 1);
        QVERIFY(dialoghi.messaggi[0].testo.endsWith(QLatin1String("\nNel modulo: clsArticolo\nNella routine: RegistraArticolo")));
        QCOMPARE(m_database->valore(QStringLiteral("SELECT COUNT(*) FROM Articoli")), QStringLiteral("2"));
    }

    // Documents and loads change the stock while a card shows the article: a save must not undo it.
    void modificaNonToccaLeScorte()
    {
        DialoghiScriptati dialoghi;
        clsArticolo articolo;
        articolo.setDataBase(&modMain::ConnessioneDB());
        articolo.RichiamaArticolo(1);
        // Written behind the object's back after the article was read, as a document would do;
        // dopoIlDocumento records the stock as it then stands.
        modMain::ConnessioneDB().esegui(QStringLiteral(
            "UPDATE Articoli SET Giacenza = 90.5, Scarico = 29.5, ScaricoValore = 580000, DataUltimoScarico = "
            "'2024-05-02', CostoUltimo = 14000 WHERE IDArticolo = 1"));
        const QString dopoIlDocumento = stock(*m_database, 1);

        articolo.setDescrizionePrincipale(QStringLiteral("Vite 10 mm zincata"));
        articolo.setCodiceFornitore(QStringLiteral("Z-1"));
        articolo.setCodiceBarreFornitore(QStringLiteral("999"));
        articolo.setDescrizioneSecondariaUno(QStringLiteral("Zinco"));
        articolo.setDescrizioneSecondariaDue(QString());
        articolo.setUnitaMisura(QStringLiteral("Nr"));
        articolo.setIDCodiceIva(5);
        articolo.setQuantitaMinima(7);
        articolo.setImmagine(QString());
        // These three setters change stock values on the object, yet the save must leave the
        // columns as the UPDATE left them.
        articolo.setGiacenza(0);
        articolo.setCostoMedio(Valuta());
        articolo.setDataPrimoCarico(QStringLiteral("01/01/2000"));
        QCOMPARE(articolo.ModificaArticolo(1), 0);
        QVERIFY(dialoghi.messaggi.isEmpty());

        QCOMPARE(stock(*m_database, 1), dopoIlDocumento);
        // The descriptive columns are written, and the code stays VITE-10 as read. Set to empty
        // QStrings, the second description and the image are stored as empty text, not NULL, since
        // a NULL would make the whole || result NULL.
        QCOMPARE(m_database->valore(QStringLiteral(
                     "SELECT CodiceMagazzino || '|' || CodiceFornitore || '|' || CodiceBarreFornitore || '|' || "
                     "DescrizionePrincipale || '|' || DescrizioneSecondaria1 || '|' || DescrizioneSecondaria2 || '|' || "
                     "UnitaMisura || '|' || IDCodiceIva || '|' || QuantitaMinima || '|' || Immagine "
                     "FROM Articoli WHERE IDArticolo = 1")),
                 QStringLiteral("VITE-10|Z-1|999|Vite 10 mm zincata|Zinco||Nr|5|7.0|"));
    }

    void modificaErrori_data()
    {
        QTest::addColumn<qint64>("id");
        QTest::addColumn<QString>("codice");
        QTest::addColumn<int>("numero");
        // Saving article 2 with VITE-10, the code of article 1, returns 3022; a missing ID 42
        // returns 3021.
        QTest::newRow("code of another article") << qint64(2) << "VITE-10" << 3022;
        QTest::newRow("article gone") << qint64(42) << "NUOVO" << 3021;
    }
    void modificaErrori()
    {
        QFETCH(qint64, id);
        QFETCH(QString, codice);
        QFETCH(int, numero);
        DialoghiScriptati dialoghi;
        clsArticolo articolo = nuovo(codice);
        QCOMPARE(articolo.ModificaArticolo(id), numero);
        QCOMPARE(dialoghi.messaggi.size(), 1);
        const auto &box = dialoghi.messaggi[0];
        QCOMPARE(box.icona, ui::Icona::Critica);
        QCOMPARE(box.titolo, ui::titoloProgramma());
        // Both failures show one critical box titled with the program's title, whose text opens
        // with the returned number followed by a dash.
        QVERIFY2(box.testo.startsWith(QStringLiteral("Si e' verificato il seguente errore: \n%1-").arg(numero)),
                 qPrintable(box.testo));
        QVERIFY(box.testo.endsWith(QLatin1String("\nNel modulo: clsArticolo\nNella routine: ModificaArticolo")));
        // Article 2 still has DADO-8, so the refused save did not change it.
        QCOMPARE(m_database->valore(QStringLiteral("SELECT CodiceMagazzino FROM Articoli WHERE IDArticolo = 2")),
                 QStringLiteral("DADO-8"));
    }
};

QV_REGISTER_TEST(tst_clsArticolo);
#include "tst_clsArticolo.moc"
