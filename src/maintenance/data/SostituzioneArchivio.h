#pragma once
// Putting a new database file in place of the one the program has open, and opening it.
#include "maintenance/data/GiornaleDiLavoro.h"
#include "platform/Errore.h"

#include <QString>

#include <memory>

namespace manutenzione {

class FileDiLavoro;

// Whether the database the program has open may be replaced, asked before an operation that
// replaces it does anything: its path still names it, its folder (the folder of the file a link
// leads to), where the replacement is made, can be written, and so can the file, as the program
// uses it (a file made read-only stays as it is, though renaming over it would succeed); and the
// file has no other name, which would stay with the old file (the refusal names those in its
// folder). Throws Errore.
void controllaSostituibile();

// The record of an operation that will replace the database in use by `nuovo` (made in its work
// folder), begun before any work of it: a stop from here on is seen by the next start, which says
// it. Throws Errore.
std::shared_ptr<GiornaleDiLavoro> iniziaGiornale(const FileDiLavoro &nuovo, RegistroDiLavoro::Operazione operazione);

// `nuovo`, already checked, in a work folder in the folder of the database in use (of the file a
// link leads to), replaces it by a rename, so that the database path always holds one whole file,
// the old or the new, with the old one's permissions (less the set-ID and sticky bits); then the
// program's context is opened again on it. Before the rename the new file is claimed for this
// copy of the program and opened as the program opens its database, what the start reads from it
// read too, so that only the rename is left to fail. Each step that a stop could leave half done
// is recorded first in `giornale`, so that the next start finishes or undoes it.
// The previous file stays held until the new one has opened, and keeps a name in the work folder
// meanwhile (a second name, or where the file system has none a copy, for the dated copy asked
// for); with `copiaPrecedente` (a dated name beside the database) it takes that name (or another
// dated one, if a file took it meanwhile) before the new one takes its own, and keeps it. When the
// new file does not open there, the previous one goes back under its name and the program goes on
// with it: SostituzioneAnnullata. Throws Errore: before the rename the database in use is
// untouched and open again. Once it returns, the new file is the database; the caller closes the
// record once it has said so.
void sostituisciArchivio(FileDiLavoro &nuovo, const std::shared_ptr<GiornaleDiLavoro> &giornale,
                         const QString &copiaPrecedente = {});

// The new file took the database's name and did not open there, and the previous database is back
// and open: the reopening's error, with what the user is to read (the operation undone, the
// previous database in use again). It carries the operation's record, which says the same to the
// next start should the program stop before this error's message has been answered: the record
// goes with the last copy of this error, once the handler that shows it has ended.
class SostituzioneAnnullata : public Errore
{
public:
    SostituzioneAnnullata(const Errore &errore, std::shared_ptr<GiornaleDiLavoro> giornale)
        : Errore(errore), m_giornale(std::move(giornale))
    {
    }

private:
    std::shared_ptr<GiornaleDiLavoro> m_giornale;
};

// The name of a dated copy of `percorso` beside it that no file has yet: dbqveuro_20050131_120000.mdb.
QString copiaDatata(const QString &percorso);

} // namespace manutenzione
