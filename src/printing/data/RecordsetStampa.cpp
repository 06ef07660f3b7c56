/*
 * Turns a document's flat rows into paged report data. The source columns are split into page
 * columns and line columns. Each page becomes one row of the main table plus a child table of
 * exactly righePerPagina lines. Earlier pages repeat only heading columns and carry "SEGUE"; the
 * last page carries the formatted VAT summary, the totals and the total in lire.
 */
#include "printing/data/RecordsetStampa.h"

#include "core/data/modFunzioniComuni.h"

#include <QLocale>
#include <QStringList>

namespace modStampe {

namespace {

// Lire per euro, in hundredths: 1936,27.
constexpr qint64 CambioLireCentesimi = 193627;

// The columns of a document line; every other column of the source belongs to the page.
const QStringList &colonneRiga()
{
    static const QStringList colonne{
        QStringLiteral("CodiceArticolo"), QStringLiteral("Descrizione"), QStringLiteral("UnitaMisura"),
        QStringLiteral("Quantita"),       QStringLiteral("PrezzoUnitario"), QStringLiteral("Sconto1"),
        QStringLiteral("Sconto2"),        QStringLiteral("Sconto3"),     QStringLiteral("CodiceIva"),
        QStringLiteral("TotaleRiga")};
    return colonne;
}

// The line amounts, printed as money; the other line columns print as they are.
const QStringList &importiRiga()
{
    static const QStringList colonne{QStringLiteral("PrezzoUnitario"), QStringLiteral("TotaleRiga")};
    return colonne;
}

// The page's own columns, before those copied from the source.
const QStringList &colonnePagina()
{
    // The order must match the sixteen fixed values that open each page row in
    // CreaRecordsetStampa.
    static const QStringList colonne{
        QStringLiteral("IDdb"),           QStringLiteral("NumeroDoc"),         QStringLiteral("NumeroReg"),
        QStringLiteral("RagioneSociale"), QStringLiteral("RagioneSociale2"),   QStringLiteral("azIndirizzo"),
        QStringLiteral("azCitta"),        QStringLiteral("azFax"),             QStringLiteral("azTelefono"),
        QStringLiteral("azProv"),         QStringLiteral("azPartitaIva"),      QStringLiteral("lblCittaProvincia"),
        QStringLiteral("lblDestinazioneMerceIndirizzo"), QStringLiteral("lblDestinazioneMerceCitta"),
        QStringLiteral("SEGUE"),          QStringLiteral("txtTotaleLire")};
    return colonne;
}

// Names radice1 to radice5, for example AliquotaIva1 to AliquotaIva5.
QStringList numerate(const QString &radice)
{
    QStringList nomi;
    for (int k = 1; k <= 5; ++k)
        nomi << radice + QString::number(k);
    return nomi;
}

// The VAT summary amounts: money, and blank when zero.
const QStringList &importiRiepilogo()
{
    // Ten columns: ImponibileIva1 to 5, then ImportoIva1 to 5.
    static const QStringList colonne = numerate(QStringLiteral("ImponibileIva")) + numerate(QStringLiteral("ImportoIva"));
    return colonne;
}

const QStringList &aliquoteRiepilogo()
{
    static const QStringList colonne = numerate(QStringLiteral("AliquotaIva"));
    return colonne;
}

// The document totals: money, and "0,00" when zero.
const QStringList &totali()
{
    static const QStringList colonne{QStringLiteral("TotaleIvaEsclusa"), QStringLiteral("ImportoTotaleIva"),
                                     QStringLiteral("TotaleDocumento")};
    return colonne;
}

// What every page heading repeats: the customer block, the number's date.
const QStringList &ripetutiSuOgniPagina()
{
    static const QStringList colonne{QStringLiteral("Cliente"),         QStringLiteral("ClienteSecondaRiga"),
                                     QStringLiteral("Clienti.Indirizzo"), QStringLiteral("PartitaIva"),
                                     QStringLiteral("CodiceFiscale"),   QStringLiteral("DataDocumento"),
                                     QStringLiteral("DataF")};
    return colonne;
}

bool tra(const QStringList &nomi, const QString &nome)
{
    // Names match without regard to case, so a source column "quantita" still counts as a line
    // column.
    return nomi.contains(nome, Qt::CaseInsensitive);
}

// A zero ImponibileIva2 prints blank, while a zero TotaleDocumento still prints formatted. Rates
// are blanked at zero but not reformatted.
QString valoreUltimaPagina(const QString &colonna, const QString &valore)
{
    if (tra(importiRiepilogo(), colonna))
        return NascondiZero(FormattaImportoStampa(valore));
    if (tra(aliquoteRiepilogo(), colonna))
        return NascondiZero(valore);
    if (tra(totali(), colonna))
        return FormattaImportoStampa(valore);
    return valore;
}

QString totaleInLire(const QString &totaleDocumento)
{
    // A total that does not read as an amount leaves the lire field empty rather than printing a
    // wrong number.
    const auto totale = modFunzioniComuni::LeggiImporto(totaleDocumento);
    if (!totale)
        return {};
    return QLocale(QLocale::Italian, QLocale::Italy).toString(ImportoInLire(*totale));
}

} // namespace

int NumeroPagine(int righe, int righePerPagina)
{
    // Example: 25 rows at 10 a page give (25 + 9) / 10 = 3 pages. Zero rows still give one page,
    // so an empty document prints its heading once.
    if (righe <= righePerPagina)
        return 1;
    return (righe + righePerPagina - 1) / righePerPagina;
}

QString NascondiZero(const QString &testo)
{
    // Text that does not read as an amount stays as it is. An amount goes blank only when it holds
    // no digit from 1 to 9, so "0,00" goes blank and "10" stays.
    if (!modFunzioniComuni::LeggiImporto(testo))
        return testo;
    for (const QChar c : testo)
        if (c >= QLatin1Char('1') && c <= QLatin1Char('9'))
            return testo;
    return {};
}

qint64 ImportoInLire(Valuta importo)
{
    // Goes through SommaImporti so the multiplication by the rate runs in SommaImporti::Intero.
    return qint64(ImportoInLire(SommaImporti(importo)));
}

SommaImporti::Intero ImportoInLire(SommaImporti totale)
{
    using Intero = SommaImporti::Intero;
    constexpr Intero Divisore = Intero(Valuta::Scala) * 100;
    const Intero prodotto = totale.decimillesimi() * CambioLireCentesimi;
    Intero lire = prodotto / Divisore;
    const Intero resto = prodotto % Divisore;
    // Rounds half away from zero, on the remainder's absolute value. Example: 3 euros are 580881
    // hundredths of a lira, giving 5808 with 81/100 left over, which reaches half, so 5809 lire.
    if (2 * (resto < 0 ? -resto : resto) >= Divisore)
        lire += prodotto < 0 ? -1 : 1;
    return lire;
}

QString TestoImporto(Valuta importo)
{
    // Four decimals, then trailing zeros and a bare comma are stripped: 12,5000 gives 12,5 and
    // 12,0000 gives 12.
    QString testo = modFunzioniComuni::FormattaConModello(importo, QStringLiteral("0.0000"));
    while (testo.endsWith(QLatin1Char('0')))
        testo.chop(1);
    if (testo.endsWith(QLatin1Char(',')))
        testo.chop(1);
    return testo;
}

QString FormattaImportoStampa(const QString &testo)
{
    // Text that does not read as an amount passes through unchanged.
    const auto importo = modFunzioniComuni::LeggiImporto(testo);
    if (!importo)
        return testo;
    return modFunzioniComuni::FormattaConModello(*importo, QStringLiteral("#,##0.00"));
}

report::DatiReport CreaRecordsetStampa(const report::TabellaReport &documento, qint32 numeroDocumento,
                                       int numeroRegistro, const QString &cittaProvincia,
                                       const QString &destinazioneIndirizzo, const QString &destinazioneCitta,
                                       int righePerPagina, const DatiAzienda &azienda)
{
    // The source's columns split by name, each side in the source's order.
    QList<int> sorgentePagina, sorgenteRiga;
    QStringList nomiPagina = colonnePagina();
    // Each line row starts with its page number, so the child lines tie to their page row's IDdb.
    QStringList nomiRiga{QStringLiteral("IDdb")};
    for (int c = 0; c < documento.colonne().size(); ++c) {
        const QString &nome = documento.colonne().at(c);
        // Each source column goes to one side only. Named line columns go to the lines; every
        // other column follows the sixteen fixed page columns.
        if (tra(colonneRiga(), nome)) {
            sorgenteRiga << c;
            nomiRiga << nome;
        } else {
            sorgentePagina << c;
            nomiPagina << nome;
        }
    }

    report::DatiReport dati;
    dati.principale = report::TabellaReport(nomiPagina);
    const int pagine = NumeroPagine(documento.righe(), righePerPagina);
    // Advanced only by the line loop, so after page p it points at the first source row of page
    // p+1.
    int corrente = 0; // the source row the page starts with
    for (int p = 1; p <= pagine; ++p) {
        const bool ultima = p == pagine;
        const QString idPagina = QString::number(p);
        // Page values, TotaleDocumento included, are read from the first source row of the page.
        const QString totaleDocumento = documento.valore(corrente, QStringLiteral("TotaleDocumento"));
        // Only the last page leaves SEGUE empty and fills the lire total; each earlier page is
        // marked SEGUE and its lire field stays empty.
        QStringList pagina{idPagina,
                           QString::number(numeroDocumento),
                           QString::number(numeroRegistro),
                           azienda.RagioneSocialeRiga1,
                           azienda.RagioneSocialeRiga2,
                           azienda.Indirizzo,
                           azienda.Citta,
                           azienda.Fax,
                           azienda.Telefono,
                           azienda.Provincia,
                           azienda.PartitaIva,
                           cittaProvincia,
                           destinazioneIndirizzo,
                           destinazioneCitta,
                           ultima ? QString() : QStringLiteral("SEGUE"),
                           ultima ? totaleInLire(totaleDocumento) : QString()};
        for (const int c : sorgentePagina) {
            const QString &nome = documento.colonne().at(c);
            const QString valore = documento.valore(corrente, c);
            // The last page formats summary and totals. Earlier pages keep only the customer and
            // date columns and blank every other source column.
            if (ultima)
                pagina << valoreUltimaPagina(nome, valore);
            else
                pagina << (tra(ripetutiSuOgniPagina(), nome) ? valore : QString());
        }
        dati.principale.aggiungiRiga(pagina);

        report::TabellaReport righe(nomiRiga);
        // A page always gets righePerPagina lines; past the source's end a line holds only its
        // page number. Example: 25 rows at 10 a page give a third page of 5 real lines and 5
        // padding lines.
        for (int r = 0; r < righePerPagina; ++r, ++corrente) {
            QStringList riga{idPagina};
            if (corrente < documento.righe()) {
                for (const int c : sorgenteRiga) {
                    const QString valore = documento.valore(corrente, c);
                    // Unit price and line total are formatted as money first; then any line value
                    // that reads as a zero amount goes blank.
                    riga << NascondiZero(tra(importiRiga(), documento.colonne().at(c)) ? FormattaImportoStampa(valore)
                                                                                        : valore);
                }
            }
            righe.aggiungiRiga(riga);
        }
        // Child table p-1 holds the lines of page row p.
        dati.figli.push_back(std::move(righe));
    }
    return dati;
}

} // namespace modStampe
