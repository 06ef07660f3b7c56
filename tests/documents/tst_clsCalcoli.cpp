/*
 * Tests clsCalcoli, which sums a document's lines into VAT groups and gives the document's totals.
 * The helpers turn short strings such as "A 100,00" or "***" into RigaDettaglio lists. They also
 * print the groups and totals as text, so each data row reads as plain strings. Most tests give
 * the calculator its own code table. The last one gives none, so the calculator reads the
 * program's table from the context. The cases cover group order, per-group rounding of tax, a
 * refused sixth code or missing code with a full reset, and out-of-range group indexes raising
 * error 9. They also cover totals set by hand, which last only until the next Calcola.
 */
#include "support/DatabaseDiProva.h"
#include "support/TestRegistry.h"

#include "core/data/ContestoProgramma.h"
#include "core/data/clsTabellaCodiciIVA.h"
#include "core/data/modFunzioniComuni.h"
#include "documents/data/clsCalcoli.h"
#include "platform/Errore.h"

#include <QTest>

using documenti::clsCalcoli;
using documenti::RigaDettaglio;
using namespace testsupport;

namespace {

// F has the same rate as A: two groups at 22 %.
const std::vector<VoceCodiceIva> Codici = {
    {QStringLiteral("A"), 22, QStringLiteral("IVA ordinaria 22%"), 1},
    {QStringLiteral("B"), 10, QStringLiteral("IVA ridotta 10%"), 2},
    {QStringLiteral("C"), 5, QStringLiteral("IVA ridotta 5%"), 3},
    {QStringLiteral("D"), 4, QStringLiteral("IVA minima 4%"), 4},
    {QStringLiteral("E"), 0, QStringLiteral("Esente IVA"), 5},
    {QStringLiteral("F"), 22, QStringLiteral("Vecchia ordinaria"), 6},
};

// Parses an amount in the program's format. A row that cannot be read stops the whole run with
// qFatal, because the data table itself is broken.
Valuta importo(const QString &testo)
{
    const auto letto = modFunzioniComuni::LeggiImporto(testo);
    if (!letto)
        qFatal("not an amount: %s", qPrintable(testo));
    return *letto;
}

// Formats through FormattaValuta, so the expected strings use the program's own form, for example
// "1.000,00".
QString testo(Valuta v)
{
    return modFunzioniComuni::FormattaValuta(QVariant::fromValue(v));
}

// "A 100,00" is an article line of that code and total; "***" a descriptive line.
std::vector<RigaDettaglio> righe(const QStringList &descritte)
{
    std::vector<RigaDettaglio> elenco;
    int numero = 0;
    for (const QString &d : descritte) {
        RigaDettaglio riga;
        ++numero;
        if (d == QLatin1String("***")) {
            // Keys are "c<n>" for descriptive lines and "r<n>" for articles, where n counts every
            // line, so no two keys clash.
            riga.chiave = QStringLiteral("c%1").arg(numero);
            riga.idArticolo = RigaDettaglio::Descrittiva;
            riga.codice = d;
            riga.descrizione = QStringLiteral("Trasporto compreso nel prezzo");
            riga.codiceIva = QStringLiteral(" ");
        } else {
            // Splitting on one space gives code and amount. " 5,00" gives an empty code, which the
            // "no code" row relies on.
            const QStringList parti = d.split(QLatin1Char(' '));
            riga.chiave = QStringLiteral("r%1").arg(numero);
            riga.idArticolo = numero;
            riga.codice = QStringLiteral("ART%1").arg(numero);
            riga.codiceIva = parti[0];
            riga.totale = importo(parti[1]);
        }
        elenco.push_back(riga);
    }
    return elenco;
}

// The used groups as "code rate taxable tax total", then whether the rest are free and empty.
QStringList gruppi(const clsCalcoli &calcoli)
{
    QStringList usati;
    // Groups are numbered from 1 and riepilogo() is indexed from 0, hence i - 1. A group without a
    // code must be entirely zero, so leftovers from an earlier Calcola show up as "free group n
    // not empty".
    for (int i = 1; i <= documenti::NumeroGruppiIva; ++i) {
        const auto &g = calcoli.riepilogo()[std::size_t(i - 1)];
        if (calcoli.GetCodiceAliquotaIVA(i).isEmpty()) {
            if (g.AliquotaIva != 0 || !g.Descrizione.isEmpty() || !g.Imponibile.isZero() || !g.Imposta.isZero()
                || !g.Totale.isZero())
                usati << QStringLiteral("free group %1 not empty").arg(i);
            continue;
        }
        // Checks that total equals taxable plus tax in each used group. Only when it fails does a
        // line about it appear.
        if (g.Totale != g.Imponibile + g.Imposta)
            usati << QStringLiteral("group %1: total is not taxable + tax").arg(i);
        usati << QStringLiteral("%1 %2 %3 %4").arg(calcoli.GetCodiceAliquotaIVA(i)).arg(calcoli.GetAliquotaIVA(i))
                     .arg(testo(calcoli.GetImponibile(i)), testo(calcoli.GetImportoIVA(i)));
    }
    return usati;
}

QString totali(const clsCalcoli &c)
{
    return QStringLiteral("%1 righe, voci %2, imponibile %3, imposta %4, documento %5")
        .arg(c.NumeroRigheValide())
        .arg(testo(c.TotaleImportoVoci()), testo(c.TotaleImportoImponibile()), testo(c.TotaleImportoImposta()),
             testo(c.TotaleImportoDocumento()));
}

// What totali prints for a calculator that has no valid line.
const QString Vuoto = QStringLiteral("0 righe, voci 0,00, imponibile 0,00, imposta 0,00, documento 0,00");

} // namespace

class tst_clsCalcoli : public QObject
{
    Q_OBJECT

private slots:
    void riepilogo_data()
    {
        QTest::addColumn<QStringList>("linee");
        QTest::addColumn<QStringList>("attesi");
        QTest::addColumn<QString>("attesiTotali");

        QTest::newRow("no lines") << QStringList() << QStringList() << Vuoto;
        QTest::newRow("only descriptive lines") << QStringList{"***", "***"} << QStringList() << Vuoto;
        // B opens group 1 because it comes first. The descriptive line is not counted in "3
        // righe". The taxes are 15,00 × 10 % = 1,50 and 20,00 × 22 % = 4,40, which add to 5,90.
        QTest::newRow("groups in order of first appearance")
            << QStringList{"B 10,00", "***", "A 20,00", "B 5,00"} << QStringList{"B 10 15,00 1,50", "A 22 20,00 4,40"}
            << "3 righe, voci 35,00, imponibile 35,00, imposta 5,90, documento 40,90";
        QTest::newRow("two rates")
            << QStringList{"A 100,00", "B 50,00"} << QStringList{"A 22 100,00 22,00", "B 10 50,00 5,00"}
            << "2 righe, voci 150,00, imponibile 150,00, imposta 27,00, documento 177,00";
        // The two C lines merge into 2.000,00 at 5 %, which gives 100,00. The five distinct codes
        // fill every group.
        QTest::newRow("five codes")
            << QStringList{"A 1.000,00", "B 1.000,00", "C 1.000,00", "D 1.000,00", "E 1.000,00", "C 1.000,00"}
            << QStringList{"A 22 1.000,00 220,00", "B 10 1.000,00 100,00", "C 5 2.000,00 100,00", "D 4 1.000,00 40,00",
                           "E 0 1.000,00 0,00"}
            << "6 righe, voci 6.000,00, imponibile 6.000,00, imposta 460,00, documento 6.460,00";
        QTest::newRow("exempt at 0%") << QStringList{"E 123,45"} << QStringList{"E 0 123,45 0,00"}
                                      << "1 righe, voci 123,45, imponibile 123,45, imposta 0,00, documento 123,45";
        // 0,011 is 0,01: each group's tax is rounded, and the totals add the rounded taxes.
        QTest::newRow("tax of 0,05 at 22%") << QStringList{"A 0,05"} << QStringList{"A 22 0,05 0,01"}
                                            << "1 righe, voci 0,05, imponibile 0,05, imposta 0,01, documento 0,06";
        // F has A's rate but gets its own group because groups go by code. Each group rounds 0,011
        // to 0,01, so the document's tax is 0,02.
        QTest::newRow("two groups of 0,05 at 22%")
            << QStringList{"A 0,05", "F 0,05"} << QStringList{"A 22 0,05 0,01", "F 22 0,05 0,01"}
            << "2 righe, voci 0,10, imponibile 0,10, imposta 0,02, documento 0,12";
        // On the group's whole amount: 0,09 x 22 % = 0,0198, not three times 0,0066 rounded to 0,01.
        QTest::newRow("tax on the whole group")
            << QStringList{"A 0,03", "A 0,03", "A 0,03"} << QStringList{"A 22 0,09 0,02"}
            << "3 righe, voci 0,09, imponibile 0,09, imposta 0,02, documento 0,11";
        // 0,025 goes away from zero, not to the even cent.
        QTest::newRow("half a cent") << QStringList{"B 0,25"} << QStringList{"B 10 0,25 0,03"}
                                     << "1 righe, voci 0,25, imponibile 0,25, imposta 0,03, documento 0,28";
        // Rounding away from zero holds for negatives too. Group A is -100,05 × 22 % = -22,011,
        // which gives -22,01. Group B is -0,025, which gives -0,03. Together that is -22,04.
        QTest::newRow("credit note")
            << QStringList{"A -100,00", "B -0,25", "A -0,05"} << QStringList{"A 22 -100,05 -22,01", "B 10 -0,25 -0,03"}
            << "3 righe, voci -100,30, imponibile -100,30, imposta -22,04, documento -122,34";
        QTest::newRow("a return within an invoice")
            << QStringList{"A 100,00", "A -30,00"} << QStringList{"A 22 70,00 15,40"}
            << "2 righe, voci 70,00, imponibile 70,00, imposta 15,40, documento 85,40";
        // A zero line still opens its group, here D at 4 % ahead of A.
        QTest::newRow("a line of 0 opens its group")
            << QStringList{"D 0,00", "A 10,00"} << QStringList{"D 4 0,00 0,00", "A 22 10,00 2,20"}
            << "2 righe, voci 10,00, imponibile 10,00, imposta 2,20, documento 12,20";
        // Codes are compared exactly, so "a" is not A. It is missing from the table, so it gets
        // rate 0 and no tax.
        QTest::newRow("codes compare exactly")
            << QStringList{"A 10,00", "a 10,00"} << QStringList{"A 22 10,00 2,20", "a 0 10,00 0,00"}
            << "2 righe, voci 20,00, imponibile 20,00, imposta 2,20, documento 22,20";
        QTest::newRow("a code not in the table") << QStringList{"Z 10,00"} << QStringList{"Z 0 10,00 0,00"}
                                                 << "1 righe, voci 10,00, imponibile 10,00, imposta 0,00, documento 10,00";
    }
    void riepilogo()
    {
        QFETCH(QStringList, linee);
        QFETCH(QStringList, attesi);
        QFETCH(QString, attesiTotali);
        // Five groups are filled first. The second Calcola must replace every one of them, not
        // merge into them.
        clsCalcoli calcoli(Codici);
        // A stale result of other lines must not survive.
        calcoli.Calcola(righe({"C 999,99", "D 1,00", "B 3,00", "A 2,00", "E 7,00"}));
        calcoli.Calcola(righe(linee));
        QCOMPARE(gruppi(calcoli), attesi);
        QCOMPARE(totali(calcoli), attesiTotali);
    }

    // Descriptions follow group order. Z is missing from the table, so group 3 has an empty
    // description, and the unused group 4 has one too.
    void descrizioni()
    {
        clsCalcoli calcoli(Codici);
        calcoli.Calcola(righe({"E 1,00", "A 1,00", "Z 1,00"}));
        QCOMPARE(calcoli.GetDescrizioneAliquotaIva(1), QStringLiteral("Esente IVA"));
        QCOMPARE(calcoli.GetDescrizioneAliquotaIva(2), QStringLiteral("IVA ordinaria 22%"));
        QCOMPARE(calcoli.GetDescrizioneAliquotaIva(3), QString());
        QCOMPARE(calcoli.GetDescrizioneAliquotaIva(4), QString());
    }

    // A sixth code, or an article line without a code, is refused; the calculator is then left as
    // for a document without lines, whatever the earlier lines and the previous result gave.
    void righeRifiutate_data()
    {
        QTest::addColumn<QStringList>("linee");
        QTest::addColumn<int>("numero");
        QTest::addColumn<QString>("parola");
        // The sixth distinct code arrives after five groups are full. The error quotes that code,
        // here "F", and A 2,00 before it is not a new code.
        QTest::newRow("sixth code") << QStringList{"A 1,00", "B 1,00", "C 1,00", "D 1,00", "E 1,00", "A 2,00", "F 1,00", "B 1,00"}
                                    << clsCalcoli::ErroreIndice << "\"F\"";
        QTest::newRow("sixth code after descriptive lines")
            << QStringList{"***", "E 1,00", "D 1,00", "***", "C 1,00", "B 1,00", "A 1,00", "Z 0,00"}
            << clsCalcoli::ErroreIndice << "\"Z\"";
        // The line number in the message counts descriptive lines, so " 5,00" is "riga 3".
        QTest::newRow("no code") << QStringList{"A 1,00", "***", " 5,00"} << clsCalcoli::ErroreCodiceMancante << "riga 3";
    }
    void righeRifiutate()
    {
        QFETCH(QStringList, linee);
        QFETCH(int, numero);
        QFETCH(QString, parola);
        clsCalcoli calcoli(Codici);
        // A valid earlier result is in place, so the test can see a refusal clear it instead of
        // keeping it.
        calcoli.Calcola(righe({"A 100,00", "B 50,00"}));
        try {
            calcoli.Calcola(righe(linee));
            QFAIL("the lines were accepted");
        } catch (const Errore &errore) {
            QCOMPARE(errore.numero(), numero);
            QVERIFY2(errore.descrizione().contains(parola), qPrintable(errore.descrizione()));
        }
        // After the throw, the calculator must look like one fed a document with no lines.
        QCOMPARE(gruppi(calcoli), QStringList());
        QCOMPARE(totali(calcoli), Vuoto);
        // and the next document is computed as usual
        calcoli.Calcola(righe({"A 100,00", "B 50,00"}));
        QCOMPARE(totali(calcoli), QStringLiteral("2 righe, voci 150,00, imponibile 150,00, imposta 27,00, documento 177,00"));
    }

    void indiceFuoriIntervallo_data()
    {
        QTest::addColumn<int>("indice");
        QTest::newRow("0") << 0;
        QTest::newRow("6") << 6;
        QTest::newRow("-1") << -1;
    }
    void indiceFuoriIntervallo()
    {
        QFETCH(int, indice);
        clsCalcoli calcoli(Codici);
        // All five groups are filled, so only the index decides the error. The data rows cover 0,
        // 6 and -1.
        calcoli.Calcola(righe({"A 1,00", "B 1,00", "C 1,00", "D 1,00", "E 1,00"}));
        const std::vector<std::function<void()>> getter = {
            [&] { calcoli.GetAliquotaIVA(indice); },
            [&] { calcoli.GetImportoIVA(indice); },
            [&] { calcoli.GetImponibile(indice); },
            [&] { calcoli.GetDescrizioneAliquotaIva(indice); },
            [&] { calcoli.GetCodiceAliquotaIVA(indice); },
        };
        for (std::size_t i = 0; i < getter.size(); ++i) {
            try {
                getter[i]();
                QFAIL(qPrintable(QStringLiteral("getter %1 answered for group %2").arg(i).arg(indice)));
            } catch (const Errore &errore) {
                // Each of the five getters must raise Errore number 9 for any index outside 1 to
                // 5.
                QCOMPARE(errore.numero(), 9);
            }
        }
        // The limits 1 and 5 still answer after the errors.
        QCOMPARE(calcoli.GetCodiceAliquotaIVA(5), QStringLiteral("E"));
        QCOMPARE(calcoli.GetCodiceAliquotaIVA(1), QStringLiteral("A"));
    }

    void primaDelCalcoloESovrascritture()
    {
        clsCalcoli calcoli(Codici);
        // Before any Calcola the totals are zero and every group is free.
        QCOMPARE(totali(calcoli), Vuoto);
        QCOMPARE(gruppi(calcoli), QStringList());
        calcoli.Calcola(righe({"A 100,00"}));
        // The setters replace the tax and document totals only. Imponibile and the group taxes
        // keep their computed values until the next Calcola recomputes everything.
        calcoli.setTotaleImportoImposta(Valuta::daEuro(1));
        calcoli.setTotaleImportoDocumento(Valuta::daEuro(2));
        QCOMPARE(totali(calcoli), QStringLiteral("1 righe, voci 100,00, imponibile 100,00, imposta 1,00, documento 2,00"));
        QCOMPARE(calcoli.GetImportoIVA(1), Valuta::daEuro(22)); // the groups keep their own
        calcoli.Calcola(righe({"A 100,00"}));
        QCOMPARE(totali(calcoli), QStringLiteral("1 righe, voci 100,00, imponibile 100,00, imposta 22,00, documento 122,00"));
    }

    // Without codes of its own the calculator reads the program's VAT table at each Calcola.
    void tabellaDelProgramma()
    {
        // The test database gets an extra code G at 9 %. A at 22 % and its description are
        // expected from the table's other rows.
        DatabaseDiProva database(QStringLiteral(
            "INSERT INTO TabellaCodiciIva (IDCodiceIva, CodiceIva, AliquotaIva, Descrizione) VALUES (6, 'G', 9, 'Vecchia ridotta');"));
        database.apriComeConnessioneProgramma();
        clsCalcoli calcoli;
        // With no table in the context, an article line makes Calcola throw. A document of
        // descriptive lines needs no lookup, so it passes.
        contesto().tabellaIva.reset();
        QVERIFY_THROWS_EXCEPTION(Errore, calcoli.Calcola(righe({"A 1,00"})));
        calcoli.Calcola(righe({"***"})); // no article line, nothing to look up

        contesto().tabellaIva = std::make_unique<clsTabellaCodiciIVA>();
        // G takes 9 % from the table, so 100,00 gives 9,00 of tax. H is not in the table, so it
        // gets rate 0.
        calcoli.Calcola(righe({"G 100,00", "A 10,00", "H 1,00"}));
        QCOMPARE(gruppi(calcoli), (QStringList{"G 9 100,00 9,00", "A 22 10,00 2,20", "H 0 1,00 0,00"}));
        QCOMPARE(calcoli.GetDescrizioneAliquotaIva(1), QStringLiteral("Vecchia ridotta"));
        QCOMPARE(calcoli.GetDescrizioneAliquotaIva(2), QStringLiteral("IVA ordinaria 22%"));

        // AddCodiceIVA is expected to return -1 here. H at 12 % is then seen by the next Calcola:
        // 1,00 × 12 % = 0,12. So the table is read at each call, not kept.
        QCOMPARE(contesto().tabellaIva->AddCodiceIVA(QStringLiteral("H"), 12, QStringLiteral("Nuova")), -1);
        calcoli.Calcola(righe({"H 1,00"}));
        QCOMPARE(gruppi(calcoli), QStringList{"H 12 1,00 0,12"});
        QCOMPARE(calcoli.GetDescrizioneAliquotaIva(1), QStringLiteral("Nuova"));
        // Clears the shared context so later tests do not find this table.
        contesto().tabellaIva.reset();
    }
};

QV_REGISTER_TEST(tst_clsCalcoli);
#include "tst_clsCalcoli.moc"
