#include "articles/data/modModalitaPagamento.h"

#include "core/data/modMain.h"

namespace modModalitaPagamento {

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
