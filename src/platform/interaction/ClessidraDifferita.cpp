/*
 * Reads the clock only on every 256th step and creates the hourglass once, when the wait has
 * passed.
 */
#include "platform/interaction/ClessidraDifferita.h"

ClessidraDifferita::ClessidraDifferita(int attesaMs) : m_attesaMs(attesaMs)
{
    m_tempo.start();
}

void ClessidraDifferita::passo()
{
    if (++m_passi % PassiTraLetture == 0)
        controlla();
}

void ClessidraDifferita::controlla()
{
    if (!m_clessidra && m_tempo.elapsed() >= m_attesaMs)
        m_clessidra.emplace();
}
