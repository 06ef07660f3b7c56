#pragma once
// The length limit of an amount box, in place of a maximum length, which would cut a longer text
// without a word: the box takes the longest amount its column holds shown with its pattern, and an
// entry that would make it longer, typed or pasted, is refused whole with a message naming the box.
// What the box held stays. A box whose amount is taken as it is typed, with no later check to
// report it, also refuses an amount beyond what the column holds.
#include "core/LimiteCasella.h"

class LimiteImporto : public LimiteCasella
{
    Q_OBJECT
public:
    enum class Controllo { Lunghezza, LunghezzaEValore };

    // `modello`: the pattern the box shows its amount with. The box owns the limit.
    static LimiteImporto *applica(QLineEdit *casella, const QString &modello,
                                  Controllo controllo = Controllo::Lunghezza);

    int lunghezza() const { return m_lunghezza; }

protected:
    bool ammesso(const QString &testo) const override;
    QString regolaInfranta() const override;

private:
    LimiteImporto(QLineEdit *casella, const QString &modello, Controllo controllo);

    QString m_modello;
    Controllo m_controllo;
    int m_lunghezza;
    mutable bool m_oltreIlValore = false; // why the last entry was refused
};
