/*
 * Exercises the VAT-code table class against a new test database for each test, built from a
 * fixture that adds codes F, G and H (IDs 6 to 8) to the five codes every database already holds
 * with IDs 1 to 5, E among them. Each test builds its own table object after init has opened the
 * database through apriComeConnessioneProgramma, so the object's in-memory copy starts from the
 * fixture. The tests compare that copy, through the lookups or copia, with what codici reads from
 * the database. DialoghiScriptati records the messages the class raises, and the tests check them
 * for text, title and icon.
 */
#include "support/DatabaseDiProva.h"
#include "support/DialoghiScriptati.h"
#include "support/TestRegistry.h"

#include "core/data/clsTabellaCodiciIVA.h"
#include "core/data/modMain.h"

#include <QStandardItemModel>
#include <QTest>

using namespace testsupport;

namespace {
// Code "F" is used by an article, "G" only by an invoice line, "H" by nobody.
const QString FixtureCodiciIva = QStringLiteral(
    "INSERT INTO TabellaCodiciIva (IDCodiceIva, CodiceIva, AliquotaIva, Descrizione) VALUES "
    "(6, 'F', 21, 'Vecchia ordinaria'), (7, 'G', 9, 'Vecchia ridotta'), (8, 'H', 12, 'Mai usata');"
    "INSERT INTO Articoli (CodiceMagazzino, DescrizionePrincipale, IDCodiceIva) VALUES ('ART1', 'Vite', 6);"
    "INSERT INTO Fatture (IDFattura) VALUES (1);"
    "INSERT INTO Fatture_Dettagli (IDFattura, CodiceArticolo, IDCodiceIva) VALUES (1, 'X', 7);");
} // namespace

// Every slot below runs between init and cleanup, so each test and each data row starts on an
// untouched fixture; m_database owns the database, and resetting it ends that database before the
// next init.
class tst_clsTabellaCodiciIVA : public QObject
{
    Q_OBJECT

    std::unique_ptr<DatabaseDiProva> m_database;

    // Reads the whole table as one string, rows in ID order and joined by spaces, each written as
    // code, rate, colon and description: the fixture row 6 gives "F21:Vecchia ordinaria". Because
    // of the ID order, a newly added row appears at the end, which aggiunta relies on.
    QString codici() const
    {
        return m_database->valore(QStringLiteral(
            "SELECT group_concat(CodiceIva || AliquotaIva || ':' || Descrizione, ' ') FROM "
            "(SELECT * FROM TabellaCodiciIva ORDER BY IDCodiceIva)"));
    }
    // Builds the same format from the object's own entries, so the in-memory copy can be compared
    // with codici() character for character; no entries give an empty string.
    static QString copia(const clsTabellaCodiciIVA &tabella)
    {
        QStringList voci;
        for (const auto &voce : tabella.voci())
            voci << voce.CodiceIva + QString::number(voce.AliquotaIva) + QLatin1Char(':') + voce.Descrizione;
        return voci.join(QLatin1Char(' '));
    }

private slots:
    void init()
    {
        // A fresh database per test keeps rows added or removed by one data row out of the next.
        m_database = std::make_unique<DatabaseDiProva>(FixtureCodiciIva);
        m_database->apriComeConnessioneProgramma();
    }
    void cleanup() { m_database.reset(); }

    // Each lookup direction, by code and by ID, is checked for ID, code, rate and description on
    // fixture rows, and then on values that match nothing.
    void lookups()
    {
        clsTabellaCodiciIVA tabella;
        QCOMPARE(tabella.GetValoreAliquotaIvaFromCodice(QStringLiteral("F")), 21);
        QCOMPARE(tabella.GetIDAliquotaIvaFromCodice(QStringLiteral("F")), 6);
        QCOMPARE(tabella.GetCodiceAliquotaIvaFromID(6), QStringLiteral("F"));
        QCOMPARE(tabella.GetDescrizioneAliquotaIvaFromID(7), QStringLiteral("Vecchia ridotta"));
        QCOMPARE(tabella.GetValoreAliquotaIvaFromID(8), 12);
        // E is one of the stock codes, not a fixture row, so the copy also holds rows the fixture
        // did not insert.
        QCOMPARE(tabella.GetDescrizioneAliquotaIvaFromCodice(QStringLiteral("E")), QStringLiteral("Esente IVA"));
        // exact, case-sensitive comparison on the copy; not found is "" or 0
        QCOMPARE(tabella.GetValoreAliquotaIvaFromCodice(QStringLiteral("f")), 0);
        // A trailing blank or a longer string does not match F, because the code has to match
        // whole.
        QCOMPARE(tabella.GetIDAliquotaIvaFromCodice(QStringLiteral("F ")), 0);
        QCOMPARE(tabella.GetIDAliquotaIvaFromCodice(QStringLiteral("FF")), 0);
        QCOMPARE(tabella.GetDescrizioneAliquotaIvaFromCodice(QStringLiteral("Z")), QString());
        QCOMPARE(tabella.GetCodiceAliquotaIvaFromID(0), QString());
        // E exists but its rate is 0, so for E a real rate gives the same 0 as a code that is not
        // found.
        QCOMPARE(tabella.GetValoreAliquotaIvaFromCodice(QStringLiteral("E")), 0);
    }

    // Each row gives the arguments to AddCodiceIVA and its expected return value; -1 means success
    // with no message, and 0 means failure with one message, checked by text prefix, title and
    // icon as an int.
    void aggiunta_data()
    {
        QTest::addColumn<QString>("codice");
        QTest::addColumn<int>("aliquota");
        QTest::addColumn<QString>("descrizione");
        QTest::addColumn<int>("esito");
        QTest::addColumn<QString>("messaggio");
        QTest::addColumn<QString>("titolo");
        QTest::addColumn<int>("icona");
        const int info = int(ui::Icona::Informazione);
        const int critica = int(ui::Icona::Critica);
        // The apostrophe in the description checks that the value is saved exactly as typed.
        QTest::newRow("new code, quote stored as typed")
            << "K" << 7 << "Aliquota d'esempio" << -1 << "" << "" << 0;
        QTest::newRow("duplicate")
            << "F" << 5 << "Doppio" << 0 << "Attenzione! Il codice indicato e gia' presente in archivio."
            << "Tabella codici IVA" << info;
        // Lower-case f is refused as a duplicate of F, although the lookups themselves are
        // case-sensitive.
        QTest::newRow("duplicate in another case")
            << "f" << 5 << "Doppio" << 0 << "Attenzione! Il codice indicato e gia' presente in archivio."
            << "Tabella codici IVA" << info;
        // An empty description fails later than the duplicate check: the message begins with the
        // number 3315 and uses the critical icon instead of the informational one.
        QTest::newRow("empty description")
            << "K" << 7 << "" << 0 << "Si e' verificato il seguente errore: \n3315"
            << "Errore - Quorvel" << critica;
    }
    void aggiunta()
    {
        QFETCH(QString, codice);
        QFETCH(int, aliquota);
        QFETCH(QString, descrizione);
        QFETCH(int, esito);
        QFETCH(QString, messaggio);
        QFETCH(QString, titolo);
        QFETCH(int, icona);
        DialoghiScriptati dialoghi;
        clsTabellaCodiciIVA tabella;
        // The snapshot is taken before the call so that both outcomes can be measured against it.
        const QString prima = codici();

        QCOMPARE(tabella.AddCodiceIVA(codice, aliquota, descrizione), esito);

        if (esito == -1) {
            QVERIFY(dialoghi.messaggi.isEmpty());
            // Success appends exactly one row at the end: for the first row, prima followed by "
            // K7:Aliquota d'esempio".
            QCOMPARE(codici(), prima + QStringLiteral(" %1%2:%3").arg(codice).arg(aliquota).arg(descrizione));
            // the copy follows without any further call
            QCOMPARE(tabella.GetValoreAliquotaIvaFromCodice(codice), aliquota);
            QCOMPARE(tabella.GetDescrizioneAliquotaIvaFromCodice(codice), descrizione);
        } else {
            QCOMPARE(dialoghi.messaggi.size(), 1);
            // startsWith is used because the error text goes on past the prefix; on failure the
            // full text is printed.
            QVERIFY2(dialoghi.messaggi[0].testo.startsWith(messaggio), qPrintable(dialoghi.messaggi[0].testo));
            QCOMPARE(dialoghi.messaggi[0].titolo, titolo);
            QCOMPARE(int(dialoghi.messaggi[0].icona), icona);
            QCOMPARE(codici(), prima);
            // A refusal leaves both the database and the object's copy exactly as they were before
            // the call.
            QCOMPARE(copia(tabella), prima);
        }
    }

    // The number and the description are told apart, and the description is the user's language.
    void erroreAggiuntaNominaRoutineEModulo_data()
    {
        QTest::addColumn<QString>("descrizione");
        QTest::addColumn<bool>("soloLettura");
        QTest::addColumn<QString>("errore");
        QTest::newRow("empty description") << QString() << false
                                           << "3315 - Non è stato indicato un dato obbligatorio: il campo non può essere vuoto.";
        QTest::newRow("read-only database") << "Nuova" << true
                                            << "8 - Il database può essere solo letto: le modifiche non possono essere salvate.";
    }
    void erroreAggiuntaNominaRoutineEModulo()
    {
        QFETCH(QString, descrizione);
        QFETCH(bool, soloLettura);
        QFETCH(QString, errore);
        if (soloLettura) // as a file opened read-only refuses, whoever the user
            modMain::ConnessioneDB().eseguiScript(QStringLiteral("PRAGMA query_only = ON"));
        DialoghiScriptati dialoghi;
        clsTabellaCodiciIVA tabella;
        QCOMPARE(tabella.AddCodiceIVA(QStringLiteral("K"), 7, descrizione), 0);
        // value(0) gives an empty message when none was recorded, so the size check below fails
        // instead of reading out of range.
        const QStringList righe = dialoghi.messaggi.value(0).testo.split(QLatin1Char('\n'));
        QCOMPARE(righe.size(), 4);
        QCOMPARE(righe[1], errore);
        QCOMPARE(righe[2], QStringLiteral("Routine: AddCodiceIVA"));
        QCOMPARE(righe[3], QStringLiteral("Modulo: clsTabellaCodiciIva"));
    }

    // IDs 8, 6 and 7 are the fixture's H, F and G; ID 5 is the stock exempt code E, which is
    // refused with its own message that names the code.
    void eliminazione_data()
    {
        QTest::addColumn<qint64>("id");
        QTest::addColumn<bool>("esito");
        QTest::addColumn<QString>("messaggio");
        const QString inUso = QStringLiteral(
            "Impossibile eliminare il codice IVA indicato in quanto e' utilizzato in alcuni documenti e/o articoli.");
        QTest::newRow("unused") << qint64(8) << true << "";
        QTest::newRow("used by an article") << qint64(6) << false << inUso;
        QTest::newRow("used by a document line only") << qint64(7) << false << inUso;
        QTest::newRow("exempt code kept for exempt customers")
            << qint64(5) << false
            << "Impossibile eliminare il codice IVA E in quanto e' utilizzato nei documenti dei clienti esenti IVA.";
    }
    void eliminazione()
    {
        QFETCH(qint64, id);
        QFETCH(bool, esito);
        QFETCH(QString, messaggio);
        DialoghiScriptati dialoghi;
        clsTabellaCodiciIVA tabella;
        // The code is read before the removal so that, afterwards, a lookup by code shows whether
        // the copy dropped it.
        const QString codice = tabella.GetCodiceAliquotaIvaFromID(id);

        QCOMPARE(tabella.RemoveAliquotaIVA(id), esito);

        const QString righe = m_database->valore(
            QStringLiteral("SELECT COUNT(*) FROM TabellaCodiciIva WHERE IDCodiceIva = %1").arg(id));
        QCOMPARE(righe, esito ? QStringLiteral("0") : QStringLiteral("1"));
        // After a removal the copy no longer finds the code and returns 0; after a refusal it
        // still returns the same ID.
        QCOMPARE(tabella.GetIDAliquotaIvaFromCodice(codice), esito ? 0 : id);
        if (esito) {
            QVERIFY(dialoghi.messaggi.isEmpty());
        } else {
            QCOMPARE(dialoghi.messaggi.size(), 1);
            QCOMPARE(dialoghi.messaggi[0].testo, messaggio);
            QCOMPARE(dialoghi.messaggi[0].titolo, QStringLiteral("Tabella codici IVA"));
            QCOMPARE(dialoghi.messaggi[0].icona, ui::Icona::Informazione);
        }
        // CodiciIvaInUso has to be empty after every case, whether the removal went through or was
        // refused.
        QCOMPARE(m_database->valore(QStringLiteral("SELECT COUNT(*) FROM CodiciIvaInUso")), QStringLiteral("0"));
    }

    void modificaDescrizione_data()
    {
        QTest::addColumn<QString>("nuova");
        QTest::addColumn<bool>("esito");
        QTest::addColumn<QString>("dopo");
        QTest::newRow("changed, quote stored") << "Ridotta all'8" << true << "Ridotta all'8";
        QTest::newRow("empty refused") << "" << false << "Vecchia ridotta";
    }
    // Row G (ID 7) gets a new description; the database and the copy have to agree afterwards, and
    // an empty text is refused with one message.
    void modificaDescrizione()
    {
        QFETCH(QString, nuova);
        QFETCH(bool, esito);
        QFETCH(QString, dopo);
        DialoghiScriptati dialoghi;
        clsTabellaCodiciIVA tabella;
        QCOMPARE(tabella.SetDescrizioneAliquotaIVA(7, nuova), esito);
        QCOMPARE(m_database->valore(QStringLiteral("SELECT Descrizione FROM TabellaCodiciIva WHERE IDCodiceIva = 7")), dopo);
        QCOMPARE(tabella.GetDescrizioneAliquotaIvaFromID(7), dopo);
        // code and rate never change through here
        QCOMPARE(tabella.GetCodiceAliquotaIvaFromID(7), QStringLiteral("G"));
        QCOMPARE(tabella.GetValoreAliquotaIvaFromID(7), 9);
        if (esito) {
            QVERIFY(dialoghi.messaggi.isEmpty());
        } else {
            QCOMPARE(dialoghi.messaggi.size(), 1);
            QCOMPARE(dialoghi.messaggi[0].testo,
                     QStringLiteral("Attenzione! Errore nella modifica. Non sono stati indicati i dati richiesti!"));
            QCOMPARE(dialoghi.messaggi[0].titolo, QStringLiteral("Tabella codici IVA"));
        }
    }

    // The model starts with a leftover row, and the call must clear it: 8 rows are the five stock
    // codes plus F, G and H, with nothing left over.
    void elencoSuModello()
    {
        clsTabellaCodiciIVA tabella;
        QStandardItemModel modello(0, 3);
        modello.appendRow(new QStandardItem(QStringLiteral("riga vecchia")));
        tabella.VisualizzaTabellaIvaSuListView(&modello);
        QCOMPARE(modello.columnCount(), 3);
        QCOMPARE(modello.rowCount(), 8);
        QCOMPARE(modello.item(5, 0)->text(), QStringLiteral("F"));
        // The first item of each row keeps a key in UserRole, "c" followed by the ID ("c6" for F),
        // and IDDaChiave turns that key back into 6.
        QCOMPARE(modello.item(5, 0)->data(Qt::UserRole).toString(), QStringLiteral("c6"));
        QCOMPARE(modello.item(5, 1)->text(), QStringLiteral("21"));
        QCOMPARE(modello.item(5, 2)->text(), QStringLiteral("Vecchia ordinaria"));
        QCOMPARE(clsTabellaCodiciIVA::IDDaChiave(QStringLiteral("c6")), 6);
        QCOMPARE(clsTabellaCodiciIVA::IDDaChiave(QString()), 0);
    }

    void tabellaVuota()
    {
        // The old database is ended first, then one with every code deleted, E included, is opened
        // as the connection.
        m_database.reset();
        m_database = std::make_unique<DatabaseDiProva>(QStringLiteral("DELETE FROM TabellaCodiciIva;"));
        m_database->apriComeConnessioneProgramma();
        clsTabellaCodiciIVA tabella;
        QStandardItemModel modello(0, 3);
        // With zero rows the list stays empty and the lookups give 0 and an empty string instead
        // of failing.
        tabella.VisualizzaTabellaIvaSuListView(&modello);
        QCOMPARE(modello.rowCount(), 0);
        QCOMPARE(tabella.GetValoreAliquotaIvaFromCodice(QStringLiteral("E")), 0);
        QCOMPARE(tabella.GetCodiceAliquotaIvaFromID(1), QString());
    }
};

// Registers the class with the suite's registry; the moc include that follows is needed because a
// Q_OBJECT class is declared in this .cpp.
QV_REGISTER_TEST(tst_clsTabellaCodiciIVA);
#include "tst_clsTabellaCodiciIVA.moc"
