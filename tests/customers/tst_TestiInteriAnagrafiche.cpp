/*
 * Checks that texts in the customer and town windows are not cut off by their boxes or lists. Each
 * test builds its windows in an AmbienteFinestre, optionally filled from one of the SQL strings
 * below, then writes or loads long values. It then asks testiTagliati for the texts that do not
 * fit, and the joined result must be empty. The town test is data driven over the three windows
 * that take town, province and postcode, naming their boxes by object name.
 */
#include "support/AmbienteFinestre.h"
#include "support/ComandiFinestra.h"
#include "support/ElencoScriptato.h"
#include "support/TestRegistry.h"
#include "support/TestiTagliati.h"

#include "customers/SchedaCliente.h"
#include "customers/frmRegistraCliente.h"
#include "customers/frmRegistraComune.h"
#include "customers/frmSelezioneDestinazione.h"
#include "customers/frmVariazioneComune.h"
#include "customers/modRicercaClientiFornitori.h"
#include "platform/ui/AperturaFinestre.h"

#include <QTest>
#include <QTreeView>

using namespace testsupport;

namespace {
// One customer with one destination whose address and town are long, so a narrow column of the
// picker would cut them.
const QString Destinazioni = QStringLiteral(
    "INSERT INTO Clienti (IDCliente, Cliente, Tipo) VALUES (1, 'ROSSI', 'C');"
    "INSERT INTO DestinazioneMerceClienti (IDCliente, Destinazione, Indirizzo, Citta, Provincia, Cap) VALUES "
    "(1, 'Magazzino centrale', 'Via dell''Industria, 44', 'Castiglione delle Stiviere', 'MN', '46043');");
// Telephone numbers and tax codes as long as customers have them.
const QString Clienti = QStringLiteral(
    "INSERT INTO Clienti (IDCliente, Cliente, Tipo, Telefono, PartitaIva, CodiceFiscale, Indirizzo) VALUES "
    "(1, 'ROSSI MARIO', 'C', '0376 631245 - 335 6789012', '01234567890', 'RSSMRA80A01H501U', 'VIA ROMA 1'),"
    "(2, 'BIANCHI WANDA', 'C', '02 8765432', '09876543210', 'BNCWND75M41F205W', 'VIA PO 2');");
} // namespace

// Town, province and postcode show whole in every window that takes them, the destination
// picker shows every column of its list, and no list cuts its texts.
class tst_TestiInteriAnagrafiche : public QObject
{
    Q_OBJECT

private slots:
    void localita_data()
    {
        QTest::addColumn<QString>("finestra");
        QTest::addColumn<QStringList>("caselle"); // town, province, postcode
        // Both town windows use the same box names; the customer window keeps town, province and
        // postcode at positions 3 to 5 of txtAnagrafica.
        const QStringList comune{QStringLiteral("txtComune_0"), QStringLiteral("txtComune_1"), QStringLiteral("txtComune_2")};
        QTest::newRow("inserimento cliente")
            << QStringLiteral("frmRegistraCliente")
            << QStringList{QStringLiteral("txtAnagrafica_3"), QStringLiteral("txtAnagrafica_4"), QStringLiteral("txtAnagrafica_5")};
        QTest::newRow("inserimento comune") << QStringLiteral("frmRegistraComune") << comune;
        QTest::newRow("variazione comune") << QStringLiteral("frmVariazioneComune") << comune;
    }
    void localita()
    {
        QFETCH(QString, finestra);
        QFETCH(QStringList, caselle);
        AmbienteFinestre ambiente;
        QWidget *aperta = nullptr;
        // Each window is opened as a child of the environment's main window, chosen by the class
        // name in the data row.
        if (finestra == QLatin1String("frmRegistraCliente"))
            aperta = ui::apri<frmRegistraCliente>(ui::ModoApertura::Figlia, ambiente.principale.finestra);
        else if (finestra == QLatin1String("frmRegistraComune"))
            aperta = ui::apri<frmRegistraComune>(ui::ModoApertura::Figlia, ambiente.principale.finestra);
        else
            aperta = ui::apri<frmVariazioneComune>(ui::ModoApertura::Figlia, ambiente.principale.finestra);
        AmbienteFinestre::attendi();
        // A long town name with its province and postcode; box i gets testi[i].
        const QStringList testi{QStringLiteral("Castiglione delle Stiviere"), QStringLiteral("MN"), QStringLiteral("46043")};
        for (int i = 0; i < 3; ++i) {
            scrivi(aperta, caselle[i], testi[i]);
            QCOMPARE(casella(aperta, caselle[i])->text(), testi[i]); // whole in the box, so the look below means it
        }
        // Joining the cut texts puts every one of them into the failure message; an empty string
        // means none was cut.
        QCOMPARE(testiTagliati(aperta).join(QStringLiteral(" | ")), QString());
    }

    void colonneDestinazioni()
    {
        AmbienteFinestre ambiente(Destinazioni);
        frmSelezioneDestinazione picker(ambiente.principale.finestra);
        picker.setIDCliente(1);
        picker.show();
        // The test waits until the picker is exposed on screen before its list is inspected.
        QVERIFY(QTest::qWaitForWindowExposed(&picker));
        QTreeView *lista = controllo<QTreeView>(&picker, QStringLiteral("lvwDestinazioni"));
        // The list holds the one destination loaded for customer 1 before its columns and texts
        // are checked.
        QCOMPARE(lista->model()->rowCount(), 1);
        QVERIFY(!colonneOltreLaVista(lista));
        QCOMPARE(testiTagliati(&picker).join(QStringLiteral(" | ")), QString());
    }

    // The customer card's list of destinations shows a long address whole.
    void destinazioniDellaScheda()
    {
        AmbienteFinestre ambiente;
        auto *aperta = ui::apri<frmRegistraCliente>(ui::ModoApertura::Figlia, ambiente.principale.finestra);
        AmbienteFinestre::attendi();
        aperta->scheda()->MostraScheda(SchedaCliente::SchedaDestinazioni);
        const QStringList testi{QStringLiteral("Magazzino"), QStringLiteral("Via dell'Artigianato Industriale, 144/B"),
                                QStringLiteral("Castiglione delle Stiviere"), QStringLiteral("MN"), QStringLiteral("46043")};
        // Box i gets testi[i], so the long address goes into txtDestinazioni_1 and the town into
        // txtDestinazioni_2.
        for (int i = 0; i < testi.size(); ++i)
            scrivi(aperta, QStringLiteral("txtDestinazioni_%1").arg(i), testi[i]);
        // After the press the list must hold the written destination as its single row, and that
        // row is then checked for cut texts.
        premi(aperta, QStringLiteral("cmdDestinazioni_0"));
        QCOMPARE(controllo<QTreeView>(aperta, QStringLiteral("lvwDestinazioni"))->model()->rowCount(), 1);
        QCOMPARE(testiTagliati(aperta).join(QStringLiteral(" | ")), QString());
    }

    // The customer pick list shows telephone numbers and tax codes whole.
    void elencoClienti()
    {
        AmbienteFinestre ambiente(Clienti);
        ElencoScriptato elenco(ElencoScriptato::Azione::Annulla);
        // An empty text on the name field with kind "C" lists both customers. The main window is
        // passed as caller, and cancel leaves without a choice; the cut texts recorded from the
        // list must be none.
        modRicercaClientiFornitori::RicercaClientiFornitori(0, QString(), modRicercaClientiFornitori::CampoNome,
                                                            QStringLiteral("C"), ambiente.principale.finestra);
        QVERIFY(elenco.mostrato);
        QCOMPARE(elenco.righe.size(), 2);
        QCOMPARE(elenco.testiTagliati.join(QStringLiteral(" | ")), QString());
    }
};

QV_REGISTER_TEST(tst_TestiInteriAnagrafiche);
#include "tst_TestiInteriAnagrafiche.moc"
