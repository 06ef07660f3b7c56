/*
 * Loads Qt's own Italian catalogue from the Qt translations folder and installs it on the
 * application, handing back the translator only when both steps succeed.
 */
#include "platform/ui/TraduzioniQt.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace ui {

QTranslator *installaTraduzioniQt()
{
    // Parented to the application object, so an installed translator lives as long as the
    // application; on failure it is deleted here instead.
    auto *traduzione = new QTranslator(QCoreApplication::instance());
    const QString cartella = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    if (!traduzione->load(QLocale(QLocale::Italian, QLocale::Italy), QStringLiteral("qt"), QStringLiteral("_"), cartella) ||
        !QCoreApplication::installTranslator(traduzione)) {
        qWarning("Qt's Italian translation not found in %s: Qt's own dialogs stay in English", qUtf8Printable(cartella));
        delete traduzione;
        return nullptr;
    }
    return traduzione;
}

} // namespace ui
