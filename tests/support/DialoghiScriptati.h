#pragma once
// A dialog service for tests: records every message and file dialog, answers from a script.
#include "platform/interaction/DialogService.h"

#include <QList>
#include <QQueue>
#include <QStringList>

#include <functional>

namespace testsupport {

class DialoghiScriptati : public ui::DialogService
{
public:
    DialoghiScriptati();  // puts itself in place of the real dialogs
    ~DialoghiScriptati() override; // and restores them

    // Answers for the next questions, in order; without one a message is answered with its first button.
    void rispondi(ui::Risposta risposta) { m_risposte.enqueue(risposta); }
    // What happens while the next message is open, before it is answered (a key the message's wait
    // receives, an assistive tool's press): run once, for that message only; shown as a window, as
    // soon as it is shown, before the window manager hands it the keyboard.
    void mentreAperto(std::function<void()> azione) { m_mentreAperto.enqueue(std::move(azione)); }
    // Paths for the next file dialogs (open or save), in order; "" stands for a cancel. Without one
    // the dialog is cancelled. A save adds the asked suffix to a name without one and asks, as a
    // message, before replacing a file; after No it takes the next path.
    void scegliFile(const QString &percorso) { m_file.enqueue(percorso); }
    // From now on each message also comes up as a window of its own over the window that shows it,
    // taking the activation and the keyboard as a real message box does, and goes once answered.
    // With `gestoreFinestre` the window manager's part follows, as on a desktop: it activates the
    // main window the box was over; without it nothing is activated but what the program asks for.
    void mostraComeFinestre(bool gestoreFinestre)
    {
        m_comeFinestre = true;
        m_gestoreFinestre = gestoreFinestre;
    }

    ui::Risposta mostra(const ui::Messaggio &messaggio, QWidget *genitore) override;
    QString apriFile(const ui::RichiestaFile &richiesta, QWidget *genitore) override;
    QString salvaFile(const ui::RichiestaFile &richiesta, QWidget *genitore) override;

    QList<ui::Messaggio> messaggi;
    QList<ui::RichiestaFile> richiesteFile;
    // The texts of the messages shown, in order.
    QStringList testi() const;

private:
    QQueue<ui::Risposta> m_risposte;
    QQueue<QString> m_file;
    QQueue<std::function<void()>> m_mentreAperto;
    ui::DialogService *m_precedente;
    bool m_comeFinestre = false;
    bool m_gestoreFinestre = false;
};

// What a window manager does once the active window has gone: it activates `finestra` (the window
// that was below it), and Qt gives the keyboard to the control of that window that had it last, or
// to the first of its focus chain when none has.
void attivaComeIlGestoreFinestre(QWidget *finestra);

// Stands in for the real dialogs during the whole test run: a test that shows a message it did
// not script ends at once with the message's text, instead of waiting forever for a click.
class DialoghiVietati : public ui::DialogService
{
public:
    ui::Risposta mostra(const ui::Messaggio &messaggio, QWidget *genitore) override;
    QString apriFile(const ui::RichiestaFile &richiesta, QWidget *genitore) override;
    QString salvaFile(const ui::RichiestaFile &richiesta, QWidget *genitore) override;
};

} // namespace testsupport
