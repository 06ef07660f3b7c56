#include "platform/interaction/clsCursorWait.h"

#include <QCursor>
#include <QGuiApplication>

namespace {
// Hourglasses pushed on Qt's override-cursor stack and not yet taken off.
int clessidre = 0;

bool conInterfaccia()
{
    return qobject_cast<QGuiApplication *>(QCoreApplication::instance()) != nullptr;
}
} // namespace

clsCursorWait::clsCursorWait()
{
    if (!conInterfaccia())
        return;
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    ++clessidre;
}

clsCursorWait::~clsCursorWait()
{
    if (!conInterfaccia())
        return;
    // takes off every hourglass, so the normal pointer is back whatever else still holds one
    for (; clessidre > 0; --clessidre)
        QGuiApplication::restoreOverrideCursor();
}
