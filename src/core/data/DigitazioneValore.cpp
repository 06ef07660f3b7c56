/*
 * Applies the typing rules of the header for any Forma. Each key goes through digitaCarattere,
 * which chooses between filling a part selected alone, beginning a whole value, or inserting as a
 * text box does. digita then asks the Forma whether the result can still become a value, and
 * refuses otherwise. Three things carry over between calls: the settled value, whether a typing is
 * under way, and the part being typed over. That part stays in use only while the box's text and
 * caret are exactly what the last key left.
 */
#include "core/data/DigitazioneValore.h"

#include "platform/Separatori.h"

namespace digitazione {

void Digitazione::assesta(const QString &valore)
{
    m_assestato = valore;
    m_inCorso = false;
    m_parte.reset();
}

std::optional<Parte> Digitazione::parteSelezionata(const Stato &stato) const
{
    // A selection of the whole text is not a part, so a key typed over it begins a whole value.
    if (!stato.selezione() || (stato.inizio() == 0 && stato.fine() == stato.testo.size()))
        return std::nullopt;
    for (const Parte &parte : m_forma.parti(stato.testo))
        if (parte.lunghezza > 0 && parte.inizio == stato.inizio() && parte.inizio + parte.lunghezza == stato.fine())
            return parte;
    return std::nullopt;
}

std::optional<Parte> Digitazione::parteA(const QString &testo, int posizione) const
{
    for (const Parte &parte : m_forma.parti(testo))
        if (parte.lunghezza > 0 && parte.inizio <= posizione && posizione <= parte.inizio + parte.lunghezza)
            return parte;
    return std::nullopt;
}

Stato Digitazione::digitaCarattere(const Stato &stato, QChar carattere)
{
    QString testo = stato.testo;
    int cursore = 0;
    // Typing goes on over the part only if nothing has moved since the last key: same text, same
    // caret, no selection. Example: in "05/03/2027" with "03" selected, '1' gives "05/1/2027" with
    // the caret at 4; then '2' replaces the one typed digit at 3 with "12", giving "05/12/2027".
    const bool sullaParte = m_parte && !stato.selezione() && stato.testo == m_parte->lasciato.testo &&
                            stato.cursore == m_parte->lasciato.cursore;
    if (sullaParte) {
        if (separatori::cifra(carattere)) {
            // The part takes the digit, or the value refuses it (a third digit in the day).
            testo.replace(m_parte->inizio, m_parte->digitato.size(), m_parte->digitato + carattere);
            m_parte->digitato += carattere;
            cursore = m_parte->inizio + int(m_parte->digitato.size());
        } else {
            // A separator: the digits typed over the part begin a whole value.
            testo = m_parte->digitato + carattere;
            cursore = int(testo.size());
            m_parte.reset();
        }
    } else {
        m_parte.reset();
        // Only a digit types over a selected part; a separator over it follows the other branches.
        const std::optional<Parte> parte = separatori::cifra(carattere) ? parteSelezionata(stato) : std::nullopt;
        if (parte) {
            testo.replace(parte->inizio, parte->lunghezza, carattere);
            cursore = parte->inizio + 1;
            m_parte = SullaParte{parte->inizio, QString(carattere), {}};
        } else if (!m_inCorso) {
            // The first key of a typing, anywhere but over a part: a whole value begins.
            testo = carattere;
            cursore = 1;
        } else {
            // The typing has already begun, so the key replaces the selection, or goes in at the
            // caret, as in a text box.
            testo.replace(stato.inizio(), stato.fine() - stato.inizio(), carattere);
            cursore = stato.inizio() + 1;
        }
    }
    m_inCorso = true;
    const Stato dopo{testo, cursore, cursore};
    // Recording what this key left is what lets the next key check, in sullaParte, that it
    // continues the same part.
    if (m_parte)
        m_parte->lasciato = dopo;
    return dopo;
}

Esito Digitazione::digita(const Stato &stato, const QString &caratteri)
{
    Stato ora = stato;
    bool cambiato = false;
    for (const QChar carattere : caratteri) {
        // Characters the Forma does not keep are dropped silently and count as no change.
        if (!m_forma.carattere(carattere))
            continue;
        const Stato dopo = digitaCarattere(ora, carattere);
        // One impossible result refuses the whole input: the keys already applied in this call are
        // lost, and the settled value comes back.
        if (const QString motivo = m_forma.impossibile(dopo.testo); !motivo.isEmpty())
            return rifiuta(motivo);
        ora = dopo;
        cambiato = true;
    }
    // Invariato when every character was dropped.
    return {cambiato ? Esito::Cambiato : Esito::Invariato, ora, {}};
}

Esito Digitazione::incolla(const Stato &stato, const QString &testo)
{
    const QString valore = testo.trimmed();
    if (valore.isEmpty())
        return {Esito::Invariato, stato, {}};
    for (const QChar carattere : valore)
        if (!m_forma.carattere(carattere))
            return rifiuta(QStringLiteral("contiene caratteri che il campo non accetta"));
    if (const QString motivo = m_forma.impossibile(valore); !motivo.isEmpty())
        return rifiuta(motivo);
    m_parte.reset();
    m_inCorso = true;
    return {Esito::Cambiato, Stato{valore, int(valore.size()), int(valore.size())}, {}};
}

void Digitazione::modificato()
{
    m_inCorso = true;
    m_parte.reset();
}

// Without a typing there is nothing to undo. With one, the settled value is restored and the
// typing state cleared.
std::optional<Stato> Digitazione::annulla()
{
    if (!m_inCorso)
        return std::nullopt;
    assesta(m_assestato);
    return Stato::tuttoSelezionato(m_assestato);
}

// A stepped value counts as settled, so the next key begins a new whole value.
std::optional<Stato> Digitazione::passo(const Stato &stato, int passi)
{
    const std::optional<Stato> dopo = m_forma.passo(stato, passi);
    if (dopo)
        assesta(dopo->testo);
    return dopo;
}

// The settled value is settled again, which clears the typing in progress and the part, before it
// is shown all selected.
Esito Digitazione::rifiuta(const QString &motivo)
{
    assesta(m_assestato);
    return {Esito::Rifiutato, Stato::tuttoSelezionato(m_assestato), motivo};
}

} // namespace digitazione
