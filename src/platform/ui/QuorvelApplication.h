#pragma once
#include <QApplication>

#include <functional>

namespace ui {

// The last resort for an error that escapes an event handler: every handler that can fail catches
// its own errors (GestoriProtetti.h), because one that gets here has crossed Qt's frames, which
// release nothing on the way. It is shown with its number and description, written to the log,
// and the program goes on (a transaction in progress has already rolled back with its guard).
class QuorvelApplication : public QApplication
{
public:
    // Keeps every window inside the screen (FinestreNelloSchermo), and has the box with the keyboard
    // read before any action (LetturaPrimaDelleAzioni). Has every button act at once, by its access
    // key (PulsantiDiretti) or an assistive tool's press and toggle (PulsanteAccessibile). Marks the
    // time an assistive tool's call is carried out (ChiamataAssistiva) and a window's close is under
    // way (ChiusuraInCorso).
    QuorvelApplication(int &argc, char **argv);
    bool notify(QObject *destinatario, QEvent *evento) override;

    // Told of every error that reaches the net (the tests fail on any); returns the one it replaces.
    using Osservatore = std::function<void(const QString &errore)>;
    static Osservatore impostaOsservatore(Osservatore osservatore);
};

} // namespace ui
