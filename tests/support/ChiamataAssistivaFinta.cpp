#include "ChiamataAssistivaFinta.h"

#include "GestiUtente.h"

#include "platform/ui/ChiamataAssistiva.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAction>
#include <QDBusVirtualObject>
#include <QPointer>
#include <QTest>

namespace testsupport {

namespace {

// The bridge's object, as the program's accessibility bridge is: a D-Bus virtual object the tool's
// calls are posted to.
class PonteAccessibilitaFinto : public QDBusVirtualObject
{
public:
    QString introspect(const QString &) const override { return {}; }
    bool handleMessage(const QDBusMessage &, const QDBusConnection &) override { return false; }
};

void azioneAccessibile(QObject *controllo, const QString &azione)
{
    QAccessibleInterface *interfaccia = QAccessible::queryAccessibleInterface(controllo);
    if (!interfaccia || !interfaccia->actionInterface() || !interfaccia->actionInterface()->actionNames().contains(azione))
        qFatal("%s has no accessible %s", qPrintable(controllo->objectName()), qPrintable(azione));
    interfaccia->actionInterface()->doAction(azione);
}

} // namespace

void chiamataAssistiva(const std::function<void()> &chiamata)
{
    if (InputInFila::attivo()) {
        // A call the bridge had already: carried out now, before anything queued after it.
        const ui::ChiamataAssistiva inCorso;
        chiamata();
        return;
    }
    static PonteAccessibilitaFinto ponte;
    auto fatta = std::make_shared<bool>(false);
    QMetaObject::invokeMethod(
        &ponte,
        [chiamata, fatta] {
            chiamata();
            *fatta = true;
        },
        Qt::QueuedConnection);
    if (!QTest::qWaitFor([fatta] { return *fatta; }))
        qFatal("The assistive call was never carried out");
}

void premutoDallAssistente(QAbstractButton *pulsante)
{
    const QPointer<QAbstractButton> premuto(pulsante);
    chiamataAssistiva([premuto] {
        if (premuto)
            azioneAccessibile(premuto, QAccessibleActionInterface::pressAction());
    });
    if (InputInFila::attivo())
        return;
    // The press is over once the button is up again, its click done.
    if (!QTest::qWaitFor([&premuto] { return !premuto || !premuto->isDown(); }))
        qFatal("The button pressed by the assistive tool stayed down");
    QCoreApplication::processEvents();
}

void cambiatoDallAssistente(QAbstractButton *pulsante)
{
    const QPointer<QAbstractButton> cambiato(pulsante);
    chiamataAssistiva([cambiato] {
        if (cambiato)
            azioneAccessibile(cambiato, QAccessibleActionInterface::toggleAction());
    });
}

void sceltoDallAssistente(QAction *voce)
{
    // A menu's entry pressed by the tool triggers its action.
    const QPointer<QAction> scelta(voce);
    chiamataAssistiva([scelta] {
        if (scelta)
            scelta->trigger();
    });
}

} // namespace testsupport
