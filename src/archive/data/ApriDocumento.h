#pragma once
// How the archive browser hands a document to its editor: the program plugs in, per archive kind,
// what opens it. A kind with nothing plugged in cannot be opened from the browser.
#include <QtGlobal>
#include <functional>

class Errore;

namespace archivio {

struct DocumentoDaAprire {
    int tipo = 0;       // the archive kind, 1 to 5 (a deferred invoice comes as 2, like any invoice)
    qint32 numero = 0;  // NumeroDocumento
    int registro = 0;
    int anno = 0;       // the working year
    // The row's key starts with "s": a delivery note already invoiced (its editor must not let it
    // be changed), or an invoice made from delivery notes.
    bool flagS = false;
    // How an error while opening it is shown, by an opener with an error box of its own; empty:
    // the editor's own box.
    std::function<void(const Errore &)> segnalaErrore;
};

using ApriDocumento = std::function<void(const DocumentoDaAprire &)>;

// Plugs in (or, with an empty function, takes away) the opening of a kind.
void ImpostaApriDocumento(int tipo, ApriDocumento apri);
bool PuoAprireDocumento(int tipo);
// Hands the document to what is plugged in for its kind; false when nothing is.
bool ApriDocumentoArchivio(const DocumentoDaAprire &documento);

} // namespace archivio
