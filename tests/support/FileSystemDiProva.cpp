/*
 * Mounts a test's own file system on a temporary folder after moving the process into a private
 * mount namespace, and unmounts it when the instance ends. The constructor mounts a size-limited
 * tmpfs, a ramfs, or a bindfs view of a second temporary folder; m_montato records success and
 * gates rendiSoloLettura and the destructor.
 */
#include "FileSystemDiProva.h"

#include <QFile>
#include <QProcess>

#include <sched.h>
#include <sys/mount.h>

namespace testsupport {

namespace {

// Once per process: what is mounted from then on stays within the test.
bool namespaceProprio()
{
    // Evaluated once, by the first instance: "/" is made recursively private so new mounts do not
    // reach the outside.
    static const bool proprio = ::unshare(CLONE_NEWNS) == 0 &&
                                ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
    return proprio;
}

} // namespace

FileSystemDiProva::FileSystemDiProva(Tipo tipo, qint64 byte)
{
    // With no folder or no namespace nothing is mounted and m_montato stays false.
    if (!m_cartella.isValid() || !namespaceProprio())
        return;
    if (tipo == Tipo::SenzaPermessiUnix) {
        m_montato = m_condivisa.isValid() &&
                    QProcess::execute(QStringLiteral("bindfs"),
                                      {QStringLiteral("--force-user=nobody"), QStringLiteral("--force-group=nogroup"),
                                       QStringLiteral("--perms=0777"), QStringLiteral("--chmod-ignore"),
                                       QStringLiteral("--chown-ignore"), m_condivisa.path(), m_cartella.path()}) == 0;
        return;
    }
    // For byte 4096: "size=4096,mode=0755"; ramfs gets no size.
    const QByteArray opzioni = tipo == Tipo::Tmpfs ? "size=" + QByteArray::number(byte) + ",mode=0755" : "mode=0755";
    m_montato = ::mount(tipo == Tipo::Tmpfs ? "tmpfs" : "ramfs", QFile::encodeName(m_cartella.path()).constData(),
                        tipo == Tipo::Tmpfs ? "tmpfs" : "ramfs", 0, opzioni.constData()) == 0;
}

bool FileSystemDiProva::rendiSoloLettura()
{
    return m_montato &&
           ::mount(nullptr, QFile::encodeName(m_cartella.path()).constData(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) == 0;
}

FileSystemDiProva::~FileSystemDiProva()
{
    // MNT_DETACH unmounts lazily, so files still open in it do not make it fail.
    if (m_montato)
        ::umount2(QFile::encodeName(m_cartella.path()).constData(), MNT_DETACH);
}

} // namespace testsupport
