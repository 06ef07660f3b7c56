/*
 * Exercises the customer and supplier search against a fixed table. PreparaRicerca builds the
 * query from a text, a field number and a kind. RicercaClientiFornitori runs that query and, from
 * the number of rows, either returns at once or shows a pick list. One database, filled from
 * Anagrafiche, is opened in initTestCase and serves every test, so no test may change its rows.
 * ElencoScriptato answers the pick list with a scripted action and records what it was given. The
 * tables show that field 0 matches names from their start and filters by kind, while fields 1 to 4
 * match anywhere and ignore the kind.
 */
#include "support/ElencoScriptato.h"
#include "support/DatabaseDiProva.h"
#include "support/TestRegistry.h"

#include "core/data/modMain.h"
#include "customers/modRicercaClientiFornitori.h"
#include "platform/Errore.h"
#include "platform/db/Query.h"

#include <QTest>

using namespace testsupport;
using namespace modRicercaClientiFornitori;

namespace {

// Rows 6 and -1 have no kind, and row -1 has no name at all, so neither turns up in name searches.
// Row 6 has an empty but non-NULL telephone, so it still counts among stored telephones.
const QString Anagrafiche = QStringLiteral(
    "INSERT INTO Clienti (IDCliente, Cliente, Tipo, Telefono, PartitaIva, CodiceFiscale, Indirizzo) VALUES "
    "(1, 'ROSSI MARIO', 'C', '0345 12', '01234567890', 'RSSMRA', 'VIA ROMA 1'),"
    "(2, 'BIANCHI ROSSI', 'C', '12 345', NULL, NULL, 'VIA PO 2'),"
    "(3, 'D''AMICO LUCA', 'C', NULL, NULL, NULL, NULL),"
    "(4, 'D''AMICO SPA', 'F', NULL, '555', NULL, NULL),"
    "(5, 'ROSSINI FORNITURE', 'F', NULL, '99988877766', NULL, 'VIA ROMA 9'),"
    "(6, 'VECCHIO', NULL, '', NULL, NULL, 'VIA VECCHIA'),"
    "(7, 'ÀNCORA', 'C', NULL, NULL, NULL, NULL);"
    "INSERT INTO Clienti (IDCliente, IDpagamento) VALUES (-1, -1);");

// Returns the matching identifiers sorted, so the comparisons do not depend on the order in which
// the query yields rows.
QList<int> trovati(const QString &testo, int campo, const QString &tipo)
{
    auto query = PreparaRicerca(0, testo, qint16(campo), tipo);
    QList<int> id;
    while (query.next())
        id.append(int(query.intero(0)));
    std::sort(id.begin(), id.end());
    return id;
}

} // namespace

class tst_RicercaClientiFornitori : public QObject
{
    Q_OBJECT

    DatabaseDiProva *m_database = nullptr;

private slots:
    // The database is shared by every test function and opened as the program's own connection,
    // which the search functions use.
    void initTestCase()
    {
        azzeraImpostazioni();
        m_database = new DatabaseDiProva(Anagrafiche);
        m_database->apriComeConnessioneProgramma();
    }
    void cleanupTestCase()
    {
        // The connection is closed before the database object it was opened on is deleted.
        modMain::ChiudiConnessione();
        delete m_database;
    }

    void corrispondenze_data()
    {
        QTest::addColumn<QString>("testo");
        QTest::addColumn<int>("campo");
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<QList<int>>("attesi");
        // ROSSI MARIO matches "ros" but BIANCHI ROSSI does not, because the name must begin with
        // the text; case is ignored, and an empty kind takes both customers and suppliers.
        QTest::newRow("name begins with, customers") << "ros" << 0 << "C" << QList<int>{1};
        QTest::newRow("name begins with, suppliers") << "ros" << 0 << "F" << QList<int>{5};
        QTest::newRow("name, kind not given") << "ROS" << 0 << "" << QList<int>{1, 5};
        QTest::newRow("name with apostrophe") << "D'AMICO" << 0 << "C" << QList<int>{3};
        QTest::newRow("apostrophe, both kinds") << "d'amico" << 0 << "" << QList<int>{3, 4};
        // "anc" finds ÀNCORA, so accents are folded before comparing.
        QTest::newRow("name without accent finds accented") << "anc" << 0 << "C" << QList<int>{7};
        // An empty text takes every customer with a name; rows 6 and -1, which have no kind, are
        // left out.
        QTest::newRow("empty name, customers") << "" << 0 << "C" << QList<int>{1, 2, 3, 7};
        QTest::newRow("old row without kind not found by name") << "VECCHIO" << 0 << "" << QList<int>{};
        // The telephone is matched anywhere in the value: "345" lies inside both "0345 12" and "12
        // 345".
        QTest::newRow("telephone contains") << "345" << 1 << "C" << QList<int>{1, 2};
        // With an empty text every non-NULL telephone counts, including the empty one of row 6;
        // the kind "C" is not applied here, since row 6 has no kind.
        QTest::newRow("empty telephone: every stored one") << "" << 1 << "C" << QList<int>{1, 2, 6};
        // The kind is ignored for fields 1 to 4, so a search for customers finds the supplier with
        // this VAT number.
        QTest::newRow("VAT number finds a supplier whatever the kind") << "99988" << 2 << "C" << QList<int>{5};
        QTest::newRow("tax code") << "smr" << 3 << "F" << QList<int>{1};
        QTest::newRow("address finds the row without kind") << "vecchia" << 4 << "C" << QList<int>{6};
        QTest::newRow("address contains") << "VIA ROMA" << 4 << "" << QList<int>{1, 5};
        QTest::newRow("nothing") << "ZZZ" << 0 << "" << QList<int>{};
    }
    void corrispondenze()
    {
        QFETCH(QString, testo);
        QFETCH(int, campo);
        QFETCH(QString, tipo);
        QFETCH(QList<int>, attesi);
        QCOMPARE(trovati(testo, campo, tipo), attesi);
    }

    void nessunaOUnaSenzaFinestra_data()
    {
        QTest::addColumn<QString>("testo");
        QTest::addColumn<int>("campo");
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<int>("risultato");
        QTest::newRow("none") << "ZZZ" << 0 << "C" << -1;
        QTest::newRow("one") << "D'AMICO" << 0 << "F" << 4;
        QTest::newRow("one by VAT number") << "555" << 2 << "C" << 4;
    }
    // No match returns -1 and a single match returns its identifier; in neither case is the list
    // shown.
    void nessunaOUnaSenzaFinestra()
    {
        QFETCH(QString, testo);
        QFETCH(int, campo);
        QFETCH(QString, tipo);
        QFETCH(int, risultato);
        ElencoScriptato elenco(ElencoScriptato::Azione::Ok);
        QCOMPARE(RicercaClientiFornitori(0, testo, qint16(campo), tipo), risultato);
        QVERIFY(!elenco.mostrato);
    }

    // The four customers are listed, and Ok takes the highlighted row 0, ÀNCORA, whose identifier
    // is 7.
    void elencoMostrato()
    {
        ElencoScriptato elenco(ElencoScriptato::Azione::Ok);
        QCOMPARE(RicercaClientiFornitori(0, QStringLiteral(""), CampoNome, QStringLiteral("C")), 7);
        QVERIFY(elenco.mostrato);
        QCOMPARE(elenco.titolo, QStringLiteral("Seleziona record"));
        QCOMPARE(elenco.intestazioni, (QStringList{QStringLiteral("Nome/Ragione sociale"), QStringLiteral("Telefono"),
                                                   QStringLiteral("Partita I.V.A."), QStringLiteral("Codice Fiscale"),
                                                   QStringLiteral("Indirizzo")}));
        // Sorted by name, accents folded; a missing value shows as one blank.
        QCOMPARE(elenco.righe, (QStringList{QStringLiteral("ÀNCORA| | | | "), QStringLiteral("BIANCHI ROSSI|12 345| | |VIA PO 2"),
                                            QStringLiteral("D'AMICO LUCA| | | | "),
                                            QStringLiteral("ROSSI MARIO|0345 12|01234567890|RSSMRA|VIA ROMA 1")}));
        QCOMPARE(elenco.rigaEvidenziata, 0);
    }

    void sceltaNellElenco_data()
    {
        QTest::addColumn<int>("azione");
        QTest::addColumn<int>("riga");
        QTest::addColumn<int>("risultato");
        using A = ElencoScriptato::Azione;
        // Rows come in the order ÀNCORA 7, BIANCHI ROSSI 2, D'AMICO LUCA 3, ROSSI MARIO 1, so row
        // 2 gives 3 and row 3 gives 1; every way of leaving without a choice gives -2.
        QTest::newRow("ok takes the highlighted first row") << int(A::Ok) << 0 << 7;
        QTest::newRow("click on the third row, ok") << int(A::ClicEOk) << 2 << 3;
        QTest::newRow("double click") << int(A::DoppioClic) << 3 << 1;
        QTest::newRow("cancel") << int(A::Annulla) << 0 << -2;
        QTest::newRow("Esc") << int(A::Esc) << 0 << -2;
        QTest::newRow("click, then cancel") << int(A::ClicEAnnulla) << 1 << -2;
        // The close command after a click keeps the clicked row 1, identifier 2; without a click
        // it returns -2, as cancel does.
        QTest::newRow("click, then close command") << int(A::ClicEChiudi) << 1 << 2;
        QTest::newRow("close command without a click") << int(A::Chiudi) << 0 << -2;
    }
    void sceltaNellElenco()
    {
        QFETCH(int, azione);
        QFETCH(int, riga);
        QFETCH(int, risultato);
        // A pick made by an earlier search must not leak into this one.
        contesto().idRecordSelezionato = 5;
        // 5 is a real identifier, so a value carried over from an earlier search would show up as
        // 5 instead of the expected row or -2.
        ElencoScriptato elenco(ElencoScriptato::Azione(azione), riga);
        QCOMPARE(RicercaClientiFornitori(0, QStringLiteral(""), CampoNome, QStringLiteral("C")), risultato);
        QVERIFY(elenco.mostrato);
    }

    void argomentiNonValidi()
    {
        // A first argument of 1 makes PreparaRicerca throw Errore, and so does field 5, which lies
        // past the fields 0 to 4 used above.
        QVERIFY_THROWS_EXCEPTION(Errore, PreparaRicerca(1, QStringLiteral("A"), CampoNome, QStringLiteral("C")));
        QVERIFY_THROWS_EXCEPTION(Errore, PreparaRicerca(0, QStringLiteral("A"), 5, QStringLiteral("C")));
    }
};

QV_REGISTER_TEST(tst_RicercaClientiFornitori);
#include "tst_RicercaClientiFornitori.moc"
