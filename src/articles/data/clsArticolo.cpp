/*
 * clsArticolo moves one Articoli row between its members and the database through the connection
 * given by setDataBase. Every query reaches it through connessione(), which throws 91 when no
 * connection is set. RichiamaArticolo lets its errors reach the caller. ModificaArticolo and
 * RegistraArticolo catch them, record whether the values caused them, show them and return their
 * number. Dates cross over through DataPerArchivio on insert and DataDaArchivio on load.
 */
#include "articles/data/clsArticolo.h"

#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/ErroreDeiValori.h"
#include "platform/interaction/DialogService.h"
#include "platform/interaction/MessaggiErrore.h"
#include "platform/interaction/clsCursorWait.h"

#include <QRegularExpression>

namespace {

// The class name passed to the error display, so shown errors say where they arose.
const QString Classe = QStringLiteral("clsArticolo");

// Columns read without a fallback: a NULL there is an invalid use of Null.
QString testoObbligatorio(const db::Query &riga, const char *colonna)
{
    // The helper takes the column name as a C string; it is widened here because the row is read
    // by QString name.
    const QString nome = QString::fromLatin1(colonna);
    if (riga.isNull(nome))
        throw Errore(94, QStringLiteral("Utilizzo non valido di Null."));
    return riga.testo(nome);
}

// Throws 13 quoting the text when the pattern does not match. Otherwise %1, %2 and %3 in
// sostituzione receive the first, second and third captures. This lets one helper reorder the
// parts either way.
QString convertiData(const QString &data, const QRegularExpression &forma, const QString &sostituzione)
{
    const auto trovato = forma.match(data);
    if (!trovato.hasMatch())
        throw Errore(Errore::TipoNonCorrispondente, QStringLiteral("Tipo non corrispondente: data '%1'.").arg(data));
    return sostituzione.arg(trovato.captured(1), trovato.captured(2), trovato.captured(3));
}

} // namespace

void clsArticolo::setUnitaMisura(const QString &v)
{
    // Only blanks count as empty: " Kg " is kept with its blanks. RichiamaArticolo assigns the
    // member directly, so a stored empty unit loads as empty.
    m_unitaMisura = v.trimmed().isEmpty() ? QStringLiteral("Pz") : v;
}

db::Connection &clsArticolo::connessione() const
{
    if (!m_dataBase)
        throw Errore(91, QStringLiteral("Variabile oggetto non impostata: manca la connessione dell'articolo."));
    return *m_dataBase;
}

QString clsArticolo::DataPerArchivio(const QString &data)
{
    // The pattern is built once and reused; only the digit counts are checked. For example,
    // "00/00/0000" passes.
    static const QRegularExpression forma(QStringLiteral("^(\\d{2})/(\\d{2})/(\\d{4})$"));
    // The captures are day, month and year, rearranged to year-month-day: "00/00/0000" becomes
    // "0000-00-00".
    return convertiData(data, forma, QStringLiteral("%3-%2-%1"));
}

QString clsArticolo::DataDaArchivio(const QString &data)
{
    // only shown: a date stored in some other form is shown as it is rather than lose the article
    static const QRegularExpression forma(QStringLiteral("^(\\d{4})-(\\d{2})-(\\d{2})$"));
    const auto trovato = forma.match(data);
    // The reverse arrangement: "0000-00-00" becomes "00/00/0000".
    return trovato.hasMatch() ? QStringLiteral("%3/%2/%1").arg(trovato.captured(1), trovato.captured(2), trovato.captured(3))
                              : data;
}

int clsArticolo::RichiamaArticolo(qint64 Identifier)
{
    // Held until the method returns, including when it throws.
    clsCursorWait clessidra;
    // Because of the INNER JOIN, an article whose IDCodiceIva has no row in TabellaCodiciIva
    // returns nothing. That case is reported just like a missing article.
    auto riga = connessione().prepara(QStringLiteral(
        "SELECT Articoli.*, TabellaCodiciIva.CodiceIva, TabellaCodiciIva.AliquotaIva "
        "FROM Articoli INNER JOIN TabellaCodiciIva ON Articoli.IDCodiceIva = TabellaCodiciIva.IDCodiceIva "
        "WHERE Articoli.IDArticolo = ?"));
    riga.bind(1, Identifier);
    // No row throws NessunRecord (3021) to the caller; nothing is shown here.
    if (!riga.next())
        throw db::DbError(db::NessunRecord, QStringLiteral("Nessun record corrente."));

    // The warehouse code, the VAT code and the three dates go through testoObbligatorio, so a NULL
    // in them throws 94. The other text columns are read with riga.testo.
    m_codiceMagazzino = testoObbligatorio(riga, "CodiceMagazzino");
    m_codiceFornitore = riga.testo(QStringLiteral("CodiceFornitore"));
    m_codiceBarreFornitore = riga.testo(QStringLiteral("CodiceBarreFornitore"));
    m_descrizionePrincipale = riga.testo(QStringLiteral("DescrizionePrincipale"));
    m_descrizioneSecondariaUno = riga.testo(QStringLiteral("DescrizioneSecondaria1"));
    m_descrizioneSecondariaDue = riga.testo(QStringLiteral("DescrizioneSecondaria2"));
    m_unitaMisura = riga.testo(QStringLiteral("UnitaMisura"));
    m_codiceIva = testoObbligatorio(riga, "CodiceIva");
    m_aliquotaIva = int(riga.intero(QStringLiteral("AliquotaIva")));
    m_idCodiceIva = riga.intero(QStringLiteral("IDCodiceIva"));
    m_immagine = riga.testo(QStringLiteral("Immagine"));
    m_idArticolo = riga.intero(QStringLiteral("IDArticolo"));
    // Each stored date is turned into the shown form before it is kept.
    m_dataPrimoCarico = DataDaArchivio(testoObbligatorio(riga, "DataPrimoCarico"));
    m_dataUltimoCarico = DataDaArchivio(testoObbligatorio(riga, "DataUltimoCarico"));
    m_dataUltimoScarico = DataDaArchivio(testoObbligatorio(riga, "DataUltimoScarico"));
    m_costoMedio = riga.valuta(QStringLiteral("CostoMedio"));
    m_costoUltimo = riga.valuta(QStringLiteral("CostoUltimo"));
    m_carico = riga.reale(QStringLiteral("Carico"));
    m_scarico = riga.reale(QStringLiteral("Scarico"));
    m_giacenza = riga.reale(QStringLiteral("Giacenza"));
    m_quantitaMinima = riga.reale(QStringLiteral("QuantitaMinima"));
    m_caricoValore = riga.valuta(QStringLiteral("CaricoValore"));
    m_scaricoValore = riga.valuta(QStringLiteral("ScaricoValore"));
    // Always 0: every failure above leaves by an exception instead.
    return 0;
}

int clsArticolo::ModificaArticolo(qint64 Identifier)
{
    try {
        // The stock figures and the dates are left out of the SET list, so a rewrite never touches
        // them.
        const int cambiate = connessione().esegui(
            QStringLiteral("UPDATE Articoli SET CodiceMagazzino = ?, CodiceFornitore = ?, CodiceBarreFornitore = ?, "
                           "DescrizionePrincipale = ?, DescrizioneSecondaria1 = ?, DescrizioneSecondaria2 = ?, "
                           "UnitaMisura = ?, IDCodiceIva = ?, QuantitaMinima = ?, Immagine = ? WHERE IDArticolo = ?"),
            {m_codiceMagazzino, m_codiceFornitore, m_codiceBarreFornitore, m_descrizionePrincipale,
             m_descrizioneSecondariaUno, m_descrizioneSecondariaDue, m_unitaMisura, m_idCodiceIva, m_quantitaMinima,
             m_immagine, Identifier});
        // No changed row means no article has that key. It becomes NessunRecord so that the catch
        // below reports it like any other failure.
        if (cambiate == 0)
            throw db::DbError(db::NessunRecord, QStringLiteral("Nessun record corrente."));
    } catch (const Errore &errore) {
        // Recorded before the message is shown, so the caller can query ErroreDeiValori after the
        // return.
        m_erroreDeiValori = db::erroreDeiValori(errore);
        ui::mostraErroreClasse(errore, Classe, QStringLiteral("ModificaArticolo"));
        return errore.numero();
    }
    return 0;
}

int clsArticolo::RegistraArticolo()
{
    try {
        auto &db = connessione();
        // DataPerArchivio runs while the bound values are built. A malformed date therefore throws
        // 13 before anything is inserted, and it is caught below like a database error.
        db.esegui(QStringLiteral("INSERT INTO Articoli (CodiceMagazzino, CodiceFornitore, CodiceBarreFornitore, "
                                 "DescrizionePrincipale, DescrizioneSecondaria1, DescrizioneSecondaria2, UnitaMisura, "
                                 "IDCodiceIva, QuantitaMinima, DataPrimoCarico, DataUltimoCarico, DataUltimoScarico, "
                                 "CostoMedio, CostoUltimo, Carico, Scarico, Giacenza, CaricoValore, ScaricoValore, "
                                 "Immagine) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                  {m_codiceMagazzino, m_codiceFornitore, m_codiceBarreFornitore, m_descrizionePrincipale,
                   m_descrizioneSecondariaUno, m_descrizioneSecondariaDue, m_unitaMisura, m_idCodiceIva,
                   m_quantitaMinima, DataPerArchivio(m_dataPrimoCarico), DataPerArchivio(m_dataUltimoCarico),
                   DataPerArchivio(m_dataUltimoScarico), m_costoMedio, m_costoUltimo, m_carico, m_scarico, m_giacenza,
                   m_caricoValore, m_scaricoValore, m_immagine});
        // Read on the same connection right after the insert, so it is the key of this row.
        m_idArticolo = db.ultimoIdInserito();
    } catch (const Errore &errore) {
        m_erroreDeiValori = db::erroreDeiValori(errore);
        // A duplicate key gets a message asking for another code instead of the generic error
        // display. The number is still returned.
        if (errore.numero() == db::ChiaveDuplicata)
            ui::messaggio(QStringLiteral("Attenzione! Il Codice Articolo inserito e' gia' presente in archivio.\n"
                                         "Cambiare Codice Articolo per registrare il nuovo record"),
                          ui::Icona::Informazione, QStringLiteral("Anagrafica Articoli"));
        else
            ui::mostraErroreClasse(errore, Classe, QStringLiteral("RegistraArticolo"));
        return errore.numero();
    }
    return 0;
}
