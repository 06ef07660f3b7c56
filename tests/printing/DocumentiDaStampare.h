#pragma once
// The documents the print tests print, in a small database of their own.
#include <QString>

namespace testprinting {

// Customer 1 has province and country, customer 2 neither. Destination 10 is complete, 11 has an
// empty name. Documents of 2005 unless said otherwise:
// - invoices: 1/reg.1 (no destination, two lines), 2/reg.2 (destination 10), credit note 3/reg.1
//   (customer 2), 4/reg.1 without lines, 1/reg.3 (a register that does not exist), 9/reg.1 of 2004;
// - delivery notes: 1 (destination 11; lines VITE10, ***F, ***D, ***), 2 (only a ***F line),
//   3 (40 lines);
// - pro-forma 1 (customer 2).
inline const QString Fixture = QStringLiteral(
    "INSERT INTO Clienti (IDCliente, Cliente, ClienteSecondaRiga, Indirizzo, Citta, Provincia, Cap, Stato, Banca, "
    "PartitaIva, CodiceFiscale) VALUES "
    "(1, 'ROSSI MARIO', 'SNC', 'VIA ROMA 1', 'MANTOVA', 'MN', '46100', 'ITALIA', 'BANCA POP.', '01234567890', 'RSSMRA'),"
    "(2, 'VERDI LUCA', NULL, 'VIA ADDA 3', 'CREMONA', '', '26100', NULL, NULL, '', 'VRDLCU');"
    "INSERT INTO DestinazioneMerceClienti (IDDestinazione, IDCliente, Destinazione, Indirizzo, Citta, Provincia, Cap) VALUES "
    "(10, 1, 'MAGAZZINO', 'VIA PO 5', 'MILANO', 'MI', '20100'), (11, 1, '', 'VIA LUNGA 7', 'LODI', '', '26900');"
    "INSERT INTO Fatture (IDFattura, NumeroDocumento, AnnoDocumento, NumeroRegistro, IDCliente, IDDestinazione, "
    "TipoDocumento, DataDocumento, ModalitaPagamento, TotaleDocumento, TotaleIvaEsclusa, ImportoTotaleIva, "
    "CodiceIva1, AliquotaIva1, ImponibileIva1, ImportoIva1) VALUES "
    "(1, 1, 2005, 1, 1, 0, 2, '2005-01-15', 'RIMESSA DIRETTA', 1000000, 819672, 180328, 'A', 22, 819672, 180328),"
    "(2, 2, 2005, 2, 1, 10, 2, '2005-01-20', '', 100100, 100100, 0, 'E', 0, 100100, 0),"
    "(3, 3, 2005, 1, 2, 0, 4, '2005-02-01', '', 0, 0, 0, NULL, 0, 0, 0),"
    "(4, 4, 2005, 1, 1, 0, 2, '2005-02-02', '', 0, 0, 0, NULL, 0, 0, 0),"
    "(5, 1, 2005, 3, 1, 0, 2, '2005-02-03', '', 0, 0, 0, NULL, 0, 0, 0),"
    "(6, 9, 2004, 1, 1, 0, 2, '2004-12-30', '', 0, 0, 0, NULL, 0, 0, 0);"
    "INSERT INTO Fatture_Dettagli (IDRiga, IDFattura, CodiceArticolo, Descrizione, UnitaMisura, Quantita, "
    "PrezzoUnitario, Sconto1, Sconto2, Sconto3, TotaleRiga, CodiceIva, AliquotaIva) VALUES "
    "(1, 1, 'VITE10', 'Vite zincata 10', 'Pz', 2.5, 120000, 10, 0, 0, 270000, 'A', 22),"
    "(2, 1, 'DADO', 'Dado M8', 'Kg', 10, 5000, 0, 0, 0, 50000, 'A', 22),"
    "(3, 2, 'CHIODO', 'Chiodo 40', 'Pz', 1, 100100, 0, 0, 0, 100100, 'E', 0),"
    "(4, 3, 'VITE10', 'Reso vite', 'Pz', 1, 0, 0, 0, 0, 0, 'A', 22),"
    "(5, 5, 'VITE10', 'Vite zincata 10', 'Pz', 1, 0, 0, 0, 0, 0, 'A', 22),"
    "(6, 6, 'VITE10', 'Vite zincata 10', 'Pz', 1, 0, 0, 0, 0, 0, 'A', 22);"
    "INSERT INTO Bolle (IDBolla, NumeroDocumento, AnnoDocumento, NumeroRegistro, IDCliente, IDDestinazione, "
    "DataDocumento, Tipo, CausaleTrasporto) VALUES "
    "(1, 1, 2005, 1, 1, 11, '2005-03-01', 'V', 'VENDITA'), (2, 2, 2005, 1, 2, 0, '2005-03-02', 'V', 'VENDITA'),"
    "(3, 3, 2005, 1, 2, 0, '2005-03-03', 'V', 'VENDITA');"
    "INSERT INTO Bolle_Dettagli (IDRiga, IDBolla, CodiceArticolo, Descrizione, UnitaMisura, Quantita) VALUES "
    "(14, 1, '***', 'Merce fragile', ' ', 0), (13, 1, '***D', 'Rif. ordine 5', ' ', 0),"
    "(12, 1, '***F', 'Solo in fattura', ' ', 0), (11, 1, 'VITE10', 'Vite zincata 10', 'Pz', 3),"
    "(20, 2, '***F', 'Solo in fattura', ' ', 0);"
    "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 40) "
    "INSERT INTO Bolle_Dettagli (IDRiga, IDBolla, CodiceArticolo, Descrizione, UnitaMisura, Quantita) "
    "SELECT 100 + i, 3, 'R' || i, 'Riga ' || i, 'Pz', i FROM n;"
    "INSERT INTO Proforma (IDFattura, NumeroDocumento, AnnoDocumento, NumeroRegistro, IDCliente, IDDestinazione, "
    "DataDocumento, TotaleDocumento) VALUES (1, 1, 2005, 1, 2, 0, '2005-04-01', 50000);"
    "INSERT INTO Proforma_Dettagli (IDRiga, IDFattura, CodiceArticolo, Descrizione, UnitaMisura, Quantita, "
    "PrezzoUnitario, TotaleRiga, CodiceIva, AliquotaIva) VALUES (1, 1, 'DADO', 'Dado M8', 'Kg', 10, 5000, 50000, 'A', 22);");

} // namespace testprinting
