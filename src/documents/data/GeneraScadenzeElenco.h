#pragma once
// The instalments of a document into its schedule grid, as the document windows ask for them when
// the due-date tab is shown, before they store the document, and from their recalculation buttons.
#include "documents/data/ElencoScadenze.h"
#include "platform/money/Valuta.h"

#include <QDate>
#include <QString>

namespace documenti {

// Lays out the document columns and fills them with the instalments of the payment mode keyed
// `idModalita` (its ID as text; "" for a document without a customer: headings only). Does nothing
// at all while the schedule is Modificato: the caller resets that when it wants the user's edits
// replaced. A due date outside the dates the program stores shows the limit it falls beyond
// (ScadenzaFuoriDate), a text that reads as no date. Database errors are thrown.
void GeneraScadenze(ElencoScadenze &griglia, const QString &idModalita, const QDate &dataDocumento,
                    int numeroRegistro, Valuta totale);

} // namespace documenti
