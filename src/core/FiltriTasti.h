#pragma once
// Key filters of the constrained fields. Each takes the code of a typed character and returns the
// code to keep, or 0 to discard it. Codes below 32 (Backspace, Enter, Tab, Ctrl+letter) pass the
// six field filters so editing keys keep working. Letters must reach them already in upper case.

namespace modValidazioneCampi_Caratteri {

// Article codes: "-()*/", digits, the 25 letters (no J) and the blank.
int FiltroCodice(int KeyAscii);
// Whole numbers: digits only.
int FiltroNumerico(int KeyAscii);
// Digits only, as FiltroNumerico.
int FiltroCifre(int KeyAscii);
// Dates: digits and the date separators (platform/Separatori), "/", "-" and "." (a point dropped
// would make "5.3.2027" a date nobody typed).
int FiltroData(int KeyAscii);
// Signed amounts: digits, "-", "." and ",", wherever they are typed.
int FiltroImporto(int KeyAscii);
// Upper-case letters (25, no J) and the blank.
int FiltroLettere(int KeyAscii);

// The six filters by name, for the fields that pick one.
enum class TipoFiltro { Codice, Numerico, Cifre, Data, Importo, Lettere };
int Filtra(TipoFiltro tipo, int KeyAscii);

} // namespace modValidazioneCampi_Caratteri

namespace modMain {

// Character classes of FiltraTasto.
inline constexpr int TipoCifre = 2;

// With Tipo 2 only Enter, Backspace and the digits pass; every other code, control codes
// included, gives 0. Other classes restrict nothing.
int FiltraTasto(int KeyAscii, int Tipo);

} // namespace modMain
