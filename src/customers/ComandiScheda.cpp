/*
 * Carries out the shared card button by its index; an index other than 0, 1 or 2 does nothing.
 */
#include "customers/ComandiScheda.h"

#include <QWidget>

namespace ComandiScheda {

void Esegui(QWidget *finestra, int Index, const std::function<void()> &salva, const ui::Fabbrica &gemella)
{
    switch (Index) {
    case 0:
        salva();
        break;
    case 1:
        finestra->close();
        break;
    case 2:
        finestra->close();
        ui::apri(gemella, ui::ModoApertura::Figlia);
        break;
    }
}

} // namespace ComandiScheda
