#pragma once
// Everything the entry window registers of a new document, gathered from its fields: the header,
// the lines and the instalments. The writer takes it as it is; the window fills it.
#include "documents/data/CausaleBolla.h"
#include "documents/data/RigaDettaglio.h"
#include "documents/data/Scadenze.h"
#include "documents/data/TestataDocumento.h"
#include "documents/data/TipoDocumento.h"
#include "documents/data/clsCalcoli.h"
#include "platform/money/Valuta.h"

#include <QString>
#include <vector>

namespace documenti {

struct DocumentoDaRegistrare {
    TipoDocumento tipo = TipoDocumento::Fattura;
    qint32 numero = 0;     // as typed; the writer may take the next one instead
    int registro = 1;
    TestataDocumento testata;    // the general discount is hidden here: always 0
    // The totals as shown: the writer stores them to the cent.
    Valuta totaleDocumento;
    Valuta importoTotaleIva;
    Valuta totaleIvaEsclusa;
    RiepilogoIva riepilogo{};    // the five VAT slots, as the calculator left them
    QString noteGeneriche;
    QString noteEsenzioneIva;
    int numeroDettagli = 0;      // article lines at the last totals refresh
    CausaleBolla causale;        // delivery notes; the other kinds keep "Vendita"
    std::vector<RigaDettaglio> righe;
    std::vector<Scadenza> scadenze; // the schedule grid's rows; stored for kinds with instalments
    // The entry window's documents take their article lines out of stock, in the same transaction.
    bool scaricaMagazzino = false;
};

} // namespace documenti
