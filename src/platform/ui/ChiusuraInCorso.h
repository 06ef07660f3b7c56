#pragma once
// The close of a window under way: the close event of its window (QWindow) is being handled,
// perhaps waiting for the answer to the window's own question. The application marks it as it
// delivers the event, for as long as the event is being handled.
class QObject;

namespace ui {

class ChiusuraInCorso
{
public:
    explicit ChiusuraInCorso(const QObject *finestra);
    ~ChiusuraInCorso(); // its own mark goes, whichever close ends first
    ChiusuraInCorso(const ChiusuraInCorso &) = delete;
    ChiusuraInCorso &operator=(const ChiusuraInCorso &) = delete;

    const QObject *finestra() const { return m_finestra; }

private:
    const QObject *m_finestra;
};

// A close of `finestra` (a QWindow) is under way: a second one asked now (the window manager's
// close box clicked again, Alt+F4) would close it before the first has its answer.
bool chiusuraInCorso(const QObject *finestra);

} // namespace ui
