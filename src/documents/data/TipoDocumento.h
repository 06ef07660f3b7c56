#pragma once
// The five kinds of document the entry window makes, and what follows from each: the window's
// title, the tables it is stored in and whether it has instalments.
#include <QString>
#include <optional>

namespace documenti {

enum class TipoDocumento : int {
    Bolla = 1,       // delivery note (D.D.T.)
    Fattura = 2,
    Proforma = 3,    // pro-forma quote
    NotaCredito = 4,
    NotaDebito = 5,
};

struct DatiTipoDocumento {
    QString titolo;              // the entry window's title
    QString tabellaTestata;      // "Fatture", "Bolle" or "Proforma"
    QString tabellaDettagli;     // the header table's name with "_Dettagli"
    QString colonnaCollegamento; // the line table's column holding the header's key
    bool conScadenze;            // instalments in Scadenzario
};

const DatiTipoDocumento &datiTipo(TipoDocumento tipo);
// The kind stored or passed as a number; nothing outside 1 to 5.
std::optional<TipoDocumento> tipoDaNumero(int numero);
// Kinds 2, 4 and 5, and the deferred invoices (1 in Fatture.TipoDocumento), are stored in Fatture
// and share its numbering.
bool inFatture(TipoDocumento tipo);

} // namespace documenti
