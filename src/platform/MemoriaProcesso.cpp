#include "platform/MemoriaProcesso.h"

#include <cstdlib> // defines __GLIBC__ on the C library that has mallopt

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace memoria {

void TrattieniMemoriaLiberata()
{
#if defined(__GLIBC__)
    // Blocks below 32 MB come from the heap rather than from a mapping of their own, and up to
    // 64 MB freed at the heap's top stay there.
    mallopt(M_MMAP_THRESHOLD, 32 * 1024 * 1024);
    mallopt(M_TRIM_THRESHOLD, 64 * 1024 * 1024);
#endif
}

} // namespace memoria
