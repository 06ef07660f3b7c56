/*
 * Sets a test database's permissions: apriATutti runs on the folder first, then the file, and for
 * CartellaSoloLettura the folder too, get the read and write bits the chosen case asks for.
 */
#include "support/PermessiDatabase.h"

#include "support/DatabaseDiProva.h"
#include "support/UtenteComune.h"

#include <QFile>

namespace testsupport {

void impostaPermessi(const DatabaseDiProva &database, Permessi permessi)
{
    apriATutti(database.cartella());
    const auto lettura = QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther;
    const auto scrittura = QFile::WriteOwner | QFile::WriteGroup | QFile::WriteOther;
    // Scrivibili and CartellaSoloLettura both leave the file writable by every user; only
    // FileSoloLettura takes write away.
    QFile::setPermissions(database.percorso(), permessi == Permessi::FileSoloLettura ? lettura : lettura | scrittura);
    // The folder keeps its execute bits, so the file inside stays reachable while no file can be
    // created or removed there.
    if (permessi == Permessi::CartellaSoloLettura)
        QFile::setPermissions(database.cartella(), lettura | QFile::ExeOwner | QFile::ExeGroup | QFile::ExeOther);
}

} // namespace testsupport
