#pragma once
// The cases of a point typed in a line's quantity or price, shared by the windows that enter
// lines: where no thousands separator can stand it is refused by the box as "Aggiungi" reads it,
// saying why, the box keeping the number it had; a thousand and a decimal comma are taken as the
// number they show.
#include <QString>
#include <QTest>

namespace testsupport {

// Columns campo (the box typed into last, txtQuantita or txtPrezzo), testo, motivo (why the box
// refuses it, ending its message; empty: the line is added) and riga (the line the list then shows:
// `mille` for "1.000" at 2, `unoEMezzo` for "1,5" at 2).
inline void righeConPuntoNeiNumeri(const QString &mille, const QString &unoEMezzo)
{
    QTest::addColumn<QString>("campo");
    QTest::addColumn<QString>("testo");
    QTest::addColumn<QString>("motivo");
    QTest::addColumn<QString>("riga");
    const QString punto = QStringLiteral("il punto separa le migliaia (1.234,56), la virgola i decimali");
    QTest::newRow("1.5") << "txtQuantita" << "1.5" << punto << "";
    QTest::newRow("1.5.5") << "txtQuantita" << "1.5.5" << punto << "";
    QTest::newRow("12.5 as a price") << "txtPrezzo" << "12.5" << punto << "";
    // A first group that begins with 0 is no thousands: the half meant is not taken as 500.
    QTest::newRow("0.500") << "txtQuantita" << "0.500" << punto << "";
    QTest::newRow("00.001") << "txtQuantita" << "00.001" << punto << "";
    QTest::newRow("0.250 as a price") << "txtPrezzo" << "0.250" << punto << "";
    QTest::newRow("a thousand") << "txtQuantita" << "1.000" << "" << mille;
    QTest::newRow("one and a half") << "txtQuantita" << "1,5" << "" << unoEMezzo;
}

// What the box named `nome` says refusing `testo` for `motivo`, keeping `resta`.
inline QString rifiutoDelPunto(const QString &nome, const QString &testo, const QString &motivo, const QString &resta)
{
    return QStringLiteral("Attenzione! Il campo \"%1\" non accetta \"%2\": %3.\nIl campo resta \"%4\".")
        .arg(nome, testo, motivo, resta);
}

} // namespace testsupport
