#pragma once
#include <QApplication>

namespace ui {

// An error that escapes an event handler is shown with its number and description and the
// program goes on (a transaction in progress has already rolled back with its guard).
class QuorvelApplication : public QApplication
{
public:
    using QApplication::QApplication;
    bool notify(QObject *destinatario, QEvent *evento) override;
};

} // namespace ui
