#pragma once
// A dialog service for tests: records every message and file dialog, answers from a script.
#include "platform/interaction/DialogService.h"

#include <QList>
#include <QQueue>
#include <QStringList>

namespace testsupport {

class DialoghiScriptati : public ui::DialogService
{
public:
    DialoghiScriptati();  // puts itself in place of the real dialogs
    ~DialoghiScriptati() override; // and restores them

    // Answers for the next questions, in order; without one a message is answered with its first button.
    void rispondi(ui::Risposta risposta) { m_risposte.enqueue(risposta); }
    // Paths for the next file dialogs (open or save), in order; "" stands for a cancel. Without one
    // the dialog is cancelled.
    void scegliFile(const QString &percorso) { m_file.enqueue(percorso); }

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
    ui::DialogService *m_precedente;
};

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
