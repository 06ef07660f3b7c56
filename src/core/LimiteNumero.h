#pragma once
// The limit of a whole-number box: digits only, as many as its largest number has, and no number
// above it. An entry beyond, typed or pasted, is refused whole with a message naming the box and
// the rule it breaks, as an amount box refuses an amount too long.
#include "core/LimiteCasella.h"

class LimiteNumero : public LimiteCasella
{
    Q_OBJECT
public:
    // Also gives the box its length. The box owns the limit.
    static LimiteNumero *applica(QLineEdit *casella, qint64 massimo);

protected:
    bool ammesso(const QString &testo) const override;
    QString regolaInfranta() const override;

private:
    LimiteNumero(QLineEdit *casella, qint64 massimo);

    qint64 m_massimo;
    mutable bool m_nonCifre = false; // why the last entry was refused
};
