#pragma once
// Which print a document picked by kind, number, working year and register takes, if it exists.
#include "documents/data/ChiaveDocumento.h"

#include <optional>

namespace conversione {

// The kinds of the reprint window, in the order of its list.
enum class TipoRistampa { DDT = 1, Fattura = 2, Proforma = 3 };

// The print of a found document: the kind as the print routines number them (1 delivery note,
// 2 invoice, 3 pro-forma, 4 credit note, 5 debit note) and, for an invoice, whether it was made
// from delivery notes (it prints as a deferred invoice).
struct StampaDocumentoTrovato {
    int tipoStampa = 0;
    bool daBolle = false;

    bool operator==(const StampaDocumentoTrovato &) const = default;
};

// Nothing when no document of that kind has the key. Every row of Fatture is found whatever its
// kind, as invoices, credit and debit notes share one number sequence; a credit or debit note
// keeps its own kind, so that it never prints headed "FATTURA". Database errors are thrown.
std::optional<StampaDocumentoTrovato> VerificaEsistenzaDocumento(TipoRistampa tipo, const documenti::ChiaveDocumento &chiave);

} // namespace conversione
