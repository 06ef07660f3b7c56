/*
 * Tests the schedule's data layer without windows. Each slot builds its own database from
 * ScadenzeDiProva, opens a separate connection, reads instalments through LeggiScadenze under a
 * FiltroScadenze, and checks which IDs come back, in what order, with what balance, and whether
 * any document matched. Other slots check the colour of each due state, the texts celleGriglia
 * gives a row, and the counts returned by the Salva and Elimina writers. They also cover free
 * instalments added with no document, GiorniDaTesto's reading of a typed day count, and
 * RigheGriglia's widest-text lookup.
 */
#include "ScadenzeDiProva.h"
#include "support/DatabaseDiProva.h"
#include "support/TestRegistry.h"

#include "schedule/data/RigheGriglia.h"
#include "schedule/data/Scadenzario.h"

#include <QTest>
#include <functional>
#include <limits>

using namespace testsupport;
using scadenzario::FiltroScadenze;
using Cambia = std::function<void(FiltroScadenze &)>;
// Lets the std::function be a QTest data column and be read back with QFETCH.
Q_DECLARE_METATYPE(Cambia)

namespace {

// Every filter starts here and each data row changes only what its lambda names. Because oggi is
// the run date, the due states, and the expected dates built with testoGiorno, move with the day
// the tests run.
FiltroScadenze filtroIniziale()
{
    FiltroScadenze f;
    f.anno = 2005;
    f.giorni = 5;
    f.oggi = QDate::currentDate();
    return f;
}

// Keeps the listing order, so comparing these lists checks the order as well as the content.
QList<qint64> chiavi(const scadenzario::ElencoScadenzario &elenco)
{
    QList<qint64> id;
    for (const auto &r : elenco.righe)
        id << r.id;
    return id;
}

} // namespace

class tst_Scadenzario : public QObject
{
    Q_OBJECT

private slots:
    // The balances fit the single-row cases: 1 = 10000, 2 = 5000, 7 = −7000, 5 = −3000, 6 = 2000
    // cents. For example, the initial row's 7000 is 10000 + 5000 − 7000 − 3000 + 2000.
    void filtri_data()
    {
        QTest::addColumn<Cambia>("cambia");
        QTest::addColumn<QList<qint64>>("attese");
        QTest::addColumn<qint64>("saldoCentesimi");
        QTest::addColumn<bool>("datiPresenti");
        using F = Cambia;
        // The order 1, 2, 7, 5, 6 is not by ID, so it is the order LeggiScadenze gives.
        QTest::newRow("initial: unpaid, overdue or within the days") << F([](FiltroScadenze &) {})
                                                                      << QList<qint64>{1, 2, 7, 5, 6} << qint64(7000) << true;
        QTest::newRow("everything") << F([](FiltroScadenze &f) {
            f.saldate = true;
            f.escludiNonScadute = false;
        }) << QList<qint64>{1, 2, 3, 7, 4, 5, 6, 8} << qint64(30500) << true;
        QTest::newRow("paid only") << F([](FiltroScadenze &f) {
            f.saldate = true;
            f.nonSaldate = false;
        }) << QList<qint64>{4, 8} << qint64(21000) << true;
        // An empty list with datiPresenti true: documents were found, but both paid flags are off,
        // so no instalment is listed.
        QTest::newRow("neither paid nor unpaid: documents found, nothing listed")
            << F([](FiltroScadenze &f) { f.nonSaldate = false; }) << QList<qint64>{} << qint64(0) << true;
        // Compared with the initial row only 2 drops out, so 2 is the one within the five days.
        QTest::newRow("not those falling due") << F([](FiltroScadenze &f) { f.inScadenza = false; })
                                               << QList<qint64>{1, 7, 5, 6} << qint64(2000) << true;
        // Instalment 3 (later) comes in, but 2 stays out: turning off inScadenza alone excludes 2.
        QTest::newRow("falling due and later, not excluded, not within") << F([](FiltroScadenze &f) {
            f.escludiNonScadute = false;
            f.inScadenza = false;
        }) << QList<qint64>{1, 3, 7, 5, 6} << qint64(4500) << true;
        // Zero days drops 2 just as inScadenza off does, and keeps 6, which righeEColori shows is
        // due today.
        QTest::newRow("0 days: due today is in, tomorrow on is out") << F([](FiltroScadenze &f) { f.giorni = 0; })
                                                                     << QList<qint64>{1, 7, 5, 6} << qint64(2000) << true;
        QTest::newRow("register 2") << F([](FiltroScadenze &f) { f.registro = 2; }) << QList<qint64>{7} << qint64(-7000) << true;
        // Row 6 is missing, so it is dated in another month; 5000 = 10000 + 5000 − 7000 − 3000.
        QTest::newRow("January, every register") << F([](FiltroScadenze &f) { f.mese = 1; }) << QList<qint64>{1, 2, 7, 5}
                                                 << qint64(5000) << true;
        QTest::newRow("January, register 1") << F([](FiltroScadenze &f) {
            f.mese = 1;
            f.registro = 1;
        }) << QList<qint64>{1, 2, 5} << qint64(12000) << true;
        QTest::newRow("December: no document") << F([](FiltroScadenze &f) { f.mese = 12; }) << QList<qint64>{} << qint64(0)
                                               << false;
        QTest::newRow("customer 2") << F([](FiltroScadenze &f) { f.idCliente = 2; }) << QList<qint64>{6} << qint64(2000) << true;
        // Customer 3 matches no document, so datiPresenti is false as well as the list empty.
        QTest::newRow("a supplier without documents") << F([](FiltroScadenze &f) { f.idCliente = 3; }) << QList<qint64>{}
                                                      << qint64(0) << false;
        QTest::newRow("credit notes only") << F([](FiltroScadenze &f) {
            f.fatture = false;
            f.noteDebito = false;
        }) << QList<qint64>{5} << qint64(-3000) << true;
        // Instalment 7 stays, so its document counts as an invoice although its balance is −7000;
        // 29000 = 10000 + 5000 − 7000 + 20000 + 1000.
        QTest::newRow("invoices only (deferred ones too)") << F([](FiltroScadenze &f) {
            f.noteCredito = false;
            f.noteDebito = false;
            f.saldate = true;
        }) << QList<qint64>{1, 2, 7, 4, 8} << qint64(29000) << true;
        QTest::newRow("another year") << F([](FiltroScadenze &f) { f.anno = 2004; }) << QList<qint64>{9} << qint64(99900)
                                      << true;
    }
    // Each row gets its own database, so no row sees another's changes.
    void filtri()
    {
        QFETCH(Cambia, cambia);
        QFETCH(QList<qint64>, attese);
        QFETCH(qint64, saldoCentesimi);
        QFETCH(bool, datiPresenti);
        DatabaseDiProva database(ScadenzeDiProva());
        auto connessione = database.apriSeparata();
        FiltroScadenze filtro = filtroIniziale();
        cambia(filtro);
        const auto elenco = scadenzario::LeggiScadenze(*connessione, filtro);
        QCOMPARE(chiavi(elenco), attese);
        // The balance is compared as Valuta built from cents, not as a raw number.
        QCOMPARE(elenco.saldo, Valuta::daCentesimi(saldoCentesimi));
        QCOMPARE(elenco.datiPresenti, datiPresenti);
    }

    // Paid and not-yet-due instalments are both let in, so every due state has a row to colour.
    void righeEColori()
    {
        DatabaseDiProva database(ScadenzeDiProva());
        auto connessione = database.apriSeparata();
        FiltroScadenze filtro = filtroIniziale();
        filtro.saldate = true;
        filtro.escludiNonScadute = false;
        const auto elenco = scadenzario::LeggiScadenze(*connessione, filtro);
        QHash<qint64, QColor> colori;
        for (const auto &r : elenco.righe)
            colori.insert(r.id, scadenzario::coloreScadenza(scadenzario::statoScadenza(r, filtro.oggi, filtro.giorni)));
        QCOMPARE(colori.value(1), QColor(255, 0, 0));   // overdue
        QCOMPARE(colori.value(6), QColor(255, 0, 0));   // due today
        QCOMPARE(colori.value(2), QColor(0, 0, 0xC0));  // within the days
        QCOMPARE(colori.value(3), QColor(0, 0x80, 0));  // later
        QVERIFY(!colori.value(4).isValid());             // paid: the grid's own

        // Row 4 is paid. Its first cell is "-1" where the unpaid credit note below shows "0", its
        // 200,00 is in the third cell, and its ID is the twelfth; 200,00 also fixes row 8 at 1000
        // cents of the 21000 paid total.
        const auto prima = std::find_if(elenco.righe.begin(), elenco.righe.end(), [](const auto &r) { return r.id == 4; });
        QCOMPARE(scadenzario::celleGriglia(*prima),
                 QStringList({"-1", testoGiorno(-40), "200,00", "", "", testoGiorno(-40), "", "2", "10/02/2005",
                              "BIANCHI (SRL)", "BONIFICO 30 GG", "4", "1"}));
        const auto credito = std::find_if(elenco.righe.begin(), elenco.righe.end(), [](const auto &r) { return r.id == 5; });
        QCOMPARE(credito->tipoDocumento, 4);
        // The credit note's 30,00 is in the fourth cell with the third left empty, the other way
        // round from the invoice above; it is the −3000 of the balances.
        QCOMPARE(scadenzario::celleGriglia(*credito).mid(0, 4), QStringList({"0", testoGiorno(-1), "", "30,00"}));
    }

    // Each writer returns the number of rows it changed: 1 for an existing key, 0 for an unknown
    // one.
    void modifiche()
    {
        DatabaseDiProva database(ScadenzeDiProva());
        auto c = database.apriSeparata();
        QCOMPARE(scadenzario::SalvaSaldato(*c, 1, true), 1);
        QCOMPARE(scadenzario::SalvaScadenza(*c, 1, QDate(2005, 2, 1)), 1);
        // Kind 2 writes avere and kind 3 writes dare, each stored ×100 from cents: 12050 cents →
        // 1205000, 700 cents → 70000.
        QCOMPARE(scadenzario::SalvaImporto(*c, 1, 2, Valuta::daCentesimi(12050)), 1);
        QCOMPARE(scadenzario::SalvaImporto(*c, 1, 3, Valuta::daCentesimi(700)), 1);
        QCOMPARE(scadenzario::SalvaDataPagamento(*c, 1, QDate(2004, 3, 5)), 1);
        QCOMPARE(scadenzario::SalvaDescrizione(*c, 1, QStringLiteral("L'ultima rata")), 1);
        QCOMPARE(database.righe(QStringLiteral("SELECT Saldato, Scadenza, avere, dare, Data_Pagamento, Descrizione FROM Scadenzario WHERE ID = 1")),
                 QStringList({"1|2005-02-01|1205000|70000|2004-03-05|L'ultima rata"}));
        // Unticked, zero or emptied amounts, no payment date, an emptied description.
        scadenzario::SalvaSaldato(*c, 1, false);
        // A default Valuta is stored as NULL, just like the nullopt on the next line, and not as
        // zero.
        scadenzario::SalvaImporto(*c, 1, 2, Valuta());
        scadenzario::SalvaImporto(*c, 1, 3, std::nullopt);
        scadenzario::SalvaDataPagamento(*c, 1, std::nullopt);
        scadenzario::SalvaDescrizione(*c, 1, QString());
        QCOMPARE(database.righe(QStringLiteral("SELECT Saldato, avere, dare, Data_Pagamento, Descrizione FROM Scadenzario WHERE ID = 1")),
                 QStringList({"0|<null>|<null>|<null>|<null>"}));
        // A key that is no longer stored changes nothing, and says so.
        QCOMPARE(scadenzario::SalvaImporto(*c, 999, 2, Valuta::daEuro(1)), 0);
        QCOMPARE(scadenzario::EliminaScadenza(*c, 999), 0);
        QCOMPARE(scadenzario::EliminaScadenza(*c, 2), 1);
        QCOMPARE(database.valore(QStringLiteral("SELECT COUNT(*) FROM Scadenzario WHERE ID = 2")), QStringLiteral("0"));
    }

    // The first free instalment creates placeholder rows with ID −1 in Fatture, Clienti and
    // ModalitaPagamento. The placeholder invoice has kind 2, the year of the call, number 0 and
    // register 0.
    void scadenzeLibereInPiuAnni()
    {
        DatabaseDiProva database(ScadenzeDiProva());
        auto c = database.apriSeparata();
        const QDate oggi = QDate::currentDate();
        const qint64 prima = scadenzario::AggiungiScadenzaLibera(*c, 2005, oggi);
        QCOMPARE(database.righe(QStringLiteral("SELECT IDFattura, IDCliente, TipoDocumento, AnnoDocumento, NumeroDocumento,"
                                               " NumeroRegistro FROM Fatture WHERE IDFattura = -1")),
                 QStringList({"-1|-1|2|2005|0|0"}));
        QCOMPARE(database.righe(QStringLiteral("SELECT IDCliente, IDpagamento, Cliente FROM Clienti WHERE IDCliente = -1")),
                 QStringList({"-1|-1|<null>"}));
        QCOMPARE(database.valore(QStringLiteral("SELECT COUNT(*) FROM ModalitaPagamento WHERE IDModalitaPagamento = -1")),
                 QStringLiteral("1"));
        // The second one in a later year reuses the placeholders.
        const qint64 seconda = scadenzario::AggiungiScadenzaLibera(*c, 2006, oggi);
        // The second call adds a new instalment but no second placeholder: Fatture still has one
        // −1 row, still dated 2005.
        QVERIFY(seconda != prima);
        QCOMPARE(database.valore(QStringLiteral("SELECT COUNT(*) || '/' || MAX(AnnoDocumento) FROM Fatture WHERE IDFattura = -1")),
                 QStringLiteral("1/2005"));
        // A free instalment is unpaid, due on the given day, has no amounts and points to document
        // −1.
        QCOMPARE(database.righe(QStringLiteral("SELECT IDDocumento, Saldato, Scadenza, avere, dare FROM Scadenzario WHERE ID = %1").arg(seconda)),
                 QStringList({QStringLiteral("-1|0|%1|<null>|<null>").arg(oggi.toString(Qt::ISODate))}));

        // Listed, due today, in both working years: number 0, no date, customer or payment mode.
        for (qint64 anno : {2005, 2006}) {
            FiltroScadenze filtro = filtroIniziale();
            filtro.anno = anno;
            const auto elenco = scadenzario::LeggiScadenze(*c, filtro);
            QList<qint64> libere;
            for (const auto &r : elenco.righe)
                if (r.idDocumento == -1) {
                    libere << r.id;
                    QCOMPARE(scadenzario::celleGriglia(r).mid(7, 4), QStringList({"0", "", "", ""}));
                }
            QCOMPARE(libere, QList<qint64>({prima, seconda}));
        }
        // Only the placeholder customer: only the free ones; a month or a register leaves them out.
        FiltroScadenze filtro = filtroIniziale();
        filtro.idCliente = -1;
        QCOMPARE(chiavi(scadenzario::LeggiScadenze(*c, filtro)), QList<qint64>({prima, seconda}));
        // idCliente is optional; resetting it removes the customer condition instead of asking for
        // some ID.
        filtro.idCliente.reset();
        filtro.registro = 1;
        // Register 1 lists 1, 2, 5 and 6 and leaves the free ones out; register 2 held only 7 in
        // filtri.
        QCOMPARE(chiavi(scadenzario::LeggiScadenze(*c, filtro)), QList<qint64>({1, 2, 5, 6}));
        filtro.registro = 0;
        filtro.mese = 1;
        // Register 0 with January gives the same list as "January, every register", so 0 sets no
        // register condition here.
        QCOMPARE(chiavi(scadenzario::LeggiScadenze(*c, filtro)), QList<qint64>({1, 2, 7, 5}));
    }

    // A comma is the decimal mark, decimals are dropped, negatives and non-numbers give 0, and
    // large counts stop at 32767, the largest signed 16-bit value.
    void giorniDaTesto_data()
    {
        QTest::addColumn<QString>("testo");
        QTest::addColumn<int>("giorni");
        QTest::newRow("whole") << "7" << 7;
        QTest::newRow("decimals rounded down") << "3,9" << 3;
        QTest::newRow("letters") << "abc" << 0;
        QTest::newRow("empty") << "" << 0;
        QTest::newRow("negative: 0") << "-2,5" << 0;
        QTest::newRow("beyond a whole number of the window") << "40000" << 32767;
    }
    void giorniDaTesto()
    {
        QFETCH(QString, testo);
        QFETCH(int, giorni);
        QCOMPARE(scadenzario::GiorniDaTesto(testo), giorni);
    }

    // The grid sizes its columns from rows it has not made: each column's widest text among them,
    // measured without formatting it, is the widest of the texts the rows show. The measure tells
    // every letter apart (digits included), so that a date, an amount or a number measured other
    // than as shown picks another row or another width.
    void righeMisurateSenzaFarle()
    {
        using scadenzario::RigaScadenza;
        // The five rows push the formatting to its edges: long and negative amounts, ID −1, year
        // 10000, accented text, many empty fields, and the smallest qint64 as an amount.
        std::vector<RigaScadenza> righe(5);
        righe[0] = {.id = 7, .saldato = true, .scadenza = QDate(2005, 1, 31), .avere = Valuta::daCentesimi(123456789),
                    .descrizione = QStringLiteral("RATA"), .numeroDocumento = 8, .dataDocumento = QDate(2005, 1, 1),
                    .cliente = QStringLiteral("ROSSI"), .modalitaPagamento = QStringLiteral("RI.BA."), .numeroRegistro = 1};
        righe[1] = {.id = 1234, .scadenza = QDate(2005, 12, 28), .dare = Valuta::daDecimillesimi(-99999995),
                    .dataPagamento = QDate(2005, 11, 30), .numeroDocumento = 1999, .dataDocumento = QDate(2005, 10, 20),
                    .cliente = QStringLiteral("MMMM"), .numeroRegistro = 12};
        righe[2] = {.id = -1, .scadenza = QDate(2005, 6, 9), .avere = Valuta::daCentesimi(-999), .dare = Valuta(),
                    .descrizione = QStringLiteral("Èlite àèìòù"), .numeroDocumento = 0};
        righe[3] = {.id = 99, .scadenza = QDate(10000, 1, 1), .avere = Valuta::daCentesimi(88888888),
                    .dataDocumento = QDate(2004, 8, 8), .modalitaPagamento = QStringLiteral("BONIFICO 30 GG")};
        righe[4] = {.id = 5, .avere = Valuta::daDecimillesimi(std::numeric_limits<qint64>::min()), .numeroDocumento = 777777};
        const QDate oggi(2005, 6, 1);
        // The grid is built over the rows with a fixed day and 10 days, so colours and states do
        // not depend on the run date.
        const scadenzario::RigheGriglia griglia(righe, oggi, 10);
        QCOMPARE(griglia.righe(), 5);
        // % binds before /, so '0' (48) weighs 1 + 14/10 = 2.4 and '1' (49) weighs 2.5: texts of
        // equal length but different characters can weigh differently.
        const auto pesata = [](QStringView testo) {
            qreal l = 0;
            for (const QChar c : testo)
                l += 1 + c.unicode() % 17 / 10.0;
            return l;
        };
        // Column 0 is expected to measure as empty text.
        const auto testo = [&](int r, int colonna) {
            return colonna == 0 ? QString() : scadenzario::celleGriglia(righe[std::size_t(r)]).at(colonna);
        };
        for (int colonna = 0; colonna < documenti::ElencoScadenze::ColonneScadenzario; ++colonna) {
            // Starting at −1 lets any row win, even an empty text weighing 0; the strict > keeps
            // the first of equal widths.
            std::pair<int, qreal> attesa{-1, -1};
            for (int r = 0; r < 5; ++r)
                if (const qreal l = pesata(testo(r, colonna)); l > attesa.second)
                    attesa = {r, l};
            // The result is a position and a width; with all five rows asked in order, the
            // position is the row itself.
            QCOMPARE(griglia.piuLarga(colonna, {0, 1, 2, 3, 4}, pesata), attesa);
            // Among some rows: the position in those asked.
            const std::vector<int> alcune{4, attesa.first};
            const auto [posizione, larghezza] = griglia.piuLarga(colonna, alcune, pesata);
            QCOMPARE(larghezza, attesa.second);
            QCOMPARE(pesata(testo(alcune[std::size_t(posizione)], colonna)), larghezza);
        }
        // No rows asked gives the same (−1, −1) the loop starts from.
        QCOMPARE(griglia.piuLarga(6, {}, pesata), (std::pair<int, qreal>(-1, -1)));
        QCOMPARE(griglia.conId(1234)->numeroDocumento, 1999);
        // No row has ID 4, so conId returns null.
        QVERIFY(!griglia.conId(4));
    }

private:
    // Dates are formatted dd/MM/yyyy, as the grid's date cells show them.
    static QString testoGiorno(int giorni) { return QDate::currentDate().addDays(giorni).toString(QStringLiteral("dd/MM/yyyy")); }

};

QV_REGISTER_TEST(tst_Scadenzario);
#include "tst_Scadenzario.moc"
