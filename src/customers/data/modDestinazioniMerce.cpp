/*
 * Reads, adds and deletes destination rows on the shared connection from modMain with positional
 * values. RegistraClienteConDestinazioni stores the customer first so that its new IDCliente can
 * key each destination, and does both inside one db::Transazione confirmed only at the end.
 */
#include "customers/data/modDestinazioniMerce.h"

#include "core/data/modMain.h"
#include "customers/data/clsCliente.h"
#include "platform/Errore.h"
#include "platform/db/ErroreDeiValori.h"
#include "platform/db/Transazione.h"
#include "platform/interaction/MessaggiErrore.h"

namespace modDestinazioniMerce {

QList<DestinazioneMerce> CaricaElencoDestinazioni(qint32 IDCliente)
{
    auto riga = modMain::ConnessioneDB().prepara(
        QStringLiteral("SELECT IDDestinazione, Destinazione, Indirizzo, Citta, Provincia, Cap "
                       "FROM DestinazioneMerceClienti WHERE IDCliente = ?"));
    riga.bind(1, IDCliente);
    QList<DestinazioneMerce> elenco;
    while (riga.next())
        elenco.append({qint32(riga.intero(0)), riga.testo(1), riga.testo(2), riga.testo(3), riga.testo(4), riga.testo(5)});
    return elenco;
}

DestinazioneMerce InserisciDestinazione(qint32 IDCliente, const DestinazioneMerce &destinazione)
{
    db::Connection &db = modMain::ConnessioneDB();
    db.esegui(QStringLiteral("INSERT INTO DestinazioneMerceClienti (IDCliente, Destinazione, Indirizzo, Citta, Provincia, Cap) "
                             "VALUES (?, ?, ?, ?, ?, ?)"),
              {IDCliente, destinazione.Destinazione, destinazione.Indirizzo, destinazione.Citta, destinazione.Provincia,
               destinazione.Cap});
    // A copy carrying the new key; the caller's destination is left untouched.
    DestinazioneMerce registrata = destinazione;
    registrata.IDDestinazione = qint32(db.ultimoIdInserito());
    return registrata;
}

void EliminaDestinazione(qint32 IDDestinazione)
{
    modMain::ConnessioneDB().esegui(QStringLiteral("DELETE FROM DestinazioneMerceClienti WHERE IDDestinazione = ?"),
                                    {IDDestinazione});
}

int RegistraClienteConDestinazioni(clsCliente &cliente, const QList<DestinazioneMerce> &destinazioni,
                                   bool *erroreDeiValori)
{
    // Saved so a failure after RegistraCliente has set the new key can put the old one back.
    const qint32 idPrecedente = cliente.IDCliente;
    try {
        // Both the early return and a thrown error leave this scope before conferma is reached.
        db::Transazione transazione(modMain::ConnessioneDB());
        // The customer writes on the same connection the transaction was opened on.
        cliente.setDataBase(&modMain::ConnessioneDB());
        // RegistraCliente catches its own errors and shows its own message, so its failure arrives
        // as a nonzero result rather than an exception.
        if (const int esito = cliente.RegistraCliente()) {
            if (erroreDeiValori)
                *erroreDeiValori = cliente.ErroreDeiValori();
            return esito;
        }
        // An insert that fails throws into the catch below; the returned destinations with their
        // new keys are not kept.
        for (const DestinazioneMerce &destinazione : destinazioni)
            InserisciDestinazione(cliente.IDCliente, destinazione);
        transazione.conferma();
        return 0;
    } catch (const Errore &errore) {
        // Restores the key RegistraCliente set when the customer row was already written.
        cliente.IDCliente = idPrecedente;
        if (erroreDeiValori)
            *erroreDeiValori = db::erroreDeiValori(errore);
        ui::mostraErrore(errore, QStringLiteral("modDestinazioniMerce"), QStringLiteral("RegistraClienteConDestinazioni"));
        return errore.numero();
    }
}

} // namespace modDestinazioniMerce
