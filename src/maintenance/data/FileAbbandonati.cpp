/*
 * Finds leftover work files whose names carry a process id and hands each match to
 * rimuoviSeAbbandonato. processoVivo tells whether such an id still names a running process.
 */
#include "maintenance/data/FileAbbandonati.h"

#include "maintenance/data/FileDiLavoro.h"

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
    // Zero and negative ids would make kill address process groups, and larger ids would wrap in
    // the pid_t cast, so both count as no process.
    if (pid <= 0 || pid > std::numeric_limits<pid_t>::max())
        return false;
    // Signal 0 only probes. Success or EPERM (someone else's process) means it exists; any other
    // error means it does not.
    return ::kill(pid_t(pid), 0) == 0 || errno == EPERM;
}

void rimuoviFileAbbandonati(const QString &cartella, const QString &prefisso, const QString &resto,
                            const QString &protetto)
{
    // The name must match whole. Prefix "x.mdb.tmp-" with resto "-\\d+" takes "x.mdb.tmp-12-3" but
    // not "x.mdb.tmp-12-3.bak". `resto` is used as a pattern, unescaped.
    const QRegularExpression nome(QRegularExpression::anchoredPattern(QRegularExpression::escape(prefisso) +
                                                                      QStringLiteral("\\d+") + resto));
    QDir dir(cartella);
    // The glob only narrows the listing, and the regular expression decides. Hidden lets dot-names
    // through.
    for (const QString &trovato : dir.entryList({prefisso + QLatin1Char('*')}, QDir::Files | QDir::Hidden))
        if (nome.match(trovato).hasMatch())
            rimuoviSeAbbandonato(dir.filePath(trovato), protetto);
}

void rimuoviTemporaneiAbbandonati(const QString &file, const QString &protetto)
{
    const QFileInfo info(file);
    // For "/a/x.mdb" this searches "/a" for "x.mdb.tmp-<pid>-<n>".
    rimuoviFileAbbandonati(info.absolutePath(), info.fileName() + QStringLiteral(".tmp-"), QStringLiteral("-\\d+"),
                           protetto);
}

} // namespace manutenzione
