/*
 * Makes, at a path the test names, the real files a test offers where a picture is expected, and
 * the data table that pairs each kind with the refusal text it expects. creaFileSpeciale builds
 * each kind with system calls or Qt's file calls, gifUnPixel gives the bytes of a one-pixel
 * picture, and righeFileSpeciali fills a QTest _data() table whose "tipo" column carries the
 * FileSpeciale as an int.
 */
#include "support/FileSpeciali.h"

#include "platform/FileImmagine.h"

#include <QDir>
#include <QFile>
#include <QTest>

#include <sys/stat.h>

namespace testsupport {

QByteArray gifUnPixel(const char *rgbEsadecimale)
{
    // The colour's text is joined between two fixed hex runs before the whole is turned into bytes
    // at once.
    return QByteArray::fromHex(QByteArray("47494638396101000100800000") + rgbEsadecimale +
                               QByteArray("ffffff2c00000000010001000002024401003b"));
}

bool creaFileSpeciale(FileSpeciale tipo, const QString &percorso)
{
    // Encoded for mkfifo, a POSIX call that takes a byte path, not a QString.
    const QByteArray nome = QFile::encodeName(percorso);
    switch (tipo) {
    case FileSpeciale::CollegamentoADevZero:
        return QFile::link(QStringLiteral("/dev/zero"), percorso);
    case FileSpeciale::Fifo:
        return ::mkfifo(nome.constData(), 0600) == 0;
    case FileSpeciale::CollegamentoAFifo:
        // The FIFO goes beside the link, at the path with ".coda" appended (for "foto.gif": FIFO
        // "foto.gif.coda", link "foto.gif"); the link is made only once the FIFO exists.
        return creaFileSpeciale(FileSpeciale::Fifo, percorso + QStringLiteral(".coda")) &&
               QFile::link(percorso + QStringLiteral(".coda"), percorso);
    case FileSpeciale::Cartella:
        return QDir().mkdir(percorso);
    case FileSpeciale::ImmagineOltreIlLimite: {
        // A picture the reader takes whole, with what follows it left unread; the file is sparse.
        QFile file(percorso);
        // Each step runs only when the one before succeeded; one byte past
        // immagini::DimensioneMassimaFileImmagine is the least size that crosses the limit.
        return file.open(QIODevice::WriteOnly) && file.write(gifUnPixel()) == gifUnPixel().size() &&
               file.resize(immagini::DimensioneMassimaFileImmagine + 1);
    }
    case FileSpeciale::NonImmagine: {
        QFile file(percorso);
        // Text that begins as a GIF signature but holds nothing after it.
        return file.open(QIODevice::WriteOnly) && file.write("GIF89a e poi nulla") > 0;
    }
    }
    // Reached only for a value outside the enumeration, since each listed kind returns in its own
    // case.
    return false;
}

void righeFileSpeciali()
{
    QTest::addColumn<int>("tipo");
    QTest::addColumn<QString>("motivo");
    // The row names are what a failing row prints; each "motivo" is the refusal text the row
    // expects for its kind.
    QTest::newRow("link to /dev/zero") << int(FileSpeciale::CollegamentoADevZero)
                                       << "non è un file ordinario ma un dispositivo (il collegamento porta a /dev/zero)";
    QTest::newRow("FIFO") << int(FileSpeciale::Fifo) << "non è un file ordinario ma una coda FIFO";
    QTest::newRow("link to a FIFO") << int(FileSpeciale::CollegamentoAFifo) << "non è un file ordinario ma una coda FIFO";
    QTest::newRow("folder") << int(FileSpeciale::Cartella) << "non è un file ordinario ma una cartella";
    // The text names the sizes, so it has to follow any change to
    // immagini::DimensioneMassimaFileImmagine.
    QTest::newRow("picture past the limit") << int(FileSpeciale::ImmagineOltreIlLimite)
                                            << "è troppo grande per essere un'immagine: 21 MB, oltre il limite di 20 MB";
    QTest::newRow("not a picture") << int(FileSpeciale::NonImmagine) << "non contiene un'immagine leggibile";
}

} // namespace testsupport
