#pragma once
// The message of a text a box refuses, typed or pasted, whichever refused it (its key filter, or
// the typing of a value box): it names the box by its label and says why, so that the same entry
// reads the same however it arrived.
#include <QString>

class QWidget;

namespace modValidazioneCampi_Caratteri {

// "Impossibile inserire il testo nel campo "Sconti 1": " followed by `motivo`, which ends the
// sentence itself.
QString TestoRifiutato(const QWidget *casella, const QString &motivo);

} // namespace modValidazioneCampi_Caratteri
