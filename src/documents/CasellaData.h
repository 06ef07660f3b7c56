#pragma once
// A date box ("dd/mm/yyyy") in which a whole date can be typed (or pasted) over the whole date
// selected, or after Delete emptied it. The box's own editing changes one part at a time and checks
// it against the others, so a day typed over February's date was refused; here the typed text is
// read as one date whatever date the box held: at once when it is complete ("30/09/2025"), else on
// Enter or when the box is left ("1/10/25"), or before an action uses it (LetturaPrimaDelleAzioni);
// its own popup (the context menu) is not leaving it. A date that does not exist ("31/09/2025"), or
// one outside the dates the boxes take (documenti::DataAmmessa), is refused with a message saying
// which, and the box keeps its date, selected; a box left empty keeps its date silently. Typed over
// one part (day, month or year) the box edits as a plain date box does. A grid's date cell opens one
// over the cell with its whole date selected, or already typed over by the key that opened it.
#include <QDateEdit>

class CasellaData : public QDateEdit
{
    Q_OBJECT
public:
    explicit CasellaData(QWidget *genitore = nullptr);

    // Reads the whole date being typed into the box (nothing when none is): false when it is no
    // date, refused with the message.
    bool confermaDigitata();
    bool inDigitazione() const { return m_digitazione; }
    // The whole date typed over with `testo`, as by a key typed over it all selected: the key typed
    // on a grid's date cell, which opened the box.
    void digitaSopra(const QString &testo);

protected:
    bool event(QEvent *evento) override;
    void keyPressEvent(QKeyEvent *evento) override;
    void focusOutEvent(QFocusEvent *evento) override;
    void mousePressEvent(QMouseEvent *evento) override;
    bool focusNextPrevChild(bool avanti) override;
    void stepBy(int passi) override;
    QValidator::State validate(QString &testo, int &posizione) const override;

private:
    void iniziaDigitazione();
    void fineDigitazione();
    void rifiuta(const QString &testo);

    bool m_digitazione = false;
};
