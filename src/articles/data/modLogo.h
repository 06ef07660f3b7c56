#pragma once
// The company logo that printed documents carry: one file in the program's "logo" folder, and
// the shadow-frame option of the logo window.
#include <QString>

namespace modLogo {

// The program folder + "/logo/logo.gif".
QString PercorsoLogo();

// Puts a copy of `nuovo` in place of the logo, when it is a picture read as immagini::LeggiFileImmagine
// reads it. The copy is written beside the logo under a temporary name and then renamed over it, so
// a failure leaves the previous logo whole; failures throw Errore.
void SostituisciLogo(const QString &nuovo);

// Deletes the logo file; a logo already gone is no failure, one that stays throws Errore.
void EliminaLogo();

// Remembers the shadow-frame option for this run and the next ones (Documenti/Ombreggiatura).
void SalvaOmbreggiatura(bool ombreggiatura);

} // namespace modLogo
