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

} // namespace testsupport
