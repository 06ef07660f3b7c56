#pragma once
// The save of an edited delivery note: its header rewritten in place and its lines replaced in one
// transaction. Number, register, year, reason and invoice reference stay as stored, and so does the
// stock; a note an invoice has taken is not rewritten.
#include "archive/data/ScritturaModifiche.h"
#include "documents/data/RigaDettaglio.h"

#include <QString>
#include <optional>
#include <vector>

class QWidget;

namespace archivio {

struct ModificheDDT {
    qint64 idBolla = 0;
    documenti::TestataDocumento testata;
    int numeroDettagli = 0; // article lines at the last totals refresh
    TotaliModificati totali;
    std::vector<documenti::RigaDettaglio> righe;
};

// The two checks before a save, in order; the first failing one is shown ("Gestione D.D.T.").
bool ValidaDDT(const ModificheDDT &documento, QWidget *genitore = nullptr);

// Validates and writes the note in one transaction. Returns its number once committed; nothing when
// a check refused it or an error left the database as it was (both shown).
std::optional<qint32> RegistraModificheDDT(const ModificheDDT &documento, QWidget *genitore = nullptr);

} // namespace archivio
