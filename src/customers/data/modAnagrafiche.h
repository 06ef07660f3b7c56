#pragma once
// The duplicate tests the entry cards run before appending: the comparison is the database's own,
// without regard to case or accents, on the texts exactly as typed. Errors are thrown.
#include <QString>

class QWidget;

namespace modAnagrafiche {

// A customer or supplier with this name, address and town is already stored.
bool VerificaClienteEsistente(const QString &Cliente, const QString &Indirizzo, const QString &Citta);

// A municipality with this name, province and postcode is already stored.
bool VerificaComuneEsistente(const QString &Comune, const QString &Provincia, const QString &Cap);

// Name, province and postcode all filled (blanks alone count as missing); otherwise the message
// "Attenzione. Mancano alcuni dati essenziali!" of the municipality windows.
bool ControllaDatiEssenzialiComune(const QString &Comune, const QString &Provincia, const QString &Cap,
                                   QWidget *genitore = nullptr);

} // namespace modAnagrafiche
