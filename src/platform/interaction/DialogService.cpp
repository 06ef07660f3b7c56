#include "platform/interaction/DialogService.h"

#include <QtGlobal>

namespace ui {

namespace {

// Until the program installs its windows' service (start-up does), nothing can be shown: the text
// goes to the log and every question counts as refused, so no tool ever confirms by default.
class DialoghiSenzaFinestre : public DialogService
{
public:
    Risposta mostra(const Messaggio &messaggio, QWidget *) override
    {
        qWarning("%s: %s", qUtf8Printable(messaggio.titolo), qUtf8Printable(messaggio.testo));
        switch (messaggio.pulsanti) {
        case Pulsanti::Ok:
            return Risposta::Ok;
        case Pulsanti::SiNo:
            return Risposta::No;
        case Pulsanti::OkAnnulla:
        case Pulsanti::SiNoAnnulla:
            break;
        }
        return Risposta::Annulla;
    }
    QString apriFile(const RichiestaFile &, QWidget *) override { return {}; }
    QString salvaFile(const RichiestaFile &, QWidget *) override { return {}; }
};

DialogService *servizioImpostato = nullptr;
OsservatoreMessaggi *osservatoreImpostato = nullptr;

// From the message's opening to its answer, however it ends.
class MessaggioAperto
{
public:
    explicit MessaggioAperto(QWidget *genitore) : m_osservatore(osservatoreImpostato)
    {
        if (m_osservatore)
            m_osservatore->aperto(genitore);
    }
    ~MessaggioAperto()
    {
        if (m_osservatore)
            m_osservatore->chiuso();
    }
    MessaggioAperto(const MessaggioAperto &) = delete;
    MessaggioAperto &operator=(const MessaggioAperto &) = delete;

private:
    OsservatoreMessaggi *m_osservatore;
};

} // namespace

DialogService &dialoghi()
{
    static DialoghiSenzaFinestre senzaFinestre;
    return servizioImpostato ? *servizioImpostato : senzaFinestre;
}

void impostaDialoghi(DialogService *servizio)
{
    servizioImpostato = servizio;
}

void impostaOsservatoreMessaggi(OsservatoreMessaggi *osservatore)
{
    osservatoreImpostato = osservatore;
}

QString titoloProgramma()
{
    return QStringLiteral("Brivalto 2004 €uro");
}

Risposta messaggio(const QString &testo, Icona icona, const QString &titolo, Pulsanti pulsanti, QWidget *genitore)
{
    const MessaggioAperto aperto(genitore);
    return dialoghi().mostra({testo, titolo.isEmpty() ? titoloProgramma() : titolo, icona, pulsanti}, genitore);
}

} // namespace ui
