/*
 * Builds and runs the customer and supplier search over Clienti. PreparaRicerca checks the table
 * and the kind, picks one fixed condition and binds the typed text to it. RicercaClientiFornitori
 * hands that statement to RicercaConSelezione::Esegui with the five columns the pick list shows.
 */
#include "customers/modRicercaClientiFornitori.h"

#include "core/data/modMain.h"
#include "core/RicercaConSelezione.h"
#include "platform/Errore.h"
#include "platform/db/Query.h"
#include "platform/db/RicercaPerInizio.h"

namespace modRicercaClientiFornitori {

namespace {
constexpr int ArgomentoNonValido = 5;
}

db::Query PreparaRicerca(qint16 Tabella, const QString &Testo, qint16 Campo, const QString &TipoAnagrafica)
{
    // Any table but 0 is refused with error 5 before a statement is prepared.
    if (Tabella != 0)
        throw Errore(ArgomentoNonValido, QStringLiteral("Chiamata di routine o argomento non validi: tabella %1.").arg(Tabella));

    // Fixed conditions only: the text reaches SQL as a bound value.
    // The name is a "begins with" search that the name's unique index serves.
    const db::CondizioneInizio nome = db::iniziaCon(QStringLiteral("Cliente"), Testo);
    QString condizione;
    // Each kind adds exactly one condition. A kind outside 0 to 4 throws error 5, so no statement
    // is built without one.
    switch (Campo) {
    case CampoNome:
        // The Tipo pattern follows the name's begins-with condition, so its placeholder comes
        // after the name's own.
        condizione = nome.sql + QStringLiteral(" AND Tipo LIKE ?");
        break;
    case CampoTelefono:
        condizione = QStringLiteral("Telefono LIKE ?");
        break;
    case CampoPartitaIva:
        condizione = QStringLiteral("PartitaIva LIKE ?");
        break;
    case CampoCodiceFiscale:
        condizione = QStringLiteral("CodiceFiscale LIKE ?");
        break;
    case CampoIndirizzo:
        condizione = QStringLiteral("Indirizzo LIKE ?");
        break;
    default:
        throw Errore(ArgomentoNonValido, QStringLiteral("Chiamata di routine o argomento non validi: campo %1.").arg(Campo));
    }

    auto query = modMain::ConnessioneDB().prepara(
        QStringLiteral("SELECT IDCliente, Cliente, Telefono, PartitaIva, CodiceFiscale, Indirizzo, Tipo FROM Clienti WHERE ") +
        condizione);
    const QString percento = QStringLiteral("%");
    // lega binds the name's values, and the kind's pattern goes to the position it returns: "C"
    // becomes "%C%", while "" becomes "%%", which any Tipo text matches. The other kinds have one
    // placeholder at 1, so "Via" becomes "%Via%".
    if (Campo == CampoNome)
        query.bind(nome.lega(query), percento + TipoAnagrafica + percento);
    else
        query.bind(1, percento + Testo + percento);
    return query;
}

qint32 RicercaClientiFornitori(qint16 Tabella, const QString &Testo, qint16 Campo, const QString &TipoAnagrafica,
                               QWidget *genitore)
{
    auto query = PreparaRicerca(Tabella, Testo, Campo, TipoAnagrafica);
    // Each entry is a heading, a number and the statement's column it shows, 1 Cliente to 5
    // Indirizzo. IDCliente and Tipo are not listed.
    return RicercaConSelezione::Esegui(query,
                                       {{QStringLiteral("Nome/Ragione sociale"), 25, 1},
                                        {QStringLiteral("Telefono"), 10, 2},
                                        {QStringLiteral("Partita I.V.A."), 15, 3},
                                        {QStringLiteral("Codice Fiscale"), 15, 4},
                                        {QStringLiteral("Indirizzo"), 20, 5}},
                                       genitore);
}

} // namespace modRicercaClientiFornitori
