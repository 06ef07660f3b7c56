#pragma once
// One row of Comuni (municipality, province, postcode) in memory: loads, appends and rewrites it.
// Each operation shows its own message on failure and returns the error number, 0 on success.
#include <QString>

namespace db {
class Connection;
}

class clsComuni
{
public:
    // Texts are stored exactly as assigned: no case change, no trimming.
    QString Cap;
    QString Provincia;
    QString Comune;
    qint32 IDCodiceComune = 0;

    void setDataBase(db::Connection *connessione) { m_dataBase = connessione; }
    db::Connection *DataBase() const { return m_dataBase; }

    // Loads the row into the four members; a NULL column leaves its member as it was.
    int RichiamaComune(qint32 Identifier);
    // Appends a row and sets IDCodiceComune to its key. A duplicate or empty name gets its own
    // message (3022, 3315).
    int RegistraComune();
    // Rewrites the three texts of the row.
    int ModificaComune(qint32 Identifier);
    // After a write that failed: whether the values written caused it (db::erroreDeiValori), so
    // that checking the entries can mend it.
    bool ErroreDeiValori() const { return m_erroreDeiValori; }

private:
    db::Connection &connessione() const;

    db::Connection *m_dataBase = nullptr;
    bool m_erroreDeiValori = false;
};
