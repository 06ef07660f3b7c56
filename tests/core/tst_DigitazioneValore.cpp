/*
 * Checks how Digitazione turns typing, pastes, steps and Esc into a new text, caret and selection,
 * for a date, an amount, a quantity and a whole number. Each row gives the box's starting text in
 * a small notation, which leggiStato turns into a Stato and scriviStato writes back. forma picks
 * the rules by name, and Digitazione works over them. The test method first settles the starting
 * text with assesta, then plays each step in order on the current Stato. It ends by comparing the
 * final notation, or the first refusal's reason, with the row's expected text.
 */
#include "support/TestRegistry.h"

#include "core/data/DigitazioneValore.h"
#include "core/data/FormaData.h"
#include "core/data/FormaNumero.h"

#include <QTest>

#include <memory>

using digitazione::Digitazione;
using digitazione::Esito;
using digitazione::Stato;

namespace {

// A text with its caret and selection written in: "15/0|1/2005" a caret, "[15]/01/2005" the day
// selected, the caret at the closing bracket.
Stato leggiStato(const QString &scritto)
{
    Stato s;
    // A '[' marks a selection. Its index is the anchor, and the ']' gives the caret.
    const int inizio = int(scritto.indexOf(QLatin1Char('[')));
    if (inizio >= 0) {
        const int fine = int(scritto.indexOf(QLatin1Char(']')));
        s.testo = QString(scritto).remove(QLatin1Char('[')).remove(QLatin1Char(']'));
        s.ancora = inizio;
        // The ']' index counts the '[' before it, so one is taken off. For "[15]/01/2005", inizio
        // is 0 and fine is 3, giving the text "15/01/2005" with anchor 0 and caret 2.
        s.cursore = fine - 1;
        return s;
    }
    // Without brackets, the '|' gives the caret. With no marker at all, the caret goes to the end
    // of the text.
    const int cursore = int(scritto.indexOf(QLatin1Char('|')));
    s.testo = QString(scritto).remove(QLatin1Char('|'));
    // The anchor equal to the caret means no selection.
    s.ancora = s.cursore = cursore < 0 ? int(s.testo.size()) : cursore;
    return s;
}

// Writes a Stato in the same notation leggiStato reads, so a row's expected text can be compared
// as a string.
QString scriviStato(const Stato &s)
{
    // With no selection, only the caret is written as '|'.
    if (!s.selezione())
        return QString(s.testo).insert(s.cursore, QLatin1Char('|'));
    // The ']' is inserted first. When fine() lies after inizio(), inserting the '[' afterwards
    // then does not shift the ']'.
    return QString(s.testo).insert(s.fine(), QLatin1Char(']')).insert(s.inizio(), QLatin1Char('['));
}

// Any name not listed, "importo" included, gets FormaNumero(2). The rows show it taking at most 2
// decimals.
std::unique_ptr<digitazione::Forma> forma(const QString &nome)
{
    if (nome == QLatin1String("data"))
        return std::make_unique<digitazione::FormaData>();
    // The rows expect this form to refuse text longer than 7 characters.
    if (nome == QLatin1String("quantita"))
        return std::make_unique<digitazione::FormaNumero>(2, 7);
    // The rows expect only whole numbers here, at most 100.
    if (nome == QLatin1String("sconto"))
        return std::make_unique<digitazione::FormaNumero>(0, 0, 100);
    return std::make_unique<digitazione::FormaNumero>(2);
}

} // namespace

// What typing does to a value, from the text with its caret and selection: each row begins on the
// box's settled value, takes its steps ("digita", "incolla", the box's own edit "modifica" or a
// move "seleziona" to the state written, "passo", "annulla") and ends on the state written, or on
// the first refusal ("! " and why, the settled value then all selected).
class tst_DigitazioneValore : public QObject
{
    Q_OBJECT

private slots:
    void digitazione_data()
    {
        QTest::addColumn<QString>("forma");
        QTest::addColumn<QString>("prima");
        QTest::addColumn<QStringList>("passi");
        QTest::addColumn<QString>("dopo");
        // Each step is a verb, one space, then its argument. Everything after that first space is
        // kept, blanks included.
        const auto riga = [](const char *nome, const char *forma, const char *prima, QStringList passi, const char *dopo) {
            QTest::newRow(nome) << QString::fromLatin1(forma) << QString::fromLatin1(prima) << passi << QString::fromUtf8(dopo);
        };
        // Dates.
        riga("a date at a caret is a whole date", "data", "15/0|1/2005", {"digita 20/3/2027"}, "20/3/2027|");
        riga("over the day alone, the day", "data", "[15]/01/2005", {"digita 20"}, "20|/01/2005");
        riga("one digit over the day", "data", "[15]/01/2005", {"digita 3"}, "3|/01/2005");
        riga("day, then the month selected by the keys", "data", "[15]/01/2005",
             {"digita 04", "seleziona 04/[01]/2005", "digita 12"}, "04/12|/2005");
        riga("day, then the year by a double-click", "data", "[15]/01/2005",
             {"digita 20", "seleziona 20/01/[2005]", "digita 27"}, "20/01/27|");
        riga("a whole date over the day", "data", "[15]/01/2005", {"digita 5/3/27"}, "5/3/27|");
        riga("a digit more than the day takes", "data", "[15]/01/2005", {"digita 150"}, "! il giorno ha al massimo due cifre");
        riga("over a separator, a whole date", "data", "1[5/0]1/2005", {"digita 3"}, "3|");
        riga("over part of a part, a whole date", "data", "1[5]/01/2005", {"digita 3"}, "3|");
        // Once typing has begun, a caret inserts: "1/2" with the caret after the 1 becomes "15/2"
        // on typing 5.
        riga("a caret after the typing began", "data", "[15/01/2005]", {"digita 1/2", "seleziona 1|/2", "digita 5"}, "15|/2");
        // The box's own Backspace is reported by "modifica". The next digit then goes in at the
        // caret, not over the whole date.
        riga("after Backspace, at the caret", "data", "15/01|/2005", {"modifica 15/0|/2005", "digita 3"}, "15/03|/2005");
        riga("after Backspace, a month of three digits", "data", "15/01|/2005", {"modifica 15/0|/2005", "digita 33"},
             "! il mese ha al massimo due cifre");
        riga("a paste, blanks dropped", "data", "15/0|1/2005", {"incolla  04/12/2025 "}, "04/12/2025|");
        riga("a paste over the day is a whole date", "data", "[15]/01/2005", {"incolla 5.3.2027"}, "5.3.2027|");
        riga("a paste of letters", "data", "15/0|1/2005", {"incolla L'anno 2025"}, "! contiene caratteri che il campo non accetta");
        riga("a fourth part", "data", "[15/01/2005]", {"digita 1/2/3/"}, "! una data ha solo giorno, mese e anno (gg/mm/aaaa)");
        riga("day 32", "data", "[15/01/2005]", {"digita 32"}, "! il giorno va da 1 a 31");
        riga("month 13", "data", "[15/01/2005]", {"digita 1/13"}, "! il mese va da 1 a 12");
        riga("a date that does not exist is read, not refused here", "data", "[15/01/2005]", {"digita 31/02/2026"}, "31/02/2026|");
        riga("letters are not typed", "data", "[15/01/2005]", {"digita 3a0/0b9/2025"}, "30/09/2025|");
        riga("Up in the day", "data", "1|5/01/2005", {"passo 2"}, "1|7/01/2005");
        // Going down from month 01 gives month 12 of the year before, and the caret keeps its
        // index.
        riga("Down in the month", "data", "15/0|1/2005", {"passo -1"}, "15/1|2/2004");
        riga("Up in the year", "data", "15/01/20|05", {"passo 1"}, "15/01/20|06");
        // A step on a short typed date writes it back in full, with two-digit day and month and a
        // four-digit year.
        riga("Up on a short date typed", "data", "[15/01/2005]", {"digita 1/2/27", "seleziona |1/2/27", "passo 1"},
             "|02/02/2027");
        riga("Esc gives the date back", "data", "15/0|1/2005", {"digita 3", "annulla"}, "[15/01/2005]");
        // The refused "32" leaves the settled value selected. A new selection and typing then work
        // as on a fresh start.
        riga("after a refusal, the day again", "data", "[15/01/2005]", {"digita 32", "seleziona [15]/01/2005", "digita 20"},
             "20|/01/2005");
        // Amounts.
        riga("at a caret, a whole amount", "importo", "13|,64", {"digita 9"}, "9|");
        riga("over the units alone", "importo", "[13],64", {"digita 9"}, "9|,64");
        riga("a comma after the units: the whole amount", "importo", "[13],64", {"digita 7,1"}, "7,1|");
        riga("over the decimals alone", "importo", "13,[64]", {"digita 5"}, "13,5|");
        riga("a decimal more than the box takes", "importo", "13,[64]", {"digita 555"},
             "! il campo accetta al massimo 2 cifre decimali");
        riga("thousands over the units", "importo", "[13],64", {"digita 1.234"}, "1.234|");
        riga("over the comma", "importo", "1[3,6]4", {"digita 1.234,56"}, "1.234,56|");
        riga("a second comma", "importo", "[13,64]", {"digita 12,5,"}, "! il campo accetta una sola virgola, prima dei decimali");
        riga("a second comma after Backspace", "importo", "13,6|4", {"modifica 13,|4", "digita ,"},
             "! il campo accetta una sola virgola, prima dei decimali");
        riga("a point only groups thousands", "importo", "[13,64]", {"digita 1234."},
             "! il punto separa le migliaia a gruppi di tre cifre (1.234,56)");
        riga("a point among the decimals", "importo", "[13,64]", {"digita 1,2."}, "! il punto separa le migliaia, prima della virgola");
        riga("a minus inside", "importo", "[13,64]", {"digita 1-2"}, "! il segno meno va prima del numero");
        riga("a minus first", "importo", "[13,64]", {"digita -1,5"}, "-1,5|");
        riga("a paste over a caret", "importo", "|0,00", {"incolla 1.234,56"}, "1.234,56|");
        riga("a paste with a point misplaced", "importo", "|0,00", {"incolla 1234.56"},
             "! il punto separa le migliaia a gruppi di tre cifre (1.234,56)");
        riga("Esc gives the amount back", "importo", "[13,64]", {"digita 3", "annulla"}, "[13,64]");
        // Digitazione gives no state for a step here, so the test keeps the current one unchanged.
        riga("no step for an amount", "importo", "1|3,64", {"passo 1"}, "1|3,64");
        riga("beyond what an amount holds", "importo", "[13,64]", {"digita 99999999999999999"},
             "! un importo deve essere compreso tra -922.337.203.685.477,58 e 922.337.203.685.477,58");
        riga("a quantity of eight characters", "quantita", "[2,50]", {"digita 1.234,56"},
             "! un importo non puo' superare i 7 caratteri");
        // Whole numbers.
        riga("a whole number over all", "sconto", "[10]", {"digita 5"}, "5|");
        riga("a comma in a whole number", "sconto", "1|0", {"digita ,"}, "! il campo accetta solo numeri interi (le cifre da 0 a 9)");
        riga("beyond the largest", "sconto", "[10]", {"digita 150"}, "! un numero non puo' superare 100");
        riga("a whole number pasted", "sconto", "1|0", {"incolla  15 "}, "15|");
        riga("a negative number pasted", "sconto", "1|0", {"incolla -5"}, "! il campo accetta solo numeri interi (le cifre da 0 a 9)");
    }
    void digitazione()
    {
        QFETCH(QString, forma);
        QFETCH(QString, prima);
        QFETCH(QStringList, passi);
        QFETCH(QString, dopo);
        // The local column named forma hides the helper, so the helper is called through the
        // global scope.
        const std::unique_ptr<digitazione::Forma> regole = ::forma(forma);
        // regole is declared before d, so the rules outlive d to the end of the method.
        Digitazione d(*regole);
        Stato ora = leggiStato(prima);
        // The settled value is what Esc and every refusal bring back. It is set before any step is
        // played.
        d.assesta(ora.testo);
        QString esito;
        for (const QString &passo : passi) {
            const QString verbo = passo.section(QLatin1Char(' '), 0, 0);
            // For "incolla  04/12/2025 ", verbo is "incolla" and resto is " 04/12/2025 ", with the
            // blanks kept for the paste to handle.
            const QString resto = passo.mid(verbo.size() + 1);
            // A move of caret or selection only replaces the local state; Digitazione is not told.
            if (verbo == QLatin1String("seleziona")) {
                ora = leggiStato(resto);
                continue;
            }
            // An edit by the box replaces the state and also tells Digitazione through
            // modificato().
            if (verbo == QLatin1String("modifica")) {
                ora = leggiStato(resto);
                d.modificato();
                continue;
            }
            if (verbo == QLatin1String("annulla")) {
                // When annulla gives no state, the current one stays.
                ora = d.annulla().value_or(ora);
                continue;
            }
            if (verbo == QLatin1String("passo")) {
                ora = d.passo(ora, resto.toInt()).value_or(ora);
                continue;
            }
            // Any verb not matched above, "digita" included, is passed to digita.
            const Esito e = verbo == QLatin1String("incolla") ? d.incolla(ora, resto) : d.digita(ora, resto);
            ora = e.stato;
            if (e.tipo == Esito::Rifiutato) {
                // The box shows its settled value again, all selected, and the next key begins anew.
                QCOMPARE(scriviStato(ora), QStringLiteral("[%1]").arg(leggiStato(prima).testo));
                QVERIFY(!d.inCorso());
                // Only a row that expects a refusal stops and records the reason. Other rows go on
                // from the refused state with their next steps.
                if (dopo.startsWith(QLatin1String("! "))) {
                    esito = QStringLiteral("! ") + e.motivo;
                    break;
                }
            }
        }
        // An empty esito means no awaited refusal came, so the final state is compared in
        // notation.
        QCOMPARE(esito.isEmpty() ? scriviStato(ora) : esito, dopo);
    }
};

QV_REGISTER_TEST(tst_DigitazioneValore);
#include "tst_DigitazioneValore.moc"
