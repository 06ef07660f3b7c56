/*
 * Sets up and clears test documents in a copy of the database. Delivery notes or a proforma are
 * inserted with lines copied from the first articles in id order, and the invoices or documents
 * made from them are later deleted. Every function that writes runs inside its own db::Transazione
 * and confirms it only at the end, so the changes of one call are committed together.
 */
#include "support/ConversioniDiProva.h"

#include "core/data/ContestoProgramma.h"
#include "core/data/modMain.h"
#include "platform/db/Connection.h"
#include "platform/db/Query.h"
#include "platform/db/Transazione.h"
#include "platform/money/Valuta.h"

#include <QFile>
#include <QTemporaryDir>

#include <cstdio>

// QFile::copy does not overwrite, so a second call with the same folder fails here and reports it.
bool apriCopiaPerConversioni(const QString &origine, const QTemporaryDir &cartella)
{
    const QString copia = cartella.filePath(QStringLiteral("copia.mdb"));
    if (!QFile::copy(origine, copia)) {
        std::fprintf(stderr, "cannot copy %s\n", qPrintable(origine));
        return false;
    }
    contesto().apri(copia);
    contesto().caricaDati();
    contesto().annoRiferimento = QStringLiteral("2025");
    return true;
}

// Prepared once and rebound and rewound each time, it adds three identical maturities for document
// id.
void scadenzeNude(db::Connection &c, qint64 id)
{
    auto scadenza = c.prepara(QStringLiteral(
        "INSERT INTO Scadenzario (IDDocumento, IDRegistro, Saldato, Scadenza, avere) VALUES (?, 1, 0, '2025-07-30', 0)"));
    for (int i = 0; i < 3; ++i) {
        scadenza.bindTutti({id});
        scadenza.esegui();
        scadenza.riavvolgi();
    }
}

std::vector<qint64> aggiungiBolleDiProva(int numero, int righe)
{
    db::Connection &c = modMain::ConnessioneDB();
    db::Transazione t(c);
    auto ultimo = c.prepara(QStringLiteral("SELECT MAX(NumeroDocumento) FROM Bolle WHERE AnnoDocumento = 2025 AND "
                                           "NumeroRegistro = 1"));
    // The new notes continue the numbering: the first gets the highest existing number in that
    // year and register plus one, and each further note adds one.
    ultimo.next();
    const qint64 primo = ultimo.intero(0) + 1;
    // The taxable amount is 20 euros per line: with 10 lines it is 200, and the 22 % tax, rounded
    // to the cent, is 44.
    const Valuta imponibile = Valuta::daEuro(20) * righe;
    const Valuta imposta = imponibile.percentuale(Percentuale::intera(22)).arrotondataAlCentesimo();
    auto bolla = c.prepara(QStringLiteral(
        "INSERT INTO Bolle (NumeroDocumento, AnnoDocumento, DataDocumento, IDCliente, NumeroRegistro, IDDestinazione, "
        "ModalitaPagamento, IDmodalitaPagamento, TotaleDocumento, CodiceIva1, Descrizioneiva1, AliquotaIva1, "
        "ImponibileIva1, ImportoIva1, ImportoTotaleIva, TotaleIvaEsclusa, NoteGeneriche, NoteEsenzioneIVA, "
        "NumeroDettagli, EmessaFattura, Tipo, CausaleTrasporto) VALUES (?, 2025, '2025-06-15', 1, 1, 0, "
        "'RI.BA. 30/60/90 GG D.F.F.M.', 7, ?, 'A', 'IVA ordinaria 22%', 22, ?, ?, ?, ?, '', '', ?, 'N', 'V', "
        "'VENDITA')"));
    // One INSERT ... SELECT per note copies the first righe articles by id as its lines, each with
    // the same fixed quantity and prices.
    auto dettagli = c.prepara(QStringLiteral(
        "INSERT INTO Bolle_Dettagli (IDBolla, IDArticolo, CodiceArticolo, Descrizione, UnitaMisura, Listino, Quantita, "
        "PrezzoUnitario, TotaleRiga, CodiceIva, IDCodiceIva, AliquotaIva) SELECT ?, IDArticolo, CodiceMagazzino, "
        "DescrizionePrincipale, 'Pz', 1, 2, 100000, 200000, 'A', 1, 22 FROM Articoli ORDER BY IDArticolo LIMIT ?"));
    std::vector<qint64> id;
    for (int n = 0; n < numero; ++n) {
        // The values follow the placeholders in order: number, document total, taxable, tax, total
        // tax, total without tax, line count.
        bolla.bindTutti({primo + n, imponibile + imposta, imponibile, imposta, imposta, imponibile, righe});
        bolla.esegui();
        bolla.riavvolgi();
        // Read right after the note's insert and before its lines, so it is the note's id that the
        // lines refer to.
        id.push_back(c.ultimoIdInserito());
        dettagli.bindTutti({id.back(), righe});
        dettagli.esegui();
        dettagli.riavvolgi();
    }
    t.conferma();
    return id;
}

// Works on the id range from the first to the last note given, so any note whose id falls between
// them is included as well.
void annullaFattureDiProva(const std::vector<qint64> &bolle)
{
    if (bolle.empty())
        return;
    db::Connection &c = modMain::ConnessioneDB();
    db::Transazione t(c);
    // The invoices are found through Fatture_RiferimentoBolle and deleted before the notes are
    // marked as not invoiced again.
    c.esegui(QStringLiteral("DELETE FROM Fatture WHERE IDFattura IN (SELECT IDFattura FROM Fatture_RiferimentoBolle "
                            "WHERE IDBolla BETWEEN ? AND ?)"),
             {bolle.front(), bolle.back()});
    c.esegui(QStringLiteral("UPDATE Bolle SET EmessaFattura = 'N', NumeroFattura = 0, DataFattura = NULL WHERE IDBolla "
                            "BETWEEN ? AND ?"),
             {bolle.front(), bolle.back()});
    t.conferma();
}

qint64 aggiungiProformaDiProva(int righe)
{
    db::Connection &c = modMain::ConnessioneDB();
    db::Transazione t(c);
    const Valuta imponibile = Valuta::daEuro(20) * righe;
    const Valuta imposta = imponibile.percentuale(Percentuale::intera(22)).arrotondataAlCentesimo();
    // The number is worked out inside the INSERT; COALESCE makes the first proforma of that year
    // and register number 1.
    c.esegui(QStringLiteral(
                 "INSERT INTO Proforma (NumeroDocumento, AnnoDocumento, DataDocumento, IDCliente, NumeroRegistro, "
                 "IDDestinazione, ModalitaPagamento, IDmodalitaPagamento, TotaleDocumento, CodiceIva1, Descrizioneiva1, "
                 "AliquotaIva1, ImponibileIva1, ImportoIva1, ImportoTotaleIva, TotaleIvaEsclusa, NoteGeneriche, "
                 "NoteEsenzioneIVA, NumeroDettagli) SELECT COALESCE(MAX(NumeroDocumento), 0) + 1, 2025, '2025-06-15', 1, "
                 "1, 0, 'RI.BA. 30/60/90 GG D.F.F.M.', 7, ?, 'A', 'IVA ordinaria 22%', 22, ?, ?, ?, ?, '', '', ? FROM "
                 "Proforma WHERE AnnoDocumento = 2025 AND NumeroRegistro = 1"),
             {imponibile + imposta, imponibile, imposta, imposta, imponibile, righe});
    // The proforma's id becomes the IDFattura of its lines below.
    const qint64 id = c.ultimoIdInserito();
    c.esegui(QStringLiteral(
                 "INSERT INTO Proforma_Dettagli (IDFattura, IDArticolo, CodiceArticolo, Descrizione, UnitaMisura, "
                 "Listino, Quantita, PrezzoUnitario, TotaleRiga, CodiceIva, IDCodiceIva, AliquotaIva) SELECT ?, "
                 "IDArticolo, CodiceMagazzino, DescrizionePrincipale, 'Pz', 1, 2, 100000, 200000, 'A', 1, 22 FROM "
                 "Articoli ORDER BY IDArticolo LIMIT ?"),
             {id, righe});
    t.conferma();
    return id;
}

// Deletes every invoice and note whose id is above the ones given, which are the ids the caller
// read before making new documents.
void annullaDocumentiDaProforma(qint64 dopoFattura, qint64 dopoBolla)
{
    db::Connection &c = modMain::ConnessioneDB();
    db::Transazione t(c);
    c.esegui(QStringLiteral("DELETE FROM Fatture WHERE IDFattura > ?"), {dopoFattura});
    c.esegui(QStringLiteral("DELETE FROM Bolle WHERE IDBolla > ?"), {dopoBolla});
    t.conferma();
}
