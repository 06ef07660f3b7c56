#include "ImportiDigitati.h"

#include "ComandiFinestra.h"
#include "DialoghiScriptati.h"
#include "GestiUtente.h"

#include "core/data/modFunzioniComuni.h"
#include "documents/GrigliaScadenze.h"
#include "documents/data/ElencoScadenze.h"

#include <QApplication>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTableView>
#include <QTest>

namespace testsupport {

namespace {

const QString Rifiutato = QStringLiteral("rifiutato");
const QString Parte5 = QStringLiteral("parte 5");

// The amount `mostrato` ("41,72") with its whole units replaced by `unita`.
double conLeUnita(const QString &mostrato, const QString &unita)
{
    QString testo = mostrato;
    static const QRegularExpression primeCifre(QStringLiteral("^-?[\\d.]+"));
    testo.replace(primeCifre, unita);
    const auto importo = modFunzioniComuni::LeggiImporto(testo);
    return importo ? importo->comeDouble() : -1;
}

} // namespace

void righeImportiDigitati(TipoImporto tipo)
{
    const bool numeroIntero = tipo == TipoImporto::NumeroIntero;
    QTest::addColumn<int>("gesto");
    QTest::addColumn<QString>("testo");
    QTest::addColumn<bool>("incollato");
    QTest::addColumn<QString>("esito");
    for (const Gesto gesto : {Gesto::DoppioClic, Gesto::DueDoppiClic, Gesto::DoppioClicSullUltima, Gesto::SelezioneParziale}) {
        // Every double-click selects the whole amount; Shift+Right its whole units alone (all of a
        // whole number's two digits). A whole number refuses the third digit typed over it: the two
        // typed stay, beyond the largest it takes.
        const bool tutto = gesto != Gesto::SelezioneParziale;
        const QString intero = numeroIntero ? Rifiutato + QStringLiteral(" 12") : tutto ? QStringLiteral("1234.56") : Rifiutato;
        QTest::addRow("%s, 1234,56 typed", nomeGesto(gesto)) << int(gesto) << "1234,56" << false << intero;
        QTest::addRow("%s, 5 typed", nomeGesto(gesto)) << int(gesto) << "5" << false << (tutto ? QStringLiteral("5") : Parte5);
        const QString incollato = tipo == TipoImporto::Importo && tutto ? QStringLiteral("1234.56") : Rifiutato;
        QTest::addRow("%s, 1.234,56 pasted", nomeGesto(gesto)) << int(gesto) << "1.234,56" << true << incollato;
    }
}

ImportoInProva avereDellaGriglia(GrigliaScadenze *griglia, int riga)
{
    const int colonna = documenti::ElencoScadenze::ColAvere;
    auto *vista = controllo<QTableView>(griglia, QStringLiteral("Griglia"));
    doppioClic(vista->viewport(), vista->visualRect(vista->model()->index(riga, colonna)).center());
    ImportoInProva prova;
    prova.casella = [griglia, colonna] { return testsupport::casella(griglia, QStringLiteral("casella_%1").arg(colonna)); };
    prova.rifiuto = QStringLiteral("Attenzione! Il campo \"Avere\" non accetta");
    return prova;
}

void provaImportoDigitato(const ImportoInProva &casella, DialoghiScriptati &dialoghi)
{
    QFETCH(int, gesto);
    QFETCH(QString, testo);
    QFETCH(bool, incollato);
    QFETCH(QString, esito);
    QLineEdit *box = casella.casella();
    QVERIFY(box && box->isVisible());
    const double memorizzatoPrima = casella.memorizzato();
    const QString mostrato = box->text();
    const auto prima = modFunzioniComuni::LeggiImporto(mostrato);
    QVERIFY2(prima, qPrintable(mostrato));
    fai(Gesto(gesto), box);
    if (incollato)
        incollaTesto(box, testo);
    else
        digitaDiSeguito(testo); // every key ahead of a message it may bring, as a quick typist's
    QCoreApplication::processEvents();
    casella.registra();
    QCoreApplication::processEvents();
    if (esito.startsWith(Rifiutato)) {
        QVERIFY2(!dialoghi.messaggi.isEmpty(), "no message");
        QVERIFY2(dialoghi.messaggi.first().testo.startsWith(casella.rifiuto), qPrintable(dialoghi.messaggi.first().testo));
        if (dialoghi.messaggi.size() == 1 && !casella.riuscita.isEmpty()) {
            // Refused by the action, which it held back: nothing stored, the box with the keyboard
            // and its text selected, for correction.
            QCOMPARE(casella.memorizzato(), memorizzatoPrima);
            QCOMPARE(QApplication::focusWidget(), box);
            QCOMPARE(box->selectedText(), box->text());
            return;
        }
        // Refused as it was typed: the action stores what the box kept.
        const QString resta = esito.mid(Rifiutato.size()).trimmed();
        QCOMPARE(dialoghi.testi().mid(1), casella.riuscita);
        QCOMPARE(casella.memorizzato(), resta.isEmpty() ? prima->comeDouble() : resta.toDouble());
        return;
    }
    QCOMPARE(dialoghi.testi(), casella.riuscita);
    QCOMPARE(casella.memorizzato(), esito == Parte5 ? conLeUnita(mostrato, QStringLiteral("5")) : esito.toDouble());
}

} // namespace testsupport
