#pragma once
// A stored warehouse load read back for the edit window, and the save of its edits: header
// rewritten, lines replaced, and every article's stock corrected for what changed, in one
// transaction.
#include "warehouse/data/CaricoMagazzino.h"

namespace magazzino {

struct CaricoEsistente {
    qint64 id = 0;          // IDMovimenti: a load is opened by its own identity
    qint32 numero = 0;
    qint64 anno = 0;
    QDate dataDocumento;
    QDate dataOperazione;
    qint32 idFornitore = 0;
    std::vector<RigaMagazzino> righe; // in IDRiga order, keyed "r" and their IDRiga

    // The load as the edit window hands it over when nothing was changed.
    CaricoDaRegistrare daRegistrare() const;
};

// The load `idMovimenti` with its lines; error 3021 when there is none. Database errors are thrown.
CaricoEsistente LeggiCarico(qint64 idMovimenti);

// The price before the discounts of a stored line (only the discounted price is stored): the one,
// to the cent, that the discounts bring back to the stored price; the nearest when none does.
Valuta PrezzoLordo(Valuta prezzoScontato, const ScontiInCascata &sconti);

// The checks of a new load, then in one transaction: the header rewritten (the load keeps its own
// year), and the lines replaced. The stored lines are read inside the transaction and paired with
// the edited ones by their IDRiga: a line kept on the same article moves its stock by the
// differences; a deleted line gives its quantity and value back; a line moved to another article
// is taken back from the old one and loaded on the new; a new line is loaded. False when a check
// refused it or an error undid everything (each shown).
bool RegistraModificheCarico(qint64 idMovimenti, const CaricoDaRegistrare &carico, QWidget *genitore = nullptr);

} // namespace magazzino
