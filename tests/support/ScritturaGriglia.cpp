#include "ScritturaGriglia.h"

#include "ComandiFinestra.h"
#include "GestiUtente.h"

#include <QAbstractItemView>
#include <QCoreApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QTableView>
#include <QTest>

namespace testsupport {

bool scriviNellaCella(QAbstractItemView *vista, const QModelIndex &cella, const QString &testo, bool conferma)
{
    // A double click on the cell opens its editor, as the user opens it.
    doppioClic(vista->viewport(), vista->visualRect(cella).center());
    auto *editor = qobject_cast<QLineEdit *>(vista->indexWidget(cella));
    if (!editor)
        return false;
    scrivi(editor, testo);
    if (conferma) {
        premi(Qt::Key_Return, tastieraSu(editor));
        QCoreApplication::processEvents(); // the editor hands its text over once the key is done
        QCoreApplication::processEvents(); // and a refusal is told once the grid is done with it
    }
    return true;
}

void clicSulSelettoreDiRiga(QTableView *griglia, int riga)
{
    QHeaderView *selettori = griglia->verticalHeader();
    const QPoint centro(selettori->width() / 2, selettori->sectionViewportPosition(riga) + selettori->sectionSize(riga) / 2);
    clic(selettori->viewport(), centro);
    QCoreApplication::processEvents();
}

void clicSullaRata(QAbstractItemView *vista, int riga, int colonna)
{
    clic(vista->viewport(), vista->visualRect(vista->model()->index(riga - 1, colonna)).center());
}

bool apriCasellaDellaRata(QLineEdit *casella)
{
    // The box lies on the viewport of the grid's view.
    auto *vista = qobject_cast<QAbstractItemView *>(casella->parentWidget()->parentWidget());
    bool numero = false;
    const int colonna = casella->objectName().section(QLatin1Char('_'), 1).toInt(&numero);
    if (!vista || !numero)
        qFatal("%s is no edit box of a schedule grid", qPrintable(casella->objectName()));
    // Without an instalment the user adds one first.
    if (vista->model()->rowCount() == 0)
        premi(vista->parentWidget(), QStringLiteral("Command1"));
    const QModelIndex cella = vista->model()->index(0, colonna);
    vista->scrollTo(cella);
    doppioClic(vista->viewport(), vista->visualRect(cella).center());
    return casella->isVisible();
}

} // namespace testsupport
