// Feeds arbitrary bytes to the backup decoder. It must either fail with one of the codec's own
// errors or return data that the encoder and decoder carry through unchanged; a crash, a sanitizer
// report or any other outcome is a fault.
#include "maintenance/data/clsHuffman.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    static clsHuffman codec;
    const QByteArray stream(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));

    QByteArray plain = stream;
    try {
        codec.DecodeByte(plain, plain.size());
    } catch (const HuffmanError &e) {
        if (e.number() != HuffmanError::ObjectError) {
            std::fprintf(stderr, "unexpected error %s\n", e.what());
            std::abort();
        }
        if (plain != stream) {
            std::fprintf(stderr, "a failed decoding changed its input\n");
            std::abort();
        }
        return 0;
    }

    QByteArray again = plain;
    codec.EncodeByte(again, again.size());
    codec.DecodeByte(again, again.size());
    if (again != plain) {
        std::fprintf(stderr, "accepted stream does not survive a round trip\n");
        std::abort();
    }
    return 0;
}
