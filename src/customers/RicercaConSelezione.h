#pragma once
// The part the customer and municipality searches share: run the statement, and answer -1 when no
// row matches, the row's ID when one does, or the user's choice from the record pick list when
// several do (-2 when the user picks none).
#include <QList>
#include <QString>

class QWidget;

namespace db {
class Query;
}

namespace RicercaConSelezione {

// A column of the pick list: heading, share of the list's width, column of the statement.
struct Colonna {
    QString intestazione;
    int percentuale = 0;
    int colonnaQuery = 0;
};

// `query`: prepared and bound, the record's ID in its first column. The list is sorted by its
// first column and shows a NULL as one blank.
qint32 Esegui(db::Query &query, const QList<Colonna> &colonne, QWidget *genitore = nullptr);

} // namespace RicercaConSelezione
