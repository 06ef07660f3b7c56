#include "documents/DataInDigitazione.h"

#include "platform/ui/TastoDigitato.h"

#include <QKeyEvent>
#include <QLineEdit>

bool DataInDigitazione::cambiaIlTesto(const QKeyEvent &tasto)
{
    return ui::tastoDigitato(tasto) || tasto.key() == Qt::Key_Delete || tasto.key() == Qt::Key_Backspace ||
           tasto.matches(QKeySequence::Paste) || tasto.matches(QKeySequence::Cut);
}

bool DataInDigitazione::primaDelTasto(const QKeyEvent &tasto)
{
    const bool digitato = ui::tastoDigitato(tasto);
    if (!m_inCorso) {
        m_inCorso = true;
        const int inizio = m_testo->hasSelectedText() ? m_testo->selectionStart() : m_testo->cursorPosition();
        if (digitato)
            m_parte = documenti::DigitazioneSuUnaParte::sopra(m_testo->text(), inizio, int(m_testo->selectedText().size()));
        // A date typed or pasted anywhere else is the whole date: the box's is replaced by it.
        if (!m_parte && (digitato || tasto.matches(QKeySequence::Paste)))
            m_testo->selectAll();
    }
    if (!m_parte)
        return false;
    if (digitato) {
        bool presi = true;
        for (const QChar carattere : tasto.text())
            presi = presi && m_parte->digita(carattere);
        if (presi) {
            mostra(m_parte->testo(), m_parte->cursore());
            return true;
        }
        // A whole date is being typed, from the digits typed over the part on: the box takes the key
        // after them, as it takes every key of a whole date.
        mostra(m_parte->digitato(), int(m_parte->digitato().size()));
    }
    // Deleting, or pasting, goes on as in a text box, from what the box shows.
    m_parte.reset();
    return false;
}

void DataInDigitazione::iniziaSulTutto()
{
    m_inCorso = true;
    m_parte.reset();
    m_testo->selectAll();
}

void DataInDigitazione::termina()
{
    m_inCorso = false;
    m_parte.reset();
}

void DataInDigitazione::mostra(const QString &testo, int cursore)
{
    // Put in as typed (through the line's own checks, into its undo), not set by the program.
    m_testo->selectAll();
    m_testo->insert(testo);
    m_testo->setCursorPosition(cursore);
}
