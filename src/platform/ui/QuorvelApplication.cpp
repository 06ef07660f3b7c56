#include "platform/ui/QuorvelApplication.h"

#include "platform/Errore.h"
#include "platform/interaction/MessaggiErrore.h"
#include "platform/ui/ChiamataAssistiva.h"
#include "platform/ui/ChiusuraInCorso.h"
#include "platform/ui/FinestreNelloSchermo.h"
#include "platform/ui/LetturaPrimaDelleAzioni.h"
#include "platform/ui/PulsanteAccessibile.h"
#include "platform/ui/PulsantiDiretti.h"
#include "platform/ui/TempoDegliEventi.h"

#include <QAccessible>

#include <optional>
#include <utility>

namespace ui {

namespace {

QuorvelApplication::Osservatore &osservatore()
{
    static QuorvelApplication::Osservatore unico;
    return unico;
}

void intercettato(QObject *destinatario, int numero, const QString &descrizione)
{
    const QString testo = QStringLiteral("%1 - %2 (%3 %4)")
                              .arg(numero)
                              .arg(descrizione, QString::fromLatin1(destinatario->metaObject()->className()),
                                   destinatario->objectName());
    qCritical("An error escaped its event handler: %s", qUtf8Printable(testo));
    if (osservatore())
        osservatore()(testo);
    mostraErroreNonGestito(numero, descrizione);
}

} // namespace

QuorvelApplication::QuorvelApplication(int &argc, char **argv) : QApplication(argc, argv)
{
    tempoDegliEventi(); // the clock of input events, where Qt's own, counts from here
    installEventFilter(new FinestreNelloSchermo(this));
    new LetturaPrimaDelleAzioni(this);
    new PulsantiDiretti(this);
    QAccessible::installFactory(pulsanteAccessibile);
}

QuorvelApplication::Osservatore QuorvelApplication::impostaOsservatore(Osservatore nuovo)
{
    return std::exchange(osservatore(), std::move(nuovo));
}

bool QuorvelApplication::notify(QObject *destinatario, QEvent *evento)
{
    std::optional<ChiamataAssistiva> assistiva;
    if (evento->type() == QEvent::MetaCall && ponteAccessibilita(destinatario))
        assistiva.emplace();
    std::optional<ChiusuraInCorso> chiusura;
    if (evento->type() == QEvent::Close && destinatario->isWindowType()) {
        // A window whose close is under way, waiting for its own question, is out of the window
        // manager's reach as every window below a message is, but for this: the window system hands
        // it a second close (its close box clicked again, Alt+F4), which Qt takes as done at once.
        if (chiusuraInCorso(destinatario)) {
            evento->ignore();
            return false;
        }
        chiusura.emplace(destinatario);
    }
    try {
        return QApplication::notify(destinatario, evento);
    } catch (const Errore &errore) {
        intercettato(destinatario, errore.numero(), errore.descrizione());
    } catch (const std::exception &errore) {
        intercettato(destinatario, 0, QString::fromLocal8Bit(errore.what()));
    }
    return false;
}

} // namespace ui
