#pragma once
// What the searches with a pick list share: run the statement, and answer -1 when no row
// matches, the row's ID when one does, or the user's choice from the pick list when several do
// (-2 when the user picks none).
#include <QList>
#include <QString>
#include <functional>
#include <memory>

class FinestraSelezione;
class QWidget;

namespace db {
class Query;
}

namespace RicercaConSelezione {

// `query`: prepared and bound, the record's ID in its first column. The pick list shows the
// statement's `colonne` in its own columns' order, a NULL as `testoNull`, sorted by its first
// column. `creaElenco` makes the pick list with its columns; it is called only once a second
// row shows up, so a single match builds no window.
qint32 Esegui(db::Query &query, const QList<int> &colonne, const QString &testoNull,
              const std::function<std::unique_ptr<FinestraSelezione>()> &creaElenco);

// A column of the record pick list: heading, share of the list's width, column of the statement.
struct Colonna {
    QString intestazione;
    int percentuale = 0;
    int colonnaQuery = 0;
};

// The same on the record pick list (frmSelezioneRecord) with these columns; a NULL shows as one
// blank.
qint32 Esegui(db::Query &query, const QList<Colonna> &colonne, QWidget *genitore = nullptr);

} // namespace RicercaConSelezione
