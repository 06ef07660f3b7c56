#include "support/AnteprimaModaleChiusa.h"
#include "support/ComandiFinestra.h"
#include "support/GestiUtente.h"
#include "support/PressioneSenzaUscita.h"
#include "support/TestRegistry.h"

#include "AmbienteModificaFattura.h"
#include "support/ScritturaGriglia.h"
#include "support/TastiDiModifica.h"
#include "archive/frmModificaFattura.h"
#include "core/data/modFunzioniComuni.h"
#include "documents/GrigliaScadenze.h"
#include "documents/data/ElencoDettagli.h"
#include "platform/report/FinestraAnteprima.h"
#include "platform/report/Report.h"

#include <QApplication>
#include <QComboBox>
#include "core/CasellaData.h"
#include <QGroupBox>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QTreeView>
#include <QTreeWidget>

using namespace testsupport;
using testarchivio::AmbienteModificaFattura;
using testarchivio::tuttoMemorizzato;

namespace {

frmModificaFattura *apri(AmbienteModificaFattura &ambiente, int tipo, qint32 numero)
{
    QApplication::setActiveWindow(ambiente.principale.finestra);
    frmModificaFattura *f = ApriFatturaEsistente(tipo, numero, 1);
    AmbienteModificaFattura::attendi();
    return f;
}

QTabWidget *schede(const QWidget *f)
{
    return controllo<QTabWidget>(f, QStringLiteral("SSTab1"));
}

QTreeView *elenco(const QWidget *f)
{
    return controllo<QTreeView>(f, QStringLiteral("lvwDettagli"));
}

QString testi(const QWidget *f, std::initializer_list<const char *> nomi)
{
    QStringList t;
    for (const char *nome : nomi)
        t << casella(f, QString::fromLatin1(nome))->text();
    return t.join(QLatin1Char('|'));
}

QString pulsanti(const QWidget *f, std::initializer_list<const char *> nomi)
{
    QStringList t;
    for (const char *nome : nomi)
        t << controllo<QPushButton>(f, QString::fromLatin1(nome))->text();
    return t.join(QLatin1Char('|'));
}

// Each tab's availability: "-" unavailable, "h" hidden, "+" available.
QString statoSchede(const QTabWidget *s)
{
    QString stato;
    for (int i = 0; i < s->count(); ++i)
        stato += !s->isTabVisible(i) ? QLatin1Char('h') : s->isTabEnabled(i) ? QLatin1Char('+') : QLatin1Char('-');
    return stato;
}

bool accesoInFattura(const QWidget *f, const char *nome)
{
    return !controllo<QWidget>(f, QString::fromLatin1(nome))->testAttribute(Qt::WA_ForceDisabled);
}

// A line under "Modifica" given a new unit price, then "Aggiorna".
void nuovoPrezzo(const QWidget *f, int riga, const QString &prezzo)
{
    clicSullaRiga(elenco(f), riga);
    premi(f, QStringLiteral("cmdDettagli_1"));
    scrivi(f, QStringLiteral("txtPrezzo"), prezzo);
    premi(f, QStringLiteral("cmdDettagli_1"));
}

// "&Modifica" pressed and the schedule's date picker opened on the first due date: the picker, with
// the keyboard.
CasellaData *primaScadenzaInModifica(frmModificaFattura *f)
{
    premi(f, QStringLiteral("cmdDocumento_0"));
    schede(f)->setCurrentIndex(frmModificaFattura::SchedaScadenzario);
    auto *vista = controllo<QTableView>(controllo<GrigliaScadenze>(f, QStringLiteral("Griglia")), QStringLiteral("Griglia"));
    clicSullaRata(vista, 1, 1);
    premi(Qt::Key_Return, tastieraSu(vista));
    return qobject_cast<CasellaData *>(QApplication::focusWidget());
}

} // namespace

class tst_frmModificaFattura : public QObject
{
    Q_OBJECT

private slots:
    // Every kind opens read-only from its stored rows, with the tabs of its kind.
    void apreOgniTipo_data()
    {
        QTest::addColumn<int>("tipo");
        QTest::addColumn<int>("numero");
        QTest::addColumn<QString>("titolo");
        QTest::addColumn<int>("tipoModifica");
        QTest::addColumn<QString>("schede");
        QTest::addColumn<int>("righe");
        QTest::addColumn<int>("rate");
        QTest::addColumn<QString>("totali");
        QTest::newRow("invoice") << 2 << 1 << "Modifica Fattura N. 1" << 2 << "+++-+" << 2 << 1 << "1|34,20|7,52|41,72";
        QTest::newRow("deferred invoice") << 2 << 2 << "Modifica Fattura N. 2" << 1 << "++h++" << 2 << 1
                                          << "1|24,00|5,28|29,28";
        QTest::newRow("credit note") << 4 << 3 << "Nota di credito n. 3" << 2 << "+++-+" << 1 << 0
                                     << "1|-10,00|-2,20|-12,20";
        QTest::newRow("pro-forma") << 3 << 1 << "Modifica Preventivo di Spesa N. 1" << 2 << "++---" << 1 << 0
                                   << "1|4,50|0,00|4,50";
    }
    void apreOgniTipo()
    {
        QFETCH(int, tipo);
        QFETCH(int, numero);
        AmbienteModificaFattura ambiente;
        frmModificaFattura *f = apri(ambiente, tipo, numero);
        QVERIFY(f);
        QTEST(f->windowTitle(), "titolo");
        QTEST(f->TipoModifica(), "tipoModifica");
        QTEST(statoSchede(schede(f)), "schede");
        QTEST(f->ElencoDettagli().rowCount(), "righe");
        QTEST(controllo<GrigliaScadenze>(f, QStringLiteral("Griglia"))->Rows() - 1, "rate");
        QTEST(testi(f, {"txtNumeroRighe", "txtTotaleImportoRigheDocumento", "txtTotaleImportoIVA",
                        "txtTotaleImportoDocumento"}),
              "totali");
        QCOMPARE(casella(f, QStringLiteral("txtNumeroDocumento"))->text(), QString::number(numero));
        for (const char *cornice : {"Frame1", "fraCliente", "fraDettagli", "fraTotali", "fraNote"})
            QVERIFY2(!accesoInFattura(f, cornice), cornice);
        QCOMPARE(pulsanti(f, {"cmdDocumento_0", "cmdDocumento_1", "cmdDocumento_2"}),
                 QStringLiteral("&Modifica|&Chiudi|&Stampa"));
        QVERIFY(accesoInFattura(f, "cmdDocumento_2"));
        QVERIFY(!accesoInFattura(f, "cmdRicalcola"));
        QVERIFY(controllo<GrigliaScadenze>(f, QStringLiteral("Griglia"))->Locked());
        QCOMPARE(ambiente.dialoghi.testi(), QStringList{});
    }

    // The deferred invoice lists its delivery notes in the order of their numbers.
    void documentiCollegati()
    {
        AmbienteModificaFattura ambiente;
        frmModificaFattura *f = apri(ambiente, 2, 2);
        auto *documenti = controllo<QTreeWidget>(f, QStringLiteral("lvwDocumenti"));
        QCOMPARE(documenti->topLevelItemCount(), 2);
        QStringList voci;
        for (int i = 0; i < 2; ++i) {
            const QTreeWidgetItem *voce = documenti->topLevelItem(i);
            voci << QStringList{voce->text(0), voce->text(1), voce->text(2), voce->text(3)}.join(QLatin1Char('|'));
        }
        QCOMPARE(voci, (QStringList{"DDT|3|10/01/2005|VENDITA", "DDT|5|20/01/2005|VENDITA"}));
    }

    // A full edit: a price changed, a line added, saved; the stored rows are what the window showed,
    // the stored payment mode and the untouched schedule kept.
    void modificaESalvaUnaFattura()
    {
        AmbienteModificaFattura ambiente;
        frmModificaFattura *f = apri(ambiente, 2, 1);
        const QStringList scadenze = ambiente.database.righe(QStringLiteral("SELECT * FROM Scadenzario ORDER BY ID"));
        premi(f, QStringLiteral("cmdDocumento_0"));
        QCOMPARE(f->windowTitle(), QStringLiteral("Fattura n. 1 - Modalita' modifica"));
        QCOMPARE(schede(f)->currentIndex(), frmModificaFattura::SchedaPrincipale);
        QVERIFY(accesoInFattura(f, "fraCliente"));
        QCOMPARE(pulsanti(f, {"cmdDocumento_0", "cmdDocumento_1"}), QStringLiteral("&Aggiorna|Annulla"));

        schede(f)->setCurrentIndex(frmModificaFattura::SchedaDettagli);
        nuovoPrezzo(f, 0, QStringLiteral("20"));
        scrivi(f, QStringLiteral("txtCodiceArticolo"), QStringLiteral("VITE12"));
        scrivi(f, QStringLiteral("txtDescrizione"), QStringLiteral("Vite zincata 12"));
        controllo<QComboBox>(f, QStringLiteral("cmbUnitaMisura"))->setEditText(QStringLiteral("Nr"));
        scrivi(f, QStringLiteral("txtQuantita"), QStringLiteral("2"));
        scrivi(f, QStringLiteral("txtPrezzo"), QStringLiteral("5"));
        auto *codiciIva = controllo<QComboBox>(f, QStringLiteral("cmbIva"));
        codiciIva->setCurrentIndex(codiciIva->findText(QStringLiteral("B - 10%")));
        premi(f, QStringLiteral("cmdDettagli_0"));
        QCOMPARE(f->ElencoDettagli().rowCount(), 3);
        const QString totale = casella(f, QStringLiteral("txtTotaleImportoDocumento"))->text();
        const QString iva = casella(f, QStringLiteral("txtTotaleImportoIVA"))->text();

        premi(f, QStringLiteral("cmdDocumento_0"));
        QCOMPARE(ambiente.dialoghi.testi(), QStringList{"Il documento n.1 è stato aggiornato!"});
        // The customer's current payment mode is 2: the stored one stays, as the user left it.
        QCOMPARE(ambiente.database.righe(QStringLiteral(
                     "SELECT IDCliente, ModalitaPagamento, IDmodalitaPagamento, TotaleIvaEsclusa, NumeroDettagli, "
                     "CodiceIva1, CodiceIva2, NoteGeneriche FROM Fatture WHERE IDFattura = 10")),
                 QStringList{"1|BONIFICO BANCARIO 30 GG D.F.|3|769500|2|A|B|Note fattura"});
        QCOMPARE(ambiente.database.righe(QStringLiteral(
                     "SELECT CodiceArticolo, Quantita, PrezzoUnitario, Sconto1, Sconto2, TotaleRiga, CodiceIva "
                     "FROM Fatture_Dettagli WHERE IDFattura = 10 ORDER BY IDRiga")),
                 (QStringList{"RONDELLA|4.0|200000|10|5|684000|A", "***|0.0|0|0|0|0| ", "VITE12|2.0|50000|10|5|85500|B"}));
        QCOMPARE(ambiente.database.righe(QStringLiteral("SELECT * FROM Scadenzario ORDER BY ID")), scadenze);

        // Back in view mode, showing what was stored.
        QVERIFY(!f->InModifica());
        QCOMPARE(pulsanti(f, {"cmdDocumento_0", "cmdDocumento_1"}), QStringLiteral("&Modifica|&Chiudi"));
        QVERIFY(controllo<GrigliaScadenze>(f, QStringLiteral("Griglia"))->Locked());
        QCOMPARE(f->ElencoDettagli().rowCount(), 3);
        // The totals stored are the ones the window showed, and shows again from the stored rows.
        QCOMPARE(casella(f, QStringLiteral("txtTotaleImportoDocumento"))->text(), totale);
        QCOMPARE(casella(f, QStringLiteral("txtTotaleImportoIVA"))->text(), iva);
        QCOMPARE(ambiente.database.valore(QStringLiteral("SELECT TotaleDocumento FROM Fatture WHERE IDFattura = 10")),
                 QString::number(modFunzioniComuni::LeggiImporto(totale)->decimillesimi()));
    }

    // The due date typed in the schedule's date picker is the one "&Aggiorna" stores: a whole date
    // typed over the whole date selected, though the month shown before it was shorter, and a short
    // date an assistive tool's press of the button finds still in the picker. (The editor's
    // document date cannot be edited, and on the schedule's tab "&Aggiungi" shares the access key.)
    void scadenzaDigitataSullaData_data()
    {
        QTest::addColumn<QString>("digitata");
        QTest::addColumn<bool>("lasciata"); // the picker left by Enter before "&Aggiorna"
        QTest::addColumn<QString>("memorizzata");
        QTest::newRow("whole date, left by Enter") << "30/03/2005" << true << "2005-03-30";
        QTest::newRow("short date, the button pressed from the picker") << "1/10/25" << false << "2025-10-01";
    }
    void scadenzaDigitataSullaData()
    {
        QFETCH(QString, digitata);
        QFETCH(bool, lasciata);
        QFETCH(QString, memorizzata);
        AmbienteModificaFattura ambiente;
        frmModificaFattura *f = apri(ambiente, 2, 1);
        auto *scadenza = primaScadenzaInModifica(f);
        QVERIFY(scadenza);
        QCOMPARE(scadenza->date(), QDate(2005, 2, 14));
        selezionaTutto(scadenza);
        digita(scadenza, digitata);
        if (lasciata) {
            digita(scadenza, QStringLiteral("\n"));
            premi(f, QStringLiteral("cmdDocumento_0"));
        } else {
            QVERIFY(premiSenzaUscire(f, controllo<QPushButton>(f, QStringLiteral("cmdDocumento_0")), Pressione::Accessibilita));
        }
        QCOMPARE(ambiente.dialoghi.testi(), QStringList{"Il documento n.1 è stato aggiornato!"});
        QCOMPARE(ambiente.database.valore(QStringLiteral("SELECT Scadenza FROM Scadenzario WHERE IDDocumento = 10")),
                 memorizzata);
    }

    // A due date that does not exist typed in the schedule's picker, then the editor closed by a quick
    // Ctrl+F4 (Ctrl's press reads the picker) or "&Aggiorna" pressed by an assistive tool while the
    // picker's message is open: the message ends it. The editor stays open, still editing, nothing
    // asked or stored, the picker on its date.
    void azioneSubitoDopoUnaScadenzaInesistente_data()
    {
        QTest::addColumn<bool>("chiusura"); // Ctrl+F4, or "&Aggiorna" in the message's wait
        QTest::newRow("Ctrl+F4 as a quick chord") << true;
        QTest::newRow("assistive press in the message's wait") << false;
    }
    void azioneSubitoDopoUnaScadenzaInesistente()
    {
        QFETCH(bool, chiusura);
        AmbienteModificaFattura ambiente;
        frmModificaFattura *f = apri(ambiente, 2, 1);
        const QStringList memorizzate = tuttoMemorizzato(ambiente.database);
        auto *scadenza = primaScadenzaInModifica(f);
        QVERIFY(scadenza);
        selezionaTutto(scadenza);
        digita(scadenza, QStringLiteral("31/02/25"));
        const QPointer<frmModificaFattura> editor(f);
        auto *aggiorna = controllo<QPushButton>(f, QStringLiteral("cmdDocumento_0"));
        if (chiusura) {
            accordoRapido(Qt::ControlModifier | Qt::Key_F4);
            QTest::qWait(50); // a window closed would be gone by now
        } else {
            QVERIFY(premiSenzaUscire(f, aggiorna, Pressione::AccessibilitaNelMessaggio, &ambiente.dialoghi));
        }
        QCOMPARE(ambiente.dialoghi.testi(), QStringList{"La data \"31/02/25\" non esiste: resta il 14/02/2005."});
        QVERIFY(editor);
        QVERIFY(f->isVisible());
        QCOMPARE(aggiorna->text(), QStringLiteral("&Aggiorna"));
        QCOMPARE(scadenza->date(), QDate(2005, 2, 14));
        QCOMPARE(QApplication::focusWidget(), scadenza);
        QCOMPARE(tuttoMemorizzato(ambiente.database), memorizzate);
    }

    // The box's own menu is not leaving the general discount: emptied, it is not filled with 0
    // meanwhile, and "Incolla" of 12 gives 12.
    void incollaDalMenuNelloScontoGenerale()
    {
        AmbienteModificaFattura ambiente;
        frmModificaFattura *f = apri(ambiente, 2, 1);
        premi(f, QStringLiteral("cmdDocumento_0"));
        schede(f)->setCurrentIndex(frmModificaFattura::SchedaDettagli);
        QLineEdit *sconto = casella(f, QStringLiteral("txtScontoGenerale"));
        scrivi(sconto, QString());
        QCOMPARE(incollaDalMenu(sconto, QStringLiteral("12")), QString());
        QCOMPARE(sconto->text(), QStringLiteral("12"));
        QVERIFY(ambiente.dialoghi.messaggi.isEmpty());
    }

    // A date of payment typed in the schedule that is no date stops the save when "&Aggiorna" is
    // clicked: the cell shows again the stored date, the message says so, nothing is written and the
    // editor stays in edit mode; the next click saves.
    void dataIllegibileFermaIlSalvataggio()
    {
        AmbienteModificaFattura ambiente;
        frmModificaFattura *f = apri(ambiente, 2, 1);
        const QStringList scadenze = ambiente.database.righe(QStringLiteral("SELECT * FROM Scadenzario ORDER BY ID"));
        premi(f, QStringLiteral("cmdDocumento_0"));
        schede(f)->setCurrentIndex(frmModificaFattura::SchedaScadenzario);
        auto *griglia = controllo<GrigliaScadenze>(f, QStringLiteral("Griglia"));
        auto *vista = controllo<QTableView>(griglia, QStringLiteral("Griglia"));
        clicSullaRata(vista, 1, 5);
        digita(vista, QStringLiteral("3"));
        digita(QApplication::focusWidget(), QStringLiteral("1/02/2027"));

        premi(f, QStringLiteral("cmdDocumento_0"));
        QCoreApplication::processEvents();
        QCOMPARE(ambiente.dialoghi.testi(), QStringList{"La data \"31/02/2027\" non esiste: resta il 20/02/2005."});
        QVERIFY(f->InModifica());
        QCOMPARE(griglia->TextMatrix(1, 5).toString(), QStringLiteral("20/02/2005"));
        QCOMPARE(ambiente.database.righe(QStringLiteral("SELECT * FROM Scadenzario ORDER BY ID")), scadenze);
        premi(f, QStringLiteral("cmdDocumento_0"));
        QVERIFY(!f->InModifica());
        QCOMPARE(ambiente.dialoghi.testi().constLast(), QStringLiteral("Il documento n.1 è stato aggiornato!"));
    }

    // A schedule recalculated from a payment mode whose days take an instalment beyond the dates the
    // program stores is not saved without that instalment: the save is refused with the instalment
    // made current and the stored schedule kept; with its date picked, both instalments are saved.
    void scadenzaFuoriDateFermaIlSalvataggio()
    {
        AmbienteModificaFattura ambiente(QStringLiteral(
            "UPDATE ModalitaPagamento SET \"GG-1\" = 30, \"GG-2\" = 2147483647 WHERE IDModalitaPagamento = 3;"));
        frmModificaFattura *f = apri(ambiente, 2, 1);
        const QStringList prima = tuttoMemorizzato(ambiente.database);
        premi(f, QStringLiteral("cmdDocumento_0"));
        schede(f)->setCurrentIndex(frmModificaFattura::SchedaScadenzario);
        premi(f, QStringLiteral("cmdRicalcola"));
        auto *griglia = controllo<GrigliaScadenze>(f, QStringLiteral("Griglia"));
        QCOMPARE(griglia->TextMatrix(2, 1).toString(), QStringLiteral("oltre il 31/12/9999"));
        schede(f)->setCurrentIndex(frmModificaFattura::SchedaPrincipale);

        premi(f, QStringLiteral("cmdDocumento_0"));
        QCOMPARE(ambiente.dialoghi.testi(),
                 QStringList{"Attenzione! La scadenza della rata 2 (oltre il 31/12/9999) non e' una data che il "
                             "programma possa registrare: le date vanno dal 01/01/0001 al 31/12/9999.\nCorreggere i "
                             "giorni della modalita' di pagamento e ricalcolare le scadenze, oppure scegliere la data "
                             "della rata o eliminarla."});
        QVERIFY(f->InModifica());
        QCOMPARE(schede(f)->currentIndex(), frmModificaFattura::SchedaScadenzario);
        QCOMPARE(tuttoMemorizzato(ambiente.database), prima);
        QCOMPARE(griglia->Row(), 2);

        ambiente.dialoghi.messaggi.clear();
        premi(Qt::Key_Return, tastieraSu(controllo<QTableView>(griglia, QStringLiteral("Griglia"))));
        auto *scadenza = controllo<CasellaData>(griglia, QStringLiteral("DTPicker1_1"));
        selezionaTutto(scadenza);
        digita(scadenza, QStringLiteral("30/06/2005\n"));
        premi(f, QStringLiteral("cmdDocumento_0"));
        QCOMPARE(ambiente.dialoghi.testi(), QStringList{"Il documento n.1 è stato aggiornato!"});
        QCOMPARE(ambiente.database.righe(
                     QStringLiteral("SELECT Scadenza, avere FROM Scadenzario WHERE IDDocumento = 10 ORDER BY ID")),
                 (QStringList{"2005-02-14|208600", "2005-06-30|208600"}));
    }

    // "Elimina" is there for the current line as soon as "&Modifica" is pressed, without clicking
    // the line again.
    // In edit mode Delete and the other editing keys work in every filtered box of the editor (the
    // general discount, the line's boxes, the schedule's cell editors) as in a box without filter.
    void tastiDiModificaNeiCampiFiltrati()
    {
        AmbienteModificaFattura ambiente;
        frmModificaFattura *f = apri(ambiente, 2, 1);
        premi(f, QStringLiteral("cmdDocumento_0"));
        QStringList provate;
        QCOMPARE(differenzeNeiCampiFiltrati(f, provate, {}, apriCasellaDellaRata).join(QLatin1Char('\n')), QString());
        QCOMPARE(provate.join(QLatin1Char(' ')),
                 QStringLiteral("DTPicker1_1 casella_2 casella_3 casella_5 txtColliNumero txtPrezzo "
                                "txtQuantita txtScontoGenerale txtSconto_0 txtSconto_1 txtSconto_2"));
    }

    void eliminaDopoModifica()
    {
        AmbienteModificaFattura ambiente;
        frmModificaFattura *f = apri(ambiente, 2, 1);
        clicSullaRiga(elenco(f), 0);
        QVERIFY(!accesoInFattura(f, "cmdDettagli_2")); // view mode: nothing is deleted
        premi(f, QStringLiteral("cmdDocumento_0"));
        schede(f)->setCurrentIndex(frmModificaFattura::SchedaDettagli);
        QVERIFY(accesoInFattura(f, "cmdDettagli_2"));
        premi(f, QStringLiteral("cmdDettagli_2"));
        QCOMPARE(ambiente.dialoghi.testi(), QStringList{"Vuoi eliminare la riga selezionata?"});
    }

    // Made from delivery notes: only prices and discounts of the stored article lines change.
    void fatturaDifferitaSoloPrezzi()
    {
        AmbienteModificaFattura ambiente;
        frmModificaFattura *f = apri(ambiente, 2, 2);
        const QString testata = QStringLiteral(
            "SELECT DataDocumento, IDCliente, ModalitaPagamento, IDmodalitaPagamento, SpedizioneAMezzo, Porto, Sconto, "
            "IDDestinazione, NumeroDettagli FROM Fatture WHERE IDFattura = 11");
        const QStringList prima = ambiente.database.righe(testata);
        QVERIFY(!accesoInFattura(f, "txtQuantita"));
        QVERIFY(!accesoInFattura(f, "cmbUnitaMisura"));

        premi(f, QStringLiteral("cmdDocumento_0"));
        QCOMPARE(ambiente.dialoghi.testi().value(0),
                 QStringLiteral("Attenzione! E' possibile modificare solo il prezzo degli articoli, in quanto il "
                                "documento e' riferito ad un D.D.T."));
        QCOMPARE(schede(f)->currentIndex(), frmModificaFattura::SchedaDettagli);
        QVERIFY(!accesoInFattura(f, "fraCliente"));

        // No article line is added or searched for.
        scrivi(f, QStringLiteral("txtCodiceArticolo"), QStringLiteral("VITE12"));
        scrivi(f, QStringLiteral("txtDescrizione"), QStringLiteral("Vite"));
        premi(f, QStringLiteral("cmdDettagli_0"));
        QCOMPARE(ambiente.dialoghi.testi().value(1),
                 QStringLiteral("Impossibile aggiungere nuovi articolo a questo tipo di fattura"));
        QCOMPARE(testi(f, {"txtCodiceArticolo", "txtDescrizione"}), QStringLiteral("|"));
        for (const char *campo : {"txtCodiceArticolo", "txtDescrizione"}) {
            premi(Qt::Key_F3, tastieraSu(casella(f, QString::fromLatin1(campo))));
            QCOMPARE(ambiente.dialoghi.testi().last(),
                     QStringLiteral("Impossibile aggiungere nuovi articoli a questo documento"));
        }
        QCOMPARE(f->ElencoDettagli().rowCount(), 2);

        // The reference line can be deleted, not modified; the article line the other way round.
        clicSullaRiga(elenco(f), 0);
        QVERIFY(accesoInFattura(f, "cmdDettagli_2"));
        premi(f, QStringLiteral("cmdDettagli_1"));
        QCOMPARE(ambiente.dialoghi.testi().last(), QStringLiteral("Impossibile modificare questa riga"));
        QCOMPARE(pulsanti(f, {"cmdDettagli_1", "cmdDettagli_2"}), QStringLiteral("Modifica|Elimina"));
        clicSullaRiga(elenco(f), 1);
        QVERIFY(!accesoInFattura(f, "cmdDettagli_2"));
        premi(f, QStringLiteral("cmdDettagli_1"));
        for (const char *campo : {"txtCodiceArticolo", "txtDescrizione", "txtQuantita", "cmbUnitaMisura"})
            QVERIFY2(!accesoInFattura(f, campo), campo);
        QVERIFY(accesoInFattura(f, "txtPrezzo"));
        scrivi(f, QStringLiteral("txtPrezzo"), QStringLiteral("15"));
        premi(f, QStringLiteral("cmdDettagli_1"));
        QVERIFY(accesoInFattura(f, "txtCodiceArticolo"));
        QVERIFY(!accesoInFattura(f, "cmdDettagli_2"));

        premi(f, QStringLiteral("cmdDocumento_0"));
        QCOMPARE(ambiente.dialoghi.testi().last(), QStringLiteral("Il documento n.2 è stato aggiornato!"));
        QCOMPARE(ambiente.database.righe(testata), prima);
        QCOMPARE(ambiente.database.righe(QStringLiteral("SELECT TotaleDocumento FROM Fatture WHERE IDFattura = 11")),
                 QStringList{"366000"});
        QCOMPARE(ambiente.database.righe(QStringLiteral(
                     "SELECT CodiceArticolo, Descrizione, Quantita, PrezzoUnitario, TotaleRiga FROM Fatture_Dettagli "
                     "WHERE IDFattura = 11 ORDER BY IDRiga")),
                 (QStringList{"|Rif. DDT n. 3 del 10/01/2005|0.0|0|0", "VITE10|Vite zincata 10|2.0|150000|300000"}));
    }

    // Opening another document, or closing, while in edit mode asks first.
    void modificheNonSalvateChiedono()
    {
        AmbienteModificaFattura ambiente;
        frmModificaFattura *f = apri(ambiente, 2, 1);
        premi(f, QStringLiteral("cmdDocumento_0"));
        schede(f)->setCurrentIndex(frmModificaFattura::SchedaDettagli);
        nuovoPrezzo(f, 0, QStringLiteral("20"));

        ambiente.dialoghi.rispondi(ui::Risposta::No);
        QCOMPARE(apri(ambiente, 4, 3), f);
        QCOMPARE(ambiente.dialoghi.testi(), QStringList{"Vuoi annullare la modifica della fattura?"});
        QCOMPARE(ambiente.dialoghi.messaggi[0].pulsanti, ui::Pulsanti::SiNo);
        QVERIFY(f->InModifica());
        QCOMPARE(casella(f, QStringLiteral("txtTotaleImportoDocumento"))->text(), QStringLiteral("83,45"));

        ambiente.dialoghi.rispondi(ui::Risposta::Si);
        QCOMPARE(apri(ambiente, 4, 3), f);
        QCOMPARE(f->windowTitle(), QStringLiteral("Nota di credito n. 3"));
        QVERIFY(!f->InModifica());

        premi(f, QStringLiteral("cmdDocumento_0"));
        ambiente.dialoghi.rispondi(ui::Risposta::No);
        chiudiFinestraFiglia(f);
        AmbienteModificaFattura::attendi();
        QCOMPARE(ambiente.aperta<frmModificaFattura>(), f);
        ambiente.dialoghi.rispondi(ui::Risposta::Si);
        premi(f, QStringLiteral("cmdDocumento_1"));
        QCOMPARE(ambiente.dialoghi.testi().size(), 4);
        QVERIFY(!f->InModifica());
        QCOMPARE(f->windowTitle(), QStringLiteral("Nota di credito n. 3"));
        // Outside edit mode "&Chiudi" closes without asking.
        premi(f, QStringLiteral("cmdDocumento_1"));
        AmbienteModificaFattura::attendi();
        QCOMPARE(ambiente.aperta<frmModificaFattura>(), nullptr);
        QCOMPARE(ambiente.dialoghi.testi().size(), 4);
        // The stored document never changed.
        QCOMPARE(ambiente.database.valore(QStringLiteral("SELECT PrezzoUnitario FROM Fatture_Dettagli WHERE IDRiga = 1")),
                 QStringLiteral("100000"));
    }

    // A save that fails leaves the stored document as it was and the window in edit mode.
    void salvataggioFallito()
    {
        AmbienteModificaFattura ambiente(QStringLiteral("CREATE TRIGGER trNo BEFORE INSERT ON Fatture_Dettagli "
                                                        "BEGIN SELECT RAISE(ABORT, 'riga rifiutata'); END;"));
        const QStringList prima = tuttoMemorizzato(ambiente.database);
        frmModificaFattura *f = apri(ambiente, 2, 1);
        premi(f, QStringLiteral("cmdDocumento_0"));
        schede(f)->setCurrentIndex(frmModificaFattura::SchedaDettagli);
        nuovoPrezzo(f, 0, QStringLiteral("20"));
        premi(f, QStringLiteral("cmdDocumento_0"));
        QCOMPARE(ambiente.dialoghi.messaggi.size(), 1);
        QVERIFY(ambiente.dialoghi.testi()[0].startsWith(QLatin1String("Attenzione! Operazione annullata")));
        QCOMPARE(tuttoMemorizzato(ambiente.database), prima);
        QVERIFY(f->InModifica());
        QCOMPARE(casella(f, QStringLiteral("txtTotaleImportoDocumento"))->text(), QStringLiteral("83,45"));
        QCOMPARE(pulsanti(f, {"cmdDocumento_0", "cmdDocumento_1"}), QStringLiteral("&Aggiorna|Annulla"));
    }

    // A document that cannot be loaded leaves the window on the one it shows: "&Stampa" prints that
    // one, "&Aggiorna" saves it in its own table and "Annulla" reads it again; the invoice that has
    // the shown pro-forma's IDFattura is not touched.
    void caricamentoFallitoLasciaIlDocumento()
    {
        AmbienteModificaFattura ambiente;
        frmModificaFattura *f = apri(ambiente, 3, 1);
        QVERIFY(f);
        const auto fatture = [&ambiente] {
            return ambiente.database.righe(QStringLiteral("SELECT * FROM Fatture ORDER BY IDFattura")) +
                   ambiente.database.righe(QStringLiteral("SELECT * FROM Fatture_Dettagli ORDER BY IDRiga")) +
                   ambiente.database.righe(QStringLiteral("SELECT * FROM Scadenzario ORDER BY ID"));
        };
        const QStringList fatturePrima = fatture();
        QCOMPARE(apri(ambiente, 2, 99), nullptr);
        QCOMPARE(ambiente.dialoghi.messaggi.size(), 1);
        QCOMPARE(ambiente.aperta<frmModificaFattura>(), f);
        QVERIFY(f->FatturaProforma());
        QCOMPARE(f->TipoDocumento(), 3);
        QCOMPARE(f->NumeroDocumento(), 1);

        report::Report &proforma = report::layout(QStringLiteral("arptFatturaProformavb"));
        proforma.impostaDati({});
        const AnteprimaModaleChiusa anteprima;
        premi(f, QStringLiteral("cmdDocumento_2"));
        QCOMPARE(ambiente.dialoghi.messaggi.size(), 1);
        QCOMPARE(proforma.dati().principale.valore(0, QStringLiteral("NumeroDoc")), QStringLiteral("1"));
        if (proforma.finestraAnteprima())
            proforma.finestraAnteprima()->close();

        premi(f, QStringLiteral("cmdDocumento_0"));
        ambiente.dialoghi.rispondi(ui::Risposta::Si);
        premi(f, QStringLiteral("cmdDocumento_1"));
        QCOMPARE(ambiente.dialoghi.messaggi.size(), 2); // the question only: the pro-forma read again
        QCOMPARE(f->windowTitle(), QStringLiteral("Modifica Preventivo di Spesa N. 1"));

        premi(f, QStringLiteral("cmdDocumento_0"));
        schede(f)->setCurrentIndex(frmModificaFattura::SchedaDettagli);
        scrivi(f, QStringLiteral("txtScontoGenerale"), QStringLiteral("7"));
        premi(f, QStringLiteral("cmdDocumento_0"));
        QCOMPARE(ambiente.dialoghi.testi().last(), QStringLiteral("Il documento n.1 è stato aggiornato!"));
        QCOMPARE(ambiente.database.valore(QStringLiteral("SELECT Sconto FROM Proforma WHERE IDFattura = 10")),
                 QStringLiteral("7.0"));
        QCOMPARE(fatture(), fatturePrima);
    }

    // A key that matches no document is reported and leaves no window.
    void documentoCheNonEsiste()
    {
        AmbienteModificaFattura ambiente;
        QCOMPARE(apri(ambiente, 2, 99), nullptr);
        QCOMPARE(ambiente.dialoghi.messaggi.size(), 1);
        QCOMPARE(ambiente.dialoghi.messaggi[0].icona, ui::Icona::Critica);
        QCOMPARE(ambiente.aperta<frmModificaFattura>(), nullptr);
    }
};

QV_REGISTER_TEST(tst_frmModificaFattura);
#include "tst_frmModificaFattura.moc"
