#pragma once
// The article pick list: code, bar code, supplier's code, descriptions and notes of every
// matching article, sorted by code. Its choice goes to contesto().idArticoloSelezionato. Enter is
// "&Ok" wherever the focus is, also on "&Annulla".
#include "core/FinestraSelezione.h"

class frmSelezioneArticolo : public FinestraSelezione
{
    Q_OBJECT
public:
    explicit frmSelezioneArticolo(QWidget *genitore = nullptr);

protected:
    bool eventFilter(QObject *oggetto, QEvent *evento) override;
};
