-- Step 2: the document archive lists a customer's documents of one year and register, whole or
-- by month of the document date. The customer indexes of the three header tables held only the
-- customer and the year; they now go on to the register and the date, so that those lists read
-- only their own rows. The lists of a year and register already have the key indexes.

DROP INDEX ixFattureCliente;
CREATE INDEX ixFattureCliente ON Fatture (IDCliente, AnnoDocumento, NumeroRegistro, DataDocumento);

DROP INDEX ixBolleCliente;
CREATE INDEX ixBolleCliente ON Bolle (IDCliente, AnnoDocumento, NumeroRegistro, DataDocumento);

DROP INDEX ixProformaCliente;
CREATE INDEX ixProformaCliente ON Proforma (IDCliente, AnnoDocumento, NumeroRegistro, DataDocumento);
