#include "support/DatabaseDiProva.h"
#include "support/TestRegistry.h"

#include "documents/data/ElencoScadenze.h"
#include "documents/data/GeneraScadenzeElenco.h"
#include "documents/data/TestoData.h"

#include <QTest>

#include <algorithm>
#include <memory>
#include <numeric>

using namespace testsupport;
using documenti::ElencoScadenze;
using documenti::Scadenza;

namespace {

QDate data(const char *testo)
{
    return QDate::fromString(QString::fromLatin1(testo), QStringLiteral("dd/MM/yyyy"));
}

// The texts of columns 1 to 5 of a row, and its flag first.
QStringList riga(const ElencoScadenze &e, int r)
{
    QStringList testi{e.TextMatrix(r, 0).toBool() ? QStringLiteral("paid") : QStringLiteral("unpaid")};
    for (int c = 1; c < ElencoScadenze::ColonneDocumento; ++c)
        testi << e.testo(r, c);
    return testi;
}

QStringList intestazioni(const ElencoScadenze &e)
{
    QStringList testi;
    for (int c = 0; c < e.Cols(); ++c)
        testi << e.headerData(c, Qt::Horizontal).toString();
    return testi;
}

const QStringList IntestazioniDocumento{"Saldato", "Scadenza", "Avere", "Dare", "Saldo", "Data Pagamento"};

// A year's rows kept by a source: row i due on day i+1 of 2024, Avere i euros, paid when odd, red
// when a multiple of three, its description i+1 letters long. It counts the rows made of it.
class FonteContata : public ElencoScadenze::FonteRighe
{
public:
    explicit FonteContata(int righe) : fatte(std::size_t(righe), 0) {}

    static QStringList celle(int i)
    {
        return {QStringLiteral("-1"), QDate(2024, 1, 1).addDays(i).toString(QStringLiteral("dd/MM/yyyy")),
                QStringLiteral("%1,00").arg(i), QString(), QString(), QString(), QString(i + 1, u'x'),
                QString::number(100 + i)};
    }
    int righe() const override { return int(fatte.size()); }
    ElencoScadenze::RigaCaricata riga(int i) const override
    {
        ++fatte[std::size_t(i)];
        return {i % 2 == 1, celle(i), i % 3 == 0 ? QColor(Qt::red) : QColor()};
    }
    std::pair<int, qreal> piuLarga(int colonna, const std::vector<int> &indici,
                                   const ElencoScadenze::Larghezza &larghezza) const override
    {
        std::pair<int, qreal> piuLarga{-1, -1};
        for (std::size_t p = 0; p < indici.size(); ++p)
            if (const qreal l = larghezza(colonna == 0 ? QString() : celle(indici[p]).value(colonna)); l > piuLarga.second)
                piuLarga = {int(p), l};
        return piuLarga;
    }
    int contate() const { return std::accumulate(fatte.begin(), fatte.end(), 0); }

    mutable std::vector<int> fatte;
};

} // namespace

class tst_ElencoScadenze : public QObject
{
    Q_OBJECT

private slots:
    void leggiData_data()
    {
        QTest::addColumn<QString>("testo");
        QTest::addColumn<QDate>("attesa");
        QTest::newRow("full") << "15/01/2024" << data("15/01/2024");
        QTest::newRow("single digits") << "1/2/2024" << data("01/02/2024");
        QTest::newRow("dashes") << "15-03-2024" << data("15/03/2024");
        QTest::newRow("points") << "5.3.2027" << data("05/03/2027");
        QTest::newRow("points, short") << "5.3.27" << data("05/03/2027");
        QTest::newRow("two-digit year, this century") << "1/2/24" << data("01/02/2024");
        QTest::newRow("two-digit year, last century") << "1/2/95" << data("01/02/1995");
        QTest::newRow("no year: this year") << "29/12" << QDate(QDate::currentDate().year(), 12, 29);
        QTest::newRow("31 February") << "31/02/2024" << QDate();
        QTest::newRow("month 13") << "12/13/2024" << QDate();
        QTest::newRow("three-digit year") << "12/03/202" << QDate();
        QTest::newRow("day only") << "12" << QDate();
        QTest::newRow("letters") << "oggi" << QDate();
        QTest::newRow("empty") << "" << QDate();
    }
    void leggiData()
    {
        QFETCH(QString, testo);
        QFETCH(QDate, attesa);
        QCOMPARE(documenti::LeggiData(testo).value_or(QDate()), attesa);
    }

    // The grid starts in the document layout, headings only; the flag of the heading reads True
    // and an empty cell reads as null, not as "".
    void letturaDelleCelle()
    {
        ElencoScadenze e;
        QCOMPARE(e.Rows(), 1);
        QCOMPARE(intestazioni(e), IntestazioniDocumento);
        QCOMPARE(e.TextMatrix(0, 0), QVariant(true));
        QCOMPARE(e.TextMatrix(0, 2), QVariant(QStringLiteral("Avere")));
        e.setRows(2);
        QCOMPARE(e.TextMatrix(1, 0), QVariant(false));
        QVERIFY(e.TextMatrix(1, 1).isNull());
        QVERIFY(e.TextMatrix(1, 5).isNull());
        QVERIFY(e.TextMatrix(1, 4).isNull()); // Saldo is only computed on request
        e.setTextMatrix(1, 1, QStringLiteral("15/01/2024"));
        QCOMPARE(e.TextMatrix(1, 1), QVariant(QStringLiteral("15/01/2024")));
        QCOMPARE(e.data(e.index(0, 1)), QVariant(QStringLiteral("15/01/2024")));
        QCOMPARE(e.data(e.index(0, 0), Qt::CheckStateRole), QVariant(Qt::Unchecked));
        // A heading is written like a cell.
        e.setTextMatrix(0, 3, QStringLiteral("Uscite"));
        QCOMPARE(e.headerData(3, Qt::Horizontal), QVariant(QStringLiteral("Uscite")));
    }

    void scritturaDelSaldato_data()
    {
        QTest::addColumn<QVariant>("valore");
        QTest::addColumn<bool>("saldato");
        QTest::newRow("false") << QVariant(false) << false;
        QTest::newRow("true") << QVariant(true) << true;
        QTest::newRow("number 0") << QVariant(0) << false;
        QTest::newRow("number -1") << QVariant(-1) << true;
        QTest::newRow("text 0") << QVariant(QStringLiteral("0")) << false;
        QTest::newRow("text -1") << QVariant(QStringLiteral("-1")) << true;
        QTest::newRow("text False") << QVariant(QStringLiteral("False")) << false;
        QTest::newRow("any other text") << QVariant(QStringLiteral("si")) << true;
    }
    void scritturaDelSaldato()
    {
        QFETCH(QVariant, valore);
        QFETCH(bool, saldato);
        ElencoScadenze e;
        e.AddItem(QStringLiteral("-1"));
        e.AddItem(QStringLiteral("0"));
        for (int r : {1, 2}) {
            e.setTextMatrix(r, 0, valore);
            QCOMPARE(e.TextMatrix(r, 0).toBool(), saldato);
            QCOMPARE(e.data(e.index(r - 1, 0), Qt::CheckStateRole), QVariant(saldato ? Qt::Checked : Qt::Unchecked));
            // The flag has no text of its own.
            QCOMPARE(e.testo(r, 0), QString());
        }
    }

    // A row from the hosts' fields: "0" is unpaid, anything else paid; Saldo is computed whatever
    // the item held in its place, and the amounts take their format.
    void aggiuntaDiUnaRiga_data()
    {
        QTest::addColumn<QString>("voce");
        QTest::addColumn<QStringList>("attesa");
        QTest::newRow("Saldo replaced")
            << "0\t15/01/2024\t100,00\t\tx" << QStringList{"unpaid", "15/01/2024", "100,00", "", "100,00", ""};
        QTest::newRow("paid, amounts formatted")
            << "-1\t15/01/2024\t\t1234,5\t\t20/01/2024"
            << QStringList{"paid", "15/01/2024", "", "1.234,50", "-1.234,50", "20/01/2024"};
        QTest::newRow("fewer fields") << "0\t01/02/2024" << QStringList{"unpaid", "01/02/2024", "", "", "0,00", ""};
        QTest::newRow("a Dare that is not an amount counts as 0")
            << "0\t\t10\tabc" << QStringList{"unpaid", "", "10,00", "abc", "10,00", ""};
    }
    void aggiuntaDiUnaRiga()
    {
        QFETCH(QString, voce);
        ElencoScadenze e;
        QCOMPARE(e.AddItem(voce), 1);
        QCOMPARE(e.Rows(), 2);
        QTEST(riga(e, 1), "attesa");
    }

    void aggiuntaInUnaPosizione()
    {
        ElencoScadenze e;
        e.AddItem(QStringLiteral("0\t01/01/2024"));
        e.AddItem(QStringLiteral("0\t03/01/2024"));
        QCOMPARE(e.AddItem(QStringLiteral("-1\t02/01/2024"), 2), 2);
        QCOMPARE(e.AddItem(QStringLiteral("0\t04/01/2024"), 9), 4); // beyond the rows: appended
        QStringList date;
        for (int r = 1; r < e.Rows(); ++r)
            date << e.testo(r, 1);
        QCOMPARE(date, (QStringList{"01/01/2024", "02/01/2024", "03/01/2024", "04/01/2024"}));
        QVERIFY(e.TextMatrix(2, 0).toBool());
        e.rimuoviRiga(2);
        QCOMPARE(e.testo(2, 1), QStringLiteral("03/01/2024"));
        QVERIFY(!e.TextMatrix(2, 0).toBool());
    }

    // Rows lowered and raised again: the rows kept keep their flag and cells, the new ones are
    // empty and unpaid.
    void righeCambiate()
    {
        ElencoScadenze e;
        e.setRows(4);
        QCOMPARE(e.rowCount(), 3);
        for (int r = 1; r <= 3; ++r)
            QCOMPARE(e.TextMatrix(r, 0), QVariant(false));
        e.setTextMatrix(1, 0, true);
        e.setTextMatrix(1, 1, QStringLiteral("15/01/2024"));
        e.setTextMatrix(2, 1, QStringLiteral("15/02/2024"));
        e.setRows(2);
        e.setRows(4);
        QCOMPARE(riga(e, 1), (QStringList{"paid", "15/01/2024", "", "", "", ""}));
        QCOMPARE(riga(e, 2), (QStringList{"unpaid", "", "", "", "", ""}));
        QCOMPARE(riga(e, 3), (QStringList{"unpaid", "", "", "", "", ""}));
        e.setRows(0); // the heading row always stays
        QCOMPARE(e.Rows(), 1);
    }

    void colonneCambiate()
    {
        ElencoScadenze e;
        e.AddItem(QStringLiteral("0\t15/01/2024\t10"));
        e.setCols(ElencoScadenze::ColonneScadenzario);
        QCOMPARE(e.columnCount(), 13);
        QVERIFY(e.TextMatrix(1, 11).isNull());
        e.setTextMatrix(1, 11, 42);
        QCOMPARE(e.TextMatrix(1, 11), QVariant(QStringLiteral("42")));
        QCOMPARE(e.testo(1, 2), QStringLiteral("10,00"));
        e.setCols(3);
        QCOMPARE(e.Cols(), 3);
        QCOMPARE(e.testo(1, 1), QStringLiteral("15/01/2024"));
    }

    void calcolaSaldo_data()
    {
        QTest::addColumn<QString>("avere");
        QTest::addColumn<QString>("dare");
        QTest::addColumn<QStringList>("attesa"); // Avere, Dare and Saldo after it
        QTest::newRow("Avere only") << "100" << "" << QStringList{"100,00", "", "100,00"};
        QTest::newRow("Dare only") << "" << "30,5" << QStringList{"", "30,50", "-30,50"};
        QTest::newRow("both") << "1.000,00" << "250,25" << QStringList{"1.000,00", "250,25", "749,75"};
        QTest::newRow("neither: zero") << "" << "" << QStringList{"", "", "0,00"};
        QTest::newRow("not an amount stays") << "x" << "10" << QStringList{"x", "10,00", "-10,00"};
        QTest::newRow("to the cent as shown") << "10,005" << "0,004" << QStringList{"10,01", "0,00", "10,01"};
        QTest::newRow("negative Avere") << "-5" << "" << QStringList{"-5,00", "", "-5,00"};
    }
    void calcolaSaldo()
    {
        QFETCH(QString, avere);
        QFETCH(QString, dare);
        ElencoScadenze e;
        e.setRows(2);
        e.setTextMatrix(1, 2, avere);
        e.setTextMatrix(1, 3, dare);
        e.CalcolaSaldo(1);
        QTEST((QStringList{e.testo(1, 2), e.testo(1, 3), e.testo(1, 4)}), "attesa");
    }

    void coloreDiUnaRiga()
    {
        ElencoScadenze e;
        e.setCols(ElencoScadenze::ColonneScadenzario);
        e.setRows(5);
        e.setColoreRiga(3, Qt::red);
        for (int r = 1; r < e.Rows(); ++r)
            for (int c = 0; c < e.Cols(); ++c)
                QCOMPARE(e.data(e.index(r - 1, c), Qt::ForegroundRole),
                         r == 3 ? QVariant(QColor(Qt::red)) : QVariant());
        e.setColoreRiga(3, QColor());
        QCOMPARE(e.data(e.index(2, 4), Qt::ForegroundRole), QVariant());
    }

    // Rows from a source are made on their first read, once, whatever reads them; the others stay
    // unmade. Made or not, each shows the source's texts, flag and colour, and takes edits, rows
    // inserted before it and columns dropped as the rows loaded at once do.
    void righeFatteAlPrimoBisogno()
    {
        ElencoScadenze e;
        e.setCols(8);
        auto fonte = std::make_shared<FonteContata>(40);
        e.caricaRighe(fonte);
        QCOMPARE(e.rowCount(), 40);
        QCOMPARE(fonte->contate(), 0);

        QCOMPARE(e.data(e.index(10, 6)).toString(), QString(11, u'x'));
        QCOMPARE(e.data(e.index(10, 0), Qt::CheckStateRole), QVariant(Qt::Unchecked));
        QCOMPARE(e.data(e.index(9, 1), Qt::ForegroundRole), QVariant(QColor(Qt::red)));
        QCOMPARE(e.TextMatrix(10, 0), QVariant(true));
        QCOMPARE(e.testo(10, 7), QStringLiteral("109"));
        QCOMPARE(fonte->fatte[9], 1);
        QCOMPARE(fonte->fatte[10], 1);
        QCOMPARE(fonte->contate(), 2);

        e.setTextMatrix(21, 2, QStringLiteral("7,00")); // an unmade row edited keeps its other cells
        QCOMPARE(riga(e, 21), (QStringList{"unpaid", "21/01/2024", "7,00", "", "", ""}));
        e.setTextMatrix(22, 0, false);
        QCOMPARE(riga(e, 22), (QStringList{"unpaid", "22/01/2024", "21,00", "", "", ""}));
        e.AddItem(QStringLiteral("0\t31/12/2023"), 1);
        QCOMPARE(e.testo(1, 1), QStringLiteral("31/12/2023"));
        QCOMPARE(riga(e, 31), (QStringList{"paid", "30/01/2024", "29,00", "", "", ""}));
        e.rimuoviRiga(1);
        QCOMPARE(e.testo(30, 6), QString(30, u'x'));
        QCOMPARE(fonte->fatte[29], 1);
        QCOMPARE(fonte->contate(), 5);

        // Columns dropped go from the unmade rows too, and come back empty.
        e.setCols(3);
        e.setCols(8);
        QCOMPARE(e.testo(40, 2), QStringLiteral("39,00"));
        QCOMPARE(e.testo(40, 6), QString());
        QVERIFY(std::all_of(fonte->fatte.begin(), fonte->fatte.end(), [](int volte) { return volte == 1; }));
    }

    // The widest text of a column, among rows made and rows still in the source, the source's
    // measured without making them; a made row's text is measured as it is now.
    void rigaPiuLarga()
    {
        ElencoScadenze e;
        e.setCols(8);
        auto fonte = std::make_shared<FonteContata>(30);
        e.caricaRighe(fonte);
        const auto lunghezza = [](QStringView testo) { return qreal(testo.size()); };
        QCOMPARE(e.rigaPiuLarga(6, lunghezza), 29);
        QCOMPARE(e.rigaPiuLarga(2, lunghezza), 10); // "10,00", the first of the widest
        QCOMPARE(fonte->contate(), 0);
        e.setTextMatrix(30, 6, QStringLiteral("corta"));
        QCOMPARE(e.rigaPiuLarga(6, lunghezza), 28);
        e.setTextMatrix(3, 6, QString(40, u'y'));
        QCOMPARE(e.rigaPiuLarga(6, lunghezza), 2);
        QCOMPARE(fonte->contate(), 2);
        e.caricaRighe(std::vector<ElencoScadenze::RigaCaricata>{});
        QCOMPARE(e.rigaPiuLarga(6, lunghezza), -1);
    }

    // The document hosts hand instalments in and take them back; what does not read as a date or
    // an amount comes back empty, so that the writers skip a row without a due date.
    void daEVersoLeScadenze()
    {
        ElencoScadenze e;
        e.setCols(ElencoScadenze::ColonneScadenzario);
        e.setColWidth(3, 2000);
        std::vector<Scadenza> scadenze(3);
        scadenze[0].data = data("31/01/2024");
        scadenze[0].avere = Valuta::daCentesimi(3333);
        scadenze[1].data = data("29/02/2024");
        scadenze[1].dare = Valuta::daCentesimi(-125);
        scadenze[1].saldato = true;
        scadenze[1].dataPagamento = data("01/03/2024");
        scadenze[2].avere = Valuta::daCentesimi(0);
        e.caricaScadenze(scadenze);
        QCOMPARE(intestazioni(e), IntestazioniDocumento);
        QCOMPARE(e.Rows(), 4);
        QCOMPARE(riga(e, 1), (QStringList{"unpaid", "31/01/2024", "33,33", "", "33,33", ""}));
        QCOMPARE(riga(e, 2), (QStringList{"paid", "29/02/2024", "", "-1,25", "1,25", "01/03/2024"}));
        QCOMPARE(riga(e, 3), (QStringList{"unpaid", "", "0,00", "", "0,00", ""}));
        QVERIFY(e.scadenze() == scadenze);
        // The document layout: widths in twips, Dare keeping its own; amounts to the right.
        QCOMPARE((QList<int>{e.ColWidth(0), e.ColWidth(1), e.ColWidth(2), e.ColWidth(3), e.ColWidth(4), e.ColWidth(5)}),
                 (QList<int>{450, 1300, 1000, 2000, 1000, 1300}));
        QCOMPARE(e.ColAlignment(0), Qt::AlignLeft | Qt::AlignVCenter);
        for (int c = 1; c < 6; ++c)
            QCOMPARE(e.ColAlignment(c), Qt::AlignRight | Qt::AlignVCenter);

        e.setTextMatrix(1, 1, QStringLiteral("31/02/2024"));
        e.setTextMatrix(1, 2, QStringLiteral("x"));
        const auto lette = e.scadenze();
        QVERIFY(!lette[0].data.isValid());
        QVERIFY(!lette[0].avere.has_value());
    }

    // From the payment mode into the grid: the amounts go to Avere for register 1 and to Dare for
    // the others; a grid the user edited is left exactly as it is; no customer: headings only.
    void generaScadenze()
    {
        DatabaseDiProva database;
        database.apriComeConnessioneProgramma();
        ElencoScadenze e;
        e.setCols(ElencoScadenze::ColonneScadenzario);
        e.AddItem(QStringLiteral("-1\t01/01/2000\t5"));
        documenti::GeneraScadenze(e, QStringLiteral("6"), data("15/01/2005"), 1, Valuta::daCentesimi(10000));
        QCOMPARE(intestazioni(e), IntestazioniDocumento);
        QCOMPARE(e.Rows(), 3);
        QCOMPARE(riga(e, 1), (QStringList{"unpaid", "02/03/2005", "50,00", "", "50,00", ""}));
        QCOMPARE(riga(e, 2), (QStringList{"unpaid", "01/04/2005", "50,00", "", "50,00", ""}));

        documenti::GeneraScadenze(e, QStringLiteral("7"), data("15/01/2005"), 2, Valuta::daCentesimi(10000));
        QCOMPARE(e.Rows(), 4);
        QCOMPARE(riga(e, 3), (QStringList{"unpaid", "01/05/2005", "", "33,34", "-33,34", ""}));

        e.setModificato(true);
        e.setTextMatrix(0, 1, QStringLiteral("Mia"));
        documenti::GeneraScadenze(e, QStringLiteral("2"), data("15/01/2005"), 1, Valuta::daCentesimi(500));
        QCOMPARE(e.Rows(), 4);
        QCOMPARE(e.testo(0, 1), QStringLiteral("Mia"));
        QCOMPARE(riga(e, 3), (QStringList{"unpaid", "01/05/2005", "", "33,34", "-33,34", ""}));
        QVERIFY(e.Modificato()); // only the caller resets it

        e.setModificato(false);
        documenti::GeneraScadenze(e, QString(), data("15/01/2005"), 1, Valuta::daCentesimi(500));
        QCOMPARE(e.Rows(), 1);
        QCOMPARE(intestazioni(e), IntestazioniDocumento);
    }
};

QV_REGISTER_TEST(tst_ElencoScadenze);
#include "tst_ElencoScadenze.moc"
