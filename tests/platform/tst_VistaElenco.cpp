#include "support/TestRegistry.h"
#include "support/StanzaAllaDescrizione.h"
#include "support/TestiTagliati.h"

#include "platform/ui/DelegatoElenco.h"
#include "platform/ui/VistaElenco.h"
#include "platform/ui/VistaElencoLungo.h"

#include <QApplication>
#include <QHeaderView>
#include <QImage>
#include <QPainter>
#include <QScopeGuard>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QStringListModel>
#include <QTest>
#include <QVBoxLayout>

namespace {

// The browser lists' kind of rows: a check box, texts in red or black, a bold row, figures on the right.
void riempi(QStandardItemModel &modello, int righe)
{
    modello.setColumnCount(4);
    for (int r = 0; r < righe; ++r) {
        QList<QStandardItem *> celle{new QStandardItem, new QStandardItem(QString::number(r * 37)),
                                     new QStandardItem(QStringLiteral("Cliente d'Àrco n. %1, riga lunga da tagliare").arg(r)),
                                     new QStandardItem(QStringLiteral("1.000.000,%1").arg(r % 100, 2, 10, QLatin1Char('0')))};
        celle[0]->setCheckable(true);
        celle[0]->setCheckState(r % 3 == 0 ? Qt::Checked : Qt::Unchecked);
        celle[1]->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        celle[3]->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        for (QStandardItem *cella : celle) {
            cella->setEditable(false);
            cella->setForeground(r % 2 ? QColor(Qt::red) : QColor(Qt::black));
            if (r % 5 == 4) {
                QFont grassetto;
                grassetto.setBold(true);
                cella->setFont(grassetto);
            }
        }
        if (r == 3)
            celle[2]->setFlags(celle[2]->flags() & ~Qt::ItemIsEnabled);
        modello.appendRow(celle);
    }
}

// Number, name and amount; row 250 has a number and an amount wider than any other.
void riempiConNomi(QStandardItemModel &modello)
{
    modello.setColumnCount(3);
    modello.setHorizontalHeaderLabels({QStringLiteral("Numero"), QStringLiteral("Cliente"), QStringLiteral("Importo Lire")});
    for (int r = 0; r < 300; ++r) {
        const bool larga = r == 250;
        QList<QStandardItem *> celle{
            new QStandardItem(larga ? QStringLiteral("1234567890123456") : QString::number(r)),
            new QStandardItem(QStringLiteral("AGRITURISMO N. %1 DI ROSSI MARIO").arg(r)),
            new QStandardItem(larga ? QStringLiteral("19.123.654.321") : QStringLiteral("1.936.270"))};
        celle[2]->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        modello.appendRow(celle);
    }
}

// The list of riempiConNomi alone in a window, filling it.
struct ListaConNomi {
    QStandardItemModel modello;
    QWidget finestra;
    ui::VistaElenco *lista;

    ListaConNomi()
    {
        riempiConNomi(modello);
        auto *layout = new QVBoxLayout(&finestra);
        layout->setContentsMargins(0, 0, 0, 0);
        lista = ui::nuovaVistaElenco(QStringLiteral("lista"), &modello, &finestra);
        layout->addWidget(lista);
    }
};

int larghezzaTesto(const QTreeView *lista, int riga, int colonna)
{
    return lista->sizeHintForIndex(lista->model()->index(riga, colonna)).width();
}

} // namespace

class tst_VistaElenco : public QObject
{
    Q_OBJECT

private slots:
    // The lists painting their rows themselves, over a tree view or a table, look exactly as the
    // tree view paints the same rows with the same delegate: selected or not, with the focus
    // frame, disabled, scrolled, a column hidden, and when only a part of it is painted again.
    void comeLaVistaAdAlbero_data()
    {
        QTest::addColumn<int>("rigaSelezionata"); // -1: none
        QTest::addColumn<bool>("fuoco");
        QTest::addColumn<bool>("abilitata");
        QTest::addColumn<int>("scorrimento");
        QTest::addColumn<bool>("colonnaNascosta");
        QTest::newRow("plain") << -1 << false << true << 0 << false;
        QTest::newRow("a row selected") << 2 << false << true << 0 << false;
        QTest::newRow("selected, with the focus") << 4 << true << true << 0 << false;
        QTest::newRow("the focus, nothing selected") << -2 << true << true << 0 << false;
        QTest::newRow("disabled") << 1 << false << false << 0 << false;
        QTest::newRow("scrolled down") << 12 << true << true << 9 << false;
        QTest::newRow("a column hidden") << 3 << false << true << 0 << true;
    }
    void comeLaVistaAdAlbero()
    {
        QFETCH(int, rigaSelezionata);
        QFETCH(bool, fuoco);
        QFETCH(bool, abilitata);
        QFETCH(int, scorrimento);
        QFETCH(bool, colonnaNascosta);
        QStandardItemModel modello;
        riempi(modello, 40);
        std::unique_ptr<QTreeView> propria(ui::nuovaVistaElenco(QStringLiteral("propria"), &modello, nullptr));
        QVERIFY(qobject_cast<ui::VistaElenco *>(propria.get()));
        // The tree view as the program sets it up, with the same delegate.
        auto albero = std::make_unique<QTreeView>();
        albero->setModel(&modello);
        albero->setItemDelegate(new ui::DelegatoElenco(albero.get()));
        albero->setRootIsDecorated(false);
        albero->setItemsExpandable(false);
        albero->setUniformRowHeights(true);
        albero->setAllColumnsShowFocus(true);
        albero->setSelectionBehavior(QAbstractItemView::SelectRows);
        albero->header()->setStretchLastSection(false);
        // The long list, over a table, looks the same.
        auto lunga = std::make_unique<ui::VistaElencoLungo>();
        lunga->setModel(&modello);
        QImage immagini[3];
        QAbstractItemView *const viste[3] = {propria.get(), albero.get(), lunga.get()};
        QHeaderView *const intestazioni[3] = {propria->header(), albero->header(), lunga->horizontalHeader()};
        for (int i = 0; i < 3; ++i) {
            QAbstractItemView *lista = viste[i];
            lista->resize(460, 260);
            for (int colonna = 0; colonna < modello.columnCount(); ++colonna)
                intestazioni[i]->resizeSection(colonna, colonna == 2 ? 200 : 90);
            intestazioni[i]->setSectionHidden(1, colonnaNascosta);
            lista->setEnabled(abilitata);
            lista->show();
            if (fuoco) { // one window active at a time: each is looked at while it is
                lista->activateWindow();
                lista->setFocus();
                QVERIFY(QTest::qWaitForWindowActive(lista));
            }
            if (rigaSelezionata >= 0)
                lista->setCurrentIndex(modello.index(rigaSelezionata, 2));
            else if (rigaSelezionata == -2)
                lista->selectionModel()->setCurrentIndex(modello.index(1, 0), QItemSelectionModel::NoUpdate);
            lista->verticalScrollBar()->setValue(scorrimento);
            immagini[i] = lista->viewport()->grab().toImage();
            lista->hide();
        }
        QVERIFY(!immagini[0].isNull());
        QCOMPARE(immagini[0], immagini[1]);
        QCOMPARE(immagini[2], immagini[1]);

        // Only a band across two rows painted, on the list's background.
        propria->show();
        const QImage intera = propria->viewport()->grab().toImage();
        const QRect banda(30, propria->visualRect(modello.index(scorrimento + 2, 0)).top() + 3, 300, 25);
        QImage parte(intera.size(), intera.format());
        parte.setDevicePixelRatio(intera.devicePixelRatio());
        parte.fill(propria->viewport()->palette().color(propria->viewport()->backgroundRole()));
        QPainter sopra(&parte);
        propria->viewport()->render(&sopra, banda.topLeft(), QRegion(banda));
        sopra.end();
        QCOMPARE(parte.copy(banda), intera.copy(banda));
    }

    // When the rows change, a scroll bar no longer needed is hidden at once, before anything is
    // painted; one needed is there once the view has shown it.
    void barraNascostaSubito()
    {
        QStringListModel modello;
        QWidget finestra;
        QTreeView *lista = ui::nuovaVistaElenco(QStringLiteral("lista"), &modello, &finestra);
        lista->resize(200, 150);
        finestra.show();
        QVERIFY(QTest::qWaitForWindowExposed(&finestra));
        QStringList molte;
        for (int i = 0; i < 100; ++i)
            molte << QStringLiteral("riga %1").arg(i);
        modello.setStringList(molte);
        QTRY_VERIFY(lista->verticalScrollBar()->isVisible());
        modello.setStringList({QStringLiteral("una")});
        QVERIFY(!lista->verticalScrollBar()->isVisible());
    }

    // Each column is as wide as its heading and the texts in sight need before the room left over
    // goes to the names; a wider text scrolled into sight widens its column, the names giving the
    // room back; rows read again are measured afresh; a list narrower than its columns cuts the
    // names first. Without a column for the names the room left stays empty.
    void colonneAiTestiInVista_data()
    {
        QTest::addColumn<int>("elastica");
        QTest::newRow("the names take the room left") << 1;
        QTest::newRow("no column takes it") << -1;
    }
    void colonneAiTestiInVista()
    {
        QFETCH(int, elastica);
        ListaConNomi banco;
        QStandardItemModel &modello = banco.modello;
        QWidget &finestra = banco.finestra;
        ui::VistaElenco *lista = banco.lista;
        lista->adattaColonne([](int) { return 30; }, [elastica] { return elastica; });
        const int richiesta = lista->sizeHint().width();
        finestra.resize(richiesta + 120, 300);
        finestra.show();
        QVERIFY(QTest::qWaitForWindowExposed(&finestra));
        QHeaderView *colonne = lista->header();
        const auto stanzaRiempita = [&] { return colonne->length() == lista->viewport()->width(); };

        QCOMPARE(testsupport::testiTagliati(&finestra), QStringList());
        QCOMPARE(stanzaRiempita(), elastica >= 0);
        QVERIFY(colonne->length() <= lista->viewport()->width());
        // Row 250 is out of sight: its number is not measured.
        QVERIFY(colonne->sectionSize(0) < larghezzaTesto(lista, 250, 0));

        const int numeroLungo = larghezzaTesto(lista, 250, 0);
        lista->scrollTo(modello.index(250, 0));
        QVERIFY(colonne->sectionSize(0) >= numeroLungo);
        QVERIFY(colonne->sectionSize(2) >= larghezzaTesto(lista, 250, 2));
        QCOMPARE(testsupport::testiTagliati(&finestra), QStringList());
        QCOMPARE(stanzaRiempita(), elastica >= 0);

        // Narrower than its columns: the names are cut first, down to their heading; without a
        // column for them, the columns run on past the view.
        finestra.resize(richiesta / 2, 300);
        QTRY_VERIFY(lista->viewport()->width() <= richiesta / 2);
        const QStringList tagliati = testsupport::testiTagliati(&finestra);
        QCOMPARE(tagliati.isEmpty(), elastica < 0);
        for (const QString &tagliato : tagliati)
            QVERIFY2(tagliato.startsWith(QLatin1String("lista: AGRITURISMO")), qPrintable(tagliato));
        if (elastica >= 0)
            QCOMPARE(colonne->sectionSize(1), colonne->sectionSizeHint(1));
        QVERIFY(testsupport::colonneOltreLaVista(lista));

        // The rows read again: the wide number is gone, and so is its width.
        finestra.resize(richiesta + 120, 300);
        modello.removeRows(100, 200);
        lista->scrollToTop();
        QVERIFY(colonne->sectionSize(0) < numeroLungo);
        QCOMPARE(testsupport::testiTagliati(&finestra), QStringList());
        QCOMPARE(stanzaRiempita(), elastica >= 0);
    }

    // A new font, the list's own or the desktop's, measures the headings and the texts in sight
    // again: none is cut, before or after a scroll.
    void carattereCambiato_data()
    {
        QTest::addColumn<bool>("delDesktop");
        QTest::newRow("the list's font") << false;
        QTest::newRow("the desktop's font") << true;
    }
    void carattereCambiato()
    {
        QFETCH(bool, delDesktop);
        const QFont primo = QApplication::font();
        ListaConNomi banco;
        ui::VistaElenco *lista = banco.lista;
        lista->adattaColonne([](int) { return 30; }, [] { return 1; });
        banco.finestra.resize(lista->sizeHint().width() * 3, 300);
        banco.finestra.show();
        QVERIFY(QTest::qWaitForWindowExposed(&banco.finestra));
        QHeaderView *colonne = lista->header();
        const int intestazionePrima = colonne->sectionSizeHint(2);
        QFont grande = lista->font();
        if (grande.pointSizeF() > 0)
            grande.setPointSizeF(grande.pointSizeF() * 2);
        else
            grande.setPixelSize(grande.pixelSize() * 2);
        const auto ripristina = qScopeGuard([&] { QApplication::setFont(primo); });
        if (delDesktop)
            QApplication::setFont(grande);
        else
            lista->setFont(grande);
        // The font does take more room (the desktop's reaches the list through the event queue).
        QTRY_VERIFY(colonne->sectionSizeHint(2) > intestazionePrima);
        QCOMPARE(testsupport::testiTagliati(&banco.finestra), QStringList());
        lista->verticalScrollBar()->setValue(1);
        QCOMPARE(testsupport::testiTagliati(&banco.finestra), QStringList());
        for (int c = 0; c < 3; ++c)
            QVERIFY2(colonne->sectionSize(c) >= colonne->sectionSizeHint(c), qPrintable(QString::number(c)));
    }

    // The names' texts come before the other columns' own widths: in a list too narrow for both,
    // the others give back what they hold beyond their headings and texts in sight before a name
    // is cut; with room again they have their own widths back.
    void nomiPrimaDelleLarghezzeProprie()
    {
        ListaConNomi banco;
        QStandardItemModel &modello = banco.modello;
        QWidget &finestra = banco.finestra;
        ui::VistaElenco *lista = banco.lista;
        constexpr int Propria = 200;
        lista->adattaColonne([](int c) { return c == 1 ? 30 : Propria; }, [] { return 1; });
        const int richiesta = lista->sizeHint().width();
        finestra.resize(richiesta, 300);
        finestra.show();
        QVERIFY(QTest::qWaitForWindowExposed(&finestra));
        QHeaderView *colonne = lista->header();
        QCOMPARE(colonne->sectionSize(0), Propria);
        QCOMPARE(testsupport::testiTagliati(&finestra), QStringList());

        const int spazioProprio = 2 * Propria - colonne->sectionSizeHint(0) - larghezzaTesto(lista, 0, 2);
        finestra.resize(richiesta - spazioProprio / 2, 300);
        QTRY_VERIFY(colonne->sectionSize(0) < Propria);
        QCOMPARE(testsupport::testiTagliati(&finestra), QStringList());
        QVERIFY(!testsupport::colonneOltreLaVista(lista));

        finestra.resize(richiesta - spazioProprio - 80, 300);
        QTRY_VERIFY(!testsupport::testiTagliati(&finestra).isEmpty());
        QCOMPARE(testsupport::stanzaTenutaDalleAltreColonne(lista, 1), QString());
        QCOMPARE(colonne->sectionSize(0), colonne->sectionSizeHint(0));
        QVERIFY(!testsupport::colonneOltreLaVista(lista));

        finestra.resize(richiesta, 300);
        QTRY_COMPARE(colonne->sectionSize(0), Propria);
        QCOMPARE(colonne->sectionSize(2), Propria);
        QCOMPARE(testsupport::testiTagliati(&finestra), QStringList());
    }
};

QV_REGISTER_TEST(tst_VistaElenco);
#include "tst_VistaElenco.moc"
