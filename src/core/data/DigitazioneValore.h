#pragma once
// What typing does to a value written in a line of text (a date, an amount, a whole number), the
// same in every box that takes one: given the text with its caret and selection and what was typed
// or pasted, the new text and caret, or a refusal with its reason.
//
// The value the box shows is settled (given by the program, read, given back) until the first key
// that changes it. That key, typed over one part of the value selected alone (a date's day, an
// amount's decimals), changes that part, and the digits after it go on filling the part (one more
// than it takes is refused); a separator makes what was typed over the part the beginning of a
// whole value. Typed anywhere else (at a caret, over the whole value, over a selection that
// holds a separator or only some of a part's digits) it begins a whole value, which replaces what
// the box showed. Once the typing has begun, keys go in as in a text box, and a part selected
// alone is again typed over as a part, any number of times. Backspace, Delete, cut and undo edit the
// text as a text box does (the box does them), and the keys typed after them go in at the caret. A
// paste is a whole value typed, the blanks around it dropped. A key that leaves a text that can never
// become a value (a second comma, a third digit in the day) is refused: the box shows its settled
// value again, all selected, and says why.
#include <QList>
#include <QString>

#include <optional>

namespace digitazione {

// A line of text, its caret and the other end of its selection (the caret itself when none).
struct Stato {
    QString testo;
    int ancora = 0;
    int cursore = 0;

    int inizio() const { return ancora < cursore ? ancora : cursore; }
    int fine() const { return ancora < cursore ? cursore : ancora; }
    bool selezione() const { return ancora != cursore; }
    // The whole text, selected.
    static Stato tuttoSelezionato(const QString &testo) { return {testo, 0, int(testo.size())}; }
};

// One part of the value as it stands in the text.
struct Parte {
    int inizio = 0;
    int lunghezza = 0;
};

// The rules of one kind of value.
class Forma
{
public:
    virtual ~Forma() = default;
    // A character the box keeps at all: any other is dropped without a word, as a key filter drops
    // it.
    virtual bool carattere(QChar c) const = 0;
    // The value's parts in `testo`, in order.
    virtual QList<Parte> parti(const QString &testo) const = 0;
    // Why `testo` can never become a value, however typing goes on (ending a sentence: "il campo
    // accetta una sola virgola"); empty when it may.
    virtual QString impossibile(const QString &testo) const = 0;
    // The value `passi` steps on in the part the caret is in (Up and Down): nothing where the kind of
    // value does not step, or the text is no value.
    virtual std::optional<Stato> passo(const Stato &, int) const { return std::nullopt; }
};

struct Esito {
    enum Tipo { Invariato, Cambiato, Rifiutato } tipo = Invariato;
    Stato stato;    // the text and caret now (for a refusal, the settled value all selected)
    QString motivo; // why it was refused
};

class Digitazione
{
public:
    explicit Digitazione(const Forma &forma) : m_forma(forma) {}

    // The value the box shows now is settled: the next key begins a typing.
    void assesta(const QString &valore);
    const QString &assestato() const { return m_assestato; }
    // A typing has changed the text since the value was settled.
    bool inCorso() const { return m_inCorso; }

    // `caratteri` typed over `stato`.
    Esito digita(const Stato &stato, const QString &caratteri);
    // `testo` pasted over `stato`: a whole value.
    Esito incolla(const Stato &stato, const QString &testo);
    // The box has edited its text as a text box does (Backspace, Delete, cut, undo): the typing goes
    // on from there, the keys going in at the caret.
    void modificato();
    // Esc: during a typing, the settled value again, all selected; nothing otherwise.
    std::optional<Stato> annulla();
    // Up and Down: the value stepped (and settled), or nothing.
    std::optional<Stato> passo(const Stato &stato, int passi);

    // The part at `posizione` of `testo` (a double-click there selects it), if the text has parts.
    std::optional<Parte> parteA(const QString &testo, int posizione) const;

private:
    // The part `stato` has selected, alone and all of it, with more of the text around it.
    std::optional<Parte> parteSelezionata(const Stato &stato) const;
    Stato digitaCarattere(const Stato &stato, QChar carattere);
    Esito rifiuta(const QString &motivo);

    // Digits typed over a part: where the part begins, what was typed, and the text and caret the
    // last of them left, from which the next key goes on with them.
    struct SullaParte {
        int inizio;
        QString digitato;
        Stato lasciato;
    };

    const Forma &m_forma;
    QString m_assestato;
    bool m_inCorso = false;
    std::optional<SullaParte> m_parte;
};

} // namespace digitazione
