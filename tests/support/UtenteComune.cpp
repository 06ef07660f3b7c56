/*
 * Lets a test drop from root to an ordinary user and come back, and opens folders and the settings
 * store to every user. The constructor saves root's groups, then clears the groups and sets the
 * group and user ids, keeping root as the saved id. The destructor uses that saved id to return.
 */
#include "UtenteComune.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <grp.h>
#include <unistd.h>

namespace testsupport {

namespace {
// The id the process takes as both its user and its group.
constexpr uid_t Nessuno = 65534;
}

UtenteComune::UtenteComune()
{
    if (geteuid() != 0) {
        m_attivo = true;
        return;
    }
    const int quanti = getgroups(0, nullptr);
    m_gruppi.resize(std::size_t(std::max(quanti, 0)));
    // getgroups with zero only asks for the count; the list is read when there is at least one
    // group.
    if (quanti > 0)
        getgroups(quanti, m_gruppi.data());
    // Groups first: once the user is no longer root they can no longer be changed.
    if (setgroups(0, nullptr) != 0 || setresgid(Nessuno, Nessuno, 0) != 0 || setresuid(Nessuno, Nessuno, 0) != 0) {
        // On any failure root's ids and groups are put back, and the object stays inactive.
        setresuid(0, 0, 0);
        setresgid(0, 0, 0);
        setgroups(m_gruppi.size(), m_gruppi.data());
        return;
    }
    m_cambiato = true;
    m_attivo = true;
}

UtenteComune::~UtenteComune()
{
    // Only an object that switched has anything to undo. The user id comes back first, since only
    // root may then reset the group and the groups.
    if (!m_cambiato)
        return;
    // The saved id is still root's: that is what lets the process take it back.
    if (setresuid(0, 0, 0) != 0 || setresgid(0, 0, 0) != 0 || setgroups(m_gruppi.size(), m_gruppi.data()) != 0)
        qFatal("could not return to root after running as an ordinary user");
}

void apriATutti(const QString &cartella)
{
    QFile::setPermissions(cartella, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup |
                                        QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther | QFile::WriteOther |
                                        QFile::ExeOther);
}

void impostazioniATutti()
{
    const QFileInfo file(
        QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("QV2004"), QStringLiteral("QV2004")).fileName());
    const QString casa = QDir(QFile::decodeName(qgetenv("HOME"))).absolutePath();
    QDir().mkpath(file.absolutePath());
    // Every folder from the settings file's folder up to the home folder is opened, so the file is
    // reachable through all of them.
    for (QDir cartella = file.absoluteDir(); cartella.absolutePath().startsWith(casa) && !cartella.isRoot(); cartella.cdUp())
        apriATutti(cartella.absolutePath());
    if (file.exists())
        QFile::setPermissions(file.absoluteFilePath(), QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup |
                                                           QFile::WriteGroup | QFile::ReadOther | QFile::WriteOther);
}

} // namespace testsupport
