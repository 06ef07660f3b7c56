#include "support/AlberoAiNomi.h"
#include "support/ComandiFinestra.h"
#include "support/GestiUtente.h"
#include "support/NomiLunghi.h"
#include "support/OperazioneAnnullata.h"
#include "support/TestRegistry.h"
#include "support/TestiTagliati.h"

#include "AmbienteMagazzino.h"
#include "app/MenuPrincipale.h"
#include "core/data/modMain.h"
#include "platform/ui/AperturaFinestre.h"
#include "warehouse/frmModificaMovimentiMagazzino.h"
#include "warehouse/frmVisualizzaMovimentiMagazzino.h"

#include <QApplication>
#include <QHeaderView>
#include <QMdiArea>
#include <QPointer>
#include <QRadioButton>
#include <QSplitter>
#include <QTest>
#include <QTreeView>

using namespace testsupport;
using testmagazzino::AmbienteMagazzino;

namespace {

// The browser as its menu entry opens it.
frmVisualizzaMovimentiMagazzino *apriSfogliatore(AmbienteMagazzino &a)
{
    QApplication::setActiveWindow(a.principale.finestra);
    for (const MenuPrincipale::Voce &voce : MenuPrincipale::Voci())
        if (voce.nome == QLatin1String("mnuMagazzinoModifica"))
            ui::apri(voce.finestra, voce.modo, a.principale.finestra);
    AmbienteMagazzino::attendi();
    return a.aperta<frmVisualizzaMovimentiMagazzino>();
}

// Where a window stands in the main window's client area, and where it would stand centred in it.
void verificaCentrata(const AmbienteMagazzino &a, const QWidget *finestra)
{
    const QWidget *area = a.principale.area->viewport();
    const QRect inArea(area->mapFromGlobal(finestra->frameGeometry().topLeft()), finestra->frameGeometry().size());
    QCOMPARE(inArea.topLeft(), QPoint((area->width() - inArea.width()) / 2, (area->height() - inArea.height()) / 2));
}

void vista(const QWidget *f, int indice)
{
    clicSulSegno(controllo<QRadioButton>(f, QStringLiteral("optTipoVisualizzazione_%1").arg(indice)));
}

} // namespace

class tst_frmVisualizzaMovimentiMagazzino : public QObject
{
    Q_OBJECT

private slots:
    // The browser and the editor it opens stand in the middle of the main window; Enter on a row
    // opens that load as a double click does.
    void centrateEInvioApre()
    {
        AmbienteMagazzino a(NomiLunghi);
        QPointer<frmVisualizzaMovimentiMagazzino> b = apriSfogliatore(a);
        QVERIFY(b);
        QVERIFY(b->isWindow());
        verificaCentrata(a, b);

        auto *tutti = controllo<QTreeView>(b, QStringLiteral("lvwDocumentiEx"));
        QCOMPARE(tutti->model()->index(1, 2).data().toString(), QStringLiteral("FUMAGALLI & MESSINA S.N.C."));
        clicSullaRiga(tutti, 1);
        premi(Qt::Key_Return, tastieraSu(tutti));
        AmbienteMagazzino::attendi();
        QVERIFY(!b);
        auto *editor = a.aperta<frmModificaMovimentiMagazzino>();
        QVERIFY(editor);
        QCOMPARE(editor->IDMovimenti(), 201);
        QCOMPARE(casella(editor, QStringLiteral("txtFornitore"))->text(), QStringLiteral("FUMAGALLI & MESSINA S.N.C."));
        verificaCentrata(a, editor);
        QVERIFY(a.dialoghi.messaggi.isEmpty());
        editor->close();
    }

    // A load gone since the list was read: the browser's own box names its routine and module, no
    // editor is left open, and the browser stays where the user was.
    void caricoScomparsoNelSuoRiquadro()
    {
        AmbienteMagazzino a(NomiLunghi);
        QPointer<frmVisualizzaMovimentiMagazzino> b = apriSfogliatore(a);
        auto *tutti = controllo<QTreeView>(b, QStringLiteral("lvwDocumentiEx"));
        clicSullaRiga(tutti, 1);
        modMain::ConnessioneDB().esegui(QStringLiteral("DELETE FROM MovimentiMagazzino WHERE IDMovimenti = 201"));
        premi(b, QStringLiteral("cmdShow"));
        AmbienteMagazzino::attendi();
        QCOMPARE(a.dialoghi.messaggi.size(), 1);
        verificaOperazioneAnnullata(a.dialoghi.messaggi[0], QStringLiteral("cmdShow"),
                                    QStringLiteral("frmVisualizzaMovimentiMagazzino"));
        if (QTest::currentTestFailed())
            return;
        QVERIFY(b && b->isVisible());
        QCOMPARE(tutti->currentIndex().row(), 1);
        QCOMPARE(a.aperta<frmModificaMovimentiMagazzino>(), nullptr);
        b->close();
    }

    // A trader's long names: as the window opens every text in sight shows whole, the room left
    // going to the supplier's name; the tree opens as wide as its names, and it and its list share
    // the room the window gains.
    void nomiInteriEListeCheCrescono()
    {
        AmbienteMagazzino a(NomiLunghi);
        frmVisualizzaMovimentiMagazzino *b = apriSfogliatore(a);
        QVERIFY(b);
        auto *tutti = controllo<QTreeView>(b, QStringLiteral("lvwDocumentiEx"));
        QCOMPARE(testiTagliati(b), QStringList());
        QCOMPARE(tutti->header()->length(), tutti->viewport()->width());

        vista(b, 1);
        auto *albero = controllo<QTreeView>(b, QStringLiteral("tvwClienti"));
        auto *perFornitore = controllo<QTreeView>(b, QStringLiteral("lvwDocumenti"));
        QCOMPARE(testiTagliati(b), QStringList());
        const auto *pannello = controllo<QSplitter>(b, QStringLiteral("vbuSplitter1"));
        QCOMPARE(pannello->widget(0), albero);
        QCOMPARE(pannello->widget(1), perFornitore);

        const int alberoPrima = albero->width(), elencoPrima = perFornitore->width(), tuttiPrima = tutti->width();
        b->resize(b->size() + QSize(400, 300));
        QTRY_VERIFY(albero->width() > alberoPrima);
        QVERIFY(perFornitore->width() > elencoPrima);
        vista(b, 0);
        QTRY_VERIFY(tutti->width() > tuttiPrima);
        QCOMPARE(tutti->header()->length(), tutti->viewport()->width());
        QVERIFY(a.dialoghi.messaggi.isEmpty());
        b->close();
    }

    // The supplier tree opens as wide as its longest name, even one far below the names in sight,
    // within half the room the windows open in.
    void alberoAlNomePiuLungo_data() { righeAlberoAiNomi(); }
    void alberoAlNomePiuLungo()
    {
        QFETCH(QString, cliente);
        QFETCH(QString, fornitore);
        QFETCH(bool, oltreMeta);
        AmbienteMagazzino a(NomiInFondo(cliente, fornitore));
        frmVisualizzaMovimentiMagazzino *b = apriSfogliatore(a);
        QVERIFY(b);
        vista(b, 1);
        QCOMPARE(erroriAlberoAiNomi(b, controllo<QTreeView>(b, QStringLiteral("tvwClienti")),
                                    controllo<QTreeView>(b, QStringLiteral("lvwDocumenti")), a.principale.area, oltreMeta),
                 QString());
        b->close();
    }
};

QV_REGISTER_TEST(tst_frmVisualizzaMovimentiMagazzino);
#include "tst_frmVisualizzaMovimentiMagazzino.moc"
