#pragma once
// The municipality search: finds rows of Comuni whose name, province or postcode begins with the
// text. Result: -1 nothing matches, the IDCodiceComune of the one match or of the row the user
// picks from the record pick list, -2 when the user picks none.
#include <QString>

class QWidget;

namespace db {
class Query;
}

namespace modRicercaComuni {

// Search kinds, in the order of the municipality window's search combo.
enum CampoRicerca : qint16 {
    CampoComune = 0,
    CampoProvincia = 1,
    CampoCap = 2,
};

// The statement of a search, bound and ready to run: IDCodiceComune, Comune, Provincia, Cap.
db::Query PreparaRicerca(const QString &Testo, qint16 Campo);

// `Testo` is used as typed: no trimming, no change of case; "%" and "_" act as wildcards.
qint32 RicercaComuni(const QString &Testo, qint16 Campo, QWidget *genitore = nullptr);

} // namespace modRicercaComuni
