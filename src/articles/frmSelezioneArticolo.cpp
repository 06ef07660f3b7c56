/*
 * An article selection window built on FinestraSelezione and bound to
 * contesto().idArticoloSelezionato, with six columns. An event filter on every child turns a plain
 * Enter into Command1_Click(0), wherever the focus is.
 */
#include "articles/frmSelezioneArticolo.h"

#include "articles/modRicercaArticolo.h"
#include "core/data/ContestoProgramma.h"
#include "platform/ui/Twips.h"

#include <QKeyEvent>

frmSelezioneArticolo::frmSelezioneArticolo(QWidget *genitore)
    : FinestraSelezione(contesto().idArticoloSelezionato, QStringLiteral("Seleziona articolo"), genitore)
{
    setObjectName(QStringLiteral("frmSelezioneArticolo"));
    resize(ui::dimensioneTwip(11000, 5400));
    // shares of the list's width: together more than the whole, so the list scrolls sideways
    aggiungiColonna(QStringLiteral("Cod.Articolo"), 13);
    aggiungiColonna(QStringLiteral("Cod.Barre"), 13);
    aggiungiColonna(QStringLiteral("Cod.Fornitore"), 13);
    aggiungiColonna(QStringLiteral("Descrizione"), 25);
    aggiungiColonna(QStringLiteral("Descrizione Secondaria"), 25);
    aggiungiColonna(QStringLiteral("Note"), 25);
    // The window sees every key before its controls do.
    for (QWidget *figlio : findChildren<QWidget *>())
        figlio->installEventFilter(this);
}

bool frmSelezioneArticolo::eventFilter(QObject *oggetto, QEvent *evento)
{
    if (evento->type() == QEvent::KeyPress) {
        const auto *tasto = static_cast<QKeyEvent *>(evento);
        const bool invio = tasto->key() == Qt::Key_Return || tasto->key() == Qt::Key_Enter;
        // The keypad modifier is masked out, so Enter on the number pad counts too. Shift+Enter
        // and other combinations do not.
        if (invio && (tasto->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
            Command1_Click(0);
            // Returning true stops the key from reaching the focused control.
            return true;
        }
    }
    return FinestraSelezione::eventFilter(oggetto, evento);
}
