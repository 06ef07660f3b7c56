/*
 * Drives modFunzioniComuni::ValidaDettaglio against CampiFinti, which stands in for the line's
 * input fields, its VAT list and the fields it activates. Each row sets the five texts and the VAT
 * selection and says which message, if any, the check must give. A failing line must show exactly
 * one Ok message with the information icon and the caller's title, and activate only the field at
 * fault. A passing line shows nothing and activates nothing. The price text is checked after every
 * call because the function may rewrite it.
 */
#include "support/DialoghiScriptati.h"
#include "support/TestRegistry.h"

#include "CampiFinti.h"
#include "documents/data/FunzioniDettaglio.h"

#include <QTest>

using documenti::CampoDettaglio;
using testdocumenti::CampiFinti;
using testsupport::DialoghiScriptati;

// QTest can only hold a column of CampoDettaglio once the enum is a registered metatype.
Q_DECLARE_METATYPE(documenti::CampoDettaglio)

class tst_ValidaDettaglio : public QObject
{
    Q_OBJECT

private slots:
    void controlli_data()
    {
        QTest::addColumn<QString>("codice");
        QTest::addColumn<QString>("descrizione");
        QTest::addColumn<QString>("unita");
        QTest::addColumn<QString>("quantita");
        QTest::addColumn<QString>("prezzo");
        QTest::addColumn<int>("iva");
        // For iva, -1 means no VAT item is selected.
        QTest::addColumn<QString>("messaggio"); // "" when the line passes
        QTest::addColumn<CampoDettaglio>("campo");
        QTest::addColumn<QString>("prezzoDopo");
        // Rows that pass still need a value in the campo column; it is never read, because
        // controlli returns before fetching it.
        const auto nessuno = CampoDettaglio::CodiceArticolo;
        QTest::newRow("good line") << "ART1" << "Vite" << "Pz" << "2" << "1,50" << 0 << "" << nessuno << "1,50";
        // Every field is blank but only the code is reported, so the code is checked first and
        // checking stops at the first fault.
        QTest::newRow("code blank") << "   " << "" << "" << "" << "" << -1 << "Attenzione! Codice articolo non indicato!"
                                    << CampoDettaglio::CodiceArticolo << "";
        QTest::newRow("description blank") << "ART1" << "  " << "Pz" << "2" << "1" << 0
                                           << "Attenzione! Descrizione articolo non indicata!" << CampoDettaglio::Descrizione
                                           << "1";
        // A "***" code does not excuse a blank description here.
        QTest::newRow("*** with a blank description is an article line")
            << "***" << "   " << "" << "" << "" << -1 << "Attenzione! Descrizione articolo non indicata!"
            << CampoDettaglio::Descrizione << "";
        QTest::newRow("unit blank") << "ART1" << "Vite" << " " << "2" << "1" << 0
                                    << "Attenzione! Unita di misura non indicata!" << CampoDettaglio::UnitaMisura << "1";
        QTest::newRow("quantity 0") << "ART1" << "Vite" << "Pz" << "0" << "1" << 0
                                    << "Attenzione! Quantita' articolo errata!" << CampoDettaglio::Quantita << "1";
        QTest::newRow("quantity 0,00") << "ART1" << "Vite" << "Pz" << "0,00" << "1" << 0
                                       << "Attenzione! Quantita' articolo errata!" << CampoDettaglio::Quantita << "1";
        QTest::newRow("quantity not a number") << "ART1" << "Vite" << "Pz" << "2a" << "1" << 0
                                               << "Attenzione! Quantita' articolo errata!" << CampoDettaglio::Quantita << "1";
        // A lone minus sign does not parse as a number, while "-2" below passes.
        QTest::newRow("quantity a lone minus") << "ART1" << "Vite" << "Pz" << "-" << "1" << 0
                                               << "Attenzione! Quantita' articolo errata!" << CampoDettaglio::Quantita << "1";
        QTest::newRow("quantity empty") << "ART1" << "Vite" << "Pz" << "" << "1" << 0
                                        << "Attenzione! Quantita' articolo errata!" << CampoDettaglio::Quantita << "1";
        QTest::newRow("negative quantity passes") << "ART1" << "Vite" << "Pz" << "-2" << "1" << 0 << "" << nessuno << "1";
        // A blank price is rewritten to "0", and the line passes.
        QTest::newRow("empty price becomes 0") << "ART1" << "Vite" << "Pz" << "1,5" << "  " << 2 << "" << nessuno << "0";
        // The price is rewritten to "0" before the missing VAT item stops the check.
        QTest::newRow("empty price becomes 0 before the VAT check")
            << "ART1" << "Vite" << "Pz" << "1" << "" << -1 << "Attenzione! Codice iva non indicato!" << CampoDettaglio::Iva
            << "0";
        // A price that is not a number is left as typed.
        QTest::newRow("price not a number") << "ART1" << "Vite" << "Pz" << "1" << "1,2,3" << 0
                                            << "Attenzione! Prezzo articolo errato!" << CampoDettaglio::Prezzo << "1,2,3";
        QTest::newRow("no VAT item") << "ART1" << "Vite" << "Pz" << "1" << "1" << -1
                                     << "Attenzione! Codice iva non indicato!" << CampoDettaglio::Iva << "1";
    }
    void controlli()
    {
        QFETCH(QString, messaggio);
        CampiFinti frm;
        QFETCH(QString, codice);
        frm.testi[CampoDettaglio::CodiceArticolo] = codice;
        QFETCH(QString, descrizione);
        frm.testi[CampoDettaglio::Descrizione] = descrizione;
        QFETCH(QString, unita);
        frm.testi[CampoDettaglio::UnitaMisura] = unita;
        QFETCH(QString, quantita);
        frm.testi[CampoDettaglio::Quantita] = quantita;
        QFETCH(QString, prezzo);
        frm.testi[CampoDettaglio::Prezzo] = prezzo;
        QFETCH(int, iva);
        frm.selezionata = iva;
        DialoghiScriptati dialoghi;

        const bool valida = modFunzioniComuni::ValidaDettaglio(frm, QStringLiteral("Gestione D.D.T."));

        QCOMPARE(valida, messaggio.isEmpty());
        // The price is checked for every row, passing or failing, because ValidaDettaglio may have
        // rewritten it.
        QTEST(frm.testi.value(CampoDettaglio::Prezzo), "prezzoDopo");
        if (messaggio.isEmpty()) {
            QVERIFY(dialoghi.messaggi.isEmpty());
            QVERIFY(frm.attivati.isEmpty());
            return;
        }
        QCOMPARE(dialoghi.messaggi.size(), 1);
        QCOMPARE(dialoghi.messaggi[0].testo, messaggio);
        QCOMPARE(dialoghi.messaggi[0].titolo, QStringLiteral("Gestione D.D.T."));
        QCOMPARE(dialoghi.messaggi[0].icona, ui::Icona::Informazione);
        QCOMPARE(dialoghi.messaggi[0].pulsanti, ui::Pulsanti::Ok);
        QFETCH(CampoDettaglio, campo);
        // Exactly one field must be activated, and it must be the one at fault.
        QCOMPARE(frm.attivati, QList<CampoDettaglio>{campo});
    }
};

QV_REGISTER_TEST(tst_ValidaDettaglio);
#include "tst_ValidaDettaglio.moc"
