/*
 * Builds one warehouse load to register. The context is opened on the database and its data
 * loaded, then a supplier and the first articles are read from it. Each line is priced through
 * CalcoloRiga::Carico, so its discounted price and total come from the same routine the load's own
 * lines use. A missing supplier or too few articles gives an empty result; errors from the opening
 * are not caught here.
 */
#include "support/CaricoDiProva.h"

#include "core/data/ContestoProgramma.h"
#include "core/data/modMain.h"
#include "platform/db/Query.h"
#include "platform/money/CalcoloRiga.h"

#include <cstdio>

std::optional<magazzino::CaricoDaRegistrare> apriConCaricoDiProva(const QString &database, int numeroRighe,
                                                                  qint32 numero)
{
    // Opened and loaded first: both queries below read through the connection that
    // modMain::ConnessioneDB() gives.
    contesto().apri(database);
    contesto().caricaDati();
    contesto().annoRiferimento = QStringLiteral("2025");
    magazzino::CaricoDaRegistrare c;
    c.numero = QString::number(numero);
    c.dataDocumento = QStringLiteral("15/06/2025");
    c.dataOperazione = QStringLiteral("15/06/2025");
    // Tipo 'F' selects suppliers, and ordering by IDCliente with LIMIT 1 takes the lowest id, so
    // every call on the same copy picks the same supplier.
    auto fornitore = modMain::ConnessioneDB().prepara(
        QStringLiteral("SELECT IDCliente FROM Clienti WHERE Tipo = 'F' ORDER BY IDCliente LIMIT 1"));
    if (!fornitore.next()) {
        std::fprintf(stderr, "the database holds no supplier\n");
        return std::nullopt;
    }
    c.idFornitore = qint32(fornitore.intero(0));
    auto articoli = modMain::ConnessioneDB().prepara(QStringLiteral(
        "SELECT IDArticolo, CodiceMagazzino, DescrizionePrincipale FROM Articoli ORDER BY IDArticolo LIMIT ?"));
    // The LIMIT is bound to numeroRighe, so a database with fewer articles yields fewer rows; the
    // size check after the loop catches that.
    articoli.bind(1, numeroRighe);
    const ScontiInCascata sconti{Percentuale::intera(10), Percentuale(), Percentuale()};
    while (articoli.next()) {
        magazzino::RigaMagazzino r;
        // Taken from the size before the push, so the keys run r1, r2, and so on.
        r.chiave = QStringLiteral("r%1").arg(c.righe.size() + 1);
        r.idArticolo = articoli.intero(0);
        r.codice = articoli.testo(1);
        r.descrizione = articoli.testo(2);
        r.quantita = Quantita::intera(3);
        r.prezzo = Valuta::daCentesimi(250);
        r.sconti = sconti;
        const auto calcolo = CalcoloRiga::Carico(r.prezzo, r.quantita, sconti);
        r.prezzoScontato = calcolo.prezzoScontato;
        r.totale = calcolo.totale;
        c.righe.push_back(r);
    }
    // Fewer rows than asked means the database had too few articles, so no partial load is
    // returned.
    if (int(c.righe.size()) < numeroRighe) {
        std::fprintf(stderr, "the database holds %zu articles: %d are needed\n", c.righe.size(), numeroRighe);
        return std::nullopt;
    }
    return c;
}
