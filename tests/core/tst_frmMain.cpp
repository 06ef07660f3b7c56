#include "support/DatabaseDiProva.h"
#include "support/DialoghiScriptati.h"
#include "support/FinestreAperte.h"
#include "support/GestiUtente.h"
#include "support/ProssimaModale.h"
#include "support/TestRegistry.h"

#include "core/data/ContestoProgramma.h"
#include "core/data/Impostazioni.h"
#include "app/MenuPrincipale.h"
#include "core/frmMain.h"
#include "core/ImmaginiProgramma.h"
#include "core/frmSplash.h"
#include "core/data/modMain.h"
#include "platform/ui/RegistroFinestre.h"

#include <QCloseEvent>
#include <QDate>
#include <QDialog>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QScreen>
#include <QStatusBar>
#include <QTest>
#include <QTabWidget>
#include <QVBoxLayout>
#include <QWindow>
#include <QLineEdit>
#include <QPushButton>

using namespace testsupport;
using MenuPrincipale::Voce;

namespace {

// Stand-ins for the windows of later subsystems: each class counts its instances and close questions.
class FinestraProva : public QWidget
{
    Q_OBJECT
public:
    explicit FinestraProva(QWidget *genitore = nullptr) : QWidget(genitore) { ++create; }
    static inline int create = 0;
    static inline int domande = 0;
    static inline bool rifiuta = false;

protected:
    void closeEvent(QCloseEvent *evento) override
    {
        ++domande;
        evento->setAccepted(!rifiuta);
    }
};

class DocumentoProva : public FinestraProva
{
    Q_OBJECT
public:
    using FinestraProva::FinestraProva;
};

class LiberaProva : public FinestraProva
{
    Q_OBJECT
public:
    using FinestraProva::FinestraProva;
};

class DialogoProva : public QDialog
{
    Q_OBJECT
public:
    explicit DialogoProva(QWidget *genitore = nullptr) : QDialog(genitore) {}
};

// The schedule window as the alarm sees it: its load lists the instalments and counts them in lblTotaleDocumenti.
class ScadenzeProva : public QWidget
{
    Q_OBJECT
public:
    explicit ScadenzeProva(QWidget *genitore = nullptr) : QWidget(genitore)
    {
        ++create;
        auto *totale = new QLabel(elencate, this);
        totale->setObjectName(QStringLiteral("lblTotaleDocumenti"));
        setWindowState(Qt::WindowMinimized); // as designed: every caller makes it normal
    }
    static inline int create = 0;
    static inline QString elencate = QStringLiteral("0");
};

// A document window as the access keys see it: tabs, a labelled field, two buttons.
class SchedeProva : public QWidget
{
    Q_OBJECT
public:
    explicit SchedeProva(QWidget *genitore = nullptr) : QWidget(genitore)
    {
        schede = new QTabWidget(this);
        for (const char *titolo : {"&Intestazione", "&Corpo documento", "&Dati Spedizione", "&Scadenzario"})
            schede->addTab(new QWidget, QString::fromUtf8(titolo));
        campo = new QLineEdit(this);
        auto *etichetta = new QLabel(QStringLiteral("&Quantità"), this);
        etichetta->setBuddy(campo);
        stampa = new QPushButton(QStringLiteral("&Stampa"), this);
        connect(stampa, &QPushButton::clicked, this, [] { ++stampe; });
        auto *colonna = new QVBoxLayout(this);
        for (QWidget *w : std::initializer_list<QWidget *>{schede, etichetta, campo, stampa})
            colonna->addWidget(w);
    }
    QTabWidget *schede;
    QLineEdit *campo;
    QPushButton *stampa;
    static inline int stampe = 0;
};

// The program's menu with stand-ins plugged into some entries.
QList<Voce> vociCon(const QHash<QString, ui::Fabbrica> &finestre, const QHash<QString, std::function<void(QWidget *)>> &routine = {})
{
    QList<Voce> voci = MenuPrincipale::Voci();
    for (Voce &voce : voci) {
        if (finestre.contains(voce.nome))
            voce.finestra = finestre.value(voce.nome);
        if (routine.contains(voce.nome))
            voce.routine = routine.value(voce.nome);
    }
    return voci;
}

QAction *voce(const frmMain &principale, const QString &nome)
{
    auto *azione = principale.findChild<QAction *>(nome);
    if (!azione)
        qFatal("no menu entry %s", qPrintable(nome));
    return azione;
}

QList<QWidget *> aperte()
{
    return ui::RegistroFinestre::istanza().aperte();
}

// The entry chosen from the menu bar with the mouse; a disabled one does nothing and leaves its
// menus open, which Esc then closes.
void scegli(QAction *azione)
{
    clicNelMenu(azione);
    for (int i = 0; i < 4 && QApplication::activePopupWidget(); ++i)
        premi(Qt::Key_Escape, QApplication::activePopupWidget()->windowHandle());
}

// The modal window a menu entry showed ("" for none); it is closed again.
QString modaleMostrata(QAction *azione)
{
    QString mostrata;
    ProssimaModale chiusa([&mostrata](QWidget *modale) {
        mostrata = QString::fromLatin1(modale->metaObject()->className());
        chiudiDalGestore(modale);
    });
    scegli(azione);
    QCoreApplication::processEvents();
    return mostrata;
}

void doppioClicSfondo(frmMain &principale)
{
    doppioClic(principale.areaFinestre()->viewport(), QPoint(40, 40));
}

// Opens another window of the kind named next to the main window: "splash", "child", "free",
// with " hidden" hidden again.
void apriAltraFinestra(frmMain &principale, const QString &tipo)
{
    if (tipo == QLatin1String("splash")) {
        doppioClicSfondo(principale);
        return;
    }
    const bool figlia = tipo.startsWith(QLatin1String("child"));
    scegli(voce(principale, figlia ? QStringLiteral("mnuCodiciIva") : QStringLiteral("mnuMagazzinoModifica")));
    if (tipo.endsWith(QLatin1String("hidden")))
        aperte().constLast()->hide();
}

const QHash<QString, ui::Fabbrica> Sostituti = {
    {QStringLiteral("mnuCodiciIva"), ui::fabbrica<FinestraProva>()},
    {QStringLiteral("mnuEmettiDocumento"), ui::fabbrica<DocumentoProva>()},
    {QStringLiteral("mnuMagazzinoModifica"), ui::fabbrica<LiberaProva>()},
    {QStringLiteral("mnuRistampaDocumento"), ui::fabbrica<DialogoProva>()},
};

} // namespace

class tst_frmMain : public QObject
{
    Q_OBJECT

    std::unique_ptr<DatabaseDiProva> m_database;

private slots:
    void init()
    {
        chiudiFinestreAperte();
        azzeraImpostazioni();
        m_database = std::make_unique<DatabaseDiProva>(QStringLiteral("INSERT INTO Archivi (AnnoArchivio) VALUES (2004), (2005);"));
        m_database->apriComeConnessioneProgramma();
        FinestraProva::create = FinestraProva::domande = 0;
        FinestraProva::rifiuta = false;
        ScadenzeProva::create = 0;
    }
    void cleanup()
    {
        chiudiFinestreAperte();
        m_database.reset();
    }

    void alberoDeiMenu()
    {
        frmMain principale(MenuPrincipale::Voci());
        // parent menu | name | caption | shown
        const QStringList attese = {
            "|mnuFile|&File|1",
            "mnuFile|mnuNuovoArchivio|&Crea nuovo archivio|1",
            "mnuFile|mnuApriArchivio|&Apri archivio|1",
            "mnuFile|mnuSep54325|-|0",
            "mnuFile|mnuOpzioni|&Opzioni|1",
            "mnuOpzioni|mnuScadenze|Controllo Scadenze all'avvio|1",
            "mnuFile|mnuSep5432x|-|1",
            "mnuFile|mnuTabelle|Tabelle|1",
            "mnuTabelle|mnuDatiAzienda|&Dati azienda|1",
            "mnuTabelle|mnuCodiciIva|&Codici IVA|1",
            "mnuTabelle|mnuModalitaPagamento|&Modalità pagamento|1",
            "mnuTabelle|mnuComuni|&Gestione Comuni|1",
            "mnuTabelle|mnuRegistri|&Registri Fatture|1",
            "mnuTabelle|mnuDescrizioneListini|&Listini|1",
            "mnuTabelle|mnuNoteDocumenti|Note documenti|0",
            "mnuFile|mnuSpe5436|-|0",
            "mnuFile|mnuUtility|Utility|1",
            "mnuUtility|mnuCompattaArchivio|Compatta archivio|1",
            "mnuUtility|mnuPercorsoArchivio|Percorso archivio|1",
            "mnuUtility|mnuBackup|Backup/Ripristino|1",
            "mnuUtility|mnuConversioneArchivi|Conversione Archivi|0",
            "mnuFile|mnuSpe543253|-|1",
            "mnuFile|mnuEsci|&Esci|1",
            "|mnuClienti|&Clienti / Fornitori|1",
            "mnuClienti|mnuInserimento|&Inserimento|1",
            "mnuClienti|mnuVisualizzaModifica|&Visualizza - Modifica|1",
            "mnuClienti|mnuSep568954|-|1",
            "mnuClienti|mnuStampaElencoClienti|&Stampa elenco Clienti|1",
            "mnuClienti|mnuStampaElencoFornitori|Stampa elenco Fornitori|1",
            "|mnuArticoli|&Articoli|1",
            "mnuArticoli|mnuInserimentoArticoli|&Inserimento|1",
            "mnuArticoli|mnuVisualizzaModificaArticoli|&Visualizza - Modifica|1",
            "mnuArticoli|mnuSep4235245|-|1",
            "mnuArticoli|mnuAggiornaListino|Aggiorna listino|1",
            "mnuArticoli|mnuStampaListino|Stampa listino|1",
            "|mnuMagazzino|&Magazzino|1",
            "mnuMagazzino|mnuMagazzinoIns|Inserimento Movimenti Magazzino|1",
            "mnuMagazzino|mnuMagazzinoSep0|-|1",
            "mnuMagazzino|mnuMagazzinoModifica|Modifica Movimenti Magazzino|1",
            "|mnuDocumenti|&Documenti|1",
            "mnuDocumenti|mnuEmettiDocumento|&Nuovo documento|1",
            "mnuDocumenti|mnuModificaDocumento|&Modifica esistente|1",
            "mnuDocumenti|mnuSep45435|-|1",
            "mnuDocumenti|mnuResoconto|Resoconto &Fatture|1",
            "mnuDocumenti|mnuRistampaDocumento|&Ristampa|1",
            "mnuDocumenti|mnuAnnulamentoDocumento|&Annullamento|1",
            "mnuDocumenti|mnuSep4543|-|1",
            "mnuDocumenti|mnuScadenzario|&Scadenzario|1",
            "|mnuHelp|&?|1",
            "mnuHelp|mnuInformazioni|&Informazioni|1",
        };
        QStringList trovate;
        std::function<void(const QString &, const QList<QAction *> &)> visita = [&](const QString &menu, const QList<QAction *> &azioni) {
            for (QAction *azione : azioni) {
                QVERIFY2(azione->shortcut().isEmpty(), qPrintable(azione->objectName()));
                trovate << QStringLiteral("%1|%2|%3|%4")
                               .arg(menu, azione->objectName(), azione->isSeparator() ? QStringLiteral("-") : azione->text())
                               .arg(azione->isVisible() ? 1 : 0);
                if (azione->menu()) {
                    QCOMPARE(azione->menu()->objectName(), azione->objectName());
                    visita(azione->objectName(), azione->menu()->actions());
                }
            }
        };
        visita(QString(), principale.menuBar()->actions());
        QCOMPARE(trovate, attese);
    }

    void vociAbilitateSeLaLoroFinestraCE()
    {
        {
            frmMain principale(MenuPrincipale::Voci()); // the program's own table
            for (const char *nome : {"mnuNuovoArchivio", "mnuApriArchivio", "mnuPercorsoArchivio", "mnuEsci", "mnuInformazioni",
                                     "mnuStampaElencoClienti", "mnuStampaElencoFornitori", "mnuModificaDocumento",
                                     "mnuRistampaDocumento", "mnuAnnulamentoDocumento"})
                QVERIFY2(voce(principale, QString::fromLatin1(nome))->isEnabled(), nome);
        }

        // With no window or routine plugged in, only the main window's own entries work, and a
        // disabled entry opens nothing.
        QList<Voce> vuote = MenuPrincipale::Voci();
        for (Voce &voce : vuote) {
            voce.finestra = {};
            voce.routine = {};
        }
        DialoghiScriptati dialoghi;
        frmMain senza(vuote);
        senza.show();
        for (const Voce &attesa : std::as_const(vuote)) {
            if (attesa.tipo != MenuPrincipale::Tipo::Voce || attesa.nascosta)
                continue;
            const bool abilitata = attesa.azione == MenuPrincipale::Azione::Principale;
            QAction *azione = voce(senza, attesa.nome);
            QVERIFY2(azione->isEnabled() == abilitata, qPrintable(attesa.nome));
            if (!abilitata)
                QCOMPARE(modaleMostrata(azione), QString());
        }
        QCOMPARE(aperte(), QList<QWidget *>({&senza}));
        QVERIFY(dialoghi.messaggi.isEmpty());

        // Every window and routine plugged in: every entry is enabled.
        QList<Voce> piene = MenuPrincipale::Voci();
        for (Voce &voce : piene) {
            voce.finestra = ui::fabbrica<FinestraProva>();
            voce.routine = [](QWidget *) {};
        }
        frmMain con(piene);
        for (const Voce &attesa : std::as_const(piene)) {
            if (!attesa.nascosta)
                QVERIFY2(voce(con, attesa.nome)->isEnabled(), qPrintable(attesa.nome));
        }
    }

    void ogniVoceApreLaSuaFinestraUnaVolta()
    {
        frmMain principale(vociCon(Sostituti));
        principale.show();
        QMdiArea *area = principale.areaFinestre();

        // child window, inside the MDI area; again: the same one, in front
        scegli(voce(principale, QStringLiteral("mnuCodiciIva")));
        scegli(voce(principale, QStringLiteral("mnuEmettiDocumento")));
        scegli(voce(principale, QStringLiteral("mnuCodiciIva")));
        QCOMPARE(area->subWindowList().size(), 2);
        QCOMPARE(FinestraProva::create, 2);
        QVERIFY(qobject_cast<FinestraProva *>(area->activeSubWindow()->widget()));
        QVERIFY(!qobject_cast<DocumentoProva *>(area->activeSubWindow()->widget()));

        // free window: its own top-level window, not modal, not in the MDI area
        scegli(voce(principale, QStringLiteral("mnuMagazzinoModifica")));
        scegli(voce(principale, QStringLiteral("mnuMagazzinoModifica")));
        QCOMPARE(FinestraProva::create, 3);
        LiberaProva *libera = nullptr;
        for (QWidget *finestra : QApplication::topLevelWidgets())
            libera = libera ? libera : qobject_cast<LiberaProva *>(finestra);
        QVERIFY(libera);
        QVERIFY(libera->isWindow() && libera->isVisible() && !libera->isModal());
        QCOMPARE(area->subWindowList().size(), 2);
        QCOMPARE(aperte().size(), 4); // main window, two children, the free window

        // modal dialog over the main window: released when it closes
        QPointer<QWidget> dialogo;
        ProssimaModale mostrato([&](QWidget *modale) {
            dialogo = modale;
            QVERIFY(qobject_cast<DialogoProva *>(dialogo));
            QCOMPARE(dialogo->parentWidget(), &principale);
            QCOMPARE(aperte().size(), 5);
            chiudiDalGestore(dialogo);
        });
        scegli(voce(principale, QStringLiteral("mnuRistampaDocumento")));
        QCoreApplication::processEvents();
        QVERIFY(mostrato.eseguita());
        QVERIFY(dialogo.isNull());
        QCOMPARE(aperte().size(), 4);
    }

    void informazioniECreaArchivioModali()
    {
        DialoghiScriptati dialoghi;
        frmMain principale(MenuPrincipale::Voci());
        principale.show();
        QCOMPARE(modaleMostrata(voce(principale, QStringLiteral("mnuInformazioni"))), QStringLiteral("frmAbout"));
        // from the menu the new-archive window is no first archive: cancelling it ends nothing
        QCOMPARE(modaleMostrata(voce(principale, QStringLiteral("mnuNuovoArchivio"))), QStringLiteral("frmNuovoArchivioDocumenti"));
        QVERIFY(dialoghi.messaggi.isEmpty());
        QVERIFY(modMain::ConnessioneAperta());
    }

    void apriArchivioConAltreFinestre_data()
    {
        QTest::addColumn<QString>("altra");
        QTest::newRow("splash after a double click") << "splash";
        QTest::newRow("child window") << "child";
        QTest::newRow("hidden child window") << "child hidden";
        QTest::newRow("free window") << "free";
        QTest::newRow("hidden free window") << "free hidden";
    }
    void apriArchivioConAltreFinestre()
    {
        QFETCH(QString, altra);
        DialoghiScriptati dialoghi;
        frmMain principale(vociCon(Sostituti));
        principale.show();
        apriAltraFinestra(principale, altra);
        QCOMPARE(aperte().size(), 2);

        QCOMPARE(modaleMostrata(voce(principale, QStringLiteral("mnuApriArchivio"))), QString());
        QCOMPARE(dialoghi.messaggi.size(), 1);
        QCOMPARE(dialoghi.messaggi[0].testo, QStringLiteral("Chiudere prima le maschere aperte!"));
        QCOMPARE(dialoghi.messaggi[0].titolo, QStringLiteral("Apertura archivio"));
        QCOMPARE(dialoghi.messaggi[0].icona, ui::Icona::Informazione);
        QCOMPARE(dialoghi.messaggi[0].pulsanti, ui::Pulsanti::Ok);
    }

    void soloMascheraPrincipale_data()
    {
        QTest::addColumn<QString>("nome");
        QTest::addColumn<QString>("altra");
        QTest::addColumn<QString>("messaggio");
        const QString compatta = QStringLiteral("Per compattare l'archivio è necessario chiudere tutte le finestre attive.");
        const QString percorso = QStringLiteral("Per modificare il percorso del database è necessario chiudere tutte le finestre attive.");
        const QString backup = QStringLiteral("Per effettuare le operazioni di backup e ripristino\n"
                                              "del database è necessario chiudere tutte le finestre attive.");
        QTest::newRow("compaction, child") << "mnuCompattaArchivio" << "child" << compatta;
        QTest::newRow("compaction, splash") << "mnuCompattaArchivio" << "splash" << compatta;
        QTest::newRow("path, hidden child") << "mnuPercorsoArchivio" << "child hidden" << percorso;
        QTest::newRow("path, free") << "mnuPercorsoArchivio" << "free" << percorso;
        QTest::newRow("backup, hidden free") << "mnuBackup" << "free hidden" << backup;
        QTest::newRow("backup, child") << "mnuBackup" << "child" << backup;
    }
    void soloMascheraPrincipale()
    {
        QFETCH(QString, nome);
        QFETCH(QString, altra);
        QFETCH(QString, messaggio);
        impostazioni::salva(impostazioni::Impostazioni, QStringLiteral("PercorsoDB"), QStringLiteral("/vecchio/dbqveuro.mdb"));
        DialoghiScriptati dialoghi;
        dialoghi.scegliFile(QStringLiteral("/nuovo/dbqveuro.mdb"));
        int compattazioni = 0;
        auto sostituti = Sostituti;
        sostituti.insert(QStringLiteral("mnuBackup"), ui::fabbrica<DialogoProva>());
        frmMain principale(vociCon(sostituti, {{QStringLiteral("mnuCompattaArchivio"), [&](QWidget *) { ++compattazioni; }}}));
        principale.show();
        apriAltraFinestra(principale, altra);
        const int prima = int(aperte().size());

        scegli(voce(principale, nome));
        QCOMPARE(dialoghi.messaggi.size(), 1);
        QCOMPARE(dialoghi.messaggi[0].testo, messaggio);
        QCOMPARE(dialoghi.messaggi[0].titolo, QStringLiteral("Quorvel"));
        QCOMPARE(dialoghi.messaggi[0].icona, ui::Icona::Informazione);
        QCOMPARE(dialoghi.messaggi[0].pulsanti, ui::Pulsanti::Ok);
        QVERIFY(dialoghi.richiesteFile.isEmpty());
        QCOMPARE(compattazioni, 0);
        QCOMPARE(int(aperte().size()), prima);
        QCOMPARE(impostazioni::leggi(impostazioni::Impostazioni, QStringLiteral("PercorsoDB")), QStringLiteral("/vecchio/dbqveuro.mdb"));

        // with the main window alone, the entry does its work
        chiudiFinestreAperte(&principale);
        dialoghi.messaggi.clear();
        if (nome == QLatin1String("mnuCompattaArchivio")) {
            scegli(voce(principale, nome));
            QCOMPARE(compattazioni, 1);
        } else if (nome == QLatin1String("mnuBackup")) {
            scegli(voce(principale, nome));
            QCOMPARE(principale.areaFinestre()->subWindowList().size(), 1);
        } else {
            scegli(voce(principale, nome));
            QCOMPARE(dialoghi.richiesteFile.size(), 1);
        }
    }

    // A refusal that asks to close the open windows brings them forward once it is answered: shown,
    // restored, the last one opened with the keyboard, so that the user sees what to close.
    void rifiutoPortaAvantiLeAltre_data()
    {
        QTest::addColumn<QString>("nome");
        QTest::addColumn<QString>("altra"); // as apriAltraFinestra opens it
        QTest::addColumn<QString>("fuori"); // how it went out of sight: "minimised", "hidden"
        QTest::newRow("backup, free window minimised") << "mnuBackup" << "free" << "minimised";
        QTest::newRow("compaction, child window minimised") << "mnuCompattaArchivio" << "child" << "minimised";
        QTest::newRow("open archive, free window minimised") << "mnuApriArchivio" << "free" << "minimised";
        QTest::newRow("open archive, child window minimised") << "mnuApriArchivio" << "child" << "minimised";
        QTest::newRow("path, hidden child window") << "mnuPercorsoArchivio" << "child hidden" << "hidden";
    }
    void rifiutoPortaAvantiLeAltre()
    {
        QFETCH(QString, nome);
        QFETCH(QString, altra);
        QFETCH(QString, fuori);
        DialoghiScriptati dialoghi;
        dialoghi.mostraComeFinestre(true); // the main window active again once the message goes
        frmMain principale(vociCon(Sostituti, {{QStringLiteral("mnuCompattaArchivio"), [](QWidget *) {}}}));
        principale.show();
        scegli(voce(principale, QStringLiteral("mnuEmettiDocumento"))); // a child window, left as it is
        QWidget *prima = aperte().constLast();
        apriAltraFinestra(principale, altra);
        QWidget *ultima = aperte().constLast();
        const bool figlia = qobject_cast<QMdiSubWindow *>(ultima);
        for (QMdiSubWindow *cornice : principale.areaFinestre()->subWindowList())
            cornice->resize(300, 200); // the stand-ins have no size of their own
        if (fuori == QLatin1String("minimised")) {
            if (figlia)
                riduciFinestraFiglia(ui::RegistroFinestre::contenuto(ultima));
            else
                riduciDalGestore(ultima);
            QTRY_VERIFY(ultima->isMinimized());
        }
        QVERIFY(!ultima->isVisible() || ultima->isMinimized());

        scegli(voce(principale, nome));
        QCOMPARE(dialoghi.messaggi.size(), 1);
        QVERIFY(dialoghi.messaggi[0].testo.contains(QStringLiteral("chiudere"), Qt::CaseInsensitive));
        for (QWidget *finestra : {prima, ultima}) {
            QVERIFY(finestra->isVisible());
            QVERIFY(!finestra->isMinimized());
        }
        if (figlia) {
            QCOMPARE(principale.areaFinestre()->activeSubWindow(), ultima);
            QVERIFY(attendiTastiera(&principale));
        } else {
            QVERIFY(attendiTastiera(ultima));
        }
        QCOMPARE(aperte().size(), 3);
    }

    // A free window is the main window's: the window system keeps it above the main window (a
    // window of the dialog type, transient for it), so that a click there never buries it.
    void finestraLiberaSopraLaPrincipale_data()
    {
        QTest::addColumn<QString>("altra");
        QTest::newRow("warehouse browser") << "free";
        QTest::newRow("splash after a double click") << "splash";
    }
    void finestraLiberaSopraLaPrincipale()
    {
        QFETCH(QString, altra);
        frmMain principale(vociCon(Sostituti));
        principale.show();
        QVERIFY(QTest::qWaitForWindowExposed(&principale));
        apriAltraFinestra(principale, altra);
        QWidget *libera = aperte().constLast();
        QVERIFY(libera != &principale && libera->isWindow() && libera->isVisible());
        QCOMPARE(libera->windowType(), Qt::Dialog);
        QVERIFY(libera->windowHandle());
        QCOMPARE(libera->windowHandle()->transientParent(), principale.windowHandle());
        // with the buttons of a window of its own
        if (altra == QLatin1String("free"))
            QVERIFY(libera->windowFlags().testFlags(Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint));
    }

    void percorsoArchivio_data()
    {
        QTest::addColumn<QString>("scelto");
        QTest::newRow("cancelled") << "";
        QTest::newRow("chosen") << "/altrove/archivio.mdb";
    }
    void percorsoArchivio()
    {
        QFETCH(QString, scelto);
        impostazioni::salva(impostazioni::Impostazioni, QStringLiteral("PercorsoDB"), m_database->percorso());
        contesto().percorsoDB = m_database->percorso();
        DialoghiScriptati dialoghi;
        dialoghi.scegliFile(scelto);
        frmMain principale(MenuPrincipale::Voci());
        principale.show();
        scegli(voce(principale, QStringLiteral("mnuPercorsoArchivio")));

        QCOMPARE(dialoghi.richiesteFile.size(), 1);
        QCOMPARE(dialoghi.richiesteFile[0].filtri, QStringList(QStringLiteral("Quorvel dati (*.mdb)")));
        const QString salvato = impostazioni::leggi(impostazioni::Impostazioni, QStringLiteral("PercorsoDB"));
        if (scelto.isEmpty()) {
            QVERIFY(dialoghi.messaggi.isEmpty());
            QCOMPARE(salvato, m_database->percorso());
        } else {
            QCOMPARE(salvato, scelto);
            QCOMPARE(dialoghi.messaggi.size(), 1);
            QCOMPARE(dialoghi.messaggi[0].testo, QStringLiteral("E' necessario riavviare Quorvel per utilizzare il nuovo archivio"));
            QCOMPARE(dialoghi.messaggi[0].titolo, QStringLiteral("Quorvel"));
            QCOMPARE(dialoghi.messaggi[0].icona, ui::Icona::Informazione);
        }
        // the run goes on with the file it opened
        QCOMPARE(contesto().percorsoDB, m_database->percorso());
        QCOMPARE(modMain::ConnessioneDB().percorso(), m_database->percorso());
    }

    void chiusuraInDueFasi_data()
    {
        QTest::addColumn<int>("risposta");
        QTest::addColumn<bool>("documentoRifiuta");
        QTest::addColumn<bool>("chiuso");
        QTest::addColumn<bool>("daEsci");
        QTest::newRow("No") << int(ui::Risposta::No) << false << false << false;
        QTest::newRow("Yes, a document refuses") << int(ui::Risposta::Si) << true << false << false;
        QTest::newRow("Yes, all close") << int(ui::Risposta::Si) << false << true << false;
        QTest::newRow("Esci, Yes") << int(ui::Risposta::Si) << false << true << true;
    }
    void chiusuraInDueFasi()
    {
        QFETCH(int, risposta);
        QFETCH(bool, documentoRifiuta);
        QFETCH(bool, chiuso);
        QFETCH(bool, daEsci);
        DialoghiScriptati dialoghi;
        dialoghi.rispondi(ui::Risposta(risposta));
        frmMain principale(vociCon(Sostituti));
        principale.show();
        scegli(voce(principale, QStringLiteral("mnuCodiciIva")));
        scegli(voce(principale, QStringLiteral("mnuEmettiDocumento")));
        scegli(voce(principale, QStringLiteral("mnuMagazzinoModifica")));
        doppioClicSfondo(principale);
        QWidget nascosta;
        nascosta.show();
        nascosta.hide();
        QCOMPARE(aperte().size(), 6);
        FinestraProva::rifiuta = documentoRifiuta;

        if (daEsci)
            scegli(voce(principale, QStringLiteral("mnuEsci")));
        else
            chiudiDalGestore(&principale);

        QCOMPARE(dialoghi.messaggi.size(), 1);
        QCOMPARE(dialoghi.messaggi[0].testo, QStringLiteral("Chiudere il programma?"));
        QCOMPARE(dialoghi.messaggi[0].titolo, QStringLiteral("Quorvel"));
        QCOMPARE(dialoghi.messaggi[0].icona, ui::Icona::Domanda);
        QCOMPARE(dialoghi.messaggi[0].pulsanti, ui::Pulsanti::SiNo);
        QCOMPARE(principale.isVisible(), !chiuso);
        if (chiuso) {
            QVERIFY(aperte().isEmpty());
            QCOMPARE(FinestraProva::domande, 3); // each window's own check ran once, not again while closing
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QVERIFY(principale.areaFinestre()->subWindowList().isEmpty());
        } else {
            QCOMPARE(aperte().size(), 6); // a refusal keeps every window
            QCOMPARE(principale.areaFinestre()->subWindowList().size(), 2);
            QVERIFY(risposta == int(ui::Risposta::No) ? FinestraProva::domande == 0 : FinestraProva::domande > 0);
        }
    }

    // While "Chiudere il programma?" is open, a close asked meanwhile changes nothing: the window
    // system's close of the main window (its close box clicked while the question opened by Esci
    // waits), or the session's end. The answer alone decides, and a document being written is asked
    // its own question before it goes.
    void chiusuraAttendeLaRisposta_data()
    {
        QTest::addColumn<bool>("daEsci");
        QTest::addColumn<bool>("sessione"); // the session's end, else the window system's close of the main window
        QTest::addColumn<int>("risposta");
        QTest::newRow("Esci, the close box, No") << true << false << int(ui::Risposta::No);
        QTest::newRow("Esci, the close box, Yes") << true << false << int(ui::Risposta::Si);
        QTest::newRow("Esci, the session's end, No") << true << true << int(ui::Risposta::No);
        QTest::newRow("the close box, the session's end, Yes") << false << true << int(ui::Risposta::Si);
    }
    void chiusuraAttendeLaRisposta()
    {
        QFETCH(bool, daEsci);
        QFETCH(bool, sessione);
        QFETCH(int, risposta);
        DialoghiScriptati dialoghi;
        dialoghi.rispondi(ui::Risposta(risposta));
        frmMain principale(vociCon(Sostituti));
        principale.show();
        QVERIFY(attendiTastiera(&principale));
        scegli(voce(principale, QStringLiteral("mnuEmettiDocumento")));
        scegli(voce(principale, QStringLiteral("mnuMagazzinoModifica")));
        const QList<QWidget *> primaAperte = aperte();
        FinestraProva::rifiuta = true; // the document being written keeps its window when asked
        bool principaleSotto = false;
        int domandeSotto = -1;
        QList<QWidget *> aperteSotto;
        dialoghi.mentreAperto([&] {
            if (sessione)
                fineDellaSessione();
            else
                chiusuraDalSistema(&principale);
            QCoreApplication::processEvents();
            principaleSotto = principale.isVisible() && principale.windowHandle() && principale.windowHandle()->handle();
            domandeSotto = FinestraProva::domande;
            aperteSotto = aperte();
        });
        if (daEsci)
            scegli(voce(principale, QStringLiteral("mnuEsci")));
        else
            chiudiDalGestore(&principale);
        QCOMPARE(dialoghi.testi(), QStringList{"Chiudere il programma?"});
        QVERIFY(principaleSotto);
        QCOMPARE(domandeSotto, 0);
        QCOMPARE(aperteSotto, primaAperte);
        // Answered: No keeps everything; Yes asks each window, and the document's refusal keeps the program.
        QCOMPARE(FinestraProva::domande, risposta == int(ui::Risposta::Si) ? 1 : 0);
        QVERIFY(principale.isVisible());
        QCOMPARE(aperte(), primaAperte);
    }

    void allarmeAllaPrimaAttivazione_data()
    {
        QTest::addColumn<QString>("allarme");
        QTest::addColumn<QString>("elencate");
        QTest::addColumn<int>("create");
        QTest::addColumn<bool>("mostrata");
        QTest::newRow("no alarm") << "0" << "3" << 0 << false;
        QTest::newRow("alarm absent") << "" << "3" << 0 << false;
        QTest::newRow("alarm, nothing due") << "1" << "0" << 1 << false;
        QTest::newRow("alarm, instalments due") << "1" << "3" << 1 << true;
    }
    void allarmeAllaPrimaAttivazione()
    {
        QFETCH(QString, allarme);
        QFETCH(QString, elencate);
        QFETCH(int, create);
        QFETCH(bool, mostrata);
        if (!allarme.isEmpty())
            impostazioni::salva(impostazioni::Impostazioni, QStringLiteral("Allarme"), allarme);
        ScadenzeProva::elencate = elencate;
        frmMain principale(vociCon({{QStringLiteral("mnuScadenzario"), ui::fabbrica<ScadenzeProva>()}}));
        principale.show();
        QVERIFY(QTest::qWaitForWindowActive(&principale));
        QCoreApplication::sendPostedEvents(); // the alarm is queued behind the first paint
        QCOMPARE(ScadenzeProva::create, create);
        QMdiArea *area = principale.areaFinestre();
        QCOMPARE(area->subWindowList().size(), mostrata ? 1 : 0);
        QCOMPARE(aperte().size(), mostrata ? 2 : 1); // a window with nothing to show is released
        if (mostrata) {
            QMdiSubWindow *cornice = area->subWindowList().constFirst();
            QVERIFY(cornice->isVisible());
            QCOMPARE(cornice->windowState() & (Qt::WindowMinimized | Qt::WindowMaximized), Qt::WindowNoState);
            cornice->close(); // out of the way, as the program closes it: only what follows is judged
        }

        // once per run: a later activation does not look again
        QWidget altra;
        altra.show();
        QVERIFY(QTest::qWaitForWindowActive(&altra));
        principale.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&principale));
        QCOMPARE(ScadenzeProva::create, create);
    }

    // Activation only queues the alarm, and only once the window has painted: the main window is
    // painted before the year is read, even when it is activated before the window system has
    // exposed it.
    void allarmeDopoIlPrimoDisegno()
    {
        impostazioni::salva(impostazioni::Impostazioni, QStringLiteral("Allarme"), QStringLiteral("1"));
        ScadenzeProva::elencate = QStringLiteral("3");
        frmMain principale(vociCon({{QStringLiteral("mnuScadenzario"), ui::fabbrica<ScadenzeProva>()}}));
        // The window system's activation, ahead of the window's first exposure.
        QEvent attivazione(QEvent::WindowActivate);
        QCoreApplication::sendEvent(&principale, &attivazione);
        QCOMPARE(ScadenzeProva::create, 0);
        QCoreApplication::sendPostedEvents();
        QCOMPARE(ScadenzeProva::create, 0); // activated, not yet painted
        principale.show();
        QVERIFY(QTest::qWaitForWindowExposed(&principale));
        QCoreApplication::sendPostedEvents();
        QCOMPARE(ScadenzeProva::create, 1);
        QCOMPARE(principale.areaFinestre()->subWindowList().size(), 1);
    }

    void allarmeConLaFinestraScadenzeVera()
    {
        impostazioni::salva(impostazioni::Impostazioni, QStringLiteral("Allarme"), QStringLiteral("1"));
        DialoghiScriptati dialoghi;
        frmMain principale(MenuPrincipale::Voci()); // the program's schedule window, on a file with no instalment
        principale.show();
        QVERIFY(QTest::qWaitForWindowActive(&principale));
        QCoreApplication::sendPostedEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(aperte(), QList<QWidget *>({&principale}));
        QVERIFY(principale.areaFinestre()->subWindowList().isEmpty());
        QVERIFY(dialoghi.messaggi.isEmpty());
    }

    void scadenzarioDalMenuInStatoNormale()
    {
        frmMain principale(vociCon({{QStringLiteral("mnuScadenzario"), ui::fabbrica<ScadenzeProva>()}}));
        principale.show();
        scegli(voce(principale, QStringLiteral("mnuScadenzario")));
        scegli(voce(principale, QStringLiteral("mnuScadenzario")));
        QCOMPARE(ScadenzeProva::create, 1);
        QMdiSubWindow *cornice = principale.areaFinestre()->subWindowList().constFirst();
        QVERIFY(cornice->isVisible());
        QVERIFY(!cornice->isMinimized());
    }

    // The active child window's access keys come before the menus'; a key it does not use still
    // opens its menu.
    void tastiDiAccessoDellaFinestraAttiva()
    {
        frmMain principale(vociCon({{QStringLiteral("mnuEmettiDocumento"), ui::fabbrica<SchedeProva>()}}));
        principale.show();
        scegli(voce(principale, QStringLiteral("mnuEmettiDocumento")));
        QCoreApplication::processEvents();
        auto *documento = static_cast<SchedeProva *>(principale.areaFinestre()->activeSubWindow()->widget());
        // Alt with the letter where the keyboard is in the window.
        const auto alt = [](QWidget *dove, char lettera) {
            tastoDiAccesso(lettera, tastieraSu(dove));
            QCoreApplication::processEvents();
        };
        const auto nessunMenu = [] { return !QApplication::activePopupWidget() && !qobject_cast<QMenu *>(QApplication::focusWidget()); };

        alt(documento->campo, 'c'); // "&Clienti / Fornitori" in the menu
        QCOMPARE(documento->schede->currentIndex(), 1);
        QVERIFY(nessunMenu());
        QCOMPARE(documento->campo->text(), QString());
        alt(QApplication::focusWidget(), 'd'); // "&Documenti"
        QCOMPARE(documento->schede->currentIndex(), 2);
        QVERIFY(nessunMenu());

        // Shared by a tab and a button: each press reaches the next, the button only gets the focus.
        alt(QApplication::focusWidget(), 's'); // "&Scadenzario"
        QCOMPARE(documento->schede->currentIndex(), 3);
        alt(QApplication::focusWidget(), 's');
        QVERIFY(documento->stampa->hasFocus());
        QCOMPARE(SchedeProva::stampe, 0);
        QVERIFY(nessunMenu());
        // Held by the button alone (the tab greyed, as after registering a D.D.T.): it is pressed.
        documento->schede->setTabEnabled(3, false);
        alt(documento->campo, 's');
        QCOMPARE(SchedeProva::stampe, 1);
        QVERIFY(nessunMenu());
        // A label leads to its field.
        alt(documento->stampa, 'q');
        QVERIFY(documento->campo->hasFocus());

        // "&File" is no key of the window: the menu opens.
        alt(documento->campo, 'f');
        QVERIFY(!nessunMenu());
        if (QWidget *menu = QApplication::activePopupWidget())
            menu->close();
    }

    void barraDiStato()
    {
        frmMain principale(MenuPrincipale::Voci());
        principale.impostaPannelloAnno(QStringLiteral("Gestione anno 2005"));
        principale.show();
        QCOMPARE(principale.statusBar()->objectName(), QStringLiteral("StatusBar1"));
        QList<QLabel *> pannelli;
        for (int i = 1; i <= 6; ++i) {
            auto *pannello = principale.statusBar()->findChild<QLabel *>(QStringLiteral("StatusBar1_Panel%1").arg(i));
            QVERIFY(pannello && pannello->isVisible());
            pannelli << pannello;
        }
        for (int i = 1; i < 6; ++i) // in this order, left to right
            QVERIFY(pannelli[i - 1]->x() < pannelli[i]->x());
        QCOMPARE(pannelli[0]->text(), QStringLiteral("Gestione anno 2005"));
        QVERIFY(QTime::fromString(pannelli[1]->text(), QStringLiteral("HH:mm")).isValid());
        QCOMPARE(pannelli[2]->text(), QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")));
        QCOMPARE(pannelli[3]->text(), QStringLiteral("BLOC NUM"));
        QCOMPARE(pannelli[4]->text(), QStringLiteral("INS"));
        QCOMPARE(pannelli[5]->text(), QStringLiteral("BLOC SCORR"));

        // time and date follow the clock
        pannelli[1]->clear();
        pannelli[2]->clear();
        QTRY_VERIFY_WITH_TIMEOUT(!pannelli[1]->text().isEmpty(), 30000); // its next tick, a second away on a quiet machine
        QCOMPARE(pannelli[2]->text(), QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")));

        // Insert follows the Insert key, wherever it is pressed in the program
        QVERIFY(QTest::qWaitForWindowExposed(&principale));
        const bool primo = pannelli[4]->isEnabled();
        QTest::keyClick(principale.windowHandle(), Qt::Key_Insert);
        QCOMPARE(pannelli[4]->isEnabled(), !primo);
        QTest::keyClick(principale.windowHandle(), Qt::Key_Insert);
        QCOMPARE(pannelli[4]->isEnabled(), primo);

        // without an X11 display the locks cannot be read: never shown as on
        if (QGuiApplication::platformName() != QLatin1String("xcb")) {
            for (QLabel *blocco : {pannelli[3], pannelli[5]}) {
                QVERIFY(!blocco->isEnabled());
                QCOMPARE(blocco->toolTip(), QStringLiteral("Stato non rilevabile"));
            }
        }
    }

    void titoloEAnnoDopoUnArchivioRiletto()
    {
        frmMain principale(MenuPrincipale::Voci());
        principale.setWindowTitle(QStringLiteral("vecchio"));
        impostazioni::salva(impostazioni::Impostazioni, QStringLiteral("Anno Riferimento"), QStringLiteral("2005"));
        contesto().ricarica(m_database->percorso());
        QCOMPARE(principale.windowTitle(), modMain::TitoloFinestraPrincipale());
        QVERIFY(principale.windowTitle().endsWith(QStringLiteral("Anno: 2005")));
        QCOMPARE(principale.pannelloAnno(), QStringLiteral("Gestione anno 2005"));
    }

    void doppioClicSfondoMostraLoSplash()
    {
        frmMain principale(vociCon(Sostituti));
        principale.show();
        scegli(voce(principale, QStringLiteral("mnuCodiciIva")));
        QMdiSubWindow *figlia = principale.areaFinestre()->subWindowList().constFirst();
        figlia->setGeometry(200, 200, 300, 200); // the stand-in has no size of its own
        doppioClic(figlia->widget(), QPoint(5, 5)); // not on the background
        QCOMPARE(aperte().size(), 2);

        doppioClicSfondo(principale);
        frmSplash *splash = nullptr;
        for (QWidget *finestra : aperte())
            splash = splash ? splash : qobject_cast<frmSplash *>(finestra);
        QVERIFY(splash);
        QVERIFY(splash->isVisible());
        QVERIFY(!splash->isModal());
        QVERIFY(!QApplication::activeModalWidget());
        QCOMPARE(aperte().size(), 3);
        QTRY_COMPARE_WITH_TIMEOUT(aperte().size(), 2, 30000); // it closes itself after its second
    }

    // Behind the windows, the program's picture as the screen shows it: a gradient from corner to
    // corner and the program's white mark across the middle, for the area's size; painted again
    // where a window moved off it or closed, over the mark or beside it, and when the area grows,
    // as it is painted whole (a gradient painted in parts may round a colour the other way).
    void sfondoDietroLeFinestre()
    {
        frmMain principale(vociCon(Sostituti));
        principale.resize(900, 700);
        principale.show();
        QVERIFY(QTest::qWaitForWindowExposed(&principale));
        const QWidget *area = principale.areaFinestre()->viewport();
        const auto intera = [&] {
            QImage immagine(area->size(), QImage::Format_RGB32);
            QPainter p(&immagine);
            ImmaginiProgramma::Sfondo(area->size()).disegna(p, QRegion(immagine.rect()));
            return immagine;
        };
        const auto vicini = [](QRgb colore, QRgb atteso) {
            return std::abs(qRed(colore) - qRed(atteso)) <= 1 && std::abs(qGreen(colore) - qGreen(atteso)) <= 1 &&
                   std::abs(qBlue(colore) - qBlue(atteso)) <= 1;
        };
        const auto comeIntera = [&] {
            const QPoint dove = area->mapTo(&principale, QPoint());
            const QImage schermo = principale.screen()
                                       ->grabWindow(principale.winId(), dove.x(), dove.y(), area->width(), area->height())
                                       .toImage()
                                       .convertToFormat(QImage::Format_RGB32);
            const QImage attesa = intera();
            if (schermo.size() != attesa.size())
                return false;
            for (int y = 0; y < attesa.height(); ++y)
                for (int x = 0; x < attesa.width(); ++x)
                    if (!vicini(schermo.pixel(x, y), attesa.pixel(x, y)))
                        return false;
            return true;
        };
        QTRY_VERIFY(comeIntera());

        const QImage immagine = intera();
        QVERIFY(vicini(immagine.pixel(0, 0), qRgb(70, 100, 150)));
        QVERIFY(vicini(immagine.pixel(immagine.width() - 1, immagine.height() - 1), qRgb(30, 45, 80)));
        const auto bianchi = [&immagine](int dall, int al) {
            int quanti = 0;
            for (int y = dall; y < al; ++y)
                for (int x = 0; x < immagine.width(); ++x)
                    quanti += immagine.pixel(x, y) == qRgb(255, 255, 255);
            return quanti;
        };
        QCOMPARE(bianchi(0, immagine.height() / 5), 0);
        QVERIFY(bianchi(immagine.height() / 5, immagine.height() * 4 / 5) > 100);
        QCOMPARE(bianchi(immagine.height() * 4 / 5, immagine.height()), 0);

        scegli(voce(principale, QStringLiteral("mnuCodiciIva")));
        QMdiSubWindow *figlia = principale.areaFinestre()->subWindowList().constFirst();
        figlia->setGeometry(250, 200, 300, 250);
        QTRY_VERIFY(!comeIntera());
        figlia->move(10, 10);
        figlia->close();
        QTRY_VERIFY(comeIntera());
        principale.resize(1000, 800);
        QTRY_VERIFY(area->width() > immagine.width());
        QTRY_VERIFY(comeIntera());
    }

    // The program's own close of a window goes on while a message is open: the splash shown from the
    // background closes itself after its second under a message the user is reading.
    void splashSiChiudeSottoUnMessaggio()
    {
        DialoghiScriptati dialoghi;
        frmMain principale(vociCon(Sostituti));
        principale.show();
        doppioClicSfondo(principale);
        QCOMPARE(aperte().size(), 2);
        bool chiusoSotto = false;
        dialoghi.mentreAperto([&chiusoSotto] { chiusoSotto = QTest::qWaitFor([] { return aperte().size() == 1; }, 3000); });
        ui::messaggio(QStringLiteral("Aperto"), ui::Icona::Informazione, {}, ui::Pulsanti::Ok, &principale);
        QVERIFY(chiusoSotto);
    }
};

QV_REGISTER_TEST(tst_frmMain);
#include "tst_frmMain.moc"
