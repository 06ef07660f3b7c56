#pragma once
// The hourglass for work whose length is known only as it goes (rows read one by one): it comes up
// once the work has lasted a while, so that work over sooner makes the pointer neither flicker nor
// wait for the hourglass's images, loaded the first time it is shown.
#include "platform/interaction/clsCursorWait.h"

#include <QElapsedTimer>

#include <optional>

class ClessidraDifferita
{
public:
    static constexpr int AttesaMs = 100;

    explicit ClessidraDifferita(int attesaMs = AttesaMs);

    // A step of the work: cheap enough for every row, it reads the clock every so many steps.
    void passo();
    // Before a long step that cannot call passo() itself: reads the clock now.
    void controlla();
    // The normal pointer again, as when this is destroyed.
    void termina() { m_clessidra.reset(); }

    bool mostrata() const { return m_clessidra.has_value(); }

private:
    static constexpr unsigned PassiTraLetture = 256;

    QElapsedTimer m_tempo;
    int m_attesaMs;
    unsigned m_passi = 0;
    std::optional<clsCursorWait> m_clessidra;
};
