#pragma once
// A warehouse load as the load windows hand it over, its checks, and the writing of its rows and of
// its articles' stock, shared by the registration and the save of an edited load.
#include "platform/db/Query.h"
#include "warehouse/data/RigaMagazzino.h"

#include <QDate>
#include <QString>
#include <optional>
#include <vector>

class QWidget;

namespace db {
class Connection;
}

namespace magazzino {

// The title of the load windows' messages about the whole load.
inline const QString TitoloGestione = QStringLiteral("Gestione Movimenti Magazzino");

struct CaricoDaRegistrare {
    QString numero;         // the supplier's document number, as typed
    QString dataDocumento;  // the supplier's document date, as typed (dd/mm/yyyy)
    QString dataOperazione; // the day the goods were loaded, as typed
    qint32 idFornitore = 0; // the supplier's IDCliente; 0 or below: none chosen
    std::vector<RigaMagazzino> righe;

    // Article lines: descriptive lines are not part of the load.
    int numeroRighe() const;
};

struct CaricoRegistrato {
    qint64 id = 0;      // IDMovimenti
    qint32 numero = 0;  // the number stored (the next free one after a Yes to the question)
};

// The checks before a load is written, in order; the first that fails is shown (information icon,
// "Gestione Movimenti Magazzino") and the answer is false. Dates must be real dates.
bool ValidaCarico(const CaricoDaRegistrare &carico, QWidget *genitore = nullptr);

// What the first check that fails is about, for the window to give the keyboard to its box.
enum class CampoCarico { Nessuno, Fornitore, Numero, DataDocumento, DataOperazione, Righe };
CampoCarico CampoDaCorreggere(const CaricoDaRegistrare &carico);

// The typed document number as a 32-bit number above 0; error 13 for anything else.
qint32 NumeroCarico(const QString &testo);

// True when no load of the working year has the number.
bool VerificaNumeroDocumento(qint32 numero);

// Checks, the number question, then header, lines and every line's article stock in one transaction.
// Nothing when a check refused it, the user answered No, or an error undid everything (each shown).
std::optional<CaricoRegistrato> RegistraCarico(const CaricoDaRegistrare &carico, QWidget *genitore = nullptr);

// The stock of the articles, found by code, read and written back with statements prepared once.
class GiacenzeArticoli
{
public:
    explicit GiacenzeArticoli(db::Connection &connessione);

    // The article whose CodiceMagazzino is `codice`, read now; error 3021 when there is none.
    GiacenzaArticolo leggi(const QString &codice);
    // Writes back the article last read with `leggi`.
    void scrivi(const GiacenzaArticolo &giacenza);
    // The IDArticolo of the article last read.
    qint64 idLetto() const { return m_idLetto; }
    // The IDArticolo of the article with that code (read now); error 3021 when there is none.
    qint64 idArticolo(const QString &codice)
    {
        leggi(codice);
        return m_idLetto;
    }

private:
    db::Query m_leggi;
    db::Query m_scrivi;
    qint64 m_idLetto = 0;
};

// The article lines of the load `idMovimenti` written in list order, each marked "S": it is in stock
// from this save on.
void ScriviRigheCarico(db::Connection &connessione, qint64 idMovimenti, const std::vector<RigaMagazzino> &righe);

// The typed number and dates as a number and dates; error 13 for any that is not.
struct ValoriCarico {
    qint32 numero = 0;
    QDate dataDocumento;
    QDate dataOperazione;
};
ValoriCarico LeggiValoriCarico(const CaricoDaRegistrare &carico);

} // namespace magazzino
