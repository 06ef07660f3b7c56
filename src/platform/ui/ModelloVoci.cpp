/*
 * Serves a list of items to views: each row shows its text for display and editing, and its data
 * under Qt::UserRole. impostaVoci replaces the whole list inside one model reset.
 */
#include "platform/ui/ModelloVoci.h"

namespace ui {

void ModelloVoci::impostaVoci(std::vector<Voce> voci)
{
    beginResetModel();
    m_voci = std::move(voci);
    endResetModel();
}

int ModelloVoci::rowCount(const QModelIndex &genitore) const
{
    return genitore.isValid() ? 0 : int(m_voci.size());
}

QVariant ModelloVoci::data(const QModelIndex &indice, int ruolo) const
{
    // An invalid index or a row past the list yields an empty QVariant.
    if (!indice.isValid() || indice.row() >= rowCount())
        return {};
    const Voce &v = m_voci[std::size_t(indice.row())];
    if (ruolo == Qt::DisplayRole || ruolo == Qt::EditRole)
        return v.testo;
    if (ruolo == Qt::UserRole)
        return v.dato;
    return {};
}

} // namespace ui
