#include "ProssimaModale.h"

#include <QApplication>
#include <QPointer>
#include <QTimer>

namespace testsupport {

namespace {
// Modal windows already handled, so that a waiting action takes a new one.
QList<QPointer<QWidget>> &giaGestite()
{
    static QList<QPointer<QWidget>> finestre;
    return finestre;
}
} // namespace

ProssimaModale::ProssimaModale(std::function<void(QWidget *)> azione) : m_timer(new QTimer)
{
    m_timer->setInterval(5);
    // A modal window open already (the window the test works in) is not the next one.
    const QPointer<QWidget> giaAperta(QApplication::activeModalWidget());
    QObject::connect(m_timer, &QTimer::timeout, m_timer,
                     [timer = m_timer, eseguita = m_eseguita, giaAperta, azione = std::move(azione)] {
        QWidget *modale = QApplication::activeModalWidget();
        if (!modale || !modale->isVisible() || modale == giaAperta || giaGestite().contains(modale))
            return;
        giaGestite().removeAll(nullptr);
        giaGestite().append(modale);
        timer->stop();
        *eseguita = true;
        azione(modale);
    });
    m_timer->start();
}

ProssimaModale::~ProssimaModale()
{
    m_timer->stop();
    m_timer->deleteLater();
}

} // namespace testsupport
