#include "app/PreparaApplicazione.h"

#include "core/ImmaginiProgramma.h"
#include "platform/ui/TraduzioniQt.h"

#include <QApplication>

QTranslator *PreparaApplicazione()
{
    QApplication::setApplicationName(QStringLiteral("Quorvel"));
    QApplication::setWindowIcon(ImmaginiProgramma::icona());
    return ui::installaTraduzioniQt();
}
