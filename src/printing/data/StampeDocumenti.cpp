/*
 * Prepares the four document prints through one function, prepara, driven by a constant Documento
 * record per print. prepara runs sqlDocumento's query for the number, working year and register.
 * When no row comes back, it shows a message, using esiste for delivery notes, and returns
 * nothing. Otherwise it builds the export name, the title label, the customer and destination town
 * lines and the logo controls. It also builds the paged data through CreaRecordsetStampa and the
 * register text. The public functions only pick the record and pass the title.
 */
#include "printing/data/StampeDocumenti.h"

#include "core/data/ContestoProgramma.h"
#include "core/data/Impostazioni.h"
#include "core/data/modArray.h"
#include "core/data/modMain.h"
#include "platform/Errore.h"
#include "platform/db/Query.h"
#include "platform/interaction/DialogService.h"
#include "printing/data/LogoDocumento.h"
#include "printing/data/RecordsetStampa.h"
#include "printing/data/RigheQuery.h"

namespace modStampe {

namespace {

// What sets the four prints apart. Table names enter the SQL only from here.
struct Documento {
    QString layout;
    QString titoloAnteprima; // the preview's caption, also the title of the messages instead of it
    QString nomeFile;        // what its export is called before the number, after the heading it prints
    // Header table, used in the document query and in esiste.
    QString testata;
    // Lines table, joined to the header on chiave.
    QString righe;
    QString chiave; // the column linking a line to its header
    bool bolla;     // customer required, "***F" lines left out
    bool conStato;  // the customer's country in the query and in the town line
    // Passed to CreaRecordsetStampa, which decides the paging.
    int righePerPagina;
    // Adds the controls from ImpostaLogoDocumento.
    bool logo;
    // Fills the "Registro" label; testoRegistro throws error 9 for a register outside the table.
    bool registro;
    // Opens the preview modally.
    bool modale;
};

// Only the delivery note sets bolla, so only it uses the customer INNER JOIN and the "***F"
// exclusion.
const Documento DDT{QStringLiteral("arptDDTvb"), QStringLiteral("Quorvel - Anteprima DDT"), QStringLiteral("DDT"),
                    QStringLiteral("Bolle"), QStringLiteral("Bolle_Dettagli"), QStringLiteral("IDBolla"),
                    true, true, RighePerPagina, false, false, false};
// The only record with modale set and conStato cleared, and the only one with the shorter page.
const Documento FatturaImmediata{QStringLiteral("arptFatturaImmediatavb"), QStringLiteral("Quorvel - Anteprima Fattura"),
                                 QStringLiteral("Fattura"),
                                 QStringLiteral("Fatture"), QStringLiteral("Fatture_Dettagli"), QStringLiteral("IDFattura"),
                                 false, false, RighePerPaginaFatturaImmediata, true, true, true};
// Reads the Proforma tables with the invoice key name IDFattura, and prints no register label.
const Documento FatturaProforma{QStringLiteral("arptFatturaProformavb"),
                                QStringLiteral("Quorvel - Anteprima Preventivo di Spesa"), QStringLiteral("Preventivo di spesa"),
                                QStringLiteral("Proforma"),
                                QStringLiteral("Proforma_Dettagli"), QStringLiteral("IDFattura"),
                                false, true, RighePerPagina, true, false, false};
// Same tables and key as the immediate invoice, but with the country, the full page and a
// non-modal preview.
const Documento FatturaDifferita{QStringLiteral("arptFatturaDifferitavb"), QStringLiteral("Quorvel - Anteprima Fattura"),
                                 QStringLiteral("Fattura"),
                                 QStringLiteral("Fatture"), QStringLiteral("Fatture_Dettagli"), QStringLiteral("IDFattura"),
                                 false, true, RighePerPagina, true, true, false};

// One row per line with the header, customer and destination columns repeated. The columns that
// customer and destination share are named with their table, as the page data expects them.
QString sqlDocumento(const Documento &d)
{
    QString sql = QStringLiteral(
        "SELECT T.*, strftime('%d/%m/%Y', T.DataDocumento) AS DataF, "
        "Clienti.Cliente AS Cliente, Clienti.ClienteSecondaRiga AS ClienteSecondaRiga, "
        "Clienti.Indirizzo AS \"Clienti.Indirizzo\", Clienti.Citta AS \"Clienti.Citta\", ");
    // Stato is selected only here, and prepara reads it only under the same flag.
    if (d.conStato)
        sql += QStringLiteral("Clienti.Stato AS Stato, ");
    sql += QStringLiteral(
        "Clienti.Cap AS \"Clienti.Cap\", Clienti.Banca AS Banca, Clienti.Provincia AS \"Clienti.Provincia\", "
        "Clienti.PartitaIva AS PartitaIva, Clienti.CodiceFiscale AS CodiceFiscale, "
        "R.CodiceArticolo AS CodiceArticolo, R.Descrizione AS Descrizione, R.UnitaMisura AS UnitaMisura, "
        "R.AliquotaIva AS AliquotaIva, R.Quantita AS Quantita, R.PrezzoUnitario AS PrezzoUnitario, "
        "R.Sconto1 AS Sconto1, R.Sconto2 AS Sconto2, R.Sconto3 AS Sconto3, R.TotaleRiga AS TotaleRiga, "
        "R.CodiceIva AS CodiceIva, "
        "DestinazioneMerceClienti.Destinazione AS Destinazione, "
        "DestinazioneMerceClienti.Indirizzo AS \"DestinazioneMerceClienti.Indirizzo\", "
        "DestinazioneMerceClienti.Citta AS \"DestinazioneMerceClienti.Citta\", "
        "DestinazioneMerceClienti.Provincia AS \"DestinazioneMerceClienti.Provincia\", "
        "DestinazioneMerceClienti.Cap AS \"DestinazioneMerceClienti.Cap\" ");
    // For delivery notes, the INNER JOIN drops a note without a customer. The "<>" test in WHERE
    // also drops a note with no lines, since a NULL code is never unequal, so zero rows can mean
    // either case. For the other prints, the LEFT JOINs still give one row for a header without
    // lines.
    if (d.bolla)
        sql += QStringLiteral(
            "FROM Clienti INNER JOIN %1 AS T ON Clienti.IDCliente = T.IDCliente "
            "LEFT JOIN DestinazioneMerceClienti ON DestinazioneMerceClienti.IDDestinazione = T.IDDestinazione "
            "LEFT JOIN %2 AS R ON T.%3 = R.%3 "
            "WHERE T.NumeroDocumento = ? AND T.AnnoDocumento = ? AND T.NumeroRegistro = ? "
            "AND R.CodiceArticolo <> ? ");
    else
        sql += QStringLiteral(
            "FROM %1 AS T LEFT JOIN %2 AS R ON T.%3 = R.%3 "
            "LEFT JOIN Clienti ON T.IDCliente = Clienti.IDCliente "
            "LEFT JOIN DestinazioneMerceClienti ON T.IDDestinazione = DestinazioneMerceClienti.IDDestinazione "
            "WHERE T.NumeroDocumento = ? AND T.AnnoDocumento = ? AND T.NumeroRegistro = ? ");
    // Lines come in IDRiga order, which is the order the pages print them.
    sql += QStringLiteral("ORDER BY R.IDRiga");
    // %3 appears twice and both are replaced with the key column.
    return sql.arg(d.testata, d.righe, d.chiave);
}

// Used only for delivery notes, to tell "no printable lines" from "no such document".
bool esiste(const Documento &d, qint32 numero, int registro, qint64 anno)
{
    auto query = modMain::ConnessioneDB().prepara(
        QStringLiteral("SELECT 1 FROM %1 WHERE NumeroDocumento = ? AND AnnoDocumento = ? AND NumeroRegistro = ?")
            .arg(d.testata));
    // Same order as the "?" marks: number, year, register.
    query.bindTutti({qint64(numero), anno, registro});
    return query.next();
}

// Postcode, town, the province in brackets and, where asked, the country after a dash.
QString rigaCitta(const QString &cap, const QString &citta, const QString &provincia, const QString &stato = {})
{
    // Postcode and town are always joined by a space, so "20100", "Milano", "MI", "Italia" gives
    // "20100 Milano (MI) - Italia".
    QString riga = cap + QLatin1Char(' ') + citta;
    if (!provincia.isEmpty())
        riga += QStringLiteral(" (") + provincia + QLatin1Char(')');
    if (!stato.isEmpty())
        riga += QStringLiteral(" - ") + stato;
    return riga;
}

// "(2) - Sezionale"; a register outside the table is error 9, as an index out of its range.
QString testoRegistro(int registro)
{
    // Registers are numbered from 1 up to registri.numero(); 0 or anything above throws.
    const modArray::Registri &registri = modArray::ArrayRegistri();
    if (registro < 1 || registro > registri.numero())
        throw Errore(9, QStringLiteral("Indice non compreso nell'intervallo: il registro %1 non esiste.").arg(registro));
    return registri[registro];
}

ImpostazioneControllo testoControllo(const QString &controllo, const QString &testo)
{
    ImpostazioneControllo impostazione{QStringLiteral("H"), controllo, {}, {}, {}, {}};
    impostazione.testo = testo;
    return impostazione;
}

std::optional<PreparazioneStampa> prepara(const Documento &d, qint32 numero, int registro, const QString &titolo = {})
{
    // The year is the program context's reference year, not the document's own date.
    const qint64 anno = Val(contesto().annoRiferimento);
    auto query = modMain::ConnessioneDB().prepara(sqlDocumento(d));
    query.bindTutti({qint64(numero), anno, registro});
    if (d.bolla)
        query.bind(4, QStringLiteral("***F"));
    const report::TabellaReport documento = LeggiRighe(query);

    // For invoices and quotes, an existing header always yields a row, so zero rows means the
    // document is not there.
    if (documento.righe() == 0) {
        const QString testo =
            d.bolla && esiste(d, numero, registro, anno)
                ? QStringLiteral("Il D.D.T. numero %1 del registro %2 non ha righe da stampare.").arg(numero).arg(registro)
                : QStringLiteral("Il documento numero %1 del registro %2 non esiste nell'anno %3: non c'è nulla da stampare.")
                      .arg(numero)
                      .arg(registro)
                      .arg(anno);
        ui::messaggio(testo, ui::Icona::Informazione, d.titoloAnteprima);
        return std::nullopt;
    }

    PreparazioneStampa stampa;
    stampa.layout = d.layout;
    stampa.modale = d.modale;
    // "Fattura 15-2025", "Nota di credito 3-2025"; the register when it is not the first.
    const QString tipo = titolo.isEmpty() ? d.nomeFile : titolo.left(1) + titolo.mid(1).toLower();
    stampa.nomeFile = QStringLiteral("%1 %2-%3").arg(tipo).arg(numero).arg(anno);
    if (registro != 1)
        stampa.nomeFile += QStringLiteral(" reg. %1").arg(registro);
    if (!titolo.isEmpty())
        stampa.controlli.push_back(testoControllo(QStringLiteral("lblTitolo"), titolo));

    // Heading values come from row 0, since the header, customer and destination columns repeat on
    // every row.
    const auto valore = [&documento](const char *colonna) { return documento.valore(0, QLatin1String(colonna)); };
    const QString cittaCliente = rigaCitta(valore("Clienti.Cap"), valore("Clienti.Citta"), valore("Clienti.Provincia"),
                                           d.conStato ? valore("Stato") : QString());
    // A null Destinazione means no destination row joined, which relies on LeggiRighe returning
    // null texts. The address is then empty and the town line reads "I D E M".
    const bool senzaDestinazione = valore("Destinazione").isNull();
    const QString indirizzoDestinazione = senzaDestinazione ? QString() : valore("DestinazioneMerceClienti.Indirizzo");
    const QString cittaDestinazione =
        senzaDestinazione ? QStringLiteral("I D E M")
                          : rigaCitta(valore("DestinazioneMerceClienti.Cap"), valore("DestinazioneMerceClienti.Citta"),
                                      valore("DestinazioneMerceClienti.Provincia"));

    if (d.logo)
        for (ImpostazioneControllo &controllo : ImpostaLogoDocumento(d.titoloAnteprima))
            stampa.controlli.push_back(std::move(controllo));
    // The company heading comes from the program context's company data.
    stampa.dati = CreaRecordsetStampa(documento, numero, registro, cittaCliente, indirizzoDestinazione,
                                      cittaDestinazione, d.righePerPagina, contesto().datiAzienda);
    // An out-of-range register throws here, after the data is built, so nothing is returned to
    // show.
    if (d.registro)
        stampa.controlli.push_back(testoControllo(QStringLiteral("Registro"), testoRegistro(registro)));
    return stampa;
}

} // namespace

std::optional<PreparazioneStampa> PreparaStampaDDT(qint32 numero, int registro)
{
    return prepara(DDT, numero, registro);
}

std::optional<PreparazioneStampa> PreparaStampaFatturaImmediata(qint32 numero, int registro)
{
    return prepara(FatturaImmediata, numero, registro);
}

std::optional<PreparazioneStampa> PreparaStampaFatturaProforma(qint32 numero, int registro)
{
    return prepara(FatturaProforma, numero, registro);
}

// The only print that takes a title; the other three always pass none.
std::optional<PreparazioneStampa> PreparaStampaFatturaDifferita(qint32 numero, int registro, const QString &titolo)
{
    return prepara(FatturaDifferita, numero, registro, titolo);
}

} // namespace modStampe
