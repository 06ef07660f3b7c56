#pragma once
// What the searches with a pick list share: run the statement, and answer -1 when no row
// matches, the row's ID when one does, or the user's choice from the pick list when several do
// (-2 when the user picks none).
//
// The pick list of a search made from a window stays with that window, hidden, and serves its
// next search of the same kind: making and showing a new list window costs more than filling it
// with a thousand rows.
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
// column. It belongs to `genitore` (the active window when null); `tipo` names its kind, so a
// kept list serves only searches with the same columns. `creaElenco` makes a new pick list with
// its columns for a given owner; it is called only once a second row shows up, so a single
// match builds no window.
qint32 Esegui(db::Query &query, const QList<int> &colonne, const QString &testoNull, QWidget *genitore,
              const QString &tipo,
              const std::function<std::unique_ptr<FinestraSelezione>(QWidget *proprietario)> &creaElenco);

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
