#pragma once
// The heading of the price list: the list's name line and the logo. "lstlogo.gif" is the price
// list's own picture and moves the title band to its right; without it "logo.gif" serves, and the
// band stays where the layout puts it, with the picture below it so that the title stays in sight.
#include "platform/report/data/LayoutReport.h"
#include "printing/data/PreparazioneStampa.h"

#include <QRect>
#include <QString>
#include <vector>

namespace modStampe {

// Where the layout puts the title band `Shape1` and its label `Label1` (twips): the picture moves
// them relative to that.
struct GeometriaIntestazioneListino {
    QRect banda;
    QRect titolo;
};

// Where the price-list layout `layout` puts them (section "H"); an ErroreReport when it lacks them.
GeometriaIntestazioneListino LeggiGeometriaIntestazioneListino(report::LayoutReport layout);

// The program folder + "/logo/lstlogo.gif".
QString PercorsoLogoListino();

// The changes to the section "H" of the price-list layout for the list `descrizioneListino` under
// the title `titolo` (the caption `lblTitolo` has at that point). A logo file that cannot be read as
// a picture is left out (the firm's logo serves when the list's own cannot), after one message.
std::vector<ImpostazioneControllo> ImpostaIntestazioneListino(const QString &descrizioneListino, const QString &titolo,
                                                              const GeometriaIntestazioneListino &layout);

} // namespace modStampe
