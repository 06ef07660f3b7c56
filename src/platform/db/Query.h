#pragma once
// A prepared statement and its current row. Values reach SQL only through bound parameters;
// columns are read by position or by name without regard to case.
#include "platform/db/Parametro.h"

#include <QByteArrayView>
#include <QDate>
#include <QHash>
#include <QString>
#include <QVariant>
#include <initializer_list>
#include <optional>

struct sqlite3;
struct sqlite3_stmt;

namespace db {

class Query
{
public:
    Query(sqlite3 *handle, const QString &sql);
    Query(Query &&altra) noexcept;
    Query &operator=(Query &&) = delete;
    Query(const Query &) = delete;
    ~Query();

    // Placeholders are numbered from 1, as in SQL.
    Query &bind(int posizione, const Parametro &valore);
    Query &bindTutti(std::initializer_list<Parametro> valori);

    // Steps to the next row; false when there is none. Errors throw DbError.
    bool next();
    // Runs a statement without rows; returns the number of rows it changed.
    int esegui();
    // Makes the statement ready to run again with new parameters.
    void riavvolgi();
    // The statement's SQL as prepared (placeholders, not values).
    QString sql() const;

    int numeroColonne() const;
    QString nomeColonna(int indice) const;
    int indiceColonna(const QString &nome) const; // throws when no column has that name

    bool isNull(int indice) const;
    bool isNull(const QString &nome) const { return isNull(indiceColonna(nome)); }
    // NULL reads as the empty text, 0, a zero amount or an invalid date: test isNull() or use
    // the optional forms where NULL means something.
    QString testo(int indice) const;
    QString testo(const QString &nome) const { return testo(indiceColonna(nome)); }
    // Appends the column's text to `destinazione` (NULL appends nothing) without a string of its
    // own: lists of many rows keep their texts in one buffer.
    void accodaTesto(int indice, QString &destinazione) const;
    // The column's text as the database keeps it, in UTF-8, without a copy: valid until the next
    // step. A null view (data() == nullptr) for NULL.
    QByteArrayView testoUtf8(int indice) const;
    qint64 intero(int indice) const;
    qint64 intero(const QString &nome) const { return intero(indiceColonna(nome)); }
    std::optional<qint64> interoOpzionale(const QString &nome) const;
    double reale(int indice) const;
    double reale(const QString &nome) const { return reale(indiceColonna(nome)); }
    Valuta valuta(int indice) const;
    Valuta valuta(const QString &nome) const { return valuta(indiceColonna(nome)); }
    std::optional<Valuta> valutaOpzionale(const QString &nome) const;
    QDate data(int indice) const;
    QDate data(const QString &nome) const { return data(indiceColonna(nome)); }
    QByteArray blob(int indice) const;
    QByteArray blob(const QString &nome) const { return blob(indiceColonna(nome)); }
    // The column as a plain value (invalid QVariant for NULL), for generic grids.
    QVariant valore(int indice) const;

private:
    void controlla(int codice) const;
    void controllaRiga(int indice) const;

    sqlite3 *m_handle = nullptr;
    sqlite3_stmt *m_stmt = nullptr;
    bool m_riga = false;
    mutable QHash<QString, int> m_colonne;
};

} // namespace db
