#pragma once
// Plays the user in front of the next record pick list: notes what it shows, then does one thing.
#include <QObject>
#include <QStringList>

class QTimer;

namespace testsupport {

class ElencoScriptato : public QObject
{
    Q_OBJECT
public:
    enum class Azione {
        Ok,           // "&Ok" without touching the list
        Annulla,      // "&Annulla"
        Esc,          // the Esc key
        ClicEOk,      // click on row `riga`, then "&Ok"
        ClicEAnnulla, // click on row `riga`, then "&Annulla"
        ClicEChiudi,  // click on row `riga`, then the window's close command
        Chiudi,       // the window's close command, nothing clicked
        DoppioClic,   // double click on row `riga`
    };

    explicit ElencoScriptato(Azione azione, int riga = 0);

    bool mostrato = false;
    QString titolo;
    QStringList intestazioni;
    QStringList righe;     // each shown row's texts joined by "|", in the order shown
    int rigaEvidenziata = -1;
    QStringList testiTagliati; // what the window cuts off (support/TestiTagliati)

private:
    void cerca();

    Azione m_azione;
    int m_riga;
    QTimer *m_timer;
};

} // namespace testsupport
