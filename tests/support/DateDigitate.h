#pragma once
// The table every date box and every date cell of the program is tried with, through its window: a
// gesture that puts the caret or the selection somewhere in the date it shows (GestiSulTesto), a text
// typed after it, the window's action that reads and stores it, and then the database read back. A
// date typed in full is the date stored, whatever the gesture; a number typed over the day alone,
// selected by a double-click, changes the day alone; anything else is refused with the box's message,
// nothing of it stored, and the keyboard is on the box, its text selected, for the next try.
#include "GestiSulTesto.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

class GrigliaScadenze;
class QLineEdit;

namespace testsupport {

class DialoghiScriptati;

// The columns "gesto" (a Gesto), "digitato" and "esito", one row for each gesture and each typed
// text. The esito: the date then stored, ISO ("2026-11-15"); "giorno 20": the date the box showed
// with the day typed; "rifiutata": refused, what was stored before staying.
void righeDateDigitate();

// A window's date box or date cell as the table's rows use it.
struct DataInProva {
    // The box's line of text on the screen, showing a date: a date cell's editor already open.
    std::function<QLineEdit *()> testo;
    // What was typed read as the user has the box read it for a refusal: Enter, or the action.
    std::function<void()> leggi;
    // The window's action that stores the date ("&Registra", Enter in a schedule's cell).
    std::function<void()> registra;
    // The date stored now, ISO, or "" for none.
    std::function<QString()> memorizzata;
    // The message refusing `digitato` typed over `mostrato` (the box's text before).
    std::function<QString(const QString &digitato, const QString &mostrato)> rifiuto;
    // The messages of a registration that went well.
    QStringList riuscita;
};

// How every date box refuses a date that does not exist typed over the date it shows, `mostrato`.
QString dataInesistente(const QString &digitato, const QString &mostrato);

// A date cell of a schedule grid (its due date or its date of payment) on the view's row `riga`,
// opened by a double-click: its editor's line, read by Enter, refused as every date box refuses.
// The window adds its action and what it stores.
DataInProva cellaDellaGriglia(GrigliaScadenze *griglia, int riga, int colonna);

// One row of righeDateDigitate on `casella`: the gesture, the text typed, the action, then what was
// said and stored. Fails the test that runs it where they differ.
void provaDataDigitata(const DataInProva &casella, DialoghiScriptati &dialoghi);

// The date of `mostrato` ("15/01/2005") with its day replaced by `giorno`, ISO; "" when none.
QString conIlGiorno(const QString &mostrato, const QString &giorno);

} // namespace testsupport
