/*
 * Builds the refusal message. A box whose label gives no name gets no quoted name, reading "nel
 * campo: " followed by `motivo`.
 */
#include "core/TestoRifiutato.h"

#include "platform/ui/ControlliFinestra.h"

namespace modValidazioneCampi_Caratteri {

QString TestoRifiutato(const QWidget *casella, const QString &motivo)
{
    const QString nome = ui::nomeCampo(casella);
    return QStringLiteral("Impossibile inserire il testo nel campo%1: %2")
        .arg(nome.isEmpty() ? QString() : QStringLiteral(" \"%1\"").arg(nome), motivo);
}

} // namespace modValidazioneCampi_Caratteri
