#include "support/TestRegistry.h"

#include "platform/ui/DelegatoElencoSelezione.h"
#include "platform/ui/ModelloElencoSelezione.h"

#include <QHeaderView>
#include <QImage>
#include <QTest>
#include <QTreeView>

namespace {

// A pick list's view as the program makes it, over `modello`, with the given delegate (the
// style's own when null).
std::unique_ptr<QTreeView> vista(ui::ModelloElencoSelezione &modello, QAbstractItemDelegate *delegato)
{
    auto lista = std::make_unique<QTreeView>();
    lista->setModel(&modello);
    if (delegato)
        lista->setItemDelegate(delegato);
    lista->setRootIsDecorated(false);
    lista->setUniformRowHeights(true);
    lista->setSelectionBehavior(QAbstractItemView::SelectRows);
    lista->setAllColumnsShowFocus(true);
    lista->header()->setStretchLastSection(false);
    lista->resize(420, 200);
    for (int colonna = 0; colonna < modello.columnCount(); ++colonna)
        lista->header()->resizeSection(colonna, 130);
    return lista;
}

} // namespace

class tst_DelegatoElencoSelezione : public QObject
{
    Q_OBJECT

private slots:
    // Drawn with one layout per cell, the list looks exactly as the style paints it: margins,
    // alignment, vertical centring, elision, colours of selected, inactive and disabled rows;
    // and so it does again from the layouts it kept, and once its column is narrower.
    void comeLoStile_data()
    {
        QTest::addColumn<int>("rigaSelezionata"); // -1: none
        QTest::addColumn<bool>("abilitata");
        QTest::newRow("no selection") << -1 << true;
        QTest::newRow("a row selected") << 1 << true;
        QTest::newRow("the elided row selected") << 2 << true;
        QTest::newRow("disabled, a row selected") << 1 << false;
    }
    void comeLoStile()
    {
        QFETCH(int, rigaSelezionata);
        QFETCH(bool, abilitata);
        ui::ModelloElencoSelezione modello;
        modello.aggiungiColonna(QStringLiteral("Comune"));
        modello.aggiungiColonna(QStringLiteral("Cap"), Qt::AlignRight | Qt::AlignVCenter);
        modello.aggiungiColonna(QStringLiteral("Note"), Qt::AlignHCenter | Qt::AlignVCenter);
        modello.aggiungiRiga(QStringLiteral("1x"), {QStringLiteral("Milano"), QStringLiteral("20100"), QStringLiteral("MI")});
        modello.aggiungiRiga(QStringLiteral("2x"), {QStringLiteral("Forlì"), QString(), QStringLiteral("città")});
        modello.aggiungiRiga(QStringLiteral("3x"), {QStringLiteral("San Valentino in Abruzzo Citeriore"),
                                                    QStringLiteral("65020 65021 65022 65023"), QStringLiteral("Wide WWWWWWWWWWWWWWWW")});
        modello.aggiungiRiga(QStringLiteral("4x"), {QStringLiteral("due\nrighe"), QStringLiteral("1"), QString()});
        modello.pubblicaRighe();

        auto leggera = vista(modello, new ui::DelegatoElencoSelezione);
        auto stile = vista(modello, nullptr);
        for (QTreeView *lista : {leggera.get(), stile.get()}) {
            lista->setEnabled(abilitata);
            if (rigaSelezionata >= 0)
                lista->selectionModel()->select(modello.index(rigaSelezionata, 0),
                                                QItemSelectionModel::Select | QItemSelectionModel::Rows);
        }
        const QImage comeLoStile = stile->viewport()->grab().toImage();
        QVERIFY(!comeLoStile.isNull());
        QCOMPARE(leggera->viewport()->grab().toImage(), comeLoStile);
        QCOMPARE(leggera->viewport()->grab().toImage(), comeLoStile);
        // A narrower column: the texts are laid out again for it, elided where they no longer fit.
        for (QTreeView *lista : {leggera.get(), stile.get()})
            lista->header()->resizeSection(0, 60);
        QCOMPARE(leggera->viewport()->grab().toImage(), stile->viewport()->grab().toImage());
    }
};

QV_REGISTER_TEST(tst_DelegatoElencoSelezione);
#include "tst_DelegatoElencoSelezione.moc"
