-- Quorvel database schema (SQLite / SQLCipher).
--
-- Conventions used throughout:
--   * autonumber keys are INTEGER PRIMARY KEY AUTOINCREMENT; explicit keys (the -1
--     placeholder rows of the payment schedule) are accepted as well;
--   * text columns compare with QVNOCASE, the program's own collation, which folds case and
--     accented letters ("Città" = "CITTA"); a tool without it refuses to compare them rather
--     than reading the indexes in another order; date columns stay binary (ISO digits);
--   * amounts are INTEGER ten-thousandths of a euro; quantities are REAL;
--     VAT rates and line discounts are whole percentages (INTEGER);
--   * dates are ISO text 'yyyy-mm-dd'; '0000-00-00' is the "no date" of the article dates;
--   * yes/no columns hold 0 or 1; a NULL written into them becomes 0 (NOT NULL ON CONFLICT
--     REPLACE), as the old yes/no fields stored a NULL as "no";
--   * the only CHECK constraints are the ones that refuse an empty required text: the
--     data layer reports every CHECK failure as the empty-text error.
-- The program never creates tables; the build makes the starter database from this file.
-- A file made before an upgrade step (db/aggiornamenti) gets it when the program opens it;
-- this file already has every step, and says so at its end.

PRAGMA foreign_keys = ON;

------------------------------------------------------------------------------------------
-- Application core
------------------------------------------------------------------------------------------

-- The database version row (one row; the program expects 3).
CREATE TABLE VersioneDB (
    Versione            INTEGER,
    DataAggiornamento   TEXT                      -- day the program last rewrote the row
);

-- Working years that may be opened; documents carry their year, not a link to this table.
CREATE TABLE Archivi (
    IDArchivio          INTEGER PRIMARY KEY AUTOINCREMENT,
    AnnoArchivio        INTEGER
);
CREATE UNIQUE INDEX uxArchiviAnno ON Archivi (AnnoArchivio);

-- Document registers, numbered 1..N without gaps; register 1 books instalments in Avere.
CREATE TABLE TabellaRegistri (
    CodiceRegistro      INTEGER PRIMARY KEY,      -- fixed numbers, not an autonumber
    Descrizione         TEXT COLLATE QVNOCASE
);

------------------------------------------------------------------------------------------
-- Reference tables: VAT codes, price lists, payment modes, company
------------------------------------------------------------------------------------------

-- VAT codes: one upper-case letter, a whole-percent rate and a description (at most 15 rows).
CREATE TABLE TabellaCodiciIva (
    IDCodiceIva         INTEGER PRIMARY KEY AUTOINCREMENT,
    CodiceIva           TEXT COLLATE QVNOCASE NOT NULL CHECK (CodiceIva <> ''),
    AliquotaIva         INTEGER NOT NULL,
    Descrizione         TEXT COLLATE QVNOCASE NOT NULL CHECK (Descrizione <> '')
);
CREATE UNIQUE INDEX uxTabellaCodiciIvaCodice ON TabellaCodiciIva (CodiceIva);

-- Names of the ten price lists (IDListino 1..10, fixed); a name may be empty but not NULL.
CREATE TABLE DescrizioneListini (
    IDListino           INTEGER PRIMARY KEY,      -- fixed numbers, not an autonumber
    Descrizione         TEXT COLLATE QVNOCASE NOT NULL DEFAULT ''
);

-- Payment modes. Column order matters: the grid of the payment-mode window reaches the
-- columns by position (description, six day offsets, base-date flag, hidden key).
-- Every column but the key takes NULL: the schedule adds a placeholder row -1 with the key only.
CREATE TABLE ModalitaPagamento (
    ModalitaPagamento   TEXT COLLATE QVNOCASE,    -- description copied into documents
    "GG-1"              INTEGER,                  -- days to instalment 1; NULL or 0 = none
    "GG-2"              INTEGER,
    "GG-3"              INTEGER,
    "GG-4"              INTEGER,
    "GG-5"              INTEGER,
    "GG-6"              INTEGER,
    "DF-FM"             TEXT COLLATE QVNOCASE,    -- 'DF' from the document date, 'FM' from month end
    IDModalitaPagamento INTEGER PRIMARY KEY AUTOINCREMENT
);

-- The company's own data: exactly one row. The first nine columns are read and written by
-- position. The key is ours, so that the one row can be updated by key.
CREATE TABLE DatiAzienda (
    RagioneSocialeRiga1  TEXT COLLATE QVNOCASE,
    RagioneSocialeRiga2  TEXT COLLATE QVNOCASE,
    Indirizzo            TEXT COLLATE QVNOCASE,
    Citta                TEXT COLLATE QVNOCASE,
    Provincia            TEXT COLLATE QVNOCASE,
    Cap                  TEXT COLLATE QVNOCASE,
    Telefono             TEXT COLLATE QVNOCASE,
    Fax                  TEXT COLLATE QVNOCASE,
    PartitaIva           TEXT COLLATE QVNOCASE,
    TipoStampa           TEXT COLLATE QVNOCASE,   -- 'D' company texts, 'L' logo picture
    PercorsoImmagineLogo TEXT COLLATE QVNOCASE,
    IDDatiAzienda        INTEGER PRIMARY KEY
);

-- The company's banks, edited only in the company window's grid, which shows the columns by
-- position: bank, an amount, a hidden amount; the key comes last so the grid can hide it.
CREATE TABLE BancheDitta (
    Banca               TEXT COLLATE QVNOCASE,
    Fido                INTEGER,                  -- credit line granted (amount)
    Utilizzato          INTEGER,                  -- part of it in use (amount, hidden column)
    IDBanca             INTEGER PRIMARY KEY AUTOINCREMENT
);

------------------------------------------------------------------------------------------
-- Customers, suppliers, municipalities
------------------------------------------------------------------------------------------

-- Customers (Tipo 'C') and suppliers (Tipo 'F'). The name is unique and may not be empty,
-- but it may be NULL: the schedule's placeholder customer -1 has no name. IDpagamento has no
-- foreign key: the placeholder carries -1 and the payment-mode grid deletes rows freely.
CREATE TABLE Clienti (
    IDCliente                 INTEGER PRIMARY KEY AUTOINCREMENT,
    Cliente                   TEXT COLLATE QVNOCASE CHECK (Cliente <> ''),
    ClienteSecondaRiga        TEXT COLLATE QVNOCASE,
    Indirizzo                 TEXT COLLATE QVNOCASE,
    Citta                     TEXT COLLATE QVNOCASE,
    Provincia                 TEXT COLLATE QVNOCASE,
    Cap                       TEXT COLLATE QVNOCASE,
    Telefono                  TEXT COLLATE QVNOCASE,
    TelefonoCellulare         TEXT COLLATE QVNOCASE,
    Fax                       TEXT COLLATE QVNOCASE,
    PostaElettronica          TEXT COLLATE QVNOCASE,
    PartitaIva                TEXT COLLATE QVNOCASE,
    CodiceFiscale             TEXT COLLATE QVNOCASE,
    Banca                     TEXT COLLATE QVNOCASE,
    Tipo                      TEXT COLLATE QVNOCASE, -- 'C' customer, 'F' supplier, NULL in old rows
    ABI                       TEXT COLLATE QVNOCASE,
    CAB                       TEXT COLLATE QVNOCASE,
    IDpagamento               INTEGER DEFAULT 0,     -- ModalitaPagamento.IDModalitaPagamento
    IDListino                 INTEGER DEFAULT 0,     -- price list 1..10
    ScontoMaggiorazione1      INTEGER DEFAULT 0,     -- default line discounts, whole percent
    ScontoMaggiorazione2      INTEGER DEFAULT 0,
    ScontoMaggiorazione3      INTEGER DEFAULT 0,
    Stato                     TEXT COLLATE QVNOCASE,
    DescrizioneEsenzioneIVA   TEXT COLLATE QVNOCASE,
    EstremiEsenzioneIVA       TEXT COLLATE QVNOCASE,
    EsenteIva                 INTEGER NOT NULL ON CONFLICT REPLACE DEFAULT 0,
    NoteGeneriche             TEXT COLLATE QVNOCASE,
    VisualizzaNoteSuDocumenti INTEGER NOT NULL ON CONFLICT REPLACE DEFAULT 0
);
CREATE UNIQUE INDEX uxClientiCliente ON Clienti (Cliente);

-- Goods destinations of a customer. Documents store IDDestinazione 0 for "the customer's own
-- address", so documents have no foreign key to this table; the customer card refuses to
-- delete a destination that invoices or delivery notes use.
CREATE TABLE DestinazioneMerceClienti (
    IDDestinazione      INTEGER PRIMARY KEY AUTOINCREMENT,
    IDCliente           INTEGER NOT NULL REFERENCES Clienti (IDCliente),
    Destinazione        TEXT COLLATE QVNOCASE,
    Indirizzo           TEXT COLLATE QVNOCASE,
    Citta               TEXT COLLATE QVNOCASE,
    Provincia           TEXT COLLATE QVNOCASE,
    Cap                 TEXT COLLATE QVNOCASE
);
CREATE INDEX ixDestinazioneMerceClientiCliente ON DestinazioneMerceClienti (IDCliente);

-- Municipalities with province and postcode; customers copy the texts, nothing links here.
CREATE TABLE Comuni (
    IDCodiceComune      INTEGER PRIMARY KEY AUTOINCREMENT,
    Comune              TEXT COLLATE QVNOCASE NOT NULL CHECK (Comune <> ''),
    Provincia           TEXT COLLATE QVNOCASE,
    Cap                 TEXT COLLATE QVNOCASE
);
CREATE UNIQUE INDEX uxComuniComune ON Comuni (Comune);

------------------------------------------------------------------------------------------
-- Articles and prices
------------------------------------------------------------------------------------------

-- Articles with their running stock figures. Lines and loads find an article by its code.
-- The numeric columns and the three dates are read without a NULL fallback, hence NOT NULL.
CREATE TABLE Articoli (
    IDArticolo             INTEGER PRIMARY KEY AUTOINCREMENT,
    CodiceMagazzino        TEXT COLLATE QVNOCASE NOT NULL CHECK (CodiceMagazzino <> ''),
    CodiceFornitore        TEXT COLLATE QVNOCASE,
    CodiceBarreFornitore   TEXT COLLATE QVNOCASE,
    DescrizionePrincipale  TEXT COLLATE QVNOCASE,
    DescrizioneSecondaria1 TEXT COLLATE QVNOCASE,
    DescrizioneSecondaria2 TEXT COLLATE QVNOCASE, -- notes
    UnitaMisura            TEXT COLLATE QVNOCASE,
    IDCodiceIva            INTEGER NOT NULL REFERENCES TabellaCodiciIva (IDCodiceIva),
    QuantitaMinima         REAL NOT NULL DEFAULT 0,
    DataPrimoCarico        TEXT NOT NULL DEFAULT '0000-00-00',
    DataUltimoCarico       TEXT NOT NULL DEFAULT '0000-00-00',
    DataUltimoScarico      TEXT NOT NULL DEFAULT '0000-00-00',
    CostoMedio             INTEGER NOT NULL DEFAULT 0,
    CostoUltimo            INTEGER NOT NULL DEFAULT 0,
    Carico                 REAL NOT NULL DEFAULT 0,
    Scarico                REAL NOT NULL DEFAULT 0,
    Giacenza               REAL NOT NULL DEFAULT 0,
    CaricoValore           INTEGER NOT NULL DEFAULT 0,
    ScaricoValore          INTEGER NOT NULL DEFAULT 0,
    Immagine               TEXT                   -- full path of the picture file, '' = none
);
CREATE UNIQUE INDEX uxArticoliCodiceMagazzino ON Articoli (CodiceMagazzino);
CREATE INDEX ixArticoliCodiceBarreFornitore ON Articoli (CodiceBarreFornitore);
CREATE INDEX ixArticoliCodiceFornitore ON Articoli (CodiceFornitore);
CREATE INDEX ixArticoliDescrizionePrincipale ON Articoli (DescrizionePrincipale);
CREATE INDEX ixArticoliCodiceIva ON Articoli (IDCodiceIva);

-- Ten prices per article, one per price list; each card save deletes and rewrites the ten.
-- Kept in key order without a rowid (upgrade step 3).
CREATE TABLE ListiniPrezzi (
    IDArticolo          INTEGER NOT NULL REFERENCES Articoli (IDArticolo) ON DELETE CASCADE,
    IDListino           INTEGER NOT NULL REFERENCES DescrizioneListini (IDListino),
    Prezzo              INTEGER DEFAULT 0,
    PRIMARY KEY (IDArticolo, IDListino)
) WITHOUT ROWID;

------------------------------------------------------------------------------------------
-- Documents: invoices (also credit and debit notes), delivery notes, pro-formas
------------------------------------------------------------------------------------------
-- The three header tables share the same 46 columns, then a few of their own. The number
-- key (AnnoDocumento, NumeroRegistro, NumeroDocumento) is kept unique by the writers, which
-- check a number before using it; the index only makes that check and the lists fast.
-- IDCliente has no foreign key: the schedule inserts its placeholder invoice -1 (customer -1)
-- before the placeholder customer exists. IDDestinazione 0 means no destination row.
-- Numeric columns default to 0, as writers leave some of them to the default.

-- Invoices, deferred invoices, credit notes and debit notes.
-- TipoDocumento: 1 deferred invoice, 2 invoice, 4 credit note, 5 debit note.
CREATE TABLE Fatture (
    IDFattura           INTEGER PRIMARY KEY AUTOINCREMENT,
    NumeroDocumento     INTEGER DEFAULT 0,
    AnnoDocumento       INTEGER DEFAULT 0,
    DataDocumento       TEXT,
    IDCliente           INTEGER DEFAULT 0,
    NumeroRegistro      INTEGER DEFAULT 0,        -- 0 on the placeholder: matches no register
    IDDestinazione      INTEGER DEFAULT 0,
    ModalitaPagamento   TEXT COLLATE QVNOCASE,
    IDmodalitaPagamento INTEGER DEFAULT 0,
    SpedizioneAMezzo    TEXT COLLATE QVNOCASE,
    Porto               TEXT COLLATE QVNOCASE,
    Vettore             TEXT COLLATE QVNOCASE,
    Peso                TEXT COLLATE QVNOCASE,
    ColliAspetto        TEXT COLLATE QVNOCASE,
    ColliNumero         INTEGER DEFAULT 0,
    Sconto              REAL DEFAULT 0,           -- general discount, percent (kept at 0)
    TotaleDocumento     INTEGER DEFAULT 0,
    CodiceIva1          TEXT COLLATE QVNOCASE,
    Descrizioneiva1     TEXT COLLATE QVNOCASE,
    AliquotaIva1        INTEGER DEFAULT 0,
    ImponibileIva1      INTEGER DEFAULT 0,
    ImportoIva1         INTEGER DEFAULT 0,
    CodiceIva2          TEXT COLLATE QVNOCASE,
    Descrizioneiva2     TEXT COLLATE QVNOCASE,
    AliquotaIva2        INTEGER DEFAULT 0,
    ImponibileIva2      INTEGER DEFAULT 0,
    ImportoIva2         INTEGER DEFAULT 0,
    CodiceIva3          TEXT COLLATE QVNOCASE,
    Descrizioneiva3     TEXT COLLATE QVNOCASE,
    aliquotaiva3        INTEGER DEFAULT 0,
    ImponibileIva3      INTEGER DEFAULT 0,
    ImportoIva3         INTEGER DEFAULT 0,
    Codiceiva4          TEXT COLLATE QVNOCASE,
    Descrizioneiva4     TEXT COLLATE QVNOCASE,
    aliquotaiva4        INTEGER DEFAULT 0,
    ImponibileIva4      INTEGER DEFAULT 0,
    ImportoIva4         INTEGER DEFAULT 0,
    Codiceiva5          TEXT COLLATE QVNOCASE,
    Descrizioneiva5     TEXT COLLATE QVNOCASE,
    aliquotaiva5        INTEGER DEFAULT 0,
    ImponibileIva5      INTEGER DEFAULT 0,
    ImportoIva5         INTEGER DEFAULT 0,
    ImportoTotaleIva    INTEGER DEFAULT 0,
    TotaleIvaEsclusa    INTEGER DEFAULT 0,
    NoteGeneriche       TEXT COLLATE QVNOCASE,
    NoteEsenzioneIVA    TEXT COLLATE QVNOCASE,
    NumeroDettagli      INTEGER DEFAULT 0,        -- article lines only
    TipoDocumento       INTEGER DEFAULT 0,
    RiferimentoBolla    TEXT COLLATE QVNOCASE,    -- 'S' from delivery notes, 'N' from a pro-forma
    CausaleTrasporto    TEXT COLLATE QVNOCASE
);
CREATE INDEX ixFattureChiave ON Fatture (AnnoDocumento, NumeroRegistro, NumeroDocumento);
CREATE INDEX ixFattureCliente ON Fatture (IDCliente, AnnoDocumento, NumeroRegistro, NumeroDocumento);
CREATE INDEX ixFattureDestinazione ON Fatture (IDDestinazione);

-- Delivery notes (D.D.T.). Tipo + CausaleTrasporto hold the reason (V, R, C, W, A).
CREATE TABLE Bolle (
    IDBolla             INTEGER PRIMARY KEY AUTOINCREMENT,
    NumeroDocumento     INTEGER DEFAULT 0,
    AnnoDocumento       INTEGER DEFAULT 0,
    DataDocumento       TEXT,
    IDCliente           INTEGER DEFAULT 0,
    NumeroRegistro      INTEGER DEFAULT 0,
    IDDestinazione      INTEGER DEFAULT 0,
    ModalitaPagamento   TEXT COLLATE QVNOCASE,
    IDmodalitaPagamento INTEGER DEFAULT 0,
    SpedizioneAMezzo    TEXT COLLATE QVNOCASE,
    Porto               TEXT COLLATE QVNOCASE,
    Vettore             TEXT COLLATE QVNOCASE,
    Peso                TEXT COLLATE QVNOCASE,
    ColliAspetto        TEXT COLLATE QVNOCASE,
    ColliNumero         INTEGER DEFAULT 0,
    Sconto              REAL DEFAULT 0,
    TotaleDocumento     INTEGER DEFAULT 0,
    CodiceIva1          TEXT COLLATE QVNOCASE,
    Descrizioneiva1     TEXT COLLATE QVNOCASE,
    AliquotaIva1        INTEGER DEFAULT 0,
    ImponibileIva1      INTEGER DEFAULT 0,
    ImportoIva1         INTEGER DEFAULT 0,
    CodiceIva2          TEXT COLLATE QVNOCASE,
    Descrizioneiva2     TEXT COLLATE QVNOCASE,
    AliquotaIva2        INTEGER DEFAULT 0,
    ImponibileIva2      INTEGER DEFAULT 0,
    ImportoIva2         INTEGER DEFAULT 0,
    CodiceIva3          TEXT COLLATE QVNOCASE,
    Descrizioneiva3     TEXT COLLATE QVNOCASE,
    aliquotaiva3        INTEGER DEFAULT 0,
    ImponibileIva3      INTEGER DEFAULT 0,
    ImportoIva3         INTEGER DEFAULT 0,
    Codiceiva4          TEXT COLLATE QVNOCASE,
    Descrizioneiva4     TEXT COLLATE QVNOCASE,
    aliquotaiva4        INTEGER DEFAULT 0,
    ImponibileIva4      INTEGER DEFAULT 0,
    ImportoIva4         INTEGER DEFAULT 0,
    Codiceiva5          TEXT COLLATE QVNOCASE,
    Descrizioneiva5     TEXT COLLATE QVNOCASE,
    aliquotaiva5        INTEGER DEFAULT 0,
    ImponibileIva5      INTEGER DEFAULT 0,
    ImportoIva5         INTEGER DEFAULT 0,
    ImportoTotaleIva    INTEGER DEFAULT 0,
    TotaleIvaEsclusa    INTEGER DEFAULT 0,
    NoteGeneriche       TEXT COLLATE QVNOCASE,
    NoteEsenzioneIVA    TEXT COLLATE QVNOCASE,
    NumeroDettagli      INTEGER DEFAULT 0,
    EmessaFattura       TEXT COLLATE QVNOCASE,    -- 'S' invoiced; 'N' or NULL not yet
    Tipo                TEXT COLLATE QVNOCASE,    -- reason letter: V, R, C, W, A
    CausaleTrasporto    TEXT COLLATE QVNOCASE,
    NumeroFattura       INTEGER DEFAULT 0,        -- invoice that took the note, 0 = none
    DataFattura         TEXT                      -- its date; NULL never invoiced, '' after a cancellation
);
CREATE INDEX ixBolleChiave ON Bolle (AnnoDocumento, NumeroRegistro, NumeroDocumento);
CREATE INDEX ixBolleCliente ON Bolle (IDCliente, AnnoDocumento, NumeroRegistro, NumeroDocumento);
CREATE INDEX ixBolleDestinazione ON Bolle (IDDestinazione);

-- Pro-forma quotes.
CREATE TABLE Proforma (
    IDFattura           INTEGER PRIMARY KEY AUTOINCREMENT,
    NumeroDocumento     INTEGER DEFAULT 0,
    AnnoDocumento       INTEGER DEFAULT 0,
    DataDocumento       TEXT,
    IDCliente           INTEGER DEFAULT 0,
    NumeroRegistro      INTEGER DEFAULT 0,
    IDDestinazione      INTEGER DEFAULT 0,
    ModalitaPagamento   TEXT COLLATE QVNOCASE,
    IDmodalitaPagamento INTEGER DEFAULT 0,
    SpedizioneAMezzo    TEXT COLLATE QVNOCASE,
    Porto               TEXT COLLATE QVNOCASE,
    Vettore             TEXT COLLATE QVNOCASE,
    Peso                TEXT COLLATE QVNOCASE,
    ColliAspetto        TEXT COLLATE QVNOCASE,
    ColliNumero         INTEGER DEFAULT 0,
    Sconto              REAL DEFAULT 0,
    TotaleDocumento     INTEGER DEFAULT 0,
    CodiceIva1          TEXT COLLATE QVNOCASE,
    Descrizioneiva1     TEXT COLLATE QVNOCASE,
    AliquotaIva1        INTEGER DEFAULT 0,
    ImponibileIva1      INTEGER DEFAULT 0,
    ImportoIva1         INTEGER DEFAULT 0,
    CodiceIva2          TEXT COLLATE QVNOCASE,
    Descrizioneiva2     TEXT COLLATE QVNOCASE,
    AliquotaIva2        INTEGER DEFAULT 0,
    ImponibileIva2      INTEGER DEFAULT 0,
    ImportoIva2         INTEGER DEFAULT 0,
    CodiceIva3          TEXT COLLATE QVNOCASE,
    Descrizioneiva3     TEXT COLLATE QVNOCASE,
    aliquotaiva3        INTEGER DEFAULT 0,
    ImponibileIva3      INTEGER DEFAULT 0,
    ImportoIva3         INTEGER DEFAULT 0,
    Codiceiva4          TEXT COLLATE QVNOCASE,
    Descrizioneiva4     TEXT COLLATE QVNOCASE,
    aliquotaiva4        INTEGER DEFAULT 0,
    ImponibileIva4      INTEGER DEFAULT 0,
    ImportoIva4         INTEGER DEFAULT 0,
    Codiceiva5          TEXT COLLATE QVNOCASE,
    Descrizioneiva5     TEXT COLLATE QVNOCASE,
    aliquotaiva5        INTEGER DEFAULT 0,
    ImponibileIva5      INTEGER DEFAULT 0,
    ImportoIva5         INTEGER DEFAULT 0,
    ImportoTotaleIva    INTEGER DEFAULT 0,
    TotaleIvaEsclusa    INTEGER DEFAULT 0,
    NoteGeneriche       TEXT COLLATE QVNOCASE,
    NoteEsenzioneIVA    TEXT COLLATE QVNOCASE,
    NumeroDettagli      INTEGER DEFAULT 0,
    CausaleTrasporto    TEXT COLLATE QVNOCASE,
    RiferimentoBolla    TEXT COLLATE QVNOCASE
);
CREATE INDEX ixProformaChiave ON Proforma (AnnoDocumento, NumeroRegistro, NumeroDocumento);
CREATE INDEX ixProformaCliente ON Proforma (IDCliente, AnnoDocumento, NumeroRegistro, NumeroDocumento);

-- Document lines. The three tables have the same columns; IDRiga gives the line order.
-- Lines go with their header (cascade): the cancellation of a document deletes the header only.
-- IDArticolo has no foreign key (-1 for a code typed without a search, -5 for a text line),
-- nor has IDCodiceIva (0 on text lines); deleting a VAT code that lines use is refused by
-- CodiciIvaInUso further down. Text lines carry CodiceArticolo '***', '***F' or '***D'.
CREATE TABLE Fatture_Dettagli (
    IDRiga              INTEGER PRIMARY KEY AUTOINCREMENT,
    IDFattura           INTEGER NOT NULL REFERENCES Fatture (IDFattura) ON DELETE CASCADE,
    IDArticolo          INTEGER DEFAULT 0,
    CodiceArticolo      TEXT COLLATE QVNOCASE,
    Descrizione         TEXT COLLATE QVNOCASE,
    UnitaMisura         TEXT COLLATE QVNOCASE,
    Listino             INTEGER DEFAULT 0,        -- price list 1..10 of the line
    Quantita            REAL DEFAULT 0,
    PrezzoUnitario      INTEGER DEFAULT 0,        -- before discounts
    Sconto1             INTEGER DEFAULT 0,        -- cascaded discounts, whole percent
    Sconto2             INTEGER DEFAULT 0,
    Sconto3             INTEGER DEFAULT 0,
    TotaleRiga          INTEGER DEFAULT 0,
    CodiceIva           TEXT COLLATE QVNOCASE,
    IDCodiceIva         INTEGER DEFAULT 0,
    AliquotaIva         INTEGER DEFAULT 0
);
CREATE INDEX ixFattureDettagliFattura ON Fatture_Dettagli (IDFattura);
CREATE INDEX ixFattureDettagliCodiceIva ON Fatture_Dettagli (IDCodiceIva);

CREATE TABLE Bolle_Dettagli (
    IDRiga              INTEGER PRIMARY KEY AUTOINCREMENT,
    IDBolla             INTEGER NOT NULL REFERENCES Bolle (IDBolla) ON DELETE CASCADE,
    IDArticolo          INTEGER DEFAULT 0,
    CodiceArticolo      TEXT COLLATE QVNOCASE,
    Descrizione         TEXT COLLATE QVNOCASE,
    UnitaMisura         TEXT COLLATE QVNOCASE,
    Listino             INTEGER DEFAULT 0,
    Quantita            REAL DEFAULT 0,
    PrezzoUnitario      INTEGER DEFAULT 0,
    Sconto1             INTEGER DEFAULT 0,
    Sconto2             INTEGER DEFAULT 0,
    Sconto3             INTEGER DEFAULT 0,
    TotaleRiga          INTEGER DEFAULT 0,
    CodiceIva           TEXT COLLATE QVNOCASE,
    IDCodiceIva         INTEGER DEFAULT 0,
    AliquotaIva         INTEGER DEFAULT 0
);
CREATE INDEX ixBolleDettagliBolla ON Bolle_Dettagli (IDBolla);
CREATE INDEX ixBolleDettagliCodiceIva ON Bolle_Dettagli (IDCodiceIva);

CREATE TABLE Proforma_Dettagli (
    IDRiga              INTEGER PRIMARY KEY AUTOINCREMENT,
    IDFattura           INTEGER NOT NULL REFERENCES Proforma (IDFattura) ON DELETE CASCADE,
    IDArticolo          INTEGER DEFAULT 0,
    CodiceArticolo      TEXT COLLATE QVNOCASE,
    Descrizione         TEXT COLLATE QVNOCASE,
    UnitaMisura         TEXT COLLATE QVNOCASE,
    Listino             INTEGER DEFAULT 0,
    Quantita            REAL DEFAULT 0,
    PrezzoUnitario      INTEGER DEFAULT 0,
    Sconto1             INTEGER DEFAULT 0,
    Sconto2             INTEGER DEFAULT 0,
    Sconto3             INTEGER DEFAULT 0,
    TotaleRiga          INTEGER DEFAULT 0,
    CodiceIva           TEXT COLLATE QVNOCASE,
    IDCodiceIva         INTEGER DEFAULT 0,
    AliquotaIva         INTEGER DEFAULT 0
);
CREATE INDEX ixProformaDettagliFattura ON Proforma_Dettagli (IDFattura);
CREATE INDEX ixProformaDettagliCodiceIva ON Proforma_Dettagli (IDCodiceIva);

-- A VAT code used by document lines cannot be deleted. Lines keep 0 on text lines, so their
-- IDCodiceIva cannot be a foreign key. Instead, deleting a code in use first records it here;
-- the deletion then leaves this row dangling and fails as an ordinary foreign-key refusal,
-- which also undoes the row. The table is therefore always empty.
CREATE TABLE CodiciIvaInUso (
    IDCodiceIva         INTEGER NOT NULL REFERENCES TabellaCodiciIva (IDCodiceIva)
);

CREATE TRIGGER trCodiciIvaInUsoNeiDocumenti
BEFORE DELETE ON TabellaCodiciIva
WHEN EXISTS (SELECT 1 FROM Fatture_Dettagli WHERE IDCodiceIva = OLD.IDCodiceIva)
  OR EXISTS (SELECT 1 FROM Bolle_Dettagli WHERE IDCodiceIva = OLD.IDCodiceIva)
  OR EXISTS (SELECT 1 FROM Proforma_Dettagli WHERE IDCodiceIva = OLD.IDCodiceIva)
BEGIN
    INSERT INTO CodiciIvaInUso (IDCodiceIva) VALUES (OLD.IDCodiceIva);
END;

-- Instalments of invoices, credit and debit notes. IDDocumento is Fatture.IDFattura; free
-- instalments use -1, the schedule's placeholder invoice, which it creates first. They go
-- with their invoice when it is cancelled. Register 1 fills avere, the others dare.
CREATE TABLE Scadenzario (
    ID                  INTEGER PRIMARY KEY AUTOINCREMENT,
    IDDocumento         INTEGER NOT NULL REFERENCES Fatture (IDFattura) ON DELETE CASCADE,
    IDRegistro          INTEGER,
    Saldato             INTEGER NOT NULL ON CONFLICT REPLACE DEFAULT 0,   -- paid
    Scadenza            TEXT,                     -- due date
    avere               INTEGER,                  -- amount; NULL when empty
    dare                INTEGER,                  -- amount; NULL when empty
    Data_Pagamento      TEXT,                     -- NULL = unpaid
    Descrizione         TEXT COLLATE QVNOCASE
);
CREATE INDEX ixScadenzarioDocumento ON Scadenzario (IDDocumento);

-- Which delivery notes a deferred invoice was made from; a delivery note at most once.
-- Number and date record the note as it was when invoiced. A note still referenced here
-- cannot be deleted; the references go with their invoice.
CREATE TABLE Fatture_RiferimentoBolle (
    IDFattura           INTEGER NOT NULL REFERENCES Fatture (IDFattura) ON DELETE CASCADE,
    DataBolla           TEXT,
    IDBolla             INTEGER NOT NULL REFERENCES Bolle (IDBolla),
    NumeroBolla         INTEGER
);
CREATE INDEX ixFattureRiferimentoBolleFattura ON Fatture_RiferimentoBolle (IDFattura);
CREATE UNIQUE INDEX uxFattureRiferimentoBolleBolla ON Fatture_RiferimentoBolle (IDBolla);

------------------------------------------------------------------------------------------
-- Warehouse loads
------------------------------------------------------------------------------------------

-- Goods received from a supplier (a Clienti row with Tipo 'F'); numbered per year, no register.
CREATE TABLE MovimentiMagazzino (
    IDMovimenti         INTEGER PRIMARY KEY AUTOINCREMENT,
    NumeroDocumento     INTEGER DEFAULT 0,        -- supplier's document number, not unique
    AnnoDocumento       INTEGER DEFAULT 0,
    DataDocumento       TEXT,
    DataOperazione      TEXT,                     -- day the goods were loaded
    IDFornitore         INTEGER NOT NULL REFERENCES Clienti (IDCliente),
    NumeroDettagli      INTEGER DEFAULT 0
);
CREATE INDEX ixMovimentiMagazzinoChiave ON MovimentiMagazzino (AnnoDocumento, NumeroDocumento);
CREATE INDEX ixMovimentiMagazzinoFornitore ON MovimentiMagazzino (IDFornitore, AnnoDocumento);

-- Article lines of a load (text lines are not stored). Loads are never deleted; an edit
-- deletes and rewrites the lines itself. Aggiornato 'S' = already counted in the stock.
CREATE TABLE MovimentiMagazzino_Dettagli (
    IDRiga              INTEGER PRIMARY KEY AUTOINCREMENT,
    IDMovimenti         INTEGER NOT NULL REFERENCES MovimentiMagazzino (IDMovimenti),
    IDArticolo          INTEGER DEFAULT 0,        -- -1 for a typed code; no foreign key
    CodiceArticolo      TEXT COLLATE QVNOCASE,
    Descrizione         TEXT COLLATE QVNOCASE,
    Quantita            REAL DEFAULT 0,
    PrezzoUnitario      INTEGER DEFAULT 0,        -- after the three discounts
    Sconto1             INTEGER DEFAULT 0,
    Sconto2             INTEGER DEFAULT 0,
    Sconto3             INTEGER DEFAULT 0,
    TotaleRiga          INTEGER DEFAULT 0,
    Aggiornato          TEXT COLLATE QVNOCASE
);
CREATE INDEX ixMovimentiMagazzinoDettagliMovimento ON MovimentiMagazzino_Dettagli (IDMovimenti);

-- The last upgrade step (db/aggiornamenti) this schema already contains.
PRAGMA user_version = 2;
