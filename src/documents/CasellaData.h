#pragma once
// A date box ("dd/mm/yyyy") in which a date is typed whole, wherever the caret or the selection is
// when the typing begins (DataInDigitazione): at a caret, over the whole date or over a part of a
// part, what is typed replaces the date; over one part selected alone (a double-click on the day) a
// number changes that part, until a separator or more digits than the part takes make it a whole date
// typed. The box's own editing would change one part at a time, checked against the others, and so
// make of a whole date typed over one part a date nobody typed. The typed text is read as one date at
// once when it is complete ("30/09/2025"), else on Enter or when the box is left ("1/10/25"), or
// before an action uses it (LetturaPrimaDelleAzioni); its own popup (the context menu) is not leaving
// it. A date that does not exist ("31/09/2025"), or one outside the dates the boxes take
// (documenti::DataAmmessa), is refused with a message saying which, quoting what was typed, and the
// box keeps the date it had before the typing, selected; a box left empty keeps it silently. A
// refusal that held back a click on a button gives the box the keyboard again once it is answered.
// The arrows and the calendar change the date as a date picker does. A grid's date cell opens one
// over the cell with its whole date selected, or already typed over by the key that opened it.
#include "documents/DataInDigitazione.h"

#include <QDate>
#include <QDateEdit>

class CasellaData : public QDateEdit
{
    Q_OBJECT
public:
    explicit CasellaData(QWidget *genitore = nullptr);

    // Reads the whole date being typed into the box (nothing when none is): false when it is no
    // date, refused with the message; with `tastieraDopo`, the box gets the keyboard back once the
    // message is answered (a click on a button took it).
    bool confermaDigitata(bool tastieraDopo = false);
    bool inDigitazione() const { return m_digitazione.inCorso(); }
    // The whole date typed over with `testo`, as by a key typed over it all selected: the key typed
    // on a grid's date cell, which opened the box.
    void digitaSopra(const QString &testo);

protected:
    bool event(QEvent *evento) override;
    bool eventFilter(QObject *oggetto, QEvent *evento) override;
    void keyPressEvent(QKeyEvent *evento) override;
    void focusOutEvent(QFocusEvent *evento) override;
    void mousePressEvent(QMouseEvent *evento) override;
    bool focusNextPrevChild(bool avanti) override;
    void stepBy(int passi) override;
    QValidator::State validate(QString &testo, int &posizione) const override;

private:
    // Before the box's own editing takes the key: the typing begun, or the key typed over a part.
    // True when the key was used.
    bool tastoDellaDigitazione(QKeyEvent *evento);
    // The date the box has kept for a refusal, and its own editing stopped; once, until the end.
    void iniziaDigitazione();
    void fineDigitazione();
    // The date read from the text typed over one part, shown at once while the typing goes on.
    void mostraParte();
    void rifiuta(const QString &testo, const QDate &resta, bool tastieraDopo);

    DataInDigitazione m_digitazione;
    // The date the box had when the typing began: what it keeps when the typed one is refused.
    QDate m_dataPrima;
    bool m_mostraParte = false;
};
