#include "support/ComandiFinestra.h"
#include "support/GestiUtente.h"
#include "support/TestRegistry.h"

#include "AmbienteModificaFattura.h"

#include <QLabel>
#include <QTabWidget>
#include <QTest>
#include <QTreeView>

using namespace testsupport;
using namespace testarchivio;

namespace {

// In an editor, "&Modifica"; then the customer's name that finds nobody, searched with F3: the
// window is left without a customer.
void senzaCliente(AmbienteModificaFattura &ambiente, QWidget *finestra)
{
    premi(finestra, QStringLiteral("cmdDocumento_0"));
    scrivi(finestra, QStringLiteral("txtCliente_0"), QStringLiteral("NESSUNO"));
    premi(Qt::Key_F3, tastieraSu(casella(finestra, QStringLiteral("txtCliente_0"))));
    QCOMPARE(ambiente.dialoghi.testi(), QStringList{"Nessun record trovato!"});
    ambiente.dialoghi.messaggi.clear();
}

} // namespace

// The document windows side by side, where each keeps a rule or a text of its own.
class tst_FinestreDocumentoAConfronto : public QObject
{
    Q_OBJECT

private slots:
    // The destination button before a customer is known: each window in its own words.
    void destinazioneSenzaCliente_data()
    {
        QTest::addColumn<int>("finestra");
        QTest::addColumn<QString>("testo");
        QTest::addColumn<QString>("titolo");
        QTest::newRow("entry window, delivery note") << int(EmissioneBolla) << "Indicare prima il cliente!"
                                                     << "Emissione documento";
        QTest::newRow("entry window, invoice") << int(EmissioneFattura) << "Indicare prima il cliente!"
                                               << "Emissione documento";
        QTest::newRow("invoice editor") << int(EditorFattura) << "Indicare prima il cliente!" << "Gestione Fattura";
        QTest::newRow("pro-forma editor") << int(EditorProforma) << "Indicare prima il cliente!" << "Gestione Fattura";
        QTest::newRow("D.D.T. editor") << int(EditorBolla) << "E' necessario indicare prima un cliente!"
                                       << "Gestione D.D.T.";
    }
    void destinazioneSenzaCliente()
    {
        QFETCH(int, finestra);
        AmbienteModificaFattura ambiente(BolleNonFatturate);
        QWidget *f = apriFinestraDocumento(ambiente, finestra);
        QVERIFY(f);
        if (finestra != EmissioneBolla && finestra != EmissioneFattura)
            senzaCliente(ambiente, f);
        if (QTest::currentTestFailed())
            return;
        premi(f, QStringLiteral("cmdDestinazioneMerce"));
        QCOMPARE(ambiente.dialoghi.messaggi.size(), 1);
        QTEST(ambiente.dialoghi.messaggi[0].testo, "testo");
        QTEST(ambiente.dialoghi.messaggi[0].titolo, "titolo");
        QCOMPARE(ambiente.dialoghi.messaggi[0].icona, ui::Icona::Informazione);
        QCOMPARE(ambiente.dialoghi.messaggi[0].pulsanti, ui::Pulsanti::Ok);
    }

    // The editors name their general discount "Sconto", the label leading to its box.
    void etichettaScontoGenerale_data()
    {
        QTest::addColumn<int>("finestra");
        QTest::newRow("invoice editor") << int(EditorFattura);
        QTest::newRow("pro-forma editor") << int(EditorProforma);
        QTest::newRow("D.D.T. editor") << int(EditorBolla);
    }
    void etichettaScontoGenerale()
    {
        QFETCH(int, finestra);
        AmbienteModificaFattura ambiente(BolleNonFatturate);
        QWidget *f = apriFinestraDocumento(ambiente, finestra);
        auto *etichetta = controllo<QLabel>(f, QStringLiteral("lblScontoGenerale"));
        QCOMPARE(etichetta->text(), QStringLiteral("Sconto"));
        QCOMPARE(etichetta->buddy(), casella(f, QStringLiteral("txtScontoGenerale")));
    }

    // A stored descriptive line whose description is replaced by blanks: the invoice editor takes
    // the blanks as a description, the D.D.T. editor counts them as missing and keeps the line
    // under modification.
    void descrizioneDiSoliSpazi_data()
    {
        QTest::addColumn<int>("finestra");
        QTest::addColumn<QStringList>("messaggi");
        QTest::addColumn<QString>("descrizione"); // of the line in the list afterwards
        QTest::addColumn<QString>("pulsante");    // "Modifica", or "Aggiorna" while still under modification
        QTest::newRow("invoice editor") << int(EditorFattura) << QStringList() << "   " << "Modifica";
        QTest::newRow("D.D.T. editor") << int(EditorBolla) << QStringList{"Attenzione! Mancano alcuni dati"}
                                       << "Fragile" << "Aggiorna";
    }
    void descrizioneDiSoliSpazi()
    {
        QFETCH(int, finestra);
        AmbienteModificaFattura ambiente(BolleNonFatturate);
        QWidget *f = apriFinestraDocumento(ambiente, finestra);
        premi(f, QStringLiteral("cmdDocumento_0"));
        for (QTabWidget *schede : f->findChildren<QTabWidget *>())
            schede->setCurrentIndex(1); // the lines
        AmbienteModificaFattura::attendi();
        auto *elenco = controllo<QTreeView>(f, QStringLiteral("lvwDettagli"));
        clicSullaRiga(elenco, 1); // the stored descriptive line
        premi(f, QStringLiteral("cmdDettagli_1"));
        QCOMPARE(casella(f, QStringLiteral("txtCodiceArticolo"))->text(), QStringLiteral("***"));
        scrivi(f, QStringLiteral("txtDescrizione"), QStringLiteral("   "));
        premi(f, QStringLiteral("cmdDettagli_1"));
        QTEST(ambiente.dialoghi.testi(), "messaggi");
        if (!ambiente.dialoghi.messaggi.isEmpty())
            QCOMPARE(ambiente.dialoghi.messaggi[0].titolo, QStringLiteral("Gestione D.D.T."));
        QTEST(elenco->model()->index(1, 1).data().toString(), "descrizione");
        QTEST(controllo<QPushButton>(f, QStringLiteral("cmdDettagli_1"))->text(), "pulsante");
    }
};

QV_REGISTER_TEST(tst_FinestreDocumentoAConfronto);
#include "tst_FinestreDocumentoAConfronto.moc"
