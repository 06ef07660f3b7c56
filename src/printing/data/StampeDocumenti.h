#pragma once
// The data side of the four document prints: the document of a number and register in the working
// year, read with its customer, goods destination and lines, paged, with the layout's variable
// texts (logo, register, title). Nothing when the document cannot be printed: the user has then
// been told why, and no empty preview follows.
#include "printing/data/PreparazioneStampa.h"

#include <QString>
#include <optional>

namespace modStampe {

// Delivery note: its lines but the "***F" ones (those print on invoices only).
std::optional<PreparazioneStampa> PreparaStampaDDT(qint32 numero, int registro);
// Invoice, with its transport block; the preview is modal.
std::optional<PreparazioneStampa> PreparaStampaFatturaImmediata(qint32 numero, int registro);
// Pro-forma quote.
std::optional<PreparazioneStampa> PreparaStampaFatturaProforma(qint32 numero, int registro);
// Deferred invoice, credit note or debit note: a non-empty `titolo` ("NOTA DI CREDITO") replaces
// the layout's heading "FATTURA".
std::optional<PreparazioneStampa> PreparaStampaFatturaDifferita(qint32 numero, int registro, const QString &titolo);

} // namespace modStampe
