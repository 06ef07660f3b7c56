#include "conversion/ColonnaElenco.h"

namespace conversione {

int ColonnaElenco::allineamento() const
{
    return int((aDestra ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
}

QVariant ColonnaElenco::intestazioneCon(int ruolo) const
{
    switch (ruolo) {
    case Qt::DisplayRole: return QString::fromLatin1(intestazione);
    case Qt::UserRole: return QString::fromLatin1(chiave);
    case Qt::TextAlignmentRole: return allineamento();
    default: return {};
    }
}

} // namespace conversione
