/*
 * Drives the document entry window frmEmissioneDocumento through its widgets, as a user would.
 * Each test uses an AmbienteDocumenti, which opens the window for a document kind over a test
 * database and records message boxes in dialoghi. Widgets are found by object name with controllo
 * and casella, so these tests depend on the form's names. Modal windows are answered ahead of time
 * with ElencoScriptato, ProssimaModale or queued answers. The tests cover the set-up for each
 * kind, numbering per register, typing filters and limits, customer and article search with F3,
 * the destination picker, delivery reasons, and the questions asked when the window or the program
 * closes.
 */
#include "support/ComandiFinestra.h"
#include "support/ElencoScriptato.h"
#include "support/GestiUtente.h"
#include "support/ProssimaModale.h"
#include "support/TestRegistry.h"
#include "support/TestiTagliati.h"

#include "AmbienteDocumenti.h"
#include "support/ScritturaGriglia.h"
#include "support/TastiDiModifica.h"
#include "app/MenuPrincipale.h"
#include "core/data/modMain.h"
#include "core/frmMain.h"
#include "platform/ui/RegistroFinestre.h"
#include "support/FinestreAperte.h"
#include "customers/frmSelezioneDestinazione.h"
#include "documents/frmEmissioneDocumento.h"
#include "documents/frmSelezioneDocumento.h"

#include <QAction>
#include <QComboBox>
#include "core/CasellaData.h"
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScreen>
#include <QTabWidget>
#include <QTest>
#include <QTreeView>

using namespace testsupport;
using testdocumenti::AmbienteDocumenti;

namespace {

// Invoices 1 to 7 of register 1 and 3 of register 2 in the working year; an invoice 40 of another year.
const QString Numeri = QStringLiteral(
    "INSERT INTO Fatture (NumeroDocumento, AnnoDocumento, NumeroRegistro, TipoDocumento) VALUES "
    "(7, 2005, 1, 2), (3, 2005, 2, 4), (40, 2004, 1, 2);"
    "INSERT INTO Bolle (NumeroDocumento, AnnoDocumento, NumeroRegistro) VALUES (11, 2005, 1);");

// The window's tab widget, whose tabs are header, body, shipping and schedule, in that order.
QTabWidget *schede(const QWidget *f)
{
    return controllo<QTabWidget>(f, QStringLiteral("SSTabDocumento"));
}

QComboBox *comboDi(const QWidget *f, const QString &nome)
{
    return controllo<QComboBox>(f, nome);
}

// Delivery reason buttons by index. Index 0 is checked on opening, and index 4 enables the free
// text box.
QRadioButton *causale(const QWidget *f, int i)
{
    return controllo<QRadioButton>(f, QStringLiteral("optTipoBolla_%1").arg(i));
}

// The customer found by the name typed and F3.
void cercaCliente(QWidget *f, const QString &nome)
{
    // Writes the name into the first customer box and presses F3 with the keyboard focus there.
    // The window then fills the customer, shows a pick list or shows a message.
    scrivi(f, QStringLiteral("txtCliente_0"), nome);
    premi(Qt::Key_F3, tastieraSu(casella(f, QStringLiteral("txtCliente_0"))));
}

} // namespace

class tst_frmEmissioneDocumento : public QObject
{
    Q_OBJECT

private slots:
    // Invoices, credit notes and debit notes share the Fatture numbering per register and year.
    // Register 1's highest number in 2005 is 7, so 8 follows, and the 40 of 2004 is ignored. The
    // delivery note follows bolla 11, and the pro-forma starts at 1. Only delivery notes show the
    // reason frame, the pro-forma has no shipping tab, and only invoices and notes have a
    // schedule.
    void allestimentoPerTipo_data()
    {
        QTest::addColumn<int>("tipo");
        QTest::addColumn<QString>("titolo");
        QTest::addColumn<bool>("spedizione");
        QTest::addColumn<bool>("scadenzario");
        QTest::addColumn<bool>("causale");
        QTest::addColumn<QString>("numero");
        QTest::newRow("delivery note") << 1 << "Documento di Trasporto" << true << false << true << "12";
        QTest::newRow("invoice") << 2 << "Fattura" << true << true << false << "8";
        QTest::newRow("pro-forma") << 3 << "Preventivo di Spesa" << false << false << false << "1";
        QTest::newRow("credit note") << 4 << "Nota di credito" << true << true << false << "8";
        QTest::newRow("debit note") << 5 << "Nota di debito" << true << true << false << "8";
    }
    void allestimentoPerTipo()
    {
        QFETCH(int, tipo);
        AmbienteDocumenti ambiente(Numeri);
        frmEmissioneDocumento *f = ambiente.apriDocumento(tipo);
        QVERIFY(ambiente.dialoghi.messaggi.isEmpty());
        QTEST(f->windowTitle(), "titolo");
        QTabWidget *tab = schede(f);
        QCOMPARE(tab->currentIndex(), 0);
        QStringList titoli;
        for (int i = 0; i < tab->count(); ++i)
            titoli << tab->tabText(i);
        // The tab captions are fixed whatever the kind. Only their enabled state changes.
        QCOMPARE(titoli, (QStringList{"&Intestazione", "&Corpo documento", "&Dati Spedizione", "&Scadenzario"}));
        QVERIFY(tab->isTabEnabled(0) && tab->isTabEnabled(1));
        QTEST(tab->isTabEnabled(2), "spedizione");
        QTEST(tab->isTabEnabled(3), "scadenzario");
        QTEST(!controllo<QGroupBox>(f, QStringLiteral("fraCausale"))->isHidden(), "causale");
        QVERIFY(causale(f, 0)->isChecked());
        // The free reason box stays disabled until the last reason is chosen.
        QVERIFY(!casella(f, QStringLiteral("txtAltro"))->isEnabled());
        // The first register proposes the next number of the kind's table in the working year.
        QCOMPARE(comboDi(f, QStringLiteral("cmbRegistro"))->currentIndex(), 0);
        QTEST(casella(f, QStringLiteral("txtNumeroDocumento"))->text(), "numero");
        // A new document is dated today, its line count is 0 and every total is "0,00".
        QCOMPARE(controllo<CasellaData>(f, QStringLiteral("dtpDataDocumento"))->date(), QDate::currentDate());
        QCOMPARE(casella(f, QStringLiteral("txtNumeroRighe"))->text(), QStringLiteral("0"));
        for (const char *totale : {"txtTotaleImportoRigheDocumento", "txtTotaleImportoImponibile", "txtTotaleImportoIVA",
                                   "txtTotaleImportoDocumento"})
            QCOMPARE(casella(f, QString::fromLatin1(totale))->text(), QStringLiteral("0,00"));
        QCOMPARE(comboDi(f, QStringLiteral("cmbSpedizione"))->currentText(), QStringLiteral("Destinatario"));
        QCOMPARE(comboDi(f, QStringLiteral("cmbPorto"))->currentText(), QString());
        QCOMPARE(comboDi(f, QStringLiteral("txtColliAspetto"))->currentText(), QStringLiteral("A vista"));
        QCOMPARE(comboDi(f, QStringLiteral("cmbIva"))->currentText(), QStringLiteral("A - 22%"));
        QCOMPARE(comboDi(f, QStringLiteral("cmbListino"))->currentIndex(), -1);
        // Printing waits for the registration.
        QVERIFY(controllo<QPushButton>(f, QStringLiteral("cmdDocumento_0"))->isEnabled());
        QCOMPARE(controllo<QPushButton>(f, QStringLiteral("cmdDocumento_0"))->text(), QStringLiteral("&Registra"));
        // cmdDocumento_2 stays disabled, while cmdDocumento_0 offers "&Registra".
        QVERIFY(!controllo<QPushButton>(f, QStringLiteral("cmdDocumento_2"))->isEnabled());
        QCOMPARE(controllo<QPushButton>(f, QStringLiteral("cmdDocumento_1"))->text(), QStringLiteral("Annulla"));
    }

    // Each tab enables its own frames only.
    void schedeAbilitanoLeLoroCornici()
    {
        AmbienteDocumenti ambiente;
        frmEmissioneDocumento *f = ambiente.apriDocumento(2);
        // Lists which frames, and the lines view, are enabled at a given moment.
        const auto abilitate = [f] {
            QStringList nomi;
            for (const char *nome : {"fraCliente", "fraDettagli", "fraTotali", "fraSpedizioneAMezzo", "fraPorto",
                                     "fraVettore", "fraColli"})
                if (controllo<QGroupBox>(f, QString::fromLatin1(nome))->isEnabled())
                    nomi << QString::fromLatin1(nome);
            if (controllo<QTreeView>(f, QStringLiteral("lvwDettagli"))->isEnabled())
                nomi << QStringLiteral("lvwDettagli");
            return nomi;
        };
        // On opening, only the customer frame is enabled.
        QCOMPARE(abilitate(), QStringList{"fraCliente"});
        schede(f)->setCurrentIndex(1);
        // The body tab enables its frames and puts the focus on the article code.
        QCOMPARE(abilitate(), (QStringList{"fraDettagli", "fraTotali", "lvwDettagli"}));
        QCOMPARE(QApplication::focusWidget(), casella(f, QStringLiteral("txtCodiceArticolo")));
        schede(f)->setCurrentIndex(2);
        // The shipping tab enables its four frames and focuses the shipping combo.
        QCOMPARE(abilitate(), (QStringList{"fraSpedizioneAMezzo", "fraPorto", "fraVettore", "fraColli"}));
        QCOMPARE(QApplication::focusWidget(), comboDi(f, QStringLiteral("cmbSpedizione")));
        schede(f)->setCurrentIndex(3); // nothing changes
        QCOMPARE(abilitate(), (QStringList{"fraSpedizioneAMezzo", "fraPorto", "fraVettore", "fraColli"}));
    }

    // For a credit note, register 1 proposes 8 and register 2 proposes 4, from its 3. Going back
    // to register 1 gives 8 again.
    void numeroPerRegistro()
    {
        AmbienteDocumenti ambiente(Numeri);
        frmEmissioneDocumento *f = ambiente.apriDocumento(4);
        QLineEdit *numero = casella(f, QStringLiteral("txtNumeroDocumento"));
        QComboBox *registro = comboDi(f, QStringLiteral("cmbRegistro"));
        QCOMPARE(registro->count(), 2);
        QCOMPARE(numero->text(), QStringLiteral("8"));
        registro->setCurrentIndex(1);
        QCOMPARE(numero->text(), QStringLiteral("4"));
        registro->setCurrentIndex(0);
        QCOMPARE(numero->text(), QStringLiteral("8"));
        // Moving the date into 2004 leaves 8. The number is not recomputed on a date change,
        // although 2004 holds invoice 40.
        controllo<CasellaData>(f, QStringLiteral("dtpDataDocumento"))->setDate(QDate(2004, 12, 31));
        QCOMPARE(numero->text(), QStringLiteral("8"));

        // An emptied box shows 1; only digits are taken.
        scrivi(numero, QString());
        QCOMPARE(numero->text(), QStringLiteral("1"));
        // Only digits are kept: "12a 3" becomes "123".
        scrivi(numero, QStringLiteral("12a 3"));
        QCOMPARE(numero->text(), QStringLiteral("123"));
        QVERIFY(ambiente.dialoghi.messaggi.isEmpty());
    }

    // A register chosen in the list proposes its number, also the register already shown: a number
    // typed meanwhile gives way to it.
    void registroSceltoNellElenco_data()
    {
        QTest::addColumn<bool>("conIlMouse");
        QTest::newRow("mouse") << true;
        QTest::newRow("keyboard") << false;
    }
    // Choosing a register from the list, even the one already shown, replaces a typed "500" with
    // that register's next number. This holds both with the mouse and with the keyboard.
    void registroSceltoNellElenco()
    {
        QFETCH(bool, conIlMouse);
        AmbienteDocumenti ambiente(Numeri);
        frmEmissioneDocumento *f = ambiente.apriDocumento(2);
        QLineEdit *numero = casella(f, QStringLiteral("txtNumeroDocumento"));
        QComboBox *registro = comboDi(f, QStringLiteral("cmbRegistro"));
        scrivi(numero, QStringLiteral("500"));
        scegliNellElenco(registro, 0, conIlMouse);
        QCOMPARE(registro->currentText(), QStringLiteral("(1) - Fatture"));
        QCOMPARE(numero->text(), QStringLiteral("8"));
        scegliNellElenco(registro, 1, conIlMouse);
        QCOMPARE(numero->text(), QStringLiteral("4"));
        scrivi(numero, QStringLiteral("500"));
        scegliNellElenco(registro, 1, conIlMouse);
        QCOMPARE(numero->text(), QStringLiteral("4"));
        QVERIFY(ambiente.dialoghi.messaggi.isEmpty());
    }

    // A number beyond a Long is refused as it is typed, with a message; the box keeps the number it
    // had and the window goes on working.
    void numeroOltreIlLimite()
    {
        // 2147483647 is the largest value a Long holds, so it is accepted as typed.
        AmbienteDocumenti ambiente;
        frmEmissioneDocumento *f = ambiente.apriDocumento(2);
        QLineEdit *numero = casella(f, QStringLiteral("txtNumeroDocumento"));
        scrivi(numero, QStringLiteral("2147483647"));
        QCOMPARE(numero->text(), QStringLiteral("2147483647"));
        QVERIFY(ambiente.dialoghi.messaggi.isEmpty());
        premi(Qt::Key_Tab, tastieraSu(numero)); // read: the box's number now
        selezionaTutto(numero);
        // One more digit is refused. The box goes back to the number it held, and a message titled
        // with the document kind explains why.
        digita(numero, QStringLiteral("21474836470"));
        QCoreApplication::processEvents();
        QCOMPARE(numero->text(), QStringLiteral("2147483647"));
        QCOMPARE(ambiente.dialoghi.testi(), QStringList{"Impossibile inserire il testo nel campo \"Numero documento\": un "
                                                        "numero non puo' superare 2147483647."});
        QCOMPARE(ambiente.dialoghi.messaggi[0].titolo, QStringLiteral("Fattura"));
        QCOMPARE(ambiente.dialoghi.messaggi[0].icona, ui::Icona::Informazione);
        // Typed faster than the message comes: the keys after the one refused go no further.
        selezionaTutto(numero);
        // Keys typed in a burst after the refused one are dropped too. The burst gives only one
        // further message, two in all.
        digitaDiSeguito(QStringLiteral("99999999999"), tastieraSu(numero));
        QCOMPARE(numero->text(), QStringLiteral("2147483647"));
        QCOMPARE(ambiente.dialoghi.messaggi.size(), 2);
        scrivi(numero, QStringLiteral("25"));
        QCOMPARE(numero->text(), QStringLiteral("25"));
        // The window still works afterwards. In this database the second register proposes 1.
        comboDi(f, QStringLiteral("cmbRegistro"))->setCurrentIndex(1);
        QCOMPARE(numero->text(), QStringLiteral("1"));
    }

    // "ross" matches one customer, ID 1, and the lookup fills the seven customer boxes.
    void clienteTrovato()
    {
        AmbienteDocumenti ambiente;
        frmEmissioneDocumento *f = ambiente.apriDocumento(2);
        cercaCliente(f, QStringLiteral("ross"));
        QVERIFY(ambiente.dialoghi.messaggi.isEmpty());
        QCOMPARE(f->IDCliente(), 1);
        QStringList cliente;
        for (int i = 0; i < 7; ++i)
            cliente << casella(f, QStringLiteral("txtCliente_%1").arg(i))->text();
        QCOMPARE(cliente, (QStringList{"ROSSI MARIO", "", "VIA ROMA 1", "IDEM", "46100 MANTOVA (MN)", "01234567890", ""}));
        // The customer's discounts 10 and 5, and list 2, are carried into the document.
        QCOMPARE(casella(f, QStringLiteral("txtScontoAssociato_0"))->text(), QStringLiteral("10"));
        QCOMPARE(casella(f, QStringLiteral("txtSconto_1"))->text(), QStringLiteral("5"));
        QCOMPARE(casella(f, QStringLiteral("txtListinoAssociato"))->text(), QStringLiteral("2"));
        QCOMPARE(comboDi(f, QStringLiteral("cmbListino"))->currentText(), QStringLiteral("2"));
        QCOMPARE(controllo<QLabel>(f, QStringLiteral("lblEsenteIva"))->text(), QString());
        // After the lookup every customer box except the first is read-only.
        for (int i = 1; i < 7; ++i)
            QVERIFY(!casella(f, QStringLiteral("txtCliente_%1").arg(i))->isEnabled());
        // testiTagliati must report nothing for the filled header.
        QCOMPARE(testiTagliati(f).join(QStringLiteral(" | ")), QString());
    }

    // An exempt customer: the label and the exemption text; a later customer who is not exempt
    // clears the label but leaves the text.
    void clienteEsente()
    {
        // An exempt customer sets the label and the exemption text. The later non-exempt customer
        // clears the label and the exempt flag but keeps the text, and brings its own notes.
        AmbienteDocumenti ambiente;
        frmEmissioneDocumento *f = ambiente.apriDocumento(2);
        cercaCliente(f, QStringLiteral("ESPORT"));
        QVERIFY(f->clienteEsenteIva());
        QCOMPARE(controllo<QLabel>(f, QStringLiteral("lblEsenteIva"))->text(), QStringLiteral("ESENTE I.V.A."));
        const QString esenzione = QStringLiteral("Esente I.V.A. ART. 8/1A\nDichiarazione 12/2005");
        QCOMPARE(controllo<QPlainTextEdit>(f, QStringLiteral("txtEsenzioneIVA"))->toPlainText(), esenzione);
        QCOMPARE(testiTagliati(f).join(QStringLiteral(" | ")), QString());
        cercaCliente(f, QStringLiteral("VERDI"));
        QVERIFY(!f->clienteEsenteIva());
        QCOMPARE(controllo<QLabel>(f, QStringLiteral("lblEsenteIva"))->text(), QString());
        QCOMPARE(controllo<QPlainTextEdit>(f, QStringLiteral("txtEsenzioneIVA"))->toPlainText(), esenzione);
        QCOMPARE(controllo<QPlainTextEdit>(f, QStringLiteral("txtNoteGeneriche"))->toPlainText(),
                 QStringLiteral("Consegna al mattino"));
        QCOMPARE(comboDi(f, QStringLiteral("cmbListino"))->currentIndex(), -1); // no list of its own
        QVERIFY(ambiente.dialoghi.messaggi.isEmpty());
    }

    // Several matches: the pick list; nothing found: the message.
    void clienteDaElencoONessuno()
    {
        AmbienteDocumenti ambiente;
        frmEmissioneDocumento *f = ambiente.apriDocumento(1);
        {
            // The scripted list clicks row 1 and presses OK. An empty name lists all three
            // customers.
            ElencoScriptato elenco(ElencoScriptato::Azione::ClicEOk, 1);
            cercaCliente(f, QString());
            QVERIFY(elenco.mostrato);
            QCOMPARE(elenco.righe.size(), 3);
        }
        QVERIFY(f->IDCliente() > 0);
        // When nothing matches, a message is shown, IDCliente goes back to -1 and the address
        // boxes are cleared.
        cercaCliente(f, QStringLiteral("NESSUNO"));
        QCOMPARE(ambiente.dialoghi.testi(), QStringList{"Nessun record trovato!"});
        QCOMPARE(f->IDCliente(), -1);
        QCOMPARE(casella(f, QStringLiteral("txtCliente_2"))->text(), QString());
    }

    void destinazione()
    {
        AmbienteDocumenti ambiente(QStringLiteral(
            "INSERT INTO DestinazioneMerceClienti (IDDestinazione, IDCliente, Destinazione, Indirizzo, Citta) VALUES "
            "(9, 1, 'Magazzino Nord', 'Via Uno', 'Mantova');"));
        frmEmissioneDocumento *f = ambiente.apriDocumento(1);
        QLineEdit *destinazione = casella(f, QStringLiteral("txtCliente_3"));
        // With no customer chosen, the destination button only warns.
        premi(f, QStringLiteral("cmdDestinazioneMerce"));
        QCOMPARE(ambiente.dialoghi.testi(), QStringList{"Indicare prima il cliente!"});
        QCOMPARE(ambiente.dialoghi.messaggi[0].titolo, QStringLiteral("Emissione documento"));

        cercaCliente(f, QStringLiteral("ROSSI"));
        {
            // ProssimaModale handles the next modal window, so it must be set up before the click
            // that opens the picker. Here it picks the first destination and confirms.
            ProssimaModale picker([](QWidget *finestra) {
                auto *selezione = qobject_cast<frmSelezioneDestinazione *>(finestra);
                QVERIFY(selezione);
                clicSullaRiga(controllo<QTreeView>(selezione, QStringLiteral("lvwDestinazioni")), 0);
                premi(selezione, QStringLiteral("cmdAzioni_0"));
            });
            premi(f, QStringLiteral("cmdDestinazioneMerce"));
            QVERIFY(picker.eseguita());
        }
        // The chosen destination's name fills the box, and its id 9 is kept in the box's "Tag"
        // property. cmdClear puts back "IDEM" and Tag 0.
        QCOMPARE(destinazione->text(), QStringLiteral("Magazzino Nord"));
        QCOMPARE(destinazione->property("Tag").toInt(), 9);
        premi(f, QStringLiteral("cmdClear"));
        QCOMPARE(destinazione->text(), QStringLiteral("IDEM"));
        QCOMPARE(destinazione->property("Tag").toInt(), 0);
        // Only the first warning has been shown.
        QCOMPARE(ambiente.dialoghi.messaggi.size(), 1);
    }

    // The destination picker opens over the document that asked for it, inside the screen.
    void destinazioneSopraIlDocumento()
    {
        AmbienteDocumenti ambiente(QStringLiteral(
            "INSERT INTO DestinazioneMerceClienti (IDDestinazione, IDCliente, Destinazione, Indirizzo, Citta) VALUES "
            "(9, 1, 'Magazzino Nord', 'Via Uno', 'Mantova');"));
        // The main window is placed inside the screen's free area, so the picker's position can be
        // checked against both.
        const QRect area = ambiente.principale.finestra->screen()->availableGeometry();
        ambiente.principale.finestra->setGeometry(area.adjusted(10, 30, -10, -10));
        frmEmissioneDocumento *f = ambiente.apriDocumento(1);
        cercaCliente(f, QStringLiteral("ROSSI"));
        QRect cornice;
        QRect documento;
        {
            ProssimaModale picker([&](QWidget *finestra) {
                cornice = finestra->frameGeometry();
                documento = QRect(f->mapToGlobal(QPoint(0, 0)), f->size());
                premi(finestra, QStringLiteral("cmdAzioni_1"));
            });
            premi(f, QStringLiteral("cmdDestinazioneMerce"));
            QVERIFY(picker.eseguita());
        }
        QVERIFY(area.contains(cornice));
        // The picker's centre must match the document's within one pixel, which allows for
        // rounding when centring.
        QVERIFY(qAbs(cornice.center().x() - documento.center().x()) <= 1);
        QVERIFY(qAbs(cornice.center().y() - documento.center().y()) <= 1);
    }

    void causaleBolla()
    {
        AmbienteDocumenti ambiente;
        frmEmissioneDocumento *f = ambiente.apriDocumento(1);
        QLineEdit *altro = casella(f, QStringLiteral("txtAltro"));
        // Each reason comes back with a leading letter before its text. The free text comes back
        // upper-cased after an "A".
        QCOMPARE(f->CausaleSelezionata(), QStringLiteral("VVENDITA"));
        clicSulSegno(causale(f, 3));
        QCOMPARE(f->CausaleSelezionata(), QStringLiteral("WVISIONE"));
        clicSulSegno(causale(f, 4));
        QVERIFY(altro->isEnabled());
        QCOMPARE(altro->text(), QString());
        digita(altro, QStringLiteral("conto lavorazione esterna"));
        QCOMPARE(altro->text(), QStringLiteral("conto lavorazione est")); // 21 characters at most
        QCOMPARE(f->CausaleSelezionata(), QStringLiteral("ACONTO LAVORAZIONE EST"));
        QCOMPARE(testiTagliati(f).join(QStringLiteral(" | ")), QString());
        // Going back to the first reason disables the free text box and empties it.
        clicSulSegno(causale(f, 0));
        QVERIFY(!altro->isEnabled());
        QCOMPARE(altro->text(), QString());
        QCOMPARE(f->CausaleSelezionata(), QStringLiteral("VVENDITA"));
    }

    void filtriDeiTasti()
    {
        AmbienteDocumenti ambiente;
        frmEmissioneDocumento *f = ambiente.apriDocumento(2);
        schede(f)->setCurrentIndex(1);
        QLineEdit *quantita = casella(f, QStringLiteral("txtQuantita"));
        // Quantity keeps digits and the comma: "1a2,34" becomes "12,34".
        digita(quantita, QStringLiteral("1a2,34"));
        QCOMPARE(quantita->text(), QStringLiteral("12,34"));
        // Before the comma the digits still go in.
        quantita->setCursorPosition(1);
        digita(quantita, QStringLiteral("0"));
        QCOMPARE(quantita->text(), QStringLiteral("102,34"));
        QLineEdit *prezzo = casella(f, QStringLiteral("txtPrezzo"));
        // The price box takes dots and a comma. The letter is dropped, and the "1.234,5" left in
        // the box is shown as "1.234,50" once the focus moves on.
        digita(prezzo, QStringLiteral("1.234,5x"));
        QCOMPARE(prezzo->text(), QStringLiteral("1.234,5"));
        QLineEdit *sconto = casella(f, QStringLiteral("txtSconto_0"));
        digita(sconto, QStringLiteral("1a2"));
        QCOMPARE(sconto->text(), QStringLiteral("12"));
        QCOMPARE(prezzo->text(), QStringLiteral("1.234,50")); // read as it was left, in its form
        QVERIFY(ambiente.dialoghi.messaggi.isEmpty());
        schede(f)->setCurrentIndex(2);
        QLineEdit *colli = casella(f, QStringLiteral("txtColliNumero"));
        // The parcel count takes only digits, while the weight box takes any text.
        digita(colli, QStringLiteral("3x4567"));
        QCOMPARE(colli->text(), QStringLiteral("34567"));
        QLineEdit *peso = casella(f, QStringLiteral("txtPeso"));
        digita(peso, QStringLiteral("12,5 kg"));
        QCOMPARE(peso->text(), QStringLiteral("12,5 kg"));
        QCOMPARE(testiTagliati(f).join(QStringLiteral(" | ")), QString());
    }

    // Delete and the other editing keys work in every filtered box of the window (quantity, price,
    // discounts, parcels, the schedule's cell editors) as in a box without filter, whatever text
    // the keys carry. The document number, which goes back to 1 when emptied, takes them too.
    void tastiDiModificaNeiCampiFiltrati()
    {
        AmbienteDocumenti ambiente;
        frmEmissioneDocumento *f = ambiente.apriDocumento(2);
        QStringList provate;
        // differenzeNeiCampiFiltrati compares the editing keys in each filtered box with a box
        // that has no filter. apriCasellaDellaRata opens the schedule's cell editors so they can
        // be tried too. The document number is left out and tested below.
        QCOMPARE(differenzeNeiCampiFiltrati(f, provate, {QStringLiteral("txtNumeroDocumento")}, apriCasellaDellaRata)
                     .join(QLatin1Char('\n')),
                 QString());
        // Names every box that was actually tried, so a box silently skipped fails the test.
        QCOMPARE(provate.join(QLatin1Char(' ')),
                 QStringLiteral("DTPicker1_1 casella_2 casella_3 casella_5 dtpDataDocumento txtColliNumero "
                                "txtPrezzo txtQuantita txtSconto_0 txtSconto_1 txtSconto_2"));
        QLineEdit *numero = casella(f, QStringLiteral("txtNumeroDocumento"));
        clic(numero);
        numero->setText(QStringLiteral("125"));
        numero->setCursorPosition(1);
        // Delete at position 1 removes the "2": "125" becomes "15".
        premiCanc(numero);
        QCOMPARE(numero->text(), QStringLiteral("15"));
        selezionaTutto(numero);
        premiCanc(numero);
        // Emptying the box gives "1", selected, so the next digit typed replaces it.
        QCOMPARE(numero->text(), QStringLiteral("1"));
        QCOMPARE(numero->selectedText(), QStringLiteral("1"));
    }

    void ricercaArticoloDaCodice()
    {
        AmbienteDocumenti ambiente;
        frmEmissioneDocumento *f = ambiente.apriDocumento(2);
        cercaCliente(f, QStringLiteral("ROSSI"));
        schede(f)->setCurrentIndex(1);
        QLineEdit *codice = casella(f, QStringLiteral("txtCodiceArticolo"));
        // The "***" marker alone cannot be searched, and a message says so.
        digita(codice, QStringLiteral("***"));
        premi(Qt::Key_F3, tastieraSu(codice));
        QCOMPARE(ambiente.dialoghi.testi(), QStringList{"Impossibile effettuare la ricerca. Verificare il codice inserito!"});
        QCOMPARE(ambiente.dialoghi.messaggi[0].titolo, QStringLiteral("Emissione documento"));
        digita(codice, QStringLiteral("F"));
        premi(Qt::Key_F3, tastieraSu(codice)); // searched, and nothing has that code
        QCOMPARE(ambiente.dialoghi.testi().last(), QStringLiteral("Nessun record trovato!"));

        // "vite1" opens a pick list. Row 0 is VITE10.
        scrivi(codice, QStringLiteral("vite1"));
        {
            ElencoScriptato elenco(ElencoScriptato::Azione::ClicEOk, 0);
            premi(Qt::Key_F3, tastieraSu(codice));
            QVERIFY(elenco.mostrato);
        }
        // The customer's list 2 gives VITE10's price; the quantity is 1 and the discounts 10 and 5 apply.
        QCOMPARE(codice->text(), QStringLiteral("VITE10"));
        QCOMPARE(casella(f, QStringLiteral("txtDescrizione"))->text(), QStringLiteral("Vite zincata 10"));
        QCOMPARE(comboDi(f, QStringLiteral("cmbUnitaMisura"))->currentText(), QStringLiteral("Pz"));
        QCOMPARE(casella(f, QStringLiteral("txtPrezzo"))->text(), QStringLiteral("12,00"));
        QCOMPARE(casella(f, QStringLiteral("txtQuantita"))->text(), QStringLiteral("1"));
        // The price 12,00 less 10 % is 10,80, and less 5 % that is 10,26. With quantity 1, the
        // line total is also 10,26.
        QCOMPARE(casella(f, QStringLiteral("txtPrezzoScontato"))->text(), QStringLiteral("10,26"));
        QCOMPARE(casella(f, QStringLiteral("txtTotaleRiga"))->text(), QStringLiteral("10,26"));
        QCOMPARE(comboDi(f, QStringLiteral("cmbIva"))->currentText(), QStringLiteral("A - 22%"));
        // Another list recalls the article's price in it.
        comboDi(f, QStringLiteral("cmbListino"))->setCurrentIndex(0);
        QCOMPARE(casella(f, QStringLiteral("txtPrezzo"))->text(), QStringLiteral("0,00"));
        // The only messages are the two from the earlier searches.
        QCOMPARE(ambiente.dialoghi.messaggi.size(), 2);
    }

    // F3 in the description searches by description; a double click opens the larger box.
    void ricercaArticoloDaDescrizione()
    {
        AmbienteDocumenti ambiente;
        frmEmissioneDocumento *f = ambiente.apriDocumento(1);
        cercaCliente(f, QStringLiteral("ROSSI"));
        schede(f)->setCurrentIndex(1);
        QLineEdit *descrizione = casella(f, QStringLiteral("txtDescrizione"));
        digita(descrizione, QStringLiteral("m8"));
        {
            // The scripted list picks row 1, so the code, description, price and VAT code all come
            // from that article.
            ElencoScriptato elenco(ElencoScriptato::Azione::ClicEOk, 1); // Bullone M8, Dado M8
            premi(Qt::Key_F3, tastieraSu(descrizione));
            QVERIFY(elenco.mostrato);
        }
        QCOMPARE(casella(f, QStringLiteral("txtCodiceArticolo"))->text(), QStringLiteral("DADO"));
        QCOMPARE(descrizione->text(), QStringLiteral("Dado M8"));
        QCOMPARE(casella(f, QStringLiteral("txtPrezzo"))->text(), QStringLiteral("0,40"));
        QCOMPARE(comboDi(f, QStringLiteral("cmbIva"))->currentText(), QStringLiteral("C - 5%"));

        QString mostrato;
        // The double click opens a window with a larger text box. Its OK writes the edited text
        // back into the description.
        ProssimaModale zoom([&mostrato](QWidget *finestra) {
            auto *testo = controllo<QPlainTextEdit>(finestra, QStringLiteral("Text1"));
            mostrato = testo->toPlainText();
            scrivi(testo, QStringLiteral("Dado M8 zincato a caldo"));
            premi(finestra, QStringLiteral("cmdOk"));
        });
        doppioClic(descrizione);
        QVERIFY(zoom.eseguita());
        QCOMPARE(mostrato, QStringLiteral("Dado M8"));
        QCOMPARE(descrizione->text(), QStringLiteral("Dado M8 zincato a caldo"));
        QVERIFY(ambiente.dialoghi.messaggi.isEmpty());
    }

    // A list price of millions is written whole into the price box.
    void prezzoLungo()
    {
        // The list stores 123456789000, which shows as 12.345.678,90, four decimal places below
        // the displayed cents. All of it must fit in the box.
        AmbienteDocumenti ambiente(QStringLiteral("UPDATE ListiniPrezzi SET Prezzo = 123456789000 WHERE IDArticolo = 1;"));
        frmEmissioneDocumento *f = ambiente.apriDocumento(2);
        cercaCliente(f, QStringLiteral("ROSSI"));
        schede(f)->setCurrentIndex(1);
        scrivi(f, QStringLiteral("txtCodiceArticolo"), QStringLiteral("VITE10"));
        premi(Qt::Key_F3, tastieraSu(casella(f, QStringLiteral("txtCodiceArticolo"))));
        QCOMPARE(casella(f, QStringLiteral("txtPrezzo"))->text(), QStringLiteral("12.345.678,90"));
        QCOMPARE(testiTagliati(f).join(QStringLiteral(" | ")), QString());
    }

    void chiusura_data()
    {
        QTest::addColumn<bool>("conferma");
        QTest::newRow("No keeps the window") << false;
        QTest::newRow("Yes closes and shows the chooser") << true;
    }
    void chiusura()
    {
        QFETCH(bool, conferma);
        AmbienteDocumenti ambiente;
        frmEmissioneDocumento *f = ambiente.apriDocumento(3);
        // The answer is queued before Escape, because the question is modal. Yes closes the window
        // and opens the document chooser; No keeps the window.
        ambiente.dialoghi.rispondi(conferma ? ui::Risposta::Si : ui::Risposta::No);
        premi(Qt::Key_Escape, tastieraSu(casella(f, QStringLiteral("txtCliente_0"))));
        QCOMPARE(ambiente.dialoghi.testi(), QStringList{"Vuoi annullare la compilazione del documento ?"});
        QCOMPARE(ambiente.dialoghi.messaggi[0].icona, ui::Icona::Domanda);
        QCOMPARE(ambiente.dialoghi.messaggi[0].pulsanti, ui::Pulsanti::SiNo);
        QCOMPARE(ambiente.dialoghi.messaggi[0].titolo, QStringLiteral("Emissione documento"));
        QCOMPARE(ambiente.aperta<frmEmissioneDocumento>() == nullptr, conferma);
        QCOMPARE(ambiente.aperta<frmSelezioneDocumento>() != nullptr, conferma);
    }

    // The window's close box asks the same question.
    void chiusuraDallaCornice()
    {
        AmbienteDocumenti ambiente;
        frmEmissioneDocumento *f = ambiente.apriDocumento(2);
        // Each close attempt asks once, so two attempts give two messages. Only the Yes attempt
        // ends with the chooser open.
        ambiente.dialoghi.rispondi(ui::Risposta::No);
        chiudiFinestraFiglia(f);
        QVERIFY(ambiente.aperta<frmEmissioneDocumento>());
        ambiente.dialoghi.rispondi(ui::Risposta::Si);
        chiudiFinestraFiglia(f);
        QVERIFY(!ambiente.aperta<frmEmissioneDocumento>());
        QVERIFY(ambiente.aperta<frmSelezioneDocumento>());
        QCOMPARE(ambiente.dialoghi.messaggi.size(), 2);
    }

    // Ending the program asks the entry window's question once; the chooser does not come back.
    void chiusuraDelProgramma_data()
    {
        QTest::addColumn<bool>("conferma");
        QTest::newRow("No keeps the program") << false;
        QTest::newRow("Yes ends it") << true;
    }
    void chiusuraDelProgramma()
    {
        QFETCH(bool, conferma);
        // The whole program is built here: settings reset, the database opened as the program's
        // connection, the data loaded, and the main window shown with its menu.
        azzeraImpostazioni();
        DatabaseDiProva database(testdocumenti::DatiDocumenti);
        database.apriComeConnessioneProgramma();
        contesto().caricaDati();
        DialoghiScriptati dialoghi;
        QPointer<frmMain> principale = new frmMain(MenuPrincipale::Voci());
        principale->show();
        clicNelMenu(principale->findChild<QAction *>(QStringLiteral("mnuEmettiDocumento")));
        AmbienteFinestre::attendi();
        auto *scelta = qobject_cast<frmSelezioneDocumento *>(
            ui::RegistroFinestre::contenuto(ui::RegistroFinestre::istanza().aperta(frmSelezioneDocumento::staticMetaObject)));
        QVERIFY(scelta);
        // The chooser's cmdAzioni_1 opens the entry window.
        premi(scelta, QStringLiteral("cmdAzioni_1"));
        AmbienteFinestre::attendi();
        QVERIFY(ui::RegistroFinestre::istanza().aperta(frmEmissioneDocumento::staticMetaObject));

        // Answers are queued in the order the questions come: Yes to ending the program, then the
        // entry window's question.
        dialoghi.rispondi(ui::Risposta::Si);
        dialoghi.rispondi(conferma ? ui::Risposta::Si : ui::Risposta::No);
        chiudiDalGestore(principale);
        AmbienteFinestre::attendi();
        QCOMPARE(dialoghi.testi(), (QStringList{"Chiudere il programma?", "Vuoi annullare la compilazione del documento ?"}));
        // Even when the entry window closes, the chooser must not come back.
        QVERIFY(!ui::RegistroFinestre::istanza().aperta(frmSelezioneDocumento::staticMetaObject));
        QCOMPARE(ui::RegistroFinestre::istanza().aperta(frmEmissioneDocumento::staticMetaObject) == nullptr, conferma);
        QCOMPARE(principale && principale->isVisible(), !conferma);
        // Open windows are closed before the main window is deleted, and the program's connection
        // is closed last.
        chiudiFinestreAperte();
        delete principale;
        modMain::ChiudiConnessione();
    }

    void testiInteri()
    {
        AmbienteDocumenti ambiente;
        frmEmissioneDocumento *f = ambiente.apriDocumento(1);
        // None of the first three tabs has text reported by testiTagliati.
        for (int i = 0; i < 3; ++i) {
            schede(f)->setCurrentIndex(i);
            QCOMPARE(testiTagliati(f).join(QStringLiteral(" | ")), QString());
        }
        schede(f)->setCurrentIndex(2);
        const QString vettore = QStringLiteral("TRASPORTI MARCHESINI SRL VIA DELL'INDUSTRIA 144 MANTOVA");
        // A 55-character carrier must stay whole in its box.
        QCOMPARE(vettore.size(), 55);
        scrivi(f, QStringLiteral("txtVettore"), vettore);
        QCOMPARE(casella(f, QStringLiteral("txtVettore"))->text(), vettore);
        QCOMPARE(testiTagliati(f).join(QStringLiteral(" | ")), QString());
    }
};

QV_REGISTER_TEST(tst_frmEmissioneDocumento);
#include "tst_frmEmissioneDocumento.moc"
