#include "documents/DataInDigitazione.h"

#include "platform/ui/TastoDigitato.h"

#include <QKeyEvent>
#include <QLineEdit>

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
    if (!digitato) {
        // Deleting, or pasting, goes on as in a text box, from what the box shows.
        m_parte.reset();
        return false;
    }
    digitaSullaParte(tasto.text());
    return true;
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

void DataInDigitazione::digitaSullaParte(const QString &caratteri)
{
    for (const QChar carattere : caratteri)
        m_parte->digita(carattere);
    // Put in as typed (through the line's own checks, into its undo), not set by the program.
    m_testo->selectAll();
    m_testo->insert(m_parte->testo());
    m_testo->setCursorPosition(m_parte->cursore());
    if (!m_parte->suUnaParte())
        m_parte.reset();
}
