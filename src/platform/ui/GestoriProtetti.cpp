#include "platform/ui/GestoriProtetti.h"

#include "platform/Errore.h"
#include "platform/interaction/MessaggiErrore.h"

#include <QWidget>

namespace ui {

bool gestisci(const QObject *finestra, const QString &routine, const std::function<void()> &azione)
{
    const QString modulo = QString::fromLatin1(finestra->metaObject()->className());
    auto *genitore = qobject_cast<QWidget *>(const_cast<QObject *>(finestra));
    try {
        azione();
        return true;
    } catch (const Errore &errore) {
        mostraErrore(errore, modulo, routine, genitore);
    } catch (const std::exception &errore) {
        mostraErrore(Errore(0, QString::fromLocal8Bit(errore.what())), modulo, routine, genitore);
    }
    return false;
}

} // namespace ui
