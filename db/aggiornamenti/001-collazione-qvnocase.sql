-- Step 1: the text columns compare with QVNOCASE, the program's own collation, instead of
-- NOCASE. The program used to redefine NOCASE with its folding of case and accents, so any
-- other tool read the same unique indexes with SQLite's NOCASE, in another order, and found
-- them broken; a tool without QVNOCASE refuses to compare instead.
-- A column's collation cannot be altered: each table with text columns is rebuilt (new table,
-- copy, drop, rename, then its indexes and triggers again). The program runs the step in one
-- transaction with foreign keys off, so that dropping a table neither cascades nor is refused,
-- and checks them before committing. Autonumber counters are carried over, so that a number
-- once used is never given again.

DROP TRIGGER IF EXISTS trCodiciIvaInUsoNeiDocumenti;

CREATE TABLE new_TabellaRegistri (
    CodiceRegistro      INTEGER PRIMARY KEY,      -- fixed numbers, not an autonumber
    Descrizione         TEXT COLLATE QVNOCASE
);
INSERT INTO new_TabellaRegistri (CodiceRegistro, Descrizione)
SELECT CodiceRegistro, Descrizione FROM TabellaRegistri;
DROP TABLE TabellaRegistri;
ALTER TABLE new_TabellaRegistri RENAME TO TabellaRegistri;

CREATE TABLE new_TabellaCodiciIva (
    IDCodiceIva         INTEGER PRIMARY KEY AUTOINCREMENT,
    CodiceIva           TEXT COLLATE QVNOCASE NOT NULL CHECK (CodiceIva <> ''),
    AliquotaIva         INTEGER NOT NULL,
    Descrizione         TEXT COLLATE QVNOCASE NOT NULL CHECK (Descrizione <> '')
);
INSERT INTO new_TabellaCodiciIva (IDCodiceIva, CodiceIva, AliquotaIva, Descrizione)
SELECT IDCodiceIva, CodiceIva, AliquotaIva, Descrizione FROM TabellaCodiciIva;
DELETE FROM sqlite_sequence WHERE name = 'new_TabellaCodiciIva';
INSERT INTO sqlite_sequence (name, seq)
SELECT 'new_TabellaCodiciIva', seq FROM sqlite_sequence WHERE name = 'TabellaCodiciIva';
DROP TABLE TabellaCodiciIva;
ALTER TABLE new_TabellaCodiciIva RENAME TO TabellaCodiciIva;
CREATE UNIQUE INDEX uxTabellaCodiciIvaCodice ON TabellaCodiciIva (CodiceIva);

CREATE TABLE new_DescrizioneListini (
    IDListino           INTEGER PRIMARY KEY,      -- fixed numbers, not an autonumber
    Descrizione         TEXT COLLATE QVNOCASE NOT NULL DEFAULT ''
);
INSERT INTO new_DescrizioneListini (IDListino, Descrizione)
SELECT IDListino, Descrizione FROM DescrizioneListini;
DROP TABLE DescrizioneListini;
ALTER TABLE new_DescrizioneListini RENAME TO DescrizioneListini;

CREATE TABLE new_ModalitaPagamento (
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
INSERT INTO new_ModalitaPagamento (ModalitaPagamento, "GG-1", "GG-2", "GG-3", "GG-4", "GG-5",
    "GG-6", "DF-FM", IDModalitaPagamento)
SELECT ModalitaPagamento, "GG-1", "GG-2", "GG-3", "GG-4", "GG-5", "GG-6", "DF-FM",
    IDModalitaPagamento FROM ModalitaPagamento;
DELETE FROM sqlite_sequence WHERE name = 'new_ModalitaPagamento';
INSERT INTO sqlite_sequence (name, seq)
SELECT 'new_ModalitaPagamento', seq FROM sqlite_sequence WHERE name = 'ModalitaPagamento';
DROP TABLE ModalitaPagamento;
ALTER TABLE new_ModalitaPagamento RENAME TO ModalitaPagamento;

CREATE TABLE new_DatiAzienda (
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
INSERT INTO new_DatiAzienda (RagioneSocialeRiga1, RagioneSocialeRiga2, Indirizzo, Citta, Provincia,
    Cap, Telefono, Fax, PartitaIva, TipoStampa, PercorsoImmagineLogo, IDDatiAzienda)
SELECT RagioneSocialeRiga1, RagioneSocialeRiga2, Indirizzo, Citta, Provincia, Cap, Telefono, Fax,
    PartitaIva, TipoStampa, PercorsoImmagineLogo, IDDatiAzienda FROM DatiAzienda;
DROP TABLE DatiAzienda;
ALTER TABLE new_DatiAzienda RENAME TO DatiAzienda;

CREATE TABLE new_BancheDitta (
    Banca               TEXT COLLATE QVNOCASE,
    Fido                INTEGER,                  -- credit line granted (amount)
    Utilizzato          INTEGER,                  -- part of it in use (amount, hidden column)
    IDBanca             INTEGER PRIMARY KEY AUTOINCREMENT
);
INSERT INTO new_BancheDitta (Banca, Fido, Utilizzato, IDBanca)
SELECT Banca, Fido, Utilizzato, IDBanca FROM BancheDitta;
DELETE FROM sqlite_sequence WHERE name = 'new_BancheDitta';
INSERT INTO sqlite_sequence (name, seq)
SELECT 'new_BancheDitta', seq FROM sqlite_sequence WHERE name = 'BancheDitta';
DROP TABLE BancheDitta;
ALTER TABLE new_BancheDitta RENAME TO BancheDitta;

CREATE TABLE new_Clienti (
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
INSERT INTO new_Clienti (IDCliente, Cliente, ClienteSecondaRiga, Indirizzo, Citta, Provincia, Cap,
    Telefono, TelefonoCellulare, Fax, PostaElettronica, PartitaIva, CodiceFiscale, Banca, Tipo,
    ABI, CAB, IDpagamento, IDListino, ScontoMaggiorazione1, ScontoMaggiorazione2,
    ScontoMaggiorazione3, Stato, DescrizioneEsenzioneIVA, EstremiEsenzioneIVA, EsenteIva,
    NoteGeneriche, VisualizzaNoteSuDocumenti)
SELECT IDCliente, Cliente, ClienteSecondaRiga, Indirizzo, Citta, Provincia, Cap, Telefono,
    TelefonoCellulare, Fax, PostaElettronica, PartitaIva, CodiceFiscale, Banca, Tipo, ABI, CAB,
    IDpagamento, IDListino, ScontoMaggiorazione1, ScontoMaggiorazione2, ScontoMaggiorazione3,
    Stato, DescrizioneEsenzioneIVA, EstremiEsenzioneIVA, EsenteIva, NoteGeneriche,
    VisualizzaNoteSuDocumenti FROM Clienti;
DELETE FROM sqlite_sequence WHERE name = 'new_Clienti';
INSERT INTO sqlite_sequence (name, seq)
SELECT 'new_Clienti', seq FROM sqlite_sequence WHERE name = 'Clienti';
DROP TABLE Clienti;
ALTER TABLE new_Clienti RENAME TO Clienti;
CREATE UNIQUE INDEX uxClientiCliente ON Clienti (Cliente);

CREATE TABLE new_DestinazioneMerceClienti (
    IDDestinazione      INTEGER PRIMARY KEY AUTOINCREMENT,
    IDCliente           INTEGER NOT NULL REFERENCES Clienti (IDCliente),
    Destinazione        TEXT COLLATE QVNOCASE,
    Indirizzo           TEXT COLLATE QVNOCASE,
    Citta               TEXT COLLATE QVNOCASE,
    Provincia           TEXT COLLATE QVNOCASE,
    Cap                 TEXT COLLATE QVNOCASE
);
INSERT INTO new_DestinazioneMerceClienti (IDDestinazione, IDCliente, Destinazione, Indirizzo,
    Citta, Provincia, Cap)
SELECT IDDestinazione, IDCliente, Destinazione, Indirizzo, Citta, Provincia, Cap FROM DestinazioneMerceClienti;
DELETE FROM sqlite_sequence WHERE name = 'new_DestinazioneMerceClienti';
INSERT INTO sqlite_sequence (name, seq)
SELECT 'new_DestinazioneMerceClienti', seq FROM sqlite_sequence WHERE name = 'DestinazioneMerceClienti';
DROP TABLE DestinazioneMerceClienti;
ALTER TABLE new_DestinazioneMerceClienti RENAME TO DestinazioneMerceClienti;
CREATE INDEX ixDestinazioneMerceClientiCliente ON DestinazioneMerceClienti (IDCliente);

CREATE TABLE new_Comuni (
    IDCodiceComune      INTEGER PRIMARY KEY AUTOINCREMENT,
    Comune              TEXT COLLATE QVNOCASE NOT NULL CHECK (Comune <> ''),
    Provincia           TEXT COLLATE QVNOCASE,
    Cap                 TEXT COLLATE QVNOCASE
);
INSERT INTO new_Comuni (IDCodiceComune, Comune, Provincia, Cap)
SELECT IDCodiceComune, Comune, Provincia, Cap FROM Comuni;
DELETE FROM sqlite_sequence WHERE name = 'new_Comuni';
INSERT INTO sqlite_sequence (name, seq)
SELECT 'new_Comuni', seq FROM sqlite_sequence WHERE name = 'Comuni';
DROP TABLE Comuni;
ALTER TABLE new_Comuni RENAME TO Comuni;
CREATE UNIQUE INDEX uxComuniComune ON Comuni (Comune);

CREATE TABLE new_Articoli (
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
INSERT INTO new_Articoli (IDArticolo, CodiceMagazzino, CodiceFornitore, CodiceBarreFornitore,
    DescrizionePrincipale, DescrizioneSecondaria1, DescrizioneSecondaria2, UnitaMisura,
    IDCodiceIva, QuantitaMinima, DataPrimoCarico, DataUltimoCarico, DataUltimoScarico, CostoMedio,
    CostoUltimo, Carico, Scarico, Giacenza, CaricoValore, ScaricoValore, Immagine)
SELECT IDArticolo, CodiceMagazzino, CodiceFornitore, CodiceBarreFornitore, DescrizionePrincipale,
    DescrizioneSecondaria1, DescrizioneSecondaria2, UnitaMisura, IDCodiceIva, QuantitaMinima,
    DataPrimoCarico, DataUltimoCarico, DataUltimoScarico, CostoMedio, CostoUltimo, Carico, Scarico,
    Giacenza, CaricoValore, ScaricoValore, Immagine FROM Articoli;
DELETE FROM sqlite_sequence WHERE name = 'new_Articoli';
INSERT INTO sqlite_sequence (name, seq)
SELECT 'new_Articoli', seq FROM sqlite_sequence WHERE name = 'Articoli';
DROP TABLE Articoli;
ALTER TABLE new_Articoli RENAME TO Articoli;
CREATE UNIQUE INDEX uxArticoliCodiceMagazzino ON Articoli (CodiceMagazzino);
CREATE INDEX ixArticoliCodiceBarreFornitore ON Articoli (CodiceBarreFornitore);
CREATE INDEX ixArticoliCodiceFornitore ON Articoli (CodiceFornitore);
CREATE INDEX ixArticoliDescrizionePrincipale ON Articoli (DescrizionePrincipale);
CREATE INDEX ixArticoliCodiceIva ON Articoli (IDCodiceIva);

CREATE TABLE new_Fatture (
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
INSERT INTO new_Fatture (IDFattura, NumeroDocumento, AnnoDocumento, DataDocumento, IDCliente,
    NumeroRegistro, IDDestinazione, ModalitaPagamento, IDmodalitaPagamento, SpedizioneAMezzo,
    Porto, Vettore, Peso, ColliAspetto, ColliNumero, Sconto, TotaleDocumento, CodiceIva1,
    Descrizioneiva1, AliquotaIva1, ImponibileIva1, ImportoIva1, CodiceIva2, Descrizioneiva2,
    AliquotaIva2, ImponibileIva2, ImportoIva2, CodiceIva3, Descrizioneiva3, aliquotaiva3,
    ImponibileIva3, ImportoIva3, Codiceiva4, Descrizioneiva4, aliquotaiva4, ImponibileIva4,
    ImportoIva4, Codiceiva5, Descrizioneiva5, aliquotaiva5, ImponibileIva5, ImportoIva5,
    ImportoTotaleIva, TotaleIvaEsclusa, NoteGeneriche, NoteEsenzioneIVA, NumeroDettagli,
    TipoDocumento, RiferimentoBolla, CausaleTrasporto)
SELECT IDFattura, NumeroDocumento, AnnoDocumento, DataDocumento, IDCliente, NumeroRegistro,
    IDDestinazione, ModalitaPagamento, IDmodalitaPagamento, SpedizioneAMezzo, Porto, Vettore, Peso,
    ColliAspetto, ColliNumero, Sconto, TotaleDocumento, CodiceIva1, Descrizioneiva1, AliquotaIva1,
    ImponibileIva1, ImportoIva1, CodiceIva2, Descrizioneiva2, AliquotaIva2, ImponibileIva2,
    ImportoIva2, CodiceIva3, Descrizioneiva3, aliquotaiva3, ImponibileIva3, ImportoIva3,
    Codiceiva4, Descrizioneiva4, aliquotaiva4, ImponibileIva4, ImportoIva4, Codiceiva5,
    Descrizioneiva5, aliquotaiva5, ImponibileIva5, ImportoIva5, ImportoTotaleIva, TotaleIvaEsclusa,
    NoteGeneriche, NoteEsenzioneIVA, NumeroDettagli, TipoDocumento, RiferimentoBolla,
    CausaleTrasporto FROM Fatture;
DELETE FROM sqlite_sequence WHERE name = 'new_Fatture';
INSERT INTO sqlite_sequence (name, seq)
SELECT 'new_Fatture', seq FROM sqlite_sequence WHERE name = 'Fatture';
DROP TABLE Fatture;
ALTER TABLE new_Fatture RENAME TO Fatture;
CREATE INDEX ixFattureChiave ON Fatture (AnnoDocumento, NumeroRegistro, NumeroDocumento);
CREATE INDEX ixFattureCliente ON Fatture (IDCliente, AnnoDocumento);
CREATE INDEX ixFattureDestinazione ON Fatture (IDDestinazione);

CREATE TABLE new_Bolle (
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
INSERT INTO new_Bolle (IDBolla, NumeroDocumento, AnnoDocumento, DataDocumento, IDCliente,
    NumeroRegistro, IDDestinazione, ModalitaPagamento, IDmodalitaPagamento, SpedizioneAMezzo,
    Porto, Vettore, Peso, ColliAspetto, ColliNumero, Sconto, TotaleDocumento, CodiceIva1,
    Descrizioneiva1, AliquotaIva1, ImponibileIva1, ImportoIva1, CodiceIva2, Descrizioneiva2,
    AliquotaIva2, ImponibileIva2, ImportoIva2, CodiceIva3, Descrizioneiva3, aliquotaiva3,
    ImponibileIva3, ImportoIva3, Codiceiva4, Descrizioneiva4, aliquotaiva4, ImponibileIva4,
    ImportoIva4, Codiceiva5, Descrizioneiva5, aliquotaiva5, ImponibileIva5, ImportoIva5,
    ImportoTotaleIva, TotaleIvaEsclusa, NoteGeneriche, NoteEsenzioneIVA, NumeroDettagli,
    EmessaFattura, Tipo, CausaleTrasporto, NumeroFattura, DataFattura)
SELECT IDBolla, NumeroDocumento, AnnoDocumento, DataDocumento, IDCliente, NumeroRegistro,
    IDDestinazione, ModalitaPagamento, IDmodalitaPagamento, SpedizioneAMezzo, Porto, Vettore, Peso,
    ColliAspetto, ColliNumero, Sconto, TotaleDocumento, CodiceIva1, Descrizioneiva1, AliquotaIva1,
    ImponibileIva1, ImportoIva1, CodiceIva2, Descrizioneiva2, AliquotaIva2, ImponibileIva2,
    ImportoIva2, CodiceIva3, Descrizioneiva3, aliquotaiva3, ImponibileIva3, ImportoIva3,
    Codiceiva4, Descrizioneiva4, aliquotaiva4, ImponibileIva4, ImportoIva4, Codiceiva5,
    Descrizioneiva5, aliquotaiva5, ImponibileIva5, ImportoIva5, ImportoTotaleIva, TotaleIvaEsclusa,
    NoteGeneriche, NoteEsenzioneIVA, NumeroDettagli, EmessaFattura, Tipo, CausaleTrasporto,
    NumeroFattura, DataFattura FROM Bolle;
DELETE FROM sqlite_sequence WHERE name = 'new_Bolle';
INSERT INTO sqlite_sequence (name, seq)
SELECT 'new_Bolle', seq FROM sqlite_sequence WHERE name = 'Bolle';
DROP TABLE Bolle;
ALTER TABLE new_Bolle RENAME TO Bolle;
CREATE INDEX ixBolleChiave ON Bolle (AnnoDocumento, NumeroRegistro, NumeroDocumento);
CREATE INDEX ixBolleCliente ON Bolle (IDCliente, AnnoDocumento);
CREATE INDEX ixBolleDestinazione ON Bolle (IDDestinazione);

CREATE TABLE new_Proforma (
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
INSERT INTO new_Proforma (IDFattura, NumeroDocumento, AnnoDocumento, DataDocumento, IDCliente,
    NumeroRegistro, IDDestinazione, ModalitaPagamento, IDmodalitaPagamento, SpedizioneAMezzo,
    Porto, Vettore, Peso, ColliAspetto, ColliNumero, Sconto, TotaleDocumento, CodiceIva1,
    Descrizioneiva1, AliquotaIva1, ImponibileIva1, ImportoIva1, CodiceIva2, Descrizioneiva2,
    AliquotaIva2, ImponibileIva2, ImportoIva2, CodiceIva3, Descrizioneiva3, aliquotaiva3,
    ImponibileIva3, ImportoIva3, Codiceiva4, Descrizioneiva4, aliquotaiva4, ImponibileIva4,
    ImportoIva4, Codiceiva5, Descrizioneiva5, aliquotaiva5, ImponibileIva5, ImportoIva5,
    ImportoTotaleIva, TotaleIvaEsclusa, NoteGeneriche, NoteEsenzioneIVA, NumeroDettagli,
    CausaleTrasporto, RiferimentoBolla)
SELECT IDFattura, NumeroDocumento, AnnoDocumento, DataDocumento, IDCliente, NumeroRegistro,
    IDDestinazione, ModalitaPagamento, IDmodalitaPagamento, SpedizioneAMezzo, Porto, Vettore, Peso,
    ColliAspetto, ColliNumero, Sconto, TotaleDocumento, CodiceIva1, Descrizioneiva1, AliquotaIva1,
    ImponibileIva1, ImportoIva1, CodiceIva2, Descrizioneiva2, AliquotaIva2, ImponibileIva2,
    ImportoIva2, CodiceIva3, Descrizioneiva3, aliquotaiva3, ImponibileIva3, ImportoIva3,
    Codiceiva4, Descrizioneiva4, aliquotaiva4, ImponibileIva4, ImportoIva4, Codiceiva5,
    Descrizioneiva5, aliquotaiva5, ImponibileIva5, ImportoIva5, ImportoTotaleIva, TotaleIvaEsclusa,
    NoteGeneriche, NoteEsenzioneIVA, NumeroDettagli, CausaleTrasporto, RiferimentoBolla FROM Proforma;
DELETE FROM sqlite_sequence WHERE name = 'new_Proforma';
INSERT INTO sqlite_sequence (name, seq)
SELECT 'new_Proforma', seq FROM sqlite_sequence WHERE name = 'Proforma';
DROP TABLE Proforma;
ALTER TABLE new_Proforma RENAME TO Proforma;
CREATE INDEX ixProformaChiave ON Proforma (AnnoDocumento, NumeroRegistro, NumeroDocumento);
CREATE INDEX ixProformaCliente ON Proforma (IDCliente, AnnoDocumento);

CREATE TABLE new_Fatture_Dettagli (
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
INSERT INTO new_Fatture_Dettagli (IDRiga, IDFattura, IDArticolo, CodiceArticolo, Descrizione,
    UnitaMisura, Listino, Quantita, PrezzoUnitario, Sconto1, Sconto2, Sconto3, TotaleRiga,
    CodiceIva, IDCodiceIva, AliquotaIva)
SELECT IDRiga, IDFattura, IDArticolo, CodiceArticolo, Descrizione, UnitaMisura, Listino, Quantita,
    PrezzoUnitario, Sconto1, Sconto2, Sconto3, TotaleRiga, CodiceIva, IDCodiceIva, AliquotaIva FROM Fatture_Dettagli;
DELETE FROM sqlite_sequence WHERE name = 'new_Fatture_Dettagli';
INSERT INTO sqlite_sequence (name, seq)
SELECT 'new_Fatture_Dettagli', seq FROM sqlite_sequence WHERE name = 'Fatture_Dettagli';
DROP TABLE Fatture_Dettagli;
ALTER TABLE new_Fatture_Dettagli RENAME TO Fatture_Dettagli;
CREATE INDEX ixFattureDettagliFattura ON Fatture_Dettagli (IDFattura);
CREATE INDEX ixFattureDettagliCodiceIva ON Fatture_Dettagli (IDCodiceIva);

CREATE TABLE new_Bolle_Dettagli (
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
INSERT INTO new_Bolle_Dettagli (IDRiga, IDBolla, IDArticolo, CodiceArticolo, Descrizione,
    UnitaMisura, Listino, Quantita, PrezzoUnitario, Sconto1, Sconto2, Sconto3, TotaleRiga,
    CodiceIva, IDCodiceIva, AliquotaIva)
SELECT IDRiga, IDBolla, IDArticolo, CodiceArticolo, Descrizione, UnitaMisura, Listino, Quantita,
    PrezzoUnitario, Sconto1, Sconto2, Sconto3, TotaleRiga, CodiceIva, IDCodiceIva, AliquotaIva FROM Bolle_Dettagli;
DELETE FROM sqlite_sequence WHERE name = 'new_Bolle_Dettagli';
INSERT INTO sqlite_sequence (name, seq)
SELECT 'new_Bolle_Dettagli', seq FROM sqlite_sequence WHERE name = 'Bolle_Dettagli';
DROP TABLE Bolle_Dettagli;
ALTER TABLE new_Bolle_Dettagli RENAME TO Bolle_Dettagli;
CREATE INDEX ixBolleDettagliBolla ON Bolle_Dettagli (IDBolla);
CREATE INDEX ixBolleDettagliCodiceIva ON Bolle_Dettagli (IDCodiceIva);

CREATE TABLE new_Proforma_Dettagli (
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
INSERT INTO new_Proforma_Dettagli (IDRiga, IDFattura, IDArticolo, CodiceArticolo, Descrizione,
    UnitaMisura, Listino, Quantita, PrezzoUnitario, Sconto1, Sconto2, Sconto3, TotaleRiga,
    CodiceIva, IDCodiceIva, AliquotaIva)
SELECT IDRiga, IDFattura, IDArticolo, CodiceArticolo, Descrizione, UnitaMisura, Listino, Quantita,
    PrezzoUnitario, Sconto1, Sconto2, Sconto3, TotaleRiga, CodiceIva, IDCodiceIva, AliquotaIva FROM Proforma_Dettagli;
DELETE FROM sqlite_sequence WHERE name = 'new_Proforma_Dettagli';
INSERT INTO sqlite_sequence (name, seq)
SELECT 'new_Proforma_Dettagli', seq FROM sqlite_sequence WHERE name = 'Proforma_Dettagli';
DROP TABLE Proforma_Dettagli;
ALTER TABLE new_Proforma_Dettagli RENAME TO Proforma_Dettagli;
CREATE INDEX ixProformaDettagliFattura ON Proforma_Dettagli (IDFattura);
CREATE INDEX ixProformaDettagliCodiceIva ON Proforma_Dettagli (IDCodiceIva);

CREATE TABLE new_Scadenzario (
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
INSERT INTO new_Scadenzario (ID, IDDocumento, IDRegistro, Saldato, Scadenza, avere, dare,
    Data_Pagamento, Descrizione)
SELECT ID, IDDocumento, IDRegistro, Saldato, Scadenza, avere, dare, Data_Pagamento, Descrizione FROM Scadenzario;
DELETE FROM sqlite_sequence WHERE name = 'new_Scadenzario';
INSERT INTO sqlite_sequence (name, seq)
SELECT 'new_Scadenzario', seq FROM sqlite_sequence WHERE name = 'Scadenzario';
DROP TABLE Scadenzario;
ALTER TABLE new_Scadenzario RENAME TO Scadenzario;
CREATE INDEX ixScadenzarioDocumento ON Scadenzario (IDDocumento);

CREATE TABLE new_MovimentiMagazzino_Dettagli (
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
INSERT INTO new_MovimentiMagazzino_Dettagli (IDRiga, IDMovimenti, IDArticolo, CodiceArticolo,
    Descrizione, Quantita, PrezzoUnitario, Sconto1, Sconto2, Sconto3, TotaleRiga, Aggiornato)
SELECT IDRiga, IDMovimenti, IDArticolo, CodiceArticolo, Descrizione, Quantita, PrezzoUnitario,
    Sconto1, Sconto2, Sconto3, TotaleRiga, Aggiornato FROM MovimentiMagazzino_Dettagli;
DELETE FROM sqlite_sequence WHERE name = 'new_MovimentiMagazzino_Dettagli';
INSERT INTO sqlite_sequence (name, seq)
SELECT 'new_MovimentiMagazzino_Dettagli', seq FROM sqlite_sequence WHERE name = 'MovimentiMagazzino_Dettagli';
DROP TABLE MovimentiMagazzino_Dettagli;
ALTER TABLE new_MovimentiMagazzino_Dettagli RENAME TO MovimentiMagazzino_Dettagli;
CREATE INDEX ixMovimentiMagazzinoDettagliMovimento ON MovimentiMagazzino_Dettagli (IDMovimenti);

CREATE TRIGGER trCodiciIvaInUsoNeiDocumenti
BEFORE DELETE ON TabellaCodiciIva
WHEN EXISTS (SELECT 1 FROM Fatture_Dettagli WHERE IDCodiceIva = OLD.IDCodiceIva)
  OR EXISTS (SELECT 1 FROM Bolle_Dettagli WHERE IDCodiceIva = OLD.IDCodiceIva)
  OR EXISTS (SELECT 1 FROM Proforma_Dettagli WHERE IDCodiceIva = OLD.IDCodiceIva)
BEGIN
    INSERT INTO CodiciIvaInUso (IDCodiceIva) VALUES (OLD.IDCodiceIva);
END;
