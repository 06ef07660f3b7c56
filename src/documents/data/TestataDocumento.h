#pragma once
// The header fields of a document that the entry window registers and both editors load, show and
// write back: date, customer and destination, payment mode, shipping block and general discount.
#include <QDate>
#include <QString>

namespace db {
class Query;
}

namespace documenti {

struct TestataDocumento {
    QDate data;
    qint32 idCliente = 0;
    qint64 idDestinazione = 0;   // 0: the customer's own address
    QString modalitaPagamento;   // the description
    qint64 idModalitaPagamento = 0;
    QString spedizioneAMezzo;
    QString porto;
    QString vettore;
    QString peso;
    QString colliAspetto;
    qint64 colliNumero = 0;
    double sconto = 0;
};

// The fields of a header row read with "SELECT *" from any of the header tables.
TestataDocumento LeggiTestata(const db::Query &riga);

} // namespace documenti
