#pragma once
// The company's texts printed on every document (first row of DatiAzienda).
#include <QString>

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
} // namespace modMain
