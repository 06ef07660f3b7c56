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
    const std::optional<ModalitaPagamento> modalita = LeggiModalitaPagamentoScadenze(id);
    griglia.caricaScadenze(GeneraScadenze(modalita, dataDocumento, numeroRegistro, totale));
    // A due date the program cannot store is shown as such: the document is not stored with it,
    // nor without it.
    for (int rata = 1; rata < griglia.Rows(); ++rata)
        if (const std::optional<QString> fuori = ScadenzaFuoriDate(modalita, dataDocumento, rata))
            griglia.setTextMatrix(rata, ElencoScadenze::ColScadenza, *fuori);
}

} // namespace documenti
