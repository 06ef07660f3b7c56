#include "DatiDiProva.h"
#include "support/ComandiFinestra.h"
#include "support/DatabaseDiProva.h"
#include "support/DialoghiScriptati.h"
#include "support/DiscoPieno.h"
#include "support/FileSpeciali.h"
#include "support/FinestraPrincipale.h"
#include "support/FileSystemDiProva.h"
#include "support/GestiUtente.h"
#include "support/ProssimaModale.h"
#include "support/TestRegistry.h"

#include "platform/db/BloccoArchivio.h"
#include "platform/report/FinestraAnteprima.h"
#include "platform/report/Report.h"
#include "platform/report/VistaPagine.h"
#include "platform/report/data/ErroreReport.h"
#include "platform/report/data/PagineAnteprima.h"
#include "platform/ui/QtDialogService.h"
#include "platform/ui/TraduzioniQt.h"

#include <QAction>
#include <QComboBox>
#include <QCryptographicHash>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QPushButton>
#include <QLineEdit>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QScopeGuard>
#include <QTranslator>
#include <climits>
#include <QPointer>
#include <QToolBar>
#include <QToolButton>
#include <QFileInfo>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QRadioButton>
#include <QScrollBar>
#include <QStandardPaths>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace report;

namespace {

// A click on the command's button in the preview's tool bar.
void premi(FinestraAnteprima *finestra, const char *azione)
{
    QAction *a = finestra->findChild<QAction *>(QLatin1String(azione));
    QVERIFY2(a, azione);
    QVERIFY2(a->isEnabled(), azione);
    testsupport::clic(finestra->findChild<QToolBar *>(QStringLiteral("tlbAnteprima"))->widgetForAction(a));
}

// The list layout over `righe` rows, shown modeless and painted once.
FinestraAnteprima *elencoMostrato(int righe)
{
    Report &r = layout(QStringLiteral("provaElenco"));
    r.impostaDati(provareport::elenco(righe));
    r.mostraAnteprima(false);
    FinestraAnteprima *finestra = r.finestraAnteprima();
    if (finestra && QTest::qWaitForWindowExposed(finestra))
        finestra->vista()->viewport()->repaint();
    return finestra;
}

// What the user met in the print dialog.
struct NelDialogoStampa {
    bool mostrato = false;
    QString domanda;     // the dialog's own question about replacing the file, if it asked one
    bool rimastoAperto = false;
};

// The user in the print dialog: the file chosen as the printer, `nome` typed as its name, pages
// da..a (da 0: every page), then "Stampa"; the dialog's question about replacing a file answered
// Yes or No. A dialog left open is then cancelled.
NelDialogoStampa stampaNelFileScelto(FinestraAnteprima *finestra, const QString &nome, int da, int a, bool sostituisci)
{
    NelDialogoStampa visto;
    testsupport::ProssimaModale utente([&](QWidget *modale) {
        auto *dialogo = qobject_cast<QPrintDialog *>(modale);
        if (!dialogo) {
            modale->close();
            return;
        }
        auto *stampanti = dialogo->findChild<QComboBox *>(QStringLiteral("printers"));
        stampanti->setCurrentIndex(stampanti->count() - 1); // the file, after any printer
        dialogo->findChild<QLineEdit *>(QStringLiteral("filename"))->setText(nome);
        if (da > 0) {
            // The range is among the dialog's options, folded away until "Options >>" opens them.
            auto *intervallo = dialogo->findChild<QRadioButton *>(QStringLiteral("printRange"));
            for (auto *opzioni : dialogo->findChildren<QPushButton *>())
                if (!intervallo->isVisible() && opzioni->text() == QPrintDialog::tr("&Options >>"))
                    testsupport::clic(opzioni);
            testsupport::clicSulSegno(intervallo);
            dialogo->findChild<QSpinBox *>(QStringLiteral("from"))->setValue(da);
            dialogo->findChild<QSpinBox *>(QStringLiteral("to"))->setValue(a);
        }
        testsupport::ProssimaModale risposta([&](QWidget *domandaModale) {
            auto *box = qobject_cast<QMessageBox *>(domandaModale);
            if (!box) {
                domandaModale->close();
                return;
            }
            visto.domanda = box->text();
            testsupport::clic(box->button(sostituisci ? QMessageBox::Yes : QMessageBox::No));
        });
        testsupport::clic(dialogo->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok));
        visto.rimastoAperto = dialogo->isVisible();
        if (visto.rimastoAperto)
            dialogo->reject();
    });
    premi(finestra, "actStampa");
    visto.mostrato = utente.eseguita();
    return visto;
}

bool scriviFileDellUtente(const QString &percorso, const QByteArray &dati)
{
    QFile file(percorso);
    return file.open(QIODevice::WriteOnly) && file.write(dati) == dati.size();
}

ino_t inodeDi(const QString &percorso)
{
    struct stat stato{};
    return ::stat(QFile::encodeName(percorso).constData(), &stato) == 0 ? stato.st_ino : 0;
}

QByteArray impronta(const QString &percorso)
{
    QFile file(percorso);
    if (!file.open(QIODevice::ReadOnly))
        return "<missing>";
    return QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256).toHex();
}

// The pages' own numbers as the page header prints them ("2 di 7"), read back by pdftotext.
QStringList numeriDiPaginaNelPdf(const QString &pdftotext, const QString &file)
{
    QProcess lettura;
    lettura.start(pdftotext, {QStringLiteral("-layout"), file, QStringLiteral("-")});
    lettura.waitForFinished(30000);
    static const QRegularExpression intestazione(QStringLiteral("Pagina (\\d+ di \\d+)"));
    QStringList numeri;
    for (auto it = intestazione.globalMatch(QString::fromUtf8(lettura.readAllStandardOutput())); it.hasNext();)
        numeri << it.next().captured(1);
    return numeri;
}

// What the window system is told of a window: whose window it is, and of what type.
struct Affidamento {
    QWindow *di = nullptr;
    Qt::WindowType tipo = Qt::Widget;
};

// Once the window is on the screen with its owner (the window system is told as it maps it).
Affidamento affidamentoDi(const QWidget *finestra)
{
    if (!finestra || !finestra->windowHandle())
        return {};
    QTest::qWaitFor([finestra] { return finestra->windowHandle()->transientParent() != nullptr; });
    return {finestra->windowHandle()->transientParent(), finestra->windowType()};
}

// The windows `finestra` belongs to, nearest first, as Qt and the window system follow them; the
// walk stops at a window met twice (a loop of owners, which hangs every walk up the chain) and
// names it "LOOP".
QStringList catenaDeiProprietari(const QWidget *finestra)
{
    QStringList catena;
    QList<const QWindow *> viste;
    for (const QWindow *w = finestra->windowHandle(); w; w = w->transientParent() ? w->transientParent() : w->parent()) {
        if (viste.contains(w)) {
            catena << QStringLiteral("LOOP");
            break;
        }
        viste << w;
        if (w != finestra->windowHandle())
            catena << (w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName());
    }
    return catena;
}

} // namespace

class tst_AnteprimaReport : public QObject
{
    Q_OBJECT

private slots:
    void cleanup()
    {
        for (const QString &nome : {QStringLiteral("provaElenco"), QStringLiteral("provaOrizzontale"), QStringLiteral("provaGruppi")})
            if (FinestraAnteprima *finestra = layout(nome).finestraAnteprima())
                finestra->close();
    }

    // One instance per layout name, made from the resource on first use.
    void unaIstanzaPerLayout()
    {
        Report &elenco = layout(QStringLiteral("provaElenco"));
        QCOMPARE(&layout(QStringLiteral("provaElenco")), &elenco);
        QCOMPARE(&layout(QStringLiteral("PROVAELENCO")), &elenco);
        QVERIFY(&layout(QStringLiteral("provaGruppi")) != &elenco);
        QCOMPARE(elenco.nome(), QStringLiteral("provaElenco"));
        // What a caller sets stays on the one instance.
        elenco.controllo(QStringLiteral("H"), QStringLiteral("Label1")).testo = QStringLiteral("Elenco Fornitori");
        QCOMPARE(layout(QStringLiteral("provaElenco")).controllo(QStringLiteral("H"), QStringLiteral("Label1")).testo,
                 QStringLiteral("Elenco Fornitori"));
    }

    void layoutMancante()
    {
        try {
            layout(QStringLiteral("provaNonEsiste"));
            QFAIL("a missing layout was made");
        } catch (const ErroreReport &e) {
            QVERIFY2(e.descrizione().contains(QStringLiteral(":/layouts/provaNonEsiste.json")), qPrintable(e.descrizione()));
        }
    }

    // The window shows the layout's caption, or the one the caller set, and prints in its orientation.
    void titoloEOrientamento_data()
    {
        QTest::addColumn<QString>("nome");
        QTest::addColumn<QString>("titolo"); // empty: the layout's own
        QTest::addColumn<QString>("atteso");
        QTest::addColumn<int>("orientamento");
        QTest::newRow("own caption") << "provaOrizzontale" << QString() << "Stampa di prova" << int(QPageLayout::Landscape);
        QTest::newRow("caller's caption") << "provaElenco" << "Prova - Fornitori" << "Prova - Fornitori" << int(QPageLayout::Portrait);
    }
    void titoloEOrientamento()
    {
        QFETCH(QString, nome);
        QFETCH(QString, titolo);
        QFETCH(QString, atteso);
        QFETCH(int, orientamento);
        Report &r = layout(nome);
        if (!titolo.isEmpty())
            r.impostaTitolo(titolo);
        r.impostaDati(provareport::elenco(3));
        r.mostraAnteprima(false);
        FinestraAnteprima *finestra = r.finestraAnteprima();
        QVERIFY(finestra);
        QVERIFY(finestra->isVisible());
        QVERIFY(!finestra->isModal());
        QCOMPARE(finestra->windowTitle(), atteso);
        QCOMPARE(int(finestra->nuovaStampante()->pageLayout().orientation()), orientamento);
        // The page on screen lies as the paper does.
        const QSize pagina = finestra->pagine()->misuraPagina(96);
        QCOMPARE(pagina.width() > pagina.height(), orientamento == int(QPageLayout::Landscape));
    }

    // A modeless preview keeps the data it was shown with; showing again refreshes the same window.
    void anteprimaConLaSuaCopia()
    {
        Report &r = layout(QStringLiteral("provaElenco"));
        FinestraAnteprima *finestra = elencoMostrato(100);
        QVERIFY(finestra);
        QCOMPARE(finestra->numeroPagine(), 3);
        const QString titolo = finestra->windowTitle();
        QCOMPARE(titolo, r.titolo());

        r.impostaDati(provareport::elenco(1));
        r.impostaTitolo(QStringLiteral("Altro titolo"));
        finestra->vaiAPagina(3);
        finestra->vista()->viewport()->repaint();
        QCOMPARE(finestra->numeroPagine(), 3);
        QCOMPARE(finestra->pagine()->documento().dati().principale.righe(), 100);
        QCOMPARE(provareport::testiDi(finestra->pagine()->documento().testiPagina(3), QStringLiteral("Text1")).last(),
                 QStringLiteral("Nome 99"));
        QCOMPARE(finestra->windowTitle(), titolo);

        r.impostaDati(provareport::elenco(200));
        r.mostraAnteprima(false);
        QCOMPARE(r.finestraAnteprima(), finestra);
        QVERIFY(r.contaPagine() > 3);
        QCOMPARE(finestra->numeroPagine(), r.contaPagine());
        QCOMPARE(finestra->windowTitle(), QStringLiteral("Altro titolo"));
        // Shown again from its first page.
        QCOMPARE(finestra->paginaCorrente(), 1);
        r.ripristinaLayout();
    }

    void anteprimaModale()
    {
        Report &r = layout(QStringLiteral("provaGruppi"));
        r.impostaDati(provareport::documenti({2, 2}));
        int pagine = -1;
        bool modale = false;
        QTimer::singleShot(0, [&] {
            FinestraAnteprima *finestra = r.finestraAnteprima();
            modale = finestra && finestra->isModal() && finestra->isVisible();
            if (finestra) {
                pagine = finestra->numeroPagine();
                QVERIFY(testsupport::attendiTastiera(finestra));
                testsupport::premi(Qt::Key_Escape);
            }
        });
        r.mostraAnteprima(true);
        QVERIFY(modale);
        QCOMPARE(pagine, 2);
        // Closed, it is gone.
        QVERIFY(!r.finestraAnteprima());
    }

    // A closed preview is freed with its pages; showing the layout again makes a new one. A
    // further instance goes with its preview.
    void anteprimaChiusaLiberata()
    {
        QPointer<FinestraAnteprima> finestra = elencoMostrato(10);
        QVERIFY(finestra);
        testsupport::chiudiDalGestore(finestra);
        QVERIFY(!layout(QStringLiteral("provaElenco")).finestraAnteprima());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(finestra.isNull());
        QVERIFY(elencoMostrato(10));

        const int prima = istanzeInPiu();
        Report &altra = nuovaIstanza(QStringLiteral("provaElenco"));
        altra.impostaDati(provareport::elenco(3));
        altra.mostraAnteprima(false);
        QPointer<FinestraAnteprima> suaFinestra = altra.finestraAnteprima();
        QVERIFY(suaFinestra && suaFinestra->isVisible());
        QCOMPARE(istanzeInPiu(), prima + 1);
        testsupport::chiudiDalGestore(suaFinestra);
        QTRY_COMPARE(istanzeInPiu(), prima);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(suaFinestra.isNull());
    }

    // Every command of the toolbar is in sight, none behind the overflow arrow, on a small screen too.
    void barraIntera()
    {
        FinestraAnteprima *finestra = elencoMostrato(3);
        QVERIFY(finestra);
        auto *barra = finestra->findChild<QToolBar *>(QStringLiteral("tlbAnteprima"));
        QVERIFY(barra);
        for (QAction *a : barra->actions())
            if (!a->isSeparator())
                QVERIFY2(barra->widgetForAction(a) && barra->widgetForAction(a)->isVisible(),
                         qPrintable(a->objectName() + QLatin1Char(' ') + a->text()));
        for (auto *pulsante : barra->findChildren<QToolButton *>(QStringLiteral("qt_toolbar_ext_button")))
            QVERIFY(!pulsante->isVisible());
        QVERIFY(barra->geometry().right() <= finestra->width());
    }

    // The name an export proposes: the document's own, else the caption without the program's
    // prefix; never a character a file name cannot hold.
    void nomeFile_data()
    {
        QTest::addColumn<QString>("titolo");
        QTest::addColumn<QString>("proprio");
        QTest::addColumn<QString>("atteso");
        QTest::newRow("document's own") << "Quorvel - Anteprima Fattura" << "Fattura 15-2025" << "Fattura 15-2025";
        QTest::newRow("from the caption") << "Quorvel - Anteprima Elenco Clienti" << "" << "Elenco Clienti";
        QTest::newRow("other caption") << "Stampa Scadenzario" << "" << "Stampa Scadenzario";
        QTest::newRow("slashes and colons") << "" << "Fattura 15/2025: copia" << "Fattura 15-2025- copia";
        QTest::newRow("nothing: the layout's name") << "" << "" << "provaGruppi";
    }
    void nomeFile()
    {
        QFETCH(QString, titolo);
        QFETCH(QString, proprio);
        QFETCH(QString, atteso);
        DocumentoReport documento(provareport::layoutDiProva(QStringLiteral("provaGruppi")));
        documento.impostaTitolo(titolo);
        documento.impostaNomeFile(proprio);
        QCOMPARE(documento.nomeFile(), atteso);
        documento.ripristinaLayout();
        QCOMPARE(documento.nomeFile(), QStringLiteral("Prova - Documento"));
    }

    // A long list opens drawing the parts of pages in sight only, and a jump to its end draws that page
    // alone, not the ones in between.
    void pagineDisegnateSoloSeViste()
    {
        FinestraAnteprima *finestra = elencoMostrato(5000);
        QVERIFY(finestra);
        const int pagine = finestra->numeroPagine();
        QVERIFY(pagine > 100);
        const PagineAnteprima *disegno = finestra->pagine();
        QVERIFY(disegno->pagineDisegnate() >= 1);
        QVERIFY2(disegno->pagineDisegnate() <= 2, qPrintable(QString::number(disegno->pagineDisegnate())));
        QCOMPARE(finestra->paginaCorrente(), 1);
        // Of those, only the rows in sight.
        const QWidget *vista = finestra->vista()->viewport();
        QVERIFY(disegno->righeDisegnate() > 0);
        QVERIFY2(disegno->righeDisegnate() <= vista->height() * vista->devicePixelRatio(),
                 qPrintable(QStringLiteral("%1 rows in %2").arg(disegno->righeDisegnate()).arg(vista->height())));

        const int prima = disegno->pagineDisegnate();
        premi(finestra, "actUltimaPagina");
        finestra->vista()->viewport()->repaint();
        QVERIFY(disegno->pagineDisegnate() > prima);
        QVERIFY2(disegno->pagineDisegnate() <= prima + 2, qPrintable(QString::number(disegno->pagineDisegnate())));
        // Back to a page drawn already: it is not drawn again.
        const int dopo = disegno->pagineDisegnate();
        const qint64 righe = disegno->righeDisegnate();
        premi(finestra, "actPrimaPagina");
        finestra->vista()->viewport()->repaint();
        QCOMPARE(disegno->pagineDisegnate(), dopo);
        QCOMPARE(disegno->righeDisegnate(), righe);
    }

    // A page drawn by bands, in any order, overlapping or with gaps filled between, comes out as
    // drawn whole: every row painted once, a text or a line cut by a band's edge drawn in both
    // halves and in neither twice. "Registro" becomes a thick slanted line ending a few pixels below
    // row 70, so only its pen reaches the band above; the logo, rows 104 to 171, a scaled picture.
    void perBandeComeIntera_data()
    {
        QTest::addColumn<QList<QPoint>>("bande"); // rows x..y-1, y < 0: to the bottom
        QTest::newRow("top, then the rest") << QList<QPoint>{{0, 50}, {50, -1}};
        QTest::newRow("the rest, then the top") << QList<QPoint>{{50, -1}, {0, 50}};
        QTest::newRow("middle, then the gaps above and below") << QList<QPoint>{{60, 80}, {0, 10}, {200, -1}};
        QTest::newRow("overlapping") << QList<QPoint>{{0, 70}, {40, 120}, {100, -1}};
        QTest::newRow("upward, one pen above a line") << QList<QPoint>{{80, -1}, {70, 80}, {0, 70}};
        QTest::newRow("across the picture") << QList<QPoint>{{0, 130}, {500, -1}, {131, 140}};
    }
    void perBandeComeIntera()
    {
        QFETCH(QList<QPoint>, bande);
        constexpr int Dpi = 96;
        DocumentoReport documento(provareport::layoutDiProva(QStringLiteral("provaGruppi")));
        documento.impostaDati(provareport::documenti({3, 2}));
        Controllo &linea = documento.controllo(QStringLiteral("H"), QStringLiteral("Registro"));
        linea.tipo = TipoControllo::Linea;
        linea.impostaDimensioni(2000, 200);
        linea.spessore = 60;
        QImage logo(37, 23, QImage::Format_RGB32);
        for (int y = 0; y < logo.height(); ++y)
            for (int x = 0; x < logo.width(); ++x)
                logo.setPixel(x, y, qRgb(x * 7, y * 11, (x * y) % 256));
        documento.controllo(QStringLiteral("H"), QStringLiteral("imgLogo")).impostaImmagine(logo);
        const QImage intera = documento.immaginePagina(1, Dpi);

        PagineAnteprima pagine(documento);
        for (const QPoint &banda : bande)
            pagine.immagine(1, Dpi, banda.x(), banda.y() < 0 ? INT_MAX : banda.y());
        QCOMPARE(pagine.righeDisegnate(), intera.height());
        QCOMPARE(pagine.pagineDisegnate(), 1);
        QVERIFY(pagine.immagine(1, Dpi) == intera);
        QCOMPARE(pagine.righeDisegnate(), intera.height());
    }

    // The toolbar's page commands, the page box "n / N" and the commands that cannot apply greyed.
    void navigazione()
    {
        FinestraAnteprima *finestra = elencoMostrato(300);
        QVERIFY(finestra);
        const int n = finestra->numeroPagine();
        QCOMPARE(n, 7);
        auto *numero = finestra->findChild<QSpinBox *>(QStringLiteral("spnPagina"));
        QVERIFY(numero);
        const auto abilitata = [&](const char *nome) { return finestra->findChild<QAction *>(QLatin1String(nome))->isEnabled(); };
        const auto controlla = [&](int pagina) {
            QCOMPARE(finestra->paginaCorrente(), pagina);
            QCOMPARE(numero->text(), QStringLiteral("%1 / %2").arg(pagina).arg(n));
            QCOMPARE(abilitata("actPrimaPagina"), pagina > 1);
            QCOMPARE(abilitata("actPaginaPrecedente"), pagina > 1);
            QCOMPARE(abilitata("actPaginaSuccessiva"), pagina < n);
            QCOMPARE(abilitata("actUltimaPagina"), pagina < n);
        };
        controlla(1);
        premi(finestra, "actPaginaSuccessiva");
        controlla(2);
        premi(finestra, "actUltimaPagina");
        controlla(n);
        premi(finestra, "actPaginaPrecedente");
        controlla(n - 1);
        premi(finestra, "actPrimaPagina");
        controlla(1);
        // A number typed in the box, confirmed with Enter.
        QWindow *tastiera = testsupport::tastieraSu(numero);
        numero->selectAll();
        testsupport::digita(QStringLiteral("5"), tastiera);
        testsupport::premi(Qt::Key_Return, tastiera);
        controlla(5);
        // Out of range: the nearest page.
        finestra->vaiAPagina(99);
        controlla(n);
        finestra->vaiAPagina(0);
        controlla(1);
        // Scrolling by hand follows in the box.
        QScrollBar *barra = finestra->vista()->verticalScrollBar();
        barra->setValue(barra->maximum());
        controlla(n);
    }

    // Zoom: fitting the width fills it, fitting the page shows it whole, and the page in sight stays.
    void zoom()
    {
        FinestraAnteprima *finestra = elencoMostrato(300);
        QVERIFY(finestra);
        VistaPagine *vista = finestra->vista();
        const QSize spazio = vista->viewport()->size();
        finestra->vaiAPagina(4);

        premi(finestra, "actAdattaPagina");
        QSize pagina = finestra->pagine()->misuraPagina(vista->dpi());
        QVERIFY(pagina.height() <= spazio.height() && pagina.width() <= spazio.width());
        QVERIFY(pagina.height() > spazio.height() * 8 / 10);
        QCOMPARE(finestra->paginaCorrente(), 4);

        premi(finestra, "actAdattaLarghezza");
        pagina = finestra->pagine()->misuraPagina(vista->dpi());
        QVERIFY(pagina.width() <= spazio.width() && pagina.width() > spazio.width() * 9 / 10);
        QCOMPARE(finestra->paginaCorrente(), 4);

        const int prima = vista->dpi();
        premi(finestra, "actIngrandisci");
        QVERIFY(vista->dpi() > prima);
        QCOMPARE(vista->adattamento(), VistaPagine::Adattamento::Nessuno);
        premi(finestra, "actRiduci");
        premi(finestra, "actRiduci");
        QVERIFY(vista->dpi() < prima);
        QCOMPARE(finestra->paginaCorrente(), 4);
        for (int i = 0; i < 30; ++i)
            vista->riduci();
        QCOMPARE(vista->dpi(), VistaPagine::DpiMinimo);
    }

    // "Esporta PDF..." asks for the file through the dialog service and writes every page.
    void esportaPdf_data()
    {
        QTest::addColumn<QString>("scelta"); // relative to a temporary folder; empty: cancelled
        QTest::addColumn<QString>("scritto"); // the file expected, empty: none
        QTest::addColumn<bool>("errore");
        QTest::newRow("with suffix") << "elenco.pdf" << "elenco.pdf" << false;
        QTest::newRow("suffix added") << "elenco" << "elenco.pdf" << false;
        QTest::newRow("cancelled") << "" << "" << false;
        QTest::newRow("folder missing") << "manca/elenco.pdf" << "" << true;
    }
    void esportaPdf()
    {
        QFETCH(QString, scelta);
        QFETCH(QString, scritto);
        QFETCH(bool, errore);
        FinestraAnteprima *finestra = elencoMostrato(100);
        QVERIFY(finestra);
        QTemporaryDir cartella;
        testsupport::DialoghiScriptati dialoghi;
        dialoghi.scegliFile(scelta.isEmpty() ? QString() : cartella.filePath(scelta));
        premi(finestra, "actEsportaPdf");
        QCOMPARE(dialoghi.richiesteFile.size(), 1);
        QCOMPARE(dialoghi.richiesteFile.first().titolo, QStringLiteral("Esporta PDF"));
        QCOMPARE(dialoghi.richiesteFile.first().filtri, QStringList{QStringLiteral("Documenti PDF (*.pdf)")});
        QCOMPARE(QFileInfo(dialoghi.richiesteFile.first().cartellaIniziale).fileName(), QStringLiteral("Prova - Elenco.pdf"));
        if (!scritto.isEmpty())
            QCOMPARE(provareport::pagineNelPdf(cartella.filePath(scritto)), 3);
        QCOMPARE(QDir(cartella.path()).entryList(QDir::Files).size(), scritto.isEmpty() ? 0 : 1);
        QCOMPARE(dialoghi.messaggi.size(), errore ? 1 : 0);
        if (errore) {
            QVERIFY(dialoghi.messaggi.first().testo.startsWith(QStringLiteral("Impossibile scrivere il file ")));
            QCOMPARE(dialoghi.messaggi.first().icona, ui::Icona::Critica);
        }
    }

    // A link at the name chosen, which may lead to another file of the user's, to another user's
    // or to the database, is neither written through nor replaced: said naming it, and the file it
    // leads to stays as it was.
    void esportaPdfAlNomeDiUnCollegamento()
    {
        FinestraAnteprima *finestra = elencoMostrato(100);
        QVERIFY(finestra);
        QTemporaryDir cartella;
        const QString appunti = cartella.filePath(QStringLiteral("appunti.txt"));
        QVERIFY(scriviFileDellUtente(appunti, "appunti dell'utente\n"));
        const QString scelto = cartella.filePath(QStringLiteral("elenco.pdf"));
        QVERIFY(QFile::link(appunti, scelto));
        testsupport::DialoghiScriptati dialoghi;
        dialoghi.scegliFile(scelto);
        dialoghi.rispondi(ui::Risposta::Si); // the save dialog's question: replace it
        premi(finestra, "actEsportaPdf");
        QCOMPARE(dialoghi.testi(), (QStringList{QStringLiteral("elenco.pdf esiste già.\nVuoi sostituirlo?"),
                                                QStringLiteral("'%1' è un collegamento a un altro file: Quorvel non "
                                                               "scrive attraverso un collegamento, per non sostituire il "
                                                               "file a cui porta, e non ha scritto nulla. Rimuovere il "
                                                               "collegamento o scegliere un altro nome o un'altra "
                                                               "cartella.")
                                                    .arg(scelto)}));
        QCOMPARE(dialoghi.messaggi.last().icona, ui::Icona::Critica);
        QFile letto(appunti);
        QVERIFY(letto.open(QIODevice::ReadOnly));
        QCOMPARE(letto.readAll(), QByteArray("appunti dell'utente\n"));
        QCOMPARE(QFileInfo(scelto).symLinkTarget(), appunti);
        QCOMPARE(QDir(cartella.path()).entryList(QDir::Files | QDir::Hidden | QDir::System),
                 (QStringList{QStringLiteral("appunti.txt"), QStringLiteral("elenco.pdf")}));
    }

    // Through the real save dialog: "keep" typed over the user's "keep.pdf" is asked about as
    // "keep.pdf", the name written; No writes nothing.
    void esportaPdfChiedePrimaDiSostituire_data()
    {
        QTest::addColumn<bool>("sostituisci");
        QTest::newRow("No") << false;
        QTest::newRow("Yes") << true;
    }
    void esportaPdfChiedePrimaDiSostituire()
    {
        QFETCH(bool, sostituisci);
        QTranslator *traduzione = ui::installaTraduzioniQt();
        QVERIFY2(traduzione, "Qt's Italian translation is installed by scripts/setup");
        const auto togliTraduzione = qScopeGuard([traduzione] {
            QCoreApplication::removeTranslator(traduzione);
            delete traduzione;
        });
        ui::QtDialogService dialoghiVeri;
        ui::DialogService *primi = &ui::dialoghi();
        ui::impostaDialoghi(&dialoghiVeri);
        const auto rimettiDialoghi = qScopeGuard([primi] { ui::impostaDialoghi(primi); });

        QTemporaryDir cartella;
        const QString keep = cartella.filePath(QStringLiteral("keep.pdf"));
        QVERIFY(scriviFileDellUtente(keep, "il contenuto dell'utente"));
        FinestraAnteprima *finestra = elencoMostrato(100);
        QVERIFY(finestra);

        QString domanda;
        testsupport::ProssimaModale utente([&](QWidget *modale) {
            auto *dialogo = qobject_cast<QFileDialog *>(modale);
            if (!dialogo) {
                modale->close();
                return;
            }
            dialogo->setDirectory(cartella.path());
            dialogo->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))->setText(QStringLiteral("keep"));
            testsupport::ProssimaModale risposta([&](QWidget *domandaModale) {
                auto *box = qobject_cast<QMessageBox *>(domandaModale);
                if (!box) {
                    domandaModale->close();
                    return;
                }
                domanda = box->text();
                testsupport::clic(box->button(sostituisci ? QMessageBox::Yes : QMessageBox::No));
            });
            testsupport::clic(dialogo->findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"))->button(QDialogButtonBox::Save));
            if (dialogo->isVisible())
                dialogo->reject(); // after No the user gives up
        });
        premi(finestra, "actEsportaPdf");
        QVERIFY(utente.eseguita());
        QCOMPARE(domanda, QStringLiteral("keep.pdf esiste già.\nVuoi sostituirlo?"));
        QCOMPARE(QDir(cartella.path()).entryList(QDir::Files), QStringList{QStringLiteral("keep.pdf")});
        if (sostituisci) {
            QCOMPARE(provareport::pagineNelPdf(keep), 3);
        } else {
            QFile dellUtente(keep);
            QVERIFY(dellUtente.open(QIODevice::ReadOnly));
            QCOMPARE(dellUtente.readAll(), QByteArray("il contenuto dell'utente"));
        }
    }

    // Printing takes the range the print dialog set, or every page.
    void stampaIntervallo_data()
    {
        QTest::addColumn<int>("da"); // 0: every page
        QTest::addColumn<int>("a");
        QTest::addColumn<int>("pagine");
        QTest::newRow("all") << 0 << 0 << 7;
        QTest::newRow("range") << 2 << 4 << 3;
        QTest::newRow("one page") << 7 << 7 << 1;
        QTest::newRow("past the end") << 6 << 50 << 2;
    }
    void stampaIntervallo()
    {
        QFETCH(int, da);
        QFETCH(int, a);
        QFETCH(int, pagine);
        FinestraAnteprima *finestra = elencoMostrato(300);
        QVERIFY(finestra);
        QCOMPARE(finestra->numeroPagine(), 7);
        QTemporaryDir cartella;
        const std::unique_ptr<QPrinter> stampante = finestra->nuovaStampante();
        stampante->setOutputFormat(QPrinter::PdfFormat);
        stampante->setOutputFileName(cartella.filePath(QStringLiteral("stampa.pdf")));
        if (da > 0) {
            stampante->setPrintRange(QPrinter::PageRange);
            stampante->setFromTo(da, a);
        }
        QVERIFY(finestra->stampaSu(*stampante));
        QCOMPARE(provareport::pagineNelPdf(cartella.filePath(QStringLiteral("stampa.pdf"))), pagine);
    }

    // A file chosen in the print dialog gets what "Esporta PDF..." makes: the pages of the range
    // chosen there, each with its own number, written beside the name and renamed onto it (a new
    // file, the old one whole until then); the dialog asked once about replacing it, nobody again.
    void stampaSuFileDalDialogo_data()
    {
        QTest::addColumn<int>("da"); // 0: every page
        QTest::addColumn<int>("a");
        QTest::addColumn<QStringList>("numeri");
        QTest::newRow("range") << 2 << 4 << QStringList{"2 di 7", "3 di 7", "4 di 7"};
        QTest::newRow("every page") << 0 << 0
                                    << QStringList{"1 di 7", "2 di 7", "3 di 7", "4 di 7", "5 di 7", "6 di 7", "7 di 7"};
    }
    void stampaSuFileDalDialogo()
    {
        QFETCH(int, da);
        QFETCH(int, a);
        QFETCH(QStringList, numeri);
        const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
        if (pdftotext.isEmpty())
            QSKIP("pdftotext (poppler-utils) is not installed");
        FinestraAnteprima *finestra = elencoMostrato(300);
        QVERIFY(finestra);
        QTemporaryDir cartella;
        const QString keep = cartella.filePath(QStringLiteral("keep.pdf"));
        QVERIFY(scriviFileDellUtente(keep, "il PDF di prima"));
        const ino_t inodePrima = inodeDi(keep);
        testsupport::DialoghiScriptati dialoghi;
        const NelDialogoStampa visto = stampaNelFileScelto(finestra, keep, da, a, true);
        QVERIFY(visto.mostrato);
        QVERIFY(visto.domanda.contains(keep));
        QVERIFY(!visto.rimastoAperto);
        QCOMPARE(dialoghi.testi(), QStringList{});
        QCOMPARE(numeriDiPaginaNelPdf(pdftotext, keep), numeri);
        QVERIFY(inodeDi(keep) != inodePrima); // a new file took the name
        QCOMPARE(QDir(cartella.path()).entryList(QDir::Files | QDir::Hidden | QDir::System), QStringList{"keep.pdf"});
    }

    // A name the print dialog is given where the program writes no file (a link to another file
    // of the user's or to the database, the database itself, a FIFO) is refused as the export
    // refuses it, at once, before the dialog asks about replacing it or opens it (which on a FIFO
    // waits for ever): nothing is written, and the dialog stays open for another name.
    void stampaSuFileRifiutata_data()
    {
        QTest::addColumn<QString>("alNome");
        QTest::addColumn<bool>("senzaCartella"); // typed without its folder: the home folder's
        QTest::addColumn<QString>("detto");
        const QString collegamento = QStringLiteral(
            "'%1' è un collegamento a un altro file: Quorvel non scrive attraverso un collegamento, per non sostituire "
            "il file a cui porta, e non ha scritto nulla. Rimuovere il collegamento o scegliere un altro nome o "
            "un'altra cartella.");
        QTest::newRow("link to another file") << "collegamento agli appunti" << false << collegamento;
        QTest::newRow("link typed without its folder") << "collegamento agli appunti" << true << collegamento;
        QTest::newRow("link to the database") << "collegamento al database" << false << collegamento;
        QTest::newRow("the database") << "database" << false
                                      << "'%1' è il database in uso: non viene sostituito, e non è stato scritto "
                                         "nulla. Scegliere un altro nome o un'altra cartella.";
        QTest::newRow("the database's lock file")
            << "blocco" << false
            << "'%1' è il file di blocco del database in uso, che impedisce di aprirlo in due copie di Quorvel: non "
               "viene sostituito, e non è stato scritto nulla. Scegliere un altro nome o un'altra cartella.";
        QTest::newRow("FIFO") << "FIFO" << false
                              << "'%1' non è un file ordinario: non viene sostituito, e non è stato scritto nulla. "
                                 "Scegliere un altro nome o un'altra cartella.";
    }
    void stampaSuFileRifiutata()
    {
        QFETCH(QString, alNome);
        QFETCH(bool, senzaCartella);
        QFETCH(QString, detto);
        testsupport::DatabaseDiProva database;
        database.apriComeConnessioneProgramma();
        FinestraAnteprima *finestra = elencoMostrato(100);
        QVERIFY(finestra);
        QTemporaryDir cartella;
        const QString appunti = cartella.filePath(QStringLiteral("appunti.txt"));
        QVERIFY(scriviFileDellUtente(appunti, "appunti dell'utente\n"));
        QString nome = cartella.filePath(QStringLiteral("keep.pdf"));
        int lettore = -1; // a reader at the FIFO: a dialog that opens it does not hang the test
        if (alNome == QLatin1String("database")) {
            nome = database.percorso();
        } else if (alNome == QLatin1String("blocco")) {
            nome = db::BloccoArchivio::percorsoBloccoDi(database.percorso());
        } else if (alNome == QLatin1String("FIFO")) {
            QVERIFY(testsupport::creaFileSpeciale(testsupport::FileSpeciale::Fifo, nome));
            lettore = ::open(QFile::encodeName(nome).constData(), O_RDONLY | O_NONBLOCK);
            QVERIFY(lettore >= 0);
        } else {
            QVERIFY(QFile::link(alNome.endsWith(QLatin1String("database")) ? database.percorso() : appunti, nome));
        }
        const auto chiudiLettore = qScopeGuard([lettore] {
            if (lettore >= 0)
                ::close(lettore);
        });
        const QByteArray databasePrima = impronta(database.percorso()), appuntiPrima = impronta(appunti),
                         bloccoPrima = impronta(db::BloccoArchivio::percorsoBloccoDi(database.percorso()));
        const QStringList presenti = QDir(cartella.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);

        const QByteArray casa = qgetenv("HOME");
        const auto rimettiCasa = qScopeGuard([casa] { qputenv("HOME", casa); });
        if (senzaCartella)
            qputenv("HOME", QFile::encodeName(cartella.path()));

        testsupport::DialoghiScriptati dialoghi;
        const NelDialogoStampa visto =
            stampaNelFileScelto(finestra, senzaCartella ? QFileInfo(nome).fileName() : nome, 0, 0, false);
        QVERIFY(visto.mostrato);
        QCOMPARE(dialoghi.testi(), QStringList{detto.arg(nome)});
        QCOMPARE(dialoghi.messaggi.first().icona, ui::Icona::Critica);
        QCOMPARE(visto.domanda, QString());
        QVERIFY(visto.rimastoAperto);
        QCOMPARE(impronta(database.percorso()), databasePrima);
        QCOMPARE(impronta(db::BloccoArchivio::percorsoBloccoDi(database.percorso())), bloccoPrima);
        QCOMPARE(impronta(appunti), appuntiPrima);
        QCOMPARE(QDir(cartella.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot), presenti);
        if (alNome == QLatin1String("FIFO")) {
            char letto;
            QCOMPARE(::read(lettore, &letto, 1), ssize_t(0)); // nothing was written into it
        }
    }

    // On a full disk the old PDF at the name stays whole, and the user is told why, in the words
    // the backup and the compaction use, whether the PDF is exported or printed to a file.
    void stampaSuFileSuDiscoPieno_data()
    {
        QTest::addColumn<bool>("esporta");
        QTest::newRow("printed to a file") << false;
        QTest::newRow("exported") << true;
    }
    void stampaSuFileSuDiscoPieno()
    {
        QFETCH(bool, esporta);
        FinestraAnteprima *finestra = elencoMostrato(300);
        QVERIFY(finestra);
        QTemporaryDir cartella;
        const QString keep = cartella.filePath(QStringLiteral("keep.pdf"));
        finestra->pagine()->esportaPdf(keep);
        const QByteArray prima = impronta(keep);
        testsupport::DialoghiScriptati dialoghi;
        {
            testsupport::DiscoPieno pieno(4096);
            if (esporta) {
                dialoghi.scegliFile(keep);
                premi(finestra, "actEsportaPdf");
            } else {
                QVERIFY(stampaNelFileScelto(finestra, keep, 0, 0, true).mostrato);
            }
        }
        // (exported, the file dialog asked about replacing "keep.pdf" first)
        QCOMPARE(dialoghi.testi().size(), esporta ? 2 : 1);
        QCOMPARE(dialoghi.testi().last(), QStringLiteral("Impossibile scrivere il file '%1': Disco pieno: non c'è spazio "
                                                         "sufficiente nella cartella '%2'.")
                                              .arg(keep, cartella.path()));
        QCOMPARE(dialoghi.messaggi.last().icona, ui::Icona::Critica);
        QCOMPARE(impronta(keep), prima);
        QCOMPARE(QDir(cartella.path()).entryList(QDir::Files | QDir::Hidden | QDir::System), QStringList{"keep.pdf"});
    }

    // The preview belongs to the window it is opened from: the main window, or the window that
    // blocks the program when it was opened over one (it is then not blocked by that window). It is
    // of the dialog type, which X11 keeps above the program's windows.
    void affidataAllaFinestraCheServe_data()
    {
        QTest::addColumn<bool>("modale");         // the preview holds the caller until it closes
        QTest::addColumn<bool>("sopraUnaModale"); // opened while a modal window is open
        QTest::newRow("modeless, from the main window") << false << false;
        QTest::newRow("modal, from the main window") << true << false;
        QTest::newRow("modeless, over a modal window") << false << true;
    }
    void affidataAllaFinestraCheServe()
    {
        QFETCH(bool, modale);
        QFETCH(bool, sopraUnaModale);
        testsupport::FinestraPrincipale principale;
        QVERIFY(QTest::qWaitForWindowExposed(principale.finestra));
        Report &r = layout(QStringLiteral("provaElenco"));
        r.impostaDati(provareport::elenco(40));
        QPointer<QWidget> servita = principale.finestra.data();
        Affidamento visto;
        const auto guarda = [&visto](QWidget *anteprima) {
            visto = affidamentoDi(anteprima);
            testsupport::chiudiDalGestore(anteprima);
        };
        if (sopraUnaModale) {
            // The program's own modal window (a reprint, a price list's choices) that prints.
            QDialog dialogo(principale.finestra);
            servita = &dialogo;
            testsupport::ProssimaModale dentro([&](QWidget *) {
                r.mostraAnteprima(false);
                guarda(r.finestraAnteprima());
                dialogo.reject();
            });
            dialogo.exec();
            QVERIFY(dentro.eseguita());
            QCOMPARE(visto.di, servita ? servita->windowHandle() : nullptr);
        } else if (modale) {
            testsupport::ProssimaModale anteprima(guarda);
            r.mostraAnteprima(true);
            QVERIFY(anteprima.eseguita());
            QCOMPARE(visto.di, principale.finestra->windowHandle());
        } else {
            r.mostraAnteprima(false);
            guarda(r.finestraAnteprima());
            QCOMPARE(visto.di, principale.finestra->windowHandle());
        }
        QCOMPARE(visto.tipo, Qt::Dialog);
        // with the buttons of a window of its own
        r.mostraAnteprima(false);
        QVERIFY(r.finestraAnteprima()->windowFlags().testFlags(Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint));
    }

    // A modeless preview never holds the program. Opened over a modal window that stays (a
    // reprint), that window still takes the user's typing while the preview is open; opened from a
    // modal window that then closes (the price list's print), it stays as a free window and the
    // main window takes the typing.
    void senzaModalita_data()
    {
        QTest::addColumn<bool>("resta"); // the modal window stays open with the preview
        QTest::newRow("over a modal window that stays") << true;
        QTest::newRow("from a modal window that then closes") << false;
    }
    void senzaModalita()
    {
        QFETCH(bool, resta);
        testsupport::FinestraPrincipale principale;
        auto *casellaPrincipale = new QLineEdit;
        principale.area->addSubWindow(casellaPrincipale)->show();
        QVERIFY(testsupport::attendiTastiera(principale.finestra));
        Report &r = layout(QStringLiteral("provaElenco"));
        r.impostaDati(provareport::elenco(40));
        QDialog dialogo(principale.finestra);
        auto *casellaDialogo = new QLineEdit(&dialogo);
        (new QVBoxLayout(&dialogo))->addWidget(casellaDialogo);
        bool anteprimaModale = true;
        testsupport::ProssimaModale dentro([&](QWidget *) {
            QVERIFY(testsupport::attendiTastiera(&dialogo));
            r.mostraAnteprima(false);
            QVERIFY(QTest::qWaitForWindowExposed(r.finestraAnteprima()));
            anteprimaModale = r.finestraAnteprima()->isModal();
            if (resta) {
                testsupport::clic(casellaDialogo);
                testsupport::digita(QStringLiteral("7"), dialogo.windowHandle());
            }
            dialogo.accept();
        });
        dialogo.exec();
        QVERIFY(dentro.eseguita());
        QVERIFY(r.finestraAnteprima() && r.finestraAnteprima()->isVisible());
        if (resta) {
            QCOMPARE(casellaDialogo->text(), QStringLiteral("7"));
        } else {
            testsupport::clic(casellaPrincipale);
            testsupport::digita(QStringLiteral("8"), principale.finestra->windowHandle());
            QCOMPARE(casellaPrincipale->text(), QStringLiteral("8"));
        }
        QVERIFY(!anteprimaModale);
    }

    // While a window blocks the program (here the preview's "Esporta PDF" dialog) it never leaves
    // the screen: the window manager minimises a window with the windows given to it, and a
    // dialog minimised, or left over a window minimised, would leave the program taking no input
    // with nothing in sight to answer. Each window minimised so comes back; once nothing blocks,
    // the preview minimises as the user asks.
    void nienteRidottoMentreUnaFinestraBlocca_data()
    {
        QTest::addColumn<QString>("ridotta"); // the window the user minimises
        QTest::newRow("the preview") << "preview";
        QTest::newRow("the main window") << "main";
        QTest::newRow("the file dialog") << "dialog";
    }
    void nienteRidottoMentreUnaFinestraBlocca()
    {
        QFETCH(QString, ridotta);
        ui::QtDialogService dialoghiVeri;
        ui::DialogService *primi = &ui::dialoghi();
        ui::impostaDialoghi(&dialoghiVeri);
        const auto rimettiDialoghi = qScopeGuard([primi] { ui::impostaDialoghi(primi); });
        testsupport::FinestraPrincipale principale;
        Report &r = layout(QStringLiteral("provaElenco"));
        r.impostaDati(provareport::elenco(40));
        r.mostraAnteprima(false);
        FinestraAnteprima *anteprima = r.finestraAnteprima();
        QVERIFY(QTest::qWaitForWindowExposed(anteprima));

        QStringList ridotteRimaste;
        const QStringList proprietariPrima = catenaDeiProprietari(anteprima);
        QStringList proprietariDopo;
        testsupport::ProssimaModale utente([&](QWidget *modale) {
            auto *dialogo = qobject_cast<QFileDialog *>(modale);
            if (!dialogo) {
                modale->close();
                return;
            }
            // What the window manager minimises: the window, and the windows given to it.
            QList<QPointer<QWidget>> prese;
            if (ridotta == QLatin1String("main"))
                prese << principale.finestra.data();
            if (ridotta != QLatin1String("dialog"))
                prese << anteprima;
            prese << dialogo;
            for (const QPointer<QWidget> &finestra : std::as_const(prese))
                testsupport::riduciDalGestore(finestra);
            const auto ridotte = [&prese] {
                QStringList nomi;
                for (const QPointer<QWidget> &finestra : prese)
                    if (finestra && (!finestra->isVisible() || finestra->isMinimized()))
                        nomi << QString::fromLatin1(finestra->metaObject()->className());
                return nomi;
            };
            QTest::qWaitFor([&ridotte] { return ridotte().isEmpty(); });
            ridotteRimaste = ridotte();
            // A click on the main window while the dialog blocks: the program answers it (Qt looks
            // up the window's owners to tell it is blocked).
            testsupport::clic(principale.finestra);
            proprietariDopo = catenaDeiProprietari(anteprima);
            dialogo->reject();
        });
        premi(anteprima, "actEsportaPdf");
        QVERIFY(utente.eseguita());
        QCOMPARE(ridotteRimaste.join(QStringLiteral(", ")), QString());
        // Restored, the preview belongs to whom it belonged: never to its own dialog.
        QCOMPARE(proprietariDopo.join(QStringLiteral(" > ")), proprietariPrima.join(QStringLiteral(" > ")));

        // Nothing blocks: the user's minimise holds.
        testsupport::riduciDalGestore(anteprima);
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        QVERIFY(anteprima->isMinimized());
    }

    // Exported or printed to a file on a share without Unix permissions, the PDF is written, and
    // the warning that files written there could not be kept from the share's other users comes
    // with it, naming that folder.
    void pdfSuCondivisioneSenzaPermessiUnix_data()
    {
        QTest::addColumn<bool>("esporta");
        QTest::newRow("printed to a file") << false;
        QTest::newRow("exported") << true;
    }
    void pdfSuCondivisioneSenzaPermessiUnix()
    {
        QFETCH(bool, esporta);
        testsupport::FileSystemDiProva condivisa(testsupport::FileSystemDiProva::Tipo::SenzaPermessiUnix);
        if (!condivisa.montato())
            QSKIP("cannot mount a share here: run as root, with bindfs");
        FinestraAnteprima *finestra = elencoMostrato(30);
        QVERIFY(finestra);
        const QString pdf = condivisa.percorso() + QStringLiteral("/elenco.pdf");
        testsupport::DialoghiScriptati dialoghi;
        if (esporta) {
            dialoghi.scegliFile(pdf);
            premi(finestra, "actEsportaPdf");
        } else {
            QVERIFY(stampaNelFileScelto(finestra, pdf, 0, 0, false).mostrato);
        }
        QCOMPARE(dialoghi.testi(),
                 QStringList{QStringLiteral("Nella cartella '%1' i permessi dei file non possono essere impostati (una "
                                            "cartella condivisa senza i permessi di Unix): i file che Quorvel vi scrive, "
                                            "finché non sono completi, possono essere letti o sostituiti dagli altri "
                                            "utenti della cartella.")
                                 .arg(condivisa.percorso())});
        QVERIFY(QFileInfo(pdf).size() > 0);
    }
};

QV_REGISTER_TEST(tst_AnteprimaReport);
#include "tst_AnteprimaReport.moc"
