#pragma once
// A picture read from a file the user named (an article's picture, the company logo): only from a
// regular file, of a size a picture may have, and only when its content reads as a picture. A link
// to a device, a FIFO or a folder is refused before anything is read, so the program never waits
// for a writer that may never come nor reads an endless device into memory.
#include "platform/Errore.h"

#include <QByteArray>
#include <QImage>
#include <QString>

namespace immagini {

// The largest file taken as a picture: far above any logo or article photo.
constexpr qint64 DimensioneMassimaFileImmagine = qint64(20) * 1024 * 1024;

// The numbers of the errors thrown.
constexpr int FileImmagineNonTrovato = Errore::FileNonTrovato;
constexpr int FileImmagineNonLeggibile = Errore::AccessoFile;
constexpr int FileImmagineNonValido = 481;

struct FileImmagine {
    QByteArray dati; // the file's bytes, as read
    QImage immagine; // the picture they hold, never null
};

// Reads the picture at `percorso` (a link is followed). Throws Errore, with an Italian text that
// names the file: FileImmagineNonTrovato when nothing is there, FileImmagineNonLeggibile when it is
// not a regular file or cannot be read, FileImmagineNonValido when it is larger than
// DimensioneMassimaFileImmagine or its content is not a picture.
FileImmagine LeggiFileImmagine(const QString &percorso);

} // namespace immagini
