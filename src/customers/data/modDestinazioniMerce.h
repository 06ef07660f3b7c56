#pragma once
// Goods destinations of a customer (DestinazioneMerceClienti): reading, adding and deleting them,
// and storing a new customer together with its destinations.
#include <QList>
#include <QString>

class clsCliente;

struct DestinazioneMerce {
    qint32 IDDestinazione = 0; // 0 until stored
    QString Destinazione;
    QString Indirizzo;
    QString Citta;
    QString Provincia;
    QString Cap;
    bool operator==(const DestinazioneMerce &) const = default;
};

namespace modDestinazioniMerce {

// The customer's destinations in the database's own order. NULL texts read as "". Errors are thrown.
QList<DestinazioneMerce> CaricaElencoDestinazioni(qint32 IDCliente);

// Stores one destination of the customer and returns it with its new IDDestinazione. Errors are thrown.
DestinazioneMerce InserisciDestinazione(qint32 IDCliente, const DestinazioneMerce &destinazione);

// Deletes the row; the caller checks first that no document uses it. Errors are thrown.
void EliminaDestinazione(qint32 IDDestinazione);

// Appends the customer and then its destinations in list order, all in one transaction: either
// everything is stored or nothing. Returns 0, or the error number after its message was shown
// (the record class's own for the customer row); on failure `cliente.IDCliente` is unchanged and
// `erroreDeiValori`, when given, tells whether the values written caused it (db::erroreDeiValori).
int RegistraClienteConDestinazioni(clsCliente &cliente, const QList<DestinazioneMerce> &destinazioni,
                                   bool *erroreDeiValori = nullptr);

} // namespace modDestinazioniMerce
