#include "DialoghiScriptati.h"

namespace testsupport {

DialoghiScriptati::DialoghiScriptati()
{
    ui::impostaDialoghi(this);
}

DialoghiScriptati::~DialoghiScriptati()
{
    ui::impostaDialoghi(nullptr);
}

ui::Risposta DialoghiScriptati::mostra(const ui::Messaggio &messaggio, QWidget *)
{
    messaggi.append(messaggio);
    if (!m_risposte.isEmpty())
        return m_risposte.dequeue();
    return messaggio.pulsanti == ui::Pulsanti::SiNo || messaggio.pulsanti == ui::Pulsanti::SiNoAnnulla ? ui::Risposta::Si
                                                                                                         : ui::Risposta::Ok;
}

QString DialoghiScriptati::apriFile(const ui::RichiestaFile &richiesta, QWidget *)
{
    richiesteFile.append(richiesta);
    return m_file.isEmpty() ? QString() : m_file.dequeue();
}

} // namespace testsupport
