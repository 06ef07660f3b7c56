/*
 * Checks a prefix search that ignores case and accents. db::iniziaCon builds an SQL condition and
 * binds its values, db::limiteSuperiore gives the exclusive upper bound of the range, and
 * db::piegaTesto folds text for comparison. The Comuni table holds the Nomi list, with id equal to
 * position plus one. Results are checked against the same fold done in C++, against the earlier
 * LIKE search where no wildcard is involved, and against the SQLite query plan to confirm that the
 * unique index is read. One connection, opened in initTestCase, serves all the searches.
 */
#include "support/DatabaseDiProva.h"
#include "support/TestRegistry.h"

#include "core/data/modMain.h"
#include "customers/modRicercaClientiFornitori.h"
#include "customers/modRicercaComuni.h"
#include "platform/db/Confronto.h"
#include "platform/db/DbError.h"
#include "platform/db/Query.h"
#include "platform/db/RicercaPerInizio.h"

#include <QTest>

using namespace testsupport;

namespace {

// Names alike in their first letters, with accents, apostrophes, the LIKE wildcards as plain
// characters, letters that fold to more than one code or none, and characters at the top of the range.
const QStringList Nomi = {
    QStringLiteral("Roma"), QStringLiteral("ROMANO"), QStringLiteral("Romàna"), QStringLiteral("Rómulo"),
    QStringLiteral("Rossi"), QStringLiteral("rot"), QStringLiteral("Rp"), QStringLiteral("Èrba"),
    QStringLiteral("erbusco"), QStringLiteral("Ézio"), QStringLiteral("Forlì"), QStringLiteral("FORLIMPOPOLI"),
    QStringLiteral("Forlj"), QStringLiteral("D'Angelo"), QStringLiteral("D'AMICO"), QStringLiteral("DAMIANI"),
    QStringLiteral("Dell'Orto"), QStringLiteral("100% Bio"), QStringLiteral("100 Lire"), QStringLiteral("1000x"),
    QStringLiteral("A_B"), QStringLiteral("AXB"), QStringLiteral("a_c"), QStringLiteral("a\\b"),
    QStringLiteral("Straße"), QStringLiteral("Strasse"), QStringLiteral("Strèa"), QStringLiteral("Paternò"),
    QStringLiteral("PATERNOPOLI"), QStringLiteral("Cantù"), QStringLiteral("Città"), QStringLiteral("CITTADELLA"),
    QStringLiteral("z{"), QStringLiteral("z"), QStringLiteral("za"), QStringLiteral("~tilde"),
    QStringLiteral("a@b"), QStringLiteral("a[b"), QStringLiteral("aAb"), QStringLiteral("Ærø"), QStringLiteral("Œuvre"),
    QString::fromUtf8("x\xef\xbf\xbf"), QString::fromUtf8("x\xef\xbf\xbfy"), QStringLiteral("y"),
    QString::fromUtf8("Emoji \xf0\x9f\x98\x80"), QString::fromUtf8("Emoji \xf0\x9f\x98\x81"), QStringLiteral("Emojj")};

// Builds a single INSERT with a row per name: ids from 1, Comune the name, Provincia its first two
// characters. letterale doubles apostrophes, so D'Angelo becomes 'D''Angelo'.
QString righeComuni()
{
    QStringList valori;
    auto letterale = [](QString testo) { return QLatin1Char('\'') + testo.replace(QLatin1Char('\''), QStringLiteral("''")) + QLatin1Char('\''); };
    for (int i = 0; i < Nomi.size(); ++i)
        valori << QStringLiteral("(%1, %2, %3)").arg(i + 1).arg(letterale(Nomi[i]), letterale(Nomi[i].left(2)));
    return QStringLiteral("INSERT INTO Comuni (IDCodiceComune, Comune, Provincia) VALUES ") + valori.join(QLatin1Char(',')) +
           QLatin1Char(';');
}

// Collects column 0 of each row and sorts the ids, so results compare regardless of scan order.
QList<int> righe(db::Query &query)
{
    QList<int> id;
    while (query.next())
        id << int(query.intero(0));
    std::sort(id.begin(), id.end());
    return id;
}

// The rows a folding "begins with" must give, worked out without SQL.
QList<int> attese(const QString &prefisso)
{
    // The ids are the positions plus one, matching the rows inserted by righeComuni.
    QList<int> id;
    for (int i = 0; i < Nomi.size(); ++i)
        if (db::piegaTesto(Nomi[i]).startsWith(db::piegaTesto(prefisso)))
            id << i + 1;
    return id;
}

// Each row of EXPLAIN QUERY PLAN carries the description of one step in column 3.
QStringList piano(db::Connection &c, const QString &sql)
{
    auto q = c.prepara(QStringLiteral("EXPLAIN QUERY PLAN ") + sql);
    QStringList passi;
    while (q.next())
        passi << q.testo(3);
    return passi;
}

} // namespace

class tst_RicercaPerInizio : public QObject
{
    Q_OBJECT

    DatabaseDiProva *m_database = nullptr;
    std::unique_ptr<db::Connection> m_connessione; // one for all the searches: opening a file is slow on purpose

    // Builds the condition for the prefix on Comune, prepares it, binds its values through lega
    // and returns the sorted matching ids.
    QList<int> trovati(const QString &prefisso)
    {
        const db::CondizioneInizio condizione = db::iniziaCon(QStringLiteral("Comune"), prefisso);
        auto query = m_connessione->prepara(QStringLiteral("SELECT IDCodiceComune FROM Comuni WHERE ") + condizione.sql);
        condizione.lega(query);
        return righe(query);
    }

private slots:
    void initTestCase()
    {
        azzeraImpostazioni();
        m_database = new DatabaseDiProva(righeComuni());
        m_connessione = m_database->apriSeparata();
    }
    void cleanupTestCase()
    {
        // The program connection opened in ricercheUsanoLIndice is closed before the database it
        // uses is deleted.
        modMain::ChiudiConnessione();
        m_connessione.reset();
        delete m_database;
    }

    void limiteSuperiore_data()
    {
        QTest::addColumn<QString>("prefisso");
        QTest::addColumn<QString>("limite");
        // Expected bounds after folding: "ros" raises its last letter to "rot"; "Forlì" folds to
        // "forli" and becomes "forlj"; "z" is raised to "{", the next code.
        QTest::newRow("plain") << "ros" << "rot";
        QTest::newRow("case folded") << "ROS" << "rot";
        QTest::newRow("accented last letter") << "Forlì" << "forlj";
        QTest::newRow("accented first letter") << "È" << "f";
        QTest::newRow("z") << "z" << "{";
        QTest::newRow("next is an upper-case letter") << "a@" << "a[";
        // Per this row's name, ß is raised to the next character that folds to itself, æ.
        QTest::newRow("sharp s: next that folds to itself") << "straß" << QString::fromUtf8("stra\xc3\xa6");
        QTest::newRow("apostrophe") << "d'" << "d(";
        QTest::newRow("percent") << "100%" << "100&";
        // U+FFFF cannot be raised, so it is dropped and the x before it becomes y; likewise the
        // emoji is dropped and the space before it becomes "!". The empty prefix gives an empty
        // bound.
        QTest::newRow("top of the range: the shorter prefix raised") << QString::fromUtf8("x\xef\xbf\xbf") << "y";
        QTest::newRow("character outside the basic plane: raised before it")
            << QString::fromUtf8("Emoji \xf0\x9f\x98\x80") << "emoji!";
        QTest::newRow("empty") << "" << "";
    }
    void limiteSuperiore()
    {
        QFETCH(QString, prefisso);
        QFETCH(QString, limite);
        QCOMPARE(db::limiteSuperiore(prefisso), limite);
    }

    // Every prefix of every name, as typed and in other case, accents and wildcards: the rows are
    // exactly those whose folded text begins with the folded prefix.
    void righeEsatteDiOgniPrefisso()
    {
        // Fixed prefixes cover the null string, wildcards alone and in context, backslashes,
        // accented capitals, and the ß and ligature spellings.
        QStringList prefissi = {QString(), QStringLiteral("%"), QStringLiteral("_"), QStringLiteral("a_"), QStringLiteral("A%"),
                                QStringLiteral("100%"), QStringLiteral("\\"), QStringLiteral("a\\"), QStringLiteral("CITTÀ"),
                                QStringLiteral("citta"), QStringLiteral("ERB"), QStringLiteral("paterno"), QStringLiteral("STRASS"),
                                QStringLiteral("straß"), QStringLiteral("ae"), QStringLiteral("oe"), QStringLiteral("Dell'")};
        // Adds every prefix of every name, as typed and in upper case.
        for (const QString &nome : Nomi)
            for (int lunghezza = 1; lunghezza <= nome.size(); ++lunghezza)
                if (!nome.at(lunghezza - 1).isHighSurrogate()) // half a character is no text
                    prefissi << nome.left(lunghezza) << nome.left(lunghezza).toUpper();
        for (const QString &prefisso : std::as_const(prefissi))
            QVERIFY2(trovati(prefisso) == attese(prefisso), qPrintable(QStringLiteral("prefix '%1'").arg(prefisso)));
    }

    // Without the wildcards, the rows are the ones LIKE 'prefix%' gave before.
    void comePrimaSenzaCaratteriJolly_data()
    {
        QTest::addColumn<QString>("prefisso");
        for (const char *p : {"ro", "ROMA", "rom", "e", "È", "forl", "FORLÌ", "d'a", "D'", "dell'o", "100", "citta", "cittÀ", "stras",
                              "straß", "paternò", "z", "a", "~", "emoji", "x"})
            QTest::newRow(p) << QString::fromUtf8(p);
    }
    void comePrimaSenzaCaratteriJolly()
    {
        QFETCH(QString, prefisso);
        // LIKE with the prefix plus '%' was the earlier search; for these prefixes, which hold no
        // wildcard, its rows must match the new ones.
        auto prima = m_connessione->prepara(QStringLiteral("SELECT IDCodiceComune FROM Comuni WHERE Comune LIKE ?"));
        prima.bind(1, prefisso + QLatin1Char('%'));
        QCOMPARE(trovati(prefisso), righe(prima));
    }

    void caratteriJollyLetterali_data()
    {
        QTest::addColumn<QString>("prefisso");
        QTest::addColumn<QStringList>("nomi");
        QTest::newRow("percent") << "100%" << QStringList{QStringLiteral("100% Bio")};
        QTest::newRow("underscore") << "a_" << QStringList{QStringLiteral("A_B"), QStringLiteral("a_c")};
        QTest::newRow("backslash") << "a\\" << QStringList{QStringLiteral("a\\b")};
        // No name begins with %, so a literal % alone finds nothing.
        QTest::newRow("percent alone") << "%" << QStringList{};
    }
    void caratteriJollyLetterali()
    {
        QFETCH(QString, prefisso);
        QFETCH(QStringList, nomi);
        QStringList ottenuti;
        // Ids map back to Nomi as id minus one; being sorted, they keep the order of the list.
        for (int id : trovati(prefisso))
            ottenuti << Nomi[id - 1];
        QCOMPARE(ottenuti, nomi);
    }

    // The name searches read the name's unique index; the others have none to read.
    void ricercheUsanoLIndice_data()
    {
        // ricerca 0 is the customer name search and 1 the municipality search.
        QTest::addColumn<int>("ricerca");
        QTest::addColumn<QString>("testo");
        QTest::addColumn<QString>("indice");
        QTest::newRow("customer name") << 0 << "ROSSI" << "USING INDEX uxClientiCliente (Cliente>? AND Cliente<?)";
        QTest::newRow("customer name, accented") << 0 << "Società" << "USING INDEX uxClientiCliente (Cliente>? AND Cliente<?)";
        QTest::newRow("municipality") << 1 << "For" << "USING INDEX uxComuniComune (Comune>? AND Comune<?)";
        QTest::newRow("municipality, one letter") << 1 << "È" << "USING INDEX uxComuniComune (Comune>? AND Comune<?)";
    }
    void ricercheUsanoLIndice()
    {
        QFETCH(int, ricerca);
        QFETCH(QString, testo);
        QFETCH(QString, indice);
        // The search modules use the program connection, so the database is first opened as that
        // connection.
        m_database->apriComeConnessioneProgramma();
        const QString sql = ricerca == 0
            ? modRicercaClientiFornitori::PreparaRicerca(0, testo, modRicercaClientiFornitori::CampoNome, QStringLiteral("C")).sql()
            : modRicercaComuni::PreparaRicerca(testo, modRicercaComuni::CampoComune).sql();
        const QStringList passi = piano(modMain::ConnessioneDB(), sql);
        // The plan must be a single step ranging over the unique index between two bound values,
        // not a scan.
        QVERIFY2(passi.size() == 1 && passi.first().contains(indice), qPrintable(passi.join(QLatin1Char('\n'))));
    }
};

QV_REGISTER_TEST(tst_RicercaPerInizio);
#include "tst_RicercaPerInizio.moc"
