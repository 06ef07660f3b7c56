#pragma once
// The print routines the windows call: each prepares its data (printing/data) and shows it in its
// layout's preview. Nothing is shown when the preparation told the user why it cannot print.
#include "printing/data/PreparazioneStampa.h"

#include <QString>
#include <optional>

namespace report {
class DocumentoReport;
}

namespace modStampe {

void StampaDDT(qint32 numeroDocumento, int numeroRegistro);
void StampaFatturaImmediata(qint32 numeroDocumento, int numeroRegistro);
void StampaFatturaProforma(qint32 numeroDocumento, int numeroRegistro);
// `titolo` "NOTA DI CREDITO" or "NOTA DI DEBITO" replaces the heading; empty keeps "FATTURA".
void StampaFatturaDifferita(qint32 numeroDocumento, int numeroRegistro, const QString &titolo);
// The print of a document kind as the entry window numbers them (1 delivery note, 2 invoice,
// 3 pro-forma, 4 credit note, 5 debit note); any other kind prints nothing. `daBolle`: an invoice
// made from delivery notes, printed as a deferred invoice.
void StampaDocumento(int tipoDocumento, qint32 numeroDocumento, int numeroRegistro, bool daBolle = false);
void StampaListino(int idListino, int ordine, const QString &campo, const QString &testo, const QString &titolo);
// The price list's data and heading applied to `listino` (an instance of arptListinovb), not shown;
// false, after telling the user, when no article matches.
bool PreparaListino(report::DocumentoReport &listino, int idListino, int ordine, const QString &campo, const QString &testo,
                    const QString &titolo);
// The customer list reuses its one preview; every supplier list opens a further one.
void StampaElencoClienti();
void StampaElencoFornitori();

// Applies a preparation to the layout's one instance and shows its preview.
void MostraStampa(const PreparazioneStampa &stampa);
// The same onto a given instance (the supplier list opens a further one each time), or onto a
// document drawn without a window (a PDF, an image).
void ApplicaStampa(report::DocumentoReport &report, const PreparazioneStampa &stampa);

} // namespace modStampe
