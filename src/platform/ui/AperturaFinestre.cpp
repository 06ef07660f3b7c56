/*
 * Opens windows in three ways. apri first asks the registry for an open window of the factory's
 * class and brings it forward. Otherwise it creates one, parented to the main window only when
 * modal, runs the caller's preparation and passes it to mostra. From then on mostra owns the
 * window: it deletes the window before throwing when it is not a dialog or there is no MDI area,
 * deletes a modal one after exec returns, and sets child and free windows to delete themselves on
 * closing.
 */
#include "platform/ui/AperturaFinestre.h"

#include "platform/Errore.h"
#include "platform/ui/FinestreInVista.h"
#include "platform/ui/RegistroFinestre.h"

#include <QDialog>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>

namespace ui {

namespace {
constexpr int ArgomentoNonValido = 5;
}

QWidget *apri(const Fabbrica &fabbrica, ModoApertura modo, QWidget *principale, const std::function<void(QWidget *)> &prepara)
{
    if (!fabbrica)
        throw Errore(ArgomentoNonValido, QStringLiteral("Chiamata di routine o argomento non validi: finestra non disponibile."));
    RegistroFinestre &registro = RegistroFinestre::istanza();
    if (QWidget *aperta = registro.aperta(*fabbrica.classe)) {
        RegistroFinestre::portaAvanti(aperta);
        return aperta;
    }

    QWidget *finestra = fabbrica.crea(modo == ModoApertura::Modale ? principale : nullptr);
    if (prepara)
        prepara(finestra);
    return mostra(finestra, modo, principale);
}

QWidget *mostra(QWidget *finestra, ModoApertura modo, QWidget *principale)
{
    switch (modo) {
    case ModoApertura::Modale: {
        // The QPointer turns null if the dialog deletes itself during exec, so the delete below
        // never frees it twice.
        QPointer<QWidget> guardia = finestra;
        auto *dialogo = qobject_cast<QDialog *>(finestra);
        if (!dialogo) {
            delete finestra;
            throw Errore(ArgomentoNonValido, QStringLiteral("Chiamata di routine o argomento non validi: la finestra non è un dialogo."));
        }
        // Passing the dialog's own flags keeps it a separate window; setParent without them would
        // turn it into a plain child widget.
        if (principale && dialogo->parentWidget() != principale)
            dialogo->setParent(principale, dialogo->windowFlags());
        dialogo->exec();
        delete guardia; // nothing when it released itself on closing
        return nullptr;
    }
    case ModoApertura::Figlia: {
        QMdiArea *area = RegistroFinestre::istanza().areaFigli();
        if (!area) {
            delete finestra;
            throw Errore(ArgomentoNonValido, QStringLiteral("Chiamata di routine o argomento non validi: manca la finestra principale."));
        }
        finestra->setAttribute(Qt::WA_DeleteOnClose);
        QMdiSubWindow *cornice = area->addSubWindow(finestra); // the frame is released on closing too
        cornice->show();
        area->setActiveSubWindow(cornice);
        return finestra;
    }
    case ModoApertura::Libera:
        finestra->setAttribute(Qt::WA_DeleteOnClose);
        // A plain window is made one the window system keeps above the main window; a dialog, a
        // splash already is one.
        if (finestra->windowType() == Qt::Widget || finestra->windowType() == Qt::Window)
            finestra->setWindowFlags(TipoFinestraLibera);
        finestra->show();
        return finestra;
    }
    return finestra;
}

} // namespace ui
