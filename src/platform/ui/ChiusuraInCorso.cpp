/*
 * Keeps a list of the close marks now alive. Each mark adds itself when built and removes itself
 * when destroyed, so chiusuraInCorso only has to look for any mark naming the window.
 */
#include "platform/ui/ChiusuraInCorso.h"

#include <algorithm>
#include <vector>

namespace ui {

namespace {

std::vector<const ChiusuraInCorso *> &chiusureInCorso()
{
    // Built on first use.
    static std::vector<const ChiusuraInCorso *> elenco;
    return elenco;
}

} // namespace

ChiusuraInCorso::ChiusuraInCorso(const QObject *finestra) : m_finestra(finestra)
{
    chiusureInCorso().push_back(this);
}

ChiusuraInCorso::~ChiusuraInCorso()
{
    std::erase(chiusureInCorso(), this);
}

bool chiusuraInCorso(const QObject *finestra)
{
    const std::vector<const ChiusuraInCorso *> &chiusure = chiusureInCorso();
    return std::any_of(chiusure.begin(), chiusure.end(),
                       [finestra](const ChiusuraInCorso *chiusura) { return chiusura->finestra() == finestra; });
}

} // namespace ui
