/*
 * Adds one combo item per register, numbered from 1 up to the register count.
 */
#include "core/CaricaRegistri.h"
#include "core/data/modArray.h"

#include <QComboBox>

namespace modArray {

void CaricaRegistri(QComboBox *combo)
{
    for (int registro = 1; registro <= ArrayRegistri().numero(); ++registro)
        combo->addItem(ArrayRegistri()[registro], registro);
}

} // namespace modArray
