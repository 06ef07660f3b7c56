#include "platform/ui/PrecedenzaTastiAccesso.h"

#include "platform/ui/LetturaPrimaDelleAzioni.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QTabBar>

namespace ui {

namespace {

// A control that answers an access key: a button, a label leading to its field, or a tab.
struct Bersaglio {
    QWidget *controllo;
    int scheda = -1; // the tab's index, for a tab bar

    bool operator==(const Bersaglio &altro) const { return controllo == altro.controllo && scheda == altro.scheda; }
};

class Precedenza : public QObject
{
public:
    explicit Precedenza(QMdiArea *area) : QObject(area), m_area(area) { qApp->installEventFilter(this); }

protected:
    bool eventFilter(QObject *oggetto, QEvent *evento) override
    {
        if (evento->type() != QEvent::ShortcutOverride && evento->type() != QEvent::KeyPress)
            return false;
        auto *tasto = static_cast<QKeyEvent *>(evento);
        if (tasto->modifiers() != Qt::AltModifier || tasto->isAutoRepeat() || !oggetto->isWidgetType())
            return false;
        QMdiSubWindow *attiva = m_area->activeSubWindow();
        if (!attiva || !attiva->widget() || !dentro(static_cast<QWidget *>(oggetto), attiva))
            return false;
        const QKeySequence sequenza(QKeyCombination(tasto->modifiers(), Qt::Key(tasto->key())));
        const QList<Bersaglio> bersagli = bersagliDi(attiva->widget(), sequenza);
        if (bersagli.isEmpty())
            return false;
        // The key is the window's: the menus never see it. A tab selected takes no focus from the
        // box: the box is read first, and a box that refuses what it holds keeps the key.
        evento->accept();
        if (evento->type() == QEvent::KeyPress && leggiCampoAttivo())
            attiva_(bersagli);
        return true;
    }

private:
    // The widget is the child window or lies in it (not in a dialog it opened).
    static bool dentro(const QWidget *w, const QMdiSubWindow *finestra)
    {
        for (; w; w = w->parentWidget()) {
            if (w == finestra)
                return true;
            if (w->isWindow())
                return false;
        }
        return false;
    }

    static QList<Bersaglio> bersagliDi(QWidget *finestra, const QKeySequence &sequenza)
    {
        QList<Bersaglio> bersagli;
        const auto utilizzabile = [](const QWidget *w) { return w && w->isVisible() && w->isEnabled(); };
        for (QWidget *w : finestra->findChildren<QWidget *>()) {
            if (!utilizzabile(w))
                continue;
            if (auto *pulsante = qobject_cast<QAbstractButton *>(w)) {
                if (QKeySequence::mnemonic(pulsante->text()) == sequenza)
                    bersagli.append({pulsante});
            } else if (auto *etichetta = qobject_cast<QLabel *>(w)) {
                if (utilizzabile(etichetta->buddy()) && QKeySequence::mnemonic(etichetta->text()) == sequenza)
                    bersagli.append({etichetta});
            } else if (auto *schede = qobject_cast<QTabBar *>(w)) {
                for (int i = 0; i < schede->count(); ++i)
                    if (schede->isTabEnabled(i) && schede->isTabVisible(i) &&
                        QKeySequence::mnemonic(schede->tabText(i)) == sequenza)
                        bersagli.append({schede, i});
            }
        }
        return bersagli;
    }

    void attiva_(const QList<Bersaglio> &bersagli)
    {
        const bool unico = bersagli.size() == 1;
        // Several controls share the key: the one after the last reached, while that one still has the focus.
        qsizetype indice = 0;
        if (!unico) {
            const qsizetype ultimo = bersagli.indexOf(m_ultimo);
            if (ultimo >= 0 && m_fuoco && m_fuoco == QApplication::focusWidget())
                indice = (ultimo + 1) % bersagli.size();
        }
        const Bersaglio &b = bersagli.at(indice);
        if (auto *schede = qobject_cast<QTabBar *>(b.controllo)) {
            schede->setCurrentIndex(b.scheda);
        } else if (auto *pulsante = qobject_cast<QAbstractButton *>(b.controllo)) {
            pulsante->setFocus(Qt::ShortcutFocusReason);
            if (unico)
                pulsante->click();
        } else if (auto *etichetta = qobject_cast<QLabel *>(b.controllo)) {
            etichetta->buddy()->setFocus(Qt::ShortcutFocusReason);
        }
        m_ultimo = b;
        m_fuoco = QApplication::focusWidget();
    }

    QMdiArea *m_area;
    Bersaglio m_ultimo{nullptr};
    QPointer<QWidget> m_fuoco;
};

} // namespace

void precedenzaTastiAccesso(QMdiArea *area)
{
    new Precedenza(area);
}

} // namespace ui
