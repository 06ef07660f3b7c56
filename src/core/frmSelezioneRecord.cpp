/*
 * Binds the shared pick list to the context's idRecordSelezionato and sizes it 10500 by 5400
 * twips.
 */
#include "core/frmSelezioneRecord.h"

#include "core/data/ContestoProgramma.h"
#include "platform/ui/Twips.h"

frmSelezioneRecord::frmSelezioneRecord(QWidget *genitore)
    : FinestraSelezione(contesto().idRecordSelezionato, QStringLiteral("Seleziona record"), genitore)
{
    setObjectName(QStringLiteral("frmSelezioneRecord"));
    resize(ui::dimensioneTwip(10500, 5400));
}
