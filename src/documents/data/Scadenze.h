#pragma once
// The instalments of a document from its payment mode: how many, their due dates and their
// amounts. Pure functions over the payment-mode row; the grid and the writers take the result.
#include "documents/data/ModalitaPagamento.h"
#include "platform/money/Valuta.h"

#include <QDate>
#include <optional>
#include <vector>

namespace documenti {

struct Scadenza {
    QDate data;                  // invalid: the instalment has no due date (and is not stored)
    std::optional<Valuta> avere; // register 1 books here
    std::optional<Valuta> dare;  // every other register here
    bool saldato = false;        // paid: only the user ticks it
    QDate dataPagamento;         // invalid: unpaid

    bool operator==(const Scadenza &) const = default;
};

// The offsets of GG-1 to GG-6 that are set and not 0; at least 1 (also with no row at all).
int NumeroRate(const std::optional<ModalitaPagamento> &modalita);

// Due date of instalment `rata` (1 to 6): the offset at that position added to the base date
// (the document date, or the last day of its month). Taken by position: an earlier NULL or 0
// does not move the later offsets. Invalid when there is no row or the offset is NULL.
QDate DataScadenza(const std::optional<ModalitaPagamento> &modalita, const QDate &dataDocumento, int rata);

// When the due date of instalment `rata` falls outside the dates the program stores (an offset
// however large, even beyond any date): the text the schedule shows in its place, "oltre il
// 31/12/9999" or "prima del 01/01/0001". Nothing when it has no due date or one the program stores.
std::optional<QString> ScadenzaFuoriDate(const std::optional<ModalitaPagamento> &modalita, const QDate &dataDocumento,
                                         int rata);

// NumeroRate instalments with their due dates and the total shared among them: each the total
// (to the cent) divided by the count, rounded half away from zero to the cent, and the last one
// the remainder, so that they add up to the total exactly (negative totals alike).
std::vector<Scadenza> GeneraScadenze(const std::optional<ModalitaPagamento> &modalita, const QDate &dataDocumento,
                                     int numeroRegistro, Valuta totale);

// GeneraScadenze for a writer that stores the instalments with no schedule shown: refused as a
// whole, naming the instalment, when one would have no due date (its offset empty: Errore 13) or
// one outside the dates the program stores (Errore Overflow, with its offset), rather than stored
// without it.
std::vector<Scadenza> GeneraScadenzeDaRegistrare(const std::optional<ModalitaPagamento> &modalita,
                                                 const QDate &dataDocumento, int numeroRegistro, Valuta totale);

} // namespace documenti
