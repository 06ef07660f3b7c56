#pragma once
// Registration of a new document: the checks, the number, and header, lines and instalments
// written in one transaction. Every message goes through the dialog service.
#include "documents/data/DocumentoDaRegistrare.h"

#include <optional>

class QWidget;

namespace documenti {

struct DocumentoRegistrato {
    qint32 numero = 0; // the number it was registered with (the next free one after a Yes)
    int registro = 0;
    qint64 id = 0;     // IDFattura or IDBolla
};

// The three checks of a document before registering, in order; the first failing one is shown
// (title "Emissione documento") and false returned.
bool ValidaDocumento(const DocumentoDaRegistrare &documento, QWidget *genitore = nullptr);

// Validates, checks the number (asking whether to take the next one when it is taken) and writes
// the document in one transaction. Nothing when a check refused it, the user answered No, or an
// error rolled everything back (each shown). The window does not process events meanwhile.
std::optional<DocumentoRegistrato> RegistraDocumento(const DocumentoDaRegistrare &documento,
                                                     QWidget *genitore = nullptr);

} // namespace documenti
