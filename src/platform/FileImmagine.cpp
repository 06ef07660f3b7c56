/*
 * Reads a picture file into memory within bounds. The path is stat'ed before opening, so a FIFO,
 * device, folder or socket is refused without being opened, and an oversized file without being
 * read. The descriptor is then opened non-blocking and fstat'ed again, since the name may now lead
 * elsewhere. The bytes go into a buffer one byte larger than expected, so growth past the limit
 * shows, and QImageReader decodes them from a QBuffer. Each failure throws Errore through a
 * rifiuta helper, and DescrittoreImmagine closes the descriptor on every exit.
 */
#include "platform/FileImmagine.h"

#include "platform/Errore.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace immagini {

namespace {

constexpr qint64 UnMegabyte = 1024 * 1024;

QString testoErroreSistema(int numero)
{
    return QString::fromLocal8Bit(std::strerror(numero));
}

// What a path that is no regular file leads to, as the message names it.
QString genereFileSpeciale(mode_t modo)
{
    if (S_ISDIR(modo))
        return QStringLiteral("una cartella");
    if (S_ISFIFO(modo))
        return QStringLiteral("una coda FIFO");
    if (S_ISCHR(modo) || S_ISBLK(modo))
        return QStringLiteral("un dispositivo");
    if (S_ISSOCK(modo))
        return QStringLiteral("un socket");
    return QStringLiteral("un file speciale");
}

[[noreturn]] void rifiutaNonOrdinario(const QString &percorso, mode_t modo)
{
    QString testo = QStringLiteral("Il file %1 non è un file ordinario ma %2").arg(percorso, genereFileSpeciale(modo));
    // Used only to enrich the message. stat already followed the link, so `modo` describes what
    // the link leads to.
    const QFileInfo collegamento(percorso);
    if (collegamento.isSymLink())
        testo += QStringLiteral(" (il collegamento porta a %1)").arg(collegamento.symLinkTarget());
    throw Errore(FileImmagineNonLeggibile, testo + QStringLiteral(": non può essere usato come immagine."));
}

[[noreturn]] void rifiutaTroppoGrande(const QString &percorso, qint64 dimensione)
{
    // Rounded up, so the size shown is never below the limit. For example, 20971521 bytes (the
    // limit plus one) shows as 21 MB.
    const qint64 megabyte = (dimensione + UnMegabyte - 1) / UnMegabyte;
    throw Errore(FileImmagineNonValido,
                 QStringLiteral("Il file %1 è troppo grande per essere un'immagine: %2 MB, oltre il limite di %3 MB.")
                     .arg(percorso)
                     .arg(megabyte)
                     .arg(DimensioneMassimaFileImmagine / UnMegabyte));
}

[[noreturn]] void rifiutaIlleggibile(const QString &percorso, int numero)
{
    throw Errore(FileImmagineNonLeggibile,
                 QStringLiteral("Impossibile leggere il file %1: %2.").arg(percorso, testoErroreSistema(numero)));
}

// Closes the descriptor however the reading ends.
class DescrittoreImmagine
{
public:
    explicit DescrittoreImmagine(int fd) : m_fd(fd) {}
    ~DescrittoreImmagine() { ::close(m_fd); }
    DescrittoreImmagine(const DescrittoreImmagine &) = delete;
    DescrittoreImmagine &operator=(const DescrittoreImmagine &) = delete;
    int fd() const { return m_fd; }

private:
    int m_fd;
};

} // namespace

FileImmagine LeggiFileImmagine(const QString &percorso)
{
    const QByteArray nome = QFile::encodeName(percorso);
    // Looked at before opening: opening a FIFO waits for a writer, opening a device may do anything.
    struct stat stato {};
    if (::stat(nome.constData(), &stato) != 0) {
        // ENOTDIR counts as not found too: a path that runs through something that is not a folder
        // names nothing.
        if (errno == ENOENT || errno == ENOTDIR)
            throw Errore(FileImmagineNonTrovato, QStringLiteral("File non trovato: %1").arg(percorso));
        rifiutaIlleggibile(percorso, errno);
    }
    if (!S_ISREG(stato.st_mode))
        rifiutaNonOrdinario(percorso, stato.st_mode);
    if (stato.st_size > DimensioneMassimaFileImmagine)
        rifiutaTroppoGrande(percorso, stato.st_size);

    // O_NONBLOCK keeps open from waiting should the name now be a FIFO; O_NOCTTY keeps a terminal
    // from becoming the controlling one.
    const int fd = ::open(nome.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        rifiutaIlleggibile(percorso, errno);
    const DescrittoreImmagine aperto(fd);
    // The name may have been given to something else since it was looked at.
    if (::fstat(fd, &stato) != 0)
        rifiutaIlleggibile(percorso, errno);
    if (!S_ISREG(stato.st_mode))
        rifiutaNonOrdinario(percorso, stato.st_mode);

    // One byte past the limit tells a file that has grown since.
    FileImmagine letto;
    // Example: a 1000-byte file gets a 1001-byte buffer. The first read returns 1000, the next
    // returns 0, and the loop ends without growing the buffer.
    letto.dati.resize(qsizetype(std::min<qint64>(stato.st_size, DimensioneMassimaFileImmagine) + 1));
    qint64 totale = 0;
    while (totale < letto.dati.size()) {
        const ssize_t n = ::read(fd, letto.dati.data() + totale, size_t(letto.dati.size() - totale));
        // A read interrupted by a signal is simply retried.
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            rifiutaIlleggibile(percorso, errno);
        if (n == 0)
            break;
        totale += n;
        if (totale > DimensioneMassimaFileImmagine)
            rifiutaTroppoGrande(percorso, totale);
        // A full buffer means the file grew past what fstat said. The buffer doubles, but never
        // beyond the limit plus one, so the check above catches a longer file while holding at
        // most that many bytes.
        if (totale == letto.dati.size())
            letto.dati.resize(qsizetype(std::min(totale * 2, DimensioneMassimaFileImmagine + 1)));
    }
    // Drops the spare room, so `dati` holds exactly the bytes read.
    letto.dati.resize(qsizetype(totale));

    QBuffer contenuto(&letto.dati);
    contenuto.open(QIODevice::ReadOnly);
    QImageReader lettore(&contenuto);
    // The format is found from the content; a QBuffer has no file name to go by.
    letto.immagine = lettore.read();
    // Refused here, so a FileImmagine that is returned never holds a null picture.
    if (letto.immagine.isNull())
        throw Errore(FileImmagineNonValido,
                     QStringLiteral("Il file %1 non contiene un'immagine leggibile.").arg(percorso));
    return letto;
}

} // namespace immagini
