#pragma once
// The save of an edited invoice or pro-forma: its header rewritten in place, its lines replaced and,
// for an invoice whose schedule changed, its instalments replaced, all in one transaction. The
// document keeps its key, number, register and kind.
#include "archive/data/FatturaEsistente.h"
#include "archive/data/ScritturaModifiche.h"
#include "documents/data/RigaDettaglio.h"
#include "documents/data/Scadenze.h"
#include "documents/data/clsCalcoli.h"
#include "platform/money/Valuta.h"

#include <QDate>
#include <QString>
#include <optional>
#include <vector>

class QWidget;

namespace archivio {

struct ModificheDocumento {
    bool proforma = false;
    qint64 idFattura = 0;
    int registro = 0;
    // Only prices and discounts could change (a document made from delivery notes): the header
    // fields of the first block keep their stored values.
    bool soloPrezzi = false;

    // First block: written on a full edit only.
    documenti::TestataDocumento testata;
    QString causaleTrasporto;
    int numeroDettagli = 0; // article lines at the last totals refresh; checked on every save

    // Always written.
    TotaliModificati totali;
    std::vector<documenti::RigaDettaglio> righe;

    // The schedule as it is to be stored; nothing keeps the stored instalments as they are. The
    // stored ones lend their descriptions to the rows with the same due date.
    std::optional<std::vector<documenti::Scadenza>> scadenze;
    std::vector<ScadenzaMemorizzata> scadenzeMemorizzate;
};

// The two checks before a save, in order; the first failing one is shown ("Gestione Fattura").
bool ValidaDocumento(const ModificheDocumento &documento, QWidget *genitore = nullptr);

// Validates and writes the document in one transaction. Returns its number once committed; nothing
// when a check refused it or an error left the database as it was (both shown).
std::optional<qint32> RegistraModificheDocumento(const ModificheDocumento &documento, QWidget *genitore = nullptr);

} // namespace archivio
