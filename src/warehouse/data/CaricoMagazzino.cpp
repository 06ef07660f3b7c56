/*
 * Checks and registers a warehouse load. A single ordered list of checks, erroreCarico, drives
 * both ValidaCarico, which shows the first failing message, and CampoDaCorreggere, which names its
 * box. RegistraCarico runs in this order: checks, parsing of number and dates, the
 * duplicate-number question, and then one transaction that writes the MovimentiMagazzino header,
 * its detail rows and each article's updated stock. GiacenzeArticoli keeps two prepared
 * statements, and scrivi updates the article that the preceding leggi found, so each write must
 * follow its read.
 */
#include "warehouse/data/CaricoMagazzino.h"

#include "core/data/ContestoProgramma.h"
#include "core/data/Impostazioni.h"
#include "core/data/modMain.h"
#include "platform/db/DbError.h"
#include "documents/data/ScritturaInTransazione.h"
#include "documents/data/TestoData.h"
#include "platform/Errore.h"
#include "platform/db/Connection.h"
#include "platform/db/Query.h"
#include "platform/interaction/DialogService.h"

#include <limits>

namespace magazzino {

namespace {

// Module and routine names handed to the error displays of the registration.
const QString Modulo = QStringLiteral("frmRegistraMovimentiMagazzino");
const QString Routine = QStringLiteral("RegistraDocumento");
const QString Tabella = QStringLiteral("MovimentiMagazzino");

// Why the load takes no date from `testo`, "" when it takes one; `campo` names the box ("la data
// del documento").
QString motivoDataRifiutata(const QString &testo, const QString &campo)
{
    // An empty result means the date is accepted; otherwise the text says whether it is not a date
    // at all or falls outside the admitted dates.
    const std::optional<QDate> data = documenti::LeggiData(testo);
    if (!data)
        return QStringLiteral("Attenzione, %1 non e' una data valida!").arg(campo);
    if (!documenti::DataAmmessa(*data))
        return QStringLiteral("Attenzione, %1 e' %2!").arg(campo, documenti::FuoriDalleDateAmmesse());
    return {};
}

// The supplier's document number: a whole number of 32 bits above 0, blanks around it allowed.
std::optional<qint32> leggiNumeroCarico(const QString &testo)
{
    // The text is read as a 64-bit number first, so a value too large for 32 bits is caught: " 42
    // " gives 42, while "0", "-3", "12.5", "abc" and "2147483648" give nothing.
    bool numero = false;
    const qint64 valore = testo.trimmed().toLongLong(&numero);
    if (!numero || valore < 1 || valore > std::numeric_limits<qint32>::max())
        return std::nullopt;
    return qint32(valore);
}

// When the number is free it is returned with `conferma` true. When it is already used, Yes
// replaces it with the next progressive number, and No returns 0 with `conferma` false, which
// makes the caller stop.
qint32 numeroDaUsare(qint32 numero, QWidget *genitore, bool &conferma)
{
    conferma = true;
    if (VerificaNumeroDocumento(numero))
        return numero;
    const auto risposta = ui::messaggio(
        QStringLiteral("Attenzione! Il numero di documento indicato e' gia' stato utilizzato!\n"
                       "Per registrare il documento corrente verra' utilizzato il numero progressivo di registro.\n"
                       "Continuare con la registrazione?"),
        ui::Icona::Domanda, QStringLiteral("Registrazione documento"), ui::Pulsanti::SiNo, genitore);
    conferma = risposta == ui::Risposta::Si;
    // The question promises the progressive number: the next free one of the working year.
    return conferma ? modMain::ProssimoNumeroMovimento(Tabella) : 0;
}

// The message to show, with the box it concerns.
struct ErroreCarico {
    CampoCarico campo;
    QString testo;
};

// The first thing the load lacks or has wrong, with its message; nothing when it can be registered.
std::optional<ErroreCarico> erroreCarico(const CaricoDaRegistrare &carico)
{
    // Checks in order: supplier, number present, number valid, document date present, then valid,
    // operation date valid, and at least one article line. The operation date has no separate
    // emptiness check, so its empty text goes through the validity check.
    if (carico.idFornitore <= 0)
        return ErroreCarico{CampoCarico::Fornitore, QStringLiteral("Attenzione, non sono stati indicati i dati del fornitore!")};
    if (carico.numero.isEmpty())
        return ErroreCarico{CampoCarico::Numero, QStringLiteral("Attenzione, non è stato indicato il Numero del documento!")};
    if (!leggiNumeroCarico(carico.numero))
        return ErroreCarico{CampoCarico::Numero,
                            QStringLiteral("Attenzione, il Numero del documento \"%1\" non e' valido: indicare un numero "
                                           "intero da 1 a %2!")
                                .arg(carico.numero)
                                .arg(std::numeric_limits<qint32>::max())};
    if (carico.dataDocumento.isEmpty())
        return ErroreCarico{CampoCarico::DataDocumento, QStringLiteral("Attenzione, non è stato indicato la data del documento!")};
    if (QString motivo = motivoDataRifiutata(carico.dataDocumento, QStringLiteral("la data del documento")); !motivo.isEmpty())
        return ErroreCarico{CampoCarico::DataDocumento, motivo};
    if (QString motivo = motivoDataRifiutata(carico.dataOperazione, QStringLiteral("la data dell'operazione"));
        !motivo.isEmpty())
        return ErroreCarico{CampoCarico::DataOperazione, motivo};
    // Only article lines count, so a load holding nothing but descriptive lines is refused.
    if (carico.numeroRighe() == 0)
        return ErroreCarico{CampoCarico::Righe, QStringLiteral("Attenzione, non sono e' stato indicato nessun articolo!")};
    return std::nullopt;
}

} // namespace

// Counts the lines for which valida() holds; the same test selects which lines are written and
// which move stock.
int CaricoDaRegistrare::numeroRighe() const
{
    int n = 0;
    for (const RigaMagazzino &riga : righe)
        if (riga.valida())
            ++n;
    return n;
}

bool ValidaCarico(const CaricoDaRegistrare &carico, QWidget *genitore)
{
    const std::optional<ErroreCarico> errore = erroreCarico(carico);
    if (!errore)
        return true;
    ui::messaggio(errore->testo, ui::Icona::Informazione, TitoloGestione, ui::Pulsanti::Ok, genitore);
    return false;
}

CampoCarico CampoDaCorreggere(const CaricoDaRegistrare &carico)
{
    const std::optional<ErroreCarico> errore = erroreCarico(carico);
    return errore ? errore->campo : CampoCarico::Nessuno;
}

// Used by LeggiValoriCarico after the checks, so the throw is reached only when the text has
// changed or was never checked.
qint32 NumeroCarico(const QString &testo)
{
    const auto numero = leggiNumeroCarico(testo);
    if (!numero)
        throw Errore(Errore::TipoNonCorrispondente, QStringLiteral("Tipo non corrispondente."));
    return *numero;
}

// Looks only at loads of the working year, so a number already used in another year is free.
bool VerificaNumeroDocumento(qint32 numero)
{
    auto query = modMain::ConnessioneDB().prepara(
        QStringLiteral("SELECT 1 FROM MovimentiMagazzino WHERE NumeroDocumento = ? AND AnnoDocumento = ? LIMIT 1"));
    query.bindTutti({numero, Val(contesto().annoRiferimento)});
    return !query.next();
}

namespace {

// Unlike the checks, this throws for a date that is unreadable or not admitted, and the message
// names both the text and the field.
QDate leggiData(const QString &testo, const QString &campo)
{
    const auto data = documenti::LeggiDataAmmessa(testo);
    if (!data)
        throw Errore(Errore::TipoNonCorrispondente,
                     QStringLiteral("Tipo non corrispondente: \"%1\" non e' una data (%2).").arg(testo, campo));
    return *data;
}

} // namespace

// A braced initializer evaluates left to right, so a bad number is reported before a bad document
// date, and that before a bad operation date.
ValoriCarico LeggiValoriCarico(const CaricoDaRegistrare &carico)
{
    return {NumeroCarico(carico.numero), leggiData(carico.dataDocumento, QStringLiteral("Data Documento")),
            leggiData(carico.dataOperazione, QStringLiteral("Data Operazione"))};
}

// Both statements are prepared once and reused for every article of the load.
GiacenzeArticoli::GiacenzeArticoli(db::Connection &connessione)
    : m_leggi(connessione.prepara(QStringLiteral(
          "SELECT IDArticolo, DataUltimoCarico, CostoUltimo, CostoMedio, Carico, Giacenza, CaricoValore "
          "FROM Articoli WHERE CodiceMagazzino = ?"))),
      m_scrivi(connessione.prepara(QStringLiteral(
          "UPDATE Articoli SET DataUltimoCarico = ?, CostoUltimo = ?, CostoMedio = ?, Carico = ?, Giacenza = ?, "
          "CaricoValore = ? WHERE IDArticolo = ?")))
{
}

GiacenzaArticolo GiacenzeArticoli::leggi(const QString &codice)
{
    db::Query &q = m_leggi;
    // The statement is rewound before binding and again after reading, so one statement serves
    // each successive code.
    q.riavvolgi();
    q.bind(1, codice);
    if (!q.next())
        throw Errore(db::NessunRecord,
                     QStringLiteral("Il codice articolo %1 non e' presente in magazzino.").arg(codice));
    // Remembered for scrivi; when the code is missing the throw leaves the id of the previous read
    // in place.
    m_idLetto = q.intero(0);
    // A missing value reads as 0 (and a date never set as none).
    GiacenzaArticolo g;
    g.dataUltimoCarico = q.data(1);
    g.costoUltimo = q.valuta(2);
    g.costoMedio = q.valuta(3);
    g.carico = Quantita::daReale(q.reale(4));
    g.giacenza = Quantita::daReale(q.reale(5));
    g.caricoValore = q.valuta(6);
    q.riavvolgi();
    return g;
}

void GiacenzeArticoli::scrivi(const GiacenzaArticolo &g)
{
    db::Query &q = m_scrivi;
    // An article with no load date is written with the text "0000-00-00" in place of a date.
    const db::Parametro data = g.dataUltimoCarico.isValid() ? db::Parametro(g.dataUltimoCarico)
                                                            : db::Parametro(QStringLiteral("0000-00-00"));
    // The id of the article last read goes last, matching the WHERE placeholder.
    q.bindTutti({data, g.costoUltimo, g.costoMedio, g.carico.comeDouble(), g.giacenza.comeDouble(), g.caricoValore,
                 m_idLetto});
    q.esegui();
    q.riavvolgi();
}

// One prepared insert is reused for every line, and lines that are not valid are skipped. The
// stored unit price is the discounted price rounded to the cent, and each discount is stored as a
// whole number obtained by dividing its centesimi by Percentuale::Scala.
void ScriviRigheCarico(db::Connection &connessione, qint64 idMovimenti, const std::vector<RigaMagazzino> &righe)
{
    auto query = connessione.prepara(QStringLiteral(
        "INSERT INTO MovimentiMagazzino_Dettagli (IDMovimenti, IDArticolo, CodiceArticolo, Descrizione, Quantita, "
        "PrezzoUnitario, Sconto1, Sconto2, Sconto3, TotaleRiga, Aggiornato) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 'S')"));
    for (const RigaMagazzino &riga : righe) {
        if (!riga.valida())
            continue;
        query.bindTutti({idMovimenti, riga.idArticolo, riga.codice, riga.descrizione, riga.quantita.comeDouble(),
                         riga.prezzoScontato.arrotondataAlCentesimo(),
                         qint64(riga.sconti[0].centesimi() / Percentuale::Scala),
                         qint64(riga.sconti[1].centesimi() / Percentuale::Scala),
                         qint64(riga.sconti[2].centesimi() / Percentuale::Scala),
                         riga.totale.arrotondataAlCentesimo()});
        query.esegui();
        query.riavvolgi();
    }
}

std::optional<CaricoRegistrato> RegistraCarico(const CaricoDaRegistrare &carico, QWidget *genitore)
{
    if (!ValidaCarico(carico, genitore))
        return std::nullopt;
    ValoriCarico valori;
    try {
        valori = LeggiValoriCarico(carico);
        bool conferma = false;
        // The typed number is replaced by the progressive one when the user accepted the question.
        valori.numero = numeroDaUsare(valori.numero, genitore, conferma);
        if (!conferma)
            return std::nullopt;
    } catch (const Errore &errore) {
        documenti::MostraOperazioneAnnullata(false, errore, Routine, Modulo, genitore);
        return std::nullopt;
    }
    const qint64 anno = Val(contesto().annoRiferimento);
    return documenti::ScriviInTransazione(
        modMain::ConnessioneDB(),
        [&](db::Connection &connessione) {
            auto testata = connessione.prepara(QStringLiteral(
                "INSERT INTO MovimentiMagazzino (NumeroDocumento, AnnoDocumento, DataDocumento, DataOperazione, "
                "IDFornitore, NumeroDettagli) VALUES (?, ?, ?, ?, ?, ?)"));
            testata.bindTutti({valori.numero, anno, valori.dataDocumento, valori.dataOperazione, carico.idFornitore,
                               carico.numeroRighe()});
            testata.esegui();
            // The new header's id links the detail rows and is returned to the window.
            const qint64 id = connessione.ultimoIdInserito();
            ScriviRigheCarico(connessione, id, carico.righe);
            GiacenzeArticoli giacenze(connessione);
            for (const RigaMagazzino &riga : carico.righe) {
                if (!riga.valida())
                    continue;
                // A code missing from Articoli throws inside the transaction, so the header and
                // rows already written go with it.
                GiacenzaArticolo g = giacenze.leggi(riga.codice);
                // The stock is moved by the line's movement, with the operation date as the day of
                // the load.
                ApplicaCarico(g, riga.movimento(), valori.dataOperazione);
                giacenze.scrivi(g);
            }
            return CaricoRegistrato{id, valori.numero};
        },
        Routine, Modulo, genitore);
}

} // namespace magazzino
