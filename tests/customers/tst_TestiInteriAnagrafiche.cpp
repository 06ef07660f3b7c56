#include "support/AmbienteFinestre.h"
#include "support/ComandiFinestra.h"
#include "support/TestRegistry.h"
#include "support/TestiTagliati.h"

#include "customers/frmRegistraCliente.h"
#include "customers/frmRegistraComune.h"
#include "customers/frmSelezioneDestinazione.h"
#include "customers/frmVariazioneComune.h"
#include "platform/ui/AperturaFinestre.h"

#include <QTest>
#include <QTreeView>

using namespace testsupport;

namespace {
const QString Destinazioni = QStringLiteral(
    "INSERT INTO Clienti (IDCliente, Cliente, Tipo) VALUES (1, 'ROSSI', 'C');"
    "INSERT INTO DestinazioneMerceClienti (IDCliente, Destinazione, Indirizzo, Citta, Provincia, Cap) VALUES "
    "(1, 'Magazzino centrale', 'Via dell''Industria, 44', 'Castiglione delle Stiviere', 'MN', '46043');");
} // namespace

// Town, province and postcode show whole in every window that takes them, and the destination
// picker shows every column of its list.
class tst_TestiInteriAnagrafiche : public QObject
{
    Q_OBJECT

private slots:
    void localita_data()
    {
        QTest::addColumn<QString>("finestra");
        QTest::addColumn<QStringList>("caselle"); // town, province, postcode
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
        if (finestra == QLatin1String("frmRegistraCliente"))
            aperta = ui::apri<frmRegistraCliente>(ui::ModoApertura::Figlia, ambiente.principale.finestra);
        else if (finestra == QLatin1String("frmRegistraComune"))
            aperta = ui::apri<frmRegistraComune>(ui::ModoApertura::Figlia, ambiente.principale.finestra);
        else
            aperta = ui::apri<frmVariazioneComune>(ui::ModoApertura::Figlia, ambiente.principale.finestra);
        AmbienteFinestre::attendi();
        const QStringList testi{QStringLiteral("Castiglione delle Stiviere"), QStringLiteral("MN"), QStringLiteral("46043")};
        for (int i = 0; i < 3; ++i) {
            scrivi(aperta, caselle[i], testi[i]);
            QCOMPARE(casella(aperta, caselle[i])->text(), testi[i]); // whole in the box, so the look below means it
        }
        QCOMPARE(testiTagliati(aperta).join(QStringLiteral(" | ")), QString());
    }

    void colonneDestinazioni()
    {
        AmbienteFinestre ambiente(Destinazioni);
        frmSelezioneDestinazione picker(ambiente.principale.finestra);
        picker.setIDCliente(1);
        picker.show();
        QVERIFY(QTest::qWaitForWindowExposed(&picker));
        QTreeView *lista = controllo<QTreeView>(&picker, QStringLiteral("lvwDestinazioni"));
        QCOMPARE(lista->model()->rowCount(), 1);
        QVERIFY(!colonneOltreLaVista(lista));
        QCOMPARE(testiTagliati(&picker).join(QStringLiteral(" | ")), QString());
    }
};

QV_REGISTER_TEST(tst_TestiInteriAnagrafiche);
#include "tst_TestiInteriAnagrafiche.moc"
