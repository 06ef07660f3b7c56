#include "platform/db/DbError.h"

#include <QDir>

#include <QLoggingCategory>
#include <QRegularExpression>
#include <sqlite3.h>

namespace db {

namespace {

Q_LOGGING_CATEGORY(registroDb, "quorvel.db")

// The fields a constraint message names ("UNIQUE constraint failed: Clienti.Cliente, ..."), without
// their table; empty when the message names none.
QString campiDi(const QString &messaggio)
{
    const qsizetype inizio = messaggio.indexOf(QLatin1String(": "));
    if (inizio < 0)
        return {};
    QStringList campi;
    for (const QString &parte : messaggio.mid(inizio + 2).split(QLatin1String(", "), Qt::SkipEmptyParts)) {
        const QString campo = parte.section(QLatin1Char('.'), -1).trimmed();
        if (campo.isEmpty() || campo.contains(QLatin1Char(' ')))
            return {}; // an expression, not a column
        campi << campo;
    }
    return campi.join(QLatin1String(", "));
}

QString conCampi(const QString &conCampo, const QString &senzaCampo, const QString &campi)
{
    return campi.isEmpty() ? senzaCampo : conCampo.arg(campi);
}

// What no user action explains (a statement the engine refuses, memory, an interruption): the
// number and SQLite's words are for whoever reads the log.
const QString ErroreImprevisto = QStringLiteral("Errore imprevisto del database: l'operazione non è stata eseguita.");

// The plain SQLITE_ERROR a user meets is a file that no longer holds the program's tables (emptied
// or replaced while open); anything else is unexpected.
QString descrizioneErroreGenerico(const QString &messaggio)
{
    static const QRegularExpression mancante(QStringLiteral("^no such (table|column): (?:\\w+\\.)?(\\w+)"));
    const auto trovato = mancante.match(messaggio);
    if (!trovato.hasMatch())
        return ErroreImprevisto;
    return (trovato.captured(1) == QLatin1String("table")
                ? QStringLiteral("Impossibile trovare la tabella '%1' nel database: il file potrebbe essere stato "
                                 "svuotato, sostituito o danneggiato.")
                : QStringLiteral("Impossibile trovare il campo '%1' nel database: il file potrebbe essere stato "
                                 "sostituito o danneggiato."))
        .arg(trovato.captured(2));
}

// The Italian description of an error: the conditions a user can meet said as such, the others
// as unexpected.
QString descrizioneItaliana(int esteso, const QString &messaggio)
{
    switch (esteso) {
    case SQLITE_CONSTRAINT_UNIQUE:
    case SQLITE_CONSTRAINT_PRIMARYKEY:
        return conCampi(QStringLiteral("Il valore indicato (campo %1) è già presente in archivio: non sono ammessi duplicati."),
                        QStringLiteral("Il valore indicato è già presente in archivio: non sono ammessi duplicati."),
                        campiDi(messaggio));
    case SQLITE_CONSTRAINT_CHECK:
        return QStringLiteral("Non è stato indicato un dato obbligatorio: il campo non può essere vuoto.");
    case SQLITE_CONSTRAINT_NOTNULL:
        return conCampi(QStringLiteral("Non è stato indicato un dato obbligatorio: il campo %1 non può essere vuoto."),
                        QStringLiteral("Non è stato indicato un dato obbligatorio: il campo non può essere vuoto."),
                        campiDi(messaggio));
    case SQLITE_CONSTRAINT_FOREIGNKEY:
        return QStringLiteral("Operazione non consentita: il record è collegato ad altri dati dell'archivio.");
    case SQLITE_CONSTRAINT_TRIGGER:
        return messaggio; // a trigger's refusal is its author's text, not the engine's
    default:
        break;
    }
    switch (esteso & 0xff) {
    case SQLITE_ERROR:
        return descrizioneErroreGenerico(messaggio);
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return QStringLiteral("Il database è bloccato da un altro utente o programma che lo sta modificando. "
                              "Riprovare tra qualche istante.");
    case SQLITE_NOTADB:
        return QStringLiteral("Il file non è un database di Quorvel, oppure la password del database non è corretta.");
    case SQLITE_READONLY:
        return QStringLiteral("Il database può essere solo letto: le modifiche non possono essere salvate.");
    case SQLITE_FULL:
        return QStringLiteral("Disco pieno: le modifiche non possono essere salvate nel database.");
    case SQLITE_CANTOPEN:
        // While writing: the journal SQLite keeps beside the file cannot be created there.
        return QStringLiteral("Impossibile aprire il file del database o creare accanto ad esso il file temporaneo "
                              "per le modifiche: la cartella del database potrebbe essere di sola lettura.");
    case SQLITE_IOERR:
        return QStringLiteral("Errore di lettura o scrittura del file del database.");
    case SQLITE_CORRUPT:
        return QStringLiteral("Il file del database è danneggiato.");
    default:
        return ErroreImprevisto;
    }
}

// A statement run inside another (the export of an encrypted copy) fails as a plain SQLITE_ERROR
// carrying the inner statement's text: when that text is SQLite's own for another code, the error
// is that code's.
int codiceDelMessaggio(int esteso, const QString &messaggio)
{
    if (esteso != SQLITE_ERROR)
        return esteso;
    for (const int codice : {SQLITE_BUSY, SQLITE_LOCKED, SQLITE_NOTADB, SQLITE_READONLY, SQLITE_FULL, SQLITE_CANTOPEN,
                             SQLITE_IOERR, SQLITE_CORRUPT})
        if (messaggio.contains(QLatin1String(sqlite3_errstr(codice))))
            return codice;
    return esteso;
}

} // namespace

DbError DbError::daSqlite(sqlite3 *handle, int codice)
{
    const int esteso = handle ? sqlite3_extended_errcode(handle) : codice;
    const QString messaggio = handle ? QString::fromUtf8(sqlite3_errmsg(handle))
                                     : QString::fromUtf8(sqlite3_errstr(codice));
    qCWarning(registroDb, "SQLite %d: %s", esteso, qUtf8Printable(messaggio));
    const int codiceDetto = codiceDelMessaggio(esteso, messaggio);
    DbError errore = diCodice(codiceDetto, messaggio);
    // A full disk is said with the file that could not grow.
    const char *file = handle ? sqlite3_db_filename(handle, "main") : nullptr;
    if ((codiceDetto & 0xff) == SQLITE_FULL && file && *file)
        errore = DbError(errore.numero(), QStringLiteral("Disco pieno: le modifiche non possono essere salvate nel database '%1'.")
                                              .arg(QDir::toNativeSeparators(QString::fromUtf8(file))));
    errore.m_sqlite = messaggio;
    return errore;
}

DbError DbError::diCodice(int codice, const QString &messaggio)
{
    int numero = codice;
    switch (codice) {
    case SQLITE_CONSTRAINT_UNIQUE:
    case SQLITE_CONSTRAINT_PRIMARYKEY:
        numero = ChiaveDuplicata;
        break;
    case SQLITE_CONSTRAINT_CHECK:
        // The schema's only checks are the ones that refuse an empty required text.
        numero = CampoVuoto;
        break;
    case SQLITE_CONSTRAINT_FOREIGNKEY:
        numero = RecordCorrelati;
        break;
    default:
        break;
    }
    return DbError(numero, descrizioneItaliana(codice, messaggio));
}

DbError fileInesistente(const QString &percorso)
{
    return DbError(FileInesistente, QStringLiteral("Impossibile trovare il file '%1'.").arg(percorso));
}

} // namespace db
