/*
 * Stores, loads and checks an article's prices in ListiniPrezzi and its code in Articoli.
 * RegistraPrezziArticolo deletes the article's rows and inserts one row for each of the ten lists,
 * so every list ends with exactly one row. CaricaPrezziArticolo hands back both the rounded texts
 * and the exact stored values. A later save compares against those exact values so that an
 * untouched box keeps its full precision.
 */
#include "articles/data/PrezziArticolo.h"

#include "core/data/modFunzioniComuni.h"
#include "core/data/modMain.h"
#include "platform/Errore.h"
#include "platform/interaction/MessaggiErrore.h"

namespace modFunzioniComuni {

QString NomePrezzo(int indice)
{
    // Indexes are zero-based while lists are numbered from 1: index 2 gives "Prezzo del listino
    // 3".
    return QStringLiteral("Prezzo del listino %1").arg(indice + 1);
}

bool RegistraPrezziArticolo(qint64 IDArticolo, PrezziListini &txtEuro, const PrezziEsatti &caricati)
{
    try {
        auto &db = modMain::ConnessioneDB();
        // The insert loop always writes all ten lists, so the old rows are removed first rather
        // than updated.
        db.esegui(QStringLiteral("DELETE FROM ListiniPrezzi WHERE IDArticolo = ?"), {IDArticolo});
        auto inserisci =
            db.prepara(QStringLiteral("INSERT INTO ListiniPrezzi (IDArticolo, IDListino, Prezzo) VALUES (?, ?, ?)"));
        for (int i = 0; i < NumeroListini; ++i) {
            QString &testo = txtEuro[std::size_t(i)];
            if (testo.trimmed().isEmpty())
                testo = QStringLiteral("0,00");
            const auto &caricato = caricati[std::size_t(i)];
            // For example, a stored 12.3456 shows as "12,35". If the box still reads "12,35",
            // 12.3456 is written back. Any other text, or a list with nothing loaded, is parsed by
            // LeggiImporto.
            const auto prezzo =
                caricato && testo == FormattaConModello(*caricato, ModelloPrezzo) ? caricato : LeggiImporto(testo);
            // An empty result from parsing becomes error 13 naming the box. The catch below shows
            // it and returns false.
            if (!prezzo)
                throw TipoNonCorrispondente(NomePrezzo(i), testo);
            // The same prepared insert serves all ten lists, so riavvolgi is called before each
            // new binding.
            inserisci.riavvolgi();
            // Box i is list i + 1: box 0 is stored as IDListino 1.
            inserisci.bindTutti({IDArticolo, i + 1, *prezzo}).esegui();
        }
    } catch (const Errore &errore) {
        ui::mostraErrore(errore, QStringLiteral("modFunzioniComuni"), QStringLiteral("RegistraPrezziArticolo"));
        return false;
    }
    return true;
}

PrezziListini CaricaPrezziArticolo(qint64 IDArticolo, PrezziEsatti *esatti)
{
    PrezziListini prezzi;
    PrezziEsatti valori;
    auto riga = modMain::ConnessioneDB().prepara(
        QStringLiteral("SELECT IDListino, Prezzo FROM ListiniPrezzi WHERE IDArticolo = ?"));
    riga.bind(1, IDArticolo);
    while (riga.next()) {
        const qint64 listino = riga.intero(0);
        // Rows for lists outside 1..10, or with a NULL price, are skipped. That list keeps "" and
        // an empty optional.
        if (listino < 1 || listino > NumeroListini || riga.isNull(1))
            continue;
        // a price that is not a number must not be read as 0 and saved back so
        const auto tipo = riga.valore(1).metaType().id();
        if (tipo != QMetaType::LongLong && tipo != QMetaType::Double)
            throw Errore(Errore::TipoNonCorrispondente,
                         QStringLiteral("Tipo non corrispondente: il prezzo del listino %1 non e' un numero.").arg(listino));
        // List 3 lands at index 2 in both arrays.
        valori[std::size_t(listino - 1)] = riga.valuta(1);
        prezzi[std::size_t(listino - 1)] = FormattaConModello(riga.valuta(1), ModelloPrezzo);
    }
    if (esatti)
        *esatti = valori;
    return prezzi;
}

bool VerificaCodiceArticoloDuplicato(const QString &Codice, qint64 IDArticolo)
{
    auto conta = modMain::ConnessioneDB().prepara(
        QStringLiteral("SELECT COUNT(*) FROM Articoli WHERE CodiceMagazzino = ? AND IDArticolo <> ?"));
    conta.bindTutti({Codice, IDArticolo});
    // COUNT(*) always yields exactly one row, so next() is not checked.
    conta.next();
    return conta.intero(0) > 0;
}

} // namespace modFunzioniComuni
