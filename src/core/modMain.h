#pragma once
// Program-wide state and the shared routines of the application core.
#include "platform/db/Connection.h"

#include <QString>
#include <memory>

class clsTabellaCodiciIVA;

namespace modMain {

// Full path of the database file in use.
extern QString PercorsoDB;
// The working year as decimal digits ("0" until a year has been opened).
extern QString AnnoRiferimento;
// Whether the logo window shows the logo with a shadow frame.
extern bool Ombreggiatura;
// The one in-memory VAT table, made at start-up.
extern std::unique_ptr<clsTabellaCodiciIVA> TabellaIVA;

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
int ProssimoNumeroDocumento(const QString &tabella, int numeroRegistro);
// Next progressive number of a warehouse load in the working year.
int ProssimoNumeroMovimento(const QString &tabella);

// The company's texts printed on every document (first row of DatiAzienda).
struct DatiAzienda {
    QString RagioneSocialeRiga1;
    QString RagioneSocialeRiga2;
    QString Indirizzo;
    QString Citta;
    QString Provincia;
    QString Telefono;
    QString Fax;
    QString PartitaIva;
};
extern DatiAzienda DatiAziendaGlobali;
void LeggiDatiAzienda();

} // namespace modMain
