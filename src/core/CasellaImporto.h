#pragma once
// The one amount box, also the box of a whole number (a discount, days, a document's number): a line
// of text in which the value is typed as every amount is typed (CasellaValore,
// digitazione::FormaNumero), by its decimals (two for money and quantities, none for a whole
// number). What is not an amount when it is read ("1.23", "-") is refused with the box's message,
// the box keeping its amount.
#include "core/CasellaValore.h"

#include <optional>

class CasellaImporto : public CasellaValore
{
    Q_OBJECT
public:
    // `decimali`: 0 for a whole number; `lunghezza`: the most characters (0: as an amount has);
    // `massimo`: the largest whole number.
    CasellaImporto(int decimali, int lunghezza, std::optional<qint64> massimo, QWidget *genitore);

    // An amount of two decimals, at most `lunghezza` characters; as long as the longest amount its
    // pattern shows ("###,###,##0.00") with `modello`.
    static CasellaImporto *importo(QWidget *genitore, int lunghezza = 0);
    static CasellaImporto *importo(QWidget *genitore, const QString &modello);
    // A whole number, up to `massimo`.
    static CasellaImporto *numeroIntero(QWidget *genitore, std::optional<qint64> massimo = std::nullopt);

protected:
    QString rifiutoLettura(const QString &testo) const override;
};
