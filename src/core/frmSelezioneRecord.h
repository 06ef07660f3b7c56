#pragma once
// The record pick list of the customer and municipality searches: the search fills it, shows it
// modally and then reads the context's idRecordSelezionato (0 counting as -2).
#include "core/FinestraSelezione.h"

class frmSelezioneRecord : public FinestraSelezione
{
    Q_OBJECT
public:
    explicit frmSelezioneRecord(QWidget *genitore = nullptr);
};
