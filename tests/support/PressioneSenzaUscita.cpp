#include "PressioneSenzaUscita.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QCoreApplication>
#include <QKeySequence>
#include <QTest>

namespace testsupport {

bool premiSenzaUscire(QWidget *finestra, QAbstractButton *pulsante, Pressione modo)
{
    if (modo == Pressione::TastoDiAccesso) {
        const QKeySequence tasto = QKeySequence::mnemonic(pulsante->text());
        if (tasto.isEmpty())
            qFatal("%s has no access key", qPrintable(pulsante->objectName()));
        QTest::keyClick(finestra, tasto[0].key(), Qt::AltModifier);
    } else {
        QAccessibleInterface *interfaccia = QAccessible::queryAccessibleInterface(pulsante);
        if (!interfaccia || !interfaccia->actionInterface())
            qFatal("%s has no accessible press", qPrintable(pulsante->objectName()));
        interfaccia->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    }
    // Both press the button at once and click it when its short animation is over.
    const bool rilasciato = QTest::qWaitFor([pulsante] { return !pulsante->isDown(); });
    QCoreApplication::processEvents();
    return rilasciato;
}

} // namespace testsupport
