/*
 * Builds the type-mismatch error for a typed field, quoting the field's label and the refused
 * text.
 */
#include "core/data/modFunzioniComuni.h"

namespace modFunzioniComuni {

Errore TipoNonCorrispondente(const QString &campo, const QString &testo)
{
    return Errore(Errore::TipoNonCorrispondente,
                  QStringLiteral("Tipo non corrispondente nel campo \"%1\": \"%2\" non e' un numero ammesso.").arg(campo, testo));
}

} // namespace modFunzioniComuni
