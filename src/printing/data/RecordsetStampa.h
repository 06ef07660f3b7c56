#pragma once
// The paged data of the four document layouts: one main row per printed page (company, customer
// and document heading; totals only on the last page) and, under each, exactly as many child rows
// as a page holds (the page's lines, then blank rows). Paging is decided here, not by the engine.
#include "core/data/DatiAzienda.h"
#include "platform/money/SommaImporti.h"
#include "platform/money/Valuta.h"
#include "platform/report/data/TabellaReport.h"

#include <QString>

namespace modStampe {

// Lines per page of the document layouts; the immediate invoice's foot is taller.
constexpr int RighePerPagina = 39;
constexpr int RighePerPaginaFatturaImmediata = 33;

// 1 for up to one full page (0 rows included), otherwise the pages the rows fill, rounded up.
int NumeroPagine(int righe, int righePerPagina);

// The empty text for a number (Italian form) whose value is zero ("0", "0,00", "000"); any other
// text unchanged ("0,50", "***", "").
QString NascondiZero(const QString &testo);

// An amount in whole lire at 1936,27 lire to the euro, half away from zero, computed on the
// ten-thousandths exactly.
qint64 ImportoInLire(Valuta importo);
// The same for a total of many amounts, whose lire may not fit 64 bits.
SommaImporti::Intero ImportoInLire(SommaImporti totale);

// The text of an amount as the source rows carry it and the printed form of such a text
// ("#,##0.00", Italian); a text that is not an amount prints unchanged, the empty text as empty.
QString TestoImporto(Valuta importo);
QString FormattaImportoStampa(const QString &testo);

// Builds the pages from `documento`, the flat rows of one document query (one row per line, the
// header, customer and destination columns repeated, named as the query names them). The three
// texts are printed unchanged on every page; `azienda` fills the company heading.
report::DatiReport CreaRecordsetStampa(const report::TabellaReport &documento, qint32 numeroDocumento,
                                       int numeroRegistro, const QString &cittaProvincia,
                                       const QString &destinazioneIndirizzo, const QString &destinazioneCitta,
                                       int righePerPagina, const DatiAzienda &azienda);

} // namespace modStampe
