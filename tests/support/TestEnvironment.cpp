/*
 * Points HOME and the XDG config and data folders at one temporary folder, and finds the source
 * tree, the environment variable first.
 */
#include "TestEnvironment.h"

#include <QDir>
#include <QTemporaryDir>
#include <cstdlib>

namespace testsupport {

void isolateUserFiles()
{
    // Static, so the folder lasts until the process ends.
    static QTemporaryDir home;
    const QByteArray path = QFile::encodeName(home.path());
    qputenv("HOME", path);
    qputenv("XDG_CONFIG_HOME", path + "/config");
    qputenv("XDG_DATA_HOME", path + "/data");
    QDir().mkpath(home.path() + "/config");
}

QString sourceDir()
{
    const QByteArray fromEnv = qgetenv("QV_SOURCE_DIR");
    return fromEnv.isEmpty() ? QStringLiteral(QV_SOURCE_DIR) : QString::fromLocal8Bit(fromEnv);
}

} // namespace testsupport
