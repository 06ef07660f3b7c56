#include "platform/report/StampaSuFile.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>

namespace report {

bool stampaSuFile(const QPrinter &stampante)
{
    return stampante.outputFormat() == QPrinter::PdfFormat || !stampante.outputFileName().isEmpty();
}

void controllaNomeStampaSuFile(QPrintDialog &dialogo, std::function<bool(const QString &)> accettabile)
{
    // The dialog's parts as Qt names them: the box of the file's name (enabled while the file is
    // chosen as the printer), its buttons, and the check it runs on "Stampa" before accepting.
    auto *nome = dialogo.findChild<QLineEdit *>(QStringLiteral("filename"));
    auto *pulsanti = dialogo.findChild<QDialogButtonBox *>();
    if (!nome || !pulsanti || dialogo.metaObject()->indexOfSlot("_q_checkFields()") < 0
        || !QObject::disconnect(pulsanti, &QDialogButtonBox::accepted, &dialogo, nullptr)) {
        dialogo.setOption(QAbstractPrintDialog::PrintToFile, false);
        return;
    }
    QObject::connect(pulsanti, &QDialogButtonBox::accepted, &dialogo,
                     [&dialogo, nome, accettabile = std::move(accettabile)] {
                         if (nome->isEnabled()) {
                             const QString file = QDir::home().absoluteFilePath(nome->text());
                             nome->setText(file);
                             if (!accettabile(file))
                                 return;
                         }
                         QMetaObject::invokeMethod(&dialogo, "_q_checkFields");
                     });
}

} // namespace report
