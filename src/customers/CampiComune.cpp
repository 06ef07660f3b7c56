/*
 * Gives the three municipality boxes their lengths and widths, and shows stored texts in them,
 * pairing box i with length i and text i.
 */
#include "customers/CampiComune.h"

#include "core/FunzioniFinestra.h"
#include "platform/ui/ControlliFinestra.h"

#include <QLineEdit>

namespace CampiComune {

namespace {
// Name, province and postcode lengths, in the order of the boxes passed in.
constexpr std::array<int, 3> LunghezzeComune = {30, 2, 5};
}

void Imposta(const std::array<QLineEdit *, 3> &caselle)
{
    for (std::size_t i = 0; i < caselle.size(); ++i)
        caselle[i]->setMaxLength(LunghezzeComune[i]);
    ui::larghezzeLocalita(caselle[0], caselle[1], caselle[2]);
}

void Mostra(const std::array<QLineEdit *, 3> &caselle, const std::array<QString, 3> &testi)
{
    for (std::size_t i = 0; i < caselle.size(); ++i)
        modMain::MostraIntero(caselle[i], testi[i]);
}

} // namespace CampiComune
