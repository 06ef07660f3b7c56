/*
 * Asks SQLite, through EXPLAIN QUERY PLAN, whether the archive's queries read their rows through
 * the per-table customer and key indexes. It checks a new file and a file taken back to schema
 * level 1, where the customer index has only two columns; the program's own opening of the
 * connection must upgrade that file. A second test reads tree node keys into their type, customer
 * and month, then builds them back to the same text. Each row starts from reset settings and ends
 * by closing the program's connection.
 */
#include "support/DatabaseDiProva.h"
#include "support/TestRegistry.h"

#include "archive/data/ChiaveNodo.h"
#include "archive/data/ElenchiArchivio.h"
#include "core/data/modMain.h"
#include "platform/db/AggiornamentiSchema.h"
#include "platform/db/Connection.h"
#include "platform/db/Query.h"

#include <QTest>

using namespace testsupport;

namespace {

// How SQLite means to read the query: the details of its plan, one line each.
QString piano(db::Connection &c, const QString &sql)
{
    // Prefixing the statement makes SQLite describe its plan instead of running it; column 3 of
    // each plan row is the detail text.
    auto q = c.prepara(QStringLiteral("EXPLAIN QUERY PLAN ") + sql);
    QStringList righe;
    while (q.next())
        righe << q.testo(3);
    // Joined with newlines so that one contains() looks through every step, and a failure prints
    // the whole plan.
    return righe.join(QLatin1Char('\n'));
}

} // namespace

// The archive's lists read only their own rows through the indexes, on new files and on files
// upgraded from before those indexes.
class tst_IndiciArchivio : public QObject
{
    Q_OBJECT

private slots:
    void init() { azzeraImpostazioni(); }
    // The connection opened by ApriConnessione is program-wide, so it is closed after each row
    // before the next row opens its own file.
    void cleanup() { modMain::ChiudiConnessione(); }

    void indiciDopoLAggiornamento_data()
    {
        QTest::addColumn<int>("tipo");
        QTest::addColumn<QString>("tabella");
        QTest::newRow("invoices") << 2 << "Fatture";
        QTest::newRow("delivery notes") << 1 << "Bolle";
        QTest::newRow("pro-formas") << 3 << "Proforma";
        // Credit notes (type 4) are kept in Fatture like invoices (type 2), so both rows expect
        // that table's indexes.
        QTest::newRow("credit notes") << 4 << "Fatture";
    }
    void indiciDopoLAggiornamento()
    {
        QFETCH(int, tipo);
        QFETCH(QString, tabella);
        DatabaseDiProva database;
        {
            // The customer indexes as files had them before: customer and year only.
            auto c = database.apriSeparata();
            // Rebuilds each customer index on IDCliente and AnnoDocumento only, so that the file
            // matches one made before the wider index.
            for (const QString &t : {QStringLiteral("Fatture"), QStringLiteral("Bolle"), QStringLiteral("Proforma")})
                c->eseguiScript(QStringLiteral("DROP INDEX ix%1Cliente; CREATE INDEX ix%1Cliente ON %1 (IDCliente, AnnoDocumento);").arg(t));
            // Setting the schema level to 1 forces the program's opening to run every later
            // upgrade.
            c->eseguiScript(QStringLiteral("PRAGMA user_version = 1;"));
        }
        const archivio::FiltroArchivio filtro{tipo, 2005, 1};
        // All three columns bound as equalities. The old two-column index can bind at most two of
        // them, so this text cannot appear in a plan before the upgrade.
        const QString perCliente = QStringLiteral("USING INDEX ix%1Cliente (IDCliente=? AND AnnoDocumento=? AND NumeroRegistro=?)").arg(tabella);
        {
            auto c = database.apriSeparata();
            QVERIFY(!piano(*c, archivio::queryDocumentiCliente(filtro, 1).sql).contains(perCliente));
        }

        modMain::ApriConnessione(database.percorso()); // the program's opening upgrades the file
        db::Connection &c = modMain::ConnessioneDB();
        // After opening, the file's level must equal the number of the last upgrade the program
        // knows.
        QCOMPARE(db::livelloSchema(c), db::aggiornamentiDelProgramma().last().numero);
        // Month 0, as customer nodes carry, and month 3 must both reach the three-column index.
        for (int mese : {0, 3}) {
            const QString dettagli = piano(c, archivio::queryDocumentiCliente(filtro, 1, mese).sql);
            QVERIFY2(dettagli.contains(perCliente), qPrintable(dettagli));
        }
        // The list of a year and register reads the key index in number order, without sorting.
        const QString tutte = piano(c, archivio::queryElencoTutte(filtro).sql);
        QVERIFY2(tutte.contains(QStringLiteral("USING INDEX ix%1Chiave (AnnoDocumento=? AND NumeroRegistro=?)").arg(tabella)),
                 qPrintable(tutte));
        // A TEMP B-TREE step would mean SQLite sorts the rows itself instead of reading them in
        // index order.
        QVERIFY2(!tutte.contains(QStringLiteral("TEMP B-TREE")), qPrintable(tutte));
        const QString clienti = piano(c, archivio::queryClientiArchivio());
        QVERIFY2(!clienti.contains(QStringLiteral("TEMP B-TREE")), qPrintable(clienti));
    }

    void chiaviDeiNodi_data()
    {
        QTest::addColumn<QString>("chiave");
        QTest::addColumn<int>("tipo");
        QTest::addColumn<qint64>("cliente");
        QTest::addColumn<int>("mese");
        using T = archivio::ChiaveNodo::Tipo;
        // A customer key is "c" followed by the id. A month key is "m", a two-digit month, then
        // the id, as in "m03125" for month 3 of customer 125.
        QTest::newRow("customer") << "c125" << int(T::Cliente) << qint64(125) << 0;
        QTest::newRow("placeholder customer") << "c-1" << int(T::Cliente) << qint64(-1) << 0;
        QTest::newRow("month") << "m03125" << int(T::Mese) << qint64(125) << 3;
        QTest::newRow("month of the placeholder") << "m12-1" << int(T::Mese) << qint64(-1) << 12;
        QTest::newRow("root") << "ROOT" << int(T::Altro) << qint64(0) << 0;
        QTest::newRow("empty") << "" << int(T::Altro) << qint64(0) << 0;
        // Month 13 is refused, so the key reads as Altro; its customer and month values are never
        // compared.
        QTest::newRow("month 13") << "m135" << int(T::Altro) << qint64(5) << 13;
        QTest::newRow("month without customer") << "m03" << int(T::Altro) << qint64(0) << 0;
    }
    void chiaviDeiNodi()
    {
        QFETCH(QString, chiave);
        QFETCH(int, tipo);
        QFETCH(qint64, cliente);
        QFETCH(int, mese);
        const archivio::ChiaveNodo nodo = archivio::leggiChiaveNodo(chiave);
        QCOMPARE(int(nodo.tipo), tipo);
        // For Altro keys only the type is checked.
        if (nodo.tipo == archivio::ChiaveNodo::Tipo::Altro)
            return;
        QCOMPARE(nodo.idCliente, cliente);
        QCOMPARE(nodo.mese, mese);
        // And back to the key the tree gives the node.
        QCOMPARE(nodo.tipo == archivio::ChiaveNodo::Tipo::Mese ? archivio::chiaveMese(mese, cliente) : archivio::chiaveCliente(cliente),
                 chiave);
    }
};

QV_REGISTER_TEST(tst_IndiciArchivio);

#include "tst_IndiciArchivio.moc"
