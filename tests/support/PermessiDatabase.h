#pragma once
// How a test database's file and folder are left for the ordinary user that opens it (UtenteComune):
// both reachable by every user, then the file or the folder made read-only.
#include <QMetaType>

namespace testsupport {

class DatabaseDiProva;

enum class Permessi { Scrivibili, FileSoloLettura, CartellaSoloLettura };

void impostaPermessi(const DatabaseDiProva &database, Permessi permessi);

} // namespace testsupport

Q_DECLARE_METATYPE(testsupport::Permessi)
