/*
 * Tests the search for towns. PreparaRicerca selects by name, province or postcode. RicercaComuni
 * returns -1 for no match and the identifier for one match, and for several it shows a pick list
 * sorted by name. All tests share one database filled in initTestCase; the tests that add rows do
 * so through a separate connection and delete them at the end. When a calling window is passed,
 * the pick list stays as that window's hidden child and is reused for its next search of the same
 * kind.
 */
#include "support/ElencoScriptato.h"
#include "support/DatabaseDiProva.h"
#include "support/TestRegistry.h"

#include "core/data/modMain.h"
#include "core/FinestraSelezione.h"
#include "customers/modRicercaClientiFornitori.h"
#include "customers/modRicercaComuni.h"
#include "platform/ui/RegistroFinestre.h"
#include "platform/db/Query.h"

#include <QTest>
#include <QWidget>

using namespace testsupport;
using namespace modRicercaComuni;

class tst_RicercaComuni : public QObject
{
    Q_OBJECT

    DatabaseDiProva *m_database = nullptr;

private slots:
    void initTestCase()
    {
        azzeraImpostazioni();
        // Row 5 has a NULL postcode, and CASSANO contains "SAN" though not at its start; the cases
        // below rely on both.
        m_database = new DatabaseDiProva(QStringLiteral(
            "INSERT INTO Comuni (IDCodiceComune, Comune, Provincia, Cap) VALUES "
            "(1, 'SAN DONATO', 'MI', '20097'), (2, 'Santena', 'TO', '10026'), (3, 'CASSANO', 'MI', '20062'),"
            "(4, 'MODENA', 'MO', '41100'), (5, 'SANT''ANGELO LODIGIANO', 'LO', NULL), (6, 'ZOCCA', 'MO', '41059');"));
        m_database->apriComeConnessioneProgramma();
    }
    void cleanupTestCase()
    {
        modMain::ChiudiConnessione();
        delete m_database;
    }

    void corrispondenze_data()
    {
        QTest::addColumn<QString>("testo");
        QTest::addColumn<int>("campo");
        QTest::addColumn<QList<int>>("attesi");
        // SAN DONATO, Santena and SANT'ANGELO LODIGIANO begin with "san" whatever the case;
        // CASSANO, with "SAN" in the middle, is left out.
        QTest::newRow("name begins with") << "san" << 0 << QList<int>{1, 2, 5};
        QTest::newRow("apostrophe") << "SANT'A" << 0 << QList<int>{5};
        // Province "m" takes both MI and MO: rows 1 and 3 are in MI, rows 4 and 6 in MO.
        QTest::newRow("province m") << "m" << 1 << QList<int>{1, 3, 4, 6};
        // Postcodes must begin with the text: "200" takes 20097 and 20062, while "0062", which
        // lies inside 20062, finds nothing.
        QTest::newRow("postcode begins with, not contains") << "200" << 2 << QList<int>{1, 3};
        QTest::newRow("postcode inside is not found") << "0062" << 2 << QList<int>{};
        // An empty text takes every non-NULL postcode, so only row 5 is missing.
        QTest::newRow("empty postcode: every stored one") << "" << 2 << QList<int>{1, 2, 3, 4, 6};
    }
    void corrispondenze()
    {
        QFETCH(QString, testo);
        QFETCH(int, campo);
        QFETCH(QList<int>, attesi);
        // The query's first column is the identifier, and sorting makes the comparison independent
        // of row order.
        auto query = PreparaRicerca(testo, qint16(campo));
        QList<int> id;
        while (query.next())
            id.append(int(query.intero(0)));
        std::sort(id.begin(), id.end());
        QCOMPARE(id, attesi);
    }

    void risultati_data()
    {
        QTest::addColumn<QString>("testo");
        QTest::addColumn<int>("campo");
        QTest::addColumn<int>("azione");
        QTest::addColumn<bool>("elenco");
        QTest::addColumn<int>("risultato");
        using A = ElencoScriptato::Azione;
        // "mod" matches only MODENA, so 4 comes back without a list. Province "MO" matches MODENA
        // and ZOCCA, and Ok takes the first row by name, MODENA.
        QTest::newRow("none") << "XYZ" << 0 << int(A::Ok) << false << -1;
        QTest::newRow("one") << "mod" << 0 << int(A::Ok) << false << 4;
        QTest::newRow("several, ok") << "MO" << 1 << int(A::Ok) << true << 4;
        QTest::newRow("several, cancel") << "MO" << 1 << int(A::Annulla) << true << -2;
    }
    void risultati()
    {
        QFETCH(QString, testo);
        QFETCH(int, campo);
        QFETCH(int, azione);
        QFETCH(bool, elenco);
        QFETCH(int, risultato);
        ElencoScriptato scelta{ElencoScriptato::Azione(azione)};
        QCOMPARE(RicercaComuni(testo, qint16(campo)), risultato);
        QCOMPARE(scelta.mostrato, elenco);
    }

    // A search by province still lists rows by name: CASSANO (MI) comes before MODENA (MO), and
    // SAN DONATO (MI) after both.
    void elencoPerNomeAncheCercandoPerProvincia()
    {
        ElencoScriptato scelta(ElencoScriptato::Azione::Annulla);
        RicercaComuni(QStringLiteral("M"), CampoProvincia);
        QCOMPARE(scelta.intestazioni, (QStringList{QStringLiteral("Comune"), QStringLiteral("Prov."), QStringLiteral("Cap")}));
        QCOMPARE(scelta.righe, (QStringList{QStringLiteral("CASSANO|MI|20062"), QStringLiteral("MODENA|MO|41100"),
                                            QStringLiteral("SAN DONATO|MI|20097"), QStringLiteral("ZOCCA|MO|41059")}));
    }

    // Names alike in their first letters and accented ones, in the order of the database's own
    // comparison ("ß" is a letter of its own, after "s").
    void elencoInOrdineDiNome()
    {
        // Rows go in through a separate connection and are deleted at the end, because the other
        // tests share this database and count its rows.
        m_database->apriSeparata()->eseguiScript(QStringLiteral(
            "INSERT INTO Comuni (IDCodiceComune, Comune, Provincia, Cap) VALUES "
            "(20, 'Stazzona', 'CO', '22010'), (21, 'Straße', 'BZ', '39001'), (22, 'Strambino', 'TO', '10019'),"
            "(23, 'STRASSOLDO', 'UD', '33050'), (24, 'Strassera', 'BZ', '39002'), (25, 'Strèa', 'BZ', '39003');"));
        ElencoScriptato scelta(ElencoScriptato::Azione::Annulla);
        RicercaComuni(QStringLiteral("st"), CampoComune);
        QStringList nomi;
        // Only the name, the first of the "|"-separated fields of each row, is compared.
        for (const QString &riga : scelta.righe)
            nomi << riga.section(QLatin1Char('|'), 0, 0);
        // Case is ignored, so STRASSOLDO falls between Strassera and Straße.
        QCOMPARE(nomi, (QStringList{QStringLiteral("Stazzona"), QStringLiteral("Strambino"), QStringLiteral("Strassera"),
                                    QStringLiteral("STRASSOLDO"), QStringLiteral("Straße"), QStringLiteral("Strèa")}));
        m_database->apriSeparata()->eseguiScript(QStringLiteral("DELETE FROM Comuni WHERE IDCodiceComune >= 20;"));
    }

    // The list of a search made from a window stays with it for its next search of the same kind,
    // as new each time: only the new rows, nothing chosen, and not counted as an open window; its
    // native window stays too, so showing it again does not make a new one.
    void elencoTenutoDallaFinestraChiamante()
    {
        QWidget chiamante;
        chiamante.show();
        auto elenchi = [&] { return chiamante.findChildren<FinestraSelezione *>(Qt::FindDirectChildrenOnly); };
        {
            // The province "M" list is CASSANO, MODENA, SAN DONATO, ZOCCA, so clicking row 1 picks
            // MODENA, identifier 4. Each scripted answer lives in its own block, so it ends with
            // its search.
            ElencoScriptato scelta(ElencoScriptato::Azione::ClicEOk, 1);
            QCOMPARE(RicercaComuni(QStringLiteral("M"), CampoProvincia, &chiamante), 4);
        }
        QCOMPARE(elenchi().size(), 1);
        FinestraSelezione *tenuto = elenchi().first();
        QVERIFY(tenuto->isHidden());
        QVERIFY(!ui::RegistroFinestre::istanza().aperte().contains(tenuto));
        // The native id is read now so the checks below can show that later searches reuse the
        // same native window.
        const WId nativa = tenuto->internalWinId();
        QVERIFY(nativa != 0);
        {
            ElencoScriptato scelta(ElencoScriptato::Azione::Ok);
            // The reused list holds just the two SANT rows. Its highlight is back on row 0
            // although row 1 was clicked before, so Ok returns SANT'ANGELO LODIGIANO, identifier
            // 5.
            QCOMPARE(RicercaComuni(QStringLiteral("SANT"), CampoComune, &chiamante), 5);
            QCOMPARE(scelta.righe, (QStringList{QStringLiteral("SANT'ANGELO LODIGIANO|LO| "), QStringLiteral("Santena|TO|10026")}));
            QCOMPARE(scelta.rigaEvidenziata, 0);
        }
        {
            ElencoScriptato scelta(ElencoScriptato::Azione::Annulla);
            // Cancel on the reused list still gives -2, and the list again shows the four province
            // rows.
            QCOMPARE(RicercaComuni(QStringLiteral("M"), CampoProvincia, &chiamante), -2);
            QCOMPARE(scelta.righe.size(), 4);
        }
        // After three searches there is still a single list, with an unchanged native window.
        QCOMPARE(elenchi(), QList<FinestraSelezione *>{tenuto});
        QCOMPARE(tenuto->internalWinId(), nativa);

        // Another kind of search from the same window has a list of its own, with its own columns.
        m_database->apriSeparata()->eseguiScript(QStringLiteral(
            "INSERT INTO Clienti (IDCliente, Cliente, Tipo) VALUES (40, 'MODERNA SRL', 'C'), (41, 'MODULA SPA', 'C');"));
        {
            ElencoScriptato scelta(ElencoScriptato::Azione::Ok);
            // MODERNA SRL sorts before MODULA SPA, so Ok returns 40. The heading shows this is the
            // customer list and not the reused town list.
            QCOMPARE(modRicercaClientiFornitori::RicercaClientiFornitori(0, QStringLiteral("MOD"), modRicercaClientiFornitori::CampoNome,
                                                                         QStringLiteral("C"), &chiamante),
                     40);
            QCOMPARE(scelta.intestazioni.first(), QStringLiteral("Nome/Ragione sociale"));
        }
        m_database->apriSeparata()->eseguiScript(QStringLiteral("DELETE FROM Clienti WHERE IDCliente >= 40;"));
        // The customer list is a second child of the caller. A further town search reuses the town
        // list, which keeps the count at two and shows the town headings.
        QCOMPARE(elenchi().size(), 2);
        {
            ElencoScriptato scelta(ElencoScriptato::Azione::Annulla);
            RicercaComuni(QStringLiteral("M"), CampoProvincia, &chiamante);
            QCOMPARE(scelta.intestazioni, (QStringList{QStringLiteral("Comune"), QStringLiteral("Prov."), QStringLiteral("Cap")}));
        }
        QCOMPARE(elenchi().size(), 2);
    }

    void nullMostratoComeSpazio()
    {
        ElencoScriptato scelta(ElencoScriptato::Azione::Annulla);
        // Row 5's NULL postcode shows as a single blank in the third column, and SANT'ANGELO
        // LODIGIANO sorts before Santena.
        RicercaComuni(QStringLiteral("SANT"), CampoComune);
        QCOMPARE(scelta.righe, (QStringList{QStringLiteral("SANT'ANGELO LODIGIANO|LO| "), QStringLiteral("Santena|TO|10026")}));
    }
};

QV_REGISTER_TEST(tst_RicercaComuni);
#include "tst_RicercaComuni.moc"
