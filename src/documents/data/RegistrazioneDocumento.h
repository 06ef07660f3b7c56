#pragma once
// Registration of a new document: the checks, the number, and header, lines and instalments
// written in one transaction. Every message goes through the dialog service.
#include "documents/data/DocumentoDaRegistrare.h"
#include "documents/data/ScaricoMagazzino.h"

#include "platform/db/Parametro.h"

#include <QStringList>
#include <optional>

class Errore;
class QWidget;

namespace db {
class Connection;
}

namespace documenti {

struct DocumentoRegistrato {
    qint32 numero = 0; // the number it was registered with (the next free one after a Yes)
    int registro = 0;
    qint64 id = 0;     // IDFattura or IDBolla
    // The stock unload stored with the document, when it asked for one: its messages are the
    // caller's to show, after the document's own.
    EsitoScarico scarico;
};

// The three checks of a document before registering, in order; the first failing one is shown
// (title "Emissione documento") and false returned.
bool ValidaDocumento(const DocumentoDaRegistrare &documento, QWidget *genitore = nullptr);

// Validates, checks the number (asking whether to take the next one when it is taken) and writes
// the document, and its stock unload when it asks for one, in one transaction. Nothing when a check refused it, the user answered No, or an
// error rolled everything back (each shown). The window does not process events meanwhile.
std::optional<DocumentoRegistrato> RegistraDocumento(const DocumentoDaRegistrare &documento,
                                                     QWidget *genitore = nullptr);

// "INSERT INTO tabella (colonne) VALUES (?, ...)": one placeholder per column; names from fixed lists only.
QString SqlInserimento(const QString &tabella, const QStringList &colonne);

// The header columns of the five VAT groups, five per group in group order, as the tables spell them,
// and their values from a summary.
QStringList ColonneRiepilogoIva();
std::vector<db::Parametro> ValoriRiepilogoIva(const RiepilogoIva &riepilogo);

// The lines of the document `id` appended to the line table of its kind, in list order.
void ScriviRighe(db::Connection &connessione, const DatiTipoDocumento &dati, const std::vector<RigaDettaglio> &righe,
                 qint64 id);

// The instalments of the document `id` appended to the schedule; those without a due date are skipped.
void ScriviScadenze(db::Connection &connessione, qint64 id, int registro, const std::vector<Scadenza> &scadenze);

// The box of a save undone by an error: "Attenzione! Operazione annullata ..." once the transaction
// was open, "Errore n." when it had not started.
void MostraOperazioneAnnullata(bool transazioneAperta, const Errore &errore, const QString &routine,
                               const QString &modulo, QWidget *genitore);

} // namespace documenti
