#include "StanzaAllaDescrizione.h"

#include "support/TestiTagliati.h"

#include <QHeaderView>
#include <QMdiSubWindow>
#include <QTest>
#include <QTreeView>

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

} // namespace

QString erroriStanzaAllaDescrizione(QWidget *finestra, QTreeView *elenco, int descrizione)
{
    const QHeaderView *colonne = elenco->header();
    if (colonne->length() != elenco->viewport()->width())
        return QStringLiteral("columns %1 wide in a list of %2").arg(colonne->length()).arg(elenco->viewport()->width());
    QList<int> attese = larghezzeColonne(colonne);
    const int vistaPrima = elenco->viewport()->width();

    auto *cornice = qobject_cast<QMdiSubWindow *>(finestra->parentWidget());
    QWidget *daAllargare = cornice ? static_cast<QWidget *>(cornice) : finestra->window();
    daAllargare->resize(daAllargare->size() + QSize(400, 300));
    if (!QTest::qWaitFor([&] { return elenco->viewport()->width() > vistaPrima; }))
        return QStringLiteral("the list did not grow with its window");
    attese[descrizione] += elenco->viewport()->width() - vistaPrima;
    if (larghezzeColonne(colonne) != attese)
        return QStringLiteral("columns %1, not %2").arg(testoLarghezze(larghezzeColonne(colonne)), testoLarghezze(attese));
    return testiTagliati(finestra).join(QStringLiteral(" | "));
}

} // namespace testsupport
