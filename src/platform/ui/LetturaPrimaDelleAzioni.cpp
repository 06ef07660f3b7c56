#include "platform/ui/LetturaPrimaDelleAzioni.h"

#include "platform/ui/AzioniFerme.h"
#include "platform/ui/AzioniTrattenute.h"
#include "platform/ui/ChiamataAssistiva.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMenuBar>
#include <QMouseEvent>
#include <QTabBar>

namespace ui {

namespace {

// A control that does its work on a click without taking the focus from the box.
bool agisceSenzaFuoco(const QObject *oggetto)
{
    return qobject_cast<const QAbstractButton *>(oggetto) || qobject_cast<const QTabBar *>(oggetto) ||
           qobject_cast<const QMenuBar *>(oggetto);
}

// The box's own parts (and the box itself) are not an action on it.
bool fuoriDalCampo(const QObject *oggetto)
{
    const QWidget *campo = QApplication::focusWidget();
    const auto *widget = qobject_cast<const QWidget *>(oggetto);
    return !campo || !widget || (widget != campo && !campo->isAncestorOf(widget));
}

} // namespace

LetturaCampo::LetturaCampo() : QEvent(tipo()) {}

bool azioneNegata(const QObject *bersaglio)
{
    if (azioneFerma(bersaglio))
        return true;
    // A message's own buttons act over the box below it, which is not read meanwhile.
    if (!fuoriDalCampo(bersaglio) || azioneFerma(QApplication::focusWidget()))
        return false;
    return !leggiCampoAttivo();
}

bool azioneTrattenuta(const QObject *mittente)
{
    // An assistive tool's choice of a menu's entry, a tab or a row comes with no press: the box is
    // read as for a press. A button the tool presses or toggles is pressed, and judged as it is; a
    // mark that changes without a press is the program's own doing.
    return PulsantiTrattenuti::trattiene(mittente) ||
           (!qobject_cast<const QAbstractButton *>(mittente) && inChiamataAssistiva() && azioneNegata(mittente));
}

QEvent::Type LetturaCampo::tipo()
{
    static const auto registrato = QEvent::Type(QEvent::registerEventType());
    return registrato;
}

bool leggiCampoAttivo()
{
    QWidget *campo = QApplication::focusWidget();
    if (azioneFerma(campo))
        return false;
    if (!campo || QApplication::activePopupWidget())
        return true;
    LetturaCampo lettura;
    {
        const CodiceDelProgramma lettore;
        const AzioniFerme inLettura(campo);
        QCoreApplication::sendEvent(campo, &lettura);
    }
    return !lettura.rifiutata();
}

LetturaPrimaDelleAzioni::LetturaPrimaDelleAzioni(QObject *genitore)
    : QObject(genitore)
{
    qApp->installEventFilter(this);
    impostaOsservatoreMessaggi(this);
}

LetturaPrimaDelleAzioni::~LetturaPrimaDelleAzioni()
{
    impostaOsservatoreMessaggi(nullptr);
}

void LetturaPrimaDelleAzioni::aperto(QWidget *genitore)
{
    // A button held down since before the message, whose click is still to come, is held with the rest.
    PulsantiTrattenuti::trattieniClicInArrivo();
    // Shown over the active window when it names none: that window holds it.
    m_messaggiAperti.push_back(std::make_unique<AzioniFerme>(genitore ? genitore : QApplication::activeWindow()));
}

void LetturaPrimaDelleAzioni::chiuso()
{
    m_messaggiAperti.pop_back();
}

bool LetturaPrimaDelleAzioni::eventFilter(QObject *oggetto, QEvent *evento)
{
    switch (evento->type()) {
    case QEvent::Polish:
        // Pressed by any way (click(), an assistive tool's press or toggle, the mouse, a key), a
        // button is pressed before it clicks.
        if (auto *pulsante = qobject_cast<QAbstractButton *>(oggetto)) {
            connect(pulsante, &QAbstractButton::pressed, this, &LetturaPrimaDelleAzioni::pulsantePremuto,
                    Qt::UniqueConnection);
            PulsantiTrattenuti::istanza().segui(pulsante);
        }
        return false;
    case QEvent::Shortcut:
        // An access key, a menu's or a window's shortcut: refused, it never reaches its control.
        return azioneNegata(oggetto);
    case QEvent::KeyPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::ContextMenu:
        // Typed or clicked ahead of a message, or a box's menu asked for: lost, as under the message
        // itself. A key or a click from the window system reaches the window first, which passes it
        // on to the widget under the mouse or with the keyboard: that widget is where it goes, and
        // is judged.
        return oggetto->isWidgetType() && azioneFerma(oggetto);
    case QEvent::MouseButtonPress:
        // A click that takes the focus has left the box already; one that does not is stopped here
        // when the box refuses, before the control acts.
        return oggetto->isWidgetType() &&
               (azioneFerma(oggetto) || (static_cast<const QMouseEvent *>(evento)->button() == Qt::LeftButton &&
                                         agisceSenzaFuoco(oggetto) && azioneNegata(oggetto)));
    case QEvent::Close:
        // The window holding a message stays until it is answered.
        if (!oggetto->isWidgetType() || !chiusuraFerma(static_cast<QWidget *>(oggetto)))
            return false;
        evento->ignore();
        return true;
    case QEvent::Quit:
        // The session's end closes every window, the message first: it waits for the answer.
        if (oggetto != QCoreApplication::instance() || m_messaggiAperti.empty())
            return false;
        evento->ignore();
        return true;
    default:
        return false;
    }
}

void LetturaPrimaDelleAzioni::pulsantePremuto()
{
    auto *pulsante = static_cast<QAbstractButton *>(sender());
    if (azioneNegata(pulsante))
        PulsantiTrattenuti::istanza().trattieni(pulsante);
}

} // namespace ui
