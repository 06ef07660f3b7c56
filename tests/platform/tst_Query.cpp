/*
 * Checks the query layer against a scratch database. It covers typed values written through bound
 * parameters and read back by name or position, date text read from and written to columns, errors
 * for a missing row or column, and rollback of a Transazione that is never confirmed. Each test
 * opens its own DatabaseDiProva and a separate connection, so no state is shared between tests. A
 * query is prepared, bound and stepped with next() before any column is read, and riavvolgi resets
 * it before it is bound again.
 */
#include "support/DatabaseDiProva.h"
#include "support/TestRegistry.h"

#include "platform/Errore.h"
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/Transazione.h"

#include <QTest>

using namespace testsupport;

class tst_Query : public QObject
{
    Q_OBJECT

private slots:
    // Writes one row with a value of every type and one with every value empty, then checks that
    // the second id follows the first and that each column reads back as written.
    void valoriTipizzatiAndataERitorno()
    {
        DatabaseDiProva database;
        auto c = database.apriSeparata();
        c->eseguiScript(QStringLiteral("CREATE TABLE Prova (ID INTEGER PRIMARY KEY AUTOINCREMENT, Nome TEXT, Importo INTEGER, "
                                       "Giorno TEXT, Quantita REAL)"));
        // The apostrophe and ampersand in the name check that text passes through binding
        // unchanged; the negative amount checks that the sign survives the INTEGER column.
        c->esegui(QStringLiteral("INSERT INTO Prova (Nome, Importo, Giorno, Quantita) VALUES (?, ?, ?, ?)"),
                  {QStringLiteral("D'Angelo & figli"), Valuta::daDecimillesimi(-12345678), QDate(2005, 2, 28), 2.5});
        const qint64 id = c->ultimoIdInserito();
        // Here std::nullopt and the empty optional<double> store NULL, and the invalid QDate reads
        // back as an invalid date.
        c->esegui(QStringLiteral("INSERT INTO Prova (Nome, Importo, Giorno, Quantita) VALUES (?, ?, ?, ?)"),
                  {QString(), std::nullopt, QDate(), std::optional<double>()});
        QCOMPARE(c->ultimoIdInserito(), id + 1);

        // ORDER BY ID fixes the row order, so the first next() yields the fully populated row.
        auto q = c->prepara(QStringLiteral("SELECT * FROM Prova ORDER BY ID"));
        QVERIFY(q.next());
        QCOMPARE(q.testo(QStringLiteral("nome")), QStringLiteral("D'Angelo & figli")); // names without regard to case
        QCOMPARE(q.valuta(QStringLiteral("IMPORTO")), Valuta::daDecimillesimi(-12345678));
        QCOMPARE(q.data(QStringLiteral("Giorno")), QDate(2005, 2, 28));
        // With the columns ID, Nome, Importo, Giorno, Quantita, position 4 is Quantita and
        // position 0 is the autoincrement ID.
        QCOMPARE(q.reale(4), 2.5); // by position
        QCOMPARE(q.intero(0), id);
        QVERIFY(!q.isNull(QStringLiteral("Importo")));

        QVERIFY(q.next());
        QCOMPARE(q.testo(QStringLiteral("Nome")), QString()); // a null QString binds the empty text, not NULL
        QVERIFY(!q.isNull(QStringLiteral("Nome")));
        QVERIFY(q.isNull(QStringLiteral("Importo")));
        // valutaOpzionale tells a NULL amount from a zero one by returning an empty optional.
        QVERIFY(!q.valutaOpzionale(QStringLiteral("Importo")).has_value());
        QVERIFY(!q.data(QStringLiteral("Giorno")).isValid());
        QVERIFY(q.isNull(QStringLiteral("Quantita")));
        // Only two rows were inserted, so a third next() reports the end.
        QVERIFY(!q.next());
    }

    // A date column as stored (ISO, with a time at times) and as a hand-made or older file may hold
    // it: what is not a date of the calendar reads as no date.
    void dateDelTesto()
    {
        // An invalid QDate as the expected value means the text must read as no date. For example,
        // 2023 is not a leap year, so "2023-02-29" is refused; "2024-1-05" is refused for its
        // one-digit month; the time in "2025-12-31 23:59:59" is dropped.
        const struct {
            const char *testo;
            QDate attesa;
        } casi[] = {
            {"2024-02-29", QDate(2024, 2, 29)}, {"2025-12-31 23:59:59", QDate(2025, 12, 31)},
            {"0001-01-01", QDate(1, 1, 1)},     {"9999-12-31", QDate(9999, 12, 31)},
            {"2023-02-29", QDate()},            {"2024-13-01", QDate()},
            {"2024-00-10", QDate()},            {"0000-06-01", QDate()},
            {"2024-1-05", QDate()},             {"05/01/2024", QDate()},
            {"", QDate()},                      {"abcd-ef-gh", QDate()},
            {"2024-01-0", QDate()},             {"2024-01-0x", QDate()},
        };
        DatabaseDiProva database;
        auto c = database.apriSeparata();
        // SELECT ? echoes the bound text as a column, so reading dates needs no table.
        auto q = c->prepara(QStringLiteral("SELECT ?"));
        for (const auto &caso : casi) {
            // The query was stepped in the previous round, so it is rewound before the next bind.
            q.riavvolgi();
            q.bindTutti({QString::fromLatin1(caso.testo)});
            QVERIFY(q.next());
            // Comparing with == makes two invalid QDates equal; the case text labels any failure.
            QVERIFY2(q.data(0) == caso.attesa, caso.testo);
        }
    }

    // A date is bound as its ISO text, which holds the years 1 to 9999: one beyond them is refused
    // (Overflow, naming it), never written as an empty text.
    void dateLegateAiLimiti()
    {
        // Two in-range limits and three out of range: year 10000, a far-future date and year -1.
        const struct {
            QDate data;
            const char *scritta; // nullptr: refused
        } casi[] = {
            {QDate(1, 1, 1), "0001-01-01"}, {QDate(9999, 12, 31), "9999-12-31"}, {QDate(10000, 1, 1), nullptr},
            {QDate(5881637, 6, 24), nullptr}, {QDate(-1, 12, 31), nullptr},
        };
        DatabaseDiProva database;
        auto c = database.apriSeparata();
        c->eseguiScript(QStringLiteral("CREATE TABLE Prova (Giorno TEXT, Momento TEXT)"));
        for (const auto &caso : casi) {
            c->eseguiScript(QStringLiteral("DELETE FROM Prova"));
            const QString sql = QStringLiteral("INSERT INTO Prova (Giorno, Momento) VALUES (?, ?)");
            // The same day with a time exercises QDateTime binding, expected as the date followed
            // by " 10:30:00".
            const QDateTime momento(caso.data, QTime(10, 30));
            if (caso.scritta) {
                c->esegui(sql, {caso.data, momento});
                QCOMPARE(database.righe(QStringLiteral("SELECT Giorno, Momento FROM Prova")),
                         QStringList{QStringLiteral("%1|%1 10:30:00").arg(QLatin1String(caso.scritta))});
                continue;
            }
            try {
                // Momento is bound as NULL, so only the date column can raise the error.
                c->esegui(sql, {caso.data, std::nullopt});
                QFAIL(qPrintable(caso.data.toString()));
            } catch (const Errore &errore) {
                // The message names the refused date as dd/MM/yyyy together with the allowed
                // range.
                QCOMPARE(errore.numero(), Errore::Overflow);
                QCOMPARE(errore.descrizione(), QStringLiteral("Overflow: la data %1 non si può registrare, le date "
                                                              "vanno dal 01/01/0001 al 31/12/9999.")
                                                   .arg(caso.data.toString(QStringLiteral("dd/MM/yyyy"))));
            }
            // The out-of-range QDateTime alone is refused as well.
            QVERIFY_THROWS_EXCEPTION(Errore, c->esegui(sql, {std::nullopt, momento}));
            // The table is emptied at the start of each round, so a count of 0 shows that neither
            // refused insert left a row.
            QCOMPARE(database.valore(QStringLiteral("SELECT COUNT(*) FROM Prova")), QStringLiteral("0"));
        }
    }

    // IDListino 99 gives no row and 1 gives one; reading before a row exists, or by an unknown
    // column name, throws DbError instead of returning an empty value.
    void colonnaOSenzaRigaSonoErrori()
    {
        DatabaseDiProva database;
        auto c = database.apriSeparata();
        auto q = c->prepara(QStringLiteral("SELECT Descrizione FROM DescrizioneListini WHERE IDListino = ?"));
        q.bindTutti({99});
        QVERIFY(!q.next());
        QVERIFY_THROWS_EXCEPTION(db::DbError, q.testo(0));
        q.riavvolgi();
        q.bindTutti({1});
        QVERIFY(q.next());
        QVERIFY_THROWS_EXCEPTION(db::DbError, q.testo(QStringLiteral("NonCE")));
    }

    void transazioneAnnullataSenzaConferma()
    {
        DatabaseDiProva database;
        auto c = database.apriSeparata();
        // conta prepares a fresh query on each call, so it sees the current contents of Archivi.
        const auto conta = [&] {
            auto q = c->prepara(QStringLiteral("SELECT count(*) FROM Archivi"));
            q.next();
            return q.intero(0);
        };
        {
            db::Transazione t(*c);
            c->esegui(QStringLiteral("INSERT INTO Archivi (AnnoArchivio) VALUES (2004)"));
            // Inside the transaction the same connection already sees its own uncommitted row.
            QCOMPARE(conta(), 1);
        }
        QCOMPARE(conta(), 0);
        try {
            db::Transazione t(*c);
            c->esegui(QStringLiteral("INSERT INTO Archivi (AnnoArchivio) VALUES (2004)"));
            c->esegui(QStringLiteral("INSERT INTO Archivi (AnnoArchivio) VALUES (2004)")); // duplicate: throws
            t.conferma();
        } catch (const db::DbError &errore) {
            QCOMPARE(errore.numero(), int(db::ChiaveDuplicata));
        }
        QCOMPARE(conta(), 0);
        {
            db::Transazione t(*c);
            c->esegui(QStringLiteral("INSERT INTO Archivi (AnnoArchivio) VALUES (2005)"));
            t.conferma();
        }
        QCOMPARE(conta(), 1);
        // Once conferma has run and the scope has ended, no transaction is left open.
        QVERIFY(!c->inTransazione());
    }
};

QV_REGISTER_TEST(tst_Query);
#include "tst_Query.moc"
