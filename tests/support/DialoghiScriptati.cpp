#include "DialoghiScriptati.h"

namespace testsupport {

DialoghiScriptati::DialoghiScriptati() : m_precedente(&ui::dialoghi())
{
    ui::impostaDialoghi(this);
}

DialoghiScriptati::~DialoghiScriptati()
{
    ui::impostaDialoghi(m_precedente);
}

ui::Risposta DialoghiScriptati::mostra(const ui::Messaggio &messaggio, QWidget *)
{
    messaggi.append(messaggio);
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
    return apriFile(richiesta, genitore);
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
