/*
 * Registers a new document: ValidaDocumento checks it, numeroDaUsare settles its number, and
 * ScriviInTransazione runs the header, line, instalment and stock-unload writes on one connection
 * in one transaction. The header insert is built from a column list and a value list kept in step,
 * with the VAT summary and the kind's own columns appended to both; the new header ID keys the
 * line and instalment rows. Table names and the link column come from datiTipo for the document's
 * kind. Line and instalment inserts prepare one statement each and rebind it for every row.
 */
#include "documents/data/RegistrazioneDocumento.h"

#include "core/data/Impostazioni.h"
#include "core/data/modMain.h"
#include "documents/data/ChiaveDocumento.h"
#include "documents/data/ScritturaInTransazione.h"
#include "platform/Errore.h"
#include "platform/db/Connection.h"
#include "platform/db/Transazione.h"
#include "platform/interaction/DialogService.h"
#include "platform/interaction/MessaggiErrore.h"

#include <QStringList>
#include <vector>

namespace documenti {

namespace {

const QString TitoloEmissione = QStringLiteral("Emissione documento");
// Module and routine names given to the error boxes of this registration.
const QString Modulo = QStringLiteral("frmEmissioneDocumento");
const QString Routine = QStringLiteral("RegistraDocumento");

// Amounts go into the header and line tables rounded to the cent.
Valuta alCentesimo(Valuta importo)
{
    return importo.arrotondataAlCentesimo();
}

// Columns 1 to 46 of the three header tables, in the order they are written.
QStringList colonneTestata()
{
    QStringList colonne{QStringLiteral("NumeroDocumento"), QStringLiteral("AnnoDocumento"),
                        QStringLiteral("DataDocumento"), QStringLiteral("IDCliente"), QStringLiteral("NumeroRegistro"),
                        QStringLiteral("IDDestinazione"), QStringLiteral("ModalitaPagamento"),
                        QStringLiteral("IDmodalitaPagamento"), QStringLiteral("SpedizioneAMezzo"),
                        QStringLiteral("Porto"), QStringLiteral("Vettore"), QStringLiteral("Peso"),
                        QStringLiteral("ColliAspetto"), QStringLiteral("ColliNumero"), QStringLiteral("Sconto"),
                        QStringLiteral("TotaleDocumento")};
    // The VAT summary columns sit between TotaleDocumento and ImportoTotaleIva: 16 fixed names, 25
    // summary names and 5 more make the 46.
    colonne << ColonneRiepilogoIva() << QStringLiteral("ImportoTotaleIva") << QStringLiteral("TotaleIvaEsclusa")
            << QStringLiteral("NoteGeneriche") << QStringLiteral("NoteEsenzioneIVA") << QStringLiteral("NumeroDettagli");
    return colonne;
}

qint64 scriviTestata(db::Connection &connessione, const DocumentoDaRegistrare &d, qint32 numero)
{
    const DatiTipoDocumento &dati = datiTipo(d.tipo);
    QStringList colonne = colonneTestata();
    const TestataDocumento &t = d.testata;
    // Values follow colonneTestata's order exactly; a value out of step would be bound to the
    // wrong column.
    std::vector<db::Parametro> valori{qint64(numero), Val(contesto().annoRiferimento), t.data, qint64(t.idCliente),
                                      d.registro, t.idDestinazione, t.modalitaPagamento, t.idModalitaPagamento,
                                      t.spedizioneAMezzo, t.porto, t.vettore, t.peso, t.colliAspetto, t.colliNumero,
                                      t.sconto, alCentesimo(d.totaleDocumento)};
    // ValoriRiepilogoIva gives five values per summary entry, so the values match the 25 summary
    // columns only when the summary holds one entry per group.
    for (db::Parametro &valore : ValoriRiepilogoIva(d.riepilogo))
        valori.push_back(std::move(valore));
    valori.insert(valori.end(), {alCentesimo(d.importoTotaleIva), alCentesimo(d.totaleIvaEsclusa), d.noteGeneriche,
                                 d.noteEsenzioneIva, d.numeroDettagli});
    // Each kind ends the header with its own columns: a Bolla gets EmessaFattura "N", its type and
    // transport reason, a Proforma only the transport reason, any other kind its TipoDocumento
    // number.
    switch (d.tipo) {
    case TipoDocumento::Bolla:
        colonne << QStringLiteral("EmessaFattura") << QStringLiteral("Tipo") << QStringLiteral("CausaleTrasporto");
        valori.insert(valori.end(), {QStringLiteral("N"), d.causale.tipo(), d.causale.causaleTrasporto()});
        break;
    case TipoDocumento::Proforma:
        colonne << QStringLiteral("CausaleTrasporto");
        valori.emplace_back(d.causale.causaleTrasporto());
        break;
    default:
        colonne << QStringLiteral("TipoDocumento");
        valori.emplace_back(static_cast<int>(d.tipo));
        break;
    }
    // Placeholders are bound by position, starting at 1.
    auto query = connessione.prepara(SqlInserimento(dati.tabellaTestata, colonne));
    for (std::size_t i = 0; i < valori.size(); ++i)
        query.bind(int(i) + 1, valori[i]);
    query.esegui();
    // The new header's ID is read from the same connection, inside the transaction.
    return connessione.ultimoIdInserito();
}

} // namespace

// Example: table T with columns a and b gives "INSERT INTO T (a,b) VALUES (?,?)"; names are joined
// as given, without quoting.
QString SqlInserimento(const QString &tabella, const QStringList &colonne)
{
    QStringList segnaposto;
    for (int i = 0; i < colonne.size(); ++i)
        segnaposto << QStringLiteral("?");
    return QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(tabella, colonne.join(QLatin1Char(',')),
                                                                   segnaposto.join(QLatin1Char(',')));
}

QStringList ColonneRiepilogoIva()
{
    // The slots' names as the tables spell them.
    static const char *const slot[NumeroGruppiIva][5] = {
        {"CodiceIva1", "Descrizioneiva1", "AliquotaIva1", "ImponibileIva1", "ImportoIva1"},
        {"CodiceIva2", "Descrizioneiva2", "AliquotaIva2", "ImponibileIva2", "ImportoIva2"},
        {"CodiceIva3", "Descrizioneiva3", "aliquotaiva3", "ImponibileIva3", "ImportoIva3"},
        {"Codiceiva4", "Descrizioneiva4", "aliquotaiva4", "ImponibileIva4", "ImportoIva4"},
        {"Codiceiva5", "Descrizioneiva5", "aliquotaiva5", "ImponibileIva5", "ImportoIva5"},
    };
    QStringList colonne;
    for (const auto &nomi : slot)
        for (const char *nome : nomi)
            colonne << QString::fromLatin1(nome);
    return colonne;
}

std::vector<db::Parametro> ValoriRiepilogoIva(const RiepilogoIva &riepilogo)
{
    std::vector<db::Parametro> valori;
    // Same five-per-entry order as ColonneRiepilogoIva: code, description, rate, taxable amount,
    // tax.
    for (const VoceRiepilogoIva &voce : riepilogo) {
        valori.emplace_back(voce.CodiceIva);
        valori.emplace_back(voce.Descrizione);
        valori.emplace_back(voce.AliquotaIva);
        valori.emplace_back(voce.Imponibile);
        valori.emplace_back(voce.Imposta);
    }
    return valori;
}

void MostraOperazioneAnnullata(bool transazioneAperta, const Errore &errore, const QString &routine,
                               const QString &modulo, QWidget *genitore)
{
    // Only the opening words depend on transazioneAperta; mostraErroreOperazione builds the rest
    // of the box.
    const QString inizio = transazioneAperta ? QStringLiteral("Attenzione! Operazione annullata a causa dell'errore n.")
                                             : QStringLiteral("Errore n.");
    ui::mostraErroreOperazione(inizio, errore, modulo, routine, genitore);
}

void ScriviScadenze(db::Connection &connessione, qint64 id, int registro, const std::vector<Scadenza> &scadenze)
{
    auto query = connessione.prepara(QStringLiteral(
        "INSERT INTO Scadenzario (IDDocumento, IDRegistro, Saldato, Scadenza, avere, dare, Data_Pagamento) "
        "VALUES (?, ?, ?, ?, ?, ?, ?)"));
    for (const Scadenza &scadenza : scadenze) {
        // A row without a due date is not an instalment.
        if (!scadenza.data.isValid())
            continue;
        // The statement is prepared once outside the loop; all seven values are bound in the
        // statement's column order.
        query.bindTutti({id, registro, scadenza.saldato, scadenza.data, scadenza.avere, scadenza.dare,
                         scadenza.dataPagamento});
        query.esegui();
        // Called after each execution, before the statement is bound again for the next row.
        query.riavvolgi();
    }
}

void ScriviRighe(db::Connection &connessione, const DatiTipoDocumento &dati, const std::vector<RigaDettaglio> &righe,
                 qint64 id)
{
    const QString collegamento = dati.colonnaCollegamento;
    auto articolo = connessione.prepara(SqlInserimento(
        dati.tabellaDettagli,
        {collegamento, QStringLiteral("IDArticolo"), QStringLiteral("CodiceArticolo"), QStringLiteral("Descrizione"),
         QStringLiteral("UnitaMisura"), QStringLiteral("Listino"), QStringLiteral("Quantita"),
         QStringLiteral("PrezzoUnitario"), QStringLiteral("Sconto1"), QStringLiteral("Sconto2"),
         QStringLiteral("Sconto3"), QStringLiteral("TotaleRiga"), QStringLiteral("CodiceIva"),
         QStringLiteral("IDCodiceIva")}));
    // Descriptive lines use a second statement with its own column order, so their values follow
    // that order, not the article statement's.
    auto descrittiva = connessione.prepara(SqlInserimento(
        dati.tabellaDettagli,
        {collegamento, QStringLiteral("CodiceArticolo"), QStringLiteral("Descrizione"), QStringLiteral("AliquotaIva"),
         QStringLiteral("IDArticolo"), QStringLiteral("Quantita"), QStringLiteral("PrezzoUnitario"),
         QStringLiteral("UnitaMisura"), QStringLiteral("CodiceIva"), QStringLiteral("Sconto1"),
         QStringLiteral("Sconto2"), QStringLiteral("Sconto3"), QStringLiteral("TotaleRiga")}));
    for (const RigaDettaglio &riga : righe) {
        if (riga.idArticolo == RigaDettaglio::Descrittiva) {
            // A descriptive line stores IDArticolo Descrittiva, zero rate, quantity and discounts,
            // a single blank for unit and VAT code, and zero amounts; its code is trimmed, while
            // an article line's code is not.
            descrittiva.bindTutti({id, riga.codice.trimmed(), riga.descrizione, 0, RigaDettaglio::Descrittiva, 0.0,
                                   Valuta(), QStringLiteral(" "), QStringLiteral(" "), 0, 0, 0, Valuta()});
            descrittiva.esegui();
            descrittiva.riavvolgi();
            continue;
        }
        // Discounts are whole percentages in the line tables.
        articolo.bindTutti({id, riga.idArticolo, riga.codice, riga.descrizione, riga.unitaMisura.left(2),
                            riga.listino, riga.quantita.comeDouble(), alCentesimo(riga.prezzo),
                            qint64(riga.sconti[0].centesimi() / Percentuale::Scala),
                            qint64(riga.sconti[1].centesimi() / Percentuale::Scala),
                            qint64(riga.sconti[2].centesimi() / Percentuale::Scala), alCentesimo(riga.totale),
                            riga.codiceIva, riga.idCodiceIva});
        // The unit is cut to its first two characters, and the integer division on each discount
        // drops any fraction of a percent.
        articolo.esegui();
        articolo.riavvolgi();
    }
}

namespace {

void scriviScadenze(db::Connection &connessione, const DocumentoDaRegistrare &d, qint64 id)
{
    // Only kinds whose datiTipo sets conScadenze get instalment rows.
    if (datiTipo(d.tipo).conScadenze)
        ScriviScadenze(connessione, id, d.registro, d.scadenze);
}

// The number to register with: the typed one when free, else the next one if the user agrees.
std::optional<qint32> numeroDaUsare(const DocumentoDaRegistrare &d, QWidget *genitore)
{
    const QString &tabella = datiTipo(d.tipo).tabellaTestata;
    // The number is checked against the year of the current context and the document's register.
    const ChiaveDocumento chiave{d.numero, int(Val(contesto().annoRiferimento)), d.registro};
    if (NumeroLibero(tabella, chiave))
        return d.numero;
    const auto risposta = ui::messaggio(
        QStringLiteral("Attenzione! Il numero di documento indicato e' gia' stato utilizzato!\n"
                       "Per registrare il documento corrente verra' utilizzato il numero progressivo di registro.\n"
                       "Continuare con la registrazione?"),
        ui::Icona::Domanda, QStringLiteral("Registrazione documento"), ui::Pulsanti::SiNo, genitore);
    if (risposta != ui::Risposta::Si)
        return std::nullopt;
    // After Yes, the register's next progressive number replaces the typed one; the header is
    // written with it and DocumentoRegistrato reports it.
    return modMain::ProssimoNumeroDocumento(tabella, d.registro);
}

} // namespace

bool ValidaDocumento(const DocumentoDaRegistrare &documento, QWidget *genitore)
{
    QString errore;
    if (documento.testata.idCliente <= 0)
        errore = QStringLiteral("Attenzione, non sono stati indicati i dati del cliente!");
    else if (documento.numeroDettagli == 0)
        errore = QStringLiteral("Attenzione, non sono e' stato indicato nessun articolo!");
    else if (documento.causale.opzione() == CausaleBolla::Altro && documento.causale.causaleTrasporto().isEmpty())
        errore = QStringLiteral("Attenzione, indicare la causale del documento!");
    if (errore.isEmpty())
        return true;
    ui::messaggio(errore, ui::Icona::Informazione, TitoloEmissione, ui::Pulsanti::Ok, genitore);
    return false;
}

std::optional<DocumentoRegistrato> RegistraDocumento(const DocumentoDaRegistrare &documento, QWidget *genitore)
{
    if (!ValidaDocumento(documento, genitore))
        return std::nullopt;

    std::optional<qint32> numero;
    try {
        numero = numeroDaUsare(documento, genitore);
    } catch (const Errore &errore) {
        // Nothing is written yet: the error is only reported.
        ui::mostraErrore(errore, Modulo, Routine, genitore);
        return std::nullopt;
    }
    // No number means the user answered No to taking the next one.
    if (!numero)
        return std::nullopt;

    // Every step in the lambda shares one transaction, and ScriviInTransazione reports a failure
    // with this routine and module.
    return ScriviInTransazione(
        modMain::ConnessioneDB(),
        [&documento, &numero](db::Connection &connessione) {
            // The header goes first because its ID keys every line and instalment row.
            const qint64 id = scriviTestata(connessione, documento, *numero);
            ScriviRighe(connessione, datiTipo(documento.tipo), documento.righe, id);
            scriviScadenze(connessione, documento, id);
            // The unload result starts empty and is filled only when the document asks to unload
            // stock.
            DocumentoRegistrato registrato{*numero, documento.registro, id, {}};
            if (documento.scaricaMagazzino)
                registrato.scarico = ScaricaInTransazione(connessione, documento.righe, documento.testata.data);
            return registrato;
        },
        Routine, Modulo, genitore);
}

} // namespace documenti
