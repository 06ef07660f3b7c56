#pragma once
// Every message box, question and file dialog of the program goes through this service, so that
// tests can script the answers and check exactly what the user was shown.
#include <QString>
#include <QStringList>

class QWidget;

namespace ui {

enum class Icona { Nessuna, Informazione, Domanda, Esclamazione, Critica };
enum class Pulsanti { Ok, OkAnnulla, SiNo, SiNoAnnulla };
enum class Risposta { Ok, Annulla, Si, No };

struct Messaggio {
    QString testo;
    QString titolo;
    Icona icona = Icona::Nessuna;
    Pulsanti pulsanti = Pulsanti::Ok;
};

struct RichiestaFile {
    QString titolo;
    QString cartellaIniziale;
    QStringList filtri; // "Database (*.mdb)"
    // A save's suffix ("pdf"), added to a name typed without any before the dialog asks whether to
    // replace a file: the question sees the name that will be written.
    QString suffissoPredefinito;
};

class DialogService
{
public:
    virtual ~DialogService() = default;
    virtual Risposta mostra(const Messaggio &messaggio, QWidget *genitore) = 0;
    // The chosen file's full path, or the empty text when the user cancels.
    virtual QString apriFile(const RichiestaFile &richiesta, QWidget *genitore) = 0;
    // The path to write to, with the suffix added (the dialog asks before replacing a file of that
    // name), or the empty text on cancel.
    virtual QString salvaFile(const RichiestaFile &richiesta, QWidget *genitore) = 0;
};

// Told when a message opens and once it has been answered, whichever service shows it: the windows'
// layer holds back every action below the message meanwhile.
class OsservatoreMessaggi
{
public:
    virtual ~OsservatoreMessaggi() = default;
    // `genitore`: the window the message is shown over (nullptr: the active one).
    virtual void aperto(QWidget *genitore) = 0;
    virtual void chiuso() = 0;
};
void impostaOsservatoreMessaggi(OsservatoreMessaggi *osservatore);

// The service in use: the real one, unless a test has put its own in place.
DialogService &dialoghi();
// The program installs its windows' service at start-up, tests a scripted one; nullptr takes it away.
void impostaDialoghi(DialogService *servizio);

// The title of a message box that has none of its own.
QString titoloProgramma();

// Shortcuts for the usual forms.
Risposta messaggio(const QString &testo, Icona icona, const QString &titolo = {}, Pulsanti pulsanti = Pulsanti::Ok,
                   QWidget *genitore = nullptr);

} // namespace ui
