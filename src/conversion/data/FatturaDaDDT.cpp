/*
 * Issues one invoice from several delivery notes in two phases. First it reads each selected
 * note's header from the working year and register, checks the required values and merges its VAT
 * groups into the invoice's fixed set of groups. If the groups do not fit, it stops before writing
 * anything and the result says so. Then it numbers and inserts the invoice header with the summed
 * totals and the last note's customer and payment mode. For each note in list order it writes a
 * heading line, the note's copied lines and a reference row, and marks the note invoiced. After
 * that it checks the copied lines for missing values and writes the instalments last;
 * EmettiFatturaDaDDT runs all of this in a transaction and shows the too-many-codes message.
 */
#include "conversion/data/FatturaDaDDT.h"

#include "conversion/data/ErroreConversione.h"
#include "core/data/ContestoProgramma.h"
#include "core/data/Impostazioni.h"
#include "core/data/modMain.h"
#include "documents/data/ModalitaPagamento.h"
#include "documents/data/RegistrazioneDocumento.h"
#include "documents/data/RigaDettaglio.h"
#include "documents/data/Scadenze.h"
#include "documents/data/ScritturaInTransazione.h"
#include "documents/data/TestoData.h"
#include "platform/Errore.h"
#include "platform/db/Connection.h"
#include "platform/db/Query.h"
#include "platform/interaction/DialogService.h"

#include <QStringList>

namespace conversione {

namespace {

// Module and routine names shown in the error box for any failure of this emission.
const QString Modulo = QStringLiteral("frmFatturaDaDDT");
const QString Routine = QStringLiteral("EmettiFatturaDaDDT");

// What the invoice takes of one note's header.
struct TestataBolla {
    qint64 id = 0;
    qint64 idCliente = 0;
    qint32 numero = 0;
    QDate data;
    Valuta totaleDocumento, importoTotaleIva, totaleIvaEsclusa;
    qint64 numeroDettagli = 0;
    QString modalitaPagamento;
    qint64 idModalitaPagamento = 0;
    QString noteEsenzioneIva, noteGeneriche;
    // One entry per VAT group of the note; an entry with an empty CodiceIva is unused.
    documenti::RiepilogoIva slot{};
};

// Builds an ErroreNull naming the field and the note's number, for example field DataDocumento of
// note 12.
Errore valoreMancante(const QString &campo, qint32 numero)
{
    return Errore(ErroreNull, QStringLiteral("Utilizzo non valido di Null: il campo %1 del D.D.T. n. %2 è vuoto.")
                                  .arg(campo)
                                  .arg(numero));
}

// Order matters: leggiTestata reads the first twelve columns by position, then each VAT group as
// five consecutive columns starting at 12.
QString colonneTestataBolla()
{
    return QStringLiteral("IDBolla, IDCliente, NumeroDocumento, DataDocumento, TotaleDocumento, ImportoTotaleIva, "
                          "TotaleIvaEsclusa, NumeroDettagli, ModalitaPagamento, IDmodalitaPagamento, "
                          "NoteEsenzioneIVA, NoteGeneriche, ") +
           documenti::ColonneRiepilogoIva().join(QStringLiteral(", "));
}

// The note's header; a note that is not of the working year and the register is an error.
TestataBolla leggiTestata(db::Query &query, qint64 idBolla, int registro)
{
    // The same prepared statement serves every note, so it is reset before each new binding.
    query.riavvolgi();
    query.bindTutti({idBolla, Val(contesto().annoRiferimento), registro});
    if (!query.next())
        throw Errore(ErroreNessunRecord,
                     QStringLiteral("Nessun record corrente: il D.D.T. (ID %1) non si trova nel registro e nell'anno "
                                    "della fattura.")
                         .arg(idBolla));
    TestataBolla t;
    t.id = query.intero(0);
    t.numero = qint32(query.intero(2));
    const char *richiesti[] = {"IDCliente", "NumeroDocumento", "DataDocumento", "TotaleDocumento", "ImportoTotaleIva",
                               "TotaleIvaEsclusa", "NumeroDettagli", "IDmodalitaPagamento"};
    // Checked by column name before reading, so a NULL customer, number, date, total or payment
    // mode ID is reported instead of being read as zero.
    for (const char *campo : richiesti)
        if (query.isNull(QString::fromLatin1(campo)))
            throw valoreMancante(QString::fromLatin1(campo), t.numero);
    t.idCliente = query.intero(1);
    t.data = query.data(3);
    // A value that is present but does not parse as a date also counts as missing.
    if (!t.data.isValid())
        throw valoreMancante(QStringLiteral("DataDocumento"), t.numero);
    t.totaleDocumento = query.valuta(4);
    t.importoTotaleIva = query.valuta(5);
    t.totaleIvaEsclusa = query.valuta(6);
    t.numeroDettagli = query.intero(7);
    // Texts missing count as empty: nothing is lost by that.
    t.modalitaPagamento = query.testo(8);
    t.idModalitaPagamento = query.intero(9);
    t.noteEsenzioneIva = query.testo(10);
    t.noteGeneriche = query.testo(11);
    for (int k = 0; k < documenti::NumeroGruppiIva; ++k) {
        // Each group takes five columns: code, description, rate, taxable amount, tax; group 1
        // starts at column 17 and ends at 21.
        const int base = 12 + k * 5;
        documenti::VoceRiepilogoIva &s = t.slot[std::size_t(k)];
        s.CodiceIva = query.testo(base);
        // An empty code marks an unused group; its other columns are neither read nor checked.
        if (s.CodiceIva.isEmpty())
            continue;
        // A used group must have its rate and taxable amount; the error names whichever of the two
        // is missing, checking the rate first.
        if (query.isNull(base + 2) || query.isNull(base + 3))
            throw valoreMancante(query.nomeColonna(query.isNull(base + 2) ? base + 2 : base + 3), t.numero);
        s.Descrizione = query.testo(base + 1);
        s.AliquotaIva = int(query.intero(base + 2));
        s.Imponibile = query.valuta(base + 3);
        s.Imposta = query.valuta(base + 4);
    }
    return t;
}

} // namespace

bool UnisciRiepilogoIva(documenti::RiepilogoIva &gruppi, const documenti::RiepilogoIva &slot)
{
    // Each used slot goes to the group with the same code, otherwise to the first free group. A
    // group keeps the rate and description of the first note that brought its code. For example,
    // with groups holding codes A and B and a note with B and C, B is added to and C takes the
    // third group.
    for (const documenti::VoceRiepilogoIva &s : slot) {
        if (s.CodiceIva.isEmpty())
            continue;
        documenti::VoceRiepilogoIva *gruppo = nullptr;
        for (documenti::VoceRiepilogoIva &g : gruppi)
            if (g.CodiceIva == s.CodiceIva) {
                gruppo = &g;
                break;
            }
        if (!gruppo) {
            for (documenti::VoceRiepilogoIva &g : gruppi)
                if (g.CodiceIva.isEmpty()) {
                    gruppo = &g;
                    break;
                }
            // No free group is left; the caller then stops before writing, so the partly merged
            // groups are thrown away.
            if (!gruppo)
                return false;
            gruppo->CodiceIva = s.CodiceIva;
            gruppo->AliquotaIva = s.AliquotaIva;
            gruppo->Descrizione = s.Descrizione;
        }
        gruppo->Imponibile += s.Imponibile;
        // The tax on the merged amount, rounded once: the sum of the notes' rounded taxes may
        // be a cent away from what the invoice's own recalculation gives.
        gruppo->Imposta = documenti::ImpostaGruppoIva(gruppo->Imponibile, gruppo->AliquotaIva);
        gruppo->Totale = gruppo->Imponibile + gruppo->Imposta;
    }
    return true;
}

EsitoFatturaDaDDT ScriviFatturaDaDDT(db::Connection &connessione, const RichiestaFatturaDaDDT &richiesta)
{
    // An empty selection is an error, not an empty invoice.
    if (richiesta.idBolle.empty())
        throw Errore(ErroreNessunRecord, QStringLiteral("Nessun record corrente: nessun D.D.T. è stato selezionato."));

    // Every header first: nothing is written before the VAT groups are known to fit.
    auto testata = connessione.prepara(
        QStringLiteral("SELECT %1 FROM Bolle WHERE IDBolla = ? AND AnnoDocumento = ? AND NumeroRegistro = ?")
            .arg(colonneTestataBolla()));
    std::vector<TestataBolla> bolle;
    bolle.reserve(richiesta.idBolle.size());
    documenti::RiepilogoIva gruppi{};
    Valuta totaleIvaEsclusa;
    qint64 numeroDettagli = 0;
    // Notes are read in the order given; a note outside the working year or register throws here,
    // before anything is written.
    for (qint64 id : richiesta.idBolle) {
        bolle.push_back(leggiTestata(testata, id, richiesta.registro));
        const TestataBolla &b = bolle.back();
        totaleIvaEsclusa += b.totaleIvaEsclusa;
        numeroDettagli += b.numeroDettagli;
        // Too many VAT codes returns normally with no invoice and the flag set, so no error box
        // appears and nothing has been written.
        if (!UnisciRiepilogoIva(gruppi, b.slot))
            return {std::nullopt, true};
    }
    Valuta importoTotaleIva;
    // The invoice's VAT is the sum of the merged groups' recomputed taxes, not of the notes' own
    // VAT totals; for example, net amounts of 100 and 50 with 33 of group tax give a document
    // total of 183.
    for (const documenti::VoceRiepilogoIva &g : gruppi)
        importoTotaleIva += g.Imposta;
    const Valuta totaleDocumento = totaleIvaEsclusa + importoTotaleIva;
    // Customer, payment mode and notes come from the last note in list order.
    const TestataBolla &ultima = bolle.back();

    const qint32 numero = modMain::ProssimoNumeroDocumento(QStringLiteral("Fatture"), richiesta.registro);
    QStringList colonne{QStringLiteral("TipoDocumento"),      QStringLiteral("NumeroDocumento"),
                        QStringLiteral("DataDocumento"),      QStringLiteral("AnnoDocumento"),
                        QStringLiteral("NumeroRegistro"),     QStringLiteral("RiferimentoBolla"),
                        QStringLiteral("IDCliente"),          QStringLiteral("IDDestinazione"),
                        QStringLiteral("IDmodalitaPagamento"), QStringLiteral("ModalitaPagamento"),
                        QStringLiteral("NumeroDettagli"),     QStringLiteral("Sconto"),
                        QStringLiteral("TotaleIvaEsclusa"),   QStringLiteral("ImportoTotaleIva"),
                        QStringLiteral("TotaleDocumento")};
    colonne << documenti::ColonneRiepilogoIva() << QStringLiteral("NoteEsenzioneIVA") << QStringLiteral("NoteGeneriche");
    // Values pair by position with colonne: TipoDocumento 1, RiferimentoBolla "S" for an invoice
    // made from notes, IDDestinazione and Sconto 0. Keep both lists in the same order.
    std::vector<db::Parametro> valori{1,
                                      qint64(numero),
                                      richiesta.oggi,
                                      Val(contesto().annoRiferimento),
                                      richiesta.registro,
                                      QStringLiteral("S"),
                                      ultima.idCliente,
                                      0,
                                      ultima.idModalitaPagamento,
                                      ultima.modalitaPagamento,
                                      numeroDettagli,
                                      0,
                                      totaleIvaEsclusa,
                                      importoTotaleIva,
                                      totaleDocumento};
    // The VAT group values follow in the order of ColonneRiepilogoIva, and the two note texts
    // close the list.
    for (db::Parametro &v : documenti::ValoriRiepilogoIva(gruppi))
        valori.push_back(std::move(v));
    valori.emplace_back(ultima.noteEsenzioneIva);
    valori.emplace_back(ultima.noteGeneriche);
    auto fattura = connessione.prepara(documenti::SqlInserimento(QStringLiteral("Fatture"), colonne));
    // Parameters are numbered from 1.
    for (std::size_t i = 0; i < valori.size(); ++i)
        fattura.bind(int(i) + 1, valori[i]);
    fattura.esegui();
    // Read before the line inserts, which would change the last inserted ID.
    const qint64 idFattura = connessione.ultimoIdInserito();

    auto intestazione = connessione.prepara(QStringLiteral(
        "INSERT INTO Fatture_Dettagli (IDFattura, CodiceArticolo, Descrizione, UnitaMisura, AliquotaIva, Quantita, "
        "Listino, PrezzoUnitario, Sconto1, Sconto2, Sconto3, TotaleRiga, IDArticolo, CodiceIva, IDCodiceIva) "
        "VALUES (?, ' ', ?, ' ', 0, 0, 0, 0, 0, 0, 0, 0, ?, '', 0)"));
    // A note's lines in the order they were entered. The codes are compared exactly: "***d" is an
    // ordinary code. Lines meant for the delivery note only are left out, those meant for the
    // invoice only become ordinary descriptive lines.
    auto righe = connessione.prepara(QStringLiteral(
        "INSERT INTO Fatture_Dettagli (IDFattura, CodiceArticolo, Descrizione, UnitaMisura, AliquotaIva, Quantita, "
        "Listino, PrezzoUnitario, Sconto1, Sconto2, Sconto3, TotaleRiga, IDArticolo, CodiceIva, IDCodiceIva) "
        "SELECT ?1, CASE WHEN CodiceArticolo = '***F' COLLATE BINARY THEN '***' ELSE CodiceArticolo END, Descrizione, "
        "COALESCE(UnitaMisura, ''), AliquotaIva, Quantita, Listino, PrezzoUnitario, Sconto1, Sconto2, Sconto3, "
        "TotaleRiga, IDArticolo, COALESCE(CodiceIva, ''), IDCodiceIva FROM Bolle_Dettagli WHERE IDBolla = ?2 "
        "AND NOT (COALESCE(IDArticolo, 0) = ?3 AND COALESCE(CodiceArticolo, '') = '***D' COLLATE BINARY) "
        "ORDER BY IDRiga"));
    auto riferimento = connessione.prepara(QStringLiteral(
        "INSERT INTO Fatture_RiferimentoBolle (IDFattura, DataBolla, IDBolla, NumeroBolla) VALUES (?, ?, ?, ?)"));
    // Only a note not invoiced yet is marked: one invoiced meanwhile fails the emission.
    auto segna = connessione.prepara(QStringLiteral(
        "UPDATE Bolle SET EmessaFattura = 'S', DataFattura = ?, NumeroFattura = ? WHERE IDBolla = ? "
        "AND NumeroRegistro = ? AND (EmessaFattura IS NULL OR EmessaFattura <> 'S' COLLATE BINARY)"));
    for (const TestataBolla &b : bolle) {
        // Each note's block opens with a descriptive line such as "Riferimento D.D.T. n.12 del "
        // followed by the note's date, with its article ID set to the descriptive-line value.
        intestazione.bindTutti({idFattura,
                                QStringLiteral("Riferimento D.D.T. n.") + QString::number(b.numero) +
                                    QStringLiteral(" del ") + documenti::TestoData(b.data),
                                documenti::RigaDettaglio::Descrittiva});
        intestazione.esegui();
        // Each statement is reset after it runs so it can be bound again for the next note.
        intestazione.riavvolgi();
        // ?3 is the descriptive-line ID, used to drop the note's '***D' descriptive lines.
        righe.bindTutti({idFattura, b.id, documenti::RigaDettaglio::Descrittiva});
        righe.esegui();
        righe.riavvolgi();
        riferimento.bindTutti({idFattura, b.data, b.id, qint64(b.numero)});
        riferimento.esegui();
        riferimento.riavvolgi();
        // The invoice number and the day's date go on the note; the register in the WHERE clause
        // leaves a note of another register untouched.
        segna.bindTutti({richiesta.oggi, qint64(numero), b.id, richiesta.registro});
        const int segnate = segna.esegui();
        segna.riavvolgi();
        // Zero rows means the note is gone or was invoiced after it was read; the throw makes the
        // transaction undo the whole invoice.
        if (segnate != 1)
            throw Errore(ErroreNessunRecord,
                         QStringLiteral("Nessun record corrente: il D.D.T. n. %1 non si può segnare come fatturato "
                                        "(non si trova o è già fatturato).")
                             .arg(b.numero));
    }

    // Every copied value but the VAT code and the unit must be there.
    auto mancanti = connessione.prepara(QStringLiteral(
        "SELECT Descrizione FROM Fatture_Dettagli WHERE IDFattura = ? AND (CodiceArticolo IS NULL OR Descrizione IS "
        "NULL OR AliquotaIva IS NULL OR Quantita IS NULL OR Listino IS NULL OR PrezzoUnitario IS NULL OR Sconto1 IS "
        "NULL OR Sconto2 IS NULL OR Sconto3 IS NULL OR TotaleRiga IS NULL OR IDArticolo IS NULL OR IDCodiceIva IS "
        "NULL) LIMIT 1"));
    // One query over all the invoice's lines after every note is copied; UnitaMisura and CodiceIva
    // are not checked because the copy turned their NULLs into empty text.
    mancanti.bind(1, idFattura);
    if (mancanti.next())
        throw Errore(ErroreNull, QStringLiteral("Utilizzo non valido di Null: una riga dei D.D.T. (\"%1\") ha un "
                                                "valore mancante.")
                                     .arg(mancanti.testo(0)));

    // The instalments follow the last note's payment mode and the merged document total.
    documenti::ScriviScadenze(
        connessione, idFattura, richiesta.registro,
        documenti::GeneraScadenzeDaRegistrare(documenti::LeggiModalitaPagamentoScadenze(ultima.idModalitaPagamento),
                                              richiesta.oggi, richiesta.registro, totaleDocumento));
    return {FatturaDaDDTEmessa{idFattura, numero}, false};
}

std::optional<FatturaDaDDTEmessa> EmettiFatturaDaDDT(const RichiestaFatturaDaDDT &richiesta, QWidget *genitore)
{
    const auto esito = documenti::ScriviInTransazione(
        modMain::ConnessioneDB(),
        [&richiesta](db::Connection &connessione) { return ScriviFatturaDaDDT(connessione, richiesta); }, Routine,
        Modulo, genitore, MostraErroreConversione);
    // Empty result: the write failed and the transaction helper has already shown its error box.
    if (!esito)
        return std::nullopt;
    // The too-many-codes case is reported here, after the transaction, as an information message
    // rather than an error.
    if (esito->troppiCodiciIva) {
        ui::messaggio(QStringLiteral("Attenzione! Impossibile emettere la fattura a causa di un numero troppo elevato "
                                     "di codici IVA differenti!\nUna fattura può avere al massimo cinque codici IVA."),
                      ui::Icona::Informazione, QStringLiteral("Gestione Fattura"), ui::Pulsanti::Ok, genitore);
        return std::nullopt;
    }
    return esito->fattura;
}

} // namespace conversione
