/*
 * Gives a widget a frame with only a title bar and fixes its size when it is first shown. A
 * top-level widget gets the flags directly. An event filter owned by the widget sets them again on
 * the QMdiSubWindow it is moved into, and at the first Show it fixes the sizes of both widget and
 * frame.
 */
#include "platform/ui/CorniceFissa.h"

#include <QEvent>
#include <QMdiSubWindow>
#include <QWidget>

namespace ui {

namespace {

constexpr Qt::WindowFlags Bordi = Qt::CustomizeWindowHint | Qt::WindowTitleHint;

class OsservatoreCornice : public QObject
{
public:
    explicit OsservatoreCornice(QWidget *finestra) : QObject(finestra) { finestra->installEventFilter(this); }

protected:
    bool eventFilter(QObject *oggetto, QEvent *evento) override
    {
        auto *finestra = static_cast<QWidget *>(oggetto);
        if (evento->type() == QEvent::ParentChange) {
            // The frame is made before it is shown: its flags can change without a flicker.
            if (auto *cornice = qobject_cast<QMdiSubWindow *>(finestra->parentWidget()))
                cornice->setWindowFlags(Qt::SubWindow | Bordi);
        } else if (evento->type() == QEvent::Show && !m_fissata) {
            m_fissata = true;
            // The size is at least the hint: a 300x200 hint on a 400x150 widget fixes it at
            // 400x200.
            finestra->setFixedSize(finestra->sizeHint().expandedTo(finestra->size()));
            if (auto *cornice = qobject_cast<QMdiSubWindow *>(finestra->parentWidget())) {
                // The frame fits itself around the fixed widget before it is frozen too.
                cornice->adjustSize();
                cornice->setFixedSize(cornice->size());
            }
        }
        return false;
    }

private:
    bool m_fissata = false;
};

} // namespace

void applicaCorniceFissa(QWidget *finestra)
{
    if (finestra->isWindow())
        finestra->setWindowFlags(finestra->windowFlags() | Bordi);
    new OsservatoreCornice(finestra);
}

} // namespace ui
