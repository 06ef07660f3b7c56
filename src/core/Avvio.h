#pragma once
// The start-up procedure: from the settings to the main window on screen.
#include <QString>
#include <optional>

namespace modMain {

// The windows start-up shows; the program's own are in FinestreAvvioReali, tests put fakes in.
class FinestreAvvio
{
public:
    virtual ~FinestreAvvio() = default;
    // Modal; returns once the splash has closed.
    virtual void mostraSplash() = 0;
    // The new-archive window for the first year, modal: the year created, none when the user refused.
    virtual std::optional<int> creaPrimoArchivio() = 0;
    // Before the database file at `percorsoDatabase` is opened, each time one is tried: what the
    // program does beside it first (an operation on it that a stop cut short finished or undone,
    // and said; the leftovers cleared).
    virtual void primaDellApertura(const QString &percorsoDatabase) = 0;
    // Creates the main window (its load handler runs) with its caption and first status panel.
    virtual void preparaPrincipale(const QString &titolo, const QString &pannelloAnno) = 0;
    virtual void mostraPrincipale() = 0;
};

enum class EsitoAvvio { Avviato, Terminato };

// Runs every step of start-up; Terminato when the program must end (a message has said why).
EsitoAvvio Main(FinestreAvvio &finestre);

void SalvaImpostazioniAvvio();
void LeggiImpostazioniDocumenti();
void CreaCartelle();
// The database path to try: the saved one, the default file, or the user's choice; "" after a cancel.
QString LeggiPercorsoDB();
// Asks the user for the database file; "" (after the closing message) when none was chosen.
QString ChiediPercorsoDB();

} // namespace modMain
