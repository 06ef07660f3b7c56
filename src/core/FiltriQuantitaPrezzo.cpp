/*
 * Both filters first pass the code through FiltroImporto and then refuse a second comma; the
 * quantity also refuses what is typed past two decimals.
 */
#include "core/FiltriQuantitaPrezzo.h"

#include "core/FiltriTasti.h"

#include <QLineEdit>

namespace modValidazioneCampi_Caratteri {

int FiltroQuantita(QLineEdit *campo, int codice)
{
    codice = FiltroImporto(codice);
    const int virgola = campo->text().indexOf(QLatin1Char(','));
    if (virgola < 0 || codice == 0)
        return codice;
    if (codice == ',')
        return 0;
    // Example: with "12,34" and the caret at 5, past the comma's index plus 2 (that is, 3), a
    // digit gives 0; control codes still pass.
    if (codice > 32 && campo->cursorPosition() > virgola + 2)
        return 0;
    return codice;
}

int FiltroPrezzo(QLineEdit *campo, int codice)
{
    codice = FiltroImporto(codice);
    return codice == ',' && campo->text().contains(QLatin1Char(',')) ? 0 : codice;
}

} // namespace modValidazioneCampi_Caratteri
