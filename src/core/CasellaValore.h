#pragma once
// A line of text that holds one value (a date, an amount, a whole number), typed as its kind of
// value is typed (digitazione::Digitazione): every key, paste and edit goes through the one model,
// and the box shows what the model makes of it. Keys that move the caret or the selection, Delete,
// Backspace, cut and undo work as in a text box. A double-click selects one part of a date or the
// whole number, a triple-click and Ctrl+A everything. The wheel changes nothing. The middle button
// and the box's own menu paste as Ctrl+V does, a whole value; nothing is dropped into it.
//
// What was typed is read as the box's value when the box is left, on Enter, and before any action
// uses it (LetturaPrimaDelleAzioni): taken, or refused with the box's message, the box showing the
// value it had, all selected, with the keyboard. Esc during a typing gives that value back too. A
// key that can never make a value is refused at once, the same way. Keys typed ahead of a refusal's
// message go no further. A text the program sets is the box's value as it stands.
#include "core/data/DigitazioneValore.h"
#include "platform/interaction/DialogService.h"

#include <QLineEdit>

#include <memory>

class CasellaValore : public QLineEdit
{
    Q_OBJECT
public:
    ~CasellaValore() override;

    // Reads what was typed: true when the box takes it (or nothing was typed since its value was
    // settled); otherwise false, and refused. With `tastieraDopo` the box gets the keyboard back once
    // the message is answered (a click on a button took it).
    bool conferma(bool tastieraDopo = false);
    bool inDigitazione() const { return m_digitazione.inCorso(); }
    // What was typed given up without a word, the box showing its value again.
    void annullaDigitazione();
    // What was typed taken where the box takes it, given up otherwise, without a word: the window is
    // done with the box (a grid locked under it). False when given up.
    bool concludiInSilenzio();
    // `testo` typed over the whole value, all selected: the key typed on a grid's cell, which opened
    // the box (nothing: a key the box does not take, which opens it empty).
    void digitaSopra(const QString &testo);

protected:
    // `forma`: the rules of the box's kind of value; `sullaParte`: a double-click selects the part
    // under it (a date's), rather than the whole value.
    CasellaValore(std::unique_ptr<digitazione::Forma> forma, bool sullaParte, QWidget *genitore);

    // The message refusing `testo` as the box's value (empty when the box takes it, or `testo` is
    // empty where it may be), and its icon.
    virtual QString rifiutoLettura(const QString &testo) const = 0;
    virtual ui::Icona iconaRifiutoLettura() const { return ui::Icona::Informazione; }
    // `testo` as the box shows it once taken (a date written in full).
    virtual QString testoLetto(const QString &testo) const { return testo; }
    // The value read, stepped or picked is the box's value now.
    virtual void valoreAssestato() {}
    // Alt+Down: the box's calendar opened; false where it has none.
    virtual bool apriCalendario() { return false; }

    // The value shown (`testo`) taken as the user's, as a read takes it.
    void accetta(const QString &testo);
    const digitazione::Forma &forma() const { return *m_forma; }
    // The box's value as it was last settled: what a refusal gives back.
    const QString &testoAssestato() const { return m_digitazione.assestato(); }

    bool event(QEvent *evento) override;
    void keyPressEvent(QKeyEvent *evento) override;
    void inputMethodEvent(QInputMethodEvent *evento) override;
    void mousePressEvent(QMouseEvent *evento) override;
    void mouseReleaseEvent(QMouseEvent *evento) override;
    void mouseDoubleClickEvent(QMouseEvent *evento) override;
    void contextMenuEvent(QContextMenuEvent *evento) override;
    void focusOutEvent(QFocusEvent *evento) override;
    // Tab stays on a value the box refuses.
    bool focusNextPrevChild(bool avanti) override;

private:
    digitazione::Stato stato() const;
    void mostra(const digitazione::Stato &stato);
    // What the model made of a key or a paste shown; a refusal told.
    void applica(const digitazione::Esito &esito);
    void incolla(const QString &testo);
    void spiega(const QString &messaggio, ui::Icona icona, bool tastieraDopo);

    std::unique_ptr<digitazione::Forma> m_forma;
    digitazione::Digitazione m_digitazione;
    bool m_sullaParte;
    bool m_propria = false; // the text changes by the box's own hand, not the program's
};
