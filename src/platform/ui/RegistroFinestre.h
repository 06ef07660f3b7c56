#pragma once
// Knows every open window of the program: top-level windows (the main window, modal dialogs, free
// windows, the splash) and the children of the main window's MDI area, shown or hidden, from their
// first showing until they are closed or destroyed. It watches the whole application, so a window
// counts without any code of its own.
#include <QList>
#include <QObject>
#include <QPointer>
#include <QSet>

class QMdiArea;
class QMetaObject;
class QWidget;

namespace ui {

class RegistroFinestre : public QObject
{
    Q_OBJECT
public:
    // The one registry, watching the application from its first use on.
    static RegistroFinestre &istanza();

    // The open windows in the order they opened; an MDI child is its QMdiSubWindow.
    QList<QWidget *> aperte() const;
    // True when some window other than `tranne` is open.
    bool altreAperte(const QWidget *tranne) const;
    // A window made but not shown yet still counts as open (as a loaded, hidden window does).
    void registra(QWidget *finestra);
    // A window that has done its work and is kept hidden to be shown again later no longer counts
    // as open; showing it counts it again.
    void accantona(QWidget *finestra);

    // The open window of exactly that class (for an MDI child its content widget), or nullptr.
    QWidget *aperta(const QMetaObject &classe) const;
    // The widget a window shows: the content of an MDI child, the window itself otherwise.
    static QWidget *contenuto(QWidget *finestra);
    // Shows an open window again, restored and in front (an MDI child becomes the active one).
    static void portaAvanti(QWidget *finestra);
    // Every open window but `tranne` shown again, restored and in front, in the order they opened:
    // the last opened ends in front of the others, with the keyboard.
    void portaAvantiAltre(const QWidget *tranne);

    // Closing the program, first phase: each open window but `tranne` runs its own close check
    // (its closeEvent); false at the first refusal, and nothing has been closed. Dialogs are asked
    // last, since a dialog's close event closes it.
    bool consentonoChiusura(const QWidget *tranne);
    // Second phase: closes every open window but `tranne` without asking again.
    void chiudiTutte(const QWidget *tranne);

    // A window of the program: a top-level window, dialog or MDI child (not a menu, a combo box's
    // list, a tooltip).
    static bool eFinestra(const QWidget *widget);

    // Where child windows open (the main window's MDI area).
    void impostaAreaFigli(QMdiArea *area);
    QMdiArea *areaFigli() const;

protected:
    bool eventFilter(QObject *oggetto, QEvent *evento) override;

private:
    explicit RegistroFinestre(QObject *genitore);
    bool inRegistro(const QWidget *widget) const;
    QWidget *finestraDi(QWidget *widget) const; // the registered window a widget is or shows
    void aggiungi(QWidget *finestra);
    void togli(QWidget *finestra);
    void chiusa(QWidget *widget);
    void verificaChiusura(const QPointer<QWidget> &widget);
    void distrutto(QObject *oggetto);

    QList<QWidget *> m_aperte;
    QSet<QWidget *> m_inChiusura;
    QPointer<QMdiArea> m_area;
    bool m_chiusuraForzata = false;
    const QWidget *m_tranne = nullptr;
};

} // namespace ui
