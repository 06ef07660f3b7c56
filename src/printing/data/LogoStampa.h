#pragma once
// The logo files as a print reads them: a logo that cannot be read never stops a print. The print
// says once which logo it leaves out, and goes on without it.
#include <QImage>
#include <QString>
#include <QStringList>

namespace modStampe {

struct LogoStampa {
    QImage immagine; // null when there is no logo to print
    QString problema; // why a file that is there is left out; empty when it is missing or printed
};

// The logo at `percorso`, read once for the print (as immagini::LeggiFileImmagine reads a picture).
LogoStampa LeggiLogoStampa(const QString &percorso);

// One message, titled `titolo`, naming every logo a print leaves out; nothing when `problemi` is
// empty.
void AvvisaLoghiNonStampati(const QStringList &problemi, const QString &titolo);

} // namespace modStampe
