/*
 * Runs a data-driven QtTest on a value box: a date, an amount or a whole number.
 * righeValoriDigitati fills the data table with a gesture, a text, a paste flag and an expected
 * outcome, and provaValoreDigitato replays one row on a CasellaInProva. An outcome is Rifiutato,
 * Invariato, "=value", or a change to the shown text ("parte", "cifra", "giorni"); atteso turns it
 * into the value expected in the database, normalised as memorizzato reads it back. Messages come
 * from the scripted dialogs, so a refusal is recognised by its text. cellaDellaGriglia builds a
 * CasellaInProva from a schedule grid cell.
 */
#include "ValoriDigitati.h"

#include "ComandiFinestra.h"
#include "DialoghiScriptati.h"
#include "GestiUtente.h"

#include "core/data/modFunzioniComuni.h"
#include "documents/GrigliaScadenze.h"
#include "documents/data/ElencoScadenze.h"
#include "documents/data/TestoData.h"

#include <QApplication>
#include <QLineEdit>
#include <QTableView>
#include <QTest>

namespace testsupport {

namespace {

// Markers used in the esito column, next to "=value" and the text-changing forms that atteso
// reads.
const QString Rifiutato = QStringLiteral("rifiutato");
const QString Invariato = QStringLiteral("invariato");

void lasciaFinire()
{
    // A refusal is told once the key or the focus change that brought it is over.
    QCoreApplication::processEvents();
    // A second pass handles whatever the first pass posted.
    QCoreApplication::processEvents();
}

// What a box showing `testo` stores, as the table compares it.
QString valoreDi(const QString &testo, const TipoCasella &tipo)
{
    // A date becomes ISO text, or empty when unreadable; an amount becomes its double as
    // QString::number writes it; a whole number becomes the result of toLongLong, which is 0 for
    // text that is not one.
    switch (tipo.genere) {
    case TipoCasella::Data: {
        const std::optional<QDate> data = documenti::LeggiData(testo);
        return data ? data->toString(Qt::ISODate) : QString();
    }
    case TipoCasella::Importo: {
        const auto importo = modFunzioniComuni::LeggiImporto(testo);
        // An unreadable amount gives "?" followed by the text, which no stored number can equal.
        return importo ? QString::number(importo->comeDouble()) : QStringLiteral("?") + testo;
    }
    case TipoCasella::NumeroIntero:
        return QString::number(testo.toLongLong());
    }
    return {};
}

// The value a row expects stored, the box having shown `mostrato`.
QString atteso(const QString &esito, const QString &mostrato, const TipoCasella &tipo)
{
    if (esito.startsWith(QLatin1Char('='))) {
        const QString valore = esito.mid(1);
        return tipo.genere == TipoCasella::Data ? valore : QString::number(valore.toDouble());
    }
    if (esito == Invariato)
        return valoreDi(mostrato, tipo);
    // The text-changing forms edit what the box showed before the gesture, and then read the
    // result as the box would.
    const QStringList parole = esito.split(QLatin1Char(' '));
    const QList<Parte> parti = partiDi(mostrato);
    QString testo = mostrato;
    if (parole.value(0) == QLatin1String("parte")) {
        // "parte N T" replaces part N of the shown text, as partiDi finds it, with T.
        const Parte p = parti.value(parole.value(1).toInt());
        return valoreDi(testo.replace(p.inizio, p.lunghezza, parole.value(2)), tipo);
    }
    if (parole.value(0) == QLatin1String("cifra")) {
        const Parte prima = parti.value(0);
        // "cifra D" replaces the last character of part 0 with D: if part 0 is "15", "cifra 3"
        // makes it "13".
        return valoreDi(testo.replace(prima.inizio + prima.lunghezza - 1, 1, parole.value(1)), tipo);
    }
    if (parole.value(0) == QLatin1String("giorni")) {
        const std::optional<QDate> data = documenti::LeggiData(mostrato);
        // "giorni N" moves the shown date by N days, so "giorni 2" from 2026-11-15 gives
        // 2026-11-17; an unreadable date gives empty.
        return data ? data->addDays(parole.value(1).toInt()).toString(Qt::ISODate) : QString();
    }
    qFatal("No such outcome: %s", qPrintable(esito));
}

// A value read back from the database as the table compares it: a number as QString::number writes it.
QString memorizzato(const CasellaInProva &casella)
{
    const QString valore = casella.memorizzato();
    return casella.tipo.genere == TipoCasella::Data || valore.isEmpty() ? valore : QString::number(valore.toDouble());
}

// The message is the box's refusal: it names the box, or quotes the date refused.
bool rifiutoDellaCasella(const QString &messaggio, const CasellaInProva &casella)
{
    return messaggio.contains(QLatin1Char('"') + casella.nome + QLatin1Char('"')) ||
           (casella.tipo.genere == TipoCasella::Data && messaggio.startsWith(QLatin1String("La data \"")));
}

// A value the box refuses, typed over all it holds and read.
void scriviRifiutato(const CasellaInProva &casella, QLineEdit *testo)
{
    // Selecting all first makes the bad text replace the whole value.
    fai(Gesto::CtrlA, testo);
    switch (casella.tipo.genere) {
    case TipoCasella::Data:
        digitaDiSeguito(QStringLiteral("31/02/26"));
        // Only the date is read straight after typing, through the box's own leggi.
        casella.leggi();
        break;
    case TipoCasella::Importo:
        digitaDiSeguito(QStringLiteral("1,2,"));
        break;
    case TipoCasella::NumeroIntero:
        digitaDiSeguito(QStringLiteral("1,5"));
        break;
    }
    lasciaFinire();
}

} // namespace

void righeValoriDigitati(const TipoCasella &tipo)
{
    // These names and types must match the QFETCH calls in provaValoreDigitato.
    QTest::addColumn<int>("gesto");
    QTest::addColumn<QString>("testo");
    QTest::addColumn<bool>("incollato");
    QTest::addColumn<QString>("esito");
    const auto riga = [](Gesto gesto, const QString &testo, const QString &esito, bool incollato = false) {
        QTest::addRow("%s, %s%s", nomeGesto(gesto), qPrintable(testo), incollato ? " pasted" : "")
            << int(gesto) << testo << incollato << esito;
    };
    // A whole value longer than the box takes is refused.
    const auto intero = [&tipo](const QString &testo, const QString &esito) {
        // A lunghezza of 0 means no limit. With lunghezza 7, "1.234,56" (8 characters after
        // trimming) becomes Rifiutato.
        return tipo.lunghezza > 0 && testo.trimmed().size() > tipo.lunghezza ? Rifiutato : esito;
    };
    switch (tipo.genere) {
    case TipoCasella::Data: {
        // Typed over a part selected alone, a number changes that part; anything else typed is the
        // whole date.
        const std::pair<QString, QString> testi[] = {
            {QStringLiteral("15/11/2026"), QStringLiteral("=2026-11-15")},
            {QStringLiteral("1/2/27"), QStringLiteral("=2027-02-01")},
            {QStringLiteral("31/02/2026"), Rifiutato},
            {QStringLiteral("5.3.2027"), QStringLiteral("=2027-03-05")},
            {QStringLiteral("20"), Rifiutato},
            {QStringLiteral("3"), Rifiutato},
        };
        for (const auto &[testo, esito] : testi) {
            riga(Gesto::CtrlA, testo, esito);
            // A text with no '/' and no '.' counts as a number. So "20", when double-clicked,
            // expects "parte 0 20", while "31/02/2026" stays Rifiutato.
            const bool numero = !testo.contains(QLatin1Char('/')) && !testo.contains(QLatin1Char('.'));
            riga(Gesto::DoppioClic, testo, numero ? QStringLiteral("parte 0 ") + testo : esito);
        }
        riga(Gesto::Clic, QStringLiteral("15/11/2026"), QStringLiteral("=2026-11-15"));
        riga(Gesto::Clic, QStringLiteral("20"), Rifiutato);
        riga(Gesto::TriploClic, QStringLiteral("5.3.2027"), QStringLiteral("=2027-03-05"));
        riga(Gesto::Trascinamento, QStringLiteral("1/2/27"), QStringLiteral("=2027-02-01"));
        riga(Gesto::ParteConITasti, QStringLiteral("20"), QStringLiteral("parte 0 20"));
        riga(Gesto::ParteConITasti, QStringLiteral("15/11/2026"), QStringLiteral("=2026-11-15"));
        riga(Gesto::UltimaConITasti, QStringLiteral("27"), QStringLiteral("parte 2 27"));
        riga(Gesto::Fine, QStringLiteral("1/2/27"), QStringLiteral("=2027-02-01"));
        riga(Gesto::IndietroInMezzo, QStringLiteral("3"), QStringLiteral("cifra 3"));
        riga(Gesto::IndietroInMezzo, QStringLiteral("1/2/27"), Rifiutato);
        riga(Gesto::Clic, QStringLiteral(" 15/11/2026 "), QStringLiteral("=2026-11-15"), true);
        riga(Gesto::DoppioClic, QStringLiteral("5.3.2027"), QStringLiteral("=2027-03-05"), true);
        riga(Gesto::Clic, QStringLiteral("31/02/2026"), Rifiutato, true);
        riga(Gesto::Calendario, QStringLiteral("15/11/2026"), QStringLiteral("=2026-11-15"));
        // Where there is no calendar Alt+Down changes nothing.
        if (tipo.calendario)
            riga(Gesto::CalendarioScelta, QString(), QStringLiteral("giorni 1"));
        else
            riga(Gesto::Calendario, QString(), Invariato);
        riga(Gesto::Rotella, QString(), Invariato);
        // With frecceAlPasso, the up arrow is expected to move the date two days.
        if (tipo.frecceAlPasso)
            riga(Gesto::FrecciaSu, QString(), QStringLiteral("giorni 2"));
        // After a refused date, typing "20" must still change part 0.
        riga(Gesto::DopoUnRifiuto, QStringLiteral("20"), QStringLiteral("parte 0 20"));
        // Each space-separated piece is typed into its own part, and the three together are
        // expected to read as 2027-03-20.
        riga(Gesto::PartiConITasti, QStringLiteral("20 03 2027"), QStringLiteral("=2027-03-20"));
        riga(Gesto::PartiColMouse, QStringLiteral("20 03 2027"), QStringLiteral("=2027-03-20"));
        riga(Gesto::DopoEsc, QStringLiteral("15/11/2026"), QStringLiteral("=2026-11-15"));
        break;
    }
    case TipoCasella::Importo: {
        const std::pair<QString, QString> testi[] = {
            {QStringLiteral("7,1"), QStringLiteral("=7.1")},
            {QStringLiteral("1.234,56"), intero(QStringLiteral("1.234,56"), QStringLiteral("=1234.56"))},
            {QStringLiteral("9"), QStringLiteral("=9")},
            {QStringLiteral("1,234"), Rifiutato}, // a decimal more than the box stores
        };
        for (const auto &[testo, esito] : testi) {
            // A double-click selects the whole amount; Shift+Right the whole units alone.
            riga(Gesto::CtrlA, testo, esito);
            riga(Gesto::DoppioClic, testo, esito);
            // Only "9" expects part 0 to change alone; the longer amounts expect their whole
            // value.
            riga(Gesto::ParteConITasti, testo, testo == QLatin1String("9") ? QStringLiteral("parte 0 9") : esito);
        }
        riga(Gesto::CtrlA, QStringLiteral("1234.56"), Rifiutato); // a point only groups thousands
        riga(Gesto::Clic, QStringLiteral("7,1"), QStringLiteral("=7.1"));
        riga(Gesto::TriploClic, QStringLiteral("9"), QStringLiteral("=9"));
        riga(Gesto::Trascinamento, QStringLiteral("1.234,56"), intero(QStringLiteral("1.234,56"), QStringLiteral("=1234.56")));
        // "parte 1 9": for "9" the last part is replaced by 9.
        riga(Gesto::UltimaConITasti, QStringLiteral("9"), QStringLiteral("parte 1 9"));
        riga(Gesto::UltimaConITasti, QStringLiteral("7,1"), QStringLiteral("=7.1"));
        riga(Gesto::Fine, QStringLiteral("9"), QStringLiteral("=9"));
        riga(Gesto::IndietroInMezzo, QStringLiteral("9"), QStringLiteral("cifra 9"));
        riga(Gesto::IndietroInMezzo, QStringLiteral("7,1"), Rifiutato);
        riga(Gesto::Clic, QStringLiteral(" 1.234,56 "), intero(QStringLiteral("1.234,56"), QStringLiteral("=1234.56")), true);
        riga(Gesto::ParteConITasti, QStringLiteral("7,1"), QStringLiteral("=7.1"), true);
        riga(Gesto::Clic, QStringLiteral("1234.56"), Rifiutato, true);
        riga(Gesto::Rotella, QString(), Invariato);
        riga(Gesto::DopoUnRifiuto, QStringLiteral("9"), QStringLiteral("=9"));
        riga(Gesto::PartiConITasti, QStringLiteral("12 34"), QStringLiteral("=12.34"));
        riga(Gesto::PartiColMouse, QStringLiteral("12 34"), QStringLiteral("=12.34"));
        riga(Gesto::DopoEsc, QStringLiteral("7,1"), QStringLiteral("=7.1"));
        break;
    }
    case TipoCasella::NumeroIntero: {
        const auto oltre = [&tipo](int numero) {
            // A massimo of 0 means no limit. With massimo 99, 15 gives "=15" and 123 gives
            // Rifiutato.
            return tipo.massimo > 0 && numero > tipo.massimo ? Rifiutato : QStringLiteral("=%1").arg(numero);
        };
        const std::pair<QString, QString> testi[] = {
            {QStringLiteral("9"), QStringLiteral("=9")},
            {QStringLiteral("15"), oltre(15)},
            {QStringLiteral("7,1"), Rifiutato}, // a whole number takes no comma
            {QStringLiteral("123"), oltre(123)},
        };
        for (const auto &[testo, esito] : testi) {
            riga(Gesto::CtrlA, testo, esito);
            riga(Gesto::DoppioClic, testo, esito);
        }
        riga(Gesto::TriploClic, QStringLiteral("15"), oltre(15));
        riga(Gesto::Clic, QStringLiteral("9"), QStringLiteral("=9"));
        riga(Gesto::Fine, QStringLiteral("15"), oltre(15));
        riga(Gesto::IndietroInMezzo, QStringLiteral("9"), QStringLiteral("cifra 9"));
        riga(Gesto::Clic, QStringLiteral(" 15 "), oltre(15), true);
        riga(Gesto::Clic, QStringLiteral("1,5"), Rifiutato, true);
        riga(Gesto::Rotella, QString(), Invariato);
        riga(Gesto::DopoUnRifiuto, QStringLiteral("9"), QStringLiteral("=9"));
        riga(Gesto::DopoEsc, QStringLiteral("15"), oltre(15));
        break;
    }
    }
}

CasellaInProva cellaDellaGriglia(GrigliaScadenze *griglia, int riga, int colonna)
{
    using documenti::ElencoScadenze;
    auto *vista = controllo<QTableView>(griglia, QStringLiteral("Griglia"));
    // The double-click opens the cell's editor before the box is looked for.
    doppioClic(vista->viewport(), vista->visualRect(vista->model()->index(riga, colonna)).center());
    CasellaInProva prova;
    const bool scadenza = colonna == ElencoScadenze::ColScadenza;
    // The box is looked up by name at each call rather than once here.
    prova.testo = [griglia, colonna, scadenza]() -> QLineEdit * {
        return casella(griglia, scadenza ? QStringLiteral("DTPicker1_1") : QStringLiteral("casella_%1").arg(colonna));
    };
    // The due-date and payment-date columns are dates; every other column is an amount.
    prova.tipo.genere = colonna == ElencoScadenze::ColScadenza || colonna == ElencoScadenze::ColDataPagamento
                            ? TipoCasella::Data
                            : TipoCasella::Importo;
    prova.tipo.calendario = scadenza;
    // The grid's edit boxes go to the row above and below.
    prova.tipo.frecceAlPasso = scadenza || prova.tipo.genere == TipoCasella::Importo;
    prova.leggi = [] { premi(Qt::Key_Return); };
    // The name a refusal message must quote is the list's text at row 0 of this column.
    prova.nome = griglia->elenco().testo(0, colonna);
    return prova;
}

void provaValoreDigitato(const CasellaInProva &casella, DialoghiScriptati &dialoghi)
{
    QFETCH(int, gesto);
    QFETCH(QString, testo);
    QFETCH(bool, incollato);
    QFETCH(QString, esito);
    QLineEdit *box = casella.testo();
    // The box must be on screen before any key is sent.
    QVERIFY(box && box->isVisible());
    const TipoCasella &tipo = casella.tipo;
    const QString memorizzatoPrima = memorizzato(casella);
    const QString mostrato = box->text();
    // A shown text that partiDi splits into no parts cannot serve the part gestures.
    QVERIFY2(!partiDi(mostrato).isEmpty(), qPrintable(mostrato));
    const Gesto g = Gesto(gesto);
    if (g == Gesto::DopoUnRifiuto) {
        scriviRifiutato(casella, box);
        // Exactly one message, the box's refusal, must come before the row's own gesture, which
        // then runs on a box that has just refused.
        QCOMPARE(dialoghi.messaggi.size(), 1);
        QVERIFY2(rifiutoDellaCasella(dialoghi.messaggi.first().testo, casella), qPrintable(dialoghi.messaggi.first().testo));
        dialoghi.messaggi.clear();
    }
    if (g == Gesto::PartiConITasti || g == Gesto::PartiColMouse) {
        const QStringList pezzi = testo.split(QLatin1Char(' '));
        for (int parte = 0; parte < pezzi.size(); ++parte) {
            // The last part from the end: an amount's decimals, a date's year.
            selezionaParte(box, parte == pezzi.size() - 1 ? -1 : parte, g == Gesto::PartiColMouse);
            digitaDiSeguito(pezzi[parte]);
        }
    } else {
        fai(g, box);
        if (g == Gesto::DopoEsc) {
            // A "3" is typed and then cancelled with Escape before the row's text is entered.
            digitaDiSeguito(QStringLiteral("3"));
            premi(Qt::Key_Escape);
        }
        if (incollato)
            incollaTesto(box, testo);
        else if (!testo.isEmpty())
            digitaDiSeguito(testo); // every key ahead of a message it may bring, as a quick typist's
    }
    lasciaFinire();
    // registra stores the value between two settling passes, so messages from both the typing and
    // the storing have arrived before the checks.
    casella.registra();
    lasciaFinire();
    if (esito == Rifiutato) {
        QVERIFY2(!dialoghi.messaggi.isEmpty(), "no message");
        const QString primo = dialoghi.messaggi.first().testo;
        QVERIFY2(rifiutoDellaCasella(primo, casella), qPrintable(primo));
        if (dialoghi.messaggi.size() > 1) {
            // Refused as it was typed: the action went on and stored what the box kept, the value it
            // showed.
            QCOMPARE(dialoghi.testi().mid(1), casella.riuscita);
            QCOMPARE(memorizzato(casella), valoreDi(mostrato, tipo));
            return;
        }
        // Refused by the action, which it held back, or as typed where the action says nothing (a
        // schedule's cell): nothing new stored.
        QCOMPARE(memorizzato(casella), memorizzatoPrima);
        // The box, where it is still open, shows the value it had, with the keyboard and all
        // selected for the next try.
        if (box->isVisible()) {
            QCOMPARE(box->text(), mostrato);
            QCOMPARE(QApplication::focusWidget(), box);
            QCOMPARE(box->selectedText(), box->text());
        }
        return;
    }
    // For an accepted value, the messages must be exactly the action's success messages, and the
    // stored value must be the one atteso derives.
    QVERIFY2(dialoghi.testi() == casella.riuscita, qPrintable(dialoghi.testi().join(QLatin1String(" | "))));
    QCOMPARE(memorizzato(casella), atteso(esito, mostrato, tipo));
}

} // namespace testsupport
