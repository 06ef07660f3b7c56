/*
 * Judges what reaches a text field, through one event filter that the field owns. A typed key's
 * text goes through the filter function, upper-cased first where asked, and is then let through,
 * resent with only the kept characters, or dropped. Input method text is trimmed the same way in
 * place. A paste, whether by Ctrl+V, the menu's entry or the middle button, goes through
 * inserisciIntero instead, which takes the whole text or refuses it with a message.
 */
#include "core/FiltroTastiCampo.h"

#include "core/TestoRifiutato.h"
#include "platform/interaction/DialogService.h"
#include "platform/ui/AzioniFerme.h"
#include "platform/ui/ControlliFinestra.h"
#include "platform/ui/GestoriProtetti.h"
#include "platform/ui/TastoDigitato.h"

#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QScopedValueRollback>
#include <QWidget>

#include <algorithm>

// Matched by the standard action's object name or by its translated text. Matching the start of
// the text means anything after it, such as a shortcut, does not stop the match. Returns null when
// the menu has no paste entry.
QAction *FiltroTastiCampo::azioneIncolla(const QMenu *menu)
{
    for (QAction *azione : menu->actions())
        if (azione->objectName() == QLatin1String("edit-paste") || azione->text().startsWith(QLineEdit::tr("&Paste")))
            return azione;
    return nullptr;
}

FiltroTastiCampo::FiltroTastiCampo(QWidget *campo, Filtro filtro, bool maiuscole)
    : QObject(campo), m_filtro(std::move(filtro)), m_maiuscole(maiuscole)
{
    // The name di searches for among the field's direct children.
    setObjectName(QStringLiteral("FiltroTastiCampo"));
    campo->installEventFilter(this);
    // Text dragged onto the box would go in unjudged: the box takes text typed or pasted only.
    if (auto *casella = qobject_cast<QLineEdit *>(campo))
        casella->setAcceptDrops(false);
}

// The field owns the filter through the parent, which deletes it with the field.
FiltroTastiCampo *FiltroTastiCampo::applica(QWidget *campo, Filtro filtro, bool maiuscole)
{
    return new FiltroTastiCampo(campo, std::move(filtro), maiuscole);
}

FiltroTastiCampo *FiltroTastiCampo::applica(QWidget *campo, modValidazioneCampi_Caratteri::TipoFiltro tipo, bool maiuscole)
{
    return applica(campo, [tipo](int codice) { return modValidazioneCampi_Caratteri::Filtra(tipo, codice); }, maiuscole);
}

FiltroTastiCampo *FiltroTastiCampo::di(const QLineEdit *casella)
{
    return casella->findChild<FiltroTastiCampo *>(QStringLiteral("FiltroTastiCampo"), Qt::FindDirectChildrenOnly);
}

QString FiltroTastiCampo::filtraTesto(const QString &testo) const
{
    QString risultato;
    risultato.reserve(testo.size());
    // Example: with upper case and FiltroLettere, "ab1" becomes "AB". The letters are raised, and
    // '1' is mapped to 0 and dropped; what is appended is the filter's returned code.
    for (QChar carattere : testo) {
        if (m_maiuscole)
            carattere = carattere.toUpper();
        const int tenuto = m_filtro(carattere.unicode());
        if (tenuto != 0)
            risultato.append(QChar(tenuto));
    }
    return risultato;
}

bool FiltroTastiCampo::inserisciIntero(QLineEdit *casella, QString testo)
{
    // A cell copied from a sheet brings its line break along: it is not part of the value.
    while (testo.endsWith(QLatin1Char('\n')) || testo.endsWith(QLatin1Char('\r')))
        testo.chop(1);
    if (m_maiuscole)
        testo = testo.toUpper();
    // A pasted text is taken whole or not at all. Every character must come back unchanged from
    // the filter, and any control character, such as a tab inside, refuses it even where the
    // filter would pass it. Example: a digits filter refuses "12a".
    const bool caratteriAmmessi = std::all_of(testo.begin(), testo.end(), [this](QChar c) {
        return c.unicode() >= 32 && m_filtro(c.unicode()) == c.unicode();
    });
    if (!caratteriAmmessi) {
        rifiuta(casella, QStringLiteral("contiene caratteri che il campo non accetta."));
        return false;
    }
    // The result is built on a copy, so the length is checked before the box changes.
    QString risultato = casella->text();
    if (casella->hasSelectedText())
        risultato.replace(casella->selectionStart(), casella->selectedText().size(), testo);
    else
        risultato.insert(casella->cursorPosition(), testo);
    // Example: with maxLength 5, text "1234" and the caret at the end, pasting "56" would make 6
    // characters, so it is refused and the box keeps "1234".
    if (risultato.size() > casella->maxLength()) {
        rifiuta(casella, QStringLiteral("il campo accetta al massimo %1 caratteri.").arg(casella->maxLength()));
        return false;
    }
    casella->insert(testo);
    return true;
}

void FiltroTastiCampo::incolla(QLineEdit *casella, QClipboard::Mode modo)
{
    const QString testo = QGuiApplication::clipboard()->text(modo);
    // An empty clipboard with a selection still goes through and deletes the selection; with
    // neither, nothing happens.
    if (!casella->isReadOnly() && (!testo.isEmpty() || casella->hasSelectedText()))
        inserisciIntero(casella, testo);
}

// Shown once the box has finished with the event that brought the text.
void FiltroTastiCampo::rifiuta(QLineEdit *casella, const QString &motivo)
{
    ui::spiegaRifiuto(casella, [casella, motivo] {
        ui::messaggio(modValidazioneCampi_Caratteri::TestoRifiutato(casella, motivo), ui::Icona::Informazione,
                      ui::titoloFinestra(casella), ui::Pulsanti::Ok, casella);
    });
}

bool FiltroTastiCampo::eventFilter(QObject *oggetto, QEvent *evento)
{
    // While the replacement key is being sent, events pass untouched, so the text already kept is
    // not judged again.
    if (m_inoltro)
        return false;
    auto *casella = qobject_cast<QLineEdit *>(oggetto);
    // Input method text is trimmed in place rather than refused, on any field, read-only or not.
    if (evento->type() == QEvent::InputMethod) {
        auto *metodo = static_cast<QInputMethodEvent *>(evento);
        const QString filtrato = filtraTesto(metodo->commitString());
        if (filtrato != metodo->commitString())
            metodo->setCommitString(filtrato, metodo->replacementStart(), metodo->replacementLength());
        return false;
    }
    // The menu and the middle-button paste are taken over only on an editable line box.
    if (casella && !casella->isReadOnly()) {
        switch (evento->type()) {
        case QEvent::ContextMenu: {
            // The menu's "Paste" goes through the same judgement as Ctrl+V.
            QMenu *menu = casella->createStandardContextMenu();
            if (QAction *incolla = azioneIncolla(menu)) {
                // The box's own paste connection is cut, so the entry runs only the judged paste.
                disconnect(incolla, &QAction::triggered, casella, nullptr);
                ui::collega(incolla, &QAction::triggered, this, [this, casella] { this->incolla(casella, QClipboard::Clipboard); }, QStringLiteral("incolla"));
            }
            menu->setAttribute(Qt::WA_DeleteOnClose);
            menu->popup(static_cast<QContextMenuEvent *>(evento)->globalPos());
            return true;
        }
        case QEvent::MouseButtonRelease:
            // Only where the system has a selection clipboard; elsewhere the release goes on to
            // the box.
            if (static_cast<QMouseEvent *>(evento)->button() == Qt::MiddleButton &&
                QGuiApplication::clipboard()->supportsSelection()) {
                incolla(casella, QClipboard::Selection);
                return true;
            }
            return false;
        default:
            break;
        }
    }
    if (evento->type() != QEvent::KeyPress)
        return false;
    auto *tasto = static_cast<QKeyEvent *>(evento);
    // Ctrl+V is consumed on a line box whether it is read-only or not.
    if (casella && tasto->matches(QKeySequence::Paste)) {
        if (!casella->isReadOnly())
            incolla(casella, QClipboard::Clipboard);
        return true;
    }
    // Only what is typed is judged: editing keys (Delete brings "\x7f" on X11), focus moves, Esc
    // and shortcuts reach the box as they would a box without filter.
    if (!ui::tastoDigitato(*tasto))
        return false;
    // Example for a digits filter: "a" filters to "", and the key is consumed without a message. A
    // key whose text survives unchanged goes on as it came.
    const QString filtrato = filtraTesto(tasto->text());
    if (filtrato == tasto->text())
        return false;
    if (!filtrato.isEmpty()) {
        // The same key, modifiers, repeat flag and count are sent again with only the kept text,
        // so the box inserts it through its usual key handling.
        QKeyEvent sostituto(QEvent::KeyPress, tasto->key(), tasto->modifiers(), filtrato, tasto->isAutoRepeat(),
                            ushort(tasto->count()));
        // The flag lets the replacement pass this filter and is restored when the scope ends.
        const QScopedValueRollback inoltro(m_inoltro, true);
        QCoreApplication::sendEvent(oggetto, &sostituto);
    }
    return true;
}
