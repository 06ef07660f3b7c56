#include "platform/ui/QuorvelApplication.h"

#include "platform/Errore.h"
#include "platform/interaction/MessaggiErrore.h"

namespace ui {

bool QuorvelApplication::notify(QObject *destinatario, QEvent *evento)
{
    try {
        return QApplication::notify(destinatario, evento);
    } catch (const Errore &errore) {
        mostraErroreNonGestito(errore.numero(), errore.descrizione());
    } catch (const std::exception &errore) {
        mostraErroreNonGestito(0, QString::fromLocal8Bit(errore.what()));
    }
    return false;
}

} // namespace ui
