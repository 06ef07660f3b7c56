/*
 * Reads a stored load back for editing and saves the edits. LeggiCarico builds the header and the
 * lines, rebuilding each line's price before discounts with PrezzoLordo. RegistraModificheCarico
 * checks the load and reads its values, then runs scriviModifiche inside ScriviInTransazione.
 * scriviModifiche rewrites the header, reconciles each article's stock by pairing stored and
 * edited lines on IDRiga, and then replaces all stored lines. Every stock change is a read, a
 * change and a write of one article through GiacenzeArticoli.
 */
#include "warehouse/data/ModificaCarico.h"

#include "core/data/modMain.h"
#include "platform/db/DbError.h"
#include "documents/data/ScritturaInTransazione.h"
#include "documents/data/TestoData.h"
#include "platform/Errore.h"
#include "platform/db/Connection.h"
#include "platform/db/Query.h"
#include "platform/money/CalcoloRiga.h"

#include <cmath>
#include <map>

namespace magazzino {

namespace {

// These are the module and routine names passed with every error shown by the save.
const QString ModuloModifica = QStringLiteral("frmModificaMovimentiMagazzino");
const QString RoutineModifica = QStringLiteral("RegistraDocumento");

// The discount columns hold whole percentage points.
Percentuale percentuale(qint64 punti)
{
    return Percentuale::intera(punti);
}

// The stored lines of the load as they are now, by IDRiga.
std::map<qint64, RigaMagazzino> righeSalvate(db::Connection &connessione, qint64 idMovimenti)
{
    // The map is keyed and ordered by IDRiga, so the save can look a line up by its IDRiga and
    // LeggiCarico lists lines in that order.
    auto q = connessione.prepara(QStringLiteral(
        "SELECT IDRiga, IDArticolo, CodiceArticolo, Descrizione, Quantita, PrezzoUnitario, Sconto1, Sconto2, Sconto3, "
        "TotaleRiga, Aggiornato FROM MovimentiMagazzino_Dettagli WHERE IDMovimenti = ? ORDER BY IDRiga"));
    q.bind(1, idMovimenti);
    std::map<qint64, RigaMagazzino> righe;
    while (q.next()) {
        RigaMagazzino r;
        r.idRiga = q.intero(0);
        // For example, IDRiga 12 gives "r12". Once these lines are in the list model, nuovaChiave
        // skips numbers already taken, so new keys do not collide with them.
        r.chiave = QStringLiteral("r%1").arg(r.idRiga);
        r.idArticolo = q.intero(1);
        r.codice = q.testo(2);
        r.descrizione = q.testo(3);
        r.quantita = Quantita::daReale(q.reale(4));
        r.prezzoScontato = q.valuta(5);
        r.sconti = {percentuale(q.intero(6)), percentuale(q.intero(7)), percentuale(q.intero(8))};
        // Only the discounted price is stored, so the price before discounts is rebuilt from it.
        r.prezzo = PrezzoLordo(r.prezzoScontato, r.sconti);
        r.totale = q.valuta(9);
        r.aggiornato = q.testo(10);
        righe.emplace(r.idRiga, r);
    }
    return righe;
}

// Applies `cambia` to the stock of the article with that code and writes it back; the article's ID.
template <class Cambia>
qint64 cambiaGiacenza(GiacenzeArticoli &giacenze, const QString &codice, Cambia cambia)
{
    GiacenzaArticolo g = giacenze.leggi(codice);
    cambia(g);
    giacenze.scrivi(g);
    return giacenze.idLetto();
}

void scriviModifiche(db::Connection &connessione, qint64 id, const CaricoDaRegistrare &carico, const ValoriCarico &valori)
{
    const QDate &dataOperazione = valori.dataOperazione;
    // Read now, inside the transaction: what the stock holds of this load is what the rows say.
    std::map<qint64, RigaMagazzino> vecchie = righeSalvate(connessione, id);

    auto testata = connessione.prepara(QStringLiteral(
        "UPDATE MovimentiMagazzino SET NumeroDocumento = ?, DataDocumento = ?, DataOperazione = ?, IDFornitore = ?, "
        "NumeroDettagli = ? WHERE IDMovimenti = ?"));
    // The values follow the placeholders in order, with the id last for the WHERE clause. If no
    // single row was updated, the load is gone and the code throws before any stock is touched.
    testata.bindTutti({valori.numero, valori.dataDocumento, dataOperazione, carico.idFornitore, carico.numeroRighe(), id});
    if (testata.esegui() != 1)
        throw Errore(db::NessunRecord, QStringLiteral("Il movimento di magazzino non esiste piu'."));

    GiacenzeArticoli giacenze(connessione);
    // Stored lines no longer in the list give back what they had loaded.
    std::map<qint64, const RigaMagazzino *> nuoveSalvate;
    for (const RigaMagazzino &riga : carico.righe)
        if (riga.valida() && riga.idRiga != 0)
            nuoveSalvate.emplace(riga.idRiga, &riga);
    // Deleted lines are taken back before any edited or new line is applied.
    for (const auto &salvata : vecchie) {
        const RigaMagazzino &vecchia = salvata.second;
        if (!nuoveSalvate.count(salvata.first))
            cambiaGiacenza(giacenze, vecchia.codice, [&](GiacenzaArticolo &g) { StornaCarico(g, vecchia.movimento()); });
    }

    for (const RigaMagazzino &riga : carico.righe) {
        if (!riga.valida())
            continue;
        // A line with IDRiga 0, or with an IDRiga not among the stored ones, counts as new and is
        // loaded in full.
        const auto trovata = riga.idRiga != 0 ? vecchie.find(riga.idRiga) : vecchie.end();
        if (trovata == vecchie.end()) {
            cambiaGiacenza(giacenze, riga.codice,
                           [&](GiacenzaArticolo &g) { ApplicaCarico(g, riga.movimento(), dataOperazione); });
            continue;
        }
        const RigaMagazzino &vecchia = trovata->second;
        // The same article (its code in any case) moves by the differences; another one takes the
        // line over from the old article.
        const qint64 idNuovo = giacenze.idArticolo(riga.codice);
        // When the articles differ, the old article first gets its load taken back, and only then
        // is the new one loaded.
        if (idNuovo == giacenze.idArticolo(vecchia.codice)) {
            cambiaGiacenza(giacenze, riga.codice, [&](GiacenzaArticolo &g) {
                ApplicaDifferenza(g, vecchia.movimento(), riga.movimento(), dataOperazione);
            });
        } else {
            cambiaGiacenza(giacenze, vecchia.codice, [&](GiacenzaArticolo &g) { StornaCarico(g, vecchia.movimento()); });
            cambiaGiacenza(giacenze, riga.codice,
                           [&](GiacenzaArticolo &g) { ApplicaCarico(g, riga.movimento(), dataOperazione); });
        }
    }

    // This must come after the stock reconciliation, because the old lines were read before it.
    // The whole edited list is then written anew.
    auto cancella = connessione.prepara(QStringLiteral("DELETE FROM MovimentiMagazzino_Dettagli WHERE IDMovimenti = ?"));
    cancella.bind(1, id);
    cancella.esegui();
    ScriviRigheCarico(connessione, id, carico.righe);
}

} // namespace

// The factor is the product of one minus each discount's fraction; a single 10% discount gives
// 0.9, so 90.00 gives an estimate of 10000 cents. The estimate is tried, then the values one and
// two cents on either side. The first value that CalcoloRiga turns back into the stored price for
// quantity 1 is returned. A factor of zero or less cannot be inverted, so the discounted price
// itself is returned.
Valuta PrezzoLordo(Valuta prezzoScontato, const ScontiInCascata &sconti)
{
    double fattore = 1.0;
    for (const Percentuale &s : sconti)
        fattore *= 1.0 - double(s.centesimi()) / double(Percentuale::Scala * 100);
    if (fattore <= 0)
        return prezzoScontato;
    const qint64 stima = std::llround(prezzoScontato.comeDouble() / fattore * 100.0);
    for (qint64 scarto : {0, -1, 1, -2, 2}) {
        const Valuta lordo = Valuta::daCentesimi(stima + scarto);
        if (CalcoloRiga::Carico(lordo, Quantita::intera(1), sconti).prezzoScontato == prezzoScontato)
            return lordo;
    }
    return Valuta::daCentesimi(stima);
}

// The number and dates are turned into text as the window's values, and the lines are copied.
CaricoDaRegistrare CaricoEsistente::daRegistrare() const
{
    CaricoDaRegistrare c;
    c.numero = QString::number(numero);
    c.dataDocumento = documenti::TestoData(dataDocumento);
    c.dataOperazione = documenti::TestoData(dataOperazione);
    c.idFornitore = idFornitore;
    c.righe = righe;
    return c;
}

// This read uses the main connection outside any transaction; a missing load throws NessunRecord.
CaricoEsistente LeggiCarico(qint64 idMovimenti)
{
    db::Connection &connessione = modMain::ConnessioneDB();
    auto q = connessione.prepara(QStringLiteral(
        "SELECT IDMovimenti, NumeroDocumento, AnnoDocumento, DataDocumento, DataOperazione, IDFornitore "
        "FROM MovimentiMagazzino WHERE IDMovimenti = ?"));
    q.bind(1, idMovimenti);
    if (!q.next())
        throw Errore(db::NessunRecord, QStringLiteral("Nessun record corrente."));
    CaricoEsistente c;
    c.id = q.intero(0);
    c.numero = qint32(q.intero(1));
    c.anno = q.intero(2);
    c.dataDocumento = q.data(3);
    c.dataOperazione = q.data(4);
    c.idFornitore = qint32(q.intero(5));
    for (auto &salvata : righeSalvate(connessione, idMovimenti))
        c.righe.push_back(salvata.second);
    return c;
}

// An error while reading the values is shown as a cancelled operation and returns false before any
// write. The result is true only when the transaction returned a value.
bool RegistraModificheCarico(qint64 idMovimenti, const CaricoDaRegistrare &carico, QWidget *genitore)
{
    if (!ValidaCarico(carico, genitore))
        return false;
    ValoriCarico valori;
    try {
        valori = LeggiValoriCarico(carico);
    } catch (const Errore &errore) {
        documenti::MostraOperazioneAnnullata(false, errore, RoutineModifica, ModuloModifica, genitore);
        return false;
    }
    return documenti::ScriviInTransazione(
               modMain::ConnessioneDB(),
               [&](db::Connection &connessione) {
                   scriviModifiche(connessione, idMovimenti, carico, valori);
                   return true;
               },
               RoutineModifica, ModuloModifica, genitore)
        .has_value();
}

} // namespace magazzino
