/*
 * Builds number boxes on a FormaNumero with a number of decimals, a length and an optional
 * maximum. One factory makes money boxes with two decimals. The other makes whole numbers with no
 * decimals and an optional maximum. When a text is refused, the message is made from the form's
 * reason, the field's name and the text the box keeps.
 */
#include "core/CasellaImporto.h"

#include "core/data/FormaNumero.h"
#include "platform/money/FormatoImporti.h"
#include "platform/ui/ControlliFinestra.h"

namespace {

// Money and quantities are stored, and shown, to the cent.
constexpr int DecimaliImporto = 2;

} // namespace

CasellaImporto::CasellaImporto(int decimali, int lunghezza, std::optional<qint64> massimo, QWidget *genitore)
    : CasellaValore(std::make_unique<digitazione::FormaNumero>(decimali, lunghezza, massimo), false, genitore)
{
}

CasellaImporto *CasellaImporto::importo(QWidget *genitore, int lunghezza)
{
    return new CasellaImporto(DecimaliImporto, lunghezza, std::nullopt, genitore);
}

CasellaImporto *CasellaImporto::importo(QWidget *genitore, const QString &modello)
{
    // The length is the longest amount that the model allows.
    return importo(genitore, importi::LunghezzaMassimaImporto(modello));
}

CasellaImporto *CasellaImporto::numeroIntero(QWidget *genitore, std::optional<qint64> massimo)
{
    return new CasellaImporto(0, 0, massimo, genitore);
}

QString CasellaImporto::rifiutoLettura(const QString &testo) const
{
    // The cast holds because every constructor here gives the box a FormaNumero. An empty reason
    // means the text is accepted.
    const QString motivo = static_cast<const digitazione::FormaNumero &>(forma()).motivoNonValore(testo);
    if (motivo.isEmpty())
        return {};
    const QString nome = ui::nomeCampo(this);
    const QString resta = testoAssestato().isEmpty() ? QStringLiteral("Il campo resta vuoto.")
                                                     : QStringLiteral("Il campo resta \"%1\".").arg(testoAssestato());
    // For a field named Prezzo that keeps nothing, typing abc gives: Attenzione! Il campo "Prezzo"
    // non accetta "abc", then the reason, then "Il campo resta vuoto." on the next line.
    return QStringLiteral("Attenzione! Il campo%1 non accetta \"%2\": %3.\n%4")
        .arg(nome.isEmpty() ? QString() : QStringLiteral(" \"%1\"").arg(nome), testo, motivo, resta);
}
