#pragma once
// The company's texts printed on every document (first row of DatiAzienda).
#include <QString>

namespace db {
class Connection;
}

struct DatiAzienda {
    QString RagioneSocialeRiga1;
    QString RagioneSocialeRiga2;
    QString Indirizzo;
    QString Citta;
    QString Provincia;
    QString Telefono;
    QString Fax;
    QString PartitaIva;
};

namespace modMain {
// The first row of DatiAzienda; throws when the table is empty.
DatiAzienda LeggiRigaDatiAzienda();
// The same from the file open on `connessione`.
DatiAzienda LeggiRigaDatiAzienda(db::Connection &connessione);
} // namespace modMain
