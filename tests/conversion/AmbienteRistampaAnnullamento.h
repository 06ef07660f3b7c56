#pragma once
// The reprint and cancellation tests: the archive editor's stored documents of 2005 (invoice 1,
// deferred invoice 2 made from delivery notes 5 and 3, credit note 3, pro-forma 1, notes 7 and 8
// not invoiced), with a few more rows around them.
#include "archive/AmbienteModificaFattura.h"

namespace testconversione {

// Debit note 4 (IDFattura 13) with one line; a line on delivery note 5; note 7 again in register 2
// (IDBolla 22); note 9 only in register 2 and note 10 only in 2004.
inline const QString AltriDocumenti = QStringLiteral(
    "INSERT INTO Fatture (IDFattura, NumeroDocumento, AnnoDocumento, DataDocumento, IDCliente, NumeroRegistro, "
    "TotaleDocumento, NumeroDettagli, TipoDocumento, RiferimentoBolla) VALUES "
    "(13, 4, 2005, '2005-02-20', 1, 1, 122000, 1, 5, 'N');"
    "INSERT INTO Fatture_Dettagli (IDRiga, IDFattura, IDArticolo, CodiceArticolo, Descrizione, UnitaMisura, Quantita, "
    "PrezzoUnitario, TotaleRiga, CodiceIva, IDCodiceIva) VALUES "
    "(6, 13, 4, 'BULLONE', 'Bullone M8', 'Pz', 1, 1000000, 1000000, 'A', 1);"
    "INSERT INTO Bolle (IDBolla, NumeroDocumento, AnnoDocumento, DataDocumento, IDCliente, NumeroRegistro, "
    "EmessaFattura, Tipo, NumeroFattura) VALUES "
    "(22, 7, 2005, '2005-02-01', 1, 2, 'N', 'V', 0), (24, 9, 2005, '2005-02-03', 1, 2, 'N', 'V', 0),"
    "(25, 10, 2004, '2004-12-03', 1, 1, 'N', 'V', 0);"
    "INSERT INTO Bolle_Dettagli (IDRiga, IDBolla, IDArticolo, CodiceArticolo, Descrizione, UnitaMisura, Quantita, "
    "PrezzoUnitario, TotaleRiga, CodiceIva, IDCodiceIva) VALUES "
    "(22, 5, 1, 'VITE10', 'Vite zincata 10', 'Pz', 2, 120000, 240000, 'A', 1),"
    "(23, 22, 3, 'DADO', 'Dado M8', 'Kg', 1, 4000, 4000, 'C', 3);");

class AmbienteRistampaAnnullamento : public testarchivio::AmbienteModificaFattura
{
public:
    explicit AmbienteRistampaAnnullamento(const QString &righe = {})
        : AmbienteModificaFattura(testarchivio::BolleNonFatturate + AltriDocumenti + righe)
    {
    }
};

} // namespace testconversione
