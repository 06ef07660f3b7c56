#pragma once
// The one table every box that takes a typed value (a date, an amount, a whole number) is tried
// with, through its window: a gesture that puts the caret or the selection somewhere in the value
// the box shows (GestiSulTesto), a text typed or pasted after it, the window's action that stores
// it, and the database read back. What is stored is what was typed: a whole value typed or pasted
// over any selection or at a caret; a part typed over that part selected alone; what a text box
// makes of a key typed after Backspace. Anything else is refused with the box's message, the box
// keeping the value it had. The wheel, and Alt+Down where there is no calendar, change nothing.
#include "GestiSulTesto.h"

#include <QString>
#include <QStringList>

#include <functional>

class GrigliaScadenze;
class QLineEdit;

namespace testsupport {

class DialoghiScriptati;

// The kind of value a box takes, and what it has besides.
struct TipoCasella {
    enum Genere { Data, Importo, NumeroIntero } genere = Data;
    bool calendario = false;    // a date box with its calendar
    bool frecceAlPasso = true;  // Up and Down step the date (a grid's edit box moves to another row)
    int lunghezza = 0;          // the most characters an amount takes (0: as many as an amount has)
    int massimo = 0;            // the largest whole number (0: none)
};

// The columns "gesto" (a Gesto), "testo", "incollato" (pasted rather than typed) and "esito", one row
// for each gesture and text that tells something. The esito: "=" and the value then stored ("=2026-
// 11-15", "=1234.56"); "rifiutato": refused with the box's message, the value the box showed kept
// and stored; "invariato": nothing said, the value shown stored; "parte N T": the value shown with its
// part N (0 the first) replaced by T; "cifra T": the value shown with the last digit of its first
// part (a date's day, an amount's whole units) replaced by T; "giorni N": the date shown N days on.
void righeValoriDigitati(const TipoCasella &tipo);

// A window's box as the table's rows use it.
struct CasellaInProva {
    TipoCasella tipo;
    // The box's line of text on the screen, showing its value (a cell's editor already open).
    std::function<QLineEdit *()> testo;
    // What was typed read as the user has the box read it for a refusal: Enter, or the action.
    std::function<void()> leggi;
    // The window's action that stores the value ("&Registra", Enter in a schedule's cell).
    std::function<void()> registra;
    // The value stored now: a date ISO ("" for none), a number.
    std::function<QString()> memorizzato;
    // The name the box's messages give it ("Data documento", "Avere", "Prezzo del listino 1").
    QString nome;
    // The messages of a registration that went well.
    QStringList riuscita;
};

// A cell of a schedule grid on the view's row `riga`, opened by a double-click: its editor. The
// window adds its action and what it stores.
CasellaInProva cellaDellaGriglia(GrigliaScadenze *griglia, int riga, int colonna);

// One row of righeValoriDigitati on `casella`: the gesture, the text, the action, then what was said
// and stored. Fails the test that runs it where they differ.
void provaValoreDigitato(const CasellaInProva &casella, DialoghiScriptati &dialoghi);

} // namespace testsupport
