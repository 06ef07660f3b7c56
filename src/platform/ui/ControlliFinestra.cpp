/*
 * Helpers a window builds and reads its controls with. They chain the tab order pair by pair and
 * tie labels to fields. The labels also name lists and shared fields for assistive tools. Other
 * helpers read a field's name back, find the caption of the window holding a control, and bring
 * its tabs forward. One tells which focus-outs really leave a field.
 */
#include "platform/ui/ControlliFinestra.h"

#include "platform/ui/LetturaPrimaDelleAzioni.h"
#include "platform/ui/Twips.h"

#include <QAbstractItemView>
#include <QFocusEvent>
#include <QLabel>
#include <QMdiSubWindow>
#include <QTabWidget>

namespace ui {

namespace {

// A label's text as it reads: without the access-key mark and the blanks around it.
QString testoEtichetta(const QLabel *label)
{
    return senzaTastoDiAccesso(label->text()).trimmed();
}

} // namespace

QString senzaTastoDiAccesso(const QString &testo)
{
    QString letto;
    letto.reserve(testo.size());
    // Each lone '&' is dropped, and "&&" keeps one '&' and skips the second. Example: "Sa&&ve &As"
    // gives "Sa&ve As"; a trailing '&' is dropped.
    for (qsizetype i = 0; i < testo.size(); ++i) {
        if (testo.at(i) != u'&')
            letto += testo.at(i);
        else if (i + 1 < testo.size() && testo.at(i + 1) == u'&')
            letto += testo.at(++i);
    }
    return letto;
}

void ordineTab(const std::vector<QWidget *> &controlli)
{
    // Each control follows the one before it, so [a, b, c] gives a, b, c. Fewer than two controls
    // set nothing.
    for (std::size_t i = 1; i < controlli.size(); ++i)
        QWidget::setTabOrder(controlli[i - 1], controlli[i]);
}

void ordineTab(std::initializer_list<std::vector<QWidget *>> parti)
{
    std::vector<QWidget *> controlli;
    for (const std::vector<QWidget *> &parte : parti)
        controlli.insert(controlli.end(), parte.begin(), parte.end());
    ordineTab(controlli);
}

QLabel *etichetta(const QString &testo, const QString &nome, QWidget *campo, QWidget *genitore)
{
    auto *label = new QLabel(testo, genitore);
    label->setObjectName(nome);
    label->setBuddy(campo);
    // Assistive tools take a box's name from its buddy label, but not a list's: a list is named here.
    if (qobject_cast<QAbstractItemView *>(campo))
        campo->setAccessibleName(testoEtichetta(label));
    return label;
}

QLabel *etichettaComune(const QString &testo, const QString &nome, const std::vector<QWidget *> &campi,
                        QWidget *genitore)
{
    // campi must hold at least one field: front() is read unchecked.
    QLabel *label = etichetta(testo, nome, campi.front(), genitore);
    for (std::size_t i = 0; i < campi.size(); ++i)
        campi[i]->setAccessibleName(QStringLiteral("%1 %2").arg(testoEtichetta(label)).arg(i + 1));
    return label;
}

QString nomeCampo(const QWidget *campo)
{
    if (!campo->accessibleName().isEmpty())
        return campo->accessibleName();
    // Without an accessible name, the first label in the field's window whose buddy is this field
    // gives the name.
    for (const QLabel *label : campo->window()->findChildren<QLabel *>())
        if (label->buddy() == campo)
            return testoEtichetta(label);
    return {};
}

void larghezzeLocalita(QWidget *citta, QWidget *provincia, QWidget *cap)
{
    citta->setMinimumWidth(twipInPixelX(3000));
    provincia->setMaximumWidth(twipInPixelX(600));
    cap->setMaximumWidth(twipInPixelX(900));
}

QString titoloFinestra(const QWidget *controllo)
{
    const QWidget *finestra = controllo;
    // Climbs parents until it reaches a top-level window, or a widget whose parent is an MDI child
    // window. A null control gives an empty caption.
    while (finestra && !finestra->isWindow() && !qobject_cast<const QMdiSubWindow *>(finestra->parentWidget()))
        finestra = finestra->parentWidget();
    return finestra ? finestra->windowTitle() : QString();
}

bool lasciaIlCampo(const QEvent *evento)
{
    // LetturaCampo's event counts as leaving whatever the focus does.
    if (evento->type() == LetturaCampo::tipo())
        return true;
    if (evento->type() != QEvent::FocusOut)
        return false;
    // Any other reason, such as Tab or a click elsewhere, counts as leaving.
    const Qt::FocusReason motivo = static_cast<const QFocusEvent *>(evento)->reason();
    return motivo != Qt::PopupFocusReason && motivo != Qt::ActiveWindowFocusReason;
}

// Walks up from the control and brings forward the tab holding it at each level. Tabs nested
// inside tabs all come to show it.
void mostraSchedeDi(QWidget *controllo)
{
    // A tab's page sits in the tab widget's own stack: the page's grandparent is the tab widget.
    for (QWidget *w = controllo; w && w->parentWidget(); w = w->parentWidget())
        if (auto *schede = qobject_cast<QTabWidget *>(w->parentWidget()->parentWidget()); schede && schede->indexOf(w) >= 0)
            schede->setCurrentWidget(w);
}

} // namespace ui
