#include "core/FiltriTasti.h"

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
int filtra(int KeyAscii, int ultimoLibero, QLatin1StringView ammessi)
{
    if (KeyAscii >= 0 && KeyAscii <= ultimoLibero)
        return KeyAscii;
    if (KeyAscii <= 0 || KeyAscii > 0xFF)
        return 0;
    return ammessi.contains(QLatin1Char(char(KeyAscii))) ? KeyAscii : 0;
}

constexpr QLatin1StringView Lettere("ABCDEFGHILMNOPQRSTUVZWYXK");
constexpr QLatin1StringView Cifre("1234567890");

} // namespace

int FiltroCodice(int KeyAscii)
{
    return filtra(KeyAscii, Spazio, QLatin1StringView("-()*/1234567890ABCDEFGHILMNOPQRSTUVZWYXK"));
}

int FiltroNumerico(int KeyAscii) { return filtra(KeyAscii, Spazio - 1, Cifre); }

int FiltroCifre(int KeyAscii) { return filtra(KeyAscii, Spazio - 1, Cifre); }

int FiltroData(int KeyAscii) { return filtra(KeyAscii, Spazio - 1, QLatin1StringView("1234567890/-.")); }

int FiltroImporto(int KeyAscii) { return filtra(KeyAscii, Spazio - 1, QLatin1StringView("-1234567890.,")); }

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
    return 0;
}

bool FuoriDalNumeroIntero(int KeyAscii)
{
    return KeyAscii == ',' || KeyAscii == '.' || KeyAscii == '-';
}

} // namespace modValidazioneCampi_Caratteri

namespace modMain {

int FiltraTasto(int KeyAscii, int Tipo)
{
    if (Tipo != TipoCifre)
        return KeyAscii;
    if (KeyAscii == Invio || KeyAscii == Backspace)
        return KeyAscii;
    return KeyAscii >= '0' && KeyAscii <= '9' ? KeyAscii : 0;
}

} // namespace modMain
