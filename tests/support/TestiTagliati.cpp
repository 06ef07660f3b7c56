/*
 * Finds text that a shown window, or a printed report page, cuts off, with one readable line per
 * case. testiTagliati walks each visible control and compares, by its kind, the width its text
 * asks for with the width it gets. Lists go through celleTagliate, which walks the model row by
 * row and stops at the first row below the view. testiTagliatiSullaCarta measures each drawn
 * report line in twips with larghezzaInTwips and checks how a cut text was shortened.
 */
#include "TestiTagliati.h"

#include "platform/report/data/DocumentoReport.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QStyledItemDelegate>
#include <QTreeView>

namespace testsupport {

namespace {

QString voce(const QWidget *controllo, const QString &testo)
{
    return controllo->objectName() + QStringLiteral(": ") + testo;
}

// The box shows its whole text when, with the cursor at the end, its first character is still at
// the left edge (a longer text scrolls it out of sight). The box works out its scrolling as it
// paints, hence the picture taken before looking.
bool testoInteroNellaCasella(const QLineEdit *casella)
{
    if (casella->text().isEmpty())
        return true;
    // The cursor is moved and then put back, so the const box is edited during the check.
    QLineEdit &modificabile = const_cast<QLineEdit &>(*casella);
    const int cursore = casella->cursorPosition();
    modificabile.setCursorPosition(0);
    modificabile.end(false);
    // Painting into a picture makes the box work out its scrolling for the cursor that now sits at
    // the end.
    modificabile.grab();
    const QPoint inizio(casella->contentsRect().left() + casella->textMargins().left() + 3, casella->height() / 2);
    // Position 0 at the left edge means nothing has scrolled out of sight.
    const bool intero = modificabile.cursorPositionAt(inizio) == 0;
    modificabile.setCursorPosition(cursore);
    return intero;
}

// The cells of the rows in view whose text needs more room than the cell gives: the width the
// cell's delegate asks for (the text as shown, with its margins) against the cell's own. In a tree
// the rows of the open nodes are looked at too. False once a row below the view is reached.
bool celleTagliate(const QAbstractItemView *vista, const QModelIndex &genitore, const QStyleOptionViewItem &modello,
                   QStringList &tagliati)
{
    const QAbstractItemModel *dati = vista->model();
    const auto *albero = qobject_cast<const QTreeView *>(vista);
    QStyleOptionViewItem opzioni = modello;
    const int altezzaVista = vista->viewport()->height();
    for (int r = 0; r < dati->rowCount(genitore); ++r) {
        for (int c = 0; c < dati->columnCount(genitore); ++c) {
            const QModelIndex indice = dati->index(r, c, genitore);
            const QRect cella = vista->visualRect(indice);
            // An empty rect is a hidden column, and a bottom above zero is a row scrolled off the
            // top.
            if (cella.isEmpty() || cella.bottom() < 0)
                continue; // a hidden column, or a row above the view
            // Rows come in order, so the first row that starts below the view ends the walk; false
            // tells every caller up the tree to stop too.
            if (cella.top() >= altezzaVista)
                return false;
            QAbstractItemDelegate *delegato = vista->itemDelegateForIndex(indice);
            opzioni.rect = cella;
            // The hint is the width the shown text needs with its margins: a hint of 120 in a cell
            // 100 wide is reported.
            if (delegato->sizeHint(opzioni, indice).width() <= cella.width())
                continue;
            const auto *stile = qobject_cast<const QStyledItemDelegate *>(delegato);
            const QVariant valore = indice.data();
            // A styled delegate gives the text as it is displayed, such as a formatted number, not
            // the raw value.
            tagliati << voce(vista, stile ? stile->displayText(valore, vista->locale()) : valore.toString());
        }
        const QModelIndex riga = dati->index(r, 0, genitore);
        // The children of an open node are walked before the next sibling, with the same template
        // options, in the order the tree shows them.
        if (albero && albero->isExpanded(riga) && !celleTagliate(vista, riga, modello, tagliati))
            return false;
    }
    return true;
}

void celleTagliate(const QAbstractItemView *vista, QStringList &tagliati)
{
    if (!vista->model())
        return;
    QStyleOptionViewItem opzioni;
    opzioni.initFrom(vista);
    opzioni.font = vista->font();
    opzioni.fontMetrics = vista->fontMetrics();
    opzioni.widget = vista;
    celleTagliate(vista, vista->rootIndex(), opzioni, tagliati);
}

} // namespace

QStringList testiTagliati(const QWidget *finestra)
{
    QStringList tagliati;
    QList<QWidget *> controlli = finestra->findChildren<QWidget *>();
    controlli.prepend(const_cast<QWidget *>(finestra));
    for (const QWidget *controllo : std::as_const(controlli)) {
        // Only controls the window would show are checked, while the window itself is always
        // taken.
        if (!controllo->isVisibleTo(finestra) && controllo != finestra)
            continue;
        if (const auto *etichetta = qobject_cast<const QLabel *>(controllo)) {
            if (!etichetta->text().isEmpty() && !etichetta->wordWrap() && etichetta->pixmap().isNull() &&
                etichetta->sizeHint().width() > etichetta->width())
                tagliati << voce(controllo, etichetta->text());
        } else if (const auto *pulsante = qobject_cast<const QAbstractButton *>(controllo)) {
            if (!pulsante->text().isEmpty() && pulsante->sizeHint().width() > pulsante->width())
                tagliati << voce(controllo, pulsante->text());
        } else if (const auto *casella = qobject_cast<const QLineEdit *>(controllo)) {
            if (!testoInteroNellaCasella(casella))
                tagliati << voce(controllo, casella->text());
        } else if (const auto *intestazione = qobject_cast<const QHeaderView *>(controllo)) {
            // This branch comes before the generic view branch, because a header is also an item
            // view. A vertical header's sections are rows, so only horizontal ones are measured.
            if (intestazione->orientation() != Qt::Horizontal || !intestazione->model())
                continue;
            const int margine = intestazione->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, intestazione);
            const QFontMetrics misure(intestazione->font());
            for (int c = 0; c < intestazione->count(); ++c) {
                if (intestazione->isSectionHidden(c))
                    continue;
                const QString testo = intestazione->model()->headerData(c, Qt::Horizontal).toString();
                // A heading needs its text plus the style margin on both sides: 80 of text with a
                // margin of 4 is cut in a section narrower than 88. The entry carries the name of
                // the header's parent widget.
                if (misure.horizontalAdvance(testo) + 2 * margine > intestazione->sectionSize(c))
                    tagliati << voce(intestazione->parentWidget(), testo);
            }
        } else if (const auto *vista = qobject_cast<const QAbstractItemView *>(controllo)) {
            celleTagliate(vista, tagliati);
        }
    }
    return tagliati;
}

bool colonneOltreLaVista(const QAbstractItemView *vista)
{
    // Only the first horizontal header found counts, and its length covers its visible sections
    // side by side.
    for (const QHeaderView *intestazione : vista->findChildren<QHeaderView *>())
        if (intestazione->orientation() == Qt::Horizontal)
            return intestazione->length() > vista->viewport()->width();
    return false;
}

namespace {

// Widths in twips by Qt's text layout: a device of 1440 dots per inch, the glyphs unhinted.
double larghezzaInTwips(const report::Carattere &c, double punti, const QString &testo)
{
    // Built once. At 1440 dots per inch one dot is one twip, and 1440 / 0.0254 gives the dots per
    // metre that QImage takes.
    static QImage dispositivo = [] {
        QImage i(1, 1, QImage::Format_RGB32);
        i.setDotsPerMeterX(qRound(1440 / 0.0254));
        i.setDotsPerMeterY(qRound(1440 / 0.0254));
        return i;
    }();
    QFont font(c.famiglia);
    font.setPointSizeF(punti);
    font.setBold(c.grassetto);
    font.setItalic(c.corsivo);
    font.setKerning(false);
    font.setHintingPreference(QFont::PreferNoHinting);
    return QFontMetricsF(font, &dispositivo).horizontalAdvance(testo);
}

bool soloCifre(const QString &testo)
{
    // True only with at least one digit and no letter: "12,5" is true, while "12,5AB", "-" and an
    // empty text are false.
    bool cifre = false;
    for (const QChar c : testo) {
        if (c.isLetter())
            return false;
        cifre = cifre || c.isDigit();
    }
    return cifre;
}

} // namespace

QStringList testiTagliatiSullaCarta(const report::DocumentoReport &documento, int pagina)
{
    QStringList tagliati;
    const report::LayoutReport &layout = documento.layout();
    for (const report::TestoDisegnato &t : documento.testiPagina(pagina)) {
        const report::Controllo *c = layout.trovaSezione(t.sezione)->trovaControllo(t.controllo);
        const auto voceCarta = [&](const QString &perche) {
            tagliati << QStringLiteral("%1.%2: %3 (%4)").arg(t.sezione, t.controllo, t.testo, perche);
        };
        if (t.testo.isEmpty())
            continue;
        // Each printed line may exceed its box by 1% plus 5 twips: a box 1000 twips wide accepts
        // lines up to 1015.
        for (const QString &riga : t.righe)
            if (larghezzaInTwips(c->carattere, t.punti, riga) > t.rettangolo.width() * 1.01 + 5)
                voceCarta(QStringLiteral("wider than its box at %1 pt").arg(t.punti));
        const QString stampato = t.righe.join(QLatin1Char(' '));
        const QString intero = QString(t.testo).replace(QLatin1Char('\n'), QLatin1Char(' ')).simplified();
        // If the printed lines, with newlines and runs of spaces set aside, equal the text,
        // nothing was cut.
        if (stampato.simplified() == intero)
            continue;
        // A cut text must both end in the ellipsis and be marked as cut by the layout.
        if (!stampato.endsWith(QChar(0x2026)) || !t.tagliato)
            voceCarta(QStringLiteral("cut without \"…\": \"%1\"").arg(stampato));
        // Cutting is allowed only at 6 pt, or at the control's own size when that is smaller. A 10
        // pt control cut at 8 pt is reported; a 5 pt control cut at 5 pt is not.
        if (t.punti > std::min(c->carattere.punti, 6.0) + 0.01)
            voceCarta(QStringLiteral("cut at %1 pt, before shrinking to 6 pt").arg(t.punti));
        // Cutting a text of digits without letters is always reported, even when it ends in the
        // ellipsis.
        if (soloCifre(t.testo))
            voceCarta(QStringLiteral("a figure cut"));
    }
    return tagliati;
}

} // namespace testsupport
