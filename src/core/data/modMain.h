#pragma once
// The program-wide routines of the application core, as thin functions over the program context.
#include "core/data/ContestoProgramma.h"

#include <QString>

namespace modMain {

// The folder of the program's executable (tests point it elsewhere).
QString CartellaProgramma();
void ImpostaCartellaProgramma(const QString &cartella);
QString TestoVersione();            // "4.0.12"
QString TitoloFinestraPrincipale(); // "Quorvel Ver.4.0.12 Anno: 2005"
QString TestoPannelloAnno();        // "Gestione anno 2005"

// The one database connection. Throws when it is not open.
db::Connection &ConnessioneDB();
bool ConnessioneAperta();
void ApriConnessione(const QString &percorso);
void ChiudiConnessione();
void ControllaEuroFix();
void FirForOneEuro();

// Next free number of a document sequence: table "Fatture", "Bolle" or "Proforma", working year and register.
// After 2147483647, the highest number, error 6 with a message that says so.
int ProssimoNumeroDocumento(const QString &tabella, int numeroRegistro);
// Next progressive number of a warehouse load in the working year; after 2147483647 error 6.
int ProssimoNumeroMovimento(const QString &tabella);

// Reloads the company data of the context from the open file.
void LeggiDatiAzienda();

} // namespace modMain
