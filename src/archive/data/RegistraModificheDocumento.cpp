#include "archive/data/RegistraModificheDocumento.h"

#include "core/data/modMain.h"
#include "documents/data/RegistrazioneDocumento.h"
#include "documents/data/TipoDocumento.h"
#include "platform/Errore.h"
#include "platform/db/Connection.h"
#include "platform/db/Transazione.h"
#include "platform/interaction/DialogService.h"

#include <QStringList>

namespace archivio {

namespace {

const QString Titolo = QStringLiteral("Gestione Fattura");
const QString Modulo = QStringLiteral("frmModificaFattura");
const QString Routine = QStringLiteral("RegistraModificheDocumento");

Valuta alCentesimo(Valuta importo)
{
    return importo.arrotondataAlCentesimo();
}

void scriviTestata(db::Connection &connessione, const QString &tabella, const ModificheDocumento &d)
{
    QStringList colonne;
    std::vector<db::Parametro> valori;
    if (!d.soloPrezzi) {
        colonne << QStringLiteral("DataDocumento") << QStringLiteral("IDCliente") << QStringLiteral("ModalitaPagamento")
                << QStringLiteral("IDmodalitaPagamento") << QStringLiteral("SpedizioneAMezzo")
                << QStringLiteral("CausaleTrasporto") << QStringLiteral("Vettore") << QStringLiteral("ColliAspetto")
                << QStringLiteral("Peso") << QStringLiteral("Porto") << QStringLiteral("ColliNumero")
                << QStringLiteral("Sconto") << QStringLiteral("IDDestinazione") << QStringLiteral("NumeroDettagli");
        valori = {d.data, qint64(d.idCliente), d.modalitaPagamento, d.idModalitaPagamento, d.spedizioneAMezzo,
                  d.causaleTrasporto, d.vettore, d.colliAspetto, d.peso, d.porto, d.colliNumero, d.sconto,
                  d.idDestinazione, d.numeroDettagli};
    }
    colonne << QStringLiteral("TotaleDocumento") << documenti::ColonneRiepilogoIva()
            << QStringLiteral("ImportoTotaleIva") << QStringLiteral("TotaleIvaEsclusa")
            << QStringLiteral("NoteGeneriche") << QStringLiteral("NoteEsenzioneIVA");
    valori.emplace_back(alCentesimo(d.totaleDocumento));
    for (db::Parametro &valore : documenti::ValoriRiepilogoIva(d.riepilogo))
        valori.push_back(std::move(valore));
    valori.insert(valori.end(), {alCentesimo(d.importoTotaleIva), alCentesimo(d.totaleIvaEsclusa), d.noteGeneriche,
                                 d.noteEsenzioneIva});

    QStringList assegnazioni;
    for (const QString &colonna : colonne)
        assegnazioni << colonna + QStringLiteral(" = ?");
    auto query = connessione.prepara(
        QStringLiteral("UPDATE %1 SET %2 WHERE IDFattura = ?").arg(tabella, assegnazioni.join(QStringLiteral(", "))));
    for (std::size_t i = 0; i < valori.size(); ++i)
        query.bind(int(i) + 1, valori[i]);
    query.bind(int(valori.size()) + 1, d.idFattura);
    if (query.esegui() != 1)
        throw Errore(3021, QStringLiteral("Il documento non esiste piu' nell'archivio."));
}

// The description the schedule window gave the stored instalment with the same due date, each
// stored instalment lending its description once.
QString descrizionePer(const documenti::Scadenza &scadenza, const std::vector<ScadenzaMemorizzata> &memorizzate,
                       std::vector<bool> &usate)
{
    for (std::size_t i = 0; i < memorizzate.size(); ++i)
        if (!usate[i] && memorizzate[i].scadenza.data == scadenza.data) {
            usate[i] = true;
            return memorizzate[i].descrizione;
        }
    return {};
}

void scriviScadenze(db::Connection &connessione, const ModificheDocumento &d)
{
    if (d.proforma || !d.scadenze)
        return;
    connessione.esegui(QStringLiteral("DELETE FROM Scadenzario WHERE IDDocumento = ?"), {d.idFattura});
    auto query = connessione.prepara(QStringLiteral(
        "INSERT INTO Scadenzario (IDDocumento, IDRegistro, Saldato, Scadenza, avere, dare, Data_Pagamento, Descrizione) "
        "VALUES (?, ?, ?, ?, ?, ?, ?, ?)"));
    std::vector<bool> usate(d.scadenzeMemorizzate.size(), false);
    for (const documenti::Scadenza &scadenza : *d.scadenze) {
        // A row whose due date was emptied is not an instalment.
        if (!scadenza.data.isValid())
            continue;
        const QString descrizione = descrizionePer(scadenza, d.scadenzeMemorizzate, usate);
        query.bindTutti({d.idFattura, d.registro, scadenza.saldato, scadenza.data, scadenza.avere, scadenza.dare,
                         scadenza.dataPagamento, descrizione.isEmpty() ? db::Parametro(std::nullopt)
                                                                       : db::Parametro(descrizione)});
        query.esegui();
        query.riavvolgi();
    }
}

} // namespace

bool ValidaDocumento(const ModificheDocumento &documento, QWidget *genitore)
{
    QString errore;
    if (documento.idCliente <= 0)
        errore = QStringLiteral("Attenzione, non sono stati indicati i dati del cliente!");
    else if (documento.numeroDettagli == 0)
        errore = QStringLiteral("Attenzione, non sono e' stato indicato nessun articolo!");
    if (errore.isEmpty())
        return true;
    ui::messaggio(errore, ui::Icona::Informazione, Titolo, ui::Pulsanti::Ok, genitore);
    return false;
}

std::optional<qint32> RegistraModificheDocumento(const ModificheDocumento &documento, QWidget *genitore)
{
    if (!ValidaDocumento(documento, genitore))
        return std::nullopt;

    db::Connection &connessione = modMain::ConnessioneDB();
    std::optional<db::Transazione> transazione;
    try {
        transazione.emplace(connessione);
    } catch (const Errore &errore) {
        documenti::MostraOperazioneAnnullata(false, errore, Routine, Modulo, genitore);
        return std::nullopt;
    }
    try {
        const QString tabella = TabellaDocumento(documento.proforma);
        scriviTestata(connessione, tabella, documento);
        connessione.esegui(QStringLiteral("DELETE FROM %1_Dettagli WHERE IDFattura = ?").arg(tabella),
                           {documento.idFattura});
        const auto tipo = documento.proforma ? documenti::TipoDocumento::Proforma : documenti::TipoDocumento::Fattura;
        documenti::ScriviRighe(connessione, documenti::datiTipo(tipo), documento.righe, documento.idFattura);
        scriviScadenze(connessione, documento);
        auto numero = connessione.prepara(QStringLiteral("SELECT NumeroDocumento FROM %1 WHERE IDFattura = ?").arg(tabella));
        numero.bindTutti({documento.idFattura});
        const qint32 risultato = numero.next() ? qint32(numero.intero(0)) : 0;
        transazione->conferma();
        return risultato;
    } catch (const Errore &errore) {
        transazione.reset(); // rolled back before the user reads the message
        documenti::MostraOperazioneAnnullata(true, errore, Routine, Modulo, genitore);
        return std::nullopt;
    }
}

} // namespace archivio
