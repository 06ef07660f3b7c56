/*
 * Defines the column sets of the two archive lists and turns a row's stored values into cell text.
 * colonneTutte and colonnePerCliente give, for a kind, each column's heading, key, width in twips,
 * alignment and the CampoArchivio it shows. testoCampo then formats that field of a row: dates as
 * dd/MM/yyyy, amounts through FormattaValuta, and the invoice reference in a long or short form.
 * Kind 1 lists show the transport reason and invoice reference; any other kind shows the two
 * amounts.
 */
#include "archive/data/RigaArchivio.h"

#include "core/data/modFunzioniComuni.h"

#include <QDate>

namespace archivio {

namespace {

// "dd/mm/yyyy" of a stored date; a text that is not a date is shown as it is.
QString dataVisibile(const QString &iso)
{
    // Only the first ten characters are parsed, so a stored value with a time part, such as
    // 2005-03-31T00:00:00, still shows as 31/03/2005.
    const QDate data = QDate::fromString(iso.left(10), Qt::ISODate);
    return data.isValid() ? data.toString(QStringLiteral("dd/MM/yyyy")) : iso;
}

QString importo(Valuta valore)
{
    return modFunzioniComuni::FormattaValuta(QVariant::fromValue(valore));
}

} // namespace

QString RigaArchivio::chiave() const
{
    // With flagS true and id 42 the key is sx42; with flagS false it is nx42.
    return (flagS ? QStringLiteral("sx") : QStringLiteral("nx")) + QString::number(id);
}

int RigaArchivio::mese() const
{
    // Same ten-character parse as the display. 2005-03-31 gives 3, while an empty or unparsable
    // text gives 0.
    const QDate giorno = QDate::fromString(data.left(10), Qt::ISODate);
    return giorno.isValid() ? giorno.month() : 0;
}

QList<ColonnaArchivio> colonneTutte(int tipo)
{
    using C = CampoArchivio;
    // Kind 1, the delivery notes, shows the reason and invoice reference in place of the amounts.
    if (tipo == 1)
        return {{QStringLiteral("Numero"), QStringLiteral("fNumero"), 800, false, C::Numero},
                {QStringLiteral("Data"), QStringLiteral("fData"), 1200, false, C::Data},
                {QStringLiteral("Cliente"), QStringLiteral("fCliente"), 2500, false, C::Cliente},
                {QStringLiteral("Causale"), QStringLiteral("fCausale"), 2000, false, C::Causale},
                {QStringLiteral("Rif. Fattura"), QStringLiteral("fEmessaFattura"), 1800, true, C::RiferimentoFattura}};
    // Every other number, including one outside 1 to 5, gets the amounts layout.
    return {{QStringLiteral("Numero"), QStringLiteral("fNumero"), 1000, false, C::Numero},
            {QStringLiteral("Data"), QStringLiteral("fData"), 1200, false, C::Data},
            {QStringLiteral("Cliente"), QStringLiteral("fCliente"), 2500, false, C::Cliente},
            {QStringLiteral("Imponibile"), QStringLiteral("fImponibile"), 1500, true, C::Imponibile},
            {QStringLiteral("IVA"), QStringLiteral("fImposta"), 1500, true, C::Imposta}};
}

QList<ColonnaArchivio> colonnePerCliente(int tipo)
{
    using C = CampoArchivio;
    // Unlike colonneTutte, neither of these layouts has a customer column.
    if (tipo == 1)
        return {{QStringLiteral("Numero"), QStringLiteral("fNumero"), 1000, false, C::Numero},
                {QStringLiteral("Data"), QStringLiteral("fData"), 1200, false, C::Data},
                {QStringLiteral("Casuale"), QStringLiteral("fCausale"), 1600, false, C::Causale},
                {QStringLiteral("Rif. Fattura"), QStringLiteral("fEmessaFattura"), 2200, true, C::RiferimentoFatturaBreve}};
    // The same two amounts as the all-documents list, so that a heading means one thing in both.
    return {{QStringLiteral("Numero"), QStringLiteral("fNumero"), 1000, false, C::Numero},
            {QStringLiteral("Data"), QStringLiteral("fData"), 1200, false, C::Data},
            {QStringLiteral("Imponibile"), QStringLiteral("fImponibile"), 1500, true, C::Imponibile},
            {QStringLiteral("IVA"), QStringLiteral("fImposta"), 1500, true, C::Imposta}};
}

QString testoCampo(const RigaArchivio &riga, CampoArchivio campo)
{
    switch (campo) {
    case CampoArchivio::Numero: return QString::number(riga.numero);
    case CampoArchivio::Data: return dataVisibile(riga.data);
    case CampoArchivio::Cliente: return riga.cliente;
    case CampoArchivio::Imponibile: return importo(riga.imponibile);
    case CampoArchivio::Imposta: return importo(riga.imposta);
    case CampoArchivio::Causale: return riga.causale;
    case CampoArchivio::RiferimentoFattura:
        // A single blank, not an empty string, marks a note no invoice took. Otherwise number 12
        // with date 2005-04-02 gives 12 - 02/04/2005.
        return riga.numeroFattura == 0 ? QStringLiteral(" ")
                                       : QString::number(riga.numeroFattura) + QStringLiteral(" - ") + dataVisibile(riga.dataFattura);
    case CampoArchivio::RiferimentoFatturaBreve:
        // The short form drops the date: 12, or a dash when numeroFattura is 0.
        return riga.numeroFattura == 0 ? QStringLiteral("-") : QString::number(riga.numeroFattura);
    }
    // Reached only for a value outside the enum, since every enumerator returns inside the switch.
    return {};
}

} // namespace archivio
