#include "maintenance/data/FileAbbandonati.h"

#include "maintenance/data/FileDiLavoro.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

#include <cerrno>
#include <csignal>
#include <limits>
#include <sys/types.h>

namespace manutenzione {

bool processoVivo(qint64 pid)
{
    if (pid <= 0 || pid > std::numeric_limits<pid_t>::max())
        return false;
    return ::kill(pid_t(pid), 0) == 0 || errno == EPERM;
}

void rimuoviFileAbbandonati(const QString &cartella, const QString &prefisso, const QString &resto,
                            const QString &protetto)
{
    const QRegularExpression nome(QRegularExpression::anchoredPattern(QRegularExpression::escape(prefisso) +
                                                                      QStringLiteral("(\\d+)") + resto));
    QDir dir(cartella);
    for (const QString &trovato : dir.entryList({prefisso + QLatin1Char('*')}, QDir::Files | QDir::Hidden)) {
        const auto corrispondenza = nome.match(trovato);
        if (!corrispondenza.hasMatch())
            continue;
        // Told by its holder's lock: the number in the name may now be another process's. Only
        // where the file system keeps no locks does the number say whether its writer still runs.
        const qint64 pid = corrispondenza.captured(1).toLongLong();
        rimuoviSeAbbandonato(dir.filePath(trovato), protetto, pid == QCoreApplication::applicationPid() || !processoVivo(pid));
    }
}

void rimuoviTemporaneiAbbandonati(const QString &file, const QString &protetto)
{
    const QFileInfo info(file);
    rimuoviFileAbbandonati(info.absolutePath(), info.fileName() + QStringLiteral(".tmp-"), QStringLiteral("-\\d+"),
                           protetto);
}

} // namespace manutenzione
