#include "documents/data/GeneraScadenzeElenco.h"

#include "documents/data/ModalitaPagamento.h"
#include "documents/data/Scadenze.h"

namespace documenti {

void GeneraScadenze(ElencoScadenze &griglia, const QString &idModalita, const QDate &dataDocumento,
                    int numeroRegistro, Valuta totale)
{
    if (griglia.Modificato())
        return;
    bool numero = false;
    const qint64 id = idModalita.trimmed().toLongLong(&numero);
    // No customer yet: the columns and no instalment.
    if (!numero) {
        griglia.impostaLayoutDocumento();
        return;
    }
    griglia.caricaScadenze(
        GeneraScadenze(LeggiModalitaPagamentoScadenze(id), dataDocumento, numeroRegistro, totale));
}

} // namespace documenti
