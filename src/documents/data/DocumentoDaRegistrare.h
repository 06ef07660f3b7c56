#pragma once
// Everything the entry window registers of a new document, gathered from its fields: the header,
// the lines and the instalments. The writer takes it as it is; the window fills it.
#include "documents/data/CausaleBolla.h"
#include "documents/data/RigaDettaglio.h"
#include "documents/data/Scadenze.h"
#include "documents/data/TipoDocumento.h"
#include "documents/data/clsCalcoli.h"
#include "platform/money/Valuta.h"

#include <QDate>
#include <QString>
#include <vector>

namespace documenti {

struct DocumentoDaRegistrare {
    TipoDocumento tipo = TipoDocumento::Fattura;
    qint32 numero = 0;     // as typed; the writer may take the next one instead
    int registro = 1;
    QDate data;
    qint32 idCliente = 0;
    qint64 idDestinazione = 0; // 0: the customer's own address
    QString modalitaPagamento;   // the description
    qint64 idModalitaPagamento = 0;
    QString spedizioneAMezzo;
    QString porto;
    QString vettore;
    QString peso;
    QString colliAspetto;
    qint64 colliNumero = 0;
    double sconto = 0;           // the hidden general discount, always 0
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
};

} // namespace documenti
