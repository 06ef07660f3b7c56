/*
 * Copies a pro-forma into a new Fatture or Bolle row and its lines with INSERT ... SELECT
 * statements, so the values move inside the database without passing through the program.
 * Bersaglio describes each destination: the tables to write, the key column of the lines, the
 * names for the error box and the fixed values the copy adds. ScriviDocumentoDaProforma does the
 * writing on a connection already inside a transaction. CreaDocumentoDaProforma wraps that in a
 * transaction and sends any error to the conversions' box. The list query and TestoLire serve the
 * selection window.
 */
#include "conversion/data/DocumentoDaProforma.h"

#include "conversion/data/ErroreConversione.h"
#include "core/data/ContestoProgramma.h"
#include "core/data/Impostazioni.h"
#include "core/data/modMain.h"
#include "documents/data/ModalitaPagamento.h"
#include "documents/data/RegistrazioneDocumento.h"
#include "documents/data/Scadenze.h"
#include "documents/data/ScritturaInTransazione.h"
#include "platform/Errore.h"
#include "platform/db/Connection.h"
#include "platform/db/Query.h"
#include "printing/data/RecordsetStampa.h"

#include <QLocale>
#include <QStringList>

namespace conversione {

namespace {

// The fourteen line fields, copied as they are (a missing value stays missing).
const QString CampiRiga = QStringLiteral("CodiceArticolo, Descrizione, UnitaMisura, AliquotaIva, Quantita, Listino, "
                                         "PrezzoUnitario, Sconto1, Sconto2, Sconto3, TotaleRiga, IDArticolo, "
                                         "CodiceIva, IDCodiceIva");

// tabella and dettagli are the header and line tables written, chiave the line column that holds
// the new header's ID, routine and modulo the names shown in the error box.
struct Bersaglio {
    QString tabella, dettagli, chiave, routine, modulo;
    QStringList colonne, valori; // what the copy writes besides the copied fields, and its SQL
};

const Bersaglio &bersaglio(Destinazione destinazione)
{
    // An invoice gets TipoDocumento 2 and RiferimentoBolla 'N' (not built from delivery notes);
    // these values are SQL literals placed straight into the SELECT.
    static const Bersaglio fattura{QStringLiteral("Fatture"),
                                   QStringLiteral("Fatture_Dettagli"),
                                   QStringLiteral("IDFattura"),
                                   QStringLiteral("CreaFatturaDaProforma"),
                                   QStringLiteral("frmFatturaDaProforrma"),
                                   {QStringLiteral("TipoDocumento"), QStringLiteral("RiferimentoBolla")},
                                   {QStringLiteral("2"), QStringLiteral("'N'")}};
    // A delivery note gets Tipo 'V' and the matching CausaleTrasporto text.
    static const Bersaglio ddt{QStringLiteral("Bolle"),
                               QStringLiteral("Bolle_Dettagli"),
                               QStringLiteral("IDBolla"),
                               QStringLiteral("CreaDDTDaProforma"),
                               QStringLiteral("frmDocumentoDaProforrma"),
                               {QStringLiteral("Tipo"), QStringLiteral("CausaleTrasporto")},
                               {QStringLiteral("'V'"), QStringLiteral("'VENDITA'")}};
    // Any destination other than DDT gets the invoice description.
    return destinazione == Destinazione::DDT ? ddt : fattura;
}

// The copied header columns; a missing VAT description becomes empty text.
void colonneCopiate(QStringList &colonne, QStringList &valori)
{
    // Each name goes on both sides, so each INSERT column takes the Proforma column of the same
    // name.
    for (const char *campo : {"IDCliente", "ImportoTotaleIva", "TotaleDocumento", "NumeroRegistro", "TotaleIvaEsclusa",
                              "NumeroDettagli", "ModalitaPagamento", "IDmodalitaPagamento", "NoteGeneriche",
                              "NoteEsenzioneIVA"}) {
        colonne << QString::fromLatin1(campo);
        valori << QString::fromLatin1(campo);
    }
    for (const QString &campo : documenti::ColonneRiepilogoIva()) {
        colonne << campo;
        // The prefix is matched without regard to case; any other VAT group column is copied bare
        // and keeps its NULL.
        valori << (campo.startsWith(QLatin1String("Descrizioneiva"), Qt::CaseInsensitive)
                       ? QStringLiteral("COALESCE(%1, '')").arg(campo)
                       : campo);
    }
}

} // namespace

archivio::QueryArchivio queryElencoProforma(qint64 anno, int registro)
{
    archivio::QueryArchivio q;
    // The inner join drops pro-formas whose customer row is missing; only the customer name is
    // read from Clienti.
    q.sql = QStringLiteral("SELECT Proforma.IDFattura, Proforma.NumeroDocumento, Proforma.DataDocumento, "
                           "Proforma.TotaleDocumento, Clienti.Cliente FROM Proforma INNER JOIN Clienti ON "
                           "Proforma.IDCliente = Clienti.IDCliente WHERE Proforma.AnnoDocumento = ? AND "
                           "Proforma.NumeroRegistro = ? ORDER BY Proforma.NumeroDocumento");
    q.parametri << anno << registro;
    return q;
}

std::vector<ProformaElenco> ElencoProforma(db::Connection &connessione, qint64 anno, int registro)
{
    auto query = archivio::prepara(connessione, queryElencoProforma(anno, registro));
    std::vector<ProformaElenco> righe;
    while (query.next())
        righe.push_back({query.intero(0), qint32(query.intero(1)), query.testo(2), query.testo(4), query.valuta(3)});
    return righe;
}

QString TestoLire(Valuta importo)
{
    // The conversion to lire is left to the printing module; a result of zero gives empty text
    // rather than "0".
    const qint64 lire = modStampe::ImportoInLire(importo);
    // The Italian locale groups thousands with dots, so 1234567 reads "1.234.567".
    static const QLocale italiano(QLocale::Italian, QLocale::Italy);
    return lire == 0 ? QString() : italiano.toString(lire);
}

DocumentoCreato ScriviDocumentoDaProforma(db::Connection &connessione, Destinazione destinazione, qint64 idProforma,
                                          int registro, const QDate &oggi)
{
    const Bersaglio &b = bersaglio(destinazione);
    // The pro-forma must belong to the working year as well as to the register passed in; the new
    // document gets the same year.
    const qint64 anno = Val(contesto().annoRiferimento);
    // What the invoice's instalments need must be there before anything is written.
    auto proforma = connessione.prepara(QStringLiteral("SELECT TotaleDocumento, IDmodalitaPagamento FROM Proforma "
                                                       "WHERE IDFattura = ? AND AnnoDocumento = ? AND NumeroRegistro = ?"));
    proforma.bindTutti({idProforma, anno, registro});
    if (!proforma.next())
        throw Errore(ErroreNessunRecord,
                     QStringLiteral("Nessun record corrente: il preventivo di spesa (ID %1) non si trova nel registro "
                                    "e nell'anno di lavoro.")
                         .arg(idProforma));
    // A delivery note has no instalments, so only an invoice needs these two values present.
    if (destinazione == Destinazione::Fattura)
        for (const char *campo : {"TotaleDocumento", "IDmodalitaPagamento"})
            if (proforma.isNull(QString::fromLatin1(campo)))
                throw Errore(ErroreNull, QStringLiteral("Utilizzo non valido di Null: il campo %1 del preventivo di "
                                                        "spesa è vuoto.")
                                             .arg(QString::fromLatin1(campo)));
    const Valuta totale = proforma.valuta(0);
    const qint64 idModalita = proforma.intero(1);

    const qint32 numero = modMain::ProssimoNumeroDocumento(b.tabella, registro);
    QStringList colonne = b.colonne, valori = b.valori;
    colonne << QStringLiteral("AnnoDocumento") << QStringLiteral("NumeroDocumento") << QStringLiteral("DataDocumento")
            << QStringLiteral("IDDestinazione");
    // Numbered placeholders, bound below as ?1 year, ?2 number, ?3 date and ?4 pro-forma ID;
    // IDDestinazione is the literal 0. For a delivery note the statement reads INSERT INTO Bolle
    // (Tipo, CausaleTrasporto, AnnoDocumento, NumeroDocumento, DataDocumento, IDDestinazione,
    // IDCliente, ...) SELECT 'V', 'VENDITA', ?1, ?2, ?3, 0, IDCliente, ... FROM Proforma WHERE
    // IDFattura = ?4.
    valori << QStringLiteral("?1") << QStringLiteral("?2") << QStringLiteral("?3") << QStringLiteral("0");
    colonneCopiate(colonne, valori);
    auto testata = connessione.prepara(QStringLiteral("INSERT INTO %1 (%2) SELECT %3 FROM Proforma WHERE IDFattura = ?4")
                                           .arg(b.tabella, colonne.join(QStringLiteral(", ")),
                                                valori.join(QStringLiteral(", "))));
    testata.bindTutti({anno, qint64(numero), oggi, idProforma});
    // Exactly one copied row is success; zero means the pro-forma disappeared after it was read.
    if (testata.esegui() != 1)
        throw Errore(ErroreNessunRecord, QStringLiteral("Nessun record corrente: il preventivo di spesa non è stato "
                                                        "copiato."));
    // Read right after the header insert, before the lines' insert could change it.
    const qint64 id = connessione.ultimoIdInserito();

    // Every line in the pro-forma's order, as it is: no trimming, no rounding.
    auto righe = connessione.prepara(QStringLiteral("INSERT INTO %1 (%2, %3) SELECT ?, %3 FROM Proforma_Dettagli "
                                                    "WHERE IDFattura = ? ORDER BY IDRiga")
                                         .arg(b.dettagli, b.chiave, CampiRiga));
    // The template uses %3 twice, so the line fields serve both as the target column list and as
    // the SELECT list; the new header ID fills the key column of every line.
    righe.bindTutti({id, idProforma});
    righe.esegui();

    // The instalments use the total and payment mode read before any write, dated from the day
    // passed in.
    if (destinazione == Destinazione::Fattura)
        documenti::ScriviScadenze(connessione, id, registro,
                                  documenti::GeneraScadenzeDaRegistrare(
                                      documenti::LeggiModalitaPagamentoScadenze(idModalita), oggi, registro, totale));
    return {id, numero};
}

std::optional<DocumentoCreato> CreaDocumentoDaProforma(Destinazione destinazione, std::optional<qint64> idProforma,
                                                       int registro, const QDate &oggi, QWidget *genitore)
{
    // Looked up outside the lambda only for the routine and module names that the error box shows.
    const Bersaglio &b = bersaglio(destinazione);
    return documenti::ScriviInTransazione(
        modMain::ConnessioneDB(),
        [&](db::Connection &connessione) {
            // Thrown inside the transaction so that an empty selection reaches the same error box
            // as any failure of the write.
            if (!idProforma)
                throw Errore(ErroreNessunRecord, QStringLiteral("Nessun record corrente: nessun preventivo di spesa "
                                                                "è stato selezionato."));
            return ScriviDocumentoDaProforma(connessione, destinazione, *idProforma, registro, oggi);
        },
        b.routine, b.modulo, genitore, MostraErroreConversione);
}

} // namespace conversione
