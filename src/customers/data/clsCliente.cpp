/*
 * Loads, appends and rewrites one Clienti row through the connection given to setDataBase. Each
 * method keeps its work inside one try block, so a missing connection, a missing row and a
 * database error all end the same way: a shown message and the returned error number. The append
 * and the rewrite share ColonneScritte and legaColonne, and a failed write records in
 * m_erroreDeiValori whether the values caused it. The stored name is upper-cased only in the bound
 * value.
 */
#include "customers/data/clsCliente.h"

#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/ErroreDeiValori.h"
#include "platform/interaction/DialogService.h"
#include "platform/interaction/MessaggiErrore.h"
#include "platform/interaction/clsCursorWait.h"

#include <QStringList>

namespace {

// Module name shown in the error messages of this class.
const QString Modulo = QStringLiteral("clsCliente");

// Columns written by both the append and the rewrite, in the order of their placeholders.
const QStringList ColonneScritte = {
    QStringLiteral("Cliente"), QStringLiteral("ClienteSecondaRiga"), QStringLiteral("Indirizzo"),
    QStringLiteral("Citta"), QStringLiteral("Provincia"), QStringLiteral("Cap"), QStringLiteral("Telefono"),
    QStringLiteral("TelefonoCellulare"), QStringLiteral("Fax"), QStringLiteral("PostaElettronica"),
    QStringLiteral("PartitaIva"), QStringLiteral("CodiceFiscale"), QStringLiteral("Banca"), QStringLiteral("Tipo"),
    QStringLiteral("ABI"), QStringLiteral("CAB"), QStringLiteral("IDpagamento"), QStringLiteral("IDListino"),
    QStringLiteral("ScontoMaggiorazione1"), QStringLiteral("ScontoMaggiorazione2"),
    QStringLiteral("ScontoMaggiorazione3"), QStringLiteral("Stato"), QStringLiteral("DescrizioneEsenzioneIVA"),
    QStringLiteral("EstremiEsenzioneIVA"), QStringLiteral("EsenteIva"), QStringLiteral("NoteGeneriche"),
    QStringLiteral("VisualizzaNoteSuDocumenti")};

// Binds the values positionally in ColonneScritte order, 27 of them, so a column added to one list
// must be added at the same position in the other.
void legaColonne(db::Query &query, const clsCliente &c)
{
    query.bindTutti({c.Cliente.toUpper(), c.ClienteSecondaRiga, c.Indirizzo, c.Citta, c.Provincia, c.Cap,
                     c.Telefono, c.TelefonoCellulare, c.Fax, c.PostaElettronica, c.PartitaIva, c.CodiceFiscale,
                     c.Banca, c.Tipo, c.ABI, c.CAB, c.IDpagamento, c.IDListino, c.ScontoMaggiorazione1,
                     c.ScontoMaggiorazione2, c.ScontoMaggiorazione3, c.Stato, c.DescrizioneEsenzioneIVA,
                     c.EstremiEsenzioneIVA, c.EsenteIva, c.NoteGeneriche, c.VisualizzaNoteSuDocumenti});
}

} // namespace

// Throws instead of returning null, so each caller's catch handles a missing connection like any
// database error.
db::Connection &clsCliente::connessione() const
{
    if (!m_dataBase)
        throw db::DbError(3704, QStringLiteral("Operazione non consentita: nessuna connessione al database."));
    return *m_dataBase;
}

// The wait cursor is declared outside the try, so it stays up until return, including while an
// error message is shown.
int clsCliente::RichiamaCliente(qint32 Identifier)
{
    clsCursorWait attesa;
    try {
        auto riga = connessione().prepara(QStringLiteral("SELECT * FROM Clienti WHERE IDCliente = ?"));
        riga.bind(1, Identifier);
        // No matching row is raised as NessunRecord so it reaches the same message and return path
        // as a database error.
        if (!riga.next())
            throw db::DbError(db::NessunRecord, QStringLiteral("Nessun record corrente."));

        // NULL in these four reads as the empty text; in any other column it leaves the member alone.
        auto testoVuoto = [&riga](const char *colonna) { return riga.testo(QLatin1String(colonna)); };
        // A clsCliente reused for another customer keeps the earlier value of a member whose
        // column in the new row is NULL.
        auto testo = [&riga](const char *colonna, QString &membro) {
            if (!riga.isNull(QLatin1String(colonna)))
                membro = riga.testo(QLatin1String(colonna));
        };
        auto intero = [&riga](const char *colonna, qint32 &membro) {
            if (!riga.isNull(QLatin1String(colonna)))
                membro = qint32(riga.intero(QLatin1String(colonna)));
        };
        auto vero = [&riga](const char *colonna, bool &membro) {
            if (!riga.isNull(QLatin1String(colonna)))
                membro = riga.intero(QLatin1String(colonna)) != 0;
        };

        Stato = testoVuoto("Stato");
        // The key is taken from the row read, not copied from Identifier.
        intero("IDCliente", IDCliente);
        testo("Cliente", Cliente);
        testo("ClienteSecondaRiga", ClienteSecondaRiga);
        testo("Indirizzo", Indirizzo);
        testo("Citta", Citta);
        testo("Provincia", Provincia);
        testo("Cap", Cap);
        testo("Telefono", Telefono);
        testo("TelefonoCellulare", TelefonoCellulare);
        testo("Fax", Fax);
        testo("PostaElettronica", PostaElettronica);
        testo("PartitaIva", PartitaIva);
        testo("CodiceFiscale", CodiceFiscale);
        testo("Banca", Banca);
        testo("Tipo", Tipo);
        testo("ABI", ABI);
        testo("CAB", CAB);
        intero("IDpagamento", IDpagamento);
        intero("IDListino", IDListino);
        intero("ScontoMaggiorazione1", ScontoMaggiorazione1);
        intero("ScontoMaggiorazione2", ScontoMaggiorazione2);
        intero("ScontoMaggiorazione3", ScontoMaggiorazione3);
        // Any nonzero stored value reads as true.
        vero("EsenteIva", EsenteIva);
        DescrizioneEsenzioneIVA = testoVuoto("DescrizioneEsenzioneIVA");
        EstremiEsenzioneIVA = testoVuoto("EstremiEsenzioneIVA");
        NoteGeneriche = testoVuoto("NoteGeneriche");
        vero("VisualizzaNoteSuDocumenti", VisualizzaNoteSuDocumenti);
        return 0;
    } catch (const Errore &errore) {
        ui::mostraErroreClasse(errore, Modulo, QStringLiteral("RichiamaCliente"));
        return errore.numero();
    }
}

int clsCliente::RegistraCliente()
{
    try {
        db::Connection &db = connessione();
        // Builds "INSERT INTO Clienti (Cliente, ClienteSecondaRiga, …) VALUES (?,?,…)" with one
        // placeholder per entry of ColonneScritte, 27 in all.
        auto inserimento = db.prepara(QStringLiteral("INSERT INTO Clienti (%1) VALUES (%2)")
                                          .arg(ColonneScritte.join(QStringLiteral(", ")),
                                               QStringList(ColonneScritte.size(), QStringLiteral("?")).join(QLatin1Char(','))));
        legaColonne(inserimento, *this);
        inserimento.esegui();
        // The new row's key, read from the same connection right after the insert; on failure this
        // line is never reached and IDCliente keeps its earlier value.
        IDCliente = qint32(db.ultimoIdInserito());
        return 0;
    } catch (const Errore &errore) {
        // Recorded before any message is shown, so the caller can read ErroreDeiValori once this
        // returns.
        m_erroreDeiValori = db::erroreDeiValori(errore);
        const QString titolo = QStringLiteral("Cliente");
        switch (errore.numero()) {
        // A duplicate name and an empty name get a plain informative message instead of the
        // generic error report.
        case db::ChiaveDuplicata:
            ui::messaggio(QStringLiteral("Impossibile registrare il cliente in quanto è gia presente un cliente con la stessa denominazione"),
                          ui::Icona::Informazione, titolo);
            break;
        case db::CampoVuoto:
            ui::messaggio(QStringLiteral("Inserire almeno la denominazione del cliente!"), ui::Icona::Informazione, titolo);
            break;
        default:
            ui::mostraErroreClasse(errore, Modulo, QStringLiteral("RegistraCliente"));
        }
        return errore.numero();
    }
}

int clsCliente::ModificaCliente(qint32 Identifier)
{
    try {
        // Turns each column into "Column = ?", giving "Cliente = ?, ClienteSecondaRiga = ?, …"
        // once joined.
        QStringList assegnazioni = ColonneScritte;
        for (QString &colonna : assegnazioni)
            colonna += QStringLiteral(" = ?");
        auto modifica = connessione().prepara(
            QStringLiteral("UPDATE Clienti SET %1 WHERE IDCliente = ?").arg(assegnazioni.join(QStringLiteral(", "))));
        legaColonne(modifica, *this);
        // The key's placeholder comes after the 27 bound by legaColonne, so it is position 28.
        modifica.bind(int(ColonneScritte.size()) + 1, Identifier);
        // Zero rows changed means no row has that key, reported as NessunRecord like a failed
        // load.
        if (modifica.esegui() == 0)
            throw db::DbError(db::NessunRecord, QStringLiteral("Nessun record corrente."));
        return 0;
    } catch (const Errore &errore) {
        m_erroreDeiValori = db::erroreDeiValori(errore);
        ui::mostraErroreClasse(errore, Modulo, QStringLiteral("ModificaCliente"));
        return errore.numero();
    }
}
