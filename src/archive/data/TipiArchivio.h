#pragma once
// The archive kinds the browser offers, in the order of its combo, and what each one means: the
// header table, the caption and which TipoDocumento values of the table belong to it.
#include <QList>
#include <QString>

namespace archivio {

struct TipoArchivio {
    int tipo;        // numbered as the document kinds: 1 delivery note, 2 invoice, 3 pro-forma, 4 credit, 5 debit note
    QString testo;   // the combo's item
    QString tabella; // "Bolle", "Fatture" or "Proforma"
    QString titolo;  // the caption before "Anno ", ending with one blank
};

// The five kinds, in the combo's order ("Fatture" first).
const QList<TipoArchivio> &tipiArchivio();
// The kind numbered `tipo`; throws Errore 5 for a number outside 1 to 5.
const TipoArchivio &tipoArchivio(int tipo);

// The window caption for a kind and the working year: "Archivio Fatture Anno 2005".
QString titoloArchivio(int tipo, const QString &anno);

} // namespace archivio
