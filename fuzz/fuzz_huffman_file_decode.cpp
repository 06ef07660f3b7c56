// Feeds arbitrary bytes, as a backup file, to the streaming decoder the restore uses. It must
// either fail with one of the codec's own errors, leaving no output file, or write exactly what
// the in-memory decoder makes of the same bytes; a crash, a sanitizer report or any other outcome
// is a fault.
#include "maintenance/data/clsHuffman.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

[[noreturn]] void guasto(const char *cosa)
{
    std::fprintf(stderr, "%s\n", cosa);
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    static clsHuffman codec;
    static QTemporaryDir cartella;
    const QString ingresso = cartella.filePath(QStringLiteral("backup.bk"));
    const QString uscita = cartella.filePath(QStringLiteral("decodificato.mdb"));
    const QByteArray stream(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    {
        QFile file(ingresso);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(stream) != stream.size())
            guasto("cannot write the input file");
    }
    QFile::remove(uscita);

    // What the in-memory decoder makes of it: the reference.
    QByteArray attesa = stream;
    bool accettato = true;
    try {
        codec.DecodeByte(attesa, attesa.size());
    } catch (const HuffmanError &) {
        accettato = false;
    }

    try {
        codec.decodificaFile(ingresso, uscita);
    } catch (const HuffmanError &e) {
        // An empty file is refused before any decoding, with the error of its own.
        const bool vuoto = size == 0 && e.number() == Errore::IndiceFuoriIntervallo;
        if (e.number() != HuffmanError::ObjectError && !vuoto) {
            std::fprintf(stderr, "unexpected error %s\n", e.what());
            std::abort();
        }
        if (QFile::exists(uscita))
            guasto("a refused stream left an output file");
        // An empty result is refused by the file decoder only: no backup holds an empty database.
        if (accettato && size > 0 && !attesa.isEmpty())
            guasto("the file decoder refused a stream the memory decoder accepts");
        return 0;
    }
    if (!accettato)
        guasto("the file decoder accepted a stream the memory decoder refuses");
    QFile file(uscita);
    if (!file.open(QIODevice::ReadOnly) || file.readAll() != attesa)
        guasto("the file decoder wrote other bytes than the memory decoder");
    // Its temporary files go with it.
    if (QDir(cartella.path()).entryList(QDir::Files).size() != 2)
        guasto("the file decoder left a work file behind");
    return 0;
}
