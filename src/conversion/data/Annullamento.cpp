#include "conversion/data/Annullamento.h"

#include "core/data/modMain.h"
#include "platform/Errore.h"
#include "platform/db/Connection.h"
#include "platform/db/Query.h"

namespace conversione {

namespace {

// The record the operation was about is gone (the database engine's "no current record").
constexpr int DocumentoNonPiuPresente = 3021;

db::Query cerca(const QString &sql, const documenti::ChiaveDocumento &chiave)
{
    auto riga = modMain::ConnessioneDB().prepara(sql);
    riga.bindTutti({qint64(chiave.numero), qint64(chiave.anno), qint64(chiave.registro)});
    return riga;
}

// The marks compare without regard to case, as the database compares them.
bool siSN(const QString &segno)
{
    return segno.compare(QLatin1String("S"), Qt::CaseInsensitive) == 0;
}

void eliminatoUno(int righe)
{
    if (righe != 1)
        throw Errore(DocumentoNonPiuPresente, QStringLiteral("Il documento non è più presente nell'archivio."));
}

} // namespace

std::optional<DDTDaAnnullare> CercaDDTDaAnnullare(const documenti::ChiaveDocumento &chiave)
{
    auto riga = cerca(QStringLiteral("SELECT IDBolla, EmessaFattura FROM Bolle WHERE NumeroDocumento = ? AND "
                                     "AnnoDocumento = ? AND NumeroRegistro = ? LIMIT 1"),
                      chiave);
    if (!riga.next())
        return std::nullopt;
    return DDTDaAnnullare{riga.intero(0), siSN(riga.testo(1))};
}

std::optional<FatturaDaAnnullare> CercaFatturaDaAnnullare(const documenti::ChiaveDocumento &chiave)
{
    auto riga = cerca(QStringLiteral("SELECT IDFattura, RiferimentoBolla FROM Fatture WHERE NumeroDocumento = ? AND "
                                     "AnnoDocumento = ? AND NumeroRegistro = ? LIMIT 1"),
                      chiave);
    if (!riga.next())
        return std::nullopt;
    return FatturaDaAnnullare{riga.intero(0), siSN(riga.testo(1))};
}

void AnnullaDDT(db::Connection &connessione, qint64 idBolla)
{
    // The invoiced mark is checked again by the delete itself, so a note invoiced since it was
    // looked up is never removed from under its invoice.
    eliminatoUno(connessione.esegui(
        QStringLiteral("DELETE FROM Bolle WHERE IDBolla = ? AND COALESCE(EmessaFattura, '') <> 'S'"), {idBolla}));
}

void AnnullaFattura(db::Connection &connessione, qint64 idFattura, bool daBolle)
{
    if (daBolle) {
        connessione.esegui(QStringLiteral("UPDATE Bolle SET EmessaFattura = 'N', NumeroFattura = 0, DataFattura = '' "
                                          "WHERE IDBolla IN (SELECT IDBolla FROM Fatture_RiferimentoBolle "
                                          "WHERE IDFattura = ?)"),
                           {idFattura});
        connessione.esegui(QStringLiteral("DELETE FROM Fatture_RiferimentoBolle WHERE IDFattura = ?"), {idFattura});
    }
    eliminatoUno(connessione.esegui(QStringLiteral("DELETE FROM Fatture WHERE IDFattura = ?"), {idFattura}));
}

} // namespace conversione
