/*
 * Tests the window for entering a new warehouse load by driving its named widgets as a user would.
 * Each slot builds a fresh AmbienteMagazzino and a Finestra over it, fills header and line boxes,
 * and presses the buttons. It then checks the boxes, the lines list lvwDettagli, the messages
 * recorded in a.dialoghi, and the rows written to the database. Messages pile up through a slot,
 * so later checks count them or skip the earlier ones with mid(). Any answer to a question is
 * queued with rispondi before the button that asks is pressed, and data-driven slots fetch the
 * columns their _data method declares.
 */
#include "support/ComandiFinestra.h"
#include "support/GestiUtente.h"
#include "support/PuntiNeiNumeri.h"
#include "support/TastiDiModifica.h"
#include "support/RigaInModificaAttesa.h"
#include "support/TestRegistry.h"

#include "AmbienteMagazzino.h"
#include "core/data/modMain.h"
#include "documents/data/TestoData.h"
#include "warehouse/data/ElencoDettagliMagazzino.h"
#include "warehouse/frmRegistraMovimentiMagazzino.h"

#include <QApplication>
#include <QGroupBox>
#include <QTest>
#include <QTreeView>

using namespace testsupport;
using testmagazzino::AmbienteMagazzino;
using testmagazzino::f3;
using testmagazzino::Finestra;
using testmagazzino::rigaScontata;
using testmagazzino::scriviEEsci;
using testmagazzino::testata;

namespace {

// Joins the display text of every column of one list row with '|', so a whole line compares as one
// string, e.g. "VITE10|Vite zincata 10|2|7,28|10|10|10|14,57|N". It reads the model, so it does
// not depend on what the view has scrolled into sight.
QString testoRiga(const QWidget *f, int riga)
{
    // An index past the last row is invalid and its data converts to an empty string, so asking
    // for a missing row yields only separators, never a crash.
    const QAbstractItemModel *m = controllo<QTreeView>(f, QStringLiteral("lvwDettagli"))->model();
    QStringList celle;
    for (int c = 0; c < m->columnCount(); ++c)
        celle << m->index(riga, c).data().toString();
    return celle.join(QLatin1Char('|'));
}

// Number of lines the list holds, used to prove a refused or deleted line never reached it.
int righe(const QWidget *f)
{
    return controllo<QTreeView>(f, QStringLiteral("lvwDettagli"))->model()->rowCount();
}

} // namespace

class tst_frmRegistraMovimentiMagazzino : public QObject
{
    Q_OBJECT

private slots:
    // A fresh window: empty totals, today's operation date, the button captions and the nine
    // column headings, all with no message shown.
    void apertura()
    {
        AmbienteMagazzino a;
        Finestra f(a);
        QCOMPARE(f->windowTitle(), QStringLiteral("Carico articoli magazzino"));
        // Compared through the same date formatter the window uses, so the check holds whatever
        // day the test runs.
        QCOMPARE(casella(f, QStringLiteral("txtDataOperazione"))->text(), documenti::TestoData(QDate::currentDate()));
        QCOMPARE(casella(f, QStringLiteral("txtNumeroRighe"))->text(), QStringLiteral("0"));
        QCOMPARE(casella(f, QStringLiteral("txtTotaleImportoRigheDocumento"))->text(), QStringLiteral("0,00"));
        QCOMPARE(casella(f, QStringLiteral("txtCodiceArticolo"))->toolTip(),
                 QStringLiteral("F3 = Ricerca | *** = Descrizione libera"));
        QCOMPARE(controllo<QPushButton>(f, QStringLiteral("cmdDocumento_0"))->text(), QStringLiteral("&Registra"));
        QCOMPARE(controllo<QPushButton>(f, QStringLiteral("cmdDocumento_1"))->text(), QStringLiteral("Annulla"));
        const QAbstractItemModel *m = controllo<QTreeView>(f, QStringLiteral("lvwDettagli"))->model();
        QStringList intestazioni;
        for (int c = 0; c < m->columnCount(); ++c)
            intestazioni << m->headerData(c, Qt::Horizontal).toString();
        // These nine headings are the nine cells testoRiga joins, in the same order.
        QCOMPARE(intestazioni, (QStringList{"Cod.", "Desc.", "Q.tà", "Prezzo", "S1", "S2", "S3", "Totale", "R"}));
        QVERIFY(a.dialoghi.messaggi.isEmpty());
    }

    // The box's own menu is not leaving a discount box: an empty one is not filled with 0 meanwhile,
    // and "Incolla" of 5 gives 5, of 12 gives 12.
    void incollaDalMenuNelloSconto()
    {
        AmbienteMagazzino a;
        Finestra f(a);
        QLineEdit *sconto = casella(f, QStringLiteral("txtSconto_0"));
        QCOMPARE(incollaDalMenu(sconto, QStringLiteral("5")), QString());
        QCOMPARE(sconto->text(), QStringLiteral("5"));
        // The box is emptied between the two pastes, so the second paste starts from an empty box
        // that opening the menu must not have turned into 0.
        scrivi(sconto, QString());
        QCOMPARE(incollaDalMenu(sconto, QStringLiteral("12")), QString());
        QCOMPARE(sconto->text(), QStringLiteral("12"));
        QVERIFY(a.dialoghi.messaggi.isEmpty());
    }

    // A point where no thousands separator can stand is refused as "Aggiungi" reads the box, saying
    // why, not read as another number; what the list shows after "Aggiungi" is the quantity used.
    void puntoNellaQuantita_data()
    {
        // The two rows expected in the list when the typed text is accepted: quantity 1.000 at
        // 2,00 gives 2.000,00, and quantity 1,5 at 2,00 gives 3,00.
        righeConPuntoNeiNumeri(QStringLiteral("VITE10|Vite zincata 10|1.000|2,00|0|0|0|2.000,00|N"),
                               QStringLiteral("VITE10|Vite zincata 10|1,5|2,00|0|0|0|3,00|N"));
    }
    void puntoNellaQuantita()
    {
        QFETCH(QString, campo);
        QFETCH(QString, testo);
        QFETCH(QString, motivo);
        AmbienteMagazzino a;
        Finestra f(a);
        testata(f);
        f3(f, QStringLiteral("txtCodiceArticolo"), QStringLiteral("VITE"));
        scrivi(f, QStringLiteral("txtQuantita"), QStringLiteral("2"));
        scrivi(f, QStringLiteral("txtPrezzo"), QStringLiteral("2"));
        // The tried box is fetched before the keyboard moves on.
        QLineEdit *box = casella(f, campo);
        // Moving the keyboard to the description leaves the price box, which is read. `prima` then
        // holds what the tried box shows after that reading, which a refusal has to put back.
        tastieraSu(casella(f, QStringLiteral("txtDescrizione")));
        const QString prima = box->text();
        scrivi(box, testo);
        premi(f, QStringLiteral("cmdDettagli_0"));
        // Lets the events queued by the refusal run, so the focus it hands back is in place before
        // it is checked below.
        QCoreApplication::processEvents();
        // Only the quantity and price boxes are tried here; any other name would be labelled
        // "Prezzo Unitario".
        const QString nome = campo == QLatin1String("txtQuantita") ? QStringLiteral("Quantità") : QStringLiteral("Prezzo Unitario");
        // An accepted text gives no message. A refused one gives exactly one, built from the
        // label, the typed text, the reason and the text kept.
        QCOMPARE(a.dialoghi.testi(), motivo.isEmpty() ? QStringList() : QStringList{rifiutoDelPunto(nome, testo, motivo, prima)});
        QCOMPARE(righe(f), motivo.isEmpty() ? 1 : 0);
        if (motivo.isEmpty()) {
            QTEST(testoRiga(f, 0), "riga");
        } else {
            // The box keeps its number, with the keyboard, selected for the next try.
            QCOMPARE(box->text(), prima);
            QCOMPARE(QApplication::focusWidget(), box);
        }
    }

    // The whole entry by the keyboard: supplier and article by F3, discounts taking effect as
    // their boxes are left, a descriptive line, then the registration.
    void inserimentoCompleto()
    {
        // "Aggiungi" before any supplier is chosen is refused with one message. That message stays
        // first in the list, which is why later checks skip it.
        AmbienteMagazzino a;
        Finestra f(a);
        premi(f, QStringLiteral("cmdDettagli_0"));
        QCOMPARE(a.dialoghi.testi(), QStringList{"E' necessario indicare prima il fornitore!"});
        QCOMPARE(a.dialoghi.messaggi[0].titolo, QStringLiteral("Emissione documento"));

        testata(f);
        QCOMPARE(casella(f, QStringLiteral("txtFornitore"))->text(), QStringLiteral("ROSSI FORNITURE"));
        // F3 on "DADO" fills the article's description, its last cost and a quantity of 1.
        f3(f, QStringLiteral("txtCodiceArticolo"), QStringLiteral("DADO"));
        // The article's last cost is proposed, with a quantity of 1 to type over.
        QCOMPARE(casella(f, QStringLiteral("txtDescrizione"))->text(), QStringLiteral("Dado M8"));
        QCOMPARE(casella(f, QStringLiteral("txtPrezzo"))->text(), QStringLiteral("0,45"));
        QCOMPARE(casella(f, QStringLiteral("txtQuantita"))->text(), QStringLiteral("1"));
        QVERIFY(casella(f, QStringLiteral("txtQuantita"))->hasFocus());

        // rigaScontata replaces DADO with a VITE10 line at 9,99 less 10, 10 and 10 %. 9,99 × 0,9³
        // = 7,2827 shows as 7,28. The total is 2 × 7,2827 = 14,5654, shown as 14,57 rather than 2
        // × 7,28 = 14,56, so the total comes from the unrounded discounted price.
        rigaScontata(f);
        QCOMPARE(casella(f, QStringLiteral("txtCodiceArticolo"))->text(), QStringLiteral("VITE10"));
        QCOMPARE(casella(f, QStringLiteral("txtPrezzoScontato"))->text(), QStringLiteral("7,28"));
        QCOMPARE(casella(f, QStringLiteral("txtTotaleRiga"))->text(), QStringLiteral("14,57"));
        premi(f, QStringLiteral("cmdDettagli_0"));
        QCOMPARE(testoRiga(f, 0), QStringLiteral("VITE10|Vite zincata 10|2|7,28|10|10|10|14,57|N"));
        // After "Aggiungi" the article fields are cleared but the discounts stay in force for the
        // next line.
        QCOMPARE(casella(f, QStringLiteral("txtCodiceArticolo"))->text(), QString());
        QCOMPARE(casella(f, QStringLiteral("txtSconto_0"))->text(), QStringLiteral("10"));

        // A code starting with "***" makes a descriptive line. It is upper-cased in the list,
        // shows "-" in every number column and is drawn with a blue foreground.
        scrivi(f, QStringLiteral("txtCodiceArticolo"), QStringLiteral("***f"));
        scrivi(f, QStringLiteral("txtDescrizione"), QStringLiteral("Merce in conto visione"));
        premi(f, QStringLiteral("cmdDettagli_0"));
        QCOMPARE(testoRiga(f, 1), QStringLiteral("***F|Merce in conto visione|-|-|-|-|-|-|-"));
        QCOMPARE(controllo<QTreeView>(f, QStringLiteral("lvwDettagli"))->model()->index(1, 3).data(Qt::ForegroundRole),
                 QVariant(QColor(0, 0, 255)));
        // The descriptive line counts neither in the number of lines nor in the totals, which
        // still equal the VITE10 line alone.
        QCOMPARE(casella(f, QStringLiteral("txtNumeroRighe"))->text(), QStringLiteral("1"));
        QCOMPARE(casella(f, QStringLiteral("txtTotaleImportoRigheDocumento"))->text(), QStringLiteral("14,57"));
        QCOMPARE(casella(f, QStringLiteral("txtTotaleImportoImponibile"))->text(), QStringLiteral("14,57"));
        // Still only the supplier message: neither line raised one.
        QCOMPARE(a.dialoghi.messaggi.size(), 1);

        scrivi(f, QStringLiteral("txtDataOperazione"), QStringLiteral("10/01/2005"));
        premi(f, QStringLiteral("cmdDocumento_0"));
        // mid(1) skips the supplier message from the start of the slot.
        QCOMPARE(a.dialoghi.testi().mid(1), QStringList{"Inserimento effettuato correttamente "});
        QCOMPARE(a.dialoghi.messaggi.last().titolo, QStringLiteral("Gestione movimenti magazzino"));
        // NumeroDettagli is 1 because the descriptive line is not counted.
        QCOMPARE(a.database.righe(QStringLiteral("SELECT NumeroDocumento, AnnoDocumento, DataDocumento, DataOperazione, "
                                                 "IDFornitore, NumeroDettagli FROM MovimentiMagazzino WHERE IDMovimenti = 3")),
                 QStringList{"12|2005|2005-01-05|2005-01-10|10|1"});
        // The query has no filter, yet it returns one row: only VITE10 is stored. Amounts are kept
        // times 10000 (7,28 → 72800, 14,57 → 145700), and the line's "N" in the list becomes "S"
        // once stored.
        QCOMPARE(a.database.righe(QStringLiteral("SELECT IDArticolo, CodiceArticolo, Quantita, PrezzoUnitario, Sconto1, "
                                                 "TotaleRiga, Aggiornato FROM MovimentiMagazzino_Dettagli")),
                 QStringList{"1|VITE10|2.0|72800|10|145700|S"});
        QCOMPARE(a.database.righe(testmagazzino::StockArticoli).at(0),
                 QStringLiteral("VITE10|2005-01-10|72800|72850|2.0|2.0|145700"));
        // After registering, the details frame and "&Registra" are disabled. The second button
        // becomes "&Chiudi" and closes without a question, since the message count stays at 2.
        QVERIFY(!controllo<QGroupBox>(f, QStringLiteral("fraDettagli"))->isEnabled());
        QVERIFY(!controllo<QPushButton>(f, QStringLiteral("cmdDocumento_0"))->isEnabled());
        QCOMPARE(controllo<QPushButton>(f, QStringLiteral("cmdDocumento_1"))->text(), QStringLiteral("&Chiudi"));
        premi(f, QStringLiteral("cmdDocumento_1"));
        QCOMPARE(a.dialoghi.messaggi.size(), 2);
        QVERIFY(!f->isVisible());
    }

    // "Modifica" puts back the line's own price before its discounts, with its discounts in force:
    // the discounts are applied once. "Annulla" leaves the row as it was; "Elimina" asks.
    void modificaEdEliminazione()
    {
        AmbienteMagazzino a;
        Finestra f(a);
        // With no lines, "Modifica" and "Elimina" each refuse with their own message.
        premi(f, QStringLiteral("cmdDettagli_1"));
        premi(f, QStringLiteral("cmdDettagli_2"));
        QCOMPARE(a.dialoghi.testi(), (QStringList{"Nessuna riga da modificare!", "Nulla da eliminare"}));
        testata(f);
        rigaScontata(f);
        premi(f, QStringLiteral("cmdDettagli_0"));
        // Other discounts in the boxes for the next line, not yet left.
        scrivi(f, QStringLiteral("txtSconto_0"), QStringLiteral("50"));

        // "Modifica" takes the line into the fields. Its buttons become "Aggiorna" and "Annulla",
        // and "Aggiungi" is disabled until the line is applied or let go.
        premi(f, QStringLiteral("cmdDettagli_1"));
        QCOMPARE(controllo<QPushButton>(f, QStringLiteral("cmdDettagli_1"))->text(), QStringLiteral("Aggiorna"));
        QCOMPARE(controllo<QPushButton>(f, QStringLiteral("cmdDettagli_2"))->text(), QStringLiteral("Annulla"));
        QVERIFY(!controllo<QPushButton>(f, QStringLiteral("cmdDettagli_0"))->isEnabled());
        // The fields show the line's own 9,99 and its discount 10, not the 50 typed. Its
        // discounted price is 7,28, so the discounts are not applied to an already discounted
        // price.
        QCOMPARE(casella(f, QStringLiteral("txtPrezzo"))->text(), QStringLiteral("9,99"));
        QCOMPARE(casella(f, QStringLiteral("txtSconto_0"))->text(), QStringLiteral("10"));
        QCOMPARE(casella(f, QStringLiteral("txtPrezzoScontato"))->text(), QStringLiteral("7,28"));
        QCOMPARE(casella(f, QStringLiteral("txtTotaleRiga"))->text(), QStringLiteral("14,57"));
        // Quantity 3 × 7,2827 = 21,848 is shown as 21,85, and the document total follows.
        scrivi(f, QStringLiteral("txtQuantita"), QStringLiteral("3"));
        premi(f, QStringLiteral("cmdDettagli_1"));
        QCOMPARE(testoRiga(f, 0), QStringLiteral("VITE10|Vite zincata 10|3|7,28|10|10|10|21,85|N"));
        QCOMPARE(casella(f, QStringLiteral("txtTotaleImportoRigheDocumento"))->text(), QStringLiteral("21,85"));

        // Taken up again and changed to 5, then "Annulla": the list keeps quantity 3, the fields
        // empty and the third button is "Elimina" again.
        premi(f, QStringLiteral("cmdDettagli_1"));
        scrivi(f, QStringLiteral("txtQuantita"), QStringLiteral("5"));
        premi(f, QStringLiteral("cmdDettagli_2"));
        QCOMPARE(testoRiga(f, 0), QStringLiteral("VITE10|Vite zincata 10|3|7,28|10|10|10|21,85|N"));
        QCOMPARE(casella(f, QStringLiteral("txtQuantita"))->text(), QString());
        QCOMPARE(controllo<QPushButton>(f, QStringLiteral("cmdDettagli_2"))->text(), QStringLiteral("Elimina"));

        // No keeps the line. Yes deletes it, and the count and total go back to 0 and 0,00.
        a.dialoghi.rispondi(ui::Risposta::No);
        premi(f, QStringLiteral("cmdDettagli_2"));
        QCOMPARE(righe(f), 1);
        a.dialoghi.rispondi(ui::Risposta::Si);
        premi(f, QStringLiteral("cmdDettagli_2"));
        QCOMPARE(a.dialoghi.messaggi.last().testo, QStringLiteral("Vuoi eliminare la riga selezionata?"));
        QCOMPARE(a.dialoghi.messaggi.last().titolo, QStringLiteral("Movimenti di Magazzino"));
        QCOMPARE(righe(f), 0);
        QCOMPARE(casella(f, QStringLiteral("txtNumeroRighe"))->text(), QStringLiteral("0"));
        QCOMPARE(casella(f, QStringLiteral("txtTotaleImportoRigheDocumento"))->text(), QStringLiteral("0,00"));
    }

    // The line checks, in their order, with the focus on the field at fault.
    void controlliRiga_data()
    {
        // Each row types one line and names the single message expected and the box that must get
        // the keyboard back.
        QTest::addColumn<QString>("codice");
        QTest::addColumn<QString>("descrizione");
        QTest::addColumn<QString>("quantita");
        QTest::addColumn<QString>("prezzo");
        QTest::addColumn<QString>("messaggio");
        QTest::addColumn<QString>("campo");
        // Each row leaves the fields before the faulty one valid, so exactly one check trips, in
        // the order the window runs them.
        QTest::newRow("no code") << "" << "x" << "1" << "1" << "Attenzione! Codice articolo non indicato!" << "txtCodiceArticolo";
        QTest::newRow("*** without description")
            << "***" << "" << "1" << "1" << "Attenzione! Descrizione articolo non indicata!" << "txtDescrizione";
        // Zero is refused, though a negative quantity passes (see quantitaNegativaEPrezzoVuoto).
        QTest::newRow("quantity 0") << "A" << "x" << "0" << "1" << "Attenzione! Quantita' articolo errata!" << "txtQuantita";
        // Read by its box as "Aggiungi" reads it, which refuses it.
        QTest::newRow("quantity a lone minus") << "A" << "x" << "-" << "1"
                                               << QString::fromUtf8("Attenzione! Il campo \"Quantità\" non accetta \"-\": non "
                                                                    "e' un importo (si scrive 1.234,56).\nIl campo resta vuoto.")
                                               << "txtQuantita";
        QTest::newRow("price with two commas")
            << "A" << "x" << "1" << "1,2-3,4" << "Attenzione! Prezzo articolo errato!" << "txtPrezzo";
    }
    void controlliRiga()
    {
        QFETCH(QString, codice);
        QFETCH(QString, descrizione);
        QFETCH(QString, quantita);
        QFETCH(QString, prezzo);
        AmbienteMagazzino a;
        Finestra f(a);
        testata(f);
        scrivi(f, QStringLiteral("txtCodiceArticolo"), codice);
        scrivi(f, QStringLiteral("txtDescrizione"), descrizione);
        scrivi(f, QStringLiteral("txtQuantita"), quantita);
        // setText skips the key filter that would drop the second comma and the minus, so the text
        // reaches the check made by "Aggiungi".
        casella(f, QStringLiteral("txtPrezzo"))->setText(prezzo); // pasted: no key filter
        premi(f, QStringLiteral("cmdDettagli_0"));
        // Exactly one message: the first failing check stops the others.
        QCOMPARE(a.dialoghi.messaggi.size(), 1);
        QTEST(a.dialoghi.messaggi[0].testo, "messaggio");
        // The keyboard on the box refused, its text selected: what is typed next replaces it.
        QFETCH(QString, campo);
        QVERIFY(casella(f, campo)->hasFocus());
        QCOMPARE(casella(f, campo)->selectedText(), casella(f, campo)->text());
        // A refused line is never added.
        QCOMPARE(righe(f), 0);
    }

    // A negative quantity (goods sent back) passes; an empty price becomes "0".
    void quantitaNegativaEPrezzoVuoto()
    {
        AmbienteMagazzino a;
        Finestra f(a);
        testata(f);
        scrivi(f, QStringLiteral("txtCodiceArticolo"), QStringLiteral("DADO"));
        scrivi(f, QStringLiteral("txtDescrizione"), QStringLiteral("Reso"));
        scrivi(f, QStringLiteral("txtQuantita"), QStringLiteral("-2"));
        // No price is typed; the empty price is read as 0, so the line total is 0,00 too.
        premi(f, QStringLiteral("cmdDettagli_0"));
        QVERIFY(a.dialoghi.messaggi.isEmpty());
        // The minus sign is kept in the list's quantity.
        QCOMPARE(testoRiga(f, 0), QStringLiteral("DADO|Reso|-2|0,00|0|0|0|0,00|N"));
    }

    // The quantity takes two decimals after one comma; the price one comma.
    void filtriDiQuantitaEPrezzo()
    {
        AmbienteMagazzino a;
        Finestra f(a);
        // Letters are dropped as they are typed: "1x,25" gives 1,25, "1a,23" gives 1,23 and "1x2"
        // in a discount gives 12.
        scrivi(f, QStringLiteral("txtQuantita"), QStringLiteral("1x,25"));
        QCOMPARE(casella(f, QStringLiteral("txtQuantita"))->text(), QStringLiteral("1,25"));
        scrivi(f, QStringLiteral("txtPrezzo"), QStringLiteral("1a,23"));
        QCOMPARE(casella(f, QStringLiteral("txtPrezzo"))->text(), QStringLiteral("1,23"));
        scrivi(f, QStringLiteral("txtSconto_0"), QStringLiteral("1x2"));
        QCOMPARE(casella(f, QStringLiteral("txtSconto_0"))->text(), QStringLiteral("12"));
    }

    // Delete and the other editing keys work in every filtered box of the load (the supplier's
    // number, quantity, price, discounts) as in a box without filter, whatever text the keys carry.
    void tastiDiModificaNeiCampiFiltrati()
    {
        AmbienteMagazzino a;
        Finestra f(a);
        QStringList provate;
        // The helper fills `provate` with the boxes it tried. Checking that list proves all eight
        // filtered boxes were tried, so an empty list of differences is not a pass by default.
        QCOMPARE(differenzeNeiCampiFiltrati(f, provate).join(QLatin1Char('\n')), QString());
        QCOMPARE(provate.join(QLatin1Char(' ')),
                 QStringLiteral("txtDataDocumento txtDataOperazione txtNumeroDocumento txtPrezzo txtQuantita txtSconto_0 "
                                "txtSconto_1 txtSconto_2"));
    }

    // The three discount boxes share their label: a text refused in any of them names that box.
    void scontoRifiutatoNominato()
    {
        AmbienteMagazzino a;
        Finestra f(a);
        // A paste into the third discount box must be refused in that box's own name, "Sconti 3",
        // since the three boxes share one label.
        incollaTesto(casella(f, QStringLiteral("txtSconto_2")), QStringLiteral("123"));
        AmbienteMagazzino::attendi();
        QCOMPARE(a.dialoghi.testi(), QStringList{"Impossibile inserire il testo nel campo \"Sconti 3\": un numero non "
                                                 "puo' superare 99."});
    }

    // The supplier's document number takes whole numbers as every whole-number box does: a comma or
    // a minus sign is refused as typed, with the rule, the keys after it dropped, the box keeping the
    // number it had; so is a number beyond 32 bits. Digits alone go in.
    void numeroDocumentoIntero_data()
    {
        QTest::addColumn<QString>("digitato");
        QTest::addColumn<QString>("tenuto");
        QTest::addColumn<QString>("regola"); // "": no message
        // The reason shared by the comma and minus rows. Only the number of the row beyond 32 bits
        // gets its own message.
        const QString cifre = QStringLiteral("il campo accetta solo numeri interi (le cifre da 0 a 9).");
        QTest::newRow("digits") << "125" << "125" << "";
        QTest::newRow("decimal comma") << "1,5" << "" << cifre;
        QTest::newRow("minus sign") << "-3" << "" << cifre;
        // 2147483647 is the largest signed 32-bit integer; the typed text is one more.
        QTest::newRow("beyond 32 bits") << "2147483648" << "" << "un numero non puo' superare 2147483647.";
    }
    void numeroDocumentoIntero()
    {
        QFETCH(QString, digitato);
        QFETCH(QString, regola);
        AmbienteMagazzino a;
        Finestra f(a);
        QLineEdit *numero = casella(f, QStringLiteral("txtNumeroDocumento"));
        // Typed key by key, so the refusal happens at the first bad key and the keys after it are
        // dropped. Refused rows keep the box empty, as it was before.
        digitaDiSeguito(digitato, tastieraSu(numero));
        AmbienteMagazzino::attendi();
        QTEST(numero->text(), "tenuto");
        // An empty rule means no message at all. Otherwise it is one message naming "Numero
        // Documento".
        QCOMPARE(a.dialoghi.testi(), regola.isEmpty() ? QStringList()
                                                      : QStringList{"Impossibile inserire il testo nel campo \"Numero "
                                                                    "Documento\": " + regola});
    }

    // The second button asks before closing; No keeps everything.
    void annullaChiede()
    {
        AmbienteMagazzino a;
        Finestra f(a);
        scrivi(f, QStringLiteral("txtNumeroDocumento"), QStringLiteral("12"));
        a.dialoghi.rispondi(ui::Risposta::No);
        // No keeps the window open with its typed number.
        premi(f, QStringLiteral("cmdDocumento_1"));
        QCOMPARE(a.dialoghi.testi(), QStringList{"Vuoi annullare l'inserimento ?"});
        QCOMPARE(a.dialoghi.messaggi[0].titolo, QStringLiteral("Gestione Movimenti Magazzino"));
        QVERIFY(f->isVisible());
        QCOMPARE(casella(f, QStringLiteral("txtNumeroDocumento"))->text(), QStringLiteral("12"));
        a.dialoghi.rispondi(ui::Risposta::Si);
        // Yes hides the window.
        premi(f, QStringLiteral("cmdDocumento_1"));
        QVERIFY(!f->isVisible());
    }

    // A line total beyond the range of an amount empties the computed fields, with the error shown
    // once while the line is typed. Lines whose totals together pass the range: the line that would
    // take them past it is refused, its fields kept, and never reaches the list nor the file.
    void importiOltreIlLimite()
    {
        AmbienteMagazzino a;
        Finestra f(a);
        testata(f);
        // Checks that exactly `messaggi` messages have been shown and that the last one is the
        // critical overflow error. The first is raised while the line total is computed and each
        // later one by the details buttons.
        const auto erroreOverflow = [&a](int messaggi) {
            QCOMPARE(a.dialoghi.messaggi.size(), messaggi);
            QCOMPARE(a.dialoghi.messaggi.last().testo,
                     QStringLiteral("Si e' verificato il seguente errore: \n6 - Overflow.\nModulo: "
                                    "frmRegistraMovimentiMagazzino\nRoutine: ")
                         + (messaggi == 1 ? QStringLiteral("CalcolaTotaleRiga") : QStringLiteral("cmdDettagli_Click")));
            QCOMPARE(a.dialoghi.messaggi.last().titolo, QStringLiteral("Errore - Quorvel"));
            QCOMPARE(a.dialoghi.messaggi.last().icona, ui::Icona::Critica);
        };
        const QWidget *w = f;
        // Fills a VITE10 line of quantity 9999999 at the given price without pressing any button.
        const auto riga = [w](const QString &prezzo) {
            scrivi(w, QStringLiteral("txtCodiceArticolo"), QStringLiteral("VITE10"));
            scrivi(w, QStringLiteral("txtDescrizione"), QStringLiteral("Vite"));
            scrivi(w, QStringLiteral("txtQuantita"), QStringLiteral("9999999"));
            scrivi(w, QStringLiteral("txtPrezzo"), prezzo);
        };
        // 99.999.999 x 9.999.999 is past the range from its eighth digit on.
        riga(QStringLiteral("999999999"));
        erroreOverflow(1);
        QCOMPARE(casella(f, QStringLiteral("txtPrezzoScontato"))->text(), QString());
        QCOMPARE(casella(f, QStringLiteral("txtTotaleRiga"))->text(), QString());
        // One more digit on a price already out of range keeps the fields empty without a second
        // message, so the error shows once per typed line.
        digita(casella(f, QStringLiteral("txtPrezzo")), QStringLiteral("9"));
        QCOMPARE(a.dialoghi.messaggi.size(), 1);
        QCOMPARE(casella(f, QStringLiteral("txtTotaleRiga"))->text(), QString());
        // A price of 2 fits again: 9999999 × 2 = 19.999.998,00.
        scrivi(f, QStringLiteral("txtPrezzo"), QStringLiteral("2"));
        QCOMPARE(casella(f, QStringLiteral("txtTotaleRiga"))->text(), QStringLiteral("19.999.998,00"));

        // 9.999.999 x 9.999.999 fits nine times over, not ten.
        for (int i = 0; i < 9; ++i) {
            riga(QStringLiteral("9999999"));
            premi(f, QStringLiteral("cmdDettagli_0"));
        }
        QCOMPARE(a.dialoghi.messaggi.size(), 1);
        const QString totale = casella(f, QStringLiteral("txtTotaleImportoRigheDocumento"))->text();
        QCOMPARE(totale, QStringLiteral("899.999.820.000.009,00"));
        // The tenth line would take the total past the range. "Aggiungi" refuses it with the
        // second message, and the list, count and total stay as they were.
        riga(QStringLiteral("9999999"));
        premi(f, QStringLiteral("cmdDettagli_0"));
        erroreOverflow(2);
        QCOMPARE(righe(f), 9);
        QCOMPARE(casella(f, QStringLiteral("txtNumeroRighe"))->text(), QStringLiteral("9"));
        QCOMPARE(casella(f, QStringLiteral("txtTotaleImportoRigheDocumento"))->text(), totale);
        // The refused line's fields are kept, so the user can correct it rather than retype it.
        QCOMPARE(casella(f, QStringLiteral("txtQuantita"))->text(), QStringLiteral("9999999"));
        QCOMPARE(casella(f, QStringLiteral("txtTotaleRiga"))->text(), QStringLiteral("99.999.980.000.001,00"));

        // Written over a small line, the same line is refused too; the list stays as it was.
        scrivi(f, QStringLiteral("txtQuantita"), QStringLiteral("1"));
        premi(f, QStringLiteral("cmdDettagli_0"));
        QCOMPARE(righe(f), 10);
        // That line is taken into modification and its quantity set back to 9999999. "Aggiorna"
        // refuses it, the row keeps quantity 1 and the line stays in modification until "Annulla"
        // lets it go.
        premi(f, QStringLiteral("cmdDettagli_1"));
        scrivi(f, QStringLiteral("txtQuantita"), QStringLiteral("9999999"));
        premi(f, QStringLiteral("cmdDettagli_1"));
        erroreOverflow(3);
        QCOMPARE(testoRiga(f, 9), QStringLiteral("VITE10|Vite|1|9.999.999,00|0|0|0|9.999.999,00|N"));
        QCOMPARE(controllo<QPushButton>(f, QStringLiteral("cmdDettagli_1"))->text(), QStringLiteral("Aggiorna"));
        premi(f, QStringLiteral("cmdDettagli_2"));

        premi(f, QStringLiteral("cmdDocumento_0"));
        // mid(3) skips the three overflow errors. The stored quantities are 9 × 9999999 + 1 =
        // 89999992.
        QCOMPARE(a.dialoghi.testi().mid(3), QStringList{"Inserimento effettuato correttamente "});
        QCOMPARE(a.database.righe(QStringLiteral("SELECT NumeroDettagli FROM MovimentiMagazzino WHERE IDMovimenti = 3")),
                 QStringList{"10"});
        QCOMPARE(a.database.righe(QStringLiteral("SELECT count(*), sum(Quantita) FROM MovimentiMagazzino_Dettagli")),
                 QStringList{"10|89999992.0"});
    }

    // A number already taken, confirmed: the load is stored under the next free number, which the
    // window then shows.
    void numeroGiaUsatoMostraIlNumeroRegistrato()
    {
        AmbienteMagazzino a;
        Finestra f(a);
        testata(f);
        // Number 7 is already taken in this environment. The queued Yes confirms storing under the
        // next free number.
        scrivi(f, QStringLiteral("txtNumeroDocumento"), QStringLiteral("7"));
        rigaScontata(f);
        premi(f, QStringLiteral("cmdDettagli_0"));
        a.dialoghi.rispondi(ui::Risposta::Si);
        premi(f, QStringLiteral("cmdDocumento_0"));
        // Two messages: the warning about the number and the confirmation of the entry.
        QCOMPARE(a.dialoghi.messaggi.size(), 2);
        QVERIFY(a.dialoghi.messaggi[0].testo.startsWith(
            QStringLiteral("Attenzione! Il numero di documento indicato e' gia' stato utilizzato!")));
        QCOMPARE(a.database.righe(QStringLiteral("SELECT NumeroDocumento FROM MovimentiMagazzino WHERE IDMovimenti = 3")),
                 QStringList{"8"});
        // The window now shows the number actually stored, 8, not the 7 typed.
        QCOMPARE(casella(f, QStringLiteral("txtNumeroDocumento"))->text(), QStringLiteral("8"));
    }

    // "&Registra" while a changed line is under modification asks whether to apply it first; No
    // registers the line as the list shows it.
    void rigaInModificaAllaRegistrazione()
    {
        AmbienteMagazzino a;
        Finestra f(a);
        testata(f);
        rigaScontata(f);
        premi(f, QStringLiteral("cmdDettagli_0"));
        // The added line is taken into modification and its quantity changed to 9 without applying
        // it.
        premi(f, QStringLiteral("cmdDettagli_1"));
        scrivi(f, QStringLiteral("txtQuantita"), QStringLiteral("9"));
        // No to the question skips the changed line, so registration uses the line as the list
        // shows it.
        a.dialoghi.rispondi(ui::Risposta::No);
        premi(f, QStringLiteral("cmdDocumento_0"));
        verificaMessaggiRigaInModifica(a.dialoghi, true, QStringLiteral("Gestione Movimenti Magazzino"), true,
                                       QStringLiteral("Inserimento effettuato correttamente "));
        // The stored quantity is the list's 2, not the 9 typed.
        QCOMPARE(a.database.righe(QStringLiteral("SELECT Quantita FROM MovimentiMagazzino_Dettagli")),
                 QStringList{"2.0"});
        QCOMPARE(testoRiga(f, 0), QStringLiteral("VITE10|Vite zincata 10|2|7,28|10|10|10|14,57|N"));
        // Once registered, the line is no longer in modification and the button reads "Modifica"
        // again.
        QCOMPARE(controllo<QPushButton>(f, QStringLiteral("cmdDettagli_1"))->text(), QStringLiteral("Modifica"));
    }
};

QV_REGISTER_TEST(tst_frmRegistraMovimentiMagazzino);
#include "tst_frmRegistraMovimentiMagazzino.moc"
