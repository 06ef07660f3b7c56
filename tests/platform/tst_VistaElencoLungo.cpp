#include "support/GestiUtente.h"
#include "support/TestRegistry.h"

#include "platform/ui/VistaElenco.h"
#include "platform/ui/VistaElencoLungo.h"

#include <QHeaderView>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTest>
#include <QVBoxLayout>

namespace {

// Rows "riga N" in the first column, other texts in the next ones; wider together than the list.
void riempi(QStandardItemModel &modello)
{
    modello.setColumnCount(3);
    for (int r = 0; r < 60; ++r)
        modello.appendRow({new QStandardItem(QStringLiteral("riga %1").arg(r)),
                           new QStandardItem(QStringLiteral("Descrizione dell'articolo %1").arg(59 - r)),
                           new QStandardItem(QStringLiteral("riga %1 altrove").arg(59 - r))});
}

// A list in a window with a button after it, the current cell on row 5 of the last column.
struct Finestra {
    QWidget finestra;
    QAbstractItemView *lista;
    QPushButton *pulsante;

    Finestra(QAbstractItemView *vista, QStandardItemModel &modello, QHeaderView *colonne) : lista(vista)
    {
        auto *layout = new QVBoxLayout(&finestra);
        lista->setParent(&finestra);
        lista->setModel(&modello);
        layout->addWidget(lista);
        pulsante = new QPushButton(QStringLiteral("&Ok"), &finestra);
        layout->addWidget(pulsante);
        finestra.resize(300, 260);
        for (int c = 0; c < modello.columnCount(); ++c)
            colonne->resizeSection(c, 180);
    }
    bool mostra()
    {
        finestra.show();
        finestra.activateWindow();
        lista->setFocus();
        if (!QTest::qWaitForWindowActive(&finestra))
            return false;
        lista->setCurrentIndex(lista->model()->index(5, 2));
        lista->horizontalScrollBar()->setValue(lista->horizontalScrollBar()->maximum() / 2);
        return true;
    }
};

} // namespace

class tst_VistaElencoLungo : public QObject
{
    Q_OBJECT

private slots:
    // The long list answers the keys as the other lists do: Home and End go to the first and last
    // row, not to the first and last column; Left and Right scroll sideways and leave the current
    // row; Tab leaves the list; typing finds a row by the column of the current cell; Enter
    // confirms the current row.
    void tastiComeLeAltreListe_data()
    {
        QTest::addColumn<QString>("tasti"); // keyClicks' text, or a key by name
        QTest::addColumn<int>("riga");      // the current row after them; -1: the focus left the list
        QTest::addColumn<int>("scorrimento"); // sideways: -1 back, 1 on, 0 as the tree view scrolls
        QTest::newRow("Home") << QStringLiteral("Home") << 0 << 0;
        QTest::newRow("End") << QStringLiteral("End") << 59 << 0;
        QTest::newRow("Down") << QStringLiteral("Down") << 6 << 0;
        QTest::newRow("Left") << QStringLiteral("Left") << 5 << -1;
        QTest::newRow("Right") << QStringLiteral("Right") << 5 << 1;
        QTest::newRow("Tab") << QStringLiteral("Tab") << -1 << 0;
        QTest::newRow("typing") << QStringLiteral("riga 17") << 42 << 0; // "riga 17 altrove"
    }
    void tastiComeLeAltreListe()
    {
        QFETCH(QString, tasti);
        QFETCH(int, riga);
        QFETCH(int, scorrimento);
        QStandardItemModel modello;
        riempi(modello);
        auto *lunga = new ui::VistaElencoLungo;
        auto *albero = ui::nuovaVistaElenco(QStringLiteral("elenco"), nullptr, nullptr);
        Finestra finestre[2] = {{lunga, modello, lunga->horizontalHeader()}, {albero, modello, albero->header()}};
        int scorrimenti[2] = {};
        for (int i = 0; i < 2; ++i) {
            Finestra &f = finestre[i];
            QVERIFY(f.mostra());
            const int prima = f.lista->horizontalScrollBar()->value();
            const Qt::Key tasto = tasti == QLatin1String("Home") ? Qt::Key_Home
                                  : tasti == QLatin1String("End")  ? Qt::Key_End
                                  : tasti == QLatin1String("Down") ? Qt::Key_Down
                                  : tasti == QLatin1String("Left") ? Qt::Key_Left
                                  : tasti == QLatin1String("Right") ? Qt::Key_Right
                                  : tasti == QLatin1String("Tab")   ? Qt::Key_Tab
                                                                    : Qt::Key_unknown;
            if (tasto == Qt::Key_unknown)
                testsupport::digita(tasti, testsupport::tastieraSu(f.lista));
            else
                testsupport::premi(tasto, testsupport::tastieraSu(f.lista));
            const QString vista = QString::fromLatin1(f.lista->metaObject()->className());
            if (riga < 0) {
                QVERIFY2(f.pulsante->hasFocus(), qPrintable(vista));
            } else {
                QVERIFY2(f.lista->hasFocus(), qPrintable(vista));
                QVERIFY2(f.lista->currentIndex().row() == riga, qPrintable(vista + QString::number(f.lista->currentIndex().row())));
                QVERIFY2(f.lista->selectionModel()->isRowSelected(riga, {}), qPrintable(vista));
            }
            const int dopo = f.lista->horizontalScrollBar()->value();
            scorrimenti[i] = (dopo > prima) - (dopo < prima);
            if (scorrimento != 0)
                QVERIFY2(scorrimenti[i] == scorrimento, qPrintable(vista));
            f.finestra.hide();
        }
        QCOMPARE(scorrimenti[0], scorrimenti[1]);

        QSignalSpy confermata(lunga, &ui::VistaElencoLungo::rigaConfermata);
        finestre[0].mostra();
        testsupport::premi(Qt::Key_Return, testsupport::tastieraSu(lunga));
        QCOMPARE(confermata.count(), 1);
        QCOMPARE(confermata.at(0).at(0).value<QModelIndex>().row(), 5);
    }
};

QV_REGISTER_TEST(tst_VistaElencoLungo);
#include "tst_VistaElencoLungo.moc"
