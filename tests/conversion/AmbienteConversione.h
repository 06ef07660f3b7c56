#pragma once
// The conversions' tests: a fixture of customers, delivery notes and pro-formas of the working year
// 2005 opened as the program's database, and the user's hands on lists with check boxes.
#include "support/AmbienteFinestre.h"

#include "core/data/ContestoProgramma.h"

#include <QAbstractItemModel>
#include <QStringList>
#include <QTreeView>

namespace testconversione {

// Customers: 1 ROSSI MARIO, 2 BIANCHI SPA, 3 VERDI LUCA (nothing of its own), -1 the schedule's
// placeholder. Register 1 of 2005 already holds invoice 7 (which took note 4) and credit note 9:
// the next invoice is 10.
// ROSSI's delivery notes, register 1, 2005:
// - n.1 (ID 10, 01/03/2005, mode 2): A 22% 10,02 (tax 2,20), B 10% 50,00 (5,00); six lines: an
//   article, "***D", "***F", "***", an article, "***d" (lower case: an ordinary code);
// - n.2 (ID 11, 15/03/2005, mode 6, "N"): C 5% 20,00 (1,00), A 10,02 (2,20) under another
//   description; two article lines;
// - n.3 (ID 12, 02/04/2005): a return ("R"), black;
// - n.4 (ID 13, 03/04/2005): invoiced by invoice 7 on 30/04/2005, black;
// - n.5 (ID 14, 10/05/2005, mode 7, reason NULL, its invoice cancelled): D 4% 10,00 (0,40), no lines.
// ROSSI has n.6 in register 2 (ID 15, March) and n.1 of 2004 (ID 16).
// BIANCHI's notes n.7 (ID 20: A, B, C) and n.8 (ID 21: D, E, F) bring six VAT codes.
inline const QString DatiConversione = QStringLiteral(
    "INSERT INTO Clienti (IDCliente, Cliente, Tipo, PartitaIva) VALUES (1, 'ROSSI MARIO', 'C', '01234567890'),"
    " (2, 'BIANCHI SPA', 'C', '09876543210'), (3, 'VERDI LUCA', 'C', '11223344556'), (-1, NULL, NULL, NULL);"
    "INSERT INTO Fatture (IDFattura, NumeroDocumento, AnnoDocumento, NumeroRegistro, IDCliente, TipoDocumento,"
    " DataDocumento) VALUES (1, 7, 2005, 1, 1, 1, '2005-04-30'), (2, 9, 2005, 1, 2, 4, '2005-05-02'),"
    " (3, 20, 2005, 2, 1, 2, '2005-05-02'), (4, 30, 2004, 1, 1, 2, '2004-05-02');"
    "INSERT INTO Bolle (IDBolla, NumeroDocumento, AnnoDocumento, NumeroRegistro, IDCliente, DataDocumento, Tipo,"
    " CausaleTrasporto, EmessaFattura, NumeroFattura, DataFattura, IDmodalitaPagamento, ModalitaPagamento,"
    " NumeroDettagli, TotaleIvaEsclusa, ImportoTotaleIva, TotaleDocumento, NoteGeneriche, NoteEsenzioneIVA,"
    " CodiceIva1, AliquotaIva1, Descrizioneiva1, ImponibileIva1, ImportoIva1,"
    " CodiceIva2, AliquotaIva2, Descrizioneiva2, ImponibileIva2, ImportoIva2,"
    " CodiceIva3, aliquotaiva3, Descrizioneiva3, ImponibileIva3, ImportoIva3) VALUES"
    " (10, 1, 2005, 1, 1, '2005-03-01', 'V', 'VENDITA', NULL, 0, NULL, 2, 'RIMESSA DIRETTA 30 GG D.F.', 2,"
    "  600200, 72000, 672200, 'PRIMA', '', 'A', 22, 'IVA ordinaria 22%', 100200, 22000,"
    "  'B', 10, 'IVA ridotta 10%', 500000, 50000, '', 0, '', 0, 0),"
    " (11, 2, 2005, 1, 1, '2005-03-15', 'V', 'VENDITA', 'N', 0, NULL, 6, 'RI.BA. 30/60 GG D.F.F.M.', 2,"
    "  300200, 32000, 332200, NULL, 'ESENZIONE X', 'C', 5, 'IVA ridotta 5%', 200000, 10000,"
    "  'A', 22, 'Aliquota diversa', 100200, 22000, NULL, 0, NULL, 0, 0),"
    " (12, 3, 2005, 1, 1, '2005-04-02', 'R', 'RESO', NULL, 0, NULL, 1, 'RIMESSA DIRETTA', 0, 0, 0, 0, '', '',"
    "  '', 0, '', 0, 0, '', 0, '', 0, 0, '', 0, '', 0, 0),"
    " (13, 4, 2005, 1, 1, '2005-04-03', 'V', 'VENDITA', 'S', 7, '2005-04-30', 1, 'RIMESSA DIRETTA', 0, 0, 0, 0, '',"
    "  '', '', 0, '', 0, 0, '', 0, '', 0, 0, '', 0, '', 0, 0),"
    " (14, 5, 2005, 1, 1, '2005-05-10', NULL, 'VISIONE', NULL, 0, '', 7, 'RI.BA. 30/60/90 GG D.F.F.M.', 0,"
    "  100000, 4000, 104000, 'ULTIMA', '', 'D', 4, 'IVA minima 4%', 100000, 4000, '', 0, '', 0, 0, '', 0, '', 0, 0),"
    " (15, 6, 2005, 2, 1, '2005-03-20', 'V', 'VENDITA', NULL, 0, NULL, 1, 'RIMESSA DIRETTA', 0, 0, 0, 0, '', '',"
    "  '', 0, '', 0, 0, '', 0, '', 0, 0, '', 0, '', 0, 0),"
    " (16, 1, 2004, 1, 1, '2004-03-20', 'V', 'VENDITA', NULL, 0, NULL, 1, 'RIMESSA DIRETTA', 0, 0, 0, 0, '', '',"
    "  '', 0, '', 0, 0, '', 0, '', 0, 0, '', 0, '', 0, 0),"
    " (20, 7, 2005, 1, 2, '2005-06-01', 'V', 'VENDITA', NULL, 0, NULL, 1, 'RIMESSA DIRETTA', 0, 300000, 37000,"
    "  337000, '', '', 'A', 22, 'IVA ordinaria 22%', 100000, 22000, 'B', 10, 'IVA ridotta 10%', 100000, 10000,"
    "  'C', 5, 'IVA ridotta 5%', 100000, 5000),"
    " (21, 8, 2005, 1, 2, '2005-06-02', 'V', 'VENDITA', NULL, 0, NULL, 1, 'RIMESSA DIRETTA', 0, 300000, 24000,"
    "  324000, '', '', 'D', 4, 'IVA minima 4%', 100000, 4000, 'E', 0, 'Esente IVA', 100000, 0,"
    "  'F', 20, 'Altra', 100000, 20000);"
    "INSERT INTO Bolle_Dettagli (IDRiga, IDBolla, IDArticolo, CodiceArticolo, Descrizione, UnitaMisura, Listino,"
    " Quantita, PrezzoUnitario, Sconto1, Sconto2, Sconto3, TotaleRiga, CodiceIva, IDCodiceIva, AliquotaIva) VALUES"
    " (1, 10, 1, 'VITE10', 'Vite zincata 10', 'Pz', 2, 1, 100200, 0, 0, 0, 100200, 'A', 1, 22),"
    " (2, 10, -5, '***D', 'solo bolla', ' ', 0, 0, 0, 0, 0, 0, 0, ' ', 0, 0),"
    " (3, 10, -5, '***F', 'solo fattura', ' ', 0, 0, 0, 0, 0, 0, 0, ' ', 0, 0),"
    " (4, 10, -5, '***', 'descrittiva', NULL, 0, 0, 0, 0, 0, 0, 0, NULL, 0, 0),"
    " (7, 11, 3, 'DADO', 'Dado M8', 'Kg', 1, 4, 50000, 0, 0, 0, 200000, 'C', 3, 5),"
    " (8, 10, 2, 'VITE12', 'Vite zincata 12', 'Nr', 1, 5.5, 100000, 10, 5, 0, 500000, 'B', 2, 10),"
    " (9, 10, -5, '***d', 'minuscolo', ' ', 0, 0, 0, 0, 0, 0, 0, ' ', 0, 0),"
    " (10, 11, 1, 'VITE10', 'Vite zincata 10', 'Pz', 2, 1, 100200, 0, 0, 0, 100200, 'A', 1, 22),"
    " (11, 20, 1, 'VITE10', 'Vite zincata 10', 'Pz', 2, 1, 100000, 0, 0, 0, 100000, 'A', 1, 22);");

// Pro-formas of 2005, register 1: n.3 (ID 1, BIANCHI, exempt, five VAT codes, slot 2 without a
// description, total 100,00, mode 7, transport data and a destination of its own; six lines:
// descriptive "***", an article, "***F", an article without its rate, "***D", an article whose
// description has blanks around it and a price of four decimals), n.1 (ID 2, ROSSI, 1.000,00),
// n.2 (ID 4, VERDI, 0,01), n.4 (ID 3, a customer that no longer exists: not listed). Register 2
// holds n.1 (ID 5); 2004 holds n.1 (ID 6).
inline const QString DatiProforma = QStringLiteral(
    "INSERT INTO Proforma (IDFattura, NumeroDocumento, AnnoDocumento, NumeroRegistro, IDCliente, DataDocumento,"
    " IDDestinazione, ModalitaPagamento, IDmodalitaPagamento, Porto, Vettore, ColliNumero, Sconto, CausaleTrasporto,"
    " TotaleDocumento, ImportoTotaleIva, TotaleIvaEsclusa, NumeroDettagli, NoteGeneriche, NoteEsenzioneIVA,"
    " CodiceIva1, AliquotaIva1, Descrizioneiva1, ImponibileIva1, ImportoIva1,"
    " CodiceIva2, AliquotaIva2, Descrizioneiva2, ImponibileIva2, ImportoIva2,"
    " CodiceIva3, aliquotaiva3, Descrizioneiva3, ImponibileIva3, ImportoIva3,"
    " Codiceiva4, aliquotaiva4, Descrizioneiva4, ImponibileIva4, ImportoIva4,"
    " Codiceiva5, aliquotaiva5, Descrizioneiva5, ImponibileIva5, ImportoIva5) VALUES"
    " (1, 3, 2005, 1, 2, '2005-01-10', 5, 'RI.BA. 30/60/90 GG D.F.F.M.', 7, 'FRANCO', 'VETTORE SPA', 3, 2.5,"
    "  'VENDITA', 1000000, 81000, 919000, 4, 'Consegna urgente', 'Esente I.V.A. ART. 8/1A',"
    "  'A', 22, 'IVA ordinaria 22%', 250000, 55000, 'B', 10, NULL, 200000, 20000,"
    "  'C', 5, 'IVA ridotta 5%', 120000, 6000, 'D', 4, 'IVA minima 4%', 0, 0, 'E', 0, 'Esente IVA', 349000, 0),"
    " (2, 1, 2005, 1, 1, '2005-02-01', 0, 'RIMESSA DIRETTA', 1, NULL, NULL, 0, 0, NULL, 10000000, 0, 10000000, 1,"
    "  '', '', 'E', 0, 'Esente IVA', 10000000, 0, '', 0, '', 0, 0, '', 0, '', 0, 0, '', 0, '', 0, 0, '', 0, '', 0, 0),"
    " (3, 4, 2005, 1, 99, '2005-02-02', 0, 'RIMESSA DIRETTA', 1, NULL, NULL, 0, 0, NULL, 100, 0, 100, 0,"
    "  '', '', '', 0, '', 0, 0, '', 0, '', 0, 0, '', 0, '', 0, 0, '', 0, '', 0, 0, '', 0, '', 0, 0),"
    " (4, 2, 2005, 1, 3, '2005-03-03', 0, 'RIMESSA DIRETTA', 1, NULL, NULL, 0, 0, NULL, 100, 0, 100, 0,"
    "  '', '', '', 0, '', 0, 0, '', 0, '', 0, 0, '', 0, '', 0, 0, '', 0, '', 0, 0, '', 0, '', 0, 0),"
    " (5, 1, 2005, 2, 1, '2005-04-04', 0, 'RIMESSA DIRETTA', 1, NULL, NULL, 0, 0, NULL, 500000, 0, 500000, 0,"
    "  '', '', '', 0, '', 0, 0, '', 0, '', 0, 0, '', 0, '', 0, 0, '', 0, '', 0, 0, '', 0, '', 0, 0),"
    " (6, 1, 2004, 1, 1, '2004-04-04', 0, 'RIMESSA DIRETTA', 1, NULL, NULL, 0, 0, NULL, 500000, 0, 500000, 0,"
    "  '', '', '', 0, '', 0, 0, '', 0, '', 0, 0, '', 0, '', 0, 0, '', 0, '', 0, 0, '', 0, '', 0, 0);"
    "INSERT INTO Proforma_Dettagli (IDRiga, IDFattura, IDArticolo, CodiceArticolo, Descrizione, UnitaMisura, Listino,"
    " Quantita, PrezzoUnitario, Sconto1, Sconto2, Sconto3, TotaleRiga, CodiceIva, IDCodiceIva, AliquotaIva) VALUES"
    " (1, 1, -5, '***', 'Offerta valida 30 giorni', ' ', 0, 0, 0, 0, 0, 0, 0, ' ', 0, 0),"
    " (2, 1, 1, 'VITE10', 'Vite zincata 10', 'Pz', 2, 2.5, 100000, 0, 0, 0, 250000, 'A', 1, 22),"
    " (5, 1, -5, '***F', 'solo in fattura', ' ', 0, 0, 0, 0, 0, 0, 0, ' ', 0, 0),"
    " (6, 1, 2, 'VITE12', 'Vite zincata 12', 'Nr', 1, 4, 50000, 0, 0, 0, 200000, 'B', 2, NULL),"
    " (7, 1, -5, '***D', 'solo sul D.D.T.', NULL, 0, 0, 0, 0, 0, 0, 0, NULL, 0, 0),"
    " (9, 1, 3, 'DADO', '  Dado M8  ', 'Kg', 1, 1, 123456, 10, 5, 2, 120000, 'C', 3, 5),"
    " (10, 2, 6, 'CHIODO', 'Chiodo 40', 'Pz', 1, 1000, 10000, 0, 0, 0, 10000000, 'E', 5, 0),"
    " (3, 5, 1, 'VITE10', 'Vite zincata 10', 'Pz', 2, 5, 100000, 0, 0, 0, 500000, 'A', 1, 22);");

class AmbienteConversione : public testsupport::AmbienteFinestre
{
public:
    explicit AmbienteConversione(const QString &righe = {}) : AmbienteFinestre(DatiConversione + righe)
    {
        contesto().caricaDati();
        contesto().annoRiferimento = QStringLiteral("2005");
    }
};

// The cells of a list: every row's texts of the given columns joined by "|".
inline QStringList righeElenco(const QTreeView *elenco, const QList<int> &colonne)
{
    QStringList righe;
    const QAbstractItemModel *m = elenco->model();
    for (int r = 0; r < m->rowCount(); ++r) {
        QStringList celle;
        for (int c : colonne)
            celle << m->index(r, c).data().toString();
        righe << celle.join(QLatin1Char('|'));
    }
    return righe;
}

} // namespace testconversione
