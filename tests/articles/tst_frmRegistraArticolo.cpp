/*
 * Drives the article-registration card frmRegistraArticolo through Qt Test, with a fresh test
 * database for each test. init opens a DatabaseDiProva seeded with one article as the program's
 * connection, and cleanup closes every open window and then drops that database. Each test fills
 * the card's boxes, combos and picture through the support helpers, then presses its buttons. It
 * then checks the messages DialoghiScriptati captured in place of real dialogs, what the card
 * shows afterwards, and the rows read back from Articoli and ListiniPrezzi through the small SQL
 * helpers. Answers and file choices are set on DialoghiScriptati before the card acts, so they are
 * ready when the card asks.
 */
#include "support/ComandiFinestra.h"
#include "support/TastiDiModifica.h"
#include "support/ControlliSchedaArticolo.h"
#include "support/ArchivioPieno.h"
#include "support/DatabaseDiProva.h"
#include "support/DialoghiScriptati.h"
#include "support/FileSpeciali.h"
#include "support/OperazioneSorvegliata.h"
#include "support/FinestraPrincipale.h"
#include "support/FinestreAperte.h"
#include "support/GestiUtente.h"
#include "support/TestRegistry.h"

#include "articles/SchedaArticolo.h"
#include "articles/frmRegistraArticolo.h"
#include "articles/frmVariazioneArticolo.h"
#include "core/data/modMain.h"
#include "platform/ui/AperturaFinestre.h"
#include "platform/ui/RegistroFinestre.h"

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QMainWindow>

#include <QComboBox>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

using namespace testsupport;

namespace {
// The one row every test starts from. VITE-10 is the code the duplicate-code row of
// rifiutiPrimaDiScrivere collides with, and it is why conta() reads 1 whenever a save is refused.
const QString FixtureRegistrazione = QStringLiteral(
    "INSERT INTO Articoli (CodiceMagazzino, DescrizionePrincipale, IDCodiceIva) VALUES ('VITE-10', 'Vite', 1);");
} // namespace

// Each private slot is one Qt test. The private helpers read the database or act on a card, and
// each test builds its own card on the stack.
class tst_frmRegistraArticolo : public QObject
{
    Q_OBJECT

    std::unique_ptr<DatabaseDiProva> m_database;
    // Folder for the pictures immagine() writes. It lives as long as the test object, so a path
    // stored in Immagine still points to a file when the test reads it back.
    QTemporaryDir m_immagini;

    // Reads one SQL expression over the article's row. Both arguments are spliced into the text,
    // so a caller joins several columns with || and compares them all in one QCOMPARE.
    QString articolo(const QString &codice, const QString &colonne) const
    {
        return m_database->valore(QStringLiteral("SELECT %1 FROM Articoli WHERE CodiceMagazzino = '%2'").arg(colonne, codice));
    }
    // Joins the article's list prices with spaces in IDListino order, so ten lists read like "0 0
    // 0 120000 0 0 0 0 0 0". Prices come back as stored, e.g. 12 typed in list 4 reads 120000.
    QString prezziDi(const QString &codice) const
    {
        return m_database->valore(QStringLiteral(
            "SELECT group_concat(Prezzo, ' ') FROM (SELECT Prezzo FROM ListiniPrezzi p JOIN Articoli a "
            "ON a.IDArticolo = p.IDArticolo WHERE a.CodiceMagazzino = '%1' ORDER BY IDListino)").arg(codice));
    }
    // Starts at 1 because of the fixture row, so 1 after a save means nothing was added and 2
    // means one article was added.
    QString conta() const { return m_database->valore(QStringLiteral("SELECT COUNT(*) FROM Articoli")); }
    // Writes a solid dark-green BMP of the given size into m_immagini and returns its path, ready
    // to be queued with scegliFile.
    QString immagine(const QString &nome, QSize dimensione)
    {
        const QString percorso = m_immagini.filePath(nome);
        QImage figura(dimensione, QImage::Format_RGB32);
        figura.fill(Qt::darkGreen);
        figura.save(percorso, "BMP");
        return percorso;
    }
    // Typing what every save needs: a code and a main description.
    static void essenziali(frmRegistraArticolo &scheda, const QString &codice)
    {
        // campo(0) is the code box and campo(3) the main description, the two boxes the refusals
        // in rifiutiPrimaDiScrivere check.
        scrivi(&scheda, campo(0), codice);
        scrivi(&scheda, campo(3), QStringLiteral("Articolo ") + codice);
    }
    // Text that the card's SchedaArticolo reports for that index, e.g. 7 reads 00/00/0000 on a
    // fresh card.
    static QString testoScheda(frmRegistraArticolo &scheda, int indice) { return scheda.scheda()->testo(indice); }
    // The card in front, as the user has it, with the focus in the box: typing and Tab then reach
    // the box as from the keyboard.
    static QLineEdit *attiva(frmRegistraArticolo &scheda, const QString &nome)
    {
        scheda.show();
        // Price boxes sit on the tab with index 1, so the card switches to it before the box is
        // looked up and given the keyboard focus.
        if (nome.startsWith(QLatin1String("txtEuro")))
            vaiA(scheda, 1);
        QLineEdit *box = casella(&scheda, nome);
        tastieraSu(box);
        return box;
    }
    // Ctrl+V in the box with `testo` on the clipboard; the key carries the control character a
    // keyboard gives it.
    static void incolla(QLineEdit *box, const QString &testo)
    {
        QGuiApplication::clipboard()->setText(testo);
        QTest::sendKeyEvent(QTest::Click, tastieraSu(box), Qt::Key_V, QString(QChar(0x16)), Qt::ControlModifier);
    }

private slots:
    // Each test gets its own database holding only the fixture row. It is opened as the program's
    // connection, so the card and modMain::ConnessioneDB() both work on it.
    void init()
    {
        m_database = std::make_unique<DatabaseDiProva>(FixtureRegistrazione);
        m_database->apriComeConnessioneProgramma();
    }
    // Windows are closed before the database is reset, so no card left open outlives the
    // connection it was opened on.
    void cleanup()
    {
        chiudiFinestreAperte();
        m_database.reset();
    }

    // A fresh card opens on its first tab, with the default unit and VAT code, zeroed stock
    // figures, and input allowed only in the frames of the tab in front.
    void apertura()
    {
        frmRegistraArticolo scheda;
        scheda.show();
        QCOMPARE(scheda.windowTitle(), QStringLiteral("Inserimento articolo"));
        auto *schede = scheda.findChild<QTabWidget *>(QStringLiteral("SSTabSezioni"));
        QCOMPARE(schede->currentIndex(), 0);
        QCOMPARE(schede->tabText(0) + schede->tabText(1) + schede->tabText(2), QStringLiteral("ParametriListiniImmagine"));
        QCOMPARE(scheda.findChild<QComboBox *>(QStringLiteral("cboUnitaDiMisura"))->currentText(), QStringLiteral("Pz"));
        QCOMPARE(scheda.findChild<QComboBox *>(QStringLiteral("cboCodiciIVA"))->currentText(), QStringLiteral("A - 22%"));
        QCOMPARE(scheda.findChild<QLabel *>(QStringLiteral("lblDescrizioneListini_9"))->text(), QStringLiteral("  Listino 10"));
        QStringList magazzino;
        // Indexes 6 to 16: index 6 is empty, and the rest show zero dates as 00/00/0000 and zero
        // amounts as 0,00.
        for (int i = 6; i <= 16; ++i)
            magazzino << testoScheda(scheda, i);
        QCOMPARE(magazzino, QStringList({"", "00/00/0000", "00/00/0000", "0,00", "0,00", "00/00/0000", "0,00", "0,00",
                                         "0,00", "0,00", "0,00"}));
        // only the first tab's frames take input; the stock panels never do
        for (const char *nome : {"Frame1", "Frame2", "Frame3"})
            QVERIFY(scheda.findChild<QGroupBox *>(QString::fromLatin1(nome))->isEnabled());
        for (const char *nome : {"Frame4", "Frame5", "Frame6", "Frame7", "Frame8"})
            QVERIFY(!scheda.findChild<QGroupBox *>(QString::fromLatin1(nome))->isEnabled());
        // Switching to the second tab enables its Frame5 and disables the first tab's Frame1.
        // Frame4 stays disabled on both tabs.
        schede->setCurrentIndex(1);
        QVERIFY(scheda.findChild<QGroupBox *>(QStringLiteral("Frame5"))->isEnabled());
        QVERIFY(!scheda.findChild<QGroupBox *>(QStringLiteral("Frame1"))->isEnabled());
        QVERIFY(!scheda.findChild<QGroupBox *>(QStringLiteral("Frame4"))->isEnabled());

        // the disabled stock figures are drawn in the dark text of a read-only box, not greyed out
        auto *giacenza = scheda.findChild<QLineEdit *>(campo(16));
        const QImage figura = giacenza->grab().toImage();
        // Scans every pixel of the grabbed box for the darkest grey level. A value under 60 is
        // what this check takes as normal dark text rather than greyed-out text.
        int piuScuro = 255;
        for (int y = 0; y < figura.height(); ++y)
            for (int x = 0; x < figura.width(); ++x)
                piuScuro = qMin(piuScuro, qGray(figura.pixel(x, y)));
        QVERIFY2(piuScuro < 60, qPrintable(QStringLiteral("darkest pixel of the text: %1").arg(piuScuro)));
    }

    // Fills every box, picks a picture and saves. Answering No to the question that follows closes
    // the card.
    void registraEChiude()
    {
        DialoghiScriptati dialoghi;
        // The No is set up before the save because the question comes from inside the click on
        // cmdArticolo_0.
        dialoghi.rispondi(ui::Risposta::No);
        const QString figura = immagine(QStringLiteral("vite.bmp"), {20, 10});
        dialoghi.scegliFile(figura);
        frmRegistraArticolo scheda;
        scheda.show();
        scrivi(&scheda, campo(0), QStringLiteral("ab-1j'/x"));  // capitals; J and the apostrophe are refused
        scrivi(&scheda, campo(1), QStringLiteral("FORN-77"));
        scrivi(&scheda, campo(2), QStringLiteral("8001234567890"));
        scrivi(&scheda, campo(3), QStringLiteral("Bullone dell'anno"));
        scrivi(&scheda, campo(4), QStringLiteral("Zincato"));
        scrivi(&scheda, campo(5), QStringLiteral("Riga 1\nRiga 2"));
        scrivi(&scheda, campo(6), QStringLiteral("2,5"));
        // Index 5 of the unit combo is Kg, which the stored UnitaMisura below confirms.
        scheda.findChild<QComboBox *>(QStringLiteral("cboUnitaDiMisura"))->setCurrentIndex(5); // Kg
        scheda.findChild<QComboBox *>(QStringLiteral("cboCodiciIVA"))->setCurrentIndex(1);     // B - 10%
        vaiA(scheda, 1);
        scrivi(&scheda, prezzo(0), QStringLiteral("1234,5"));
        scrivi(&scheda, prezzo(9), QStringLiteral("0,9"));
        vaiA(scheda, 2);
        premi(&scheda, QStringLiteral("cmdImmagine"));
        // cmdArticolo_0 is the save button throughout this file.
        premi(&scheda, QStringLiteral("cmdArticolo_0"));

        // Only the follow-up question is shown: the save raised no refusal or error.
        QCOMPARE(dialoghi.messaggi.size(), 1);
        QCOMPARE(dialoghi.messaggi[0].testo,
                 QStringLiteral("Registrazione nuovo articolo effettuata! Vuoi inserire i dati di un'altro articolo?"));
        QCOMPARE(dialoghi.messaggi[0].pulsanti, ui::Pulsanti::SiNo);
        QCOMPARE(dialoghi.messaggi[0].titolo, QStringLiteral("Anagrafica Articoli"));
        // No answer to the question hides the card instead of emptying it.
        QVERIFY(!scheda.isVisible());
        // The code is looked up as the key filter left it: "ab-1j'/x" typed becomes AB-1/X. The
        // second VAT entry stores id 2, 2,5 is stored as 2.5, and the picture is stored by its
        // full path.
        QCOMPARE(articolo(QStringLiteral("AB-1/X"),
                          QStringLiteral("CodiceFornitore || '|' || CodiceBarreFornitore || '|' || DescrizionePrincipale "
                                         "|| '|' || DescrizioneSecondaria1 || '|' || DescrizioneSecondaria2 || '|' || "
                                         "UnitaMisura || '|' || IDCodiceIva || '|' || QuantitaMinima || '|' || Immagine")),
                 QStringLiteral("FORN-77|8001234567890|Bullone dell'anno|Zincato|Riga 1\nRiga 2|Kg|2|2.5|") + figura);
        // Every stock date and figure is stored as a zero or zero date, just as the fresh card
        // shows them.
        QCOMPARE(articolo(QStringLiteral("AB-1/X"),
                          QStringLiteral("DataPrimoCarico || DataUltimoCarico || DataUltimoScarico || '|' || CostoMedio "
                                         "|| CostoUltimo || Carico || Scarico || Giacenza || CaricoValore || ScaricoValore")),
                 QStringLiteral("0000-00-000000-00-000000-00-00|000.00.00.000"));
        // Prices are kept in ten-thousandths: 1234,5 in list 1 is stored as 12345000 and 0,9 in
        // list 10 as 9000. The eight lists left empty are stored as 0.
        QCOMPARE(prezziDi(QStringLiteral("AB-1/X")), QStringLiteral("12345000 0 0 0 0 0 0 0 0 9000"));
        // The hidden card is still alive here, so its box can be read after the save.
        QCOMPARE(casella(&scheda, prezzo(4))->text(), QStringLiteral("0,00")); // the zero that was stored
    }

    // Yes: the card empties itself; a second article stores no picture unless one is chosen anew.
    void rispostaSiPerUnAltroArticolo()
    {
        DialoghiScriptati dialoghi;
        // Only one file is queued, so the second article below has nothing to pick and keeps no
        // picture.
        dialoghi.scegliFile(immagine(QStringLiteral("a.bmp"), {8, 8}));
        frmRegistraArticolo scheda;
        scheda.show();
        essenziali(scheda, QStringLiteral("PRIMO"));
        scheda.findChild<QComboBox *>(QStringLiteral("cboCodiciIVA"))->setCurrentIndex(2);
        scheda.findChild<QComboBox *>(QStringLiteral("cboUnitaDiMisura"))->setCurrentIndex(3);
        vaiA(scheda, 1);
        scrivi(&scheda, prezzo(2), QStringLiteral("5"));
        vaiA(scheda, 2);
        premi(&scheda, QStringLiteral("cmdImmagine"));
        premi(&scheda, QStringLiteral("cmdArticolo_0"));

        // No answer is set up here, and the card stays visible, back on its first tab.
        QVERIFY(scheda.isVisible());
        QCOMPARE(scheda.findChild<QTabWidget *>(QStringLiteral("SSTabSezioni"))->currentIndex(), 0);
        // Code, description and minimum quantity are cleared; the stock figures and prices return
        // to their fresh forms.
        QCOMPARE(testoScheda(scheda, 0) + testoScheda(scheda, 3) + testoScheda(scheda, 6), QString());
        QCOMPARE(testoScheda(scheda, 7), QStringLiteral("00/00/0000"));
        QCOMPARE(testoScheda(scheda, 16), QStringLiteral("0,00"));
        QCOMPARE(casella(&scheda, prezzo(2))->text(), QString());
        QCOMPARE(scheda.findChild<QComboBox *>(QStringLiteral("cboUnitaDiMisura"))->currentText(), QStringLiteral("Pz"));
        QCOMPARE(scheda.findChild<QComboBox *>(QStringLiteral("cboCodiciIVA"))->currentText(), QStringLiteral("A - 22%"));
        // The picture label is emptied too, which is why SECONDO is stored with no picture.
        QVERIFY(scheda.findChild<QLabel *>(QStringLiteral("picChild"))->pixmap().isNull());

        essenziali(scheda, QStringLiteral("SECONDO"));
        premi(&scheda, QStringLiteral("cmdArticolo_0"));
        // PRIMO: unit index 3 gave Cm, VAT index 2 gave id 3, and a picture was stored (the 1).
        // SECONDO kept the defaults Pz and id 1 and an empty Immagine.
        QCOMPARE(articolo(QStringLiteral("PRIMO"), QStringLiteral("UnitaMisura || IDCodiceIva || (Immagine <> '')")),
                 QStringLiteral("Cm31"));
        QCOMPARE(articolo(QStringLiteral("SECONDO"), QStringLiteral("UnitaMisura || IDCodiceIva || Immagine")),
                 QStringLiteral("Pz1"));
        // The price typed for PRIMO does not carry over: all ten lists of SECONDO are 0.
        QCOMPARE(prezziDi(QStringLiteral("SECONDO")), QStringLiteral("0 0 0 0 0 0 0 0 0 0"));
    }

    // Rows that must stop the save before anything is written. The code check ignores blanks and
    // case, so "vite-10" collides with the fixture's VITE-10.
    void rifiutiPrimaDiScrivere_data()
    {
        QTest::addColumn<QString>("codice");
        QTest::addColumn<QString>("descrizione");
        QTest::addColumn<QString>("messaggio");
        QTest::newRow("no code") << "" << "Vite" << "Manca il codice articolo!";
        QTest::newRow("a code of blanks is none") << "   " << "Vite" << "Manca il codice articolo!";
        QTest::newRow("no description") << "X1" << "" << "Manca la descrizione dell'articolo!";
        QTest::newRow("code of another article, other case")
            << "vite-10" << "Vite"
            << "Impossibile eseguire l'inserimento in quanto il CODICE ARTICOLO indicato\nè già in uso per un altro articolo!";
    }
    void rifiutiPrimaDiScrivere()
    {
        QFETCH(QString, codice);
        QFETCH(QString, descrizione);
        QFETCH(QString, messaggio);
        DialoghiScriptati dialoghi;
        frmRegistraArticolo scheda;
        scheda.show();
        casella(&scheda, campo(0))->setText(codice); // as pasted: the key filter would turn it to capitals
        scrivi(&scheda, campo(3), descrizione);
        premi(&scheda, QStringLiteral("cmdArticolo_0"));
        QCOMPARE(dialoghi.messaggi.size(), 1);
        QCOMPARE(dialoghi.messaggi[0].testo, messaggio);
        QCOMPARE(dialoghi.messaggi[0].icona, ui::Icona::Informazione);
        QCOMPARE(dialoghi.messaggi[0].titolo, QStringLiteral("Anagrafica Articoli"));
        // A refused save writes nothing.
        QCOMPARE(conta(), QStringLiteral("1"));
        QCOMPARE(testoScheda(scheda, 3), descrizione); // what was typed stays
        // A refused save leaves no transaction open on the program's connection.
        QVERIFY(!modMain::ConnessioneDB().inTransazione());
    }

    // The code is stored as it is looked for in the documents: without the blanks around it; the
    // ones inside stay.
    void codiceSenzaSpaziIntorno()
    {
        DialoghiScriptati dialoghi;
        dialoghi.rispondi(ui::Risposta::No);
        frmRegistraArticolo scheda;
        scheda.show();
        // "   12 A  " is saved as "12 A", four characters, which the exact-match lookup below
        // finds.
        essenziali(scheda, QStringLiteral("   12 A  "));
        premi(&scheda, QStringLiteral("cmdArticolo_0"));
        // Two rows: the fixture plus the article just saved.
        QCOMPARE(conta(), QStringLiteral("2"));
        QCOMPARE(articolo(QStringLiteral("12 A"), QStringLiteral("length(CodiceMagazzino)")), QStringLiteral("4"));
    }

    // Expected values are the stored QuantitaMinima read back as text. 12,25 is stored as 12.25
    // and the grouped 1.000.000.000.000.000 as 1.0e+15. A point only groups thousands, so "0.5" is
    // not a number here.
    void quantitaMinima_data()
    {
        QTest::addColumn<QString>("testo");
        QTest::addColumn<QString>("memorizzata"); // "" when nothing is stored
        QTest::newRow("empty counts as 0") << "" << "0.0";
        QTest::newRow("blanks count as 0") << "  " << "0.0";
        QTest::newRow("decimal comma") << "12,25" << "12.25";
        QTest::newRow("five decimals, not rounded") << "0,12345" << "0.12345";
        QTest::newRow("beyond any amount") << "1.000.000.000.000.000" << "1.0e+15";
        QTest::newRow("a point that groups nothing") << "0.5" << "";
        QTest::newRow("not a number") << "dieci" << "";
    }
    void quantitaMinima()
    {
        QFETCH(QString, testo);
        QFETCH(QString, memorizzata);
        DialoghiScriptati dialoghi;
        dialoghi.rispondi(ui::Risposta::No);
        frmRegistraArticolo scheda;
        scheda.show();
        essenziali(scheda, QStringLiteral("Q1"));
        scrivi(&scheda, campo(6), testo);
        premi(&scheda, QStringLiteral("cmdArticolo_0"));
        // Rows with a stored value end here; the others check the refusal path below.
        if (!memorizzata.isEmpty()) {
            QCOMPARE(articolo(QStringLiteral("Q1"), QStringLiteral("QuantitaMinima")), memorizzata);
            return;
        }
        QCOMPARE(conta(), QStringLiteral("1"));
        QCOMPARE(dialoghi.messaggi.size(), 1);
        // The error text quotes the typed text as it was, through arg, and names the card's module
        // and routine.
        QCOMPARE(dialoghi.messaggi[0].testo,
                 QString::fromUtf8("Si e' verificato il seguente errore: \n13-Tipo non corrispondente nel campo \"Quantità "
                                   "Minima\": \"%1\" non e' un numero ammesso.\nModulo: frmRegistraArticolo\nRoutine: "
                                   "RegistraNuovoArticolo")
                     .arg(testo));
        QCOMPARE(dialoghi.messaggi[0].titolo, QStringLiteral("Errore - Quorvel"));
        QCOMPARE(dialoghi.messaggi[0].icona, ui::Icona::Critica);
        // On the error the card stays open with what was typed.
        QVERIFY(scheda.isVisible());
        QVERIFY(!modMain::ConnessioneDB().inTransazione());
    }

    // A price that is no amount ("1234.56", "1.2") is refused by its box as the save reads it, with
    // the box's own message (no error number, module or routine): nothing is registered, the box
    // keeps the price it had, and corrected the same card saves.
    void prezzoNonValidoNonRegistraNulla()
    {
        DialoghiScriptati dialoghi;
        frmRegistraArticolo scheda;
        scheda.show();
        essenziali(scheda, QStringLiteral("P1"));
        vaiA(scheda, 1);
        // "1.2" has a point that groups no thousands. The box refuses it only when the save reads
        // it, not while it is typed.
        scrivi(&scheda, prezzo(3), QStringLiteral("1.2"));
        premi(&scheda, QStringLiteral("cmdArticolo_0"));
        // Runs the events still waiting, so the refusal has finished before the checks read the
        // database and the focus.
        QCoreApplication::processEvents();
        QCOMPARE(conta(), QStringLiteral("1"));
        // Neither the article nor any of its prices was written: the refusal stops the save whole.
        QCOMPARE(m_database->valore(QStringLiteral("SELECT COUNT(*) FROM ListiniPrezzi")), QStringLiteral("0"));
        QCOMPARE(dialoghi.testi(), QStringList{"Attenzione! Il campo \"Prezzo del listino 4\" non accetta \"1.2\": il punto "
                                               "separa le migliaia (1.234,56), la virgola i decimali.\nIl campo resta vuoto."});
        QCOMPARE(dialoghi.messaggi[0].titolo, QStringLiteral("Inserimento articolo"));
        // The refused box is left empty, as the message says, and gets the focus back.
        QCOMPARE(casella(&scheda, prezzo(3))->text(), QString());
        QCOMPARE(QApplication::focusWidget(), casella(&scheda, prezzo(3)));
        QCOMPARE(testoScheda(scheda, 0), QStringLiteral("P1"));
        QVERIFY(!modMain::ConnessioneDB().inTransazione());

        // corrected, the same card saves
        dialoghi.rispondi(ui::Risposta::No);
        scrivi(&scheda, prezzo(3), QStringLiteral("12"));
        premi(&scheda, QStringLiteral("cmdArticolo_0"));
        // 12 in list 4 is stored as 120000.
        QCOMPARE(prezziDi(QStringLiteral("P1")), QStringLiteral("0 0 0 120000 0 0 0 0 0 0"));
    }

    // A price is written in its form as its box is left; one that is no amount is refused as the box
    // is left, and a key that can never make one as it is typed, the box keeping the price it had; a
    // digit typed once the message is answered begins a new price.
    void prezzoAllUscitaDalCampo_data()
    {
        QTest::addColumn<QString>("digitato");
        QTest::addColumn<QString>("mostrato");
        QTest::addColumn<QString>("messaggio");
        // Rows: 1234,5 is shown as 1.234,50, and empty is filled in as 0,00. In "12a" the letter
        // is dropped, and in "1,5,2" the second comma is refused. The 2 typed after the message
        // then starts a new price, which ends as 2,00.
        QTest::newRow("formatted") << "1234,5" << "1.234,50" << "";
        QTest::newRow("empty") << "" << "0,00" << "";
        QTest::newRow("negative") << "-3" << "-3,00" << "";
        QTest::newRow("no amount, refused as it is left")
            << "1.2" << ""
            << "Attenzione! Il campo \"Prezzo del listino 1\" non accetta \"1.2\": il punto separa le migliaia (1.234,56), "
               "la virgola i decimali.\nIl campo resta vuoto.";
        QTest::newRow("letters dropped") << "12a" << "12,00" << "";
        QTest::newRow("second comma refused")
            << "1,5,2" << "2,00"
            << "Impossibile inserire il testo nel campo \"Prezzo del listino 1\": il campo accetta una sola virgola, prima "
               "dei decimali.";
    }
    void prezzoAllUscitaDalCampo()
    {
        QFETCH(QString, digitato);
        QFETCH(QString, mostrato);
        DialoghiScriptati dialoghi;
        frmRegistraArticolo scheda;
        // attiva shows the card, moves to the price tab and puts the focus in the first price box.
        QLineEdit *box = attiva(scheda, prezzo(0));
        scrivi(box, digitato);
        // Clicking the next price box is what leaves the first one and makes it write or refuse
        // its price.
        clic(casella(&scheda, prezzo(1)));
        QCoreApplication::processEvents();
        QCOMPARE(box->text(), mostrato);
        QFETCH(QString, messaggio);
        // A row with an empty message expects no dialog at all.
        QCOMPARE(dialoghi.testi(), messaggio.isEmpty() ? QStringList() : QStringList{messaggio});
    }

    // Amounts of any size the column holds are read whole as typed, shown whole when the box is
    // left and stored exactly.
    void importiGrandi_data()
    {
        QTest::addColumn<QString>("digitato");
        QTest::addColumn<QString>("mostrato");
        QTest::addColumn<QString>("memorizzato");
        // Stored values are the amount times 10000: 1234567,89 becomes 12345678900.
        QTest::newRow("millions") << "1234567,89" << "1.234.567,89" << "12345678900";
        QTest::newRow("tens of millions") << "99999999,99" << "99.999.999,99" << "999999999900";
        QTest::newRow("negative millions") << "-1234567,89" << "-1.234.567,89" << "-12345678900";
        QTest::newRow("already grouped") << "1.009.999,99" << "1.009.999,99" << "10099999900";
        // The largest amount the column holds, shown grouped, with its stored value.
        QTest::newRow("the largest the column holds") << "922337203685477,58" << "922.337.203.685.477,58"
                                                      << "9223372036854775800";
    }
    void importiGrandi()
    {
        QFETCH(QString, digitato);
        QFETCH(QString, mostrato);
        QFETCH(QString, memorizzato);
        DialoghiScriptati dialoghi;
        dialoghi.rispondi(ui::Risposta::No);
        frmRegistraArticolo scheda;
        scheda.show();
        essenziali(scheda, QStringLiteral("G1"));
        QLineEdit *box = attiva(scheda, prezzo(6));
        digita(box, digitato);
        // Tab leaves the box: the focus moves to the next list's box and the price is written
        // grouped.
        premi(Qt::Key_Tab, tastieraSu(box));
        QCOMPARE(QApplication::focusWidget(), casella(&scheda, prezzo(7)));
        QCOMPARE(box->text(), mostrato);
        premi(&scheda, QStringLiteral("cmdArticolo_0"));
        // The single message is the question after the save, so the large amount raised nothing.
        QCOMPARE(dialoghi.messaggi.size(), 1); // only the question that follows a save
        QCOMPARE(prezziDi(QStringLiteral("G1")), QStringLiteral("0 0 0 0 0 0 %1 0 0 0").arg(memorizzato));
    }

    // An entry longer than any amount is refused whole, typed or pasted, with a message naming the
    // box and titled with the card's caption; what the box held stays as it was.
    void importoTroppoLungo_data()
    {
        QTest::addColumn<QString>("gia");      // the box's price before
        QTest::addColumn<QString>("entrata");
        QTest::addColumn<bool>("incollata");
        QTest::addColumn<QString>("motivo");
        // The longest amount text: 23 characters counting sign, points and comma. One more digit
        // after it would be a third decimal.
        const QString massimo = QStringLiteral("-922.337.203.685.477,58");
        QTest::newRow("one key past the longest amount") << "" << massimo + QLatin1Char('1') << false
                                                         << "il campo accetta al massimo 2 cifre decimali";
        // Thirty nines can never fit the range, whatever is typed after them.
        QTest::newRow("digits past the largest amount")
            << "" << QString(30, QLatin1Char('9')) << false
            << "un importo deve essere compreso tra -922.337.203.685.477,58 e 922.337.203.685.477,58";
        // 28 characters pasted over the price 12, past the 23-character limit.
        QTest::newRow("pasted") << "12" << "1.000.000.000.000.000.000,00" << true
                                << "un importo non puo' superare i 23 caratteri";
    }
    void importoTroppoLungo()
    {
        QFETCH(QString, gia);
        QFETCH(QString, entrata);
        QFETCH(bool, incollata);
        QFETCH(QString, motivo);
        DialoghiScriptati dialoghi;
        frmRegistraArticolo scheda;
        QLineEdit *box = attiva(scheda, prezzo(2));
        digita(box, gia);
        premi(Qt::Key_Tab, tastieraSu(box)); // left: the box's price, written in its form
        // The price as the box wrote it on leaving, which every refusal below must leave
        // untouched.
        const QString resta = box->text();
        tastieraSu(box);
        // Pasting sends Ctrl+V with the text on the clipboard; typing sends the keys one after
        // another.
        if (incollata)
            incolla(box, entrata);
        else
            digitaDiSeguito(entrata, tastieraSu(box)); // quicker than the message comes
        QCoreApplication::processEvents();
        // The whole entry is refused, not just the part past the limit.
        QCOMPARE(box->text(), resta);
        // Exactly one message, even though many keys went past the limit.
        QCOMPARE(dialoghi.messaggi.size(), 1);
        QCOMPARE(dialoghi.messaggi[0].testo,
                 QStringLiteral("Impossibile inserire il testo nel campo \"Prezzo del listino 3\": %1.").arg(motivo));
        QCOMPARE(dialoghi.messaggi[0].titolo, QStringLiteral("Inserimento articolo"));
        QCOMPARE(dialoghi.messaggi[0].icona, ui::Icona::Informazione);
    }

    // The box's own menu is not leaving a price box: an empty price is not filled in meanwhile, and
    // "Incolla" puts the text in it as it is; leaving the box writes the price whole.
    void incollaDalMenuNelPrezzo()
    {
        DialoghiScriptati dialoghi;
        frmRegistraArticolo scheda;
        QLineEdit *box = attiva(scheda, prezzo(0));
        // Waits until the card is the active window before the box's context menu is used.
        QVERIFY(QTest::qWaitForWindowActive(&scheda));
        // An empty result from incollaDalMenu is what the test takes as a menu paste that went
        // through.
        QCOMPARE(incollaDalMenu(box, QStringLiteral("2,50")), QString());
        QCOMPARE(box->text(), QStringLiteral("2,50"));
        QVERIFY(dialoghi.messaggi.isEmpty());
        // Moving into the next price box leaves this one. 2,50 is already in the price's form, so
        // it stays as it is.
        attiva(scheda, prezzo(1));
        QCOMPARE(box->text(), QStringLiteral("2,50"));
    }

    // The key filter names a price box as its length limit does: by the list it belongs to, not by
    // the number beside it.
    void prezzoNominatoDalFiltro()
    {
        DialoghiScriptati dialoghi;
        frmRegistraArticolo scheda;
        QLineEdit *box = attiva(scheda, prezzo(0));
        // "1,2,3" has a second comma, so the paste is refused whole and the box stays empty. The
        // message names the first price box as list 1.
        incolla(box, QStringLiteral("1,2,3"));
        QCoreApplication::processEvents();
        QCOMPARE(box->text(), QString());
        QCOMPARE(dialoghi.testi(), QStringList{"Impossibile inserire il testo nel campo \"Prezzo del listino 1\": il "
                                               "campo accetta una sola virgola, prima dei decimali."});
    }

    // A value of the minimum quantity (a box of free text) that cannot be read for its type or range
    // stops the save with error 13, naming the box.
    void valoriNonLeggibili_data()
    {
        QTest::addColumn<QString>("nome");
        QTest::addColumn<QString>("entrata");
        QTest::addColumn<bool>("incollata");
        QTest::addColumn<QString>("errore");
        // (A price that is no amount never gets this far: its box refuses it, prezzoNonValidoNonRegistraNulla.)
        const QString scheda = QStringLiteral("\nModulo: frmRegistraArticolo\nRoutine: RegistraNuovoArticolo");
        // A 1 followed by 400 zeros is larger than any double, so it cannot be read as the minimum
        // quantity.
        const QString oltreUnDouble = QStringLiteral("1") + QString(400, QLatin1Char('0'));
        QTest::newRow("minimum quantity beyond a double")
            << campo(6) << oltreUnDouble << false
            << QString::fromUtf8("13-Tipo non corrispondente nel campo \"Quantità Minima\": \"%1\" non e' un "
                                 "numero ammesso.").arg(oltreUnDouble) + scheda;
        QTest::newRow("letters in the minimum quantity")
            << campo(6) << "abc" << false
            << QString::fromUtf8("13-Tipo non corrispondente nel campo \"Quantità Minima\": \"abc\" non e' un numero "
                                 "ammesso.") + scheda;
    }
    void valoriNonLeggibili()
    {
        QFETCH(QString, nome);
        QFETCH(QString, entrata);
        QFETCH(bool, incollata);
        QFETCH(QString, errore);
        DialoghiScriptati dialoghi;
        frmRegistraArticolo scheda;
        scheda.show();
        essenziali(scheda, QStringLiteral("N1"));
        // The minimum-quantity box is on the first tab, so attiva does not switch tabs for it.
        QLineEdit *box = attiva(scheda, nome);
        if (incollata)
            incolla(box, entrata);
        else
            digita(box, entrata);
        premi(Qt::Key_Tab, tastieraSu(box));
        QCOMPARE(box->text(), entrata); // what cannot be read stays as typed
        premi(&scheda, QStringLiteral("cmdArticolo_0"));
        QCOMPARE(dialoghi.messaggi.size(), 1);
        QCOMPARE(dialoghi.messaggi[0].testo, QStringLiteral("Si e' verificato il seguente errore: \n") + errore);
        QCOMPARE(dialoghi.messaggi[0].titolo, QStringLiteral("Errore - Quorvel"));
        // The save stopped with error 13 and added no article.
        QCOMPARE(conta(), QStringLiteral("1"));
        QVERIFY(!modMain::ConnessioneDB().inTransazione());
    }

    // A full disk is the file's fault, not the entries': the card does not ask to check them.
    void discoPienoNonIncolpaICampi()
    {
        DialoghiScriptati dialoghi;
        frmRegistraArticolo scheda;
        scheda.show();
        // rows like the card's: no bar code, no supplier's code, the first VAT code
        riempiArchivio(QStringLiteral("INSERT INTO Articoli (CodiceMagazzino, CodiceFornitore, CodiceBarreFornitore, "
                                      "DescrizionePrincipale, IDCodiceIva) VALUES (?, '', '', 'Articolo PIENO', 1)"));
        // The count is taken after filling, so the check below shows that the refused save added
        // nothing.
        const QString articoli = conta();
        essenziali(scheda, QStringLiteral("PIENO-999999"));
        premi(&scheda, QStringLiteral("cmdArticolo_0"));
        QCOMPARE(conta(), articoli);
        // Two messages: first the storage error raised in clsArticolo's RegistraArticolo, then the
        // card's own. Neither asks to check the entries.
        QCOMPARE(dialoghi.messaggi.size(), 2);
        QVERIFY(dialoghi.messaggi[0].testo.startsWith(QLatin1String("Si e' verificato il seguente errore: \n13-")));
        QVERIFY(dialoghi.messaggi[0].testo.endsWith(QLatin1String("Nel modulo: clsArticolo\nNella routine: RegistraArticolo")));
        QCOMPARE(dialoghi.messaggi[1].testo, QStringLiteral("Errore nella registrazione dell'articolo."));
        QCOMPARE(dialoghi.messaggi[1].titolo, QStringLiteral("Anagrafica Articoli"));
        // The code stays in its box after the failure.
        QCOMPARE(testoScheda(scheda, 0), QStringLiteral("PIENO-999999"));
        QVERIFY(!modMain::ConnessioneDB().inTransazione());
    }

    // Delete and the other editing keys work in the card's filtered boxes (the code in capitals,
    // the ten prices) as in a box without filter, whatever text the keys carry.
    void tastiDiModificaNeiCampiFiltrati()
    {
        frmRegistraArticolo scheda;
        scheda.show();
        QStringList provate;
        // differenzeNeiCampiFiltrati lists the boxes it tried in provate and returns the
        // differences it found; an empty result means none.
        QCOMPARE(differenzeNeiCampiFiltrati(&scheda, provate).join(QLatin1Char('\n')), QString());
        // The code box and the ten price boxes, in order.
        QCOMPARE(provate.join(QLatin1Char(' ')),
                 QStringLiteral("txtArticolo_0 txtEuro_0 txtEuro_1 txtEuro_2 txtEuro_3 "
                                "txtEuro_4 txtEuro_5 txtEuro_6 txtEuro_7 txtEuro_8 txtEuro_9"));
    }

    // Four choices are queued, one used per press of cmdImmagine: small, wide, a non-picture, and
    // an empty path, which the card treats as a cancel.
    void immagine()
    {
        DialoghiScriptati dialoghi;
        const QString piccola = immagine(QStringLiteral("piccola.bmp"), {10, 10});
        const QString larga = immagine(QStringLiteral("larga.bmp"), {3000, 10});
        const QString nonImmagine = m_immagini.filePath(QStringLiteral("testo.jpg"));
        QFile file(nonImmagine);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("non sono un'immagine");
        file.close();
        for (const QString &scelta : {piccola, larga, nonImmagine, QString()})
            dialoghi.scegliFile(scelta);
        frmRegistraArticolo scheda;
        scheda.show();
        vaiA(scheda, 2);
        auto *figura = scheda.findChild<QLabel *>(QStringLiteral("picChild"));
        auto *orizzontale = scheda.findChild<QScrollBar *>(QStringLiteral("hsbWidht"));
        auto *verticale = scheda.findChild<QScrollBar *>(QStringLiteral("vsbHeight"));

        premi(&scheda, QStringLiteral("cmdImmagine"));
        // The first file request carries the dialog title the card asks with.
        QCOMPARE(dialoghi.richiesteFile.value(0).titolo, QStringLiteral("Selezione immagine articolo"));
        QCOMPARE(figura->size(), QSize(10, 10));
        // A 10x10 picture fits, so both scroll bars are disabled.
        QVERIFY(!orizzontale->isEnabled() && !verticale->isEnabled());

        premi(&scheda, QStringLiteral("cmdImmagine"));
        QCOMPARE(figura->width(), 3000);
        QVERIFY(orizzontale->isEnabled() && !verticale->isEnabled());
        // The visible width runs from the container's content edge to the vertical bar. The
        // horizontal maximum is the part of the 3000-pixel picture beyond it.
        const int visibile = verticale->x() - scheda.findChild<QWidget *>(QStringLiteral("picContainer"))->contentsRect().left();
        QCOMPARE(orizzontale->maximum(), 3000 - visibile);
        orizzontale->setValue(100);
        // Scrolling to 100 moves the label 100 pixels left inside the container.
        QCOMPARE(figura->x() - scheda.findChild<QWidget *>(QStringLiteral("picContainer"))->contentsRect().left(), -100);

        premi(&scheda, QStringLiteral("cmdImmagine")); // not a picture: refused, the wide one stays
        QCOMPARE(dialoghi.messaggi.size(), 1);
        // The refusal message names the file that was picked.
        QVERIFY(dialoghi.messaggi[0].testo.contains(nonImmagine));
        QCOMPARE(figura->width(), 3000);
        // The refused file changes neither the label nor the stored path: the wide picture stays.
        QCOMPARE(scheda.scheda()->PercorsoImmagine(), larga);

        premi(&scheda, QStringLiteral("cmdImmagine")); // cancelled: no picture
        QVERIFY(figura->pixmap().isNull());
        QCOMPARE(scheda.scheda()->PercorsoImmagine(), QString());
    }

    // A special file chosen as the picture is refused by name at once: nothing waits for a writer
    // or reads a device to its end, and the picture a save stores stays the one before.
    void immagineDaFileSpeciale_data() { righeFileSpeciali(); }
    void immagineDaFileSpeciale()
    {
        QFETCH(int, tipo);
        QFETCH(QString, motivo);
        QTemporaryDir cartella;
        const QString scelto = cartella.filePath(QStringLiteral("scelta.jpg"));
        QVERIFY(creaFileSpeciale(FileSpeciale(tipo), scelto));
        const QString prima = immagine(QStringLiteral("prima.bmp"), {10, 10});
        frmRegistraArticolo scheda;
        scheda.show();
        vaiA(scheda, 2);
        // The work runs under eseguiSorvegliato, and the test requires its concluso flag, so a
        // choice that never returns fails the test.
        const EsitoSorvegliato esito = eseguiSorvegliato([&] {
            DialoghiScriptati dialoghi;
            dialoghi.scegliFile(prima);
            dialoghi.scegliFile(scelto);
            premi(&scheda, QStringLiteral("cmdImmagine"));
            // The first press loads the 10x10 picture. The second picks the special file, which
            // must be refused while the first picture stays.
            premi(&scheda, QStringLiteral("cmdImmagine"));
            const QSize figura = scheda.findChild<QLabel *>(QStringLiteral("picChild"))->size();
            // Path, label size and every message are joined with separators, so one string comes
            // out of the lambda and is split apart again below.
            return QStringList{scheda.scheda()->PercorsoImmagine(), QStringLiteral("%1x%2").arg(figura.width()).arg(figura.height()),
                               dialoghi.testi().join(QStringLiteral("\n--\n"))}
                .join(QStringLiteral("\n==\n"));
        });
        QVERIFY2(esito.concluso, qPrintable(esito.testo));
        const QStringList esiti = esito.testo.split(QStringLiteral("\n==\n"));
        // The stored path is still the picture chosen before.
        QCOMPARE(esiti.value(0), prima);
        QCOMPARE(esiti.value(1), QStringLiteral("10x10"));
        const QString messaggio = esiti.value(2);
        QVERIFY2(messaggio.startsWith(QStringLiteral("Impossibile visualizzare il file indicato come immagine dell'articolo:\n")),
                 qPrintable(messaggio));
        // The message names the chosen file followed by the reason the data row gives for its
        // kind.
        QVERIFY2(messaggio.contains(scelto + QLatin1Char(' ') + motivo), qPrintable(messaggio));
        // No message separator appears, so exactly one message was shown.
        QVERIFY2(!messaggio.contains(QStringLiteral("\n--\n")), qPrintable(messaggio)); // one message
    }

    void annullaChiudeSenzaScrivere()
    {
        frmRegistraArticolo scheda;
        scheda.show();
        essenziali(scheda, QStringLiteral("MAI"));
        // Escape in the description box closes the card; the code and description typed are not
        // stored.
        premi(Qt::Key_Escape, tastieraSu(casella(&scheda, campo(3))));
        QVERIFY(!scheda.isVisible());
        QCOMPARE(conta(), QStringLiteral("1"));
    }

    void ricercaApreLaVariazione()
    {
        FinestraPrincipale principale;
        // Opened as a child of the main window through ui::apri, so RegistroFinestre tracks it.
        auto *scheda = ui::apri<frmRegistraArticolo>(ui::ModoApertura::Figlia, principale.finestra);
        QVERIFY(scheda);
        // cmdArticolo_2 is the search button that opens the variation card in place of this one.
        premi(scheda, QStringLiteral("cmdArticolo_2"));
        // Runs the pending deferred deletes, so the registration card is gone before the registry
        // is asked about it.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(ui::RegistroFinestre::istanza().aperta(frmVariazioneArticolo::staticMetaObject));
        QVERIFY(!ui::RegistroFinestre::istanza().aperta(frmRegistraArticolo::staticMetaObject));
    }
};

// Registers the class with the suite's test registry. The moc include is needed because Q_OBJECT
// is declared in this source file.
QV_REGISTER_TEST(tst_frmRegistraArticolo);
#include "tst_frmRegistraArticolo.moc"
