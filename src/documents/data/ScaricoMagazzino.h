#pragma once
// The stock unload of a registered document: each article line takes its quantity out of its
// article's stock and records the sale. It is written in the document's own transaction, inside a
// savepoint: the document and its unload are stored together or not at all, and an unload that
// fails is undone alone while the document is stored, unless it failed because a stock value would
// leave what its column holds: then neither is stored.
#include "documents/data/RigaDettaglio.h"
#include "platform/Errore.h"

#include <QDate>
#include <QStringList>
#include <optional>
#include <vector>

class QWidget;

namespace db {
class Connection;
}

namespace documenti {

// What the unload did, for the messages shown once the document is stored.
struct EsitoScarico {
    bool eseguito = true;
    // Why the unload was undone, when it was.
    std::optional<Errore> errore;
    // The codes of lines that match no article (a service, a freight charge): no stock to move. Each
    // code once, in list order.
    QStringList codiciSenzaArticolo;
};

// Unloads every article line (descriptive lines are skipped), in list order: Carico and Giacenza
// lowered by the quantity to two decimals, Scarico raised by the quantity, ScaricoValore by the
// line total, CostoUltimo the line's unit price, DataUltimoScarico the document date. A line whose
// code matches no article is skipped and named in the result. Runs inside the caller's open
// transaction, in a savepoint: a database error undoes the unload alone and is given in the result;
// an amount beyond the range of its column (error 6, naming the article) undoes the unload and
// reaches the caller, whose transaction is then given up whole.
EsitoScarico ScaricaInTransazione(db::Connection &connessione, const std::vector<RigaDettaglio> &righe,
                                  const QDate &dataDocumento);

// The messages of an unload, shown after the transaction that held it was committed: the error
// that undid it, or the codes it skipped; nothing when it unloaded every line.
void MostraEsitoScarico(const EsitoScarico &esito, QWidget *genitore = nullptr);

// The unload in a transaction of its own on the program's connection, its messages shown after the
// commit. True when it was carried out.
bool ScaricaMagazzino(const std::vector<RigaDettaglio> &righe, const QDate &dataDocumento,
                      QWidget *genitore = nullptr);

} // namespace documenti
