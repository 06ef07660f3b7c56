/*
 * Copies one open file's bytes into another through a 1 MiB buffer, reading and writing at
 * explicit offsets, so neither descriptor's own file position is used or moved.
 */
#include "platform/CopiaContenuto.h"

#include <QByteArray>

#include <cerrno>
#include <unistd.h>

EsitoCopia copiaContenuto(int da, int a, const std::function<void()> &inAttesa)
{
    QByteArray blocco(1 << 20, Qt::Uninitialized);
    for (off_t fatto = 0;;) {
        const ssize_t letti = ::pread(da, blocco.data(), size_t(blocco.size()), fatto);
        if (letti < 0 && errno == EINTR)
            continue;
        if (letti < 0)
            return {errno, false};
        if (letti == 0)
            return {};
        // A short write only advances `scritti`, and the rest of the same block is written at its
        // own offset before the next read.
        for (ssize_t scritti = 0; scritti < letti;) {
            const ssize_t n = ::pwrite(a, blocco.constData() + scritti, size_t(letti - scritti), fatto + scritti);
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0)
                return {errno, true};
            scritti += n;
        }
        fatto += letti;
        if (inAttesa)
            inAttesa();
    }
}
