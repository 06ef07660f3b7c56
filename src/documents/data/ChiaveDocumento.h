#pragma once
// The number key of a document: number, working year and register. A number is unique within
// its header table, year and register only because the writers check it before writing.
#include <QString>
#include <QtGlobal>

namespace documenti {

struct ChiaveDocumento {
    qint32 numero = 0;
    int anno = 0;     // always the working year, whatever the document's date
    int registro = 0; // 1 to the number of registers

    bool operator==(const ChiaveDocumento &) const = default;
};

// True when no document of `tabellaTestata` ("Fatture", "Bolle" or "Proforma") has the key. The
// kind is not looked at: a number taken by a credit note is taken for invoices too. Database
// errors are thrown.
bool NumeroLibero(const QString &tabellaTestata, const ChiaveDocumento &chiave);

} // namespace documenti
