/*
 * Implements the window helpers of the data-entry windows: centring, first size, resetting a
 * card's controls and the length of text boxes. Centring looks first for the window's MDI
 * sub-window, then the main window's client area, then the owner's window, then the screen; a
 * window not shown yet gets a one-shot event filter that centres it at its Show event. Resetting
 * walks child widgets recursively, resets the kinds it knows and leaves the insides of composite
 * controls alone. Box lengths live in two dynamic properties on the box, set by LimitaCaratteri
 * and MostraIntero and read back by the change handler LimitaCaratteri installs.
 */
#include "core/FunzioniFinestra.h"

#include "platform/Errore.h"
#include "platform/interaction/MessaggiErrore.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScreen>
#include <QScrollArea>
#include <QScopedValueRollback>
#include <QTextEdit>

#include <algorithm>
#include <memory>

namespace modMain {

namespace {

// The length a box takes of its own, and (multi-line boxes) the one in force while it shows a
// longer stored text.
constexpr const char *LunghezzaPropriaCampo = "lunghezzaPropria";
// Raising only the in-force length for a longer stored text keeps the own length, so a later
// shorter text can give it back.
constexpr const char *LunghezzaInVigoreCampo = "lunghezzaInVigore";

// Walks up the parents but stops at the first top-level window, so a dialog opened over a child
// window is not placed as if it were that child window.
QMdiSubWindow *sottofinestraDi(QWidget *frm)
{
    for (QWidget *w = frm; w; w = w->parentWidget()) {
        if (auto *sotto = qobject_cast<QMdiSubWindow *>(w))
            return sotto;
        if (w->isWindow())
            break;
    }
    return nullptr;
}

// Only a QMainWindow whose central widget is an MDI area counts; anything else gives null.
QMdiArea *areaDi(QWidget *finestra)
{
    if (auto *principale = qobject_cast<QMainWindow *>(finestra))
        return qobject_cast<QMdiArea *>(principale->centralWidget());
    return nullptr;
}

// The main window's client area: the one the window's owner belongs to, else any shown.
QMdiArea *areaPrincipale(QWidget *frm)
{
    // The owner's own main window comes first; otherwise the first visible top-level window with
    // an MDI area.
    if (frm->parentWidget())
        if (QMdiArea *area = areaDi(frm->parentWidget()->window()))
            return area;
    for (QWidget *finestra : QApplication::topLevelWidgets())
        if (QMdiArea *area = areaDi(finestra); area && finestra->isVisible())
            return area;
    return nullptr;
}

// Half of the difference, truncated toward zero.
QPoint centro(const QRect &area, const QSize &dimensione)
{
    // Example: area 1000x600 at (0,0) and window 400x300 give (300,150); a window 1200 wide gives
    // x = -100.
    return area.topLeft() + QPoint((area.width() - dimensione.width()) / 2, (area.height() - dimensione.height()) / 2);
}

void centraOra(QWidget *frm, bool SuSchermo)
{
    // The sub-window moves in its area's viewport coordinates, whose rect starts at (0,0).
    if (QMdiSubWindow *sotto = sottofinestraDi(frm); sotto && sotto->mdiArea()) {
        sotto->move(centro(sotto->mdiArea()->viewport()->rect(), sotto->size()));
        return;
    }
    QWidget *finestra = frm->window();
    QRect area;
    if (!SuSchermo) {
        // The viewport is mapped to global coordinates because a top-level window moves in screen
        // coordinates.
        if (QMdiArea *mdi = areaPrincipale(finestra))
            area = QRect(mdi->viewport()->mapToGlobal(QPoint(0, 0)), mdi->viewport()->size());
        else if (finestra->parentWidget())
            area = finestra->parentWidget()->window()->geometry();
    }
    // Still null when the screen was asked for or neither a client area nor an owner exists; with
    // no screen at all the window stays where it is.
    if (area.isNull()) {
        const QScreen *schermo = finestra->screen() ? finestra->screen() : QGuiApplication::primaryScreen();
        if (!schermo)
            return;
        area = schermo->availableGeometry();
    }
    // The frame size, so title bar and borders are centred along with the client area.
    finestra->move(centro(area, finestra->frameGeometry().size()));
}

// Centres a window at its first showing, once it has its final size and place.
class CentraAllaComparsa : public QObject
{
public:
    // Parented to the window, so it goes with it even if the window is never shown.
    CentraAllaComparsa(QWidget *frm, bool suSchermo) : QObject(frm), m_suSchermo(suSchermo) { frm->installEventFilter(this); }

protected:
    bool eventFilter(QObject *oggetto, QEvent *evento) override
    {
        if (evento->type() == QEvent::Show) {
            auto *frm = static_cast<QWidget *>(oggetto);
            // Removed before centring so later showings keep where the user moved it; deleteLater
            // because the object is still inside its own filter call.
            frm->removeEventFilter(this);
            centraOra(frm, m_suSchermo);
            deleteLater();
        }
        // The Show event always reaches the window.
        return false;
    }

private:
    bool m_suSchermo;
};

const QString ModuloMain = QStringLiteral("modMain");

bool immagine(const QWidget *w)
{
    // Other labels keep their contents.
    return qobject_cast<const QLabel *>(w) && w->objectName().startsWith(QLatin1String("pic"));
}

// Resets one control; false for a control that is not reset (its children are walked instead).
bool azzera(QWidget *w)
{
    if (auto *riga = qobject_cast<QLineEdit *>(w)) {
        riga->setText(QString());
    } else if (auto *testo = qobject_cast<QPlainTextEdit *>(w)) {
        testo->setPlainText(QString());
    } else if (auto *ricco = qobject_cast<QTextEdit *>(w)) {
        ricco->setPlainText(QString());
    } else if (auto *combo = qobject_cast<QComboBox *>(w)) {
        // The error leaves the walk at once; AzzeraCampi catches it, so controls not yet reached
        // keep their values.
        if (combo->count() == 0)
            throw Errore(380, QStringLiteral("Valore della proprietà non valido"));
        combo->setCurrentIndex(0);
    } else if (auto *lista = qobject_cast<QListWidget *>(w)) {
        lista->setCurrentRow(-1);
        lista->clearSelection();
    } else if (auto *scelta = qobject_cast<QCheckBox *>(w)) {
        scelta->setChecked(false);
    } else if (immagine(w)) {
        static_cast<QLabel *>(w)->setPixmap(QPixmap());
    } else {
        return false;
    }
    return true;
}

// Controls whose insides are their own business (the box of a spin box, the list of a view).
bool controlloChiuso(const QWidget *w)
{
    // QScrollArea and QMdiArea are still walked, since their children are the form's own controls.
    return qobject_cast<const QAbstractSpinBox *>(w) ||
           (qobject_cast<const QAbstractScrollArea *>(w) && !qobject_cast<const QScrollArea *>(w) &&
            !qobject_cast<const QMdiArea *>(w)) ||
           qobject_cast<const QAbstractButton *>(w);
}

void azzeraFigli(QWidget *contenitore)
{
    for (QObject *figlio : contenitore->children()) {
        auto *w = qobject_cast<QWidget *>(figlio);
        // Separate windows parented here (dialogs, child windows) are not part of this card.
        if (!w || w->isWindow())
            continue;
        // A control that was reset or is closed is not entered; a plain container is walked in its
        // children's creation order.
        if (azzera(w) || controlloChiuso(w))
            continue;
        azzeraFigli(w);
    }
}

} // namespace

void CentraForm(QWidget *frm, bool SuSchermo)
{
    if (!frm)
        return;
    if (frm->isVisible())
        centraOra(frm, SuSchermo);
    else
        new CentraAllaComparsa(frm, SuSchermo);
}

void DimensionaAlContenuto(QWidget *frm)
{
    frm->ensurePolished();
    QSize misura = frm->sizeHint();
    // A size given before (Qt::WA_Resized) is kept as a lower bound.
    if (frm->testAttribute(Qt::WA_Resized))
        misura = misura.expandedTo(frm->size());
    if (const QMdiArea *area = areaPrincipale(frm))
        misura = misura.boundedTo(area->viewport()->size());
    // The minimum size hint is applied last, so it wins over the client-area bound and the layout
    // is never squeezed below what it needs.
    frm->resize(misura.expandedTo(frm->minimumSizeHint()));
}

void AzzeraCampi(QWidget *frm)
{
    try {
        azzeraFigli(frm);
    } catch (const Errore &errore) {
        ui::mostraErroreCompatto(errore, ModuloMain, QStringLiteral("AzzeraCampi"), frm);
    }
}

void LimitaCaratteri(QPlainTextEdit *campo, int massimo)
{
    // Both start at the limit; MostraIntero later raises only the in-force one.
    campo->setProperty(LunghezzaPropriaCampo, massimo);
    campo->setProperty(LunghezzaInVigoreCampo, massimo);
    auto *documento = campo->document();
    // The removal below emits contentsChange again; the shared flag keeps that nested change from
    // being handled.
    auto inCorreggere = std::make_shared<bool>(false);
    QObject::connect(documento, &QTextDocument::contentsChange, campo,
                     [campo, documento, inCorreggere](int posizione, int tolti, int aggiunti) {
                         // Deletions and replacements of equal length pass unchecked, so an
                         // overlong text can still be shortened.
                         if (*inCorreggere || aggiunti <= tolti)
                             return;
                         const int massimo = campo->property(LunghezzaInVigoreCampo).toInt();
                         // characterCount includes the final paragraph separator, hence the -1;
                         // example: limit 10 and 12 characters after a paste give an excess of 2.
                         const int eccesso = documento->characterCount() - 1 - massimo;
                         if (eccesso <= 0)
                             return;
                         const QScopedValueRollback correzione(*inCorreggere, true);
                         QTextCursor cursore(documento);
                         // A paste is told as a change of its whole paragraph: what came in ends where
                         // the caret stands after it, and its tail beyond the limit goes, never the
                         // text that was there.
                         const int oltre = std::min(eccesso, aggiunti - tolti);
                         int fine = std::min(posizione + aggiunti, documento->characterCount() - 1);
                         const int caret = campo->textCursor().position();
                         // Example: 8 net characters pasted at 5 with an excess of 3 and the caret
                         // at 13: 10 to 13 is removed.
                         if (caret - oltre >= posizione && caret < fine)
                             fine = caret;
                         cursore.setPosition(fine - oltre);
                         cursore.setPosition(fine, QTextCursor::KeepAnchor);
                         cursore.removeSelectedText();
                     });
}

void MostraIntero(QLineEdit *campo, const QString &testo)
{
    // The first call records the length the box had as its own.
    if (!campo->property(LunghezzaPropriaCampo).isValid())
        campo->setProperty(LunghezzaPropriaCampo, campo->maxLength());
    // Example: own length 20 and a 25-character text give 25; a later 10-character text gives 20
    // back.
    campo->setMaxLength(std::max(campo->property(LunghezzaPropriaCampo).toInt(), int(testo.size())));
    // The length is set before the text, since QLineEdit cuts a text longer than its maximum.
    campo->setText(testo);
}

void MostraIntero(QPlainTextEdit *campo, const QString &testo)
{
    const QVariant propria = campo->property(LunghezzaPropriaCampo);
    // Without LimitaCaratteri there is no own length and the text is simply set; the in-force
    // length is raised first, or the change handler would cut the text.
    if (propria.isValid())
        campo->setProperty(LunghezzaInVigoreCampo, std::max(propria.toInt(), int(testo.size())));
    campo->setPlainText(testo);
}

} // namespace modMain
