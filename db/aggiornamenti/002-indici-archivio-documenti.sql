-- Step 2: the document archive lists a customer's documents of one year and register in number
-- order, whole or by month of the document date. The customer indexes of the three header tables
-- held only the customer and the year, so SQLite read the whole year and register instead, for
-- its number order; they now go on to the register and the number, so that those lists read only
-- the customer's rows, already in order. The lists of a year and register have the key indexes.

DROP INDEX ixFattureCliente;
CREATE INDEX ixFattureCliente ON Fatture (IDCliente, AnnoDocumento, NumeroRegistro, NumeroDocumento);

DROP INDEX ixBolleCliente;
CREATE INDEX ixBolleCliente ON Bolle (IDCliente, AnnoDocumento, NumeroRegistro, NumeroDocumento);

DROP INDEX ixProformaCliente;
CREATE INDEX ixProformaCliente ON Proforma (IDCliente, AnnoDocumento, NumeroRegistro, NumeroDocumento);
