#include "core/frmSelezioneRecord.h"

#include "platform/ui/Twips.h"

namespace modRicercaClientiFornitori {
qint32 IDRecordSelezionato = 0;
} // namespace modRicercaClientiFornitori

frmSelezioneRecord::frmSelezioneRecord(QWidget *genitore)
    : FinestraSelezione(modRicercaClientiFornitori::IDRecordSelezionato, QStringLiteral("Seleziona record"), genitore)
{
    setObjectName(QStringLiteral("frmSelezioneRecord"));
    resize(ui::dimensioneTwip(10500, 5400));
}
