#pragma once
// The typing of a date into a box's line of text, shared by the date boxes (CasellaData) and the
// text boxes that hold a date (CasellaDataTesto). Typing begins with the first key that changes the
// text. A character typed over one part of the date selected alone (a double-click on the day)
// changes that part (DigitazioneSuUnaParte); typed anywhere else (at a caret, over the whole date or
// over a part of a part) it is the first of a whole date, which replaces what the box showed. Paste
// replaces it too; Delete and Backspace edit the text as a text box does. Until the box ends the
// typing (left, read, given a date by the program) the text stays what the user made of it.
#include "documents/data/DigitazioneSuUnaParte.h"

#include <optional>

class QKeyEvent;
class QLineEdit;

class DataInDigitazione
{
public:
    explicit DataInDigitazione(QLineEdit *testo) : m_testo(testo) {}

    bool inCorso() const { return m_inCorso; }
    bool suUnaParte() const { return m_parte.has_value(); }

    // The keys that change the text, with which typing begins: a character typed, Delete,
    // Backspace, paste, cut.
    static bool cambiaIlTesto(const QKeyEvent &tasto);
    // Before the line takes `tasto`, one of those: begins the typing where it has not begun. True
    // when the key was typed here, over a part (the line must not take it).
    bool primaDelTasto(const QKeyEvent &tasto);
    // The key moved the caret or the selection: the typing goes on as in a text box.
    void lasciaLaParte() { m_parte.reset(); }
    // Typing begins over the whole date, all selected: the key that opened a grid's date cell.
    void iniziaSulTutto();
    void termina();

private:
    void mostra(const QString &testo, int cursore);

    QLineEdit *m_testo;
    bool m_inCorso = false;
    std::optional<documenti::DigitazioneSuUnaParte> m_parte;
};
