/*
 * Each field filter hands codes up to its free limit straight back and gives 0 for anything
 * outside 1..255. It keeps the remaining codes only when the character is in the filter's own
 * list. FiltraTasto is a separate digits-only check.
 */
#include "core/FiltriTasti.h"

#include "platform/Separatori.h"

#include <QString>

namespace {
constexpr int Spazio = 32;
constexpr int Invio = 13;
constexpr int Backspace = 8;
} // namespace

namespace modValidazioneCampi_Caratteri {

namespace {

// Keeps the key when its character is in `ammessi` (exact comparison: "a" is not "A").
// Codes up to `ultimoLibero` pass unchanged.
int filtra(int KeyAscii, int ultimoLibero, QStringView ammessi)
{
    // Example: FiltroNumerico passes Backspace (8) and Tab (9) here. FiltroCodice and
    // FiltroLettere also pass the blank (32), which is their free limit.
    if (KeyAscii >= 0 && KeyAscii <= ultimoLibero)
        return KeyAscii;
    // Negative codes and anything past 255 give 0, so a character outside Latin-1 never reaches
    // the list.
    if (KeyAscii <= 0 || KeyAscii > 0xFF)
        return 0;
    return ammessi.contains(QChar(char16_t(KeyAscii))) ? KeyAscii : 0;
}

constexpr QStringView Lettere = u"ABCDEFGHILMNOPQRSTUVZWYXK";
constexpr QStringView Cifre = u"1234567890";

} // namespace

int FiltroCodice(int KeyAscii)
{
    return filtra(KeyAscii, Spazio, u"-()*/1234567890ABCDEFGHILMNOPQRSTUVZWYXK");
}

int FiltroNumerico(int KeyAscii) { return filtra(KeyAscii, Spazio - 1, Cifre); }

int FiltroCifre(int KeyAscii) { return filtra(KeyAscii, Spazio - 1, Cifre); }

int FiltroData(int KeyAscii)
{
    // The list is built once, on the first call, from the separators as they are then.
    static const QString ammessi = Cifre.toString().append(separatori::Data);
    return filtra(KeyAscii, Spazio - 1, ammessi);
}

int FiltroImporto(int KeyAscii)
{
    // Minus, thousands and decimal separators are kept wherever they are typed; how many there
    // are, and where, is not looked at here.
    static const QString ammessi = Cifre.toString() + separatori::Meno + separatori::Migliaia + separatori::Decimali;
    return filtra(KeyAscii, Spazio - 1, ammessi);
}

int FiltroLettere(int KeyAscii) { return filtra(KeyAscii, Spazio, Lettere); }

int Filtra(TipoFiltro tipo, int KeyAscii)
{
    switch (tipo) {
    case TipoFiltro::Codice: return FiltroCodice(KeyAscii);
    case TipoFiltro::Numerico: return FiltroNumerico(KeyAscii);
    case TipoFiltro::Cifre: return FiltroCifre(KeyAscii);
    case TipoFiltro::Data: return FiltroData(KeyAscii);
    case TipoFiltro::Importo: return FiltroImporto(KeyAscii);
    case TipoFiltro::Lettere: return FiltroLettere(KeyAscii);
    }
    // Reached only by a value outside the six enumerators, which is refused.
    return 0;
}

} // namespace modValidazioneCampi_Caratteri

namespace modMain {

int FiltraTasto(int KeyAscii, int Tipo)
{
    if (Tipo != TipoCifre)
        return KeyAscii;
    // Enter (13) and Backspace (8) are the only control codes this check lets through.
    if (KeyAscii == Invio || KeyAscii == Backspace)
        return KeyAscii;
    return KeyAscii >= '0' && KeyAscii <= '9' ? KeyAscii : 0;
}

} // namespace modMain
