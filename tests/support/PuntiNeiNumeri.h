#pragma once
// The cases of a point typed in a line's quantity or price, shared by the windows that enter
// lines: where no thousands separator can stand it is refused with the line check's message and
// why; a thousand and a decimal comma are taken as the number they show.
#include <QString>
#include <QTest>

namespace testsupport {

// Columns quantita, prezzo, messaggio (empty: the line is added) and riga (the line the list then
// shows: `mille` for "1.000" at 2, `unoEMezzo` for "1,5" at 2).
inline void righeConPuntoNeiNumeri(const QString &mille, const QString &unoEMezzo)
{
    QTest::addColumn<QString>("quantita");
    QTest::addColumn<QString>("prezzo");
    QTest::addColumn<QString>("messaggio");
    QTest::addColumn<QString>("riga");
    const QString punto = QStringLiteral("\nIl punto separa le migliaia (1.234,56), la virgola i decimali.");
    const QString quantita = QStringLiteral("Attenzione! Quantita' articolo errata!");
    QTest::newRow("1.5") << "1.5" << "2" << quantita + punto << "";
    QTest::newRow("1.5.5") << "1.5.5" << "2" << quantita + punto << "";
    QTest::newRow("12.5 as a price") << "1" << "12.5" << "Attenzione! Prezzo articolo errato!" + punto << "";
    // A first group that begins with 0 is no thousands: the half meant is not taken as 500.
    QTest::newRow("0.500") << "0.500" << "2" << quantita + punto << "";
    QTest::newRow("00.001") << "00.001" << "2" << quantita + punto << "";
    QTest::newRow("0.250 as a price") << "1" << "0.250" << "Attenzione! Prezzo articolo errato!" + punto << "";
    QTest::newRow("a thousand") << "1.000" << "2" << "" << mille;
    QTest::newRow("one and a half") << "1,5" << "2" << "" << unoEMezzo;
}

} // namespace testsupport
