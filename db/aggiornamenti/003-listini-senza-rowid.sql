-- Step 3: the ten prices of an article are read and rewritten by article. The table now keeps
-- its rows in the order of its key (article, list) without a rowid: the price sits in the key's
-- own b-tree, where before every row was stored twice (the table and the unique index of its
-- key). The index by list alone goes with the old table: a whole list is now read article by
-- article through the key, which is faster than it was through that index. The file shrinks by
-- about a sixth on a large price list and every full check of the file (restore) reads less.

CREATE TABLE ListiniPrezzi_nuovi (
    IDArticolo          INTEGER NOT NULL REFERENCES Articoli (IDArticolo) ON DELETE CASCADE,
    IDListino           INTEGER NOT NULL REFERENCES DescrizioneListini (IDListino),
    Prezzo              INTEGER DEFAULT 0,
    PRIMARY KEY (IDArticolo, IDListino)
) WITHOUT ROWID;

INSERT INTO ListiniPrezzi_nuovi (IDArticolo, IDListino, Prezzo)
    SELECT IDArticolo, IDListino, Prezzo FROM ListiniPrezzi;

DROP TABLE ListiniPrezzi;
ALTER TABLE ListiniPrezzi_nuovi RENAME TO ListiniPrezzi;
