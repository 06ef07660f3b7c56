#pragma once
// An amount or a whole number as it is typed (DigitazioneValore), by the box's decimals: the digits,
// the decimal comma, the point that groups thousands and the minus sign; its parts the whole units
// and the decimals. A text can never become an amount once it has a second comma, more decimals
// than the box stores, a point among the decimals, a group of more than three digits beside a point,
// a minus sign inside the number, more characters than the box shows, or a value beyond what an
// amount holds. A whole number (no decimals) takes digits only, up to its largest value: a comma, a
// point or a minus would make another number of it ("1,5" read as 15), and is refused as such.
#include "core/data/DigitazioneValore.h"

#include <optional>

namespace digitazione {

class FormaNumero : public Forma
{
public:
    // `decimali`: 0 for a whole number; `lunghezza`: the most characters (0: as an amount has);
    // `massimo`: the largest whole number.
    FormaNumero(int decimali, int lunghezza = 0, std::optional<qint64> massimo = std::nullopt);

    int decimali() const { return m_decimali; }

    bool carattere(QChar c) const override;
    QList<Parte> parti(const QString &testo) const override;
    QString impossibile(const QString &testo) const override;

    // Why `testo`, as the box holds it when it is read, is no value ("" when it is one, or empty),
    // to end a message.
    QString motivoNonValore(const QString &testo) const;

    // What a whole-number box takes, as a refusal says it.
    static QString RegolaNumeroIntero();

private:
    int m_decimali;
    int m_lunghezza;
    std::optional<qint64> m_massimo;
};

} // namespace digitazione
