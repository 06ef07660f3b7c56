#include "core/frmSplash.h"

#include "core/ImmaginiProgramma.h"

#include <QLabel>
#include <QVBoxLayout>

// A plain frameless dialog rather than Qt::SplashScreen: Qt runs pending events while showing a splash
// screen before the event loop starts, and a close in there would leave start-up's exec() waiting forever.
frmSplash::frmSplash(QWidget *genitore) : QDialog(genitore, Qt::Dialog | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("frmSplash"));
    setAttribute(Qt::WA_DeleteOnClose, false);
    auto *immagine = new QLabel(this);
    immagine->setObjectName(QStringLiteral("imgSplash"));
    immagine->setPixmap(ImmaginiProgramma::splash());
    immagine->setAttribute(Qt::WA_TransparentForMouseEvents); // the double click reaches the window
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(immagine);
    setFixedSize(immagine->pixmap().size());

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(1000);
    Timer1->setSingleShot(true);
    connect(Timer1, &QTimer::timeout, this, &frmSplash::Timer1_Timer);
    Timer1->start();
}

void frmSplash::Timer1_Timer()
{
    accept();
}

void frmSplash::mouseDoubleClickEvent(QMouseEvent *)
{
    accept();
}
