#pragma once
// The table every amount, quantity and discount box is tried with, through its window: a gesture
// that selects the amount it shows, or a part of it (GestiSulTesto), then an amount typed or pasted,
// the window's action that stores it, and the database read back. A double-click selects the whole
// amount, so what is typed or pasted after it is the amount stored; an amount typed in full over a
// part of the amount is refused with the box's message, the box keeping its amount, which is stored.
#include "GestiSulTesto.h"

#include <QString>
#include <QStringList>

#include <functional>

class GrigliaScadenze;
class QLineEdit;

namespace testsupport {

class DialoghiScriptati;

// The kinds of box: an amount; a quantity, of seven characters at most ("1.234,56" is one more); a
// whole number (a discount), which refuses a comma and a point however they come.
enum class TipoImporto { Importo, Quantita, NumeroIntero };

// The columns "gesto" (a Gesto), "testo", "incollato" (pasted rather than typed) and "esito", one row
// for each gesture and each text. The esito: the amount then stored ("1234.56"); "parte 5": the
// amount the box showed with its whole units replaced by 5; "rifiutato": refused with the box's
// message, the amount it showed kept; "rifiutato 12": refused with it, the keys typed before the
// refused one kept ("12" of "1234,56" in a box that takes at most 100). What is kept is what the
// action then stores, unless the refusal came from the action, which it held back.
void righeImportiDigitati(TipoImporto tipo = TipoImporto::Importo);

// A window's amount box as the table's rows use it.
struct ImportoInProva {
    // The box on the screen, showing its amount (a cell's editor already open on it).
    std::function<QLineEdit *()> casella;
    // The window's actions that store the amount ("&Aggiungi" then "&Registra", Enter in a cell).
    std::function<void()> registra;
    // The amount stored now.
    std::function<double()> memorizzato;
    // How the box's refusal begins ("Impossibile inserire il testo nel campo \"Prezzo\"").
    QString rifiuto;
    // The messages of a registration that went well.
    QStringList riuscita;
};

// The Avere cell of a schedule grid on the view's row `riga`, opened by a double-click: its edit box,
// which refuses as the grid refuses an amount. The window adds its action and what it stores.
ImportoInProva avereDellaGriglia(GrigliaScadenze *griglia, int riga);

// One row of righeImportiDigitati on `casella`. Fails the test that runs it where the window did
// otherwise.
void provaImportoDigitato(const ImportoInProva &casella, DialoghiScriptati &dialoghi);

} // namespace testsupport
