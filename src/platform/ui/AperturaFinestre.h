#pragma once
// Opening a window the way the program does: once per class (an open one is brought forward), as a
// modal dialog over the main window, as a child in the main window's MDI area, or as a free window.
#include <QMetaObject>
#include <functional>

class QWidget;

namespace ui {

enum class ModoApertura {
    Modale, // a QDialog run with exec(): the caller waits until it closes
    Figlia, // inside the MDI area of the main window
    Libera, // its own top-level window, not modal, kept above the main window
};

// How to make a window of one class.
struct Fabbrica {
    const QMetaObject *classe = nullptr;
    std::function<QWidget *(QWidget *genitore)> crea;
    explicit operator bool() const { return classe && crea; }
};

template <class T>
Fabbrica fabbrica()
{
    return {&T::staticMetaObject, [](QWidget *genitore) -> QWidget * { return new T(genitore); }};
}

// The open window of the factory's class brought forward, or a new one shown the way given;
// `prepara` runs on a new window before it shows. Returns the window; a modal one has already
// closed and been released when this returns, so the result is nullptr.
QWidget *apri(const Fabbrica &fabbrica, ModoApertura modo, QWidget *principale = nullptr,
              const std::function<void(QWidget *)> &prepara = {});

// Shows a window the caller has made, the way given (a modal one is released once it closes).
QWidget *mostra(QWidget *finestra, ModoApertura modo, QWidget *principale = nullptr);

template <class T>
T *apri(ModoApertura modo, QWidget *principale = nullptr, const std::function<void(T *)> &prepara = {})
{
    return qobject_cast<T *>(apri(fabbrica<T>(), modo, principale, [&prepara](QWidget *finestra) {
        if (prepara)
            prepara(static_cast<T *>(finestra));
    }));
}

} // namespace ui
