/*
 * Opens the program's file choosers through the shared dialog service. Each chooser gets a title,
 * a starting folder under the program folder and its filters; cartella builds that folder path.
 */
#include "core/data/SelezioneFile.h"

#include "core/data/modMain.h"
#include "platform/interaction/DialogService.h"

#include <QDir>

namespace frmDialogBox {

namespace {

// A folder of the program's, with the trailing separator.
QString cartella(const QString &sottocartella = {})
{
    const QDir programma(modMain::CartellaProgramma());
    // cleanPath drops any trailing slash, "." or "..", so exactly one "/" is appended: with the
    // program in "/opt/q", "images" gives "/opt/q/images/" and no subfolder gives "/opt/q/".
    return QDir::cleanPath(sottocartella.isEmpty() ? programma.path() : programma.filePath(sottocartella)) + QLatin1Char('/');
}

} // namespace

QString SelezioneImmagineArticolo(QWidget *genitore)
{
    return ui::dialoghi().apriFile({QStringLiteral("Selezione immagine articolo"),
                                    cartella(QStringLiteral("images")),
                                    {QStringLiteral("Immagine BitMap (*.bmp)"), QStringLiteral("Immagine GIF (*.gif)"),
                                     QStringLiteral("Immagine JPEG (*.jpg)")},
                                    {}},
                                   genitore);
}

QString SelezioneDB(QWidget *genitore)
{
    return ui::dialoghi().apriFile(
        {QStringLiteral("Selezione archivio dati"), cartella(), {QStringLiteral("Quorvel dati (*.mdb)")}, {}}, genitore);
}

} // namespace frmDialogBox
