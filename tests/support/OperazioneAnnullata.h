#pragma once
// The box of an operation given up, as the user reads it.
#include "platform/interaction/DialogService.h"

#include <QRegularExpression>
#include <QStringList>
#include <QTest>

namespace testsupport {

// "Attenzione! Operazione annullata a causa dell'errore n." and the error's number, then on lines
// of their own a description, "Routine: " with `routine` and "Modulo: " with `modulo`; critical
// icon, OK, "Errore - Quorvel". A box that is not fails the running test.
inline void verificaOperazioneAnnullata(const ui::Messaggio &messaggio, const QString &routine, const QString &modulo)
{
    const QStringList righe = messaggio.testo.split(QLatin1Char('\n'));
    QVERIFY2(righe.size() == 4, qPrintable(messaggio.testo));
    QVERIFY2(QRegularExpression(QStringLiteral("^Attenzione! Operazione annullata a causa dell'errore n\\.-?\\d+$"))
                 .match(righe[0])
                 .hasMatch(),
             qPrintable(messaggio.testo));
    QVERIFY2(!righe[1].isEmpty(), qPrintable(messaggio.testo));
    QCOMPARE(righe[2], QStringLiteral("Routine: ") + routine);
    QCOMPARE(righe[3], QStringLiteral("Modulo: ") + modulo);
    QCOMPARE(messaggio.titolo, QStringLiteral("Errore - Quorvel"));
    QCOMPARE(messaggio.icona, ui::Icona::Critica);
    QCOMPARE(messaggio.pulsanti, ui::Pulsanti::Ok);
}

} // namespace testsupport
