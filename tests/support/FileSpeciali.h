#pragma once
// What a user may name as a picture file that is no picture to read: links to a device and to a
// FIFO, a FIFO, a folder, a picture padded past the size a picture may have, a few bytes that are
// no picture. Real ones, made at the path the test gives.
#include <QByteArray>
#include <QString>

namespace testsupport {

enum class FileSpeciale {
    CollegamentoADevZero,
    Fifo,
    CollegamentoAFifo,
    Cartella,
    ImmagineOltreIlLimite,
    NonImmagine,
};

// A real one-pixel GIF of the colour `rgbEsadecimale` ("ff0000").
QByteArray gifUnPixel(const char *rgbEsadecimale = "000000");

// Makes `tipo` at `percorso` (a FIFO that a link leads to goes beside it); false when it could not.
bool creaFileSpeciale(FileSpeciale tipo, const QString &percorso);

// The columns "tipo" (FileSpeciale as int) and "motivo" (what the refusal says of it), and a row
// for each kind: the table of a test's _data().
void righeFileSpeciali();

} // namespace testsupport
