#pragma once
// A medium that fills up: while an instance lives, no file of the process can grow beyond the
// given size, and a write past it fails as on a full disk (the signal it would raise is ignored).
#include <sys/resource.h>

namespace testsupport {

class DiscoPieno
{
public:
    explicit DiscoPieno(rlim_t byte);
    ~DiscoPieno();
    DiscoPieno(const DiscoPieno &) = delete;
    DiscoPieno &operator=(const DiscoPieno &) = delete;

private:
    rlimit m_prima{};
    void (*m_gestore)(int) = nullptr;
};

} // namespace testsupport
