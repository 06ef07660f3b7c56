/*
 * Tests the window that turns an existing pro-forma into a delivery note or an invoice, with the
 * type set before the window is shown. Each test builds an AmbienteFinestra, which loads the
 * pro-forma data into an AmbienteConversione, opens the window over the main window and finds the
 * list and the emit button; its destructor closes whatever window is left. The checks cover the
 * captions and the list, the error box when no row is chosen, and the No and Yes answers to the
 * question asked after emission. A last test reaches the window through the document chooser
 * instead.
 */
#include "support/ComandiFinestra.h"
#include "support/NomiLunghi.h"
#include "support/ProssimaModale.h"
#include "support/TestRegistry.h"
#include "support/TestiTagliati.h"

#include "AmbienteConversione.h"
#include "app/PreparaApplicazione.h"
#include "archive/frmModificaDDT.h"
#include "archive/frmModificaFattura.h"
#include "conversion/frmDocumentoDaProforma.h"
#include "documents/frmSelezioneDocumento.h"
#include "platform/ui/AperturaFinestre.h"

#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QPointer>
#include <QRadioButton>
#include <QTest>
#include <QTranslator>

#include <memory>

using namespace testsupport;
using testconversione::AmbienteConversione;
using testconversione::DatiProforma;
using testconversione::righeElenco;

namespace {

class AmbienteFinestra : public AmbienteConversione
{
public:
    // The extra rows are appended to DatiProforma, so a test such as colonneInteriAllApertura can
    // add long names to the same base data.
    explicit AmbienteFinestra(const QString &tipo, const QString &righe = {}) : AmbienteConversione(DatiProforma + righe)
    {
        QApplication::setActiveWindow(principale.finestra);
        finestra = new frmDocumentoDaProforma(principale.finestra);
        finestra->setTipoDocumento(tipo);
        // Closing now deletes the window, which is why finestra is a QPointer and may be null once
        // a Yes answer has closed it.
        finestra->setAttribute(Qt::WA_DeleteOnClose);
        finestra->show();
        attendi();
        // Both controls are looked up by object name only after show(), so every test receives
        // pointers into the window that is actually on screen.
        elenco = controllo<QTreeView>(finestra, QStringLiteral("lvwFatture"));
        emetti = controllo<QPushButton>(finestra, QStringLiteral("cmdShow"));
    }
    ~AmbienteFinestra()
    {
        // The window is closed only while it still exists, since after rispostaSi it has usually
        // deleted itself already.
        if (finestra)
            finestra->close();
        attendi();
    }

    QPointer<frmDocumentoDaProforma> finestra;
    QTreeView *elenco = nullptr;
    QPushButton *emetti = nullptr;
};

} // namespace

class tst_frmDocumentoDaProforma : public QObject
{
    Q_OBJECT

private slots:
    // Captions by target; the list of the year and register with the customer and the amounts.
    void didascalieEdElenco_data()
    {
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<QString>("titolo");
        QTest::addColumn<QString>("pulsante");
        QTest::addColumn<QString>("descrizione");
        // Every row gives the type, then the title, the button text and the label text expected
        // for that type.
        QTest::newRow("DDT") << "DDT" << "Emissione D.D.T. da Fattura Pro-Forma esistente" << "&Emetti DDT"
                             << "Selezionare la fattura Proforma da trasformare in Documento di Trasporto";
        QTest::newRow("FATTURA") << "FATTURA" << "Emissione Fattura da Fattura Pro-Forma esistente" << "&Emetti Fattura"
                                 << "Selezionare la fattura Proforma da trasformare in Fattura";
        // The lowercase "ddt" is not treated as "DDT", so this row expects the invoice captions.
        QTest::newRow("ddt") << "ddt" << "Emissione Fattura da Fattura Pro-Forma esistente" << "&Emetti Fattura"
                             << "Selezionare la fattura Proforma da trasformare in Fattura";
    }
    void didascalieEdElenco()
    {
        QFETCH(QString, tipo);
        AmbienteFinestra a(tipo);
        QTEST(a.finestra->windowTitle(), "titolo");
        QTEST(a.emetti->text(), "pulsante");
        QTEST(controllo<QLabel>(a.finestra, QStringLiteral("lblDescrizione"))->text(), "descrizione");
        QVERIFY(a.emetti->isEnabled());
        // righeElenco joins columns 0 to 4 of each row with '|'. In the register first selected,
        // the three pro-formas appear in number order, not date order.
        QCOMPARE(righeElenco(a.elenco, {0, 1, 2, 3, 4}),
                 (QStringList{QStringLiteral("1|01/02/2005|ROSSI MARIO|1.000,00|1.936.270"),
                              QStringLiteral("2|03/03/2005|VERDI LUCA|0,01|19"),
                              QStringLiteral("3|10/01/2005|BIANCHI SPA|100,00|193.627")}));
        // Switching to the second register reloads the list, which then holds a single pro-forma
        // of 50,00.
        controllo<QComboBox>(a.finestra, QStringLiteral("cmbRegistro"))->setCurrentIndex(1);
        QCOMPARE(righeElenco(a.elenco, {0, 3}), QStringList{QStringLiteral("1|50,00")});
        // The first row's Qt::UserRole holds the key "x5", which the list keeps behind that row.
        QCOMPARE(a.elenco->model()->index(0, 0).data(Qt::UserRole).toString(), QStringLiteral("x5"));
    }

    // A long name and amounts of millions: the five columns show their headings and texts whole as
    // the window opens, the room left going to the customer's name.
    void colonneInteriAllApertura()
    {
        AmbienteFinestra a(QStringLiteral("FATTURA"), NomiLunghi);
        QCOMPARE(righeElenco(a.elenco, {0, 2, 3, 4}).last(),
                 QStringLiteral("101|AGRITURISMO IL GIRASOLE DI BORTOLUZZI FRANCESCO|9.876.543,21|19.123.654.321"));
        // No text may be cut, no column may reach past the view, and the header length must equal
        // the viewport width, so the columns fill the list exactly.
        QCOMPARE(testiTagliati(a.finestra), QStringList());
        QVERIFY(!colonneOltreLaVista(a.elenco));
        QCOMPARE(a.elenco->header()->length(), a.elenco->viewport()->width());
    }

    // No row selected: the conversion's box, nothing written, the button still there to try again.
    void nessunaRigaScelta()
    {
        AmbienteFinestra a(QStringLiteral("DDT"));
        // The button is pressed with no row selected, so the conversion reports error 3021 in its
        // message box.
        premi(a.finestra, QStringLiteral("cmdShow"));
        QCOMPARE(a.dialoghi.testi(),
                 QStringList{QStringLiteral("Si e' verificato il seguente errore: \n3021 - Nessun record corrente: nessun "
                                            "preventivo di spesa è stato selezionato.\nRoutine: CreaDDTDaProforma\n"
                                            "Modulo: frmDocumentoDaProforrma")});
        QVERIFY(a.emetti->isEnabled());
        // Bolle still counts nine rows, the number in the base data, which shows that nothing was
        // written.
        QCOMPARE(a.database.valore(QStringLiteral("SELECT COUNT(*) FROM Bolle")), QStringLiteral("9"));
    }

    // Answer No: the window stays with its list, the button disabled; the document is stored.
    void rispostaNo_data()
    {
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<QString>("domanda");
        QTest::addColumn<QString>("titolo");
        QTest::addColumn<QString>("conta");
        // The question quotes the next free number: 9 for a delivery note and 10 for an invoice.
        // The count query looks for that number with IDCliente 2.
        QTest::newRow("DDT") << "DDT" << " E' stato emesso il DDT n. 9\nVisualizzare il documento per l'eventuale modifica?"
                             << "Emissione DDT da Preventivo di Spesa"
                             << "SELECT COUNT(*) FROM Bolle WHERE NumeroDocumento = 9 AND IDCliente = 2";
        QTest::newRow("FATTURA") << "FATTURA"
                                 << " E' stata emessa la fattura n. 10\nVisualizzare la fattura per l'eventuale "
                                    "modifica dei prezzi?"
                                 << "Emissione Fattura da Preventivo di Spesa"
                                 << "SELECT COUNT(*) FROM Fatture WHERE NumeroDocumento = 10 AND IDCliente = 2";
    }
    void rispostaNo()
    {
        QFETCH(QString, tipo);
        QFETCH(QString, conta);
        AmbienteFinestra a(tipo);
        // Row index 2 is the third pro-forma in the list.
        clicSullaRiga(a.elenco, 2);
        // The answer is queued before the press because the question box opens inside the click
        // handling.
        a.dialoghi.rispondi(ui::Risposta::No);
        premi(a.finestra, QStringLiteral("cmdShow"));
        QCOMPARE(a.dialoghi.messaggi.size(), 1);
        QTEST(a.dialoghi.messaggi.first().testo, "domanda");
        QTEST(a.dialoghi.messaggi.first().titolo, "titolo");
        QCOMPARE(a.dialoghi.messaggi.first().icona, ui::Icona::Domanda);
        QCOMPARE(a.dialoghi.messaggi.first().pulsanti, ui::Pulsanti::SiNo);
        QVERIFY(a.finestra && a.finestra->isVisible());
        // After a stored conversion the button is disabled, while the list keeps its three rows.
        QVERIFY(!a.emetti->isEnabled());
        QCOMPARE(a.elenco->model()->rowCount(), 3);
        QCOMPARE(a.database.valore(conta), QStringLiteral("1"));
    }

    // Answer Yes: the window goes and the editor of the new document shows it.
    void rispostaSi()
    {
        {
            // The invoice case lives in an inner block, so its environment is destroyed before the
            // delivery-note environment is built.
            AmbienteFinestra a(QStringLiteral("FATTURA"));
            clicSullaRiga(a.elenco, 2);
            a.dialoghi.rispondi(ui::Risposta::Si);
            premi(a.finestra, QStringLiteral("cmdShow"));
            AmbienteFinestre::attendi();
            // The window has either been deleted, leaving the QPointer null, or has been hidden.
            QVERIFY(!a.finestra || !a.finestra->isVisible());
            auto *editor = a.aperta<frmModificaFattura>();
            QVERIFY(editor && editor->DocumentoCaricato());
            QCOMPARE(editor->NumeroDocumento(), 10);
            // An invoice opened from a pro-forma comes back with TipoModifica 2.
            QCOMPARE(editor->TipoModifica(), 2);
        }
        AmbienteFinestra a(QStringLiteral("DDT"));
        clicSullaRiga(a.elenco, 0);
        a.dialoghi.rispondi(ui::Risposta::Si);
        premi(a.finestra, QStringLiteral("cmdShow"));
        AmbienteFinestre::attendi();
        QVERIFY(!a.finestra || !a.finestra->isVisible());
        auto *editor = a.aperta<frmModificaDDT>();
        QVERIFY(editor && editor->DocumentoCaricato());
        QCOMPARE(editor->NumeroDocumento(), 9);
    }

    // The chooser opens the window for each target over itself, and stays open behind it.
    void dallaSceltaDelDocumento_data()
    {
        QTest::addColumn<int>("opzione");
        QTest::addColumn<QString>("titolo");
        QTest::newRow("invoice") << int(frmSelezioneDocumento::OpzioneFatturaDaProforma)
                                 << "Emissione Fattura da Fattura Pro-Forma esistente";
        QTest::newRow("delivery note") << int(frmSelezioneDocumento::OpzioneDDTDaProforma)
                                       << "Emissione D.D.T. da Fattura Pro-Forma esistente";
    }
    void dallaSceltaDelDocumento()
    {
        QFETCH(int, opzione);
        AmbienteConversione ambiente(DatiProforma);
        // The translator returned by PreparaApplicazione is owned here and is deleted when the
        // test ends.
        std::unique_ptr<QTranslator> traduzione(PreparaApplicazione());
        QApplication::setActiveWindow(ambiente.principale.finestra);
        auto *scelta = ui::apri<frmSelezioneDocumento>(ui::ModoApertura::Figlia, ambiente.principale.finestra);
        AmbienteFinestre::attendi();
        // The radio buttons are named optTipoDocumento_ followed by the option number taken from
        // the data row.
        auto *bottone = controllo<QRadioButton>(scelta, QStringLiteral("optTipoDocumento_%1").arg(opzione));
        QVERIFY(bottone->isEnabled());
        clicSulSegno(bottone);
        QString titolo;
        int righe = -1;
        // The handler has to be installed before the press, because the window opens modally and
        // the press does not return until cmdClose shuts it.
        ProssimaModale finestra([&](QWidget *modale) {
            titolo = modale->windowTitle();
            righe = controllo<QTreeView>(modale, QStringLiteral("lvwFatture"))->model()->rowCount();
            premi(modale, QStringLiteral("cmdClose"));
        });
        premi(scelta, QStringLiteral("cmdAzioni_1"));
        // eseguita() confirms that a modal window did appear, so the title and row checks are not
        // reading the starting values "" and -1.
        QVERIFY(finestra.eseguita());
        QTEST(titolo, "titolo");
        QCOMPARE(righe, 3);
        // The chooser must still be open behind the window it launched.
        QVERIFY(ambiente.aperta<frmSelezioneDocumento>());
        // ImpostaConversione is static, so all three options are set back to {} at the end,
        // keeping the chooser's wiring out of the tests that follow.
        for (int o : {frmSelezioneDocumento::OpzioneFatturaDaDDT, frmSelezioneDocumento::OpzioneFatturaDaProforma,
                      frmSelezioneDocumento::OpzioneDDTDaProforma})
            frmSelezioneDocumento::ImpostaConversione(o, {});
    }
};

// Registers the test class. The moc include that follows provides the meta-object code for a
// Q_OBJECT class declared in a .cpp file.
QV_REGISTER_TEST(tst_frmDocumentoDaProforma);
#include "tst_frmDocumentoDaProforma.moc"
