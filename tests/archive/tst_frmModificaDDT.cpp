/*
 * Drives the delivery-note editor window frmModificaDDT as a user would. It opens a stored note
 * through ApriDDTEsistente, presses named buttons, types into named fields, and then checks widget
 * state, the messages recorded by ambiente.dialoghi and the stored rows. Each slot builds a fresh
 * AmbienteModificaFattura, mostly with the BolleNonFatturate script plus any extra SQL. The window
 * starts read-only: cmdDocumento_0 enters edit mode and then saves, and questions are answered by
 * queueing a reply with dialoghi.rispondi before the action that asks. The tests also cover the
 * print preview's lifetime, the limit of five VAT codes per note, the prompts for a line still
 * under modification, and switching notes with unsaved changes.
 */
#include "support/AnteprimaModaleChiusa.h"
#include "support/ComandiFinestra.h"
#include "support/GestiUtente.h"
#include "support/RigaInModificaAttesa.h"
#include "support/TestiTagliati.h"
#include "support/TestRegistry.h"

#include "AmbienteModificaFattura.h"
#include "archive/frmModificaDDT.h"
#include "platform/report/FinestraAnteprima.h"
#include "platform/report/Report.h"
#include "platform/report/data/PagineAnteprima.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <QTreeView>
#include <QMdiArea>
#include <QPointer>
#include <QWindow>

using namespace testsupport;
using testarchivio::AmbienteModificaFattura;
using testarchivio::tuttoMemorizzato;

namespace {

// The main window is made active first, so the editor and anything it opens are placed against it.
// The event wait lets the opened window finish showing. The result is null when the note cannot be
// loaded.
frmModificaDDT *apri(AmbienteModificaFattura &ambiente, qint32 numero)
{
    QApplication::setActiveWindow(ambiente.principale.finestra);
    frmModificaDDT *f = ApriDDTEsistente(numero, 1);
    AmbienteModificaFattura::attendi();
    return f;
}

bool acceso(const QWidget *f, const char *nome)
{
    // This checks WA_ForceDisabled instead of isEnabled, so it reports whether the widget itself
    // was disabled, whatever its parent frame's state is.
    return !controllo<QWidget>(f, QString::fromLatin1(nome))->testAttribute(Qt::WA_ForceDisabled);
}

QString testo(const QWidget *f, const char *nome)
{
    return casella(f, QString::fromLatin1(nome))->text();
}

} // namespace

// Each slot builds its own environment, so no slot depends on what another one saved.
class tst_frmModificaDDT : public QObject
{
    Q_OBJECT

private slots:
    // Each note opens read-only with its reason; an invoiced one shows its invoice and cannot be edited.
    // The note's preview stays open, beside the main window, until the user closes it: the editor
    // that asked for it closing and a click on the main window leave it as it is.
    void anteprimaRestaDopoLEditor()
    {
        AmbienteModificaFattura ambiente(testarchivio::BolleNonFatturate);
        frmModificaDDT *f = apri(ambiente, 7);
        QVERIFY(f);
        // cmdDocumento_2 prints the note, which opens the arptDDTvb layout's preview as a
        // non-modal window.
        premi(f, QStringLiteral("cmdDocumento_2"));
        const QPointer<report::FinestraAnteprima> anteprima = report::layout(QStringLiteral("arptDDTvb")).finestraAnteprima();
        QVERIFY(anteprima && anteprima->isVisible());
        QVERIFY(!anteprima->isModal());

        // The preview is held in a QPointer, so the checks below fail cleanly if closing the
        // editor destroys it.
        chiudiFinestraFiglia(f);
        AmbienteModificaFattura::attendi();
        QCOMPARE(ambiente.aperta<frmModificaDDT>(), nullptr);
        // A click on the MDI area's viewport must neither hide nor minimize the preview.
        clic(ambiente.principale.area->viewport(), QPoint(5, 5));
        AmbienteModificaFattura::attendi();
        QVERIFY(anteprima && anteprima->isVisible() && !anteprima->isMinimized());
        QCOMPARE(anteprima->pagine()->documento().titolo(), QStringLiteral("Quorvel - Anteprima DDT"));
        // The preview belongs to the main window, not to the editor that has just closed.
        QCOMPARE(anteprima->windowHandle()->transientParent(), ambiente.principale.finestra->windowHandle());
        chiudiDalGestore(anteprima);
    }

    void apre_data()
    {
        QTest::addColumn<int>("numero");
        QTest::addColumn<int>("opzione");
        QTest::addColumn<QString>("altro");
        QTest::addColumn<QString>("fattura");
        QTest::addColumn<bool>("modificabile");
        QTest::addColumn<QString>("righe");
        // Note 5 is invoiced, so it shows invoice 2 of 31/01/2005 and cannot be edited. Note 7 has
        // its own reason, shown under option 4. Note 8's stored type letter is not known, and it
        // shows option 0 like a sale.
        QTest::newRow("invoiced, sale") << 5 << 0 << "" << "2|31/01/2005" << false << "0";
        QTest::newRow("other reason") << 7 << 4 << "RIPARAZIONE" << "|" << true << "1";
        QTest::newRow("unknown letter") << 8 << 0 << "" << "|" << true << "0";
    }
    void apre()
    {
        QFETCH(int, numero);
        QFETCH(int, opzione);
        AmbienteModificaFattura ambiente(testarchivio::BolleNonFatturate);
        frmModificaDDT *f = apri(ambiente, numero);
        QVERIFY(f);
        QCOMPARE(f->windowTitle(), QStringLiteral("D.D.T. N. %1").arg(numero));
        QVERIFY(controllo<QRadioButton>(f, QStringLiteral("optTipoBolla_%1").arg(opzione))->isChecked());
        QTEST(testo(f, "txtAltro"), "altro");
        QTEST(testo(f, "txtNumeroFatturaEmessa") + QLatin1Char('|') + testo(f, "txtDataFatturaEmessa"), "fattura");
        QTEST(acceso(f, "cmdDocumento_0"), "modificabile");
        QTEST(testo(f, "txtNumeroRighe"), "righe");
        // In read-only mode every editing frame is disabled.
        for (const char *cornice : {"Frame1", "fraCliente", "fraDettagli", "fraSpedizioneAMezzo"})
            QVERIFY2(!acceso(f, cornice), cornice);
        QCOMPARE(ambiente.dialoghi.testi(), QStringList{});
    }

    // Lines and transport edited and saved: the reason, the number, the stored payment mode and the
    // stock stay as they were.
    void modificaESalva()
    {
        AmbienteModificaFattura ambiente(testarchivio::BolleNonFatturate);
        // This stock snapshot shows that saving a note does not move the stock.
        const QString magazzino = ambiente.database.valore(QStringLiteral("SELECT group_concat(Scarico) FROM Articoli"));
        frmModificaDDT *f = apri(ambiente, 7);
        premi(f, QStringLiteral("cmdDocumento_0"));
        auto *schede = controllo<QTabWidget>(f, QStringLiteral("SSTabDocumento"));
        // Entering edit mode opens the header tab. The customer frame becomes enabled, while
        // Frame1 and printing stay off.
        QCOMPARE(schede->currentIndex(), frmModificaDDT::SchedaIntestazione);
        QVERIFY(acceso(f, "fraCliente"));
        QVERIFY(!acceso(f, "Frame1"));
        QVERIFY(!acceso(f, "cmdDocumento_2"));

        schede->setCurrentIndex(frmModificaDDT::SchedaCorpo);
        auto *elenco = controllo<QTreeView>(f, QStringLiteral("lvwDettagli"));
        // The first line is selected, then cmdDettagli_1 takes it into the fields. After the
        // quantity is typed, the same button applies it.
        clicSullaRiga(elenco, 0);
        premi(f, QStringLiteral("cmdDettagli_1"));
        scrivi(f, QStringLiteral("txtQuantita"), QStringLiteral("10"));
        premi(f, QStringLiteral("cmdDettagli_1"));
        // A "***" code makes a descriptive line, added by cmdDettagli_0 after the stored lines.
        scrivi(f, QStringLiteral("txtCodiceArticolo"), QStringLiteral("***"));
        scrivi(f, QStringLiteral("txtDescrizione"), QStringLiteral("Maneggiare con cura"));
        premi(f, QStringLiteral("cmdDettagli_0"));
        schede->setCurrentIndex(frmModificaDDT::SchedaSpedizione);
        controllo<QComboBox>(f, QStringLiteral("cmbPorto"))->setEditText(QStringLiteral("Assegnato"));

        premi(f, QStringLiteral("cmdDocumento_0"));
        QCOMPARE(ambiente.dialoghi.testi(), QStringList{"Il Documento di Trasporto n. 7 è stato aggiornato!"});
        // The expected row has type, reason, invoiced flag and payment mode as stored, the new
        // Porto, and NumeroDettagli 1 among three stored lines.
        QCOMPARE(ambiente.database.righe(QStringLiteral(
                     "SELECT NumeroDocumento, Tipo, CausaleTrasporto, EmessaFattura, IDCliente, IDmodalitaPagamento, Porto, "
                     "TotaleDocumento, NumeroDettagli FROM Bolle WHERE IDBolla = 20")),
                 QStringList{"7|A|RIPARAZIONE|N|1|3|Assegnato|42000|1"});
        QCOMPARE(ambiente.database.righe(QStringLiteral(
                     "SELECT CodiceArticolo, Descrizione, Quantita, TotaleRiga FROM Bolle_Dettagli WHERE IDBolla = 20 "
                     "ORDER BY IDRiga")),
                 (QStringList{"DADO|Dado M8|10.0|40000", "***|Fragile|0.0|0", "***|Maneggiare con cura|0.0|0"}));
        QCOMPARE(ambiente.database.valore(QStringLiteral("SELECT group_concat(Scarico) FROM Articoli")), magazzino);
        // After the save the window is read-only again, with printing enabled and the frames
        // disabled.
        QVERIFY(!f->InModifica());
        QVERIFY(acceso(f, "cmdDocumento_2"));
        QVERIFY(!acceso(f, "fraSpedizioneAMezzo"));
    }

    // Five VAT codes in the note: an article with a sixth is refused, and this window says so once more.
    void sestoCodiceIvaRifiutato()
    {
        // The extra SQL adds a sixth VAT code and the article TASSELLO that uses it.
        AmbienteModificaFattura ambiente(testarchivio::BolleNonFatturate +
                                         QStringLiteral("INSERT INTO TabellaCodiciIva (IDCodiceIva, CodiceIva, AliquotaIva, "
                                                        "Descrizione) VALUES (6, 'F', 20, 'IVA 20%');"
                                                        "INSERT INTO Articoli (IDArticolo, CodiceMagazzino, "
                                                        "DescrizionePrincipale, UnitaMisura, IDCodiceIva) VALUES "
                                                        "(7, 'TASSELLO', 'Tassello 6', 'Pz', 6);"));
        frmModificaDDT *f = apri(ambiente, 7);
        premi(f, QStringLiteral("cmdDocumento_0"));
        controllo<QTabWidget>(f, QStringLiteral("SSTabDocumento"))->setCurrentIndex(frmModificaDDT::SchedaCorpo);
        // Each addition types the code, presses F3 in the code field to fill the article, gives
        // quantity 1 and adds the line.
        const auto aggiungi = [f](const QString &codice) {
            scrivi(f, QStringLiteral("txtCodiceArticolo"), codice);
            premi(Qt::Key_F3, tastieraSu(casella(f, QStringLiteral("txtCodiceArticolo"))));
            scrivi(f, QStringLiteral("txtQuantita"), QStringLiteral("1"));
            premi(f, QStringLiteral("cmdDettagli_0"));
        };
        for (const char *codice : {"VITE10", "VITE12", "BULLONE", "CHIODO"}) // with the stored DADO: five codes
            aggiungi(QString::fromLatin1(codice));
        auto *elenco = controllo<QTreeView>(f, QStringLiteral("lvwDettagli"));
        // There are six rows: the two stored lines plus the four added, with five VAT codes in
        // use.
        QCOMPARE(elenco->model()->rowCount(), 6);
        QVERIFY(ambiente.dialoghi.messaggi.isEmpty());

        aggiungi(QStringLiteral("TASSELLO"));
        // The refused article adds no row. Two messages are shown: first one titled "CODICE IVA",
        // then this window's own.
        QCOMPARE(elenco->model()->rowCount(), 6);
        QCOMPARE(ambiente.dialoghi.messaggi.size(), 2);
        QCOMPARE(ambiente.dialoghi.messaggi[0].titolo, QStringLiteral("CODICE IVA"));
        QCOMPARE(ambiente.dialoghi.messaggi[1].testo,
                 QStringLiteral("Attenzione! Impossibile aggiungere questo articolo a causa di un numero troppo elevato di "
                                "codici IVA differenti!"));
        QCOMPARE(ambiente.dialoghi.messaggi[1].titolo, QStringLiteral("Gestione D.D.T."));
        QCOMPARE(ambiente.dialoghi.messaggi[1].icona, ui::Icona::Informazione);
    }

    // The line fields under this window's own captions, the transport reason's list, and the line
    // editing of the editors: a descriptive line as typed that leaves the current line current, the
    // discounts of the added line kept for the next one.
    void righeDellEditor()
    {
        AmbienteModificaFattura ambiente(testarchivio::BolleNonFatturate);
        frmModificaDDT *f = apri(ambiente, 7);
        QStringList didascalie;
        for (const char *nome : {"lblCodiceArticolo", "lblDescrizione", "lblUnitaMisura", "lblQuantita", "lblListino",
                                 "lblPrezzo", "lblSconto", "lblPrezzoScontato", "lblTotaleRiga", "lblIva"})
            didascalie << controllo<QLabel>(f, QString::fromLatin1(nome))->text();
        QCOMPARE(didascalie, (QStringList{"Codice", "Descrizione", "UM.", "Qt.", "Listino", "Prezzo Un.", "Sconti",
                                          "Prezzo Sc.", "Totale riga", "Cod. Iva"}));
        auto *causale = controllo<QComboBox>(f, QStringLiteral("cmbCausaleTrasporto"));
        QStringList voci;
        for (int i = 0; i < causale->count(); ++i)
            voci << causale->itemText(i);
        QCOMPARE(voci, (QStringList{"Vendita", "Reso", "Campione", "Per visione"}));
        // The caption is the combo's buddy, so its mnemonic moves focus to the list.
        QCOMPARE(controllo<QLabel>(f, QStringLiteral("lblCausaleTrasporto"))->buddy(), causale);

        premi(f, QStringLiteral("cmdDocumento_0"));
        controllo<QTabWidget>(f, QStringLiteral("SSTabDocumento"))->setCurrentIndex(frmModificaDDT::SchedaCorpo);
        auto *elenco = controllo<QTreeView>(f, QStringLiteral("lvwDettagli"));
        clicSullaRiga(elenco, 0);
        // A code starting with "***" makes a descriptive line, kept as typed.
        scrivi(f, QStringLiteral("txtCodiceArticolo"), QStringLiteral("***f"));
        scrivi(f, QStringLiteral("txtDescrizione"), QStringLiteral("Fine merce"));
        premi(f, QStringLiteral("cmdDettagli_0"));
        QCOMPARE(elenco->model()->rowCount(), 3);
        // The new line is appended at the end (row 2) while row 0 stays current.
        QCOMPARE(elenco->model()->index(2, 0).data().toString(), QStringLiteral("***f"));
        QCOMPARE(elenco->currentIndex().row(), 0);
        premi(f, QStringLiteral("cmdDettagli_1")); // "Modifica" takes the line that was current
        QCOMPARE(testo(f, "txtCodiceArticolo"), QStringLiteral("DADO"));
        // cmdDettagli_2 leaves the line taken up by Modifica before a new article is typed.
        premi(f, QStringLiteral("cmdDettagli_2"));

        scrivi(f, QStringLiteral("txtCodiceArticolo"), QStringLiteral("VITE10"));
        premi(Qt::Key_F3, tastieraSu(casella(f, QStringLiteral("txtCodiceArticolo"))));
        // The quantity uses a decimal comma and needs more width than an integer, which the
        // clipping check below depends on.
        scrivi(f, QStringLiteral("txtQuantita"), QStringLiteral("1234,5"));
        const char *sconti[] = {"20", "15", "3"}; // not the customer's 10, 5 and 0
        for (int i = 0; i < 3; ++i)
            scrivi(f, QStringLiteral("txtSconto_%1").arg(i), QString::fromLatin1(sconti[i]));
        premi(f, QStringLiteral("cmdDettagli_0"));
        // After the add, the fields still hold the discounts typed, ready for the next line.
        QCOMPARE(elenco->model()->rowCount(), 4);
        QCOMPARE(testo(f, "txtSconto_0") + QLatin1Char('|') + testo(f, "txtSconto_1") + QLatin1Char('|') +
                     testo(f, "txtSconto_2"),
                 QStringLiteral("20|15|3"));
        // The list's columns widen to a quantity with decimals under "Q.", and to every other text.
        QCOMPARE(testiTagliati(f).filter(QStringLiteral("lvwDettagli")), QStringList());
        QCOMPARE(ambiente.dialoghi.testi(), QStringList{});
    }

    // A stored reason of its own is shown whole, as it was written.
    void causaleAltroIntera()
    {
        // The reason is longer than the list's entries. It must show in full under option 4.
        AmbienteModificaFattura ambiente(testarchivio::BolleNonFatturate +
                                         QStringLiteral("UPDATE Bolle SET CausaleTrasporto = 'Conto lavorazione presso "
                                                        "terzi' WHERE IDBolla = 20;"));
        frmModificaDDT *f = apri(ambiente, 7);
        QVERIFY(controllo<QRadioButton>(f, QStringLiteral("optTipoBolla_4"))->isChecked());
        QCOMPARE(testo(f, "txtAltro"), QStringLiteral("Conto lavorazione presso terzi"));
        QVERIFY(testsupport::testiTagliati(f).filter(QStringLiteral("txtAltro")).isEmpty());
    }

    // "&Aggiorna" while a line is under modification: a change typed into its fields asks whether
    // to apply it first (Yes applies it and saves, No saves without it, Cancel goes back to the
    // window as it was); the line as it was loaded is let go without a question.
    void rigaInModificaAlSalvataggio_data()
    {
        // DADO's stored quantity.
        righeRigaInModifica(QStringLiteral("10"), QStringLiteral("10.0"), QStringLiteral("3.0"));
    }
    // The rows come from righeRigaInModifica: a typed quantity of "10" (stored as "10.0") or
    // nothing typed, the queued answer, whether a question is expected, and the quantity expected
    // stored. An empty expected value means no save.
    void rigaInModificaAlSalvataggio()
    {
        QFETCH(QString, quantita);
        QFETCH(int, risposta);
        QFETCH(bool, domanda);
        QFETCH(QString, memorizzata);
        AmbienteModificaFattura ambiente(testarchivio::BolleNonFatturate);
        const QStringList prima = tuttoMemorizzato(ambiente.database);
        frmModificaDDT *f = apri(ambiente, 7);
        premi(f, QStringLiteral("cmdDocumento_0"));
        controllo<QTabWidget>(f, QStringLiteral("SSTabDocumento"))->setCurrentIndex(frmModificaDDT::SchedaCorpo);
        clicSullaRiga(controllo<QTreeView>(f, QStringLiteral("lvwDettagli")), 0);
        premi(f, QStringLiteral("cmdDettagli_1"));
        // An empty quantity leaves the line as loaded. The save then goes ahead without a
        // question.
        if (!quantita.isEmpty())
            scrivi(f, QStringLiteral("txtQuantita"), quantita);
        // The answer is queued before the press, because the question is asked during the save.
        ambiente.dialoghi.rispondi(ui::Risposta(risposta));
        premi(f, QStringLiteral("cmdDocumento_0"));

        verificaMessaggiRigaInModifica(ambiente.dialoghi, domanda, QStringLiteral("Gestione D.D.T."), !memorizzata.isEmpty(),
                                       QStringLiteral("Il Documento di Trasporto n. 7 è stato aggiornato!"));
        // When the helper has already failed, the checks below would only add noise.
        if (QTest::currentTestFailed())
            return;
        if (memorizzata.isEmpty()) {
            // Back to the window as it was: the line still under modification with what was typed.
            QCOMPARE(tuttoMemorizzato(ambiente.database), prima);
            QVERIFY(f->InModifica());
            QCOMPARE(controllo<QPushButton>(f, QStringLiteral("cmdDettagli_1"))->text(), QStringLiteral("Aggiorna"));
            QCOMPARE(testo(f, "txtQuantita"), quantita);
            return;
        }
        // On Yes DADO is stored as "10.0". On No or with nothing typed it keeps its stored "3.0".
        QCOMPARE(ambiente.database.valore(
                     QStringLiteral("SELECT Quantita FROM Bolle_Dettagli WHERE CodiceArticolo = 'DADO'")),
                 memorizzata);
        QVERIFY(!f->InModifica());
        QCOMPARE(controllo<QPushButton>(f, QStringLiteral("cmdDettagli_1"))->text(), QStringLiteral("Modifica"));
    }

    // Another note, or closing, while in edit mode asks first; a missing note is reported and the
    // open window stays usable.
    void modificheNonSalvateChiedono()
    {
        AmbienteModificaFattura ambiente(testarchivio::BolleNonFatturate);
        const QStringList prima = tuttoMemorizzato(ambiente.database);
        frmModificaDDT *f = apri(ambiente, 7);
        premi(f, QStringLiteral("cmdDocumento_0"));
        // Answering No to the question keeps note 7 open and in edit mode, and apri returns the
        // same window.
        ambiente.dialoghi.rispondi(ui::Risposta::No);
        QCOMPARE(apri(ambiente, 8), f);
        QCOMPARE(ambiente.dialoghi.testi(), QStringList{"Vuoi annullare la modifica del Documento di Trasporto corrente?"});
        QVERIFY(f->InModifica());
        QCOMPARE(f->windowTitle(), QStringLiteral("D.D.T. N. 7"));

        // Answering Yes drops the edit and loads note 8 into the same window.
        ambiente.dialoghi.rispondi(ui::Risposta::Si);
        QCOMPARE(apri(ambiente, 8), f);
        QVERIFY(!f->InModifica());
        QCOMPARE(f->windowTitle(), QStringLiteral("D.D.T. N. 8"));

        // For a missing note the result is null, with a critical message, and the window keeps
        // note 8.
        QCOMPARE(apri(ambiente, 99), nullptr);
        QCOMPARE(ambiente.dialoghi.messaggi.last().icona, ui::Icona::Critica);
        QCOMPARE(ambiente.aperta<frmModificaDDT>(), f);
        QCOMPARE(f->windowTitle(), QStringLiteral("D.D.T. N. 8"));
        // The failed key is not kept: the note shown is the one read again and printed.
        QCOMPARE(apri(ambiente, 7), f);
        // A failed load in register 2 must not change the register shown, which stays 1.
        QCOMPARE(ApriDDTEsistente(7, 2), nullptr);
        QCOMPARE(f->NumeroRegistro(), 1);
        const int messaggi = int(ambiente.dialoghi.messaggi.size());
        premi(f, QStringLiteral("cmdDocumento_0"));
        ambiente.dialoghi.rispondi(ui::Risposta::Si);
        // cmdDocumento_1 in edit mode asks before leaving the edit. The answer Yes reloads note 7
        // with no further message.
        premi(f, QStringLiteral("cmdDocumento_1"));
        QCOMPARE(ambiente.dialoghi.messaggi.size(), messaggi + 1); // the question, no failed load
        QVERIFY(!f->InModifica());
        QCOMPARE(f->windowTitle(), QStringLiteral("D.D.T. N. 7"));
        report::Report &ddt = report::layout(QStringLiteral("arptDDTvb"));
        // The report's data are cleared, so the values checked below can only come from this
        // print.
        ddt.impostaDati({});
        const AnteprimaModaleChiusa anteprima;
        premi(f, QStringLiteral("cmdDocumento_2"));
        QCOMPARE(ddt.dati().principale.valore(0, QStringLiteral("NumeroDoc")), QStringLiteral("7"));
        QCOMPARE(ddt.dati().principale.valore(0, QStringLiteral("NumeroReg")), QStringLiteral("1"));
        // The preview is closed if one was opened, so it does not outlive the test.
        if (ddt.finestraAnteprima())
            ddt.finestraAnteprima()->close();

        premi(f, QStringLiteral("cmdDocumento_0"));
        ambiente.dialoghi.rispondi(ui::Risposta::No);
        // Closing while editing asks first. After No the window stays open. After Yes it closes.
        chiudiFinestraFiglia(f);
        AmbienteModificaFattura::attendi();
        QCOMPARE(ambiente.aperta<frmModificaDDT>(), f);
        ambiente.dialoghi.rispondi(ui::Risposta::Si);
        chiudiFinestraFiglia(f);
        AmbienteModificaFattura::attendi();
        QCOMPARE(ambiente.aperta<frmModificaDDT>(), nullptr);
        // Nothing in this sequence saved, so the database matches the snapshot.
        QCOMPARE(tuttoMemorizzato(ambiente.database), prima);
    }
};

QV_REGISTER_TEST(tst_frmModificaDDT);
#include "tst_frmModificaDDT.moc"
