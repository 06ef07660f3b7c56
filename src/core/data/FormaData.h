#pragma once
// A date as it is typed (DigitazioneValore): digits and the date separators; its parts the day, the
// month (two digits each) and the year (four). A text can never become a date once it has a fourth
// part, a part with more digits than it takes, a day of two digits outside 1-31 or a month outside
// 1-12; whether the date exists is told when it is read (date::RifiutoData). Up and Down step the
// part the caret is in: a day, a month, a year.
#include "core/data/DigitazioneValore.h"

namespace digitazione {

class FormaData : public Forma
{
public:
    bool carattere(QChar c) const override;
    QList<Parte> parti(const QString &testo) const override;
    QString impossibile(const QString &testo) const override;
    std::optional<Stato> passo(const Stato &stato, int passi) const override;
};

} // namespace digitazione
