#include "support/CartellaProgrammaProvvisoria.h"

#include "core/data/modMain.h"

namespace testsupport {

CartellaProgrammaProvvisoria::CartellaProgrammaProvvisoria() : m_prima(modMain::CartellaProgramma())
{
    modMain::ImpostaCartellaProgramma(m_cartella.path());
}

CartellaProgrammaProvvisoria::~CartellaProgrammaProvvisoria()
{
    modMain::ImpostaCartellaProgramma(m_prima);
}

} // namespace testsupport
