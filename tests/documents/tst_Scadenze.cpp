/*
 * Tests how a payment method's six day offsets (GG-1 to GG-6) and its DF-FM flag become
 * instalments. It checks how many instalments there are, each one's due date, the limits of the
 * dates the program can store, how the total is split into cents, and the debit or credit side.
 * The helper modalita builds a ModalitaPagamento from a short comma string, so each data row stays
 * on one line. Each *_data slot fills the QTest columns that its slot of the same name reads back
 * with QFETCH and QTEST. lettura alone reads rows from a test database.
 */
#include "support/DatabaseDiProva.h"
#include "support/TestRegistry.h"

#include "documents/data/Scadenze.h"
#include "platform/Errore.h"

#include <QTest>

using namespace testsupport;
using documenti::ModalitaPagamento;
using documenti::Scadenza;

namespace {

// "30,0,60" gives GG-1 to GG-3 and NULL after them; "-" is a NULL in between. Flag "NULL" is NULL.
std::optional<ModalitaPagamento> modalita(const QString &giorni, const QString &flag)
{
    // Offsets and flag left untouched here are the ones the rows treat as NULL.
    ModalitaPagamento m;
    // SkipEmptyParts turns "" into no parts at all, so every offset stays NULL. It also drops an
    // empty field between commas, so "30,,60" would move 60 into GG-2; rows use "-" for a gap
    // instead.
    const QStringList parti = giorni.split(QLatin1Char(','), Qt::SkipEmptyParts);
    for (int k = 0; k < parti.size(); ++k)
        if (parti[k] != QLatin1String("-"))
            m.giorni[std::size_t(k)] = parti[k].toLongLong();
    // Any other text is kept exactly as written, including lower-case "df", which the rows below
    // treat differently from "DF".
    if (flag != QLatin1String("NULL"))
        m.dfFm = flag;
    return m;
}

// The text must match dd/MM/yyyy exactly, or the result is an invalid QDate.
QDate data(const char *testo)
{
    return QDate::fromString(QString::fromLatin1(testo), QStringLiteral("dd/MM/yyyy"));
}

} // namespace

class tst_Scadenze : public QObject
{
    Q_OBJECT

private slots:
    // The count is the number of offsets that are set and not zero, with a minimum of one. For
    // "30,0,60" the 0 is skipped, giving 2. For "-,-,-,-,-,90" only GG-6 counts, giving 1.
    // Negative offsets count like positive ones.
    void numeroRate_data()
    {
        QTest::addColumn<QString>("giorni");
        QTest::addColumn<int>("rate");
        QTest::newRow("30 and 60") << "30,60" << 2;
        QTest::newRow("all NULL") << "" << 1;
        QTest::newRow("all 0") << "0,0,0,0,0,0" << 1;
        QTest::newRow("a 0 in between is not counted") << "30,0,60" << 2;
        QTest::newRow("a NULL in between is not counted") << "30,-,60" << 2;
        QTest::newRow("six") << "30,60,90,120,150,180" << 6;
        QTest::newRow("only the last") << "-,-,-,-,-,90" << 1;
        QTest::newRow("negative offsets count") << "-10,20" << 2;
    }
    void numeroRate()
    {
        QFETCH(QString, giorni);
        QTEST(documenti::NumeroRate(modalita(giorni, QStringLiteral("DF"))), "rate");
    }

    // With no payment method at all there is still one instalment.
    void numeroRateSenzaModalita() { QCOMPARE(documenti::NumeroRate(std::nullopt), 1); }

    // "DF" counts from the document date: 15/01/2024 plus 30 is 14/02/2024. Any other flag, NULL
    // or lower-case "df" counts from the month end: 31/01/2024 plus 30 runs through 29 days of
    // February in 2024 and lands on 01/03/2024. An instalment takes the offset at its own
    // position, and a NULL or missing offset gives an invalid date.
    void dataScadenza_data()
    {
        QTest::addColumn<QString>("giorni");
        QTest::addColumn<QString>("flag");
        QTest::addColumn<QDate>("documento");
        QTest::addColumn<int>("rata");
        QTest::addColumn<QDate>("scadenza");
        QTest::newRow("DF 30") << "30" << "DF" << data("15/01/2024") << 1 << data("14/02/2024");
        QTest::newRow("FM 30") << "30" << "FM" << data("15/01/2024") << 1 << data("01/03/2024");
        QTest::newRow("FM 0 on the 31st") << "0" << "FM" << data("31/01/2024") << 1 << data("31/01/2024");
        QTest::newRow("FM 0 on 29 February") << "0" << "FM" << data("29/02/2024") << 1 << data("29/02/2024");
        QTest::newRow("FM February, not leap") << "0" << "FM" << data("10/02/2023") << 1 << data("28/02/2023");
        QTest::newRow("lower-case df counts from month end") << "30" << "df" << data("15/01/2024") << 1
                                                             << data("01/03/2024");
        QTest::newRow("NULL flag counts from month end") << "0" << "NULL" << data("15/04/2024") << 1
                                                         << data("30/04/2024");
        QTest::newRow("DF 0 is the document date") << "0" << "DF" << data("15/01/2024") << 1 << data("15/01/2024");
        // Counting back 5 days from 03/01/2024 crosses into the year before and lands on
        // 29/12/2023.
        QTest::newRow("negative goes back") << "-5" << "DF" << data("03/01/2024") << 1 << data("29/12/2023");
        QTest::newRow("by position: second field 0") << "30,0,60" << "DF" << data("15/01/2024") << 2
                                                     << data("15/01/2024");
        // Instalment 3 takes GG-3 = 60: 31/01/2024 plus 60 is 31/03/2024.
        QTest::newRow("by position: third field") << "30,0,60" << "FM" << data("15/01/2024") << 3
                                                  << data("31/03/2024");
        QTest::newRow("NULL offset: no date") << "30,-,60" << "DF" << data("15/01/2024") << 2 << QDate();
        QTest::newRow("offset beyond the set ones") << "30" << "DF" << data("15/01/2024") << 2 << QDate();
        // 31/12/2024 plus 60 runs through January (31) and February 2025 (28, not a leap year) and
        // lands on 01/03/2025.
        QTest::newRow("year end") << "60" << "FM" << data("05/12/2024") << 1 << data("01/03/2025");
    }
    void dataScadenza()
    {
        QFETCH(QString, giorni);
        QFETCH(QString, flag);
        QFETCH(QDate, documento);
        QFETCH(int, rata);
        QTEST(documenti::DataScadenza(modalita(giorni, flag), documento, rata), "scadenza");
    }

    void dataScadenzaSenzaModalita()
    {
        // With no payment method there is no due date, whatever the document date and instalment.
        QVERIFY(!documenti::DataScadenza(std::nullopt, data("15/01/2024"), 1).isValid());
    }

    // A due date the program cannot store shows the limit it falls beyond, however far the offset
    // takes it (even past any date there is); a date back within them is a date like any other.
    void scadenzaFuoriDate_data()
    {
        QTest::addColumn<QString>("giorni");
        QTest::addColumn<QString>("flag");
        QTest::addColumn<QDate>("documento");
        QTest::addColumn<int>("rata");
        QTest::addColumn<QString>("fuori"); // "" when the date can be stored
        const QString oltre = QStringLiteral("oltre il 31/12/9999");
        const QDate documento = data("15/02/2025");
        // The boundary is worked out from the document date, so "the last day stored" and "the day
        // after it" sit exactly on either side of 31/12/9999.
        const qint64 finoAllUltima = documento.daysTo(QDate(9999, 12, 31));
        QTest::newRow("30 then the largest whole number") << "30,2147483647" << "DF" << documento << 2 << oltre;
        QTest::newRow("the first of those two") << "30,2147483647" << "DF" << documento << 1 << QString();
        // 99999999999 does not fit in 32 bits; the row expects it to be out of range and not cut
        // down to some smaller count.
        QTest::newRow("beyond a 32-bit number") << "99999999999" << "DF" << documento << 1 << oltre;
        QTest::newRow("beyond any date") << "1000000000000000" << "DF" << documento << 1 << oltre;
        QTest::newRow("the last day stored") << QString::number(finoAllUltima) << "DF" << documento << 1 << QString();
        QTest::newRow("the day after it") << QString::number(finoAllUltima + 1) << "DF" << documento << 1 << oltre;
        QTest::newRow("month end is the last day") << "0" << "FM" << data("15/12/9999") << 1 << QString();
        QTest::newRow("a day past month end") << "1" << "FM" << data("15/12/9999") << 1 << oltre;
        // The lower limit is reported with its own wording, "prima del 01/01/0001".
        QTest::newRow("back before the first day") << "-2147483647" << "DF" << documento << 1
                                                   << "prima del 01/01/0001";
        QTest::newRow("a few days back") << "-5" << "DF" << documento << 1 << QString();
        // A NULL offset gives no date, so it is not reported as out of range.
        QTest::newRow("NULL offset") << "30,-" << "DF" << documento << 2 << QString();
    }
    void scadenzaFuoriDate()
    {
        QFETCH(QString, giorni);
        QFETCH(QString, flag);
        QFETCH(QDate, documento);
        QFETCH(int, rata);
        // An empty optional means the date can be stored; value_or maps it to the empty string
        // that such rows expect.
        QTEST(documenti::ScadenzaFuoriDate(modalita(giorni, flag), documento, rata).value_or(QString()), "fuori");
    }

    // Where no schedule is shown, a due date the program cannot store refuses the instalments as a
    // whole, naming the instalment and its offset; dates it can store give the usual instalments.
    void generazioneDaRegistrare_data()
    {
        QTest::addColumn<QString>("giorni");
        QTest::addColumn<QString>("errore"); // "" when generated
        QTest::newRow("30 then the largest whole number")
            << "30,2147483647"
            << "Overflow: la modalità di pagamento dà alla rata 2 (GG-2, 2147483647 giorni) una scadenza oltre il "
               "31/12/9999, fuori dalle date che il programma registra. Correggere i giorni in \"Modalita pagamento\".";
        // GG-2 is NULL, so there are two instalments. Instalment 1 already falls before the first
        // date, and that is the one the message names.
        QTest::newRow("far back")
            << "-2147483647,-,30"
            << "Overflow: la modalità di pagamento dà alla rata 1 (GG-1, -2147483647 giorni) una scadenza prima del "
               "01/01/0001, fuori dalle date che il programma registra. Correggere i giorni in \"Modalita pagamento\".";
        QTest::newRow("a few days back") << "30,-5" << QString();
    }
    void generazioneDaRegistrare()
    {
        QFETCH(QString, giorni);
        QFETCH(QString, errore);
        const auto m = modalita(giorni, QStringLiteral("DF"));
        const QDate documento = data("15/02/2025");
        // If generation succeeds, the row must expect no error, and the result must match
        // GeneraScadenze for the same input. If Errore is thrown, its number and text are checked
        // instead, so one slot covers both outcomes.
        try {
            const auto scadenze = documenti::GeneraScadenzeDaRegistrare(m, documento, 1, Valuta::daEuro(100));
            QVERIFY2(errore.isEmpty(), "not refused");
            QVERIFY(scadenze == documenti::GeneraScadenze(m, documento, 1, Valuta::daEuro(100)));
            QCOMPARE(scadenze.size(), std::size_t(2));
            // For "30,-5" the second instalment is 15/02/2025 minus 5 days, which is 10/02/2025.
            QCOMPARE(scadenze[1].data, data("10/02/2025"));
        } catch (const Errore &e) {
            QCOMPARE(e.numero(), Errore::Overflow);
            QCOMPARE(e.descrizione(), errore);
        }
    }

    // Each instalment but the last is total/n rounded to the nearest cent, halves away from zero;
    // the last takes what remains. For 20000 in three: 6666.67 rounds to 6667 twice, leaving 20000
    // - 13334 = 6666. For 100 in six: 17 five times, leaving 15. For 1 in three: 0, 0, 1.
    void importi_data()
    {
        QTest::addColumn<QString>("giorni");
        QTest::addColumn<qint64>("totaleCentesimi");
        QTest::addColumn<QList<qint64>>("rateCentesimi");
        QTest::newRow("100,00 in three") << "30,60,90" << qint64(10000) << QList<qint64>{3333, 3333, 3334};
        QTest::newRow("200,00 in three") << "30,60,90" << qint64(20000) << QList<qint64>{6667, 6667, 6666};
        QTest::newRow("credit note in three") << "30,60,90" << qint64(-10000) << QList<qint64>{-3333, -3333, -3334};
        QTest::newRow("negative, rounded up") << "30,60,90" << qint64(-20000) << QList<qint64>{-6667, -6667, -6666};
        QTest::newRow("exact halves") << "30,60" << qint64(10001) << QList<qint64>{5001, 5000};
        QTest::newRow("one instalment takes all") << "30" << qint64(12345) << QList<qint64>{12345};
        QTest::newRow("zero") << "30,60" << qint64(0) << QList<qint64>{0, 0};
        QTest::newRow("six") << "1,2,3,4,5,6" << qint64(100) << QList<qint64>{17, 17, 17, 17, 17, 15};
        QTest::newRow("less than a cent each") << "1,2,3" << qint64(1) << QList<qint64>{0, 0, 1};
    }
    void importi()
    {
        QFETCH(QString, giorni);
        QFETCH(qint64, totaleCentesimi);
        QFETCH(QList<qint64>, rateCentesimi);
        const auto scadenze = documenti::GeneraScadenze(modalita(giorni, QStringLiteral("DF")), data("15/01/2024"), 1,
                                                        Valuta::daCentesimi(totaleCentesimi));
        QCOMPARE(qsizetype(scadenze.size()), rateCentesimi.size());
        for (std::size_t r = 0; r < scadenze.size(); ++r) {
            QVERIFY(scadenze[r].avere.has_value());
            // Valuta is compared in ten-thousandths, so one cent is 100 units.
            QCOMPARE(scadenze[r].avere->decimillesimi(), rateCentesimi[qsizetype(r)] * 100);
        }
    }

    // The total shown is to the cent: the instalments share that one.
    void totaleArrotondatoAlCentesimo()
    {
        // 1000050 ten-thousandths is 100,0050. It is first rounded to 100,01, then split into
        // 50,01 and 50,00.
        const auto scadenze = documenti::GeneraScadenze(modalita(QStringLiteral("30,60"), QStringLiteral("DF")),
                                                        data("15/01/2024"), 1, Valuta::daDecimillesimi(1000050));
        QCOMPARE(scadenze.at(0).avere, std::optional(Valuta::daCentesimi(5001)));
        QCOMPARE(scadenze.at(1).avere, std::optional(Valuta::daCentesimi(5000)));
    }

    void registroEDate_data()
    {
        QTest::addColumn<int>("registro");
        QTest::newRow("register 1: Avere") << 1;
        QTest::newRow("register 2: Dare") << 2;
        QTest::newRow("register 3: Dare") << 3;
    }
    void registroEDate()
    {
        QFETCH(int, registro);
        // "30,0,60" gives two instalments of 45. Dates are still taken by position, so the second
        // uses GG-2 = 0 and falls on the month end 31/01/2024; GG-3 is not used. Register 1 puts
        // the amount in avere and the other registers put it in dare.
        const auto scadenze = documenti::GeneraScadenze(modalita(QStringLiteral("30,0,60"), QStringLiteral("FM")),
                                                        data("15/01/2024"), registro, Valuta::daEuro(90));
        const std::optional<Valuta> nessuno;
        const Valuta rata = Valuta::daEuro(45);
        const std::vector<Scadenza> attese{
            {data("01/03/2024"), registro == 1 ? std::optional(rata) : nessuno,
             registro == 1 ? nessuno : std::optional(rata)},
            {data("31/01/2024"), registro == 1 ? std::optional(rata) : nessuno,
             registro == 1 ? nessuno : std::optional(rata)},
        };
        QVERIFY(scadenze == attese);
    }

    // No row: one instalment without a date and the whole total.
    void senzaModalita()
    {
        const auto scadenze = documenti::GeneraScadenze(std::nullopt, data("15/01/2024"), 1, Valuta::daEuro(100));
        QCOMPARE(scadenze.size(), std::size_t(1));
        QVERIFY(!scadenze[0].data.isValid());
        QCOMPARE(scadenze[0].avere, std::optional(Valuta::daEuro(100)));
    }

    // All six offsets NULL: one instalment, no date; a 0 first: the base date.
    void tuttiNulliOZero_data()
    {
        QTest::addColumn<QString>("giorni");
        QTest::addColumn<QDate>("scadenza");
        // With every offset NULL, the single instalment has no date.
        QTest::newRow("all NULL") << "" << QDate();
        // With every offset 0 and flag FM, the single instalment falls on the month end of
        // 15/01/2024.
        QTest::newRow("all 0") << "0,0,0,0,0,0" << data("31/01/2024");
    }
    void tuttiNulliOZero()
    {
        QFETCH(QString, giorni);
        const auto scadenze = documenti::GeneraScadenze(modalita(giorni, QStringLiteral("FM")), data("15/01/2024"), 2,
                                                        Valuta::daEuro(10));
        QCOMPARE(scadenze.size(), std::size_t(1));
        QTEST(scadenze[0].data, "scadenza");
        // Register 2 puts the whole amount in dare.
        QCOMPARE(scadenze[0].dare, std::optional(Valuta::daEuro(10)));
    }

    // The row as stored: NULL and 0 kept apart, the flag as written, a missing key nothing.
    void lettura()
    {
        azzeraImpostazioni();
        // Row 20 mixes 0 and NULL and has a lower-case flag. Row 21 is NULL throughout, including
        // the flag. Row 22 holds offsets beyond the 32-bit range.
        DatabaseDiProva database(QStringLiteral(
            "INSERT INTO ModalitaPagamento (IDModalitaPagamento, ModalitaPagamento, \"GG-1\", \"GG-2\", \"GG-3\", "
            "\"GG-4\", \"GG-5\", \"GG-6\", \"DF-FM\") VALUES (20, 'PROVA', 30, 0, NULL, 60, NULL, 90, 'df'),"
            "(21, 'SENZA FLAG', NULL, NULL, NULL, NULL, NULL, NULL, NULL),"
            "(22, 'OLTRE', 30, 99999999999, -4294967266, NULL, NULL, NULL, 'DF');"));
        database.apriComeConnessioneProgramma();
        const auto letta = documenti::LeggiModalitaPagamentoScadenze(20);
        QVERIFY(letta.has_value());
        const std::array<std::optional<qint64>, 6> attesi{30, 0, std::nullopt, 60, std::nullopt, 90};
        QVERIFY(letta->giorni == attesi);
        // Counts beyond a 32-bit number as stored, not cut to one (-4294967266 would be 30).
        const std::array<std::optional<qint64>, 6> oltre{30, 99999999999, -4294967266, std::nullopt, std::nullopt,
                                                          std::nullopt};
        QVERIFY(documenti::LeggiModalitaPagamentoScadenze(22)->giorni == oltre);
        QCOMPARE(letta->dfFm, std::optional(QStringLiteral("df")));
        // Lower-case "df" does not count from the document date, as in dataScadenza_data.
        QVERIFY(!letta->dallaDataDocumento());
        const auto vuota = documenti::LeggiModalitaPagamentoScadenze(21);
        QVERIFY(vuota.has_value());
        QVERIFY(!vuota->dfFm.has_value());
        QCOMPARE(documenti::NumeroRate(vuota), 1);
        // A key with no row gives an empty optional rather than an all-NULL method.
        QVERIFY(!documenti::LeggiModalitaPagamentoScadenze(999).has_value());
        // ID 2 is not among the rows inserted above; the test expects the database to have it
        // already, counting from the document date.
        QVERIFY(documenti::LeggiModalitaPagamentoScadenze(2)->dallaDataDocumento());
    }
};

QV_REGISTER_TEST(tst_Scadenze);
#include "tst_Scadenze.moc"
