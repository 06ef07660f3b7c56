#pragma once
// The warehouse tests' fixture: suppliers, a customer, articles with no stock yet, and two loads
// already stored (number 7 of 2005 and number 40 of 2004), opened as the program's database with
// 2005 as the working year.
#include "support/AmbienteFinestre.h"

#include "core/data/ContestoProgramma.h"
#include "platform/money/CalcoloRiga.h"
#include "warehouse/data/RigaMagazzino.h"

namespace testmagazzino {

inline const QString DatiMagazzino = QStringLiteral(
    "INSERT INTO Clienti (IDCliente, Cliente, Tipo) VALUES (10, 'ROSSI FORNITURE', 'F'), (11, 'ROSATI SRL', 'F'), "
    "(12, 'BIANCHI SPA', 'F'), (1, 'ROSSI MARIO', 'C');"
    "INSERT INTO Articoli (IDArticolo, CodiceMagazzino, DescrizionePrincipale, UnitaMisura, IDCodiceIva, CostoUltimo) "
    "VALUES (1, 'VITE10', 'Vite zincata 10', 'Pz', 1, 0), (2, 'D''ANGOLO', 'Angolare', 'Pz', 1, 0), "
    "(3, 'DADO', 'Dado M8', 'Kg', 1, 4500);"
    "INSERT INTO MovimentiMagazzino (IDMovimenti, NumeroDocumento, AnnoDocumento, DataDocumento, DataOperazione, "
    "IDFornitore, NumeroDettagli) VALUES (1, 7, 2005, '2005-01-02', '2005-01-03', 10, 0), "
    "(2, 40, 2004, '2004-05-02', '2004-05-03', 11, 0);");

// The stock columns of every article, in IDArticolo order.
inline const QString StockArticoli = QStringLiteral(
    "SELECT CodiceMagazzino, DataUltimoCarico, CostoUltimo, CostoMedio, Carico, Giacenza, CaricoValore "
    "FROM Articoli ORDER BY IDArticolo");

class AmbienteMagazzino : public testsupport::AmbienteFinestre
{
public:
    explicit AmbienteMagazzino(const QString &righe = {}) : AmbienteFinestre(DatiMagazzino + righe)
    {
        contesto().caricaDati();
        contesto().annoRiferimento = QStringLiteral("2005");
    }
};

// An article line as the window makes it from its fields: price and discounts computed as there.
inline magazzino::RigaMagazzino rigaCarico(const QString &chiave, const QString &codice, qint64 idArticolo,
                                           const QString &descrizione, qint64 millesimi, qint64 centesimi,
                                           const ScontiInCascata &sconti = {})
{
    magazzino::RigaMagazzino r;
    r.chiave = chiave;
    r.codice = codice;
    r.idArticolo = idArticolo;
    r.descrizione = descrizione;
    r.quantita = Quantita::daMillesimi(millesimi);
    r.prezzo = Valuta::daCentesimi(centesimi);
    r.sconti = sconti;
    const auto calcolo = CalcoloRiga::Carico(r.prezzo, r.quantita, sconti);
    r.prezzoScontato = calcolo.prezzoScontato;
    r.totale = calcolo.totale;
    return r;
}

inline magazzino::RigaMagazzino rigaDescrittiva(const QString &chiave, const QString &descrizione)
{
    magazzino::RigaMagazzino r;
    r.chiave = chiave;
    r.idArticolo = magazzino::RigaMagazzino::Descrittiva;
    r.codice = QStringLiteral("***");
    r.descrizione = descrizione;
    return r;
}

inline ScontiInCascata sconti(int s1, int s2, int s3)
{
    return {Percentuale::intera(s1), Percentuale::intera(s2), Percentuale::intera(s3)};
}

} // namespace testmagazzino
