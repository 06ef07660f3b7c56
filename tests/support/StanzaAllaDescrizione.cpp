/*
 * Checks how a line list shares its width among its columns. larghezzeTestiInVista takes each
 * column's widest heading or text in sight from the view's size hints.
 * stanzaTenutaDalleAltreColonne compares those widths with the columns.
 * erroriStanzaAllaDescrizione grows the window and compares the columns before and after. Both
 * return an empty string when nothing is wrong.
 */
#include "StanzaAllaDescrizione.h"

#include "support/TestiTagliati.h"

#include <QHeaderView>
#include <QMdiSubWindow>
#include <QTest>
#include <QTreeView>

#include <algorithm>

namespace testsupport {

namespace {

QList<int> larghezzeColonne(const QHeaderView *colonne)
{
    QList<int> larghezze;
    for (int c = 0; c < colonne->count(); ++c)
        larghezze << colonne->sectionSize(c);
    return larghezze;
}

QString testoLarghezze(const QList<int> &larghezze)
{
    QStringList testi;
    for (const int l : larghezze)
        testi << QString::number(l);
    return testi.join(QLatin1Char(' '));
}

// Each column's heading or widest text in sight, as the list measures them: the rows from the first
// in sight, as many as the list's height shows and one more.
QList<int> larghezzeTestiInVista(const QTreeView *elenco)
{
    const QHeaderView *colonne = elenco->header();
    QList<int> larghezze;
    for (int c = 0; c < colonne->count(); ++c)
        larghezze << colonne->sectionSizeHint(c);
    // The row at the viewport's top-left corner is the first in sight; an empty list leaves it
    // invalid, so only the headings count.
    QModelIndex riga = elenco->indexAt(QPoint(0, 0));
    const int altezza = riga.isValid() ? elenco->visualRect(riga).height() : 0;
    // Rows are counted by the first row's height: a viewport 200 high with rows 20 high reads rows
    // 0 to 10, the eleventh for one partly shown. max(…, 1) keeps a zero height from dividing.
    for (int n = 0; riga.isValid() && n <= elenco->viewport()->height() / std::max(altezza, 1); ++n, riga = elenco->indexBelow(riga))
        for (int c = 0; c < colonne->count(); ++c)
            larghezze[c] = std::max(larghezze[c], elenco->sizeHintForIndex(riga.siblingAtColumn(c)).width());
    return larghezze;
}

} // namespace

QString stanzaTenutaDalleAltreColonne(const QTreeView *elenco, int descrizione)
{
    const QHeaderView *colonne = elenco->header();
    const QList<int> testi = larghezzeTestiInVista(elenco);
    // A description at least as wide as its texts cuts nothing, so no other column is to blame.
    if (colonne->sectionSize(descrizione) >= testi[descrizione])
        return {};
    QStringList larghe;
    for (int c = 0; c < colonne->count(); ++c)
        if (c != descrizione && !colonne->isSectionHidden(c) && colonne->sectionSize(c) > testi[c])
            larghe << QStringLiteral("\"%1\" %2 for %3").arg(elenco->model()->headerData(c, Qt::Horizontal).toString())
                          .arg(colonne->sectionSize(c)).arg(testi[c]);
    if (larghe.isEmpty())
        return {};
    return QStringLiteral("the description %1 wide for %2, while %3")
        .arg(colonne->sectionSize(descrizione)).arg(testi[descrizione]).arg(larghe.join(QStringLiteral(", ")));
}

QString erroriStanzaAllaDescrizione(QWidget *finestra, QTreeView *elenco, int descrizione)
{
    const QHeaderView *colonne = elenco->header();
    // length() is the total of the sections' sizes, so the columns must fill the viewport exactly
    // before anything grows.
    if (colonne->length() != elenco->viewport()->width())
        return QStringLiteral("columns %1 wide in a list of %2").arg(colonne->length()).arg(elenco->viewport()->width());
    QList<int> attese = larghezzeColonne(colonne);
    const int vistaPrima = elenco->viewport()->width();
    // A description no wider than its texts at first may have taken room from the other columns:
    // they may have it back.
    const bool tagliata = colonne->sectionSize(descrizione) <= larghezzeTestiInVista(elenco)[descrizione];

    auto *cornice = qobject_cast<QMdiSubWindow *>(finestra->parentWidget());
    // Inside an MDI area the subwindow frame is what the user drags; otherwise the top-level
    // window is resized.
    QWidget *daAllargare = cornice ? static_cast<QWidget *>(cornice) : finestra->window();
    daAllargare->resize(daAllargare->size() + QSize(400, 300));
    // qWaitFor processes events until the layout gives the list its new width, giving up after its
    // default timeout.
    if (!QTest::qWaitFor([&] { return elenco->viewport()->width() > vistaPrima; }))
        return QStringLiteral("the list did not grow with its window");
    // Every pixel gained is expected in the description: a list grown from 600 to 1000 turns a
    // 300-wide description into 700.
    attese[descrizione] += elenco->viewport()->width() - vistaPrima;
    // A cut description may hand borrowed room back, so the others need only be no narrower and
    // still fill the list.
    if (tagliata) {
        if (colonne->length() != elenco->viewport()->width())
            return QStringLiteral("columns %1 wide in a list grown to %2").arg(colonne->length()).arg(elenco->viewport()->width());
        const QList<int> dopo = larghezzeColonne(colonne);
        for (int c = 0; c < dopo.size(); ++c)
            if (c != descrizione && dopo[c] < attese[c])
                return QStringLiteral("columns %1 narrower than %2").arg(testoLarghezze(dopo), testoLarghezze(attese));
    } else if (larghezzeColonne(colonne) != attese)
        return QStringLiteral("columns %1, not %2").arg(testoLarghezze(larghezzeColonne(colonne)), testoLarghezze(attese));
    // Once the widths pass, the window's cut texts are joined into one message, empty when there
    // are none.
    return testiTagliati(finestra).join(QStringLiteral(" | "));
}

} // namespace testsupport
