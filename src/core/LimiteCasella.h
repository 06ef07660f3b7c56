#pragma once
// What the limits of the number boxes share: an entry the limit refuses, typed or pasted, leaves
// the box as it was, and a message says why, naming the box as the key filter does (its label),
// titled with the caption of the window the box is in; keys typed ahead of the message bring no
// further one. A key typed into a box with a key filter gives up the typing, as the filter does
// for a key it refuses: the box gets back what it held before it.
#include <QString>
#include <QValidator>

class QLineEdit;

class LimiteCasella : public QValidator
{
    Q_OBJECT
public:
    State validate(QString &testo, int &posizione) const override;

protected:
    // The box owns the limit, which is its validator from now on.
    explicit LimiteCasella(QLineEdit *casella);
    // Whether the box may hold the whole text.
    virtual bool ammesso(const QString &testo) const = 0;
    // The rule the last text refused broke, as the message ends: "un numero non puo' superare 100".
    virtual QString regolaInfranta() const = 0;

private:
    void rifiuta();

    QLineEdit *m_casella;
    bool m_messaggioInArrivo = false;
};
