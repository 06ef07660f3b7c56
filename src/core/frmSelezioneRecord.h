#pragma once
// The record pick list of the customer and municipality searches: the search fills it, shows it
// modally and then reads IDRecordSelezionato (0 counting as -2). A fresh window for each search.
#include "core/FinestraSelezione.h"

namespace modRicercaClientiFornitori {
// The record pick list's result: -2 from its opening until a row is chosen.
extern qint32 IDRecordSelezionato;
} // namespace modRicercaClientiFornitori

class frmSelezioneRecord : public FinestraSelezione
{
    Q_OBJECT
public:
    explicit frmSelezioneRecord(QWidget *genitore = nullptr);
};
