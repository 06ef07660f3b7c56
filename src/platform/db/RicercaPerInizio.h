#pragma once
// "Begins with" on a text column of the program's collation, written so that the column's index
// can find the rows: the texts that begin with a prefix are one stretch of the collation's order
// (col >= ? AND col < ?), and LIKE on that stretch keeps exactly the rows a folding prefix match
// gives. "%" and "_" in the prefix are plain characters.
#include "platform/db/Parametro.h"

#include <QList>
#include <QString>

namespace db {

class Query;

struct CondizioneInizio
{
    QString sql;             // the condition, with its placeholders
    QList<Parametro> valori; // their values, in order

    // Binds the values from placeholder `primo` on; returns the number of the next placeholder.
    int lega(Query &query, int primo = 1) const;
};

// `colonna` comes from the caller's fixed list, never from what the user typed.
CondizioneInizio iniziaCon(const QString &colonna, const QString &prefisso);

// The smallest folded text after every text that begins with `prefisso` in the collation's order,
// or an empty text when there is none to give.
QString limiteSuperiore(const QString &prefisso);

} // namespace db
