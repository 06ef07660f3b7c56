/*
 * Supplies the data rows and the check for the test of the customer tree beside its list. The
 * first row has two long names that still fit. The second row's names are three copies of a long
 * phrase, so they run past half the area. The check scrolls the tree to its end and lets the
 * layout settle. It then reports either the cut texts, or a tree or list whose widths break the
 * limit.
 */
#include "AlberoAiNomi.h"

#include "support/TestiTagliati.h"

#include <QCoreApplication>
#include <QMdiArea>
#include <QTest>
#include <QTreeView>

namespace testsupport {

void righeAlberoAiNomi()
{
    QTest::addColumn<QString>("cliente");
    QTest::addColumn<QString>("fornitore");
    QTest::addColumn<bool>("oltreMeta");
    QTest::newRow("long names at the bottom") << QStringLiteral("ZANARDI & FIGLI COSTRUZIONI METALLICHE S.R.L.")
                                               << QStringLiteral("ZUCCHERIFICIO DEL POLESINE BORTOLUZZI S.P.A.") << false;
    const QString lunghissimo = QStringLiteral("COSTRUZIONI METALLICHE E CARPENTERIA PESANTE ").repeated(3);
    QTest::newRow("names wider than half the room") << QStringLiteral("ZANARDI ") + lunghissimo
                                                    << QStringLiteral("ZUCCHERIFICIO ") + lunghissimo << true;
}

QString erroriAlberoAiNomi(QWidget *finestra, QTreeView *albero, const QAbstractItemView *elenco, const QMdiArea *area,
                           bool oltreMeta)
{
    // Scroll first and let the events run, so the widths and texts measured are those of the last
    // rows as laid out.
    albero->scrollToBottom();
    QCoreApplication::processEvents();
    if (!oltreMeta)
        return testiTagliati(finestra).join(QStringLiteral(" | "));
    // Integer half of the viewport: with a viewport 1001 wide the limit is 500, so a tree 501 wide
    // fails.
    if (albero->width() > area->viewport()->width() / 2)
        return QStringLiteral("the tree, %1 wide, takes more than half of %2").arg(albero->width()).arg(area->viewport()->width());
    if (colonneOltreLaVista(elenco))
        return QStringLiteral("the list's columns run beyond its width");
    return {};
}

} // namespace testsupport
