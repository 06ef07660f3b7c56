#include "core/LimiteNumero.h"

#include "core/data/NumeroDiCifre.h"

#include <QLineEdit>

LimiteNumero::LimiteNumero(QLineEdit *casella, qint64 massimo) : LimiteCasella(casella), m_massimo(massimo)
{
    setObjectName(QStringLiteral("LimiteNumero"));
    casella->setMaxLength(int(QString::number(massimo).size()));
}

LimiteNumero *LimiteNumero::applica(QLineEdit *casella, qint64 massimo)
{
    return new LimiteNumero(casella, massimo);
}

bool LimiteNumero::ammesso(const QString &testo) const
{
    return testo.isEmpty() || modFunzioniComuni::NumeroDiCifre(testo, m_massimo).has_value();
}

QString LimiteNumero::regolaInfranta() const
{
    return QStringLiteral("un numero non puo' superare %1").arg(m_massimo);
}
