#include "documents/CaricaNumeriListini.h"

#include <QComboBox>

namespace modFunzioniComuni {

void CaricaNumeriListini(QComboBox *cmb)
{
    const QSignalBlocker nessunaScelta(cmb); // adding the first item would select it
    const int selezionata = cmb->currentIndex();
    for (int numero = 1; numero <= 10; ++numero)
        cmb->addItem(QString::number(numero));
    cmb->setCurrentIndex(selezionata);
}

} // namespace modFunzioniComuni
