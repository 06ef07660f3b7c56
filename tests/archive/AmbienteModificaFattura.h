#pragma once
// The invoice editor's tests: the entry window's customers and articles with a few stored documents
// of the working year 2005, opened as the program's database.
#include "documents/AmbienteDocumenti.h"

#include "archive/frmModificaDDT.h"
#include "archive/frmModificaFattura.h"

namespace testarchivio {

// Invoice 1 (IDFattura 10) of ROSSI MARIO, stored with payment mode 3 while the customer now has 2:
// an article line (IDRiga 1: 4 RONDELLA at 10,00 less 10 % and 5 % = 34,20, VAT A) and a descriptive
// line (IDRiga 2), one paid instalment carrying the schedule window's description.
// Deferred invoice 2 (IDFattura 11, "S") of VERDI LUCA made from delivery notes 5 and 3: a reference
// line with a blank code (IDRiga 3) and an article line (IDRiga 4: 2 VITE10 at 12,00, VAT A), one
// instalment.
// Credit note 3 (IDFattura 12) of ROSSI MARIO with one article line.
// Pro-forma 1 (IDFattura 10, the invoice's key in its own table) of ESPORTAZIONI SRL with one line.
inline const QString DocumentiMemorizzati = QStringLiteral(
    "INSERT INTO Fatture (IDFattura, NumeroDocumento, AnnoDocumento, DataDocumento, IDCliente, NumeroRegistro, "
    "IDDestinazione, ModalitaPagamento, IDmodalitaPagamento, SpedizioneAMezzo, Porto, Vettore, Peso, ColliAspetto, "
    "ColliNumero, Sconto, TotaleDocumento, CodiceIva1, Descrizioneiva1, AliquotaIva1, ImponibileIva1, ImportoIva1, "
    "ImportoTotaleIva, TotaleIvaEsclusa, NoteGeneriche, NoteEsenzioneIVA, NumeroDettagli, TipoDocumento, "
    "RiferimentoBolla, CausaleTrasporto) VALUES "
    "(10, 1, 2005, '2005-01-15', 1, 1, 0, 'BONIFICO BANCARIO 30 GG D.F.', 3, 'Vettore', 'Franco', 'TNT Milano', '12', "
    "'Scatole', 3, 0, 417200, 'A', 'IVA ordinaria 22%', 22, 342000, 75200, 75200, 342000, 'Note fattura', '', 1, 2, "
    "'N', 'Vendita'),"
    "(11, 2, 2005, '2005-01-31', 3, 1, 0, 'RIMESSA DIRETTA', 1, 'Mittente', 'Assegnato', '', '', 'A vista', 0, 0, "
    "292800, 'A', 'IVA ordinaria 22%', 22, 240000, 52800, 52800, 240000, '', '', 1, 1, 'S', 'Vendita'),"
    "(12, 3, 2005, '2005-02-10', 1, 1, 0, 'RIMESSA DIRETTA 30 GG D.F.', 2, '', '', '', '', '', 0, 0, "
    "-122000, 'A', 'IVA ordinaria 22%', 22, -100000, -22000, -22000, -100000, '', '', 1, 4, 'N', 'Vendita');"
    "INSERT INTO Fatture_Dettagli (IDRiga, IDFattura, IDArticolo, CodiceArticolo, Descrizione, UnitaMisura, Listino, "
    "Quantita, PrezzoUnitario, Sconto1, Sconto2, Sconto3, TotaleRiga, CodiceIva, IDCodiceIva, AliquotaIva) VALUES "
    "(1, 10, 5, 'RONDELLA', 'Rondella 8', 'Pz', 2, 4, 100000, 10, 5, 0, 342000, 'A', 1, 0),"
    "(2, 10, -5, '***', 'Consegna urgente', ' ', 0, 0, 0, 0, 0, 0, 0, ' ', 0, 0),"
    "(3, 11, -5, '', 'Rif. DDT n. 3 del 10/01/2005', ' ', 0, 0, 0, 0, 0, 0, 0, ' ', 0, 0),"
    "(4, 11, 1, 'VITE10', 'Vite zincata 10', 'Pz', 2, 2, 120000, 0, 0, 0, 240000, 'A', 1, 0),"
    "(5, 12, 4, 'BULLONE', 'Bullone M8', 'Pz', 0, -1, 100000, 0, 0, 0, -100000, 'A', 1, 0);"
    "INSERT INTO Scadenzario (ID, IDDocumento, IDRegistro, Saldato, Scadenza, avere, dare, Data_Pagamento, Descrizione) "
    "VALUES (7, 10, 1, 1, '2005-02-14', 417200, NULL, '2005-02-20', 'Pagata con assegno'),"
    "(8, 11, 1, 0, '2005-01-31', 292800, NULL, NULL, NULL);"
    "INSERT INTO Bolle (IDBolla, NumeroDocumento, AnnoDocumento, DataDocumento, IDCliente, NumeroRegistro, "
    "EmessaFattura, Tipo, CausaleTrasporto, NumeroFattura, DataFattura) VALUES "
    "(5, 5, 2005, '2005-01-20', 3, 1, 'S', 'V', 'VENDITA', 2, '2005-01-31'),"
    "(6, 3, 2005, '2005-01-10', 3, 1, 'S', 'V', 'VENDITA', 2, '2005-01-31');"
    "INSERT INTO Fatture_RiferimentoBolle (IDFattura, DataBolla, IDBolla, NumeroBolla) VALUES "
    "(11, '2005-01-20', 5, 5), (11, '2005-01-10', 6, 3);"
    "INSERT INTO Proforma (IDFattura, NumeroDocumento, AnnoDocumento, DataDocumento, IDCliente, NumeroRegistro, "
    "IDDestinazione, ModalitaPagamento, IDmodalitaPagamento, TotaleDocumento, NumeroDettagli, CausaleTrasporto, "
    "NoteEsenzioneIVA) VALUES (10, 1, 2005, '2005-03-01', 2, 1, 0, 'RIMESSA DIRETTA', 1, 45000, 1, 'Vendita', "
    "'Esente I.V.A. ART. 8/1A');"
    "INSERT INTO Proforma_Dettagli (IDRiga, IDFattura, IDArticolo, CodiceArticolo, Descrizione, UnitaMisura, Listino, "
    "Quantita, PrezzoUnitario, Sconto1, Sconto2, Sconto3, TotaleRiga, CodiceIva, IDCodiceIva, AliquotaIva) VALUES "
    "(1, 10, 3, 'DADO', 'Dado M8', 'Kg', 1, 10, 4500, 0, 0, 0, 45000, 'E', 5, 0);");

// Delivery note 7 of ROSSI MARIO, reason "Altro" with its own text, not invoiced: an article line
// (IDRiga 20: 3 DADO at 0,40) and a descriptive line (IDRiga 21). Note 8 has a letter no option has.
inline const QString BolleNonFatturate = QStringLiteral(
    "INSERT INTO Bolle (IDBolla, NumeroDocumento, AnnoDocumento, DataDocumento, IDCliente, NumeroRegistro, "
    "IDDestinazione, ModalitaPagamento, IDmodalitaPagamento, SpedizioneAMezzo, Porto, Vettore, Peso, ColliAspetto, "
    "ColliNumero, TotaleDocumento, NumeroDettagli, EmessaFattura, Tipo, CausaleTrasporto, NumeroFattura, DataFattura) "
    "VALUES (20, 7, 2005, '2005-02-01', 1, 1, 0, 'BONIFICO BANCARIO 30 GG D.F.', 3, 'Vettore', 'Franco', 'TNT', '5', "
    "'Buste', 2, 12600, 1, 'N', 'A', 'RIPARAZIONE', 0, NULL),"
    "(21, 8, 2005, '2005-02-02', 1, 1, 0, '', 0, '', '', '', '', '', 0, 0, 0, NULL, 'x', 'strana', 0, NULL);"
    "INSERT INTO Bolle_Dettagli (IDRiga, IDBolla, IDArticolo, CodiceArticolo, Descrizione, UnitaMisura, Listino, "
    "Quantita, PrezzoUnitario, Sconto1, Sconto2, Sconto3, TotaleRiga, CodiceIva, IDCodiceIva, AliquotaIva) VALUES "
    "(20, 20, 3, 'DADO', 'Dado M8', 'Kg', 2, 3, 4000, 0, 0, 0, 12000, 'C', 3, 0),"
    "(21, 20, -5, '***', 'Fragile', ' ', 0, 0, 0, 0, 0, 0, 0, ' ', 0, 0);");

// Everything the editors may write, one text per row, to compare before and after.
inline QStringList tuttoMemorizzato(const testsupport::DatabaseDiProva &database)
{
    QStringList tutto;
    for (const char *sql : {"SELECT * FROM Fatture ORDER BY IDFattura", "SELECT * FROM Fatture_Dettagli ORDER BY IDRiga",
                            "SELECT * FROM Proforma ORDER BY IDFattura", "SELECT * FROM Proforma_Dettagli ORDER BY IDRiga",
                            "SELECT * FROM Scadenzario ORDER BY ID", "SELECT * FROM Bolle ORDER BY IDBolla",
                            "SELECT * FROM Bolle_Dettagli ORDER BY IDRiga",
                            "SELECT * FROM Fatture_RiferimentoBolle ORDER BY IDBolla"})
        tutto << database.righe(QString::fromLatin1(sql)) << QStringLiteral("--");
    return tutto;
}

class AmbienteModificaFattura : public testdocumenti::AmbienteDocumenti
{
public:
    explicit AmbienteModificaFattura(const QString &righe = {}) : AmbienteDocumenti(DocumentiMemorizzati + righe) {}
};

enum FinestraDocumentoDaAprire { EmissioneBolla, EmissioneFattura, EditorFattura, EditorProforma, EditorBolla };

// The window as the archive or the chooser opens it, in the active main window: the entry window
// for a delivery note or an invoice, invoice 1, pro-forma 1, delivery note 7 (BolleNonFatturate).
inline QWidget *apriFinestraDocumento(AmbienteModificaFattura &ambiente, int quale)
{
    QApplication::setActiveWindow(ambiente.principale.finestra);
    QWidget *finestra = nullptr;
    switch (quale) {
    case EmissioneBolla: return ambiente.apriDocumento(1);
    case EmissioneFattura: return ambiente.apriDocumento(2);
    case EditorFattura: finestra = ApriFatturaEsistente(2, 1, 1); break;
    case EditorProforma: finestra = ApriFatturaEsistente(3, 1, 1); break;
    default: finestra = ApriDDTEsistente(7, 1); break;
    }
    AmbienteModificaFattura::attendi();
    return finestra;
}

} // namespace testarchivio
