/*
 * Checks the VAT summary built from document lines. Each case feeds lines to clsCalcoli with the
 * four codes below and runs Calcola. It then passes the result to TestoDettagliIva and compares
 * the text column by column. The heading is checked against the columns it stands over. The text
 * is then shown in frmDettagliIVA, directly through setDettagli and through the static Mostra.
 * Lines end in "\r\n" in the built text and appear with "\n" alone in the window's box.
 */
#include "support/ComandiFinestra.h"
#include "support/ProssimaModale.h"
#include "support/TestRegistry.h"

#include "core/data/modFunzioniComuni.h"
#include "documents/data/DettagliIva.h"
#include "documents/data/clsCalcoli.h"
#include "documents/frmDettagliIVA.h"

#include <QFontMetricsF>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

Q_DECLARE_METATYPE(documenti::RigaDettaglio)

using documenti::clsCalcoli;
using documenti::RigaDettaglio;
using namespace testsupport;

namespace {

// The codes the calculations know. A line whose code is not here, like "Z" below, still forms its
// own group, with rate 0% and an empty description.
const std::vector<VoceCodiceIva> Codici = {
    {QStringLiteral("A"), 22, QStringLiteral("IVA ordinaria 22%"), 1},
    {QStringLiteral("B"), 10, QStringLiteral("IVA ridotta 10%"), 2},
    {QStringLiteral("C"), 5, QStringLiteral("IVA ridotta 5%"), 3},
    {QStringLiteral("E"), 0, QStringLiteral("Esente IVA"), 5},
};

RigaDettaglio riga(const QString &codiceIva, const QString &totale)
{
    RigaDettaglio r;
    r.idArticolo = 1;
    r.codiceIva = codiceIva;
    // The optional is dereferenced without a check, so every amount passed in must read as an
    // Italian amount.
    r.totale = *modFunzioniComuni::LeggiImporto(totale);
    return r;
}

// A descriptive line with a blank VAT code; the first case shows such a line forms no group.
RigaDettaglio descrittiva()
{
    RigaDettaglio r;
    r.idArticolo = RigaDettaglio::Descrittiva;
    r.codice = QStringLiteral("***");
    r.codiceIva = QStringLiteral(" ");
    return r;
}

} // namespace

class tst_DettagliIva : public QObject
{
    Q_OBJECT

private slots:
    void testo_data()
    {
        QTest::addColumn<std::vector<RigaDettaglio>>("righe");
        QTest::addColumn<QStringList>("attese");
        // With no group at all the text is empty, not a lone "\r\n".
        QTest::newRow("no groups: no line") << std::vector<RigaDettaglio>{descrittiva()} << QStringList();
        // 60,00 + 40,00 make one group of 100,00; 22% of it gives 22,00. The 17-character
        // description is cut to its first 15, "IVA ordinaria 2".
        QTest::newRow("description cut to 15")
            << std::vector<RigaDettaglio>{riga("A", "60,00"), descrittiva(), riga("A", "40,00")}
            << QStringList{"A   22%  IVA ordinaria 2         100,00          22,00"};
        // Groups keep the order in which their codes first appear (E, B, Z), not the code order.
        // -0,25 at 10% is -0,025, shown as -0,03.
        QTest::newRow("groups in order, negative amounts")
            << std::vector<RigaDettaglio>{riga("E", "12.345.678,90"), riga("B", "-0,25"), riga("Z", "1,00")}
            << QStringList{"E   0%   Esente IVA       12.345.678,90           0,00",
                           "B   10%  IVA ridotta 10%          -0,25          -0,03",
                           "Z   0%                             1,00           0,00"};
        // 1.000.000.000,00 has 16 characters: shown whole, the line two longer.
        QTest::newRow("amount never cut") << std::vector<RigaDettaglio>{riga("C", "1.000.000.000,00")}
                                          << QStringList{"C   5%   IVA ridotta 5%  1.000.000.000,00  50.000.000,00"};
    }
    void testo()
    {
        QFETCH(std::vector<RigaDettaglio>, righe);
        QFETCH(QStringList, attese);
        clsCalcoli calcoli(Codici);
        calcoli.Calcola(righe);
        const QString t = documenti::TestoDettagliIva(calcoli);
        // Each line ends in "\r\n", including the last.
        QCOMPARE(t, attese.isEmpty() ? QString() : attese.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"));
        for (const QString &linea : attese)
            QCOMPARE(linea.size(), linea.contains(QStringLiteral("1.000.000.000")) ? 56 : 54);
    }

    // The heading's words stand over their columns (the rate's under "Val.").
    void intestazione()
    {
        const QString &titolo = documenti::IntestazioneDettagliIva;
        QCOMPARE(titolo, QStringLiteral("C.  Val. Descrizione         Imponibile       Imposta"));
        // Positions 4 and 9 are where the rate and the description start in each line. The taxable
        // amount ends at 39, as "Imponibile" does.
        QCOMPARE(titolo.indexOf(QStringLiteral("Val.")), 4);
        QCOMPARE(titolo.indexOf(QStringLiteral("Descrizione")), 9);
        QCOMPARE(titolo.indexOf(QStringLiteral("Imponibile")) + 10, 39);
    }

    void finestra()
    {
        clsCalcoli calcoli(Codici);
        calcoli.Calcola({riga("A", "100,00"), riga("B", "50,00")});
        const QString t = documenti::TestoDettagliIva(calcoli);

        frmDettagliIVA dettagli;
        dettagli.setDettagli(t);
        dettagli.show();
        QCOMPARE(dettagli.windowTitle(), QStringLiteral("Dettagli IVA"));
        QVERIFY(dettagli.isModal());
        auto *testo = controllo<QPlainTextEdit>(&dettagli, QStringLiteral("txtDettagli"));
        auto *titolo = controllo<QLabel>(&dettagli, QStringLiteral("lblTitolo"));
        auto *chiudi = controllo<QPushButton>(&dettagli, QStringLiteral("cmdDocumento"));
        QCOMPARE(titolo->text(), documenti::IntestazioneDettagliIva);
        QCOMPARE(chiudi->text(), QStringLiteral("&Chiudi"));
        QVERIFY(testo->isReadOnly());
        // The "\r\n" of the built text reaches the box as "\n".
        QCOMPARE(testo->toPlainText(), QStringLiteral("A   22%  IVA ordinaria 2         100,00          22,00\n"
                                                      "B   10%  IVA ridotta 10%          50,00           5,00\n"));
        // The columns line up under the heading: every character of the heading and of the text
        // advances as far, in the label and in the box alike (whatever the font's pitch flag says).
        const QFontMetricsF metricheTitolo(titolo->font());
        const QFontMetricsF metricheTesto(testo->font());
        // The advance of '0' is the pitch every other character must match within 0.02 pixels, in
        // both the label's font and the box's.
        const qreal passo = metricheTesto.horizontalAdvance(QLatin1Char('0'));
        QVERIFY(passo > 0);
        // Accented vowels are added because descriptions may hold them, and a wider glyph would
        // shift the columns after it.
        for (const QChar c : documenti::IntestazioneDettagliIva + t + QStringLiteral("àèéìòù")) {
            if (c == u'\r' || c == u'\n')
                continue;
            QVERIFY2(qAbs(metricheTesto.horizontalAdvance(c) - passo) < 0.02, qPrintable(QString(c)));
            QVERIFY2(qAbs(metricheTitolo.horizontalAdvance(c) - passo) < 0.02, qPrintable(QString(c)));
        }
        // Room for a whole line without scrolling sideways.
        QCoreApplication::processEvents();
        QCOMPARE(testo->horizontalScrollBar()->maximum(), 0);

        // The close button only hides the form.
        premi(&dettagli, QStringLiteral("cmdDocumento"));
        QVERIFY(!dettagli.isVisible());
    }

    // As the document windows open it: modal, with their text, gone once closed.
    void mostraModale()
    {
        QString mostrato;
        QString titolo;
        // The handler runs on the next modal window. It reads the title and text while the window
        // is open and closes it with its own button.
        ProssimaModale utente([&](QWidget *finestra) {
            titolo = finestra->windowTitle();
            mostrato = controllo<QPlainTextEdit>(finestra, QStringLiteral("txtDettagli"))->toPlainText();
            premi(finestra, QStringLiteral("cmdDocumento"));
        });
        frmDettagliIVA::Mostra(QStringLiteral("E   0%   Esente IVA                 1,00           0,00\r\n"));
        // Without this the comparisons below could pass on strings the handler never filled.
        QVERIFY(utente.eseguita());
        QCOMPARE(titolo, QStringLiteral("Dettagli IVA"));
        QCOMPARE(mostrato, QStringLiteral("E   0%   Esente IVA                 1,00           0,00\n"));
    }
};

QV_REGISTER_TEST(tst_DettagliIva);
#include "tst_DettagliIva.moc"
