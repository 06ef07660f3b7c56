#pragma once
// The keyboard's lock indicators for the status bar, as far as the platform tells them.
#include <QObject>
#include <optional>

namespace ui {

class IndicatoriTastiera : public QObject
{
    Q_OBJECT
public:
    // The one instance, watching the application's key presses from its first use on.
    static IndicatoriTastiera &istanza();

    // Num Lock and Scroll Lock as the keyboard shows them; nullopt where the platform does not tell
    // (only an X11 display does).
    std::optional<bool> bloccoNumerico() const;
    std::optional<bool> bloccoScorrimento() const;
    // The Insert toggle: off at start, switched by every press of the Insert key in the program.
    bool inserimento() const { return m_inserimento; }

signals:
    // A lock or Insert key was pressed: the indicators may have changed.
    void cambiati();

protected:
    bool eventFilter(QObject *oggetto, QEvent *evento) override;

private:
    explicit IndicatoriTastiera(QObject *genitore);
    bool m_inserimento = false;
};

// The state of an X11 keyboard indicator by its XKB name ("Num Lock"); nullopt without an X11 display.
std::optional<bool> indicatoreX11(const char *nome);

} // namespace ui
