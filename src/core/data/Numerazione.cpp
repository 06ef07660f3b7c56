#include "core/data/Impostazioni.h"
#include "core/data/modMain.h"
#include "platform/db/DbError.h"

#include "platform/Errore.h"

#include <QStringList>
#include <limits>

namespace modMain {

namespace {

// Table names enter the SQL text only from this fixed list.
const QString &tabellaAmmessa(const QString &tabella, const QStringList &ammesse)
{
    for (const QString &nome : ammesse)
        if (nome.compare(tabella, Qt::CaseInsensitive) == 0)
            return nome;
    throw db::DbError(3078, QStringLiteral("Impossibile trovare la tabella di input o la query '%1'.").arg(tabella));
}

// The number after the highest one used. A number is a 32-bit integer: past the last one the
// sequence would wrap to a negative number, so it is refused and nothing gets numbered.
int successivo(db::Query &query, const QString &sequenza)
{
    query.next();
    const qint64 ultimo = query.isNull(0) ? 0 : query.intero(0);
    if (ultimo >= std::numeric_limits<qint32>::max())
        throw Errore(Errore::Overflow,
                     QStringLiteral("L'ultimo numero usato %1 è %2, il più alto ammesso: non si possono numerare altri "
                                    "documenti.")
                         .arg(sequenza)
                         .arg(ultimo));
    return int(ultimo) + 1;
}

} // namespace

int ProssimoNumeroDocumento(const QString &tabella, int numeroRegistro)
{
    static const QStringList documenti{QStringLiteral("Fatture"), QStringLiteral("Bolle"), QStringLiteral("Proforma")};
    const QString &nome = tabellaAmmessa(tabella, documenti);
    auto query = ConnessioneDB().prepara(QStringLiteral("SELECT MAX(NumeroDocumento) AS UltimoDocumento FROM %1 "
                                                        "WHERE AnnoDocumento = ? AND NumeroRegistro = ?")
                                             .arg(nome));
    query.bindTutti({Val(contesto().annoRiferimento), numeroRegistro});
    return successivo(query, QStringLiteral("nell'anno e nel registro"));
}

int ProssimoNumeroMovimento(const QString &tabella)
{
    static const QStringList movimenti{QStringLiteral("MovimentiMagazzino")};
    const QString &nome = tabellaAmmessa(tabella, movimenti);
    auto query = ConnessioneDB().prepara(
        QStringLiteral("SELECT MAX(NumeroDocumento) AS UltimoDocumento FROM %1 WHERE AnnoDocumento = ?").arg(nome));
    query.bindTutti({Val(contesto().annoRiferimento)});
    return successivo(query, QStringLiteral("nell'anno"));
}

} // namespace modMain
