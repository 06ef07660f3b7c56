/*
 * Loads, appends and rewrites one Comuni row through the connection given to setDataBase, in the
 * same pattern as the customer record: each method catches every error, shows its message and
 * returns the error number, 0 on success. The load reads columns by position, the writes pass
 * their values positionally, and a failed write records whether the values caused it.
 */
#include "customers/data/clsComuni.h"

#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/ErroreDeiValori.h"
#include "platform/interaction/DialogService.h"
#include "platform/interaction/MessaggiErrore.h"
#include "platform/interaction/clsCursorWait.h"

namespace {
const QString ModuloComuni = QStringLiteral("clsComuni");
}

db::Connection &clsComuni::connessione() const
{
    if (!m_dataBase)
        throw db::DbError(3704, QStringLiteral("Operazione non consentita: nessuna connessione al database."));
    return *m_dataBase;
}

int clsComuni::RichiamaComune(qint32 Identifier)
{
    clsCursorWait attesa;
    try {
        auto riga = connessione().prepara(
            QStringLiteral("SELECT IDCodiceComune, Comune, Provincia, Cap FROM Comuni WHERE IDCodiceComune = ?"));
        riga.bind(1, Identifier);
        if (!riga.next())
            throw db::DbError(db::NessunRecord, QStringLiteral("Nessun record corrente."));
        // Columns are read by position, in the order of the SELECT list: 0 is the key, 1 to 3 the
        // texts.
        if (!riga.isNull(0))
            IDCodiceComune = qint32(riga.intero(0));
        // Member pointers in the order of columns 1, 2 and 3, so the loop maps column i + 1 to
        // member i.
        QString *membri[] = {&Comune, &Provincia, &Cap};
        for (int i = 0; i < 3; ++i)
            if (!riga.isNull(i + 1))
                *membri[i] = riga.testo(i + 1);
        return 0;
    } catch (const Errore &errore) {
        ui::mostraErroreClasse(errore, ModuloComuni, QStringLiteral("RichiamaComune"));
        return errore.numero();
    }
}

int clsComuni::RegistraComune()
{
    try {
        db::Connection &db = connessione();
        // Values follow the placeholders in order; the new key is read right after from the same
        // connection.
        db.esegui(QStringLiteral("INSERT INTO Comuni (Comune, Provincia, Cap) VALUES (?, ?, ?)"), {Comune, Provincia, Cap});
        IDCodiceComune = qint32(db.ultimoIdInserito());
        return 0;
    } catch (const Errore &errore) {
        m_erroreDeiValori = db::erroreDeiValori(errore);
        switch (errore.numero()) {
        case db::ChiaveDuplicata:
            ui::messaggio(QStringLiteral("Impossibile registrare il comune in quanto è gia presente un comune con la stessa denominazione"),
                          ui::Icona::Informazione, QStringLiteral("Comune"));
            break;
        case db::CampoVuoto:
            ui::messaggio(QStringLiteral("Inserire almeno la denominazione del comune!"), ui::Icona::Informazione,
                          QStringLiteral("Comuni"));
            break;
        default:
            ui::mostraErroreClasse(errore, ModuloComuni, QStringLiteral("RegistraComune"));
        }
        return errore.numero();
    }
}

int clsComuni::ModificaComune(qint32 Identifier)
{
    try {
        // esegui returns the rows changed; the key comes last, matching the WHERE placeholder.
        const int cambiate = connessione().esegui(
            QStringLiteral("UPDATE Comuni SET Comune = ?, Provincia = ?, Cap = ? WHERE IDCodiceComune = ?"),
            {Comune, Provincia, Cap, Identifier});
        // Zero rows changed means no municipality has that key.
        if (cambiate == 0)
            throw db::DbError(db::NessunRecord, QStringLiteral("Nessun record corrente."));
        return 0;
    } catch (const Errore &errore) {
        m_erroreDeiValori = db::erroreDeiValori(errore);
        ui::mostraErroreClasse(errore, ModuloComuni, QStringLiteral("ModificaComune"));
        return errore.numero();
    }
}
