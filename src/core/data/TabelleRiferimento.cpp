/*
 * Reads the reference tables behind combos and lookups through the shared connection. Lists come
 * back as text-and-key pairs in key order, and single lookups go through testoDellaRiga, which
 * turns a missing row into error 3021. The lookups used by forms catch any Errore, show it
 * compactly under this module's name and return a neutral value. The list readers let errors reach
 * the caller.
 */
#include "core/data/TabelleRiferimento.h"

#include "core/data/modMain.h"
#include "platform/db/DbError.h"
#include "platform/interaction/MessaggiErrore.h"

namespace modMain {

namespace {

const QString ModuloMain = QStringLiteral("modMain");

// Column 0 is the shown text and column 1 the key. A row whose text is NULL is skipped, so a VAT
// code whose joined label comes out NULL is not listed.
QList<VoceElenco> leggiVoci(const QString &sql)
{
    auto query = ConnessioneDB().prepara(sql);
    QList<VoceElenco> voci;
    while (query.next()) {
        if (!query.isNull(0))
            voci.append({query.testo(0), int(query.intero(1))});
    }
    return voci;
}

// The first column of the one row the key finds; a missing row is error 3021.
QString testoDellaRiga(const QString &sql, int chiave)
{
    auto query = ConnessioneDB().prepara(sql);
    query.bind(1, chiave);
    if (!query.next())
        throw db::DbError(db::NessunRecord, QStringLiteral("Nessun record corrente."));
    return query.testo(0);
}

} // namespace

QList<VoceElenco> VociUnitaMisura()
{
    QList<VoceElenco> voci;
    int posizione = 0;
    // The pre-increment numbers the units from 1: "Pz" gets 1 and "Sa" gets 8.
    for (const char *unita : {"Pz", "Nr", "Mt", "Cm", "Mm", "Kg", "Gr", "Sa"})
        voci.append({QString::fromLatin1(unita), ++posizione});
    return voci;
}

QList<VoceElenco> VociCodiciIva()
{
    return leggiVoci(QStringLiteral("SELECT CodiceIva || ' - ' || AliquotaIva || '%', IDCodiceIva "
                                    "FROM TabellaCodiciIva ORDER BY IDCodiceIva"));
}

QStringList DescrizioniListini()
{
    constexpr int NumeroListini = 10;
    // The limit keeps only the first ten lists by key, so a table with more rows still yields
    // exactly ten names.
    auto query = ConnessioneDB().prepara(QStringLiteral("SELECT Descrizione FROM DescrizioneListini ORDER BY IDListino LIMIT ?"));
    query.bind(1, NumeroListini);
    QStringList descrizioni;
    while (query.next())
        descrizioni.append(query.testo(0));
    // Nine rows or fewer throw 3021, the same error a missing single row gives.
    if (descrizioni.size() < NumeroListini)
        throw db::DbError(db::NessunRecord, QStringLiteral("Nessun record corrente."));
    return descrizioni;
}

QList<VoceElenco> VociModalitaPagamento()
{
    return leggiVoci(QStringLiteral("SELECT ModalitaPagamento, IDModalitaPagamento FROM ModalitaPagamento "
                                    "ORDER BY IDModalitaPagamento"));
}

QString LeggiModalitaPagamento(int ID)
{
    auto query = ConnessioneDB().prepara(
        QStringLiteral("SELECT ModalitaPagamento FROM ModalitaPagamento WHERE IDModalitaPagamento = ?"));
    query.bind(1, ID);
    // Unlike DescrizioneModalitaPagamento, a missing row here is no error and simply gives "".
    return query.next() ? query.testo(0) : QString();
}

QString DescrizioneModalitaPagamento(int ID)
{
    // Zero stands for no payment mode and is answered without a query.
    if (ID == 0)
        return {};
    try {
        return testoDellaRiga(QStringLiteral("SELECT ModalitaPagamento FROM ModalitaPagamento WHERE IDModalitaPagamento = ?"), ID);
    } catch (const Errore &errore) {
        ui::mostraErroreCompatto(errore, ModuloMain, QStringLiteral("DescrizioneModalitaPagamento"));
        return {};
    }
}

bool DestinazioneMerceUtilizzata(int IDDestinazione)
{
    try {
        // The numbered placeholder ?1 appears three times, so the single bind below fills all
        // three. The OR of the EXISTS tests reads back as 0 or 1.
        auto query = ConnessioneDB().prepara(
            QStringLiteral("SELECT EXISTS (SELECT 1 FROM Fatture WHERE IDDestinazione = ?1) "
                           "OR EXISTS (SELECT 1 FROM Bolle WHERE IDDestinazione = ?1) "
                           "OR EXISTS (SELECT 1 FROM Proforma WHERE IDDestinazione = ?1)"));
        query.bind(1, IDDestinazione);
        query.next();
        return query.intero(0) != 0;
    } catch (const Errore &errore) {
        ui::mostraErroreCompatto(errore, ModuloMain, QStringLiteral("DestinazioneMerceUtilizzata"));
        // On failure the answer is "in use", so a caller that deletes only unused destinations
        // keeps this one.
        return true;
    }
}

QString RilevaDestinazioneMerce(int IDDestinazione)
{
    // Zero is answered with the fixed text "IDEM" and no query.
    if (IDDestinazione == 0)
        return QStringLiteral("IDEM");
    try {
        return testoDellaRiga(QStringLiteral("SELECT Destinazione FROM DestinazioneMerceClienti WHERE IDDestinazione = ?"),
                              IDDestinazione);
    } catch (const Errore &errore) {
        ui::mostraErroreCompatto(errore, ModuloMain, QStringLiteral("RilevaDestinazioneMerce"));
        return {};
    }
}

} // namespace modMain
