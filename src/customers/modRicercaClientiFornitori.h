#pragma once
// The customer and supplier search: finds rows of Clienti by name, telephone, VAT number, tax
// code or address. Result: -1 nothing matches, the IDCliente of the one match or of the row the
// user picks from the record pick list, -2 when the user picks none.
#include "core/frmSelezioneRecord.h"

#include <QString>

class QWidget;

namespace db {
class Query;
}

namespace modRicercaClientiFornitori {

// Search kinds, in the order of the customer card's search combo.
enum CampoRicerca : qint16 {
    CampoNome = 0,          // name begins with the text, of the given kind only
    CampoTelefono = 1,      // the other four contain the text, customers and suppliers alike
    CampoPartitaIva = 2,
    CampoCodiceFiscale = 3,
    CampoIndirizzo = 4,
};

// The statement of a search, bound and ready to run: IDcliente, Cliente, Telefono, PartitaIva,
// CodiceFiscale, Indirizzo, Tipo. `TipoAnagrafica` ("C", "F", or "" for both) restricts only the
// name search; each caller passes its own. `Tabella` 0 (Clienti) is the only table.
db::Query PreparaRicerca(qint16 Tabella, const QString &Testo, qint16 Campo, const QString &TipoAnagrafica);

// `Testo` is used as typed: no trimming, no change of case; "%" and "_" act as wildcards.
qint32 RicercaClientiFornitori(qint16 Tabella, const QString &Testo, qint16 Campo, const QString &TipoAnagrafica,
                               QWidget *genitore = nullptr);

} // namespace modRicercaClientiFornitori
