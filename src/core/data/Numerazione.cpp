#include "core/data/Impostazioni.h"
#include "core/data/modMain.h"
#include "platform/db/DbError.h"

#include <QStringList>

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

int successivo(db::Query &query)
{
    query.next();
    const qint64 ultimo = query.isNull(0) ? 0 : query.intero(0);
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
    return successivo(query);
}

int ProssimoNumeroMovimento(const QString &tabella)
{
    static const QStringList movimenti{QStringLiteral("MovimentiMagazzino")};
    const QString &nome = tabellaAmmessa(tabella, movimenti);
    auto query = ConnessioneDB().prepara(
        QStringLiteral("SELECT MAX(NumeroDocumento) AS UltimoDocumento FROM %1 WHERE AnnoDocumento = ?").arg(nome));
    query.bindTutti({Val(contesto().annoRiferimento)});
    return successivo(query);
}

} // namespace modMain
