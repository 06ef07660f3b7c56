#include "core/frmMain.h"

#include "core/data/ContestoProgramma.h"

#include "core/AreaFinestre.h"
#include "core/data/Impostazioni.h"
#include "core/data/SelezioneFile.h"
#include "core/frmSplash.h"
#include "core/frmStartup.h"
#include "core/data/modMain.h"
#include "platform/interaction/DialogService.h"
#include "platform/ui/GestoriProtetti.h"
#include "platform/ui/IndicatoriTastiera.h"
#include "platform/ui/PrecedenzaTastiAccesso.h"
#include "platform/ui/RegistroFinestre.h"

#include <QCloseEvent>
#include <QDateTime>
#include <QHash>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QStatusBar>
#include <QTimer>

#include <map>

using MenuPrincipale::Azione;
using MenuPrincipale::Tipo;
using MenuPrincipale::Voce;

namespace {
const QString TitoloQuorvel = QStringLiteral("Quorvel");
const QString StatoNonRilevabile = QStringLiteral("Stato non rilevabile");
enum Pannello { Anno, Ora, Data, BloccoNumerico, Inserimento, BloccoScorrimento };

// The entries whose work the main window does itself (checks on its open windows, the path, the exit).
const std::map<QString, void (frmMain::*)()> GestoriPropri = {
    {QStringLiteral("mnuApriArchivio"), &frmMain::mnuApriArchivio_Click},
    {QStringLiteral("mnuCompattaArchivio"), &frmMain::mnuCompattaArchivio_Click},
    {QStringLiteral("mnuPercorsoArchivio"), &frmMain::mnuPercorsoArchivio_Click},
    {QStringLiteral("mnuBackup"), &frmMain::mnuBackup_Click},
    {QStringLiteral("mnuScadenzario"), &frmMain::mnuScadenzario_Click},
    {QStringLiteral("mnuEsci"), &frmMain::mnuEsci_Click},
};
} // namespace

frmMain::frmMain(const QList<Voce> &voci, QWidget *genitore) : QMainWindow(genitore), m_voci(voci)
{
    setObjectName(QStringLiteral("frmMain"));
    m_area = new AreaFinestre(this);
    m_area->setObjectName(QStringLiteral("mdiArea"));
    m_area->viewport()->installEventFilter(this);
    setCentralWidget(m_area);
    ui::RegistroFinestre::istanza().impostaAreaFigli(m_area);
    ui::precedenzaTastiAccesso(m_area);

    CreaMenu();
    CreaBarraStato();
    // A restored or compacted file may hold another company or working year.
    connect(contesto().avvisi(), &AvvisiContesto::ricaricato, this, &frmMain::AggiornaAnno);
    MDIForm_Load();
}

frmMain::~frmMain() = default;

void frmMain::MDIForm_Load()
{
    m_richiestaAllarme = Val(impostazioni::leggi(impostazioni::Impostazioni, QStringLiteral("Allarme"), QStringLiteral("0"))) == 1;
}

void frmMain::CreaMenu()
{
    QHash<QString, QMenu *> sottomenu;
    for (const Voce &voce : std::as_const(m_voci)) {
        QMenu *dentro = sottomenu.value(voce.menu);
        QAction *azione = nullptr;
        if (voce.tipo == Tipo::Menu) {
            QMenu *nuovo = dentro ? dentro->addMenu(voce.testo) : menuBar()->addMenu(voce.testo);
            nuovo->setObjectName(voce.nome);
            sottomenu.insert(voce.nome, nuovo);
            azione = nuovo->menuAction();
        } else if (voce.tipo == Tipo::Separatore) {
            azione = dentro->addSeparator();
        } else {
            azione = dentro->addAction(voce.testo);
            azione->setEnabled(voce.disponibile());
            const QString nome = voce.nome;
            // Opening a window reads the database: its errors are shown here, naming the entry.
            const QString routine = nome + QStringLiteral("_Click");
            if (const auto gestore = GestoriPropri.find(nome); gestore != GestoriPropri.end())
                ui::collega(azione, &QAction::triggered, this, gestore->second, routine);
            else if (voce.azione != Azione::Nessuna)
                ui::collega(azione, &QAction::triggered, this, [this, nome] { ApriVoce(nome); }, routine);
        }
        azione->setObjectName(voce.nome);
        azione->setVisible(!voce.nascosta);
    }
}

void frmMain::CreaBarraStato()
{
    QStatusBar *barra = statusBar();
    barra->setObjectName(QStringLiteral("StatusBar1"));
    const QString testi[6] = {QString(), QString(), QString(), QStringLiteral("BLOC NUM"), QStringLiteral("INS"),
                              QStringLiteral("BLOC SCORR")};
    for (int i = 0; i < 6; ++i) {
        auto *pannello = new QLabel(testi[i], barra);
        pannello->setObjectName(QStringLiteral("StatusBar1_Panel%1").arg(i + 1));
        pannello->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        pannello->setContentsMargins(4, 0, 4, 0);
        m_pannelli[i] = pannello;
        if (i == Anno)
            barra->addWidget(pannello, 1);
        else
            barra->addPermanentWidget(pannello);
    }

    m_orologio = new QTimer(this);
    m_orologio->setObjectName(QStringLiteral("tmrBarraStato"));
    m_orologio->setInterval(1000);
    connect(m_orologio, &QTimer::timeout, this, [this] {
        AggiornaOraData();
        AggiornaIndicatori(); // a lock may change in another program too
    });
    m_orologio->start();
    connect(&ui::IndicatoriTastiera::istanza(), &ui::IndicatoriTastiera::cambiati, this, &frmMain::AggiornaIndicatori);
    AggiornaOraData();
    AggiornaIndicatori();
}

void frmMain::AggiornaOraData()
{
    const QDateTime adesso = QDateTime::currentDateTime();
    m_pannelli[Ora]->setText(adesso.toString(QStringLiteral("HH:mm")));
    m_pannelli[Data]->setText(adesso.toString(QStringLiteral("dd/MM/yyyy")));
}

// A lock on shows its text, off greyed; when the platform does not tell, greyed with a note, never "on".
void frmMain::AggiornaIndicatori()
{
    const auto &indicatori = ui::IndicatoriTastiera::istanza();
    const auto mostra = [](QLabel *pannello, std::optional<bool> stato) {
        pannello->setEnabled(stato.value_or(false));
        pannello->setToolTip(stato ? QString() : StatoNonRilevabile);
    };
    mostra(m_pannelli[BloccoNumerico], indicatori.bloccoNumerico());
    mostra(m_pannelli[Inserimento], indicatori.inserimento());
    mostra(m_pannelli[BloccoScorrimento], indicatori.bloccoScorrimento());
}

void frmMain::impostaPannelloAnno(const QString &testo)
{
    m_pannelli[Anno]->setText(testo);
}

QString frmMain::pannelloAnno() const
{
    return m_pannelli[Anno]->text();
}

void frmMain::AggiornaAnno()
{
    setWindowTitle(modMain::TitoloFinestraPrincipale());
    impostaPannelloAnno(modMain::TestoPannelloAnno());
}

const Voce *frmMain::voce(const QString &nome) const
{
    for (const Voce &voce : m_voci) {
        if (voce.nome == nome)
            return &voce;
    }
    return nullptr;
}

bool frmMain::SoloMascheraPrincipale() const
{
    return !ui::RegistroFinestre::istanza().altreAperte(this);
}

void frmMain::ApriVoce(const QString &nome)
{
    const Voce *trovata = voce(nome);
    if (!trovata || !trovata->disponibile())
        return;
    if (trovata->azione == Azione::Finestra)
        ui::apri(trovata->finestra, trovata->modo, this);
    else if (trovata->azione == Azione::Routine)
        trovata->routine(this);
}

void frmMain::mnuApriArchivio_Click()
{
    if (!SoloMascheraPrincipale()) {
        RifiutaConAltreAperte(QStringLiteral("Chiudere prima le maschere aperte!"), QStringLiteral("Apertura archivio"));
        return;
    }
    const Voce *apri = voce(QStringLiteral("mnuApriArchivio"));
    if (!apri || !apri->disponibile())
        return;
    ui::apri(apri->finestra, ui::ModoApertura::Modale, this, [this](QWidget *finestra) {
        if (auto *startup = qobject_cast<frmStartup *>(finestra))
            connect(startup, &frmStartup::ArchivioAperto, this, &frmMain::AggiornaAnno);
    });
}

bool frmMain::ControllaSoloPrincipale(const QString &messaggio)
{
    if (SoloMascheraPrincipale())
        return true;
    RifiutaConAltreAperte(messaggio, TitoloQuorvel);
    return false;
}

// Once the refusal is answered, the windows to close come forward, the last opened with the
// keyboard: one minimised, hidden or covered is otherwise nowhere the user would find it.
void frmMain::RifiutaConAltreAperte(const QString &messaggio, const QString &titolo)
{
    ui::messaggio(messaggio, ui::Icona::Informazione, titolo, ui::Pulsanti::Ok, this);
    ui::RegistroFinestre::istanza().portaAvantiAltre(this);
}

void frmMain::mnuCompattaArchivio_Click()
{
    if (ControllaSoloPrincipale(QStringLiteral("Per compattare l'archivio è necessario chiudere tutte le finestre attive.")))
        ApriVoce(QStringLiteral("mnuCompattaArchivio"));
}

void frmMain::mnuBackup_Click()
{
    if (ControllaSoloPrincipale(QStringLiteral("Per effettuare le operazioni di backup e ripristino\n"
                                               "del database è necessario chiudere tutte le finestre attive.")))
        ApriVoce(QStringLiteral("mnuBackup"));
}

// The new path counts from the next start: the open connection stays on the old file.
void frmMain::mnuPercorsoArchivio_Click()
{
    if (!ControllaSoloPrincipale(QStringLiteral("Per modificare il percorso del database è necessario chiudere tutte le finestre attive.")))
        return;
    const QString percorso = frmDialogBox::SelezioneDB();
    if (percorso.isEmpty())
        return;
    impostazioni::salva(impostazioni::Impostazioni, QStringLiteral("PercorsoDB"), percorso);
    ui::messaggio(QStringLiteral("E' necessario riavviare Quorvel per utilizzare il nuovo archivio"), ui::Icona::Informazione,
                  TitoloQuorvel, ui::Pulsanti::Ok, this);
}

void frmMain::MostraScadenze(QWidget *finestra)
{
    if (auto *cornice = qobject_cast<QMdiSubWindow *>(finestra->parentWidget()))
        cornice->showNormal();
}

void frmMain::mnuScadenzario_Click()
{
    const Voce *scadenze = voce(QStringLiteral("mnuScadenzario"));
    if (!scadenze || !scadenze->disponibile())
        return;
    if (QWidget *finestra = ui::apri(scadenze->finestra, ui::ModoApertura::Figlia, this))
        MostraScadenze(finestra);
}

void frmMain::mnuEsci_Click()
{
    close();
}

// The due-date alarm: the schedule window, loaded unseen, lists the instalments falling due; it is
// shown only when it lists any. Once per run, queued behind the main window's first paint, so
// that reading the year's instalments does not hold back the window the user is waiting for.
void frmMain::MDIForm_Activate()
{
    m_attivata = true;
    AccodaAllarme();
}

// The window is activated as soon as it is shown, before the window system has exposed it: the
// alarm waits for the first paint too, which it would otherwise come before.
void frmMain::AccodaAllarme()
{
    if (!m_richiestaAllarme || !m_attivata || !m_dipinta)
        return;
    m_richiestaAllarme = false;
    QMetaObject::invokeMethod(
        this, [this] { ui::gestisci(this, QStringLiteral("MDIForm_Activate"), [this] { ControllaScadenze(); }); },
        Qt::QueuedConnection);
}

void frmMain::ControllaScadenze()
{
    const Voce *scadenze = voce(QStringLiteral("mnuScadenzario"));
    if (!scadenze || !scadenze->disponibile())
        return; // the schedule window is not part of this build yet
    QWidget *finestra = scadenze->finestra.crea(nullptr);
    ui::RegistroFinestre::istanza().registra(finestra);
    const auto *totale = finestra->findChild<QLabel *>(QStringLiteral("lblTotaleDocumenti"));
    if (!totale || totale->text() == QLatin1String("0")) {
        delete finestra;
        return;
    }
    MostraScadenze(ui::mostra(finestra, ui::ModoApertura::Figlia, this));
}

void frmMain::MDIForm_DblClick()
{
    ui::apri<frmSplash>(ui::ModoApertura::Libera);
}

bool frmMain::MDIForm_QueryUnload()
{
    if (ui::messaggio(QStringLiteral("Chiudere il programma?"), ui::Icona::Domanda, TitoloQuorvel, ui::Pulsanti::SiNo, this) !=
        ui::Risposta::Si)
        return false;
    auto &registro = ui::RegistroFinestre::istanza();
    if (!registro.consentonoChiusura(this))
        return false; // a window refused: the program and all its windows stay open
    registro.chiudiTutte(this);
    return true;
}

void frmMain::closeEvent(QCloseEvent *evento)
{
    if (MDIForm_QueryUnload())
        evento->accept();
    else
        evento->ignore();
}

bool frmMain::event(QEvent *evento)
{
    const bool risultato = QMainWindow::event(evento);
    if (evento->type() == QEvent::WindowActivate) {
        ui::gestisci(this, QStringLiteral("MDIForm_Activate"), [this] { MDIForm_Activate(); });
    } else if (evento->type() == QEvent::Paint && !m_dipinta) {
        // Queued from here, the alarm comes once this paint, its parts' included, is over.
        m_dipinta = true;
        AccodaAllarme();
    }
    return risultato;
}

bool frmMain::eventFilter(QObject *oggetto, QEvent *evento)
{
    if (oggetto == m_area->viewport() && evento->type() == QEvent::MouseButtonDblClick) {
        const auto *mouse = static_cast<QMouseEvent *>(evento);
        if (!m_area->viewport()->childAt(mouse->position().toPoint())) { // the empty background only
            MDIForm_DblClick();
            return true;
        }
    }
    return QMainWindow::eventFilter(oggetto, evento);
}
