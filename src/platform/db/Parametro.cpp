#include "platform/db/Parametro.h"

namespace db {

Parametro::Parametro(const QDate &data)
{
    if (data.isValid())
        m_valore = data.toString(Qt::ISODate);
}

Parametro::Parametro(const QDateTime &momento)
{
    if (momento.isValid())
        m_valore = momento.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
}

} // namespace db
