#pragma once
// Customers and suppliers named as a trader's are, to add to a window test's fixture: long names
// that begin alike (nine "AGRITURISMO ...", two suppliers "COLORI E VERNICI ..."), with documents of
// 2005 in register 1 whose amounts run to millions: invoice 101 of "DE MARCHI & CARUSO S.A.S."
// (12.345.678,90 before VAT), delivery note 101 of the first AGRITURISMO, pro-forma 101 of the same
// (9.876.543,21, 19.123.654.321 lire) and load 101 from "FUMAGALLI & MESSINA S.N.C.". IDs from 201.
#include <QString>

namespace testsupport {

inline const QString NomiLunghi = QStringLiteral(
    "INSERT INTO Clienti (IDCliente, Cliente, Tipo) VALUES"
    " (201, 'AGRITURISMO IL GIRASOLE DI BORTOLUZZI FRANCESCO', 'C'),"
    " (202, 'AGRITURISMO LA QUERCIA DI ZAMBON ELISABETTA', 'C'),"
    " (203, 'AGRITURISMO CA'' DEL BOSCO DI TREVISAN GIANLUCA', 'C'),"
    " (204, 'AGRITURISMO LE VIGNE DI CATTAROSSI MARCO', 'C'),"
    " (205, 'AGRITURISMO IL MULINO DI BERTOLINI GIORGIO', 'C'),"
    " (206, 'AGRITURISMO LA CASCINA DI FUMAGALLI ANNA', 'C'),"
    " (207, 'AGRITURISMO BORGO ANTICO DI CERIANI PAOLO', 'C'),"
    " (208, 'AGRITURISMO IL CASTAGNO DI BONFANTI SARA', 'C'),"
    " (209, 'AGRITURISMO VALVERDE DI DAL BEN LUIGI', 'C'),"
    " (210, 'DE MARCHI & CARUSO S.A.S.', 'C'),"
    " (211, 'FUMAGALLI & MESSINA S.N.C.', 'F'),"
    " (212, 'COLORI E VERNICI BRAMBILLA S.R.L.', 'F'),"
    " (213, 'COLORI E VERNICI PEZZOTTA S.N.C.', 'F');"
    "INSERT INTO Fatture (IDFattura, NumeroDocumento, AnnoDocumento, NumeroRegistro, IDCliente, TipoDocumento,"
    " DataDocumento, TotaleDocumento, TotaleIvaEsclusa, ImportoTotaleIva) VALUES"
    " (201, 101, 2005, 1, 210, 2, '2005-11-28', 150617283580, 123456789000, 27160493580);"
    "INSERT INTO Bolle (IDBolla, NumeroDocumento, AnnoDocumento, NumeroRegistro, IDCliente, DataDocumento, Tipo,"
    " CausaleTrasporto, EmessaFattura, NumeroFattura) VALUES"
    " (201, 101, 2005, 1, 201, '2005-11-28', 'V', 'VENDITA', NULL, 0);"
    "INSERT INTO Proforma (IDFattura, NumeroDocumento, AnnoDocumento, NumeroRegistro, IDCliente, DataDocumento,"
    " TotaleDocumento, TotaleIvaEsclusa, ImportoTotaleIva) VALUES"
    " (201, 101, 2005, 1, 201, '2005-11-28', 98765432100, 80955272213, 17810159887);"
    "INSERT INTO MovimentiMagazzino (IDMovimenti, NumeroDocumento, AnnoDocumento, DataDocumento, DataOperazione,"
    " IDFornitore, NumeroDettagli) VALUES (201, 101, 2005, '2005-11-28', '2005-11-29', 211, 0);");

// Three hundred customers and suppliers of short names, "ANAGRAFICA 001" to "ANAGRAFICA 300" (the odd
// ones suppliers), ahead of the customer `cliente` and the supplier `fornitore`, whose names sort
// last: out of sight as a tree of them opens, even on a tall screen. IDs from 1001.
inline QString NomiInFondo(const QString &cliente, const QString &fornitore)
{
    return QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 300) "
                          "INSERT INTO Clienti (IDCliente, Cliente, Tipo) "
                          "SELECT 1000 + i, printf('ANAGRAFICA %03d', i), CASE i % 2 WHEN 0 THEN 'C' ELSE 'F' END FROM n;"
                          "INSERT INTO Clienti (IDCliente, Cliente, Tipo) VALUES (1301, '") +
           cliente + QStringLiteral("', 'C'), (1302, '") + fornitore + QStringLiteral("', 'F');");
}

} // namespace testsupport
