/*
 * Tests the article edit card frmVariazioneArticolo against a test database that each test
 * rebuilds from Fixture. init also writes a 40x30 BMP into a temporary folder and stores its path
 * as article 1's picture. The helpers read values back with SQL, drive a search through the
 * search-field combo and Return, and collect the card's field texts, its ten price boxes and the
 * scripted message texts. Tests cover loading, searching, saving, refused codes, unreadable
 * prices, rollback on error, pictures, and closing or passing on to the new-article card. cleanup
 * closes any open windows before dropping the database.
 */
#include "support/ComandiFinestra.h"
#include "support/ControlliSchedaArticolo.h"
#include "support/ProssimaModale.h"
#include "support/DatabaseDiProva.h"
#include "support/DialoghiScriptati.h"
#include "support/FileSpeciali.h"
#include "support/OperazioneSorvegliata.h"
#include "support/FinestraPrincipale.h"
#include "support/FinestreAperte.h"
#include "support/GestiUtente.h"
#include "support/TestRegistry.h"
#include "support/TestiTagliati.h"

#include "articles/SchedaArticolo.h"
#include "articles/frmRegistraArticolo.h"
#include "articles/frmVariazioneArticolo.h"
#include "core/data/modMain.h"
#include "platform/ui/AperturaFinestre.h"
#include "platform/ui/RegistroFinestre.h"

#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMdiArea>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTableView>

using namespace testsupport;

namespace {
// VITE-10 has a stock history, a picture and prices for lists 1, 2 (kept to four decimals) and 5;
// DADO-8 has ten prices and no picture; VITE-12 has a price that is not a number; MILIONI has prices
// in the millions, one kept to four decimals, and the largest and smallest the column holds.
const QString Fixture = QStringLiteral(
    "INSERT INTO Articoli (IDArticolo, CodiceMagazzino, CodiceFornitore, CodiceBarreFornitore, DescrizionePrincipale, "
    "DescrizioneSecondaria1, DescrizioneSecondaria2, UnitaMisura, IDCodiceIva, QuantitaMinima, DataPrimoCarico, "
    "DataUltimoCarico, DataUltimoScarico, CostoMedio, CostoUltimo, Carico, Scarico, Giacenza, CaricoValore, "
    "ScaricoValore, Immagine) VALUES "
    "(1, 'VITE-10', 'F-1', '800', 'Vite 10 mm', 'Acciaio', 'Nota', 'KG', 2, 5, '2024-01-15', '2024-03-02', "
    "'2024-04-30', 12345, 13000, 120, 20.5, 99.5, 1481400, 400000, ''),"
    "(2, 'DADO-8', '', '', 'Dado', '', '', 'Nr', 1, 0, '0000-00-00', '0000-00-00', '0000-00-00', 0, 0, 0, 0, 0, 0, 0, ''),"
    "(3, 'VITE-12', '', '', 'Vite 12 mm', '', '', 'Pz', 1, 0, '0000-00-00', '0000-00-00', '0000-00-00', 0, 0, 0, 0, 0, "
    "0, 0, ''),"
    "(4, 'MILIONI', '', '', 'Macchina', '', '', 'Pz', 1, 0, '0000-00-00', '0000-00-00', '0000-00-00', 0, 0, 0, 0, 0, "
    "0, 0, '');"
    "INSERT INTO ListiniPrezzi (IDArticolo, IDListino, Prezzo) VALUES (1, 1, 12345000), (1, 2, 106893), (1, 5, 0),"
    "(2, 1, 10000), (2, 2, 10000), (2, 3, 10000), (2, 4, 10000), (2, 5, 10000), (2, 6, 10000), (2, 7, 10000),"
    "(2, 8, 10000), (2, 9, 10000), (2, 10, 10000), (3, 1, 'abc'),"
    "(4, 1, 10099999899), (4, 2, 999999999900), (4, 3, 9223372036854775807), (4, 4, -9223372036854775808);");

// Concatenates every stock column, so one string taken before a save can be compared with the row
// after it.
const QString Scorte = QStringLiteral(
    "DataPrimoCarico || '|' || DataUltimoCarico || '|' || DataUltimoScarico || '|' || CostoMedio || '|' || CostoUltimo "
    "|| '|' || Carico || '|' || Scarico || '|' || Giacenza || '|' || CaricoValore || '|' || ScaricoValore");
} // namespace

class tst_frmVariazioneArticolo : public QObject
{
    Q_OBJECT

    std::unique_ptr<DatabaseDiProva> m_database;
    // The folder lives as long as the test object, so the picture path stored in article 1 stays
    // valid through each test.
    QTemporaryDir m_immagini;
    QString m_figura;

    // The columns argument is pasted into the SQL as written, so callers pass '||' expressions to
    // read several columns as one string.
    QString articolo(int id, const QString &colonne) const
    {
        return m_database->valore(QStringLiteral("SELECT %1 FROM Articoli WHERE IDArticolo = %2").arg(colonne).arg(id));
    }
    // Prices come back space-separated in IDListino order through the ordered subquery. An article
    // with no price rows yields the value of a NULL aggregate.
    QString prezziDi(int id) const
    {
        return m_database->valore(QStringLiteral("SELECT group_concat(Prezzo, ' ') FROM (SELECT Prezzo FROM ListiniPrezzi "
                                                 "WHERE IDArticolo = %1 ORDER BY IDListino)").arg(id));
    }
    // Picks the search field first (index 0 is the code, 3 the description), types the key, and
    // presses Return in the key box, which starts the search.
    static void cerca(frmVariazioneArticolo &scheda, const QString &chiave, int campoRicerca = 0)
    {
        scheda.findChild<QComboBox *>(QStringLiteral("cboCampoDiRicerca"))->setCurrentIndex(campoRicerca);
        scrivi(&scheda, QStringLiteral("txtChiaveRicerca"), chiave);
        premi(Qt::Key_Return, tastieraSu(casella(&scheda, QStringLiteral("txtChiaveRicerca"))));
    }
    static QStringList campi(frmVariazioneArticolo &scheda)
    {
        QStringList testi;
        // Collects one text for each of the card's NumeroCampi fields.
        for (int i = 0; i < SchedaArticolo::NumeroCampi; ++i)
            testi << scheda.scheda()->testo(i);
        return testi;
    }
    static QStringList prezzi(frmVariazioneArticolo &scheda)
    {
        QStringList testi;
        // Reads the ten price boxes, one for each list, in list order.
        for (int i = 0; i < 10; ++i)
            testi << casella(&scheda, prezzo(i))->text();
        return testi;
    }
    static QStringList testi(const QList<ui::Messaggio> &messaggi)
    {
        QStringList risultato;
        for (const auto &messaggio : messaggi)
            risultato << messaggio.testo;
        return risultato;
    }

private slots:
    void init()
    {
        // A fresh database for each test keeps one test's saves out of the next.
        m_database = std::make_unique<DatabaseDiProva>(Fixture);
        m_database->apriComeConnessioneProgramma();
        m_figura = m_immagini.filePath(QStringLiteral("vite.bmp"));
        QImage figura(40, 30, QImage::Format_RGB32);
        figura.fill(Qt::blue);
        figura.save(m_figura, "BMP");
        // Loading VITE-10 therefore shows this 40x30 picture, which caricamento checks against the
        // label size.
        modMain::ConnessioneDB().esegui(QStringLiteral("UPDATE Articoli SET Immagine = ? WHERE IDArticolo = 1"), {m_figura});
    }
    void cleanup()
    {
        chiudiFinestreAperte();
        m_database.reset();
    }

    void aggiornaSenzaArticolo()
    {
        DialoghiScriptati dialoghi;
        frmVariazioneArticolo scheda;
        scheda.show();
        QCOMPARE(scheda.windowTitle(), QStringLiteral("Visualizza - Modifica articolo"));
        auto *campoRicerca = scheda.findChild<QComboBox *>(QStringLiteral("cboCampoDiRicerca"));
        QCOMPARE(campoRicerca->count(), 4);
        QCOMPARE(campoRicerca->currentText(), QStringLiteral("Codice articolo"));
        QCOMPARE(campoRicerca->itemText(3), QStringLiteral("Descrizione"));
        QCOMPARE(scheda.findChild<QComboBox *>(QStringLiteral("cboCodiciIVA"))->currentIndex(), -1);
        // A new card shows nothing: every field empty, no VAT code chosen and IDArticolo -1.
        QCOMPARE(campi(scheda).join(QString()), QString());
        QCOMPARE(scheda.IDArticolo(), -1);
        // Saving with no article only shows the message, and article 1 keeps its description.
        premi(&scheda, QStringLiteral("cmdAzioni_0"));
        QCOMPARE(testi(dialoghi.messaggi), QStringList{"Nessun articolo da modificare!"});
        QCOMPARE(dialoghi.messaggi[0].titolo, QStringLiteral("Anagrafica Articoli"));
        QCOMPARE(articolo(1, QStringLiteral("DescrizionePrincipale")), QStringLiteral("Vite 10 mm"));
    }

    void caricamento()
    {
        DialoghiScriptati dialoghi;
        frmVariazioneArticolo scheda;
        scheda.show();
        // The search is typed in small letters and still finds VITE-10.
        cerca(scheda, QStringLiteral("vite-10"));
        QVERIFY(dialoghi.messaggi.isEmpty());
        QCOMPARE(scheda.IDArticolo(), 1);
        // Amounts stored with four decimals are shown divided by 10000. CaricoValore 1481400
        // becomes "148,14" and CostoMedio 12345 becomes "1,2345". Dates appear as dd/MM/yyyy.
        QCOMPARE(campi(scheda), QStringList({"VITE-10", "F-1", "800", "Vite 10 mm", "Acciaio", "Nota", "5", "15/01/2024",
                                             "02/03/2024", "120", "148,14", "30/04/2024", "20,5", "40", "1,2345", "1,3",
                                             "99,5"}));
        QCOMPARE(scheda.findChild<QComboBox *>(QStringLiteral("cboUnitaDiMisura"))->currentText(), QStringLiteral("Kg"));
        QCOMPARE(scheda.findChild<QComboBox *>(QStringLiteral("cboCodiciIVA"))->currentText(), QStringLiteral("B - 10%"));
        // Prices follow the same scale: 12345000 shows as "1.234,50" and 106893 as "10,69". List
        // 5's stored 0 shows "0,00", while lists with no row stay empty.
        QCOMPARE(prezzi(scheda), QStringList({"1.234,50", "10,69", "", "", "0,00", "", "", "", "", ""}));
        QCOMPARE(scheda.findChild<QLabel *>(QStringLiteral("picChild"))->size(), QSize(40, 30));
        QCOMPARE(scheda.scheda()->PercorsoImmagine(), m_figura);
    }

    // A stored picture path that leads to a special file, shown as the card loads the article:
    // at once, no picture, the path kept as stored.
    void immagineSalvataSuFileSpeciale_data() { righeFileSpeciali(); }
    void immagineSalvataSuFileSpeciale()
    {
        QFETCH(int, tipo);
        QTemporaryDir cartella;
        const QString salvata = cartella.filePath(QStringLiteral("salvata.jpg"));
        QVERIFY(creaFileSpeciale(FileSpeciale(tipo), salvata));
        frmVariazioneArticolo scheda;
        scheda.show();
        // Only a run that finishes makes esito.concluso true, so the check also proves that
        // setting the picture returns at once.
        const EsitoSorvegliato esito = eseguiSorvegliato([&] {
            const bool mostrata = scheda.scheda()->ImpostaImmagine(salvata);
            const bool vuota = scheda.findChild<QLabel *>(QStringLiteral("picChild"))->pixmap().isNull();
            return QStringLiteral("%1 %2 %3").arg(mostrata).arg(vuota).arg(scheda.scheda()->PercorsoImmagine());
        });
        QVERIFY2(esito.concluso, qPrintable(esito.testo));
        // The expected "0 1 path" means the picture was not shown, the label is empty, and the
        // path is kept as given.
        QCOMPARE(esito.testo, QStringLiteral("0 1 ") + salvata);
    }

    void sceltaDallElenco()
    {
        DialoghiScriptati dialoghi; // VITE-12's prices cannot be read: the card says so
        frmVariazioneArticolo scheda;
        scheda.show();
        ProssimaModale scelta([](QWidget *elenco) {
            // A description search for "vite" lists VITE-10 and then VITE-12. Row 1 picks VITE-12,
            // whose 'abc' price brings the single message.
            clicSullaRiga(elenco->findChild<QTableView *>(QStringLiteral("lwSelect")), 1); // VITE-12, after VITE-10
            premi(elenco, QStringLiteral("Command1_0"));
        });
        cerca(scheda, QStringLiteral("vite"), 3);
        QVERIFY(scelta.eseguita());
        QCOMPARE(scheda.IDArticolo(), 3);
        QCOMPARE(scheda.scheda()->testo(0), QStringLiteral("VITE-12"));
        QCOMPARE(dialoghi.messaggi.size(), 1);
    }

    // Nothing found, or the list cancelled: the card keeps the article it shows, and saves it.
    void ricercaSenzaEsitoTieneLArticolo()
    {
        DialoghiScriptati dialoghi;
        frmVariazioneArticolo scheda;
        scheda.show();
        // "DADO" matches only DADO-8, so it loads at once. "ZZZ" gives the one "Nessun record
        // trovato!" message, and Escape cancels the list for "VITE".
        cerca(scheda, QStringLiteral("DADO"));
        cerca(scheda, QStringLiteral("ZZZ"));
        ProssimaModale annulla([](QWidget *elenco) { premi(Qt::Key_Escape, tastieraSu(elenco)); });
        cerca(scheda, QStringLiteral("VITE"));
        QVERIFY(annulla.eseguita());
        QCOMPARE(testi(dialoghi.messaggi), QStringList{"Nessun record trovato!"});
        QCOMPARE(scheda.IDArticolo(), 2);
        QCOMPARE(scheda.scheda()->testo(0), QStringLiteral("DADO-8"));
        // After both searches fail, saving still writes to article 2.
        scrivi(&scheda, campo(3), QStringLiteral("Dado esagonale"));
        premi(&scheda, QStringLiteral("cmdAzioni_0"));
        QCOMPARE(dialoghi.messaggi.last().testo, QStringLiteral("Variazione articolo effettuata!"));
        QCOMPARE(articolo(2, QStringLiteral("DescrizionePrincipale")), QStringLiteral("Dado esagonale"));
    }

    void f3DaOgniCampo()
    {
        frmVariazioneArticolo scheda;
        scheda.show();
        scrivi(&scheda, QStringLiteral("txtChiaveRicerca"), QStringLiteral("DADO"));
        vaiA(scheda, 1);
        // F3 pressed in a price box on tab 1 searches with the key already typed and leaves the
        // tab unchanged. DADO-8's list 1 price, 10000, shows "1,00".
        premi(Qt::Key_F3, tastieraSu(casella(&scheda, prezzo(4))));
        QCOMPARE(scheda.IDArticolo(), 2);
        QCOMPARE(scheda.findChild<QTabWidget *>(QStringLiteral("SSTabSezioni"))->currentIndex(), 1);
        QCOMPARE(prezzi(scheda).first(), QStringLiteral("1,00"));
    }

    // The save writes the article's own fields and its ten prices; stock moved by a document since
    // the load stays as the document left it.
    void salvataggio()
    {
        DialoghiScriptati dialoghi;
        frmVariazioneArticolo scheda;
        scheda.show();
        cerca(scheda, QStringLiteral("VITE-10"));
        // This stands for a document moving stock after the card loaded. The save must leave these
        // columns as the document set them.
        modMain::ConnessioneDB().esegui(QStringLiteral(
            "UPDATE Articoli SET Giacenza = 90.5, Scarico = 29.5, ScaricoValore = 580000, "
            "DataUltimoScarico = '2024-05-02' WHERE IDArticolo = 1"));
        const QString scorteDopoIlDocumento = articolo(1, Scorte);

        scrivi(&scheda, campo(1), QStringLiteral("F-2"));
        scrivi(&scheda, campo(2), QStringLiteral("801"));
        scrivi(&scheda, campo(3), QStringLiteral("Vite 10 mm zincata"));
        scrivi(&scheda, campo(6), QString()); // empty minimum quantity is 0
        auto *unita = scheda.findChild<QComboBox *>(QStringLiteral("cboUnitaDiMisura"));
        scrivi(unita->lineEdit(), QStringLiteral("MTX"));
        // Combo index 4 is stored below as IDCodiceIva 5.
        scheda.findChild<QComboBox *>(QStringLiteral("cboCodiciIVA"))->setCurrentIndex(4);
        vaiA(scheda, 1);
        // Typed prices are stored times 10000: "1.300,00" becomes 13000000 and "7" becomes 70000.
        scrivi(&scheda, prezzo(0), QStringLiteral("1.300,00"));
        scrivi(&scheda, prezzo(3), QStringLiteral("7"));
        premi(&scheda, QStringLiteral("cmdAzioni_0"));

        QCOMPARE(testi(dialoghi.messaggi), QStringList{"Variazione articolo effettuata!"});
        QCOMPARE(articolo(1, Scorte), scorteDopoIlDocumento);
        QCOMPARE(articolo(1, QStringLiteral("CodiceMagazzino || '|' || CodiceFornitore || '|' || CodiceBarreFornitore || '|' "
                                            "|| DescrizionePrincipale || '|' || UnitaMisura || '|' || IDCodiceIva || '|' || "
                                            "QuantitaMinima || '|' || Immagine")),
                 QStringLiteral("VITE-10|F-2|801|Vite 10 mm zincata|Mt|5|0.0|") + m_figura);
        // the untouched price kept to four decimals stays exact; empty boxes are stored as 0
        QCOMPARE(prezziDi(1), QStringLiteral("13000000 106893 0 70000 0 0 0 0 0 0"));
        QCOMPARE(prezzi(scheda), QStringList({"1.300,00", "10,69", "0,00", "7,00", "0,00", "0,00", "0,00", "0,00", "0,00",
                                              "0,00"}));
        // After the save the card is back on tab 0.
        QCOMPARE(scheda.findChild<QTabWidget *>(QStringLiteral("SSTabSezioni"))->currentIndex(), 0);

        // again, unchanged: the same values and the same message
        premi(&scheda, QStringLiteral("cmdAzioni_0"));
        QCOMPARE(testi(dialoghi.messaggi),
                 QStringList({"Variazione articolo effettuata!", "Variazione articolo effettuata!"}));
        QCOMPARE(prezziDi(1), QStringLiteral("13000000 106893 0 70000 0 0 0 0 0 0"));
        QCOMPARE(m_database->valore(QStringLiteral("SELECT COUNT(*) FROM ListiniPrezzi WHERE IDArticolo = 1")),
                 QStringLiteral("10"));
    }

    // The minimum quantity shows every digit it has and, saved untouched, stores the very number it
    // had: neither rounded to an amount's four decimals nor shown as a power of ten.
    void quantitaMinimaSalvataComeMostrata_data()
    {
        // Each row writes an SQL expression. "0.1 + 0.2" stores the double whose full digits are
        // 0.30000000000000004.
        QTest::addColumn<QString>("memorizzata"); // as SQL writes it
        QTest::addColumn<QString>("mostrata");
        QTest::newRow("five decimals") << "0.12345" << "0,12345";
        QTest::newRow("a sum with its last digit") << "0.1 + 0.2" << "0,30000000000000004";
        QTest::newRow("sixteen digits") << "1e15" << "1000000000000000";
        QTest::newRow("negative") << "-2.5" << "-2,5";
    }
    void quantitaMinimaSalvataComeMostrata()
    {
        QFETCH(QString, memorizzata);
        DialoghiScriptati dialoghi;
        modMain::ConnessioneDB().esegui(QStringLiteral("UPDATE Articoli SET QuantitaMinima = %1 WHERE IDArticolo = 2")
                                            .arg(memorizzata));
        frmVariazioneArticolo scheda;
        scheda.show();
        cerca(scheda, QStringLiteral("DADO-8"));
        QTEST(casella(&scheda, campo(6))->text(), "mostrata");
        premi(&scheda, QStringLiteral("cmdAzioni_0"));
        QCOMPARE(testi(dialoghi.messaggi), QStringList{"Variazione articolo effettuata!"});
        // The stored value is compared with the same expression, and SQL yields "1" only when they
        // are equal.
        QCOMPARE(articolo(2, QStringLiteral("QuantitaMinima = (%1)").arg(memorizzata)), QStringLiteral("1"));
    }

    // Stored prices of any size are shown whole; saved untouched, after the focus has passed
    // through every price box, they stay exactly as stored.
    void prezziGrandiRestanoEsatti()
    {
        DialoghiScriptati dialoghi;
        frmVariazioneArticolo scheda;
        scheda.show();
        cerca(scheda, QStringLiteral("MILIONI"));
        // Stored values are divided by 10000 and rounded to two decimals. 10099999899 becomes
        // "1.009.999,99", and the 64-bit limits end in ",58".
        QCOMPARE(prezzi(scheda), QStringList({"1.009.999,99", "99.999.999,99", "922.337.203.685.477,58",
                                              "-922.337.203.685.477,58", "", "", "", "", "", ""}));
        vaiA(scheda, 1);
        QCOMPARE(QApplication::focusWidget(), casella(&scheda, prezzo(0)));
        // Ten Tabs from the first price box move the focus in and out of each box in turn.
        for (int i = 0; i < 10; ++i)
            premi(Qt::Key_Tab);
        QCOMPARE(prezzi(scheda).mid(0, 4), QStringList({"1.009.999,99", "99.999.999,99", "922.337.203.685.477,58",
                                                        "-922.337.203.685.477,58"}));
        // testiTagliati lists texts that do not fit their widgets. None of the txtEuro ones may
        // appear.
        const QStringList tagliati = testiTagliati(&scheda).filter(QStringLiteral("txtEuro"));
        QCOMPARE(tagliati.join(QStringLiteral(" | ")), QString());

        premi(&scheda, QStringLiteral("cmdAzioni_0"));
        QCOMPARE(testi(dialoghi.messaggi), QStringList{"Variazione articolo effettuata!"});
        // Lists 5 to 10 had no rows and are saved as 0, next to the four untouched extremes.
        QCOMPARE(prezziDi(4), QStringLiteral("10099999899 999999999900 9223372036854775807 -9223372036854775808 0 0 0 0 0 0"));
    }

    void codiceArticolo_data()
    {
        QTest::addColumn<QString>("codice");
        QTest::addColumn<bool>("accettato");
        QTest::newRow("its own code") << "DADO-8" << true;
        QTest::newRow("a new code") << "DADO-9" << true;
        // Another article's code is refused whatever its case, and DADO-8 keeps its code.
        QTest::newRow("another article's code") << "VITE-10" << false;
        QTest::newRow("another article's code in small letters") << "vite-10" << false;
    }
    void codiceArticolo()
    {
        QFETCH(QString, codice);
        QFETCH(bool, accettato);
        DialoghiScriptati dialoghi;
        frmVariazioneArticolo scheda;
        scheda.show();
        cerca(scheda, QStringLiteral("DADO-8"));
        // setText skips the typing filter, so small letters reach the save check.
        casella(&scheda, campo(0))->setText(codice); // as pasted: typing would give capitals
        premi(&scheda, QStringLiteral("cmdAzioni_0"));
        QCOMPARE(dialoghi.messaggi.size(), 1);
        QCOMPARE(dialoghi.messaggi[0].testo,
                 accettato ? QStringLiteral("Variazione articolo effettuata!")
                           : QStringLiteral("Impossibile eseguire l'inserimento in quanto il CODICE ARTICOLO indicato\n"
                                            "è già in uso per un altro articolo!"));
        QCOMPARE(articolo(2, QStringLiteral("CodiceMagazzino")), accettato ? codice : QStringLiteral("DADO-8"));
    }

    // The code takes what a code holds, as in the new-article card: capitals, and no J, point or
    // comma; it is saved without the blanks around it.
    void codiceComeNellaNuovaScheda()
    {
        DialoghiScriptati dialoghi;
        frmVariazioneArticolo scheda;
        scheda.show();
        cerca(scheda, QStringLiteral("DADO-8"));
        // Typing capitalises and drops the apostrophe, the j, the point and the comma. "dado'j.,-9
        // " becomes "DADO-9 ", with its trailing blank.
        scrivi(&scheda, campo(0), QStringLiteral("dado'j.,-9 "));
        QCOMPARE(scheda.scheda()->testo(0), QStringLiteral("DADO-9 "));
        premi(&scheda, QStringLiteral("cmdAzioni_0"));
        QCOMPARE(testi(dialoghi.messaggi), QStringList{"Variazione articolo effettuata!"});
        QCOMPARE(articolo(2, QStringLiteral("CodiceMagazzino")), QStringLiteral("DADO-9"));
        // The save trims the code both in the database and in the box.
        QCOMPARE(scheda.scheda()->testo(0), QStringLiteral("DADO-9"));
    }

    // Prices that cannot be read are never saved as zeros: the card says so and refuses the save.
    void prezziNonCaricatiBloccanoIlSalvataggio()
    {
        DialoghiScriptati dialoghi;
        frmVariazioneArticolo scheda;
        scheda.show();
        cerca(scheda, QStringLiteral("VITE-12"));
        QCOMPARE(dialoghi.messaggi.size(), 1);
        QCOMPARE(dialoghi.messaggi[0].icona, ui::Icona::Critica);
        // Loading VITE-12's 'abc' price gives one critical message naming CaricaPrezziArticolo and
        // leaves every price box empty.
        QVERIFY(dialoghi.messaggi[0].testo.endsWith(QLatin1String("Modulo: modFunzioniComuni\nRoutine: CaricaPrezziArticolo")));
        QCOMPARE(prezzi(scheda).join(QString()), QString());

        scrivi(&scheda, campo(3), QStringLiteral("Cambiata"));
        // The save is refused with its own message, and both the description and the 'abc' price
        // stay as stored.
        premi(&scheda, QStringLiteral("cmdAzioni_0"));
        QCOMPARE(dialoghi.messaggi.size(), 2);
        QCOMPARE(dialoghi.messaggi[1].testo, QStringLiteral("I prezzi dell'articolo non sono stati caricati: la variazione "
                                                            "non puo' essere registrata.\nRipetere la ricerca dell'articolo "
                                                            "e riprovare."));
        QCOMPARE(articolo(3, QStringLiteral("DescrizionePrincipale")), QStringLiteral("Vite 12 mm"));
        QCOMPARE(prezziDi(3), QStringLiteral("abc"));

        // the card goes on working with the next article
        cerca(scheda, QStringLiteral("DADO-8"));
        premi(&scheda, QStringLiteral("cmdAzioni_0"));
        QCOMPARE(dialoghi.messaggi.last().testo, QStringLiteral("Variazione articolo effettuata!"));
    }

    void erroriDelSalvataggioAnnullanoTutto_data()
    {
        QTest::addColumn<bool>("articoloSparito");
        QTest::newRow("no VAT code selected") << false;
        QTest::newRow("article deleted since the load") << true;
    }
    void erroriDelSalvataggioAnnullanoTutto()
    {
        QFETCH(bool, articoloSparito);
        DialoghiScriptati dialoghi;
        frmVariazioneArticolo scheda;
        scheda.show();
        cerca(scheda, QStringLiteral("DADO-8"));
        vaiA(scheda, 1);
        // Changing a price gives the rollback something to undo.
        scrivi(&scheda, prezzo(0), QStringLiteral("9"));
        // The two failure paths are the row deleted behind the card, or no VAT code chosen.
        if (articoloSparito)
            modMain::ConnessioneDB().esegui(QStringLiteral("DELETE FROM Articoli WHERE IDArticolo = 2"));
        else
            scheda.findChild<QComboBox *>(QStringLiteral("cboCodiciIVA"))->setCurrentIndex(-1);
        const QString prima = prezziDi(2);
        premi(&scheda, QStringLiteral("cmdAzioni_0"));

        // Either way no transaction is left open, and the prices are as they were before the
        // click.
        QVERIFY(!modMain::ConnessioneDB().inTransazione());
        QCOMPARE(prezziDi(2), prima);
        const QStringList mostrati = testi(dialoghi.messaggi);
        if (articoloSparito) {
            QCOMPARE(mostrati.size(), 2);
            // A deleted row gives two messages: clsArticolo's error, then the card's generic one.
            QVERIFY(mostrati[0].endsWith(QLatin1String("Nel modulo: clsArticolo\nNella routine: ModificaArticolo")));
            // the article is gone from the database: nothing the entries could mend
            QCOMPARE(mostrati[1], QStringLiteral("Errore nella variazione dei dati."));
        } else {
            QCOMPARE(mostrati.size(), 1);
            // A missing VAT code gives a single error message from the card's own routine, under
            // the "Errore - Quorvel" title.
            QVERIFY(mostrati[0].startsWith(QLatin1String("Si e' verificato il seguente errore: \n94-")));
            QVERIFY(mostrati[0].endsWith(QLatin1String("Modulo: frmVariazioneArticolo\nRoutine: VariazioneArticoloEsistente")));
            QCOMPARE(dialoghi.messaggi[0].titolo, QStringLiteral("Errore - Quorvel"));
        }
        // The card keeps what was typed, written out as a price once the click on the button left the box.
        QCOMPARE(casella(&scheda, prezzo(0))->text(), QStringLiteral("9,00"));
    }

    void immagine_data()
    {
        QTest::addColumn<QString>("passi");
        // passi is a space-separated list of steps. Words other than clear, cancel, choose and
        // broken are searched as article codes.
        QTest::addColumn<QString>("memorizzata"); // "figura" for the test picture
        // Loading DADO-8 after VITE-10 must not carry VITE-10's picture over.
        QTest::newRow("another article loaded after one with a picture") << "VITE-10 DADO-8" << "";
        QTest::newRow("picture cleared") << "VITE-10 clear" << "";
        // Cancelling the file dialog on VITE-10 still saves an empty picture path.
        QTest::newRow("dialog cancelled") << "VITE-10 cancel" << "";
        QTest::newRow("picture chosen") << "DADO-8 choose" << "figura";
        // A stored path to a missing file leaves the label empty and is saved back unchanged.
        QTest::newRow("stored picture that cannot be shown keeps its path") << "broken DADO-8" << "/nessuna/vite.gif";
    }
    void immagine()
    {
        QFETCH(QString, passi);
        QFETCH(QString, memorizzata);
        DialoghiScriptati dialoghi;
        frmVariazioneArticolo scheda;
        scheda.show();
        for (const QString &passo : passi.split(QLatin1Char(' '))) {
            if (passo == QLatin1String("clear") || passo == QLatin1String("cancel") || passo == QLatin1String("choose")) {
                // Every picture button sits on tab 2. "choose" scripts the file dialog to return
                // the test picture, while "cancel" scripts nothing.
                vaiA(scheda, 2);
                if (passo == QLatin1String("choose"))
                    dialoghi.scegliFile(m_figura);
                premi(&scheda, passo == QLatin1String("clear") ? QStringLiteral("cmdClearPicture")
                                                               : QStringLiteral("cmdImmagine"));
            } else if (passo == QLatin1String("broken")) {
                modMain::ConnessioneDB().esegui(
                    QStringLiteral("UPDATE Articoli SET Immagine = '/nessuna/vite.gif' WHERE IDArticolo = 2"));
            } else {
                cerca(scheda, passo);
            }
        }
        // Only the "figura" row expects a picture on the label. An empty value or a '/' path means
        // an empty pixmap.
        const bool vuota = memorizzata.isEmpty() || memorizzata.startsWith(QLatin1Char('/'));
        QCOMPARE(scheda.findChild<QLabel *>(QStringLiteral("picChild"))->pixmap().isNull(), vuota);
        premi(&scheda, QStringLiteral("cmdAzioni_0"));
        QCOMPARE(testi(dialoghi.messaggi), QStringList{"Variazione articolo effettuata!"});
        QCOMPARE(articolo(int(scheda.IDArticolo()), QStringLiteral("Immagine")),
                 memorizzata == QLatin1String("figura") ? m_figura : memorizzata);
    }

    void chiusuraEPassaggioAllaNuova()
    {
        FinestraPrincipale principale;
        auto *scheda = ui::apri<frmVariazioneArticolo>(ui::ModoApertura::Figlia, principale.finestra);
        // cmdAzioni_2 closes this card and opens the new-article card.
        premi(scheda, QStringLiteral("cmdAzioni_2"));
        // Running the deferred deletes lets the closed card drop out of the window registry before
        // it is checked.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        auto &registro = ui::RegistroFinestre::istanza();
        QVERIFY(registro.aperta(frmRegistraArticolo::staticMetaObject));
        QVERIFY(!registro.aperta(frmVariazioneArticolo::staticMetaObject));

        auto *nuova = ui::apri<frmVariazioneArticolo>(ui::ModoApertura::Figlia, principale.finestra);
        // Escape in the search box closes the card in the same way.
        premi(Qt::Key_Escape, tastieraSu(nuova->findChild<QLineEdit *>(QStringLiteral("txtChiaveRicerca"))));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!registro.aperta(frmVariazioneArticolo::staticMetaObject));
    }
};

QV_REGISTER_TEST(tst_frmVariazioneArticolo);
#include "tst_frmVariazioneArticolo.moc"
