#include "articles/data/modAggiornamentoListino.h"

#include "core/data/Impostazioni.h"
#include "core/data/modMain.h"
#include "platform/Errore.h"
#include "platform/TestiPiuLunghi.h"
#include "platform/db/Connection.h"
#include "platform/db/Query.h"
#include "platform/db/Transazione.h"

#include <algorithm>

namespace modAggiornamentoListino {

ArticoliListino CaricaArticoliListino(const RicercaArticoliListino &ricerca)
{
    // The rows are read in key order, then put in the order of the index on the main description,
    // which the database keeps by its collation (those without one first, equal ones by ID):
    // stepping through that index costs a tenth of sorting a hundred thousand descriptions, by the
    // database through the collation (ORDER BY on the join) or here.
    QString sql = QStringLiteral(
        "SELECT Articoli.IDArticolo, Articoli.CodiceMagazzino, Articoli.DescrizionePrincipale, ListiniPrezzi.Prezzo, "
        "TabellaCodiciIva.AliquotaIva FROM TabellaCodiciIva INNER JOIN (Articoli INNER JOIN ListiniPrezzi ON "
        "Articoli.IDArticolo = ListiniPrezzi.IDArticolo) ON TabellaCodiciIva.IDCodiceIva = Articoli.IDCodiceIva "
        "WHERE ListiniPrezzi.IDListino = ?");
    switch (ricerca.filtro) {
    case FiltroArticoli::Nessuno: break;
    case FiltroArticoli::CodiceArticolo: sql += QStringLiteral(" AND Articoli.CodiceMagazzino LIKE ?"); break;
    case FiltroArticoli::Descrizione: sql += QStringLiteral(" AND Articoli.DescrizionePrincipale LIKE ?"); break;
    }
    sql += QStringLiteral(" ORDER BY ListiniPrezzi.IDArticolo");

    db::Connection &connessione = modMain::ConnessioneDB();
    auto query = connessione.prepara(sql);
    query.bind(1, ricerca.IDListino);
    if (ricerca.filtro != FiltroArticoli::Nessuno)
        query.bind(2, ricerca.testo);
    ArticoliListino articoli;
    TestiPiuLunghi codiciPiuLunghi;
    while (query.next()) {
        const QByteArrayView codice = query.testoUtf8(1);
        codiciPiuLunghi.considera(qsizetype(articoli.m_id.size()), codice.size());
        articoli.m_id.push_back(query.intero(0));
        articoli.m_codici.aggiungi(codice);
        articoli.m_descrizioni.aggiungi(query.testoUtf8(2));
        articoli.m_prezzi.push_back(query.valuta(3).decimillesimi());
        articoli.m_aliquote.push_back(int(query.intero(4)));
    }
    const std::vector<qint64> &id = articoli.m_id;
    std::vector<int> &ordine = articoli.m_ordine;
    ordine.reserve(id.size());
    std::vector<bool> messe(id.size(), false);
    auto perDescrizione =
        connessione.prepara(QStringLiteral("SELECT IDArticolo FROM Articoli ORDER BY DescrizionePrincipale, IDArticolo"));
    while (perDescrizione.next()) {
        const qint64 articolo = perDescrizione.intero(0);
        const auto trovato = std::lower_bound(id.begin(), id.end(), articolo);
        if (trovato == id.end() || *trovato != articolo)
            continue; // not in this list, or filtered out
        const auto riga = std::size_t(trovato - id.begin());
        messe[riga] = true;
        ordine.push_back(int(riga));
    }
    // A row the second reading did not meet (an article another program changed in between) goes
    // last rather than missing.
    for (std::size_t riga = 0; riga < id.size(); ++riga)
        if (!messe[riga])
            ordine.push_back(int(riga));
    for (const qsizetype letta : codiciPiuLunghi.righe())
        articoli.m_codiciPiuLunghi.push_back(int(std::find(ordine.begin(), ordine.end(), int(letta)) - ordine.begin()));
    return articoli;
}

SommaImporti PrezzoIvaInclusa(Valuta prezzo, int aliquotaIva)
{
    using Intero = SommaImporti::Intero;
    const Intero prodotto = Intero(prezzo.decimillesimi()) * (100 + aliquotaIva);
    Intero quoziente = prodotto / 100;
    const Intero resto = prodotto % 100;
    if (2 * (resto < 0 ? -resto : resto) >= 100)
        quoziente += prodotto < 0 ? -1 : 1;
    return SommaImporti::daDecimillesimi(quoziente);
}

QString MotivoRifiuto(int righe, int righeSpuntate, const QString &percentuale, Variazione variazione)
{
    if (righe == 0 || righeSpuntate == 0)
        return QStringLiteral("Non è stato indicato alcun articolo al quale aggiornare il prezzo");
    const qint64 valore = Val(percentuale);
    if (valore < 1)
        return QStringLiteral("Attenzione! La percentuale di variazione non è valida.");
    // A larger cut would make the prices negative.
    if (variazione == Variazione::Riduzione && valore > 100)
        return QStringLiteral("Attenzione! La riduzione di prezzo non può superare il 100%.");
    return {};
}

void AggiornaPrezziListino(int IDListino, const std::vector<qint64> &articoli, Variazione variazione, int percentuale)
{
    const Percentuale variazionePercentuale =
        Percentuale::intera(variazione == Variazione::Maggiorazione ? percentuale : -percentuale);
    db::Connection &connessione = modMain::ConnessioneDB();
    db::Transazione transazione(connessione);
    auto leggi = connessione.prepara(
        QStringLiteral("SELECT Prezzo FROM ListiniPrezzi WHERE IDArticolo = ? AND IDListino = ?"));
    auto scrivi = connessione.prepara(
        QStringLiteral("UPDATE ListiniPrezzi SET Prezzo = ? WHERE IDArticolo = ? AND IDListino = ?"));
    // In key order the rows are met page after page, not in the list's order by description.
    std::vector<qint64> ordinati = articoli;
    std::sort(ordinati.begin(), ordinati.end());
    for (const qint64 articolo : ordinati) {
        leggi.bindTutti({articolo, IDListino});
        // An article gone from the list meanwhile, or without a price, is left as it is.
        const bool daVariare = leggi.next() && !leggi.isNull(0);
        const Valuta prezzo = daVariare ? leggi.valuta(0) : Valuta();
        leggi.riavvolgi();
        if (!daVariare)
            continue;
        Valuta nuovo;
        try {
            nuovo = prezzo.variataDi(variazionePercentuale);
        } catch (const Errore &errore) {
            if (errore.numero() != Errore::Overflow)
                throw;
            auto codice = connessione.prepara(QStringLiteral("SELECT CodiceMagazzino FROM Articoli WHERE IDArticolo = ?"));
            codice.bind(1, articolo);
            throw PrezzoFuoriLimite{codice.next() ? codice.testo(0) : QString::number(articolo)};
        }
        scrivi.riavvolgi();
        scrivi.bindTutti({nuovo, articolo, IDListino}).esegui();
    }
    transazione.conferma();
}

} // namespace modAggiornamentoListino
