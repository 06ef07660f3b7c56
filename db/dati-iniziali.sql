-- Quorvel starter rows: what the program needs to find in a new database.
-- No working year (the program asks for one at the first start), no customers, no articles.

-- Version row checked at every opening.
INSERT INTO VersioneDB (Versione, DataAggiornamento) VALUES (3, '2026-12-12');

-- The company row: example data, to be replaced by the user's own in "Dati azienda".
INSERT INTO DatiAzienda (RagioneSocialeRiga1, RagioneSocialeRiga2, Indirizzo, Citta, Provincia,
                         Cap, Telefono, Fax, PartitaIva, TipoStampa, PercorsoImmagineLogo,
                         IDDatiAzienda)
VALUES ('La Mia Ditta S.r.l.', 'Commercio all''ingrosso', 'Via Roma, 1', 'Milano', 'MI',
        '20121', '02 1234567', '02 1234568', '01234567897', 'D', '', 1);

-- The ten price lists; only their names can change.
INSERT INTO DescrizioneListini (IDListino, Descrizione) VALUES
    (1, 'Listino 1'), (2, 'Listino 2'), (3, 'Listino 3'), (4, 'Listino 4'), (5, 'Listino 5'),
    (6, 'Listino 6'), (7, 'Listino 7'), (8, 'Listino 8'), (9, 'Listino 9'), (10, 'Listino 10');

-- Registers: 1 is the main register (its name cannot be changed), 2 a sectional one.
INSERT INTO TabellaRegistri (CodiceRegistro, Descrizione) VALUES
    (1, 'Fatture'),
    (2, 'Sezionale');

-- VAT codes. The ordinary rate comes first, as new articles take the lowest ID;
-- "E" at 0% is the code the documents use for exempt customers.
INSERT INTO TabellaCodiciIva (IDCodiceIva, CodiceIva, AliquotaIva, Descrizione) VALUES
    (1, 'A', 22, 'IVA ordinaria 22%'),
    (2, 'B', 10, 'IVA ridotta 10%'),
    (3, 'C', 5, 'IVA ridotta 5%'),
    (4, 'D', 4, 'IVA minima 4%'),
    (5, 'E', 0, 'Esente IVA');

-- Payment modes: days to each instalment in GG-1..GG-6 (NULL = no instalment; 0 = on the base
-- date), counted from the document date ('DF') or from the end of its month ('FM').
INSERT INTO ModalitaPagamento (IDModalitaPagamento, ModalitaPagamento,
                               "GG-1", "GG-2", "GG-3", "GG-4", "GG-5", "GG-6", "DF-FM") VALUES
    (1, 'RIMESSA DIRETTA',               0, NULL, NULL, NULL, NULL, NULL, 'DF'),
    (2, 'RIMESSA DIRETTA 30 GG D.F.',   30, NULL, NULL, NULL, NULL, NULL, 'DF'),
    (3, 'BONIFICO BANCARIO 30 GG D.F.', 30, NULL, NULL, NULL, NULL, NULL, 'DF'),
    (4, 'RI.BA. 30 GG D.F.',            30, NULL, NULL, NULL, NULL, NULL, 'DF'),
    (5, 'RI.BA. 30 GG D.F.F.M.',        30, NULL, NULL, NULL, NULL, NULL, 'FM'),
    (6, 'RI.BA. 30/60 GG D.F.F.M.',     30,   60, NULL, NULL, NULL, NULL, 'FM'),
    (7, 'RI.BA. 30/60/90 GG D.F.F.M.',  30,   60,   90, NULL, NULL, NULL, 'FM');
