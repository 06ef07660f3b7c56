#pragma once
// An assistive tool's call (a screen reader's press, toggle or choice) reaches the program as an
// event posted to the accessibility bridge, not as the window system's input: no modal window stops
// it, and it acts on the control at once. The application marks the time it is being carried out,
// so that what it does to a control a message holds back does not act (AzioniTrattenute).
class QObject;

namespace ui {

class ChiamataAssistiva
{
public:
    ChiamataAssistiva();
    ~ChiamataAssistiva();
    ChiamataAssistiva(const ChiamataAssistiva &) = delete;
    ChiamataAssistiva &operator=(const ChiamataAssistiva &) = delete;
};

// The program's own code at work (a handler, a box being read): what it does to the controls is
// the program's, not the assistive tool's, even in the middle of a tool's call.
class CodiceDelProgramma
{
public:
    CodiceDelProgramma();
    ~CodiceDelProgramma();
    CodiceDelProgramma(const CodiceDelProgramma &) = delete;
    CodiceDelProgramma &operator=(const CodiceDelProgramma &) = delete;
};

// An assistive tool's call is acting on a control now: one is being carried out, and no code of
// the program's runs inside it yet.
bool inChiamataAssistiva();

// `destinatario` is the accessibility bridge, which the tools' calls are delivered to (its class
// derives from Qt's D-Bus virtual object; the program has no other).
bool ponteAccessibilita(const QObject *destinatario);

} // namespace ui
