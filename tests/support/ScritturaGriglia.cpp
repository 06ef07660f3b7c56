#include "ScritturaGriglia.h"

#include "ComandiFinestra.h"

#include <QAbstractItemView>
#include <QCoreApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QTableView>
#include <QTest>

namespace testsupport {

bool scriviNellaCella(QAbstractItemView *vista, const QModelIndex &cella, const QString &testo, bool conferma)
{
    vista->setCurrentIndex(cella);
    vista->edit(cella);
    auto *editor = qobject_cast<QLineEdit *>(vista->indexWidget(cella));
    if (!editor)
        return false;
    scrivi(editor, testo);
    if (conferma) {
        QTest::keyClick(editor, Qt::Key_Return);
        QCoreApplication::processEvents(); // the editor hands its text over once the key is done
        QCoreApplication::processEvents(); // and a refusal is told once the grid is done with it
    }
    return true;
}

void clicSulSelettoreDiRiga(QTableView *griglia, int riga)
{
    QHeaderView *selettori = griglia->verticalHeader();
    const QPoint centro(selettori->width() / 2, selettori->sectionViewportPosition(riga) + selettori->sectionSize(riga) / 2);
    QTest::mouseClick(selettori->viewport(), Qt::LeftButton, {}, centro);
    QCoreApplication::processEvents();
}

void clicSullaRata(QAbstractItemView *vista, int riga, int colonna)
{
    QTest::mouseClick(vista->viewport(), Qt::LeftButton, {},
                      vista->visualRect(vista->model()->index(riga - 1, colonna)).center());
}

} // namespace testsupport
