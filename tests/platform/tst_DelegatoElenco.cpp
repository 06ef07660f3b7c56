#include "support/TestRegistry.h"

#include "platform/ui/DelegatoElenco.h"
#include "platform/ui/ModelloElencoSelezione.h"

#include <QHeaderView>
#include <QImage>
#include <QStandardItemModel>
#include <QTest>
#include <QTreeView>

namespace {

// A pick list's view as the program makes it, over `modello`, with the list's own delegate (owned
// by the view, as the program's are) or the style's.
std::unique_ptr<QTreeView> vista(QAbstractItemModel &modello, bool delegatoElenco)
{
    auto lista = std::make_unique<QTreeView>();
    lista->setModel(&modello);
    if (delegatoElenco)
        lista->setItemDelegate(new ui::DelegatoElenco(lista.get()));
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

class tst_DelegatoElenco : public QObject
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

        auto leggera = vista(modello, true);
        auto stile = vista(modello, false);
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

    // A browser's list: a check box in the first column (ticked, not, half), rows in red, a bold
    // row, figures on the right. It looks as the style paints it, selected or not, with the focus
    // or without, and every cell asks for the size the style would give it (what tells a cut text),
    // whether asked its whole size or the width alone (what the lists fit their columns by).
    void spunteColoriCaratteri_data()
    {
        QTest::addColumn<int>("rigaSelezionata"); // -1: none
        QTest::addColumn<bool>("fuoco");
        QTest::newRow("no selection") << -1 << false;
        QTest::newRow("the red row selected") << 0 << false;
        QTest::newRow("the bold row selected, with the focus") << 2 << true;
    }
    void spunteColoriCaratteri()
    {
        QFETCH(int, rigaSelezionata);
        QFETCH(bool, fuoco);
        QStandardItemModel modello(0, 3);
        const struct {
            Qt::CheckState spunta;
            const char *numero, *causale;
            bool rossa, grassetto;
        } righe[] = {
            {Qt::Checked, "12", "Vendita", true, false},
            {Qt::Unchecked, "13", "Conto visione AVATAR Tò, causale molto lunga", false, false},
            {Qt::PartiallyChecked, "1250", "ÀÉ Reso  ", true, true}, // accents reaching above the row
            {Qt::Unchecked, "", "", false, true},
        };
        for (const auto &r : righe) {
            QList<QStandardItem *> celle{new QStandardItem, new QStandardItem(QString::fromLatin1(r.numero)),
                                         new QStandardItem(QString::fromUtf8(r.causale))};
            celle[0]->setCheckable(true);
            celle[0]->setCheckState(r.spunta);
            celle[1]->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            for (QStandardItem *cella : celle) {
                cella->setEditable(false);
                cella->setForeground(r.rossa ? QColor(Qt::red) : QColor(Qt::black));
                if (r.grassetto) {
                    QFont grassetto;
                    grassetto.setBold(true);
                    cella->setFont(grassetto);
                }
            }
            modello.appendRow(celle);
        }
        auto leggera = vista(modello, true);
        auto stile = vista(modello, false);
        QImage immagini[2];
        for (int i = 0; i < 2; ++i) {
            QTreeView *lista = i == 0 ? leggera.get() : stile.get();
            lista->header()->resizeSection(0, 30);
            lista->header()->resizeSection(2, 120);
            if (rigaSelezionata >= 0)
                lista->setCurrentIndex(modello.index(rigaSelezionata, 1));
            if (fuoco) { // one window active at a time: each is looked at while it is
                lista->show();
                lista->activateWindow();
                lista->setFocus();
                QVERIFY(QTest::qWaitForWindowActive(lista));
                QVERIFY(lista->hasFocus());
            }
            immagini[i] = lista->viewport()->grab().toImage();
            lista->hide();
        }
        QCOMPARE(immagini[0], immagini[1]);

        QStyleOptionViewItem opzioni;
        opzioni.initFrom(leggera.get());
        opzioni.widget = leggera.get();
        for (int r = 0; r < modello.rowCount(); ++r)
            for (int c = 0; c < modello.columnCount(); ++c) {
                const QModelIndex cella = modello.index(r, c);
                QCOMPARE(leggera->itemDelegate()->sizeHint(opzioni, cella),
                         stile->itemDelegate()->sizeHint(opzioni, cella));
                QCOMPARE(static_cast<const ui::DelegatoElenco *>(leggera->itemDelegate())->larghezza(opzioni, cella),
                         stile->itemDelegate()->sizeHint(opzioni, cella).width());
            }
    }
};

QV_REGISTER_TEST(tst_DelegatoElenco);
#include "tst_DelegatoElenco.moc"
