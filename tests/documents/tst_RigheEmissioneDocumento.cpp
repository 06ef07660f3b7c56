#include "support/ComandiFinestra.h"
#include "support/GestiUtente.h"
#include "support/PuntiNeiNumeri.h"
#include "support/ElencoScriptato.h"
#include "support/PressioneSenzaUscita.h"
#include "support/ProssimaModale.h"
#include "support/StanzaAllaDescrizione.h"
#include "support/TestRegistry.h"
#include "support/TestiTagliati.h"

#include "AmbienteDocumenti.h"
#include "documents/data/ElencoDettagli.h"
#include "documents/frmDettagliIVA.h"
#include "documents/frmEmissioneDocumento.h"

#include <QComboBox>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <QTreeView>

using namespace testsupport;
using documenti::ElencoDettagli;
using testdocumenti::AmbienteDocumenti;

namespace {

// A sixth VAT code, and an article with it.
const QString SestoCodice = QStringLiteral(
    "INSERT INTO TabellaCodiciIva (IDCodiceIva, CodiceIva, AliquotaIva, Descrizione) VALUES (6, 'F', 20, 'IVA 20%');"
    "INSERT INTO Articoli (IDArticolo, CodiceMagazzino, DescrizionePrincipale, UnitaMisura, IDCodiceIva) VALUES "
    "(7, 'TASSELLO', 'Tassello 6', 'Pz', 6);");

QLineEdit *campo(const QWidget *f, const char *nome)
{
    return casella(f, QString::fromLatin1(nome));
}

QComboBox *comboDi(const QWidget *f, const char *nome)
{
    return controllo<QComboBox>(f, QString::fromLatin1(nome));
}

QPushButton *pulsante(const QWidget *f, int i)
{
    return controllo<QPushButton>(f, QStringLiteral("cmdDettagli_%1").arg(i));
}

QTreeView *elenco(const QWidget *f)
{
    return controllo<QTreeView>(f, QStringLiteral("lvwDettagli"));
}

// The window with a customer found by name, on the lines' tab.
frmEmissioneDocumento *documentoCon(AmbienteDocumenti &ambiente, int tipo, const QString &cliente)
{
    frmEmissioneDocumento *f = ambiente.apriDocumento(tipo);
    scrivi(f, QStringLiteral("txtCliente_0"), cliente);
    premi(Qt::Key_F3, tastieraSu(campo(f, "txtCliente_0")));
    controllo<QTabWidget>(f, QStringLiteral("SSTabDocumento"))->setCurrentIndex(frmEmissioneDocumento::SchedaCorpo);
    return f;
}

// A line typed without a search: code, description, unit, quantity, price and the VAT item.
void scriviRiga(QWidget *f, const QString &codice, const QString &descrizione, const QString &unita,
                const QString &quantita, const QString &prezzo, const QString &iva)
{
    scrivi(f, QStringLiteral("txtCodiceArticolo"), codice);
    scrivi(f, QStringLiteral("txtDescrizione"), descrizione);
    comboDi(f, "cmbUnitaMisura")->setEditText(unita);
    scrivi(f, QStringLiteral("txtQuantita"), quantita);
    scrivi(f, QStringLiteral("txtPrezzo"), prezzo);
    QComboBox *voci = comboDi(f, "cmbIva");
    voci->setCurrentIndex(voci->findText(iva));
}

// An article found by code with F3 (`riga`: the row chosen when several match), then its quantity.
void cercaArticolo(QWidget *f, const QString &codice, const QString &quantita, int riga = -1)
{
    scrivi(f, QStringLiteral("txtCodiceArticolo"), codice);
    std::unique_ptr<ElencoScriptato> scelta;
    if (riga >= 0)
        scelta = std::make_unique<ElencoScriptato>(ElencoScriptato::Azione::ClicEOk, riga);
    premi(Qt::Key_F3, tastieraSu(campo(f, "txtCodiceArticolo")));
    scrivi(f, QStringLiteral("txtQuantita"), quantita);
}

// A discount field changed and left, as the user does.
void cambiaSconto(QWidget *f, int i, const QString &valore)
{
    QLineEdit *sconto = casella(f, QStringLiteral("txtSconto_%1").arg(i));
    sconto->setFocus();
    scrivi(sconto, valore);
    campo(f, "txtDescrizione")->setFocus();
}

// Each line: key|code|quantity|list|price|S1|S2|S3|total|VAT.
QStringList righe(const frmEmissioneDocumento *f)
{
    QStringList testi;
    const ElencoDettagli &modello = f->ElencoDettagli();
    for (const auto &riga : modello.righe()) {
        QStringList celle{riga.chiave, riga.codice};
        for (int c = ElencoDettagli::Quantita; c < ElencoDettagli::NumeroColonne; ++c)
            celle << ElencoDettagli::testoCella(riga, c);
        testi << celle.join(QLatin1Char('|'));
    }
    return testi;
}

// N.righe|lines|taxable|VAT|total as shown.
QString totali(const QWidget *f)
{
    return QStringList{campo(f, "txtNumeroRighe")->text(), campo(f, "txtTotaleImportoRigheDocumento")->text(),
                       campo(f, "txtTotaleImportoImponibile")->text(), campo(f, "txtTotaleImportoIVA")->text(),
                       campo(f, "txtTotaleImportoDocumento")->text()}
        .join(QLatin1Char('|'));
}

QString correnteDi(const frmEmissioneDocumento *f)
{
    const QModelIndex corrente = elenco(f)->currentIndex();
    return corrente.isValid() ? f->ElencoDettagli().riga(corrente.row()).chiave : QString();
}

} // namespace

class tst_RigheEmissioneDocumento : public QObject
{
    Q_OBJECT

private slots:
    // A line "&Aggiungi" refuses for a quantity or a price that does not read: once the message is
    // answered the keyboard is on the box refused, its text selected, so that what is typed next
    // replaces it.
    void rigaRifiutataDaAggiungi_data()
    {
        QTest::addColumn<QString>("quantita");
        QTest::addColumn<QString>("prezzo");
        QTest::addColumn<QString>("campo");
        QTest::newRow("quantity 0") << "0" << "10" << "txtQuantita";
        QTest::newRow("a price of no amount") << "2" << "-" << "txtPrezzo";
    }
    void rigaRifiutataDaAggiungi()
    {
        QFETCH(QString, quantita);
        QFETCH(QString, prezzo);
        QFETCH(QString, campo);
        AmbienteDocumenti ambiente;
        frmEmissioneDocumento *f = documentoCon(ambiente, 2, QStringLiteral("ROSSI"));
        scriviRiga(f, QStringLiteral("SERV"), QStringLiteral("Manodopera"), QStringLiteral("Nr"), quantita, prezzo,
                   QStringLiteral("B - 10%"));
        premi(f, QStringLiteral("cmdDettagli_0"));
        QCOMPARE(ambiente.dialoghi.messaggi.size(), 1);
        QLineEdit *rifiutato = casella(f, campo);
        QCOMPARE(QApplication::focusWidget(), rifiutato);
        QCOMPARE(rifiutato->selectedText(), rifiutato->text());
        digita(QStringLiteral("3"));
        QCOMPARE(rifiutato->text(), QStringLiteral("3"));
    }

    // The box's own menu is not leaving the box: "Incolla" puts the text where the user left the
    // caret or the selection, and an empty price or discount is not filled in meanwhile.
    void incollaDalMenuDellaCasella()
    {
        AmbienteDocumenti ambiente;
        frmEmissioneDocumento *f = documentoCon(ambiente, 2, QStringLiteral("ROSSI"));
        QLineEdit *prezzo = campo(f, "txtPrezzo");
        QCOMPARE(incollaDalMenu(prezzo, QStringLiteral("2,50")), QString());
        QCOMPARE(prezzo->text(), QStringLiteral("2,50"));
        prezzo->selectAll();
        QCOMPARE(incollaDalMenu(prezzo, QStringLiteral("1.000")), QStringLiteral("2,50"));
        QCOMPARE(prezzo->text(), QStringLiteral("1.000"));
        QLineEdit *sconto = campo(f, "txtSconto_2");
        scrivi(sconto, QString());
        QCOMPARE(incollaDalMenu(sconto, QStringLiteral("5")), QString());
        QCOMPARE(sconto->text(), QStringLiteral("5"));
        scrivi(sconto, QString());
        QCOMPARE(incollaDalMenu(sconto, QStringLiteral("12")), QString());
        QCOMPARE(sconto->text(), QStringLiteral("12"));
        QVERIFY(ambiente.dialoghi.messaggi.isEmpty());
        // Leaving the box for another one still takes its discount and writes the price whole.
        campo(f, "txtDescrizione")->setFocus(Qt::TabFocusReason);
        QCOMPARE(f->scontiInVigore()[2], Percentuale::intera(12));
        QCOMPARE(prezzo->text(), QStringLiteral("1.000,00"));
    }

    // A discount typed, and "Aggiungi" pressed by an assistive tool while the discount keeps the
    // keyboard: the line takes the discount the box shows.
    void scontoDigitatoPrimaDiAggiungere()
    {
        AmbienteDocumenti ambiente(QStringLiteral("UPDATE Clienti SET ScontoMaggiorazione1 = 0, ScontoMaggiorazione2 = 0 "
                                                  "WHERE IDCliente = 1;"));
        frmEmissioneDocumento *f = documentoCon(ambiente, 2, QStringLiteral("ROSSI"));
        scriviRiga(f, QStringLiteral("SERV"), QStringLiteral("Manodopera"), QStringLiteral("Nr"), QStringLiteral("2"),
                   QStringLiteral("10"), QStringLiteral("A - 22%"));
        QLineEdit *sconto = campo(f, "txtSconto_0");
        sconto->setFocus();
        scrivi(sconto, QStringLiteral("20"));
        QVERIFY(sconto->hasFocus());
        QVERIFY(premiSenzaUscire(f, pulsante(f, 0), Pressione::Accessibilita));
        QCOMPARE(righe(f), QStringList{"r1|SERV|2|2|10,00|20|0|0|16,00|A"});
        QVERIFY(ambiente.dialoghi.messaggi.isEmpty());
    }

    // A point where no thousands separator can stand is refused on "Aggiungi", saying why, not
    // read as another number; what the list shows after "Aggiungi" is the quantity used.
    void puntoNellaQuantita_data()
    {
        righeConPuntoNeiNumeri(QStringLiteral("r1|SERV|1.000|2|2,00|0|0|0|2.000,00|A"),
                               QStringLiteral("r1|SERV|1,5|2|2,00|0|0|0|3,00|A"));
    }
    void puntoNellaQuantita()
    {
        QFETCH(QString, campo);
        QFETCH(QString, testo);
        QFETCH(QString, motivo);
        AmbienteDocumenti ambiente(QStringLiteral("UPDATE Clienti SET ScontoMaggiorazione1 = 0, ScontoMaggiorazione2 = 0 "
                                                  "WHERE IDCliente = 1;"));
        frmEmissioneDocumento *f = documentoCon(ambiente, 2, QStringLiteral("ROSSI"));
        scriviRiga(f, QStringLiteral("SERV"), QStringLiteral("Manodopera"), QStringLiteral("Nr"), QStringLiteral("2"),
                   QStringLiteral("2"), QStringLiteral("A - 22%"));
        QLineEdit *box = casella(f, campo);
        tastieraSu(casella(f, QStringLiteral("txtDescrizione")));
        const QString prima = box->text();
        scrivi(box, testo);
        premi(f, QStringLiteral("cmdDettagli_0"));
        QCoreApplication::processEvents();
        const QString nome = campo == QLatin1String("txtQuantita") ? QStringLiteral("Quantità") : QStringLiteral("Prezzo");
        QCOMPARE(ambiente.dialoghi.testi(),
                 motivo.isEmpty() ? QStringList() : QStringList{rifiutoDelPunto(nome, testo, motivo, prima)});
        QFETCH(QString, riga);
        QCOMPARE(righe(f), riga.isEmpty() ? QStringList() : QStringList{riga});
        if (!motivo.isEmpty()) {
            // The box keeps its number, with the keyboard, selected for the next try.
            QCOMPARE(box->text(), prima);
            QCOMPARE(QApplication::focusWidget(), box);
        }
    }

    // The discounts of the customer are applied as the boxes show them, whole: 100 takes the whole
    // price; one over 100 (an older record) is neither shown nor applied, and the user is told.
    void scontiDelClienteInteri_data()
    {
        QTest::addColumn<QString>("cliente");
        QTest::addColumn<QString>("sconti");  // the three boxes of the line and the customer's first
        QTest::addColumn<QString>("riga");    // the line added at 100,00: code|quantity|list|price|S1|S2|S3|total|VAT
        QTest::addColumn<QString>("messaggio");
        QTest::newRow("100: the whole price") << "OMAGGI" << "100|0|0|100" << "VITE10|1|2|100,00|100|0|0|0,00|A" << "";
        QTest::newRow("150: not applied") << "SCONTATO" << "0|10|0|0" << "VITE10|1|2|100,00|0|10|0|90,00|A"
                                          << "Attenzione, uno sconto del cliente supera il 100% e non viene applicato!\n"
                                             "Correggere gli sconti nell'anagrafica del cliente.";
    }
    void scontiDelClienteInteri()
    {
        QFETCH(QString, cliente);
        QFETCH(QString, messaggio);
        AmbienteDocumenti ambiente(QStringLiteral(
            "INSERT INTO Clienti (IDCliente, Cliente, Tipo, Indirizzo, Citta, PartitaIva, IDpagamento, IDListino, "
            "ScontoMaggiorazione1, ScontoMaggiorazione2, ScontoMaggiorazione3) VALUES "
            "(4, 'SCONTATO SRL', 'C', 'VIA PO 4', 'ASTI', '111', 1, 2, 150, 10, 0),"
            "(5, 'OMAGGI SRL', 'C', 'VIA PO 5', 'ASTI', '222', 1, 2, 100, 0, 0);"));
        frmEmissioneDocumento *f = documentoCon(ambiente, 2, cliente);
        QCOMPARE(ambiente.dialoghi.testi(), messaggio.isEmpty() ? QStringList() : QStringList{messaggio});
        const auto sconti = [f] {
            return QStringList{campo(f, "txtSconto_0")->text(), campo(f, "txtSconto_1")->text(),
                               campo(f, "txtSconto_2")->text(), campo(f, "txtScontoAssociato_0")->text()}
                .join(QLatin1Char('|'));
        };
        QTEST(sconti(), "sconti");
        scriviRiga(f, QStringLiteral("VITE10"), QStringLiteral("Vite"), QStringLiteral("Pz"), QStringLiteral("1"),
                   QStringLiteral("100"), QStringLiteral("A - 22%"));
        premi(f, QStringLiteral("cmdDettagli_0"));
        QCOMPARE(righe(f).size(), 1);
        QTEST(righe(f).value(0).section(QLatin1Char('|'), 1), "riga");
        // The next line starts again from the discounts shown.
        QTEST(sconti(), "sconti");
    }

    // A document written as a user does: an article found with F3, a typed line, a descriptive
    // line, a line modified and one deleted; the lines and the totals after each step.
    void documentoCompleto_data()
    {
        QTest::addColumn<int>("tipo");
        QTest::newRow("invoice") << 2;
        QTest::newRow("credit note") << 4;
        QTest::newRow("delivery note, causale Altro") << 1;
    }
    void documentoCompleto()
    {
        QFETCH(int, tipo);
        AmbienteDocumenti ambiente;
        frmEmissioneDocumento *f = ambiente.apriDocumento(tipo);
        if (tipo == 1) {
            clicSulSegno(controllo<QRadioButton>(f, QStringLiteral("optTipoBolla_4")));
            digita(campo(f, "txtAltro"), QStringLiteral("riparazione"));
        }
        scrivi(f, QStringLiteral("txtCliente_0"), QStringLiteral("ROSSI"));
        premi(Qt::Key_F3, tastieraSu(campo(f, "txtCliente_0")));
        controllo<QTabWidget>(f, QStringLiteral("SSTabDocumento"))->setCurrentIndex(1);

        // VITE10 at 12,00 in the customer's list 2, discounts 10 and 5.
        cercaArticolo(f, QStringLiteral("vite1"), QStringLiteral("2"), 0);
        QApplication::setActiveWindow(ambiente.principale.finestra); // back from the pick list
        QCOMPARE(campo(f, "txtTotaleRiga")->text(), QStringLiteral("20,52"));
        premi(f, QStringLiteral("cmdDettagli_0"));
        QCOMPARE(totali(f), QStringLiteral("1|20,52|20,52|4,51|25,03"));
        // The fields are ready for the next line: emptied, the customer's discounts and list again.
        QCOMPARE(campo(f, "txtCodiceArticolo")->text(), QString());
        QCOMPARE(campo(f, "txtDescrizione")->text(), QString());
        QCOMPARE(comboDi(f, "cmbIva")->currentIndex(), -1);
        QCOMPARE(campo(f, "txtSconto_0")->text(), QStringLiteral("10"));
        QCOMPARE(comboDi(f, "cmbListino")->currentText(), QStringLiteral("2"));
        QCOMPARE(QApplication::focusWidget(), campo(f, "txtCodiceArticolo"));

        scriviRiga(f, QStringLiteral("SERV"), QStringLiteral("Manodopera"), QStringLiteral("Nr"), QStringLiteral("1,5"),
                   QStringLiteral("40"), QStringLiteral("B - 10%"));
        premi(f, QStringLiteral("cmdDettagli_0"));
        scriviRiga(f, QStringLiteral("***"), QStringLiteral("Consegna urgente"), QString(), QString(), QString(), QString());
        premi(f, QStringLiteral("cmdDettagli_0"));
        QCOMPARE(righe(f), (QStringList{"r1|VITE10|2|2|12,00|10|5|0|20,52|A", "r2|SERV|1,5|2|40,00|10|5|0|51,30|B",
                                        "c3|***|-|-|-|-|-|-|-|-"}));
        QCOMPARE(totali(f), QStringLiteral("2|71,82|71,82|9,64|81,46"));
        QCOMPARE(correnteDi(f), QStringLiteral("c3"));
        QCOMPARE(elenco(f)->model()->index(2, 1).data(Qt::ForegroundRole).value<QColor>(), QColor(0, 0, 255));

        // The first line loaded back, its quantity changed and written in its place.
        clicSullaRiga(elenco(f), 0);
        premi(f, QStringLiteral("cmdDettagli_1"));
        QCOMPARE(pulsante(f, 1)->text(), QStringLiteral("Aggiorna"));
        QCOMPARE(pulsante(f, 2)->text(), QStringLiteral("Annulla"));
        QVERIFY(!pulsante(f, 0)->isEnabled());
        QVERIFY(!elenco(f)->isEnabled());
        QCOMPARE(campo(f, "txtCodiceArticolo")->text(), QStringLiteral("VITE10"));
        QCOMPARE(campo(f, "txtPrezzo")->text(), QStringLiteral("12,00"));
        QCOMPARE(comboDi(f, "cmbIva")->currentText(), QStringLiteral("A - 22%"));
        auto *schede = controllo<QTabWidget>(f, QStringLiteral("SSTabDocumento"));
        schede->setCurrentIndex(0);
        schede->setCurrentIndex(1);
        QVERIFY(!elenco(f)->isEnabled()); // still modifying
        scrivi(f, QStringLiteral("txtQuantita"), QStringLiteral("3"));
        premi(f, QStringLiteral("cmdDettagli_1"));
        QCOMPARE(pulsante(f, 1)->text(), QStringLiteral("Modifica"));
        QCOMPARE(pulsante(f, 2)->text(), QStringLiteral("Elimina"));
        QVERIFY(elenco(f)->isEnabled());
        QCOMPARE(righe(f).first(), QStringLiteral("r1|VITE10|3|2|12,00|10|5|0|30,78|A"));
        QCOMPARE(totali(f), QStringLiteral("2|82,08|82,08|11,90|93,98"));
        QCOMPARE(correnteDi(f), QStringLiteral("r1"));

        // The middle line deleted (after a No): the last line becomes the current one.
        clicSullaRiga(elenco(f), 1);
        ambiente.dialoghi.rispondi(ui::Risposta::No);
        premi(f, QStringLiteral("cmdDettagli_2"));
        QCOMPARE(righe(f).size(), 3);
        ambiente.dialoghi.rispondi(ui::Risposta::Si);
        premi(f, QStringLiteral("cmdDettagli_2"));
        QCOMPARE(righe(f), (QStringList{"r1|VITE10|3|2|12,00|10|5|0|30,78|A", "c3|***|-|-|-|-|-|-|-|-"}));
        QCOMPARE(totali(f), QStringLiteral("1|30,78|30,78|6,77|37,55"));
        QCOMPARE(correnteDi(f), QStringLiteral("c3"));
        QCOMPARE(ambiente.dialoghi.testi(),
                 (QStringList{"Vuoi eliminare la riga selezionata?", "Vuoi eliminare la riga selezionata?"}));
        QCOMPARE(ambiente.dialoghi.messaggi[0].titolo, QStringLiteral("Emissione documento"));
        if (tipo == 1)
            QCOMPARE(f->CausaleSelezionata(), QStringLiteral("ARIPARAZIONE"));
        QCOMPARE(testiTagliati(f).join(QStringLiteral(" | ")), QString());

        // The VAT details of the last computation.
        QString dettagli;
        ProssimaModale finestra([&dettagli](QWidget *w) {
            dettagli = controllo<QPlainTextEdit>(w, QStringLiteral("txtDettagli"))->toPlainText();
            premi(w, QStringLiteral("cmdDocumento"));
        });
        premi(f, QStringLiteral("cmdDettagliIVA"));
        QVERIFY(finestra.eseguita());
        QVERIFY2(dettagli.startsWith(QStringLiteral("A   22%  IVA ordinaria 2")), qPrintable(dettagli));
        QVERIFY(dettagli.contains(QStringLiteral("30,78")));
        QVERIFY(dettagli.contains(QStringLiteral("6,77")));
    }

    // A description longer than its column's own width: the line list's columns fill the list, and
    // the room the window gains goes to the description, which then shows whole.
    void descrizioneAllaStanzaRimasta()
    {
        AmbienteDocumenti ambiente;
        frmEmissioneDocumento *f = documentoCon(ambiente, 2, QStringLiteral("ROSSI"));
        scriviRiga(f, QStringLiteral("COLLA25"), QStringLiteral("COLLA PER PIASTRELLE C1 25 KG PRESA RAPIDA GRIGIA"),
                   QStringLiteral("Pz"), QStringLiteral("3"), QStringLiteral("12"), QStringLiteral("A - 22%"));
        premi(f, QStringLiteral("cmdDettagli_0"));
        QCOMPARE(righe(f).size(), 1);
        QCOMPARE(erroriStanzaAllaDescrizione(f, elenco(f), ElencoDettagli::Descrizione), QString());
    }

    // A line loaded for a change shows its own discounts and keeps them when it is written back,
    // whatever discounts are in effect for new lines.
    void scontiDellaRigaInModifica()
    {
        AmbienteDocumenti ambiente;
        frmEmissioneDocumento *f = documentoCon(ambiente, 2, QStringLiteral("ROSSI"));
        QApplication::setActiveWindow(ambiente.principale.finestra);
        scriviRiga(f, QStringLiteral("SERV"), QStringLiteral("Manodopera"), QStringLiteral("Nr"), QStringLiteral("1"),
                   QStringLiteral("100"), QStringLiteral("A - 22%"));
        cambiaSconto(f, 0, QStringLiteral("20"));
        cambiaSconto(f, 1, QStringLiteral("0"));
        QCOMPARE(campo(f, "txtTotaleRiga")->text(), QStringLiteral("80,00"));
        premi(f, QStringLiteral("cmdDettagli_0"));
        cercaArticolo(f, QStringLiteral("VITE10"), QStringLiteral("1"));
        premi(f, QStringLiteral("cmdDettagli_0"));
        QCOMPARE(righe(f), (QStringList{"r1|SERV|1|2|100,00|20|0|0|80,00|A", "r2|VITE10|1|2|12,00|10|5|0|10,26|A"}));

        clicSullaRiga(elenco(f), 0);
        premi(f, QStringLiteral("cmdDettagli_1"));
        QCOMPARE(campo(f, "txtSconto_0")->text(), QStringLiteral("20"));
        QCOMPARE(campo(f, "txtSconto_1")->text(), QStringLiteral("0"));
        QCOMPARE(campo(f, "txtTotaleRiga")->text(), QStringLiteral("80,00"));
        premi(f, QStringLiteral("cmdDettagli_1"));
        QCOMPARE(righe(f).first(), QStringLiteral("r1|SERV|1|2|100,00|20|0|0|80,00|A"));
        QCOMPARE(totali(f), QStringLiteral("2|90,26|90,26|19,86|110,12"));
        QVERIFY(ambiente.dialoghi.messaggi.isEmpty());
    }

    // A customer without a price list: the line has no list, and loading it back for a change works.
    void rigaSenzaListino()
    {
        AmbienteDocumenti ambiente;
        frmEmissioneDocumento *f = documentoCon(ambiente, 3, QStringLiteral("VERDI"));
        cercaArticolo(f, QStringLiteral("DADO"), QStringLiteral("4"));
        QCOMPARE(campo(f, "txtPrezzo")->text(), QStringLiteral("0,00"));
        scrivi(f, QStringLiteral("txtPrezzo"), QStringLiteral("2,50"));
        premi(f, QStringLiteral("cmdDettagli_0"));
        QCOMPARE(righe(f), QStringList{"r1|DADO|4||2,50|0|0|0|10,00|C"});
        premi(f, QStringLiteral("cmdDettagli_1"));
        QVERIFY(ambiente.dialoghi.messaggi.isEmpty());
        QCOMPARE(comboDi(f, "cmbListino")->currentIndex(), -1);
        QCOMPARE(campo(f, "txtPrezzo")->text(), QStringLiteral("2,50"));
        scrivi(f, QStringLiteral("txtQuantita"), QStringLiteral("5"));
        premi(f, QStringLiteral("cmdDettagli_1"));
        QCOMPARE(righe(f), QStringList{"r1|DADO|5||2,50|0|0|0|12,50|C"});
        QCOMPARE(totali(f), QStringLiteral("1|12,50|12,50|0,63|13,13"));
        QVERIFY(ambiente.dialoghi.messaggi.isEmpty());
    }

    // Five VAT codes in use: a sixth is refused when added and when a line is rewritten with it,
    // and the rewrite stays in modify mode.
    void sestoCodiceIva()
    {
        AmbienteDocumenti ambiente(SestoCodice);
        frmEmissioneDocumento *f = documentoCon(ambiente, 2, QStringLiteral("ROSSI"));
        for (const char *codice : {"VITE10", "VITE12", "DADO", "BULLONE", "CHIODO"}) {
            cercaArticolo(f, QString::fromLatin1(codice), QStringLiteral("1"));
            premi(f, QStringLiteral("cmdDettagli_0"));
        }
        cercaArticolo(f, QStringLiteral("RONDELLA"), QStringLiteral("1")); // a fifth line with A: accepted
        premi(f, QStringLiteral("cmdDettagli_0"));
        QCOMPARE(righe(f).size(), 6);
        QVERIFY(ambiente.dialoghi.messaggi.isEmpty());

        cercaArticolo(f, QStringLiteral("TASSELLO"), QStringLiteral("1"));
        premi(f, QStringLiteral("cmdDettagli_0"));
        QCOMPARE(righe(f).size(), 6);
        QCOMPARE(ambiente.dialoghi.messaggi.size(), 1);
        QCOMPARE(ambiente.dialoghi.messaggi[0].titolo, QStringLiteral("CODICE IVA"));
        QCOMPARE(campo(f, "txtCodiceArticolo")->text(), QStringLiteral("TASSELLO")); // the fields stay

        const QString totaliPrima = totali(f);
        clicSullaRiga(elenco(f), 0);
        premi(f, QStringLiteral("cmdDettagli_1"));
        QComboBox *iva = comboDi(f, "cmbIva");
        iva->setCurrentIndex(iva->findText(QStringLiteral("F - 20%")));
        premi(f, QStringLiteral("cmdDettagli_1"));
        QCOMPARE(ambiente.dialoghi.messaggi.size(), 2);
        QCOMPARE(ambiente.dialoghi.messaggi[1].titolo, QStringLiteral("CODICE IVA"));
        QCOMPARE(pulsante(f, 1)->text(), QStringLiteral("Aggiorna"));
        QVERIFY(righe(f).first().endsWith(QStringLiteral("|A")));
        // Abandoning the change leaves the line as it was.
        premi(f, QStringLiteral("cmdDettagli_2"));
        QCOMPARE(pulsante(f, 1)->text(), QStringLiteral("Modifica"));
        QCOMPARE(totali(f), totaliPrima);
        QCOMPARE(campo(f, "txtCodiceArticolo")->text(), QString());
    }

    // An exempt customer's lines take "E - 0%": no VAT in the totals.
    void clienteEsente()
    {
        AmbienteDocumenti ambiente;
        frmEmissioneDocumento *f = documentoCon(ambiente, 2, QStringLiteral("ESPORT"));
        cercaArticolo(f, QStringLiteral("DADO"), QStringLiteral("100"));
        QCOMPARE(comboDi(f, "cmbIva")->currentText(), QStringLiteral("E - 0%"));
        premi(f, QStringLiteral("cmdDettagli_0"));
        QCOMPARE(righe(f), QStringList{"r1|DADO|100|1|0,45|0|0|0|45,00|E"});
        QCOMPARE(totali(f), QStringLiteral("1|45,00|45,00|0,00|45,00"));
    }

    void senzaCliente()
    {
        AmbienteDocumenti ambiente;
        frmEmissioneDocumento *f = ambiente.apriDocumento(2);
        auto *schede = controllo<QTabWidget>(f, QStringLiteral("SSTabDocumento"));
        schede->setCurrentIndex(1);
        scriviRiga(f, QStringLiteral("SERV"), QStringLiteral("Manodopera"), QStringLiteral("Nr"), QStringLiteral("1"),
                   QStringLiteral("10"), QStringLiteral("A - 22%"));
        premi(f, QStringLiteral("cmdDettagli_0"));
        QCOMPARE(ambiente.dialoghi.testi(), QStringList{"E' necessario indicare prima un cliente!"});
        QCOMPARE(schede->currentIndex(), 0);
        QVERIFY(righe(f).isEmpty());
    }

    // A descriptive line under change: its code cannot be typed, a blank description is refused,
    // and afterwards the code field takes typing again.
    void rigaDescrittivaInModifica()
    {
        AmbienteDocumenti ambiente;
        frmEmissioneDocumento *f = documentoCon(ambiente, 2, QStringLiteral("ROSSI"));
        scriviRiga(f, QStringLiteral("***f"), QStringLiteral("Merce in conto visione"), QString(), QString(), QString(),
                   QString());
        premi(f, QStringLiteral("cmdDettagli_0"));
        QCOMPARE(righe(f), QStringList{"c1|***F|-|-|-|-|-|-|-|-"});
        QCOMPARE(totali(f), QStringLiteral("0|0,00|0,00|0,00|0,00"));

        premi(f, QStringLiteral("cmdDettagli_1"));
        QVERIFY(!campo(f, "txtCodiceArticolo")->isEnabled());
        QCOMPARE(campo(f, "txtDescrizione")->text(), QStringLiteral("Merce in conto visione"));
        scrivi(f, QStringLiteral("txtDescrizione"), QStringLiteral("   "));
        premi(f, QStringLiteral("cmdDettagli_1"));
        QCOMPARE(ambiente.dialoghi.testi(), QStringList{"Attenzione! Mancano alcuni dati."});
        scrivi(f, QStringLiteral("txtDescrizione"), QStringLiteral("Merce in prova"));
        premi(f, QStringLiteral("cmdDettagli_1"));
        QCOMPARE(righe(f), QStringList{"c1|***F|-|-|-|-|-|-|-|-"});
        QCOMPARE(f->ElencoDettagli().riga(0).descrizione, QStringLiteral("Merce in prova"));
        QVERIFY(campo(f, "txtCodiceArticolo")->isEnabled());
        digita(campo(f, "txtCodiceArticolo"), QStringLiteral("X"));
        QCOMPARE(campo(f, "txtCodiceArticolo")->text(), QStringLiteral("X"));
    }

    // An article line rewritten as a descriptive one leaves the totals at once.
    void rigaArticoloDiventaDescrittiva()
    {
        AmbienteDocumenti ambiente;
        frmEmissioneDocumento *f = documentoCon(ambiente, 2, QStringLiteral("ROSSI"));
        cercaArticolo(f, QStringLiteral("DADO"), QStringLiteral("10"));
        premi(f, QStringLiteral("cmdDettagli_0"));
        QCOMPARE(totali(f), QStringLiteral("1|3,42|3,42|0,17|3,59"));
        premi(f, QStringLiteral("cmdDettagli_1"));
        // A new code empties the other fields, as it does for a new line; the line check still
        // wants an article line's fields before the line becomes a descriptive one.
        scrivi(f, QStringLiteral("txtCodiceArticolo"), QStringLiteral("***d"));
        QCOMPARE(campo(f, "txtDescrizione")->text(), QString());
        scriviRiga(f, QStringLiteral("***d"), QStringLiteral("Reso di fine stagione"), QStringLiteral("Nr"), QStringLiteral("1"),
                   QString(), QStringLiteral("A - 22%"));
        premi(f, QStringLiteral("cmdDettagli_1"));
        QVERIFY(ambiente.dialoghi.messaggi.isEmpty());
        QCOMPARE(righe(f), QStringList{"r1|***D|-|-|-|-|-|-|-|-"});
        QCOMPARE(totali(f), QStringLiteral("0|0,00|0,00|0,00|0,00"));
    }

    // A line whose total is beyond the range of an amount: while it is typed the total empties and
    // the error shows once, and "Aggiungi" refuses it. A line that fits but takes the document's
    // totals beyond the range is refused when added and when written over another line; the list
    // and the totals stay as they were.
    void importiFuoriMisura()
    {
        AmbienteDocumenti ambiente;
        frmEmissioneDocumento *f = documentoCon(ambiente, 2, QStringLiteral("ROSSI"));
        cercaArticolo(f, QStringLiteral("DADO"), QStringLiteral("10"));
        premi(f, QStringLiteral("cmdDettagli_0"));
        const QStringList righePrima = righe(f);
        const QString totaliPrima = totali(f);
        const auto overflow = [&ambiente](int messaggi) {
            QCOMPARE(ambiente.dialoghi.messaggi.size(), messaggi);
            QVERIFY2(ambiente.dialoghi.messaggi.last().testo.contains(QStringLiteral("6 - Overflow.")),
                     qPrintable(ambiente.dialoghi.messaggi.last().testo));
        };

        scriviRiga(f, QStringLiteral("SERV"), QStringLiteral("Manodopera"), QStringLiteral("Nr"), QStringLiteral("9999999"),
                   QStringLiteral("999999999,99"), QStringLiteral("A - 22%"));
        overflow(1);
        QCOMPARE(campo(f, "txtTotaleRiga")->text(), QString());
        premi(f, QStringLiteral("cmdDettagli_0"));
        overflow(2);
        QCOMPARE(righe(f), righePrima);

        scrivi(f, QStringLiteral("txtPrezzo"), QStringLiteral("92233720"));
        QCOMPARE(campo(f, "txtTotaleRiga")->text(), QStringLiteral("788.598.227.140.169,40"));
        premi(f, QStringLiteral("cmdDettagli_0"));
        overflow(3);
        QCOMPARE(righe(f), righePrima);
        QCOMPARE(totali(f), totaliPrima);
        QCOMPARE(campo(f, "txtCodiceArticolo")->text(), QStringLiteral("SERV")); // the fields keep the line

        scrivi(f, QStringLiteral("txtCodiceArticolo"), QString());
        clicSullaRiga(elenco(f), 0);
        premi(f, QStringLiteral("cmdDettagli_1"));
        // 91.485.000,00 x 9.999.999 fits; with its 5 % it does not.
        scrivi(f, QStringLiteral("txtQuantita"), QStringLiteral("9999999"));
        scrivi(f, QStringLiteral("txtPrezzo"), QStringLiteral("107000000"));
        QCOMPARE(campo(f, "txtTotaleRiga")->text(), QStringLiteral("914.849.908.515.000,00"));
        premi(f, QStringLiteral("cmdDettagli_1"));
        overflow(4);
        QCOMPARE(pulsante(f, 1)->text(), QStringLiteral("Aggiorna"));
        QCOMPARE(righe(f), righePrima);
        QCOMPARE(totali(f), totaliPrima);
    }

    void nessunaRiga()
    {
        AmbienteDocumenti ambiente;
        frmEmissioneDocumento *f = documentoCon(ambiente, 2, QStringLiteral("ROSSI"));
        cercaArticolo(f, QStringLiteral("DADO"), QStringLiteral("1"));
        premi(f, QStringLiteral("cmdDettagli_0"));
        ambiente.dialoghi.rispondi(ui::Risposta::Si);
        premi(f, QStringLiteral("cmdDettagli_2"));
        QVERIFY(righe(f).isEmpty());
        QCOMPARE(totali(f), QStringLiteral("0|0,00|0,00|0,00|0,00"));
        premi(f, QStringLiteral("cmdDettagli_1"));
        premi(f, QStringLiteral("cmdDettagli_2"));
        QCOMPARE(ambiente.dialoghi.testi(), (QStringList{"Vuoi eliminare la riga selezionata?", "Nessuna riga da modificare!",
                                                         "Nulla da eliminare"}));
        QCOMPARE(pulsante(f, 1)->text(), QStringLiteral("Modifica"));
    }
};

QV_REGISTER_TEST(tst_RigheEmissioneDocumento);
#include "tst_RigheEmissioneDocumento.moc"
