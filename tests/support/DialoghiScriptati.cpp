#include "DialoghiScriptati.h"

#include <QApplication>
#include <QDialog>
#include <QFileInfo>
#include <QPointer>
#include <QTest>

namespace testsupport {

DialoghiScriptati::DialoghiScriptati() : m_precedente(&ui::dialoghi())
{
    ui::impostaDialoghi(this);
}

DialoghiScriptati::~DialoghiScriptati()
{
    ui::impostaDialoghi(m_precedente);
}

namespace {

// A stand-in for the message box, made as the real one is: over the window that shows it, modal;
// `mentreAperto` runs while it is shown.
void finestraDelMessaggio(QWidget *genitore, bool gestoreFinestre, const std::function<void()> &mentreAperto)
{
    QWidget *sopra = genitore ? genitore : QApplication::activeWindow();
    QPointer<QWidget> principale = sopra ? sopra->window() : nullptr;
    {
        QDialog finestra(sopra);
        finestra.setWindowModality(Qt::ApplicationModal);
        finestra.show();
        // Shown, not yet handed the keyboard by the window manager: what comes now goes to the
        // window below as far as the platform knows.
        if (mentreAperto)
            mentreAperto();
        // Over an active window a dialog counts as active at once: wait for its own activation.
        if (!QTest::qWaitFor([&finestra] { return QApplication::activeWindow() == &finestra; }))
            qFatal("The stand-in message box did not become active");
        finestra.hide(); // answered
    }
    if (gestoreFinestre && principale)
        attivaComeIlGestoreFinestre(principale);
    else
        QTest::qWait(20); // what the platform does on its own once the box has gone
}

} // namespace

void attivaComeIlGestoreFinestre(QWidget *finestra)
{
    finestra->activateWindow();
    if (!QTest::qWaitFor([finestra] { return QApplication::activeWindow() == finestra; }))
        qFatal("The window manager could not activate the window");
}

ui::Risposta DialoghiScriptati::mostra(const ui::Messaggio &messaggio, QWidget *genitore)
{
    messaggi.append(messaggio);
    const std::function<void()> mentreAperto = m_mentreAperto.isEmpty() ? nullptr : m_mentreAperto.dequeue();
    if (m_comeFinestre)
        finestraDelMessaggio(genitore, m_gestoreFinestre, mentreAperto);
    else if (mentreAperto)
        mentreAperto();
    if (!m_risposte.isEmpty())
        return m_risposte.dequeue();
    return messaggio.pulsanti == ui::Pulsanti::SiNo || messaggio.pulsanti == ui::Pulsanti::SiNoAnnulla ? ui::Risposta::Si
                                                                                                         : ui::Risposta::Ok;
}

QStringList DialoghiScriptati::testi() const
{
    QStringList risultato;
    for (const ui::Messaggio &messaggio : messaggi)
        risultato << messaggio.testo;
    return risultato;
}

QString DialoghiScriptati::apriFile(const ui::RichiestaFile &richiesta, QWidget *)
{
    richiesteFile.append(richiesta);
    return m_file.isEmpty() ? QString() : m_file.dequeue();
}

QString DialoghiScriptati::salvaFile(const ui::RichiestaFile &richiesta, QWidget *genitore)
{
    richiesteFile.append(richiesta);
    // As Qt's dialog does: the suffix goes onto a name without one, then a file of that name is
    // asked about; after No the user types the next name, or cancels.
    while (!m_file.isEmpty()) {
        QString file = m_file.dequeue();
        if (file.isEmpty())
            return {};
        const QFileInfo scelto(file);
        if (!richiesta.suffissoPredefinito.isEmpty() && !scelto.isDir() && !scelto.fileName().contains(QLatin1Char('.')))
            file += QLatin1Char('.') + richiesta.suffissoPredefinito;
        const QFileInfo scritto(file);
        if (!scritto.exists())
            return file;
        const ui::Messaggio domanda{QStringLiteral("%1 esiste già.\nVuoi sostituirlo?").arg(scritto.fileName()),
                                    richiesta.titolo, ui::Icona::Esclamazione, ui::Pulsanti::SiNo};
        if (mostra(domanda, genitore) == ui::Risposta::Si)
            return file;
    }
    return {};
}

ui::Risposta DialoghiVietati::mostra(const ui::Messaggio &messaggio, QWidget *)
{
    qFatal("A message was shown outside any scripted dialogs: [%s] %s", qPrintable(messaggio.titolo), qPrintable(messaggio.testo));
}

QString DialoghiVietati::apriFile(const ui::RichiestaFile &richiesta, QWidget *)
{
    qFatal("A file dialog was shown outside any scripted dialogs: %s", qPrintable(richiesta.titolo));
}

QString DialoghiVietati::salvaFile(const ui::RichiestaFile &richiesta, QWidget *)
{
    qFatal("A save dialog was shown outside any scripted dialogs: %s", qPrintable(richiesta.titolo));
}

} // namespace testsupport
