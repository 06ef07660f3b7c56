#include "platform/db/Parametro.h"

#include "platform/Errore.h"
#include "platform/db/DateMemorizzabili.h"

namespace db {

namespace {

// A date beyond the ISO text's four digits would be written as an empty text: refused instead.
void controllaDataMemorizzabile(const QDate &data)
{
    if (DataMemorizzabile(data))
        return;
    const QString forma = QStringLiteral("dd/MM/yyyy");
    throw Errore(Errore::Overflow, QStringLiteral("Overflow: la data %1 non si può registrare, le date vanno dal %2 al %3.")
                                       .arg(data.toString(forma), PrimaDataMemorizzabile().toString(forma),
                                            UltimaDataMemorizzabile().toString(forma)));
}

} // namespace

Parametro::Parametro(const QDate &data)
{
    if (!data.isValid())
        return;
    controllaDataMemorizzabile(data);
    m_valore = data.toString(Qt::ISODate);
}

Parametro::Parametro(const QDateTime &momento)
{
    if (!momento.isValid())
        return;
    controllaDataMemorizzabile(momento.date());
    m_valore = momento.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
}

} // namespace db
