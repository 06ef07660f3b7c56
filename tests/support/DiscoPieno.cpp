/*
 * Lowers the process's soft file-size limit while the object lives and ignores SIGXFSZ, restoring
 * both on destruction.
 */
#include "support/DiscoPieno.h"

#include <csignal>

namespace testsupport {

DiscoPieno::DiscoPieno(rlim_t byte)
{
    m_gestore = std::signal(SIGXFSZ, SIG_IGN);
    getrlimit(RLIMIT_FSIZE, &m_prima);
    rlimit limite = m_prima;
    // Only the soft limit changes; the hard one stays.
    limite.rlim_cur = byte;
    setrlimit(RLIMIT_FSIZE, &limite);
}

DiscoPieno::~DiscoPieno()
{
    setrlimit(RLIMIT_FSIZE, &m_prima);
    std::signal(SIGXFSZ, m_gestore);
}

} // namespace testsupport
