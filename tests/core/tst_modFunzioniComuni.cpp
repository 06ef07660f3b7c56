/*
 * Checks the shared amount and number routines against the program's own Italian form, where a
 * point groups thousands and a comma marks decimals. Amounts are Valuta values kept in
 * ten-thousandths (decimillesimi) and rounded half away from zero to cents when shown. The tests
 * cover several areas: formatting doubles, integers, texts and Valuta; reading texts back with
 * LeggiImporto and its reasons for refusal; pattern-driven display; sums and integers wider than
 * 64 bits; exact text for doubles; and the leading-digit reader Val. Most tests are data-driven:
 * each _data slot builds rows that QTest feeds, one by one, to the slot of the same name.
 */
#include "support/TestRegistry.h"

#include "core/FormatoDati.h"
#include "core/data/Impostazioni.h"
#include "core/data/modFunzioniComuni.h"
#include "platform/Errore.h"
#include "platform/money/FormatoImporti.h"

#include <QLocale>
#include <QTest>
#include <cstring>
#include <limits>
#include <optional>

using namespace modFunzioniComuni;

// QTest runs each private slot as a test; initTestCase runs once before all the others.
class tst_modFunzioniComuni : public QObject
{
    Q_OBJECT

private slots:
    // With US English as the default, the expected texts below can only pass if the routines use
    // their own separators. Those texts group with points and mark decimals with a comma, where
    // the locale would do the opposite.
    void initTestCase()
    {
        // The program's form must not depend on the machine's locale.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    }

    void formattaImporto_data()
    {
        // Each row pairs an input of any kind the routines accept, whether a number, a text or a
        // Valuta, with the text it must show.
        QTest::addColumn<QVariant>("valore");
        QTest::addColumn<QString>("atteso");
        QTest::newRow("zero") << QVariant(0) << "0,00";
        QTest::newRow("double") << QVariant(1234.5) << "1.234,50";
        QTest::newRow("typed with comma") << QVariant(QStringLiteral("1234,5")) << "1.234,50";
        QTest::newRow("own text again") << QVariant(QStringLiteral("1.234,50")) << "1.234,50";
        QTest::newRow("euro sign") << QVariant(QStringLiteral("€ 1.234,50")) << "1.234,50";
        QTest::newRow("negative") << QVariant(-1234.5) << "-1.234,50";
        QTest::newRow("negative text") << QVariant(QStringLiteral("-0,5")) << "-0,50";
        // A minus written after the digits is accepted and shown in front.
        QTest::newRow("trailing minus") << QVariant(QStringLiteral("12,30-")) << "-12,30";
        // Half a cent goes away from zero on both sides: 0,005 becomes 0,01 and -0,005 becomes
        // -0,01.
        QTest::newRow("half away up") << QVariant(QStringLiteral("0,005")) << "0,01";
        QTest::newRow("half away negative") << QVariant(QStringLiteral("-0,005")) << "-0,01";
        // The double 1.005 lies just below 1.005 in binary, so rounding its raw binary value to
        // cents would give 1,00. The routine must still show 1,01.
        QTest::newRow("double written 1.005") << QVariant(1.005) << "1,01";
        QTest::newRow("below half") << QVariant(QStringLiteral("2,0049")) << "2,00";
        QTest::newRow("millions") << QVariant(QStringLiteral("1234567,891")) << "1.234.567,89";
        // -9876543215 ten-thousandths is -987654,3215. The trailing 15 is below half a cent, so it
        // shows -987.654,32.
        QTest::newRow("valuta") << QVariant::fromValue(Valuta::daDecimillesimi(-9876543215)) << "-987.654,32";
        // -0,004 rounds to zero and is shown without a minus sign.
        QTest::newRow("tiny negative rounds to zero") << QVariant(QStringLiteral("-0,004")) << "0,00";
        QTest::newRow("integer") << QVariant(qint64(1000000)) << "1.000.000,00";
    }
    void formattaImporto()
    {
        QFETCH(QVariant, valore);
        QFETCH(QString, atteso);
        // FormattaImporto returns a QVariant holding the text, and FormattaValuta must give that
        // same text for the same input.
        const QString testo = FormattaImporto(valore).toString();
        QCOMPARE(testo, atteso);
        QCOMPARE(FormattaValuta(valore), atteso);
        // formatting its own text gives it back, and reading it gives the rounded amount
        QCOMPARE(FormattaImporto(testo).toString(), testo);
        // The shown text must read back successfully. The amount read has nothing beyond cents, so
        // arrotondataAlCentesimo leaves it equal. Passed as a Valuta through QVariant, it must
        // format to the same text again.
        const auto letto = LeggiImporto(testo);
        QVERIFY(letto.has_value());
        QCOMPARE(letto->arrotondataAlCentesimo(), *letto);
        QCOMPARE(FormattaImporto(QVariant::fromValue(*letto)).toString(), testo);
    }

    // An amount written into a buffer, as a long list measures it, is the text it shows, up to the
    // largest amounts either way and through the rounding to cents.
    void importoScrittoComeMostrato()
    {
        constexpr qint64 massimo = std::numeric_limits<qint64>::max();
        constexpr qint64 minimo = std::numeric_limits<qint64>::min();
        importi::ImportoScritto testo;
        // The buffer is filled with 'x' once, before the loop. A result must therefore not rely on
        // the buffer starting blank or on what an earlier value left in it.
        testo.fill(u'x');
        // 49 and -49 ten-thousandths are below half a cent and show 0,00, while 50 and -50 show
        // 0,01 and -0,01. The extremes of qint64 must come out exactly as FormattaValuta writes
        // them.
        for (const qint64 decimillesimi : {qint64(0), qint64(49), qint64(50), qint64(-50), qint64(-49), qint64(12345678),
                                           qint64(-9876543215), massimo, minimo, minimo + 1, massimo - 49})
            QCOMPARE(importi::ScriviImporto(Valuta::daDecimillesimi(decimillesimi), testo).toString(),
                     FormattaValuta(QVariant::fromValue(Valuta::daDecimillesimi(decimillesimi))));
    }

    // The display patterns and the sums beyond one amount: decimals, grouping, the least number of
    // integer digits (none in "#.##"), the sign, whole numbers and totals past 64 bits.
    void formattaConModello_data()
    {
        // Patterns use the English form, a comma for grouping and a point for decimals, while
        // results use the Italian form. Amounts are in ten-thousandths, so 12345000 is 1234,5.
        QTest::addColumn<qint64>("decimillesimi");
        QTest::addColumn<QString>("modello");
        QTest::addColumn<QString>("atteso");
        QTest::newRow("amount") << qint64(12345000) << "###,###,##0.00" << "1.234,50";
        QTest::newRow("three digits, no point") << qint64(1230000) << "#,##0.00" << "123,00";
        QTest::newRow("zero") << qint64(0) << "#,##0.00" << "0,00";
        // 500 is 0,05, and '#.##' asks for no integer digit, so nothing is written before the
        // comma.
        QTest::newRow("no least integer digit") << qint64(500) << "#.##" << ",05";
        // A pattern of only '#' still writes 0 for zero rather than an empty text.
        QTest::newRow("zero, nothing least") << qint64(0) << "#" << "0";
        QTest::newRow("least integer digits") << qint64(70000) << "000.0" << "007,0";
        QTest::newRow("negative, grouped") << qint64(-12345678900000) << "#,##0.00" << "-1.234.567.890,00";
        // -55 is -0,0055, which is more than half a cent in size, so it goes to -0,01 and keeps
        // its sign.
        QTest::newRow("rounded away from zero") << qint64(-55) << "0.00" << "-0,01";
        // 12345 is 1,2345; a Valuta holds only four decimals, so the fifth and sixth are written
        // as zeros.
        QTest::newRow("more decimals than kept") << qint64(12345) << "0.000000" << "1,234500";
        // A pattern without a comma groups nothing, however long the integer part.
        QTest::newRow("no grouping") << qint64(12345670000) << "0.00" << "1234567,00";
    }
    void formattaConModello()
    {
        QFETCH(qint64, decimillesimi);
        QFETCH(QString, modello);
        QFETCH(QString, atteso);
        QCOMPARE(FormattaConModello(Valuta::daDecimillesimi(decimillesimi), modello), atteso);
    }

    void sommeEInteriOltreUnImporto()
    {
        // Intero must be wider than qint64, since massimo * 1000 already overflows 64 bits.
        const SommaImporti::Intero massimo = std::numeric_limits<qint64>::max();
        // 9223372036854775807000 + 4999 ten-thousandths is 922337203685477581,1999, and its 0,1999
        // rounds to 0,20.
        QCOMPARE(importi::FormattaSomma(SommaImporti::daDecimillesimi(massimo * 1000 + 4999)),
                 QStringLiteral("922.337.203.685.477.581,20"));
        // -massimo * 100 ten-thousandths is -92233720368547758,07 exactly, so there is nothing to
        // round.
        QCOMPARE(importi::FormattaSomma(SommaImporti::daDecimillesimi(-massimo * 100)),
                 QStringLiteral("-92.233.720.368.547.758,07"));
        // FormattaIntero groups in threes and adds no decimals.
        QCOMPARE(importi::FormattaIntero(massimo * 10), QStringLiteral("92.233.720.368.547.758.070"));
        QCOMPARE(importi::FormattaIntero(0), QStringLiteral("0"));
        QCOMPARE(importi::FormattaIntero(-999), QStringLiteral("-999"));
    }

    void vuotoENonNumerico()
    {
        // An empty or null input gives an invalid QVariant, not an error, unlike the texts in the
        // loop below.
        QVERIFY(!FormattaImporto(QString()).isValid());
        QVERIFY(!FormattaImporto(QStringLiteral("")).isValid());
        QVERIFY(!FormattaImporto(QVariant()).isValid());
        // '.5' is refused, even though ',5' reads as a half in letturaImporti. Blanks alone are
        // refused too, even though the empty text is no error.
        for (const QString &testo : {QStringLiteral("abc"), QStringLiteral("12,3,4"), QStringLiteral("1,2a"), QStringLiteral("-"),
                                     QStringLiteral(".5"), QStringLiteral("   ")}) {
            QVERIFY2(!LeggiImporto(testo).has_value(), qPrintable(testo));
            try {
                FormattaImporto(testo);
                // Reached only when FormattaImporto throws nothing for a text that is no amount.
                QFAIL(qPrintable(QStringLiteral("no error for ") + testo));
            } catch (const Errore &errore) {
                QCOMPARE(errore.numero(), int(Errore::TipoNonCorrispondente));
            }
        }
        // Unlike FormattaImporto, FormattaValuta throws on the empty text.
        QVERIFY_THROWS_EXCEPTION(Errore, FormattaValuta(QStringLiteral("")));
    }

    void letturaImporti_data()
    {
        QTest::addColumn<QString>("testo");
        QTest::addColumn<qint64>("decimillesimi");
        QTest::newRow("plain") << "12" << qint64(120000);
        QTest::newRow("four decimals") << "0,1234" << qint64(1234);
        // The fifth decimal rounds the fourth half away from zero: 0,12345 becomes 1235
        // ten-thousandths.
        QTest::newRow("fifth decimal rounds") << "0,12345" << qint64(1235);
        // A point alone groups thousands, so 1.000 is a thousand, which is 10000000
        // ten-thousandths.
        QTest::newRow("points group") << "1.000" << qint64(10000000);
        QTest::newRow("comma only decimals") << ",5" << qint64(5000);
        QTest::newRow("signed with blanks") << " - 3,00 " << qint64(-30000);
        // The largest qint64 is read with its grouping points. The next row is one above the
        // smallest, because oltreLaColonna refuses the smallest itself.
        QTest::newRow("the largest a column holds") << "922.337.203.685.477,5807" << std::numeric_limits<qint64>::max();
        QTest::newRow("the smallest but one") << "-922337203685477,5807" << -std::numeric_limits<qint64>::max();
        // Twenty leading zeros do not count against the range.
        QTest::newRow("leading zeros") << "0000000000000000000012,5" << qint64(125000);
    }
    void letturaImporti()
    {
        QFETCH(QString, testo);
        QFETCH(qint64, decimillesimi);
        const auto letto = LeggiImporto(testo);
        QVERIFY(letto.has_value());
        QCOMPARE(letto->decimillesimi(), decimillesimi);
    }

    // A point groups thousands and stands nowhere else: "1.5" is no amount, rather than 15; the
    // reason says so, apart from the texts that are no amount at all or beyond the column.
    void puntiDelleMigliaia_data()
    {
        // The rows expecting no amount carry -1 in this column. No accepted row expects -1.
        QTest::addColumn<QString>("testo");
        QTest::addColumn<qint64>("decimillesimi"); // -1: not an amount
        QTest::addColumn<QString>("motivo");
        const QString punto = QStringLiteral("il punto separa le migliaia (1.234,56), la virgola i decimali");
        const QString nonImporto = QStringLiteral("non e' un importo (si scrive 1.234,56)");
        // A point is taken only before groups of exactly three digits, and only after a first
        // group of one to three digits that does not start with 0. Any other point gives the
        // reason held in punto.
        QTest::newRow("one decimal after a point") << "1.5" << qint64(-1) << punto;
        QTest::newRow("two points, groups of one") << "1.5.5" << qint64(-1) << punto;
        QTest::newRow("two digits after a point") << "12.5" << qint64(-1) << punto;
        QTest::newRow("four digits after a point") << "1.2345" << qint64(-1) << punto;
        QTest::newRow("four digits before a point") << "1234.567" << qint64(-1) << punto;
        QTest::newRow("a group too short in the middle") << "1.23.456" << qint64(-1) << punto;
        QTest::newRow("a point before the comma, misplaced") << "-12.5,3" << qint64(-1) << punto;
        QTest::newRow("a point at the end") << "1." << qint64(-1) << punto;
        // A first group that begins with 0 groups no thousands: a half, not five hundred.
        QTest::newRow("a half with a point") << "0.500" << qint64(-1) << punto;
        QTest::newRow("a quarter with a point, negative") << "-0.250" << qint64(-1) << punto;
        QTest::newRow("two zeros before a point") << "00.001" << qint64(-1) << punto;
        QTest::newRow("a zero before two points") << "0.001.000" << qint64(-1) << punto;
        // English grouping, stray commas and misplaced minus signs give the general reason
        // instead.
        QTest::newRow("English form") << "1,234.56" << qint64(-1) << nonImporto;
        QTest::newRow("two commas") << "12,5,3" << qint64(-1) << nonImporto;
        QTest::newRow("a lone minus") << "-" << qint64(-1) << nonImporto;
        QTest::newRow("a minus inside") << "1-2" << qint64(-1) << nonImporto;
        // 1.000.000.000.000.000 is 10^18, above the largest amount 922.337.203.685.477,5807, and
        // it has its own reason.
        QTest::newRow("beyond the column") << "1.000.000.000.000.000" << qint64(-1) << "supera l'importo massimo";
        // Texts that are amounts have an empty reason.
        QTest::newRow("thousands") << "1.234" << qint64(12340000) << "";
        QTest::newRow("ten thousands and a half") << "10.500" << qint64(105000000) << "";
        QTest::newRow("a half with the comma") << "0,500" << qint64(5000) << "";
        QTest::newRow("millions and decimals") << "-12.345.678,5" << qint64(-123456785000) << "";
        QTest::newRow("no point") << "12345,5" << qint64(123455000) << "";
    }
    void puntiDelleMigliaia()
    {
        QFETCH(QString, testo);
        QFETCH(qint64, decimillesimi);
        const auto letto = LeggiImporto(testo);
        // A text that gives no amount is compared as -1. QTEST then fetches motivo from the
        // current row and compares it with the reason returned.
        QCOMPARE(letto ? letto->decimillesimi() : -1, decimillesimi);
        QTEST(importi::MotivoNonImporto(testo), "motivo");
    }

    // Beyond what a column of amounts holds is not an amount: never read as a wrapped-round number.
    void oltreLaColonna()
    {
        // 922337203685477,5808 is one past the largest amount. Its negative equals the smallest
        // qint64 yet is refused as well, so reading stays within -massimo..massimo. 58075 rounds
        // its fifth decimal up to 5808 and so is also too large.
        for (const QString &testo : {QStringLiteral("922337203685477,5808"), QStringLiteral("-922337203685477,5808"),
                                     QStringLiteral("922337203685477,58075"), QStringLiteral("99999999999999999999")})
            QVERIFY2(!LeggiImporto(testo).has_value(), qPrintable(testo));
        // an amount box of this length takes every amount a column holds, shown as prices are
        QCOMPARE(LunghezzaMassimaImporto(QStringLiteral("###,###,##0.00")),
                 int(QStringLiteral("-922.337.203.685.477,58").size()));
    }

    // A number kept as a double is written with every digit it needs and read back the very same,
    // however small, large or inexact in binary.
    void numeriEsatti_data()
    {
        // Rows with an empty text check only the round trip, for values whose full digits are too
        // many to list.
        QTest::addColumn<double>("numero");
        QTest::addColumn<QString>("testo");
        QTest::newRow("five decimals") << 0.12345 << "0,12345";
        // 0.1 + 0.2 is not 0.3 in binary, so all seventeen significant digits are needed to read
        // it back.
        QTest::newRow("a sum with its last digit") << 0.1 + 0.2 << "0,30000000000000004";
        // 1e15 is written in full, with no exponent and no grouping points.
        QTest::newRow("sixteen digits") << 1e15 << "1000000000000000";
        QTest::newRow("negative") << -2.5 << "-2,5";
        QTest::newRow("small") << 1e-7 << "0,0000001";
        QTest::newRow("the largest") << std::numeric_limits<double>::max() << "";
        QTest::newRow("the smallest above zero") << std::numeric_limits<double>::denorm_min() << "";
    }
    void numeriEsatti()
    {
        QFETCH(double, numero);
        QFETCH(QString, testo);
        const QString scritto = importi::TestoNumeroEsatto(numero);
        if (!testo.isEmpty())
            QCOMPARE(scritto, testo);
        // The text may hold no exponent and no point, so it is plain digits with an optional
        // comma.
        QVERIFY2(!scritto.contains(QLatin1Char('e')) && !scritto.contains(QLatin1Char('.')), qPrintable(scritto));
        const std::optional<double> letto = importi::LeggiNumero(scritto);
        QVERIFY(letto.has_value());
        // Compared byte by byte, so even one differing bit fails, where QCOMPARE on doubles would
        // allow a fuzzy match.
        QCOMPARE(std::memcmp(&*letto, &numero, sizeof numero), 0);
    }

    // Read as an amount's text is, not rounded; what is no amount's text is no number either.
    void letturaNumeri()
    {
        // Blanks and grouping points are accepted, and all five decimals are kept, where an amount
        // would round to four.
        QCOMPARE(importi::LeggiNumero(QStringLiteral(" -1.234,56789 ")), std::optional<double>(-1234.56789));
        QCOMPARE(importi::LeggiNumero(QStringLiteral(",5")), std::optional<double>(0.5));
        // '1e5' fails because no amount's text has an exponent. A 1 followed by 400 zeros fails
        // because it exceeds the largest double.
        for (const QString &testo : {QStringLiteral("1.5"), QStringLiteral("1,2,3"), QStringLiteral("abc"),
                                     QStringLiteral("1e5"), QStringLiteral("-"), QStringLiteral("1") + QString(400, QLatin1Char('0'))})
            QVERIFY2(!importi::LeggiNumero(testo).has_value(), qPrintable(testo));
    }

    void formatoDatiDelleColonne()
    {
        const QLocale locale;
        // FormatoDati formats both Valuta and double through its pattern and shows text that is no
        // number unchanged.
        FormatoDati formato(QStringLiteral("#,##0.00"), nullptr);
        QCOMPARE(formato.displayText(QVariant::fromValue(Valuta::daCentesimi(123456789)), locale), QStringLiteral("1.234.567,89"));
        QCOMPARE(formato.displayText(1500.0, locale), QStringLiteral("1.500,00"));
        QCOMPARE(formato.displayText(QStringLiteral("testo"), locale), QStringLiteral("testo"));
        FormatoDati intero(QStringLiteral("0"), nullptr);
        // 250 cents is 2,50, and the pattern '0' keeps no decimals, so it rounds half away from
        // zero to 3.
        QCOMPARE(intero.displayText(QVariant::fromValue(Valuta::daCentesimi(250)), locale), QStringLiteral("3"));
    }

    void valLeggeLeCifreIniziali_data()
    {
        // Val skips leading blanks, takes an optional minus and the digits after it, and stops at
        // the first other character. With no digits it gives 0.
        QTest::addColumn<QString>("testo");
        QTest::addColumn<qint64>("numero");
        QTest::newRow("year") << "2005" << qint64(2005);
        QTest::newRow("trailing letters") << "2005x" << qint64(2005);
        QTest::newRow("leading blanks") << "  2004" << qint64(2004);
        QTest::newRow("empty") << "" << qint64(0);
        QTest::newRow("letters") << "abc" << qint64(0);
        // A minus counts only when digits follow it.
        QTest::newRow("dash") << "-" << qint64(0);
        QTest::newRow("negative") << "-12a" << qint64(-12);
    }
    void valLeggeLeCifreIniziali()
    {
        QFETCH(QString, testo);
        QFETCH(qint64, numero);
        QCOMPARE(Val(testo), numero);
    }
};

QV_REGISTER_TEST(tst_modFunzioniComuni);
#include "tst_modFunzioniComuni.moc"
