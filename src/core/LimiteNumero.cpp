/*
 * The limit of a whole-number box. The box's maximum length comes from the digits of its largest
 * number. A text passes when it is empty or NumeroDiCifre finds it within the largest number.
 * ammesso also records whether it held a non-digit, so the message names that rule instead of the
 * maximum.
 */
#include "core/LimiteNumero.h"

#include "core/TestoRifiutato.h"
#include "core/data/NumeroDiCifre.h"

#include <QLineEdit>

#include <algorithm>

LimiteNumero::LimiteNumero(QLineEdit *casella, qint64 massimo) : LimiteCasella(casella), m_massimo(massimo)
{
    setObjectName(QStringLiteral("LimiteNumero"));
    // With a maximum of 100 the text is "100", so the box takes at most 3 characters.
    casella->setMaxLength(int(QString::number(massimo).size()));
}

LimiteNumero *LimiteNumero::applica(QLineEdit *casella, qint64 massimo)
{
    return new LimiteNumero(casella, massimo);
}

bool LimiteNumero::ammesso(const QString &testo) const
{
    // Worked out before the verdict, for regolaInfranta to read once the box refuses.
    m_nonCifre = std::any_of(testo.begin(), testo.end(), [](QChar c) { return c < QLatin1Char('0') || c > QLatin1Char('9'); });
    // An empty text is let through so the box can be cleared.
    return testo.isEmpty() || modFunzioniComuni::NumeroDiCifre(testo, m_massimo).has_value();
}

QString LimiteNumero::regolaInfranta() const
{
    return m_nonCifre ? modValidazioneCampi_Caratteri::RegolaNumeroIntero()
                      : QStringLiteral("un numero non puo' superare %1").arg(m_massimo);
}
