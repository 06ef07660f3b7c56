/*
 * Keeps a fixed table of the five archive kinds, built once on first use. It offers lookup by kind
 * number and builds the window caption from a kind's title and the year.
 */
#include "archive/data/TipiArchivio.h"

#include "platform/Errore.h"

namespace archivio {

const QList<TipoArchivio> &tipiArchivio()
{
    // Function-local static: built on the first call and valid for the rest of the program. Kinds
    // 4 and 5 share the Fatture table with kind 2.
    static const QList<TipoArchivio> tipi{
        {2, QStringLiteral("Fatture"), QStringLiteral("Fatture"), QStringLiteral("Archivio Fatture ")},
        {1, QStringLiteral("Documenti di Trasporto"), QStringLiteral("Bolle"), QStringLiteral("Archivio D.D.T. ")},
        {3, QStringLiteral("Preventivi di Spesa"), QStringLiteral("Proforma"), QStringLiteral("Archivio Preventivi di Spesa ")},
        {4, QStringLiteral("Note di Credito"), QStringLiteral("Fatture"), QStringLiteral("Archivio Note di Credito ")},
        {5, QStringLiteral("Note di Debito"), QStringLiteral("Fatture"), QStringLiteral("Archivio Note di Debito ")},
    };
    return tipi;
}

const TipoArchivio &tipoArchivio(int tipo)
{
    for (const TipoArchivio &t : tipiArchivio())
        if (t.tipo == tipo)
            return t;
    // A number missing from the table, such as 0 or 6, throws instead of falling back to a default
    // kind.
    throw Errore(5, QStringLiteral("Chiamata di routine o argomento non validi."));
}

QString titoloArchivio(int tipo, const QString &anno)
{
    // The title already ends with a blank, so only Anno and the year are appended.
    return tipoArchivio(tipo).titolo + QStringLiteral("Anno ") + anno;
}

} // namespace archivio
