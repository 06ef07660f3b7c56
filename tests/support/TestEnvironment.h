#pragma once
#include <QString>

namespace testsupport {

// Points settings (XDG_CONFIG_HOME) and HOME at a fresh temporary folder, so that no test
// reads or writes the user's own files. Called once by the shared test main.
void isolateUserFiles();

// Folder of the source tree (for db/schema.sql and other fixtures).
QString sourceDir();

} // namespace testsupport
