#pragma once
// One row of Clienti (customers "C" and suppliers "F") in memory: loads, appends and rewrites it.
// Each operation shows its own message on failure and returns the error number, 0 on success.
#include <QString>

namespace db {
class Connection;
}

class clsCliente
{
public:
    bool VisualizzaNoteSuDocumenti = false;
    QString NoteGeneriche;
    QString EstremiEsenzioneIVA;
    QString DescrizioneEsenzioneIVA;
    qint32 ScontoMaggiorazione1 = 0;
    qint32 ScontoMaggiorazione2 = 0;
    qint32 ScontoMaggiorazione3 = 0;
    qint32 IDListino = 0;
    qint32 IDpagamento = 0;
    bool EsenteIva = false;
    QString CAB;
    QString ABI;
    QString Banca;
    QString Tipo;
    QString Stato;
    QString CodiceFiscale;
    QString PartitaIva;
    QString PostaElettronica;
    QString Fax;
    QString TelefonoCellulare;
    QString Telefono;
    QString Cap;
    QString Provincia;
    QString Citta;
    QString Indirizzo;
    QString ClienteSecondaRiga;
    // Kept as assigned; only the stored column is upper case.
    QString Cliente;
    qint32 IDCliente = 0;

    void setDataBase(db::Connection *connessione) { m_dataBase = connessione; }
    db::Connection *DataBase() const { return m_dataBase; }

    // Loads every member from the row; a NULL column leaves its member as it was, except the
    // four texts that read NULL as "".
    int RichiamaCliente(qint32 Identifier);
    // Appends a row from the members and sets IDCliente to its key. A duplicate or empty name
    // gets its own message (3022, 3315).
    int RegistraCliente();
    // Rewrites every column but the key of the row, Tipo included.
    int ModificaCliente(qint32 Identifier);
    // After a write that failed: whether the values written caused it (db::erroreDeiValori), so
    // that checking the entries can mend it.
    bool ErroreDeiValori() const { return m_erroreDeiValori; }

private:
    db::Connection &connessione() const;

    db::Connection *m_dataBase = nullptr;
    bool m_erroreDeiValori = false;
};
