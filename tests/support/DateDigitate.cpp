#include "DateDigitate.h"

#include "ComandiFinestra.h"
#include "DialoghiScriptati.h"
#include "GestiUtente.h"
#include "TastiDiModifica.h"

#include "documents/GrigliaScadenze.h"
#include "documents/data/ElencoScadenze.h"
#include "documents/data/TestoData.h"

#include <QApplication>
#include <QDateEdit>
#include <QLineEdit>
#include <QTableView>
#include <QRegularExpression>
#include <QTest>

namespace testsupport {

namespace {

const QString Rifiutata = QStringLiteral("rifiutata");
const QString Giorno20 = QStringLiteral("giorno 20");
// What the rows that begin with a refusal type first: short, so that the box reads it when it is
// asked to (Enter, the action), not as its last key is typed.
const QString DataInesistente = QStringLiteral("31/02/26");

// The control that has the keyboard while the user types in `testo`: a date box's line passes it to
// the box.
QWidget *conLaTastiera(QLineEdit *testo)
{
    return testo->focusProxy() ? testo->focusProxy() : testo;
}

// The date a box shows ("15/01/2005"), ISO; "" for none.
QString iso(const QString &mostrato)
{
    const std::optional<QDate> data = documenti::LeggiData(mostrato);
    return data ? data->toString(Qt::ISODate) : QString();
}

void lasciaFinire()
{
    // A refusal is told once the key or the focus change that brought it is over.
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
}

} // namespace

void righeDateDigitate()
{
    QTest::addColumn<int>("gesto");
    QTest::addColumn<QString>("digitato");
    QTest::addColumn<QString>("esito");
    for (const Gesto gesto : {Gesto::ClicInMezzo, Gesto::ClicSullaPrima, Gesto::DoppioClic, Gesto::DueDoppiClic,
                              Gesto::Frecce, Gesto::DopoUnRifiuto}) {
        // A number alone changes the day where the day alone is selected; typed at a caret it is
        // the whole text typed, and no date.
        const bool giornoScelto = gesto == Gesto::DoppioClic || gesto == Gesto::DueDoppiClic || gesto == Gesto::DopoUnRifiuto;
        const std::pair<const char *, QString> righe[] = {
            {"15/11/2026", QStringLiteral("2026-11-15")},
            {"1/2/27", QStringLiteral("2027-02-01")},
            {"31/02/2026", Rifiutata},
            // The point separates as the slash and the dash do.
            {"5.3.2027", QStringLiteral("2027-03-05")},
            {"20", giornoScelto ? Giorno20 : Rifiutata},
        };
        for (const auto &[digitato, esito] : righe)
            QTest::addRow("%s, %s", nomeGesto(gesto), digitato) << int(gesto) << QString::fromLatin1(digitato) << esito;
    }
}

QString conIlGiorno(const QString &mostrato, const QString &giorno)
{
    QString testo = mostrato;
    static const QRegularExpression primeCifre(QStringLiteral("^\\d+"));
    return iso(testo.replace(primeCifre, giorno));
}

QString dataInesistente(const QString &digitato, const QString &mostrato)
{
    return QStringLiteral("La data \"%1\" non esiste: resta il %2.").arg(digitato, mostrato);
}

DataInProva cellaDellaGriglia(GrigliaScadenze *griglia, int riga, int colonna)
{
    auto *vista = controllo<QTableView>(griglia, QStringLiteral("Griglia"));
    doppioClic(vista->viewport(), vista->visualRect(vista->model()->index(riga, colonna)).center());
    DataInProva prova;
    prova.testo = [griglia, colonna]() -> QLineEdit * {
        if (colonna == documenti::ElencoScadenze::ColScadenza)
            return controllo<QDateEdit>(griglia, QStringLiteral("DTPicker1_1"))->findChild<QLineEdit *>();
        return casella(griglia, QStringLiteral("casella_%1").arg(colonna));
    };
    prova.leggi = [] { premi(Qt::Key_Return); };
    prova.rifiuto = dataInesistente;
    return prova;
}

void provaDataDigitata(const DataInProva &casella, DialoghiScriptati &dialoghi)
{
    QFETCH(int, gesto);
    QFETCH(QString, digitato);
    QFETCH(QString, esito);
    QLineEdit *testo = casella.testo();
    QVERIFY(testo && testo->isVisible());
    const QString memorizzataPrima = casella.memorizzata();
    const QString mostratoPrima = testo->text();
    fai(Gesto(gesto), testo, [&] {
        selezionaTutto(conLaTastiera(testo));
        digita(DataInesistente);
        casella.leggi();
        lasciaFinire();
    });
    if (Gesto(gesto) == Gesto::DopoUnRifiuto) {
        QCOMPARE(dialoghi.testi(), QStringList{casella.rifiuto(DataInesistente, mostratoPrima)});
        dialoghi.messaggi.clear();
    }
    QVERIFY2(dialoghi.messaggi.isEmpty(), qPrintable(dialoghi.testi().join(QLatin1Char('\n'))));
    const QString mostrato = testo->text();
    digita(digitato);
    lasciaFinire();
    if (!dialoghi.messaggi.isEmpty()) {
        // Refused as its last key was typed (a date typed whole reads at once): the box shows the
        // date it kept, with the keyboard, and the action stores that one.
        QCOMPARE(esito, Rifiutata);
        QCOMPARE(dialoghi.testi(), QStringList{casella.rifiuto(digitato, mostrato)});
        QCOMPARE(testo->text(), mostrato);
        QCOMPARE(QApplication::focusWidget(), conLaTastiera(testo));
        dialoghi.messaggi.clear();
        casella.registra();
        lasciaFinire();
        QCOMPARE(dialoghi.testi(), casella.riuscita);
        QCOMPARE(casella.memorizzata(), iso(mostrato));
        return;
    }
    casella.registra();
    lasciaFinire();
    if (esito == Rifiutata) {
        QCOMPARE(dialoghi.testi(), QStringList{casella.rifiuto(digitato, mostrato)});
        QCOMPARE(casella.memorizzata(), memorizzataPrima);
        // The keyboard on the box refused (a cell's editor open on it again), its text selected, for
        // the next try.
        QVERIFY(testo->isVisible());
        QCOMPARE(QApplication::focusWidget(), conLaTastiera(testo));
        QCOMPARE(testo->selectedText(), testo->text());
        return;
    }
    QCOMPARE(dialoghi.testi(), casella.riuscita);
    QCOMPARE(casella.memorizzata(), esito == Giorno20 ? conIlGiorno(mostrato, QStringLiteral("20")) : esito);
}

} // namespace testsupport
