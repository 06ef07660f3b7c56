#pragma once
// A main window with its client area for child windows, as the program has: while it lives, the
// window registry opens child windows in its area.
#include <QMainWindow>
#include <QPointer>

class QMdiArea;

namespace testsupport {

class FinestraPrincipale
{
public:
    explicit FinestraPrincipale(QSize dimensione = {1400, 1000});
    ~FinestraPrincipale(); // the registry lets go of the area
    FinestraPrincipale(const FinestraPrincipale &) = delete;
    FinestraPrincipale &operator=(const FinestraPrincipale &) = delete;

    QPointer<QMainWindow> finestra;
    QMdiArea *area;
};

} // namespace testsupport
