#include "platform/ui/AzioniFerme.h"

#include "platform/ui/AzioniTrattenute.h"

#include <QApplication>

#include <algorithm>
#include <memory>
#include <vector>

namespace ui {

namespace {

std::vector<const AzioniFerme *> &azioniFermeInCorso()
{
    static std::vector<const AzioniFerme *> elenco;
    return elenco;
}

// `w` is `contenitore` or lies in it, in its own window or in one it opened.
bool sottoAlContenitore(const QWidget *w, const QWidget *contenitore)
{
    for (; w; w = w->parentWidget())
        if (w == contenitore)
            return true;
    return false;
}

// The widget an object acts in: itself, or the first widget among its parents (an action's).
const QWidget *widgetDellOggetto(const QObject *oggetto)
{
    for (; oggetto; oggetto = oggetto->parent())
        if (oggetto->isWidgetType())
            return static_cast<const QWidget *>(oggetto);
    return nullptr;
}

} // namespace

AzioniFerme::AzioniFerme(QWidget *custodito)
    : m_custodito(custodito), m_modaleDiPrima(QApplication::activeModalWidget())
{
    azioniFermeInCorso().push_back(this);
}

AzioniFerme::~AzioniFerme()
{
    std::erase(azioniFermeInCorso(), this);
}

bool azioneFerma(const QObject *oggetto)
{
    const std::vector<const AzioniFerme *> &ferme = azioniFermeInCorso();
    if (ferme.empty())
        return false;
    // Only a modal window opened since they began (the message) goes on acting.
    const QWidget *modale = QApplication::activeModalWidget();
    const bool modaleNuova = modale && std::none_of(ferme.begin(), ferme.end(), [modale](const AzioniFerme *f) {
                                 return f->modaleDiPrima() == modale;
                             });
    return !modaleNuova || !sottoAlContenitore(widgetDellOggetto(oggetto), modale);
}

bool chiusuraFerma(const QWidget *widget)
{
    const std::vector<const AzioniFerme *> &ferme = azioniFermeInCorso();
    return azioneFerma(widget) && std::any_of(ferme.begin(), ferme.end(), [widget](const AzioniFerme *f) {
               return sottoAlContenitore(f->custodito(), widget);
           });
}

void spiegaRifiuto(QWidget *campo, std::function<void()> spiega)
{
    // Held until the call has run, or has been dropped with the box; a press made before it, whose
    // click is still to come, with the rest.
    PulsantiTrattenuti::trattieniClicInArrivo();
    auto ferme = std::make_shared<AzioniFerme>(campo);
    QMetaObject::invokeMethod(campo, [ferme, spiega = std::move(spiega)] { spiega(); }, Qt::QueuedConnection);
}

} // namespace ui
