/*
 * Checks payment-mode edits against the database. A day count must fit within the span of storable
 * dates. Deleting is refused for the placeholder row, for the last real mode, and for a mode that
 * customers, invoices, delivery notes or pro formas refer to. Each check returns the message to
 * show, or an empty string.
 */
#include "articles/data/modModalitaPagamento.h"

#include "core/data/modMain.h"
#include "platform/db/DateMemorizzabili.h"

namespace modModalitaPagamento {

qint64 GiorniMassimi()
{
    return db::PrimaDataMemorizzabile().daysTo(db::UltimaDataMemorizzabile());
}

QString MotivoGiorniRifiutati(const QString &colonna, qint64 giorni)
{
    // GiorniMassimi is the number of days from the first storable date to the last. A count up to
    // it, added to the first date, still gives a storable date.
    if (giorni >= 0 && giorni <= GiorniMassimi())
        return {};
    const QString ammessi = QStringLiteral("La colonna %1 accetta un numero di giorni da 0 a %2: ").arg(colonna).arg(GiorniMassimi());
    if (giorni < 0)
        return ammessi + QStringLiteral("una rata non scade prima della data da cui si contano i giorni.");
    return ammessi + QStringLiteral("con %1 giorni la scadenza cadrebbe oltre il %2, l'ultima data che il programma "
                                    "registra.")
                         .arg(giorni)
                         .arg(db::UltimaDataMemorizzabile().toString(QStringLiteral("dd/MM/yyyy")));
}

QString MotivoNonEliminabile(qint64 IDModalitaPagamento)
{
    if (IDModalitaPagamento == IDSegnaposto)
        return QStringLiteral("Questa riga è riservata allo scadenzario e non può essere eliminata.");
    db::Connection &connessione = modMain::ConnessioneDB();
    auto altre = connessione.prepara(
        QStringLiteral("SELECT COUNT(*) FROM ModalitaPagamento WHERE IDModalitaPagamento NOT IN (?, ?)"));
    altre.bindTutti({IDModalitaPagamento, IDSegnaposto});
    if (altre.next() && altre.intero(0) == 0)
        return QStringLiteral("Deve esistere almeno una modalità di pagamento: l'ultima non può essere eliminata.");
    auto usata = connessione.prepara(QStringLiteral(
        "SELECT EXISTS (SELECT 1 FROM Clienti WHERE IDpagamento = ?1) "
        "OR EXISTS (SELECT 1 FROM Fatture WHERE IDmodalitaPagamento = ?1) "
        "OR EXISTS (SELECT 1 FROM Bolle WHERE IDmodalitaPagamento = ?1) "
        "OR EXISTS (SELECT 1 FROM Proforma WHERE IDmodalitaPagamento = ?1)"));
    usata.bind(1, IDModalitaPagamento);
    if (usata.next() && usata.intero(0) != 0)
        return QStringLiteral("La modalità di pagamento è utilizzata da clienti o documenti e non può essere eliminata.");
    return {};
}

} // namespace modModalitaPagamento
