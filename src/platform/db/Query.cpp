/*
 * Wraps one prepared SQLite statement and turns SQLite's failures into a DbError through
 * DbError::daSqlite. The statement is prepared in the constructor and takes its parameters through
 * bind or bindTutti. next then steps through the rows, and the column readers read only the row
 * next last stopped on. riavvolgi resets the statement and clears its parameters for another run,
 * and the destructor finalizes it.
 */
#include "platform/db/Query.h"

#include "platform/db/DbError.h"

#include <sqlite3.h>

namespace db {

Query::Query(sqlite3 *handle, const QString &sql) : m_handle(handle)
{
    if (!handle)
        throw DbError(3704, QStringLiteral("Connessione al database non aperta"));
    const QByteArray testo = sql.toUtf8();
    // The byte length spares SQLite a search for the end; with a null tail pointer only the first
    // statement of the text is compiled.
    const int codice = sqlite3_prepare_v2(handle, testo.constData(), int(testo.size()), &m_stmt, nullptr);
    if (codice != SQLITE_OK) {
        sqlite3_finalize(m_stmt);
        m_stmt = nullptr;
        throw DbError::daSqlite(handle, codice);
    }
}

Query::Query(Query &&altra) noexcept
    : m_handle(altra.m_handle), m_stmt(altra.m_stmt), m_riga(altra.m_riga), m_colonne(std::move(altra.m_colonne))
{
    altra.m_stmt = nullptr;
}

Query::~Query()
{
    sqlite3_finalize(m_stmt);
}

void Query::controlla(int codice) const
{
    if (codice != SQLITE_OK)
        throw DbError::daSqlite(m_handle, codice);
}

Query &Query::bind(int posizione, const Parametro &parametro)
{
    // Each alternative of the variant goes to its own bind call; positions count from 1 as SQLite
    // numbers placeholders, and monostate binds NULL.
    const auto &v = parametro.valore();
    int codice = SQLITE_OK;
    if (std::holds_alternative<std::monostate>(v)) {
        codice = sqlite3_bind_null(m_stmt, posizione);
    } else if (auto intero = std::get_if<qint64>(&v)) {
        codice = sqlite3_bind_int64(m_stmt, posizione, *intero);
    } else if (auto reale = std::get_if<double>(&v)) {
        codice = sqlite3_bind_double(m_stmt, posizione, *reale);
    } else if (auto testo = std::get_if<QString>(&v)) {
        const QByteArray utf8 = testo->toUtf8();
        codice = sqlite3_bind_text(m_stmt, posizione, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
    } else if (auto blob = std::get_if<QByteArray>(&v)) {
        codice = sqlite3_bind_blob(m_stmt, posizione, blob->constData(), int(blob->size()), SQLITE_TRANSIENT);
    }
    controlla(codice);
    return *this;
}

Query &Query::bindTutti(std::initializer_list<Parametro> valori)
{
    int posizione = 1;
    for (const auto &valore : valori)
        bind(posizione++, valore);
    return *this;
}

QString Query::sql() const
{
    return QString::fromUtf8(sqlite3_sql(m_stmt));
}

bool Query::next()
{
    const int codice = sqlite3_step(m_stmt);
    if (codice == SQLITE_ROW) {
        m_riga = true;
        return true;
    }
    m_riga = false;
    if (codice == SQLITE_DONE)
        return false;
    // The error is built before the reset, so it keeps the failed step's code and text; the reset
    // leaves the statement ready to run again.
    const DbError errore = DbError::daSqlite(m_handle, codice);
    sqlite3_reset(m_stmt);
    throw errore;
}

int Query::esegui()
{
    while (next()) {
    }
    // Rows are stepped through and dropped; sqlite3_changes counts the rows changed by the latest
    // INSERT, UPDATE or DELETE completed on the connection.
    return sqlite3_changes(m_handle);
}

void Query::riavvolgi()
{
    sqlite3_reset(m_stmt);
    // Clearing the bindings sets every placeholder back to NULL, so the next run needs its values
    // bound again.
    sqlite3_clear_bindings(m_stmt);
    m_riga = false;
}

int Query::numeroColonne() const
{
    return sqlite3_column_count(m_stmt);
}

QString Query::nomeColonna(int indice) const
{
    return QString::fromUtf8(sqlite3_column_name(m_stmt, indice));
}

int Query::indiceColonna(const QString &nome) const
{
    if (m_colonne.isEmpty()) {
        // Built on first use; walking down lets the lower index overwrite a repeated name, and
        // case folding makes lookups ignore case.
        for (int i = numeroColonne() - 1; i >= 0; --i) // the first of two equal names wins
            m_colonne.insert(nomeColonna(i).toCaseFolded(), i);
    }
    const auto trovata = m_colonne.constFind(nome.toCaseFolded());
    if (trovata == m_colonne.constEnd())
        throw DbError(3265, QStringLiteral("Elemento non trovato nell'insieme: colonna %1").arg(nome));
    return *trovata;
}

void Query::controllaRiga(int indice) const
{
    // There is no current row before the first next, after next returns false, or after a failure
    // or riavvolgi.
    if (!m_riga)
        throw DbError(NessunRecord, QStringLiteral("Nessun record corrente."));
    if (indice < 0 || indice >= numeroColonne())
        throw DbError(3265, QStringLiteral("Elemento non trovato nell'insieme: colonna %1").arg(indice));
}

bool Query::isNull(int indice) const
{
    controllaRiga(indice);
    return sqlite3_column_type(m_stmt, indice) == SQLITE_NULL;
}

QString Query::testo(int indice) const
{
    controllaRiga(indice);
    const auto *testo = reinterpret_cast<const char *>(sqlite3_column_text(m_stmt, indice));
    return testo ? QString::fromUtf8(testo, sqlite3_column_bytes(m_stmt, indice)) : QString();
}

void Query::accodaTesto(int indice, QString &destinazione) const
{
    controllaRiga(indice);
    const auto *testo = sqlite3_column_text(m_stmt, indice);
    if (!testo)
        return;
    const qsizetype byte = sqlite3_column_bytes(m_stmt, indice);
    const qsizetype inizio = destinazione.size();
    // Grows the text by one QChar per byte, which is right for pure ASCII: ten ASCII bytes write
    // ten characters in place.
    destinazione.resize(inizio + byte);
    QChar *scritto = destinazione.data() + inizio;
    for (qsizetype i = 0; i < byte; ++i) {
        // The first byte past ASCII drops the partial copy and appends the whole column decoded as
        // UTF-8 instead.
        if (testo[i] >= 0x80) { // beyond ASCII: the full decoder
            destinazione.resize(inizio);
            destinazione.append(QString::fromUtf8(reinterpret_cast<const char *>(testo), byte));
            return;
        }
        scritto[i] = QChar(char16_t(testo[i]));
    }
}

QByteArrayView Query::testoUtf8(int indice) const
{
    controllaRiga(indice);
    // The view points into SQLite's memory and holds only until the statement steps, is reset or
    // the column is converted.
    const auto *testo = reinterpret_cast<const char *>(sqlite3_column_text(m_stmt, indice));
    return testo ? QByteArrayView(testo, sqlite3_column_bytes(m_stmt, indice)) : QByteArrayView();
}

qint64 Query::intero(int indice) const
{
    controllaRiga(indice);
    return sqlite3_column_int64(m_stmt, indice);
}

std::optional<qint64> Query::interoOpzionale(const QString &nome) const
{
    const int indice = indiceColonna(nome);
    if (isNull(indice))
        return std::nullopt;
    return intero(indice);
}

double Query::reale(int indice) const
{
    controllaRiga(indice);
    return sqlite3_column_double(m_stmt, indice);
}

Valuta Query::valuta(int indice) const
{
    controllaRiga(indice);
    // A real is divided by Valuta::Scala and goes through daDouble, while an integer goes to
    // daDecimillesimi as it is.
    if (sqlite3_column_type(m_stmt, indice) == SQLITE_FLOAT) // an expression over amounts may give a real
        return Valuta::daDouble(sqlite3_column_double(m_stmt, indice) / Valuta::Scala);
    return Valuta::daDecimillesimi(sqlite3_column_int64(m_stmt, indice));
}

std::optional<Valuta> Query::valutaOpzionale(const QString &nome) const
{
    const int indice = indiceColonna(nome);
    if (isNull(indice))
        return std::nullopt;
    return valuta(indice);
}

QDate Query::data(int indice) const
{
    if (isNull(indice))
        return {};
    // The stored form "yyyy-mm-dd" read digit by digit (the lists read thousands of dates); any
    // other text as Qt reads an ISO date.
    const QByteArrayView utf8 = testoUtf8(indice);
    // Reads `quante` digits starting at `da`; any non-digit makes it -1, which sends the text to
    // Qt's parser below.
    const auto cifre = [&utf8](int da, int quante) {
        int numero = 0;
        for (int i = da; i < da + quante; ++i) {
            const char c = utf8[i];
            if (c < '0' || c > '9')
                return -1;
            numero = numero * 10 + (c - '0');
        }
        return numero;
    };
    if (utf8.size() >= 10 && utf8[4] == '-' && utf8[7] == '-') {
        const int anno = cifre(0, 4), mese = cifre(5, 2), giorno = cifre(8, 2);
        if (anno >= 0 && mese >= 0 && giorno >= 0)
            return anno > 0 ? QDate(anno, mese, giorno) : QDate();
    }
    // Only the first ten characters are parsed, so a stored date and time reads as its date.
    return QDate::fromString(testo(indice).left(10), Qt::ISODate);
}

QByteArray Query::blob(int indice) const
{
    controllaRiga(indice);
    const void *dati = sqlite3_column_blob(m_stmt, indice);
    // A NULL or zero-length blob yields a null pointer and zero bytes, which gives an empty array.
    return QByteArray(static_cast<const char *>(dati), sqlite3_column_bytes(m_stmt, indice));
}

QVariant Query::valore(int indice) const
{
    controllaRiga(indice);
    switch (sqlite3_column_type(m_stmt, indice)) {
    case SQLITE_INTEGER: return QVariant::fromValue(intero(indice));
    case SQLITE_FLOAT: return reale(indice);
    case SQLITE_BLOB: return blob(indice);
    case SQLITE_NULL: return QVariant();
    default: return testo(indice);
    }
}

} // namespace db
