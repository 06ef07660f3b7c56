/*
 * Drives modFunzioniComuni::CercaArticolo against a test database of three articles and two list
 * prices. It checks what the lookup writes into a CampiFinti line: article id, code, description,
 * unit, price and the chosen VAT item, with the quantity set to 1 and the keyboard sent to it.
 * Other cases cover an article whose VAT item is missing from the combo, no match (one message,
 * fields untouched) and a list of matches that is cancelled. CercaArticoloDocumento is shown to
 * take the exemption and the price list from the window itself.
 */
#include "support/DatabaseDiProva.h"
#include "support/DialoghiScriptati.h"
#include "support/ElencoScriptato.h"
#include "support/TestRegistry.h"

#include "CampiFinti.h"
#include "core/data/modMain.h"
#include "documents/CercaArticolo.h"

#include <QTest>

using documenti::CampoDettaglio;
using testdocumenti::CampiFinti;
using namespace testsupport;
using modFunzioniComuni::PerCodice;
using modFunzioniComuni::PerDescrizione;

namespace {

// The expected prices read these integers as ten-thousandths: 12345000 shows as 1.234,50 and 4500
// as 0,45. Only articles 1 and 3 have a price, each in a single list.
const QString Articoli = QStringLiteral(
    "INSERT INTO Articoli (IDArticolo, CodiceMagazzino, DescrizionePrincipale, UnitaMisura, IDCodiceIva) VALUES "
    "(1, 'VITE10', 'Vite zincata 10', 'Pz', 1), (2, 'VITE12', 'Vite zincata 12', 'Nr', 2), (3, 'DADO', 'Dado M8', 'Kg', 3);"
    "INSERT INTO ListiniPrezzi (IDArticolo, IDListino, Prezzo) VALUES (1, 2, 12345000), (3, 1, 4500);");

// A line already partly typed, so the tests can tell which fields a lookup overwrites and which it
// leaves alone.
QMap<CampoDettaglio, QString> rigaIniziata()
{
    return {{CampoDettaglio::CodiceArticolo, QStringLiteral("VITE")}, {CampoDettaglio::Descrizione, QStringLiteral("zincata 10")},
            {CampoDettaglio::Prezzo, QStringLiteral("5,00")}, {CampoDettaglio::Quantita, QStringLiteral("3")}};
}

} // namespace

class tst_CercaArticolo : public QObject
{
    Q_OBJECT

    DatabaseDiProva *m_database = nullptr;

private slots:
    // Settings are reset before the database is opened as the program's own connection, which the
    // lookups then query.
    void initTestCase()
    {
        azzeraImpostazioni();
        m_database = new DatabaseDiProva(Articoli);
        m_database->apriComeConnessioneProgramma();
    }
    // The program's connection is closed before the test database it was opened on is deleted.
    void cleanupTestCase()
    {
        modMain::ChiudiConnessione();
        delete m_database;
    }

    void trovato_data()
    {
        QTest::addColumn<int>("modo");
        QTest::addColumn<QString>("codice");
        QTest::addColumn<QString>("descrizione");
        QTest::addColumn<bool>("esente");
        QTest::addColumn<qint64>("listino");
        QTest::addColumn<bool>("senzaVoceEsente");
        QTest::addColumn<qint64>("id");
        QTest::addColumn<QStringList>("attesi"); // code, description, unit, price
        QTest::addColumn<QString>("voce");
        // A lower-case part of a code is enough: dad finds DADO. Its IDCodiceIva 3 selects the
        // item C - 5%.
        QTest::newRow("by code, the article's VAT item")
            << int(PerCodice) << "dad" << "" << false << qint64(1) << false << qint64(3)
            << QStringList{"DADO", "Dado M8", "Kg", "0,45"} << "C - 5%";
        // The search is by description in capitals, with the code box emptied, yet the found code
        // VITE10 is written back into it.
        QTest::newRow("by description, code written")
            << int(PerDescrizione) << "" << "ZINCATA 10" << false << qint64(2) << false << qint64(1)
            << QStringList{"VITE10", "Vite zincata 10", "Pz", "1.234,50"} << "A - 22%";
        // Article 2 has no row in ListiniPrezzi, so its price comes out as 0,00.
        QTest::newRow("no price in the list")
            << int(PerDescrizione) << "" << "zincata 12" << false << qint64(2) << false << qint64(2)
            << QStringList{"VITE12", "Vite zincata 12", "Nr", "0,00"} << "B - 10%";
        // List 0 gives 0,00 even though DADO has a price in list 1.
        QTest::newRow("no list chosen")
            << int(PerCodice) << "DADO" << "" << false << qint64(0) << false << qint64(3)
            << QStringList{"DADO", "Dado M8", "Kg", "0,00"} << "C - 5%";
        // An exempt customer gets the item E - 0% in place of the article's own C - 5%.
        QTest::newRow("exempt customer gets E - 0%")
            << int(PerCodice) << "DADO" << "" << true << qint64(1) << false << qint64(3)
            << QStringList{"DADO", "Dado M8", "Kg", "0,45"} << "E - 0%";
        // senzaVoceEsente respells the fifth item as E - 0 %, with a space. The expected empty
        // choice shows that the exempt item is found by its exact text.
        QTest::newRow("exempt customer, no such item: none")
            << int(PerCodice) << "DADO" << "" << true << qint64(1) << true << qint64(3)
            << QStringList{"DADO", "Dado M8", "Kg", "0,45"} << "";
    }
    void trovato()
    {
        QFETCH(int, modo);
        QFETCH(bool, esente);
        QFETCH(qint64, listino);
        QFETCH(bool, senzaVoceEsente);
        CampiFinti frm;
        frm.testi = rigaIniziata();
        QFETCH(QString, codice);
        frm.testi[CampoDettaglio::CodiceArticolo] = codice;
        QFETCH(QString, descrizione);
        frm.testi[CampoDettaglio::Descrizione] = descrizione;
        // An item is selected beforehand, so the expected voce shows the lookup replacing it.
        frm.selezionata = 1;
        if (senzaVoceEsente)
            frm.voci[4].first = QStringLiteral("E - 0 %");
        DialoghiScriptati dialoghi;

        // The dialog recorder exists before the call, so any message box is recorded rather than
        // shown. No row expects one.
        modFunzioniComuni::CercaArticolo(modo, esente, listino, frm);

        QVERIFY(dialoghi.messaggi.isEmpty());
        QTEST(frm.id, "id");
        QTEST((QStringList{frm.testi[CampoDettaglio::CodiceArticolo], frm.testi[CampoDettaglio::Descrizione],
                           frm.testi[CampoDettaglio::UnitaMisura], frm.testi[CampoDettaglio::Prezzo]}),
              "attesi");
        QTEST(frm.voceScelta(), "voce");
        // After a match the quantity is reset to 1 and it is the only field given the keyboard.
        QCOMPARE(frm.testi.value(CampoDettaglio::Quantita), QStringLiteral("1"));
        QCOMPARE(frm.attivati, QList<CampoDettaglio>{CampoDettaglio::Quantita});
    }

    void articoloSenzaLaSuaVoceIva()
    {
        CampiFinti frm;
        frm.testi[CampoDettaglio::CodiceArticolo] = QStringLiteral("DADO");
        // With C - 5% gone, the item that was selected is cleared to -1 rather than left in place.
        frm.voci.removeAt(2); // C - 5% no longer in the combo
        frm.selezionata = 0;
        DialoghiScriptati dialoghi;
        modFunzioniComuni::CercaArticolo(PerCodice, false, 1, frm);
        QCOMPARE(frm.selezionata, -1);
    }

    // A code matching no article brings one information box, and the line, the selected VAT item
    // and the keyboard are all left as they were.
    void nessunArticolo()
    {
        CampiFinti frm;
        frm.testi = rigaIniziata();
        frm.testi[CampoDettaglio::CodiceArticolo] = QStringLiteral("XYZ");
        frm.selezionata = 1;
        DialoghiScriptati dialoghi;
        const auto prima = frm.testi;
        modFunzioniComuni::CercaArticolo(PerCodice, false, 1, frm);
        QCOMPARE(dialoghi.messaggi.size(), 1);
        QCOMPARE(dialoghi.messaggi[0].testo, QStringLiteral("Nessun record trovato!"));
        QCOMPARE(dialoghi.messaggi[0].titolo, QStringLiteral("Ricerca articolo"));
        QCOMPARE(dialoghi.messaggi[0].icona, ui::Icona::Informazione);
        QCOMPARE(frm.testi, prima);
        QCOMPARE(frm.selezionata, 1);
        QVERIFY(frm.attivati.isEmpty());
    }

    // With no scripted list the test could not answer the chooser; ElencoScriptato cancels it.
    void elencoAnnullato()
    {
        CampiFinti frm;
        frm.testi = rigaIniziata();
        frm.selezionata = 1;
        DialoghiScriptati dialoghi;
        ElencoScriptato elenco(ElencoScriptato::Azione::Annulla);
        const auto prima = frm.testi;
        // A cancelled choice leaves every field as typed and no box is shown.
        modFunzioniComuni::CercaArticolo(PerCodice, false, 1, frm); // "VITE": two articles
        QVERIFY(elenco.mostrato);
        QVERIFY(dialoghi.messaggi.isEmpty());
        QCOMPARE(frm.testi, prima);
        QCOMPARE(frm.id, qint64(-1));
        QVERIFY(frm.attivati.isEmpty());
    }

    // Only the mode is passed. The price 1.234,50 comes from the window's list 2 and the E - 0%
    // item from its exemption flag.
    void variantePerLeFinestreDocumento()
    {
        CampiFinti frm;
        frm.testi[CampoDettaglio::Descrizione] = QStringLiteral("zincata 10");
        frm.esente = true;
        frm.listino = 2;
        DialoghiScriptati dialoghi;
        modFunzioniComuni::CercaArticoloDocumento(frm, PerDescrizione);
        // The window's exemption and list, and its flag up while the fields were written.
        QCOMPARE(frm.testi.value(CampoDettaglio::Prezzo), QStringLiteral("1.234,50"));
        QCOMPARE(frm.voceScelta(), QStringLiteral("E - 0%"));
        QVERIFY(frm.ricercaVistaInCorso);
        QVERIFY(!frm.ricercaInCorso);
    }
};

QV_REGISTER_TEST(tst_CercaArticolo);
#include "tst_CercaArticolo.moc"
