#include "ScritturaGriglia.h"

#include "ComandiFinestra.h"

#include <QAbstractItemView>
#include <QCoreApplication>
#include <QLineEdit>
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
    }
    return true;
}

} // namespace testsupport
