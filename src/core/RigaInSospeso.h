#pragma once
// A line left under modification when its document is registered or saved: what was typed into the
// line fields and not yet applied with the line's "Aggiorna" is never dropped without a word.
#include <QString>

class QWidget;

// What the line editing of a window offers to the question.
class ModificaRigaInCorso
{
public:
    virtual ~ModificaRigaInCorso() = default;
    // A line is under modification ("Aggiorna" and "Annulla" shown).
    virtual bool rigaInModifica() const = 0;
    // The line fields hold something else than the line under modification as the list shows it.
    virtual bool rigaCambiata() const = 0;
    // The line's "Aggiorna": it stays under modification when its checks refuse it.
    virtual void AggiornaDettaglio() = 0;
    // The line's "Annulla": the list keeps the line as it was.
    virtual void AnnullaModificaDettaglio() = 0;
};

// Before a registration or a save; true when it may go on. A line under modification whose fields
// still hold it is let go. One that was changed asks, Yes/No/Cancel with the question icon under
// `titolo`: Yes applies the change (the save goes on once the line passed its checks), No lets the
// change go, Cancel goes back to the window as it was.
bool RigaInSospesoRisolta(ModificaRigaInCorso &righe, const QString &titolo, QWidget *finestra);
