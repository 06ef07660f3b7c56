/*
 * Checks how register labels and company data are loaded from the program's connection. Each
 * register label has the form "(code) - description" and is stored from index 1 up. The combo
 * filler adds items without clearing what is already there. Reloading picks up changes made in the
 * table. An empty register table or an empty company table is reported as a DbError.
 */
#include "support/DatabaseDiProva.h"
#include "support/TestRegistry.h"

#include "core/CaricaRegistri.h"
#include "core/data/modArray.h"
#include "core/data/modMain.h"
#include "platform/db/DbError.h"

#include <QComboBox>
#include <QTest>

using namespace testsupport;

class tst_RegistriEDatiAzienda : public QObject
{
    Q_OBJECT

private slots:
    void init() { azzeraImpostazioni(); }

    void testiDeiRegistriECombo()
    {
        // The seeded database already has registers 1 and 2. Register 3 is added with no
        // description and comes out as "(3) - ", with nothing after the dash.
        DatabaseDiProva database(QStringLiteral("INSERT INTO TabellaRegistri (CodiceRegistro, Descrizione) VALUES (3, NULL);"));
        database.apriComeConnessioneProgramma();
        modArray::CaricaTabellaRegistri();
        // numero() counts the registers, and they are read from index 1 to 3; index 0 is not used.
        QCOMPARE(modArray::ArrayRegistri().numero(), 3);
        QCOMPARE(modArray::ArrayRegistri()[1], QStringLiteral("(1) - Fatture"));
        QCOMPARE(modArray::ArrayRegistri()[2], QStringLiteral("(2) - Sezionale"));
        QCOMPARE(modArray::ArrayRegistri()[3], QStringLiteral("(3) - "));

        QComboBox combo;
        modArray::CaricaRegistri(&combo);
        modArray::CaricaRegistri(&combo); // not cleared: every register twice
        QCOMPARE(combo.count(), 6);
        QCOMPARE(combo.currentIndex(), 0); // Qt selects the first item of a combo by itself
        // The second fill adds items 3 to 5, which hold codes 1 to 3, so item 4 carries code 2.
        QCOMPARE(combo.itemData(4).toInt(), 2);
        QCOMPARE(combo.itemText(5), QStringLiteral("(3) - "));

        // After the description is changed in the table, CaricaTabellaRegistri has to be called
        // again; the new text then appears in the array.
        modMain::ConnessioneDB().esegui(QStringLiteral("UPDATE TabellaRegistri SET Descrizione = 'Vendite' WHERE CodiceRegistro = 2"));
        modArray::CaricaTabellaRegistri();
        QCOMPARE(modArray::ArrayRegistri()[2], QStringLiteral("(2) - Vendite"));
    }

    void registriVuotiSonoUnErrore()
    {
        DatabaseDiProva database(QStringLiteral("DELETE FROM TabellaRegistri;"));
        database.apriComeConnessioneProgramma();
        // A register table with no rows raises DbError instead of giving an empty array.
        QVERIFY_THROWS_EXCEPTION(db::DbError, modArray::CaricaTabellaRegistri());
    }

    void datiAziendaConNull()
    {
        DatabaseDiProva database(QStringLiteral("UPDATE DatiAzienda SET Fax = NULL, Citta = 'Forlì';"));
        database.apriComeConnessioneProgramma();
        // The NULL Fax comes back as an empty QString. Fields that were not touched keep the
        // values from the seeded database.
        modMain::LeggiDatiAzienda();
        QCOMPARE(contesto().datiAzienda.Fax, QString());
        QCOMPARE(contesto().datiAzienda.Citta, QStringLiteral("Forlì"));
        QCOMPARE(contesto().datiAzienda.RagioneSocialeRiga1, QStringLiteral("La Mia Ditta S.r.l."));

        modMain::ConnessioneDB().esegui(QStringLiteral("DELETE FROM DatiAzienda"));
        try {
            modMain::LeggiDatiAzienda();
            QFAIL("an empty company table must be an error");
        } catch (const db::DbError &errore) {
            // An empty company table is reported with the NessunRecord code.
            QCOMPARE(errore.numero(), int(db::NessunRecord));
        }
    }
};

QV_REGISTER_TEST(tst_RegistriEDatiAzienda);
#include "tst_RegistriEDatiAzienda.moc"
