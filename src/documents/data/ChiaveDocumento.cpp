/*
 * Checks whether a document number is still free by looking for a header row with the same number,
 * year and register.
 */
#include "documents/data/ChiaveDocumento.h"

#include "core/data/modMain.h"
#include "platform/db/Query.h"

#include <QStringList>

namespace documenti {

bool NumeroLibero(const QString &tabellaTestata, const ChiaveDocumento &chiave)
{
    // The table name goes into the SQL text: only the three header tables.
    static const QStringList tabelle{QStringLiteral("Fatture"), QStringLiteral("Bolle"), QStringLiteral("Proforma")};
    Q_ASSERT(tabelle.contains(tabellaTestata));
    // With assertions compiled out, an unlisted table name returns false (the number counts as
    // taken) and never reaches the SQL text.
    if (!tabelle.contains(tabellaTestata))
        return false;
    auto riga = modMain::ConnessioneDB().prepara(
        QStringLiteral("SELECT NumeroDocumento, AnnoDocumento FROM %1 WHERE NumeroDocumento = ? AND AnnoDocumento = ? "
                       "AND NumeroRegistro = ?")
            .arg(tabellaTestata));
    riga.bindTutti({qint64(chiave.numero), qint64(chiave.anno), qint64(chiave.registro)});
    // The number is free exactly when the query returns no row.
    return !riga.next();
}

} // namespace documenti
