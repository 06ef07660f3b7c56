/*
 * Checks RichiamaPrezzoArticolo, which reads an article's price from a price list and writes it
 * into the Prezzo field of a fake form, grouped and with two decimals. Each test first sets that
 * field to 99,99, so a test can tell whether the call overwrote it. A missing article, list or
 * price writes 0,00, while a database error leaves the field unchanged and shows an error message.
 */
#include "support/DatabaseDiProva.h"
#include "support/DialoghiScriptati.h"
#include "support/TestRegistry.h"

#include "CampiFinti.h"
#include "core/data/modMain.h"
#include "documents/data/FunzioniDettaglio.h"

#include <QTest>

using documenti::CampoDettaglio;
using testdocumenti::CampiFinti;
using namespace testsupport;

namespace {

// Prices are in ten-thousandths: 12345000 is 1.234,50, 15 is 0,0015 and 9999 is 0,9999.
const QString ArticoliConPrezzi = QStringLiteral(
    "INSERT INTO Articoli (IDArticolo, CodiceMagazzino, DescrizionePrincipale, UnitaMisura, IDCodiceIva) VALUES "
    "(1, 'ART1', 'Vite', 'Pz', 1), (2, 'ART2', 'Dado', 'Pz', 2);"
    "INSERT INTO ListiniPrezzi (IDArticolo, IDListino, Prezzo) VALUES "
    "(1, 1, 12345000), (1, 2, 15), (1, 3, 0), (1, 4, 9999), (2, 1, 100000);");

} // namespace

class tst_RichiamaPrezzoArticolo : public QObject
{
    Q_OBJECT

private slots:
    void init() { azzeraImpostazioni(); }

    void prezzi_data()
    {
        QTest::addColumn<qint64>("articolo");
        QTest::addColumn<qint64>("listino");
        QTest::addColumn<QString>("prezzo");
        QTest::newRow("grouped, two decimals") << qint64(1) << qint64(1) << "1.234,50";
        QTest::newRow("four decimals shown to the cent") << qint64(1) << qint64(2) << "0,00";
        QTest::newRow("stored 0") << qint64(1) << qint64(3) << "0,00";
        // 0,9999 rounds to 1,00, while 0,0015 in the row above shows 0,00.
        QTest::newRow("rounded half away from zero") << qint64(1) << qint64(4) << "1,00";
        QTest::newRow("another article's list") << qint64(2) << qint64(1) << "10,00";
        // A lookup that finds no row still overwrites the field with 0,00.
        QTest::newRow("no price in that list") << qint64(2) << qint64(2) << "0,00";
        QTest::newRow("no list chosen") << qint64(1) << qint64(0) << "0,00";
        QTest::newRow("no such article") << qint64(77) << qint64(1) << "0,00";
    }
    void prezzi()
    {
        QFETCH(qint64, articolo);
        QFETCH(qint64, listino);
        DatabaseDiProva database(ArticoliConPrezzi);
        database.apriComeConnessioneProgramma();
        CampiFinti frm;
        frm.testi[CampoDettaglio::Prezzo] = QStringLiteral("99,99");
        modFunzioniComuni::RichiamaPrezzoArticolo(articolo, listino, frm);
        QTEST(frm.testi.value(CampoDettaglio::Prezzo), "prezzo");
    }

    void erroreMostratoPrezzoLasciato()
    {
        DatabaseDiProva database(ArticoliConPrezzi);
        database.apriComeConnessioneProgramma();
        // Dropping the price table makes the lookup query fail.
        modMain::ConnessioneDB().eseguiScript(QStringLiteral("DROP TABLE ListiniPrezzi;"));
        CampiFinti frm;
        frm.testi[CampoDettaglio::Prezzo] = QStringLiteral("99,99");
        DialoghiScriptati dialoghi;
        modFunzioniComuni::RichiamaPrezzoArticolo(1, 1, frm);
        QCOMPARE(frm.testi.value(CampoDettaglio::Prezzo), QStringLiteral("99,99"));
        QCOMPARE(dialoghi.messaggi.size(), 1);
        const QString testo = dialoghi.messaggi[0].testo;
        QVERIFY2(testo.startsWith(QStringLiteral("Si e' verificato il seguente errore: \n")), qPrintable(testo));
        QVERIFY2(testo.endsWith(QStringLiteral("\nRoutine: RichiamaPrezzoArticolo\nModulo: modFunzioniComuni")),
                 qPrintable(testo));
        // The text between the header and the routine line must contain a " - " separator.
        QVERIFY2(testo.contains(QStringLiteral(" - ")), qPrintable(testo));
        QCOMPARE(dialoghi.messaggi[0].titolo, QStringLiteral("Errore - Quorvel"));
        QCOMPARE(dialoghi.messaggi[0].icona, ui::Icona::Critica);
    }
};

QV_REGISTER_TEST(tst_RichiamaPrezzoArticolo);
#include "tst_RichiamaPrezzoArticolo.moc"
