/*
 * A window that emits one invoice from a customer's delivery notes. A customer tree, whose month
 * children are added on a customer's first selection, sits beside a list of that customer's notes
 * for the working year and chosen register. A node click or a register change reloads the list
 * through CaricaBolleCliente. Ticking notes, by hand or from the context menu, turns on the emit
 * button. Emitting passes the ticked notes, the register and today's date to
 * conversione::EmettiFatturaDaDDT. It then offers to open the invoice; if the user declines, the
 * list is reloaded so the invoiced notes show as such.
 */
#include "conversion/frmFatturaDaDDT.h"

#include "archive/AlberoClienti.h"
#include "archive/ModelloAlberoClienti.h"
#include "archive/data/ChiaveNodo.h"
#include "archive/data/ElenchiArchivio.h"
#include "archive/frmModificaFattura.h"
#include "conversion/ComandiConversione.h"
#include "conversion/ModelloBolleDaFatturare.h"
#include "conversion/OffriApertura.h"
#include "conversion/data/FatturaDaDDT.h"
#include "core/CaricaRegistri.h"
#include "core/FunzioniFinestra.h"
#include "core/data/ContestoProgramma.h"
#include "core/data/modMain.h"
#include "platform/Errore.h"
#include "platform/interaction/DialogService.h"
#include "platform/interaction/MessaggiErrore.h"
#include "platform/interaction/clsCursorWait.h"
#include "platform/ui/GestoriProtetti.h"
#include "platform/ui/Twips.h"
#include "platform/ui/VistaElenco.h"

#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSplitter>
#include <QTreeView>
#include <QVBoxLayout>

#include <algorithm>

namespace {

const QString ModuloFatturaDaDDT = QStringLiteral("frmFatturaDaDDT");

} // namespace

frmFatturaDaDDT::frmFatturaDaDDT(QWidget *genitore) : QDialog(genitore)
{
    setObjectName(ModuloFatturaDaDDT);
    m_clienti = new ModelloAlberoClienti(this);
    m_bolle = new ModelloBolleDaFatturare(this);

    auto *Frame1 = new QGroupBox(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    lblCliente = new QLabel(Frame1);
    lblCliente->setObjectName(QStringLiteral("lblCliente"));
    // Node clicks reach tvwClienti_NodeClick through the handler named here.
    tvwClienti = nuovoAlberoClienti(
        m_clienti, Frame1, this, [this](const QModelIndex &nodo) { tvwClienti_NodeClick(nodo); },
        QStringLiteral("tvwClienti_NodeClick"));
    lvwBolleCliente = ui::nuovaVistaElenco(QStringLiteral("lvwBolleCliente"), m_bolle, Frame1);
    // A right click emits customContextMenuRequested, which lvwBolleCliente_MouseDown turns into
    // the tick menu.
    lvwBolleCliente->setContextMenuPolicy(Qt::CustomContextMenu);
    auto *cornice = new QVBoxLayout(Frame1);
    cornice->addWidget(lblCliente);
    // The tree and the list share a splitter, which takes all of the frame's spare height.
    cornice->addWidget(alberoAccantoElenco(tvwClienti, lvwBolleCliente, QStringLiteral("vbuSplitter1"), Frame1), 1);
    Frame1->setMinimumSize(ui::dimensioneTwip(10500, 5200));

    const conversione::ComandiConversione comandi =
        conversione::componiFinestra(this, Frame1, QStringLiteral("Frame2"), QStringLiteral("Emetti fattura"));
    cmbRegistro = comandi.cmbRegistro;
    cmdShow = comandi.cmdShow;
    cmdClose = comandi.cmdClose;

    mnuM = new QMenu(QStringLiteral("menu"), this);
    mnuM->setObjectName(QStringLiteral("mnuM"));
    QAction *mnuSeleziona = mnuM->addAction(QStringLiteral("Seleziona Tutti"));
    mnuSeleziona->setObjectName(QStringLiteral("mnuSeleziona"));
    QAction *mnub = mnuM->addSeparator();
    mnub->setObjectName(QStringLiteral("mnub"));
    QAction *mnuDeseleziona = mnuM->addAction(QStringLiteral("Deseleziona Tutti"));
    mnuDeseleziona->setObjectName(QStringLiteral("mnuDeseleziona"));

    setTabOrder(tvwClienti, lvwBolleCliente);
    setTabOrder(lvwBolleCliente, cmbRegistro);
    setTabOrder(cmbRegistro, cmdShow);
    setTabOrder(cmdShow, cmdClose);

    ui::collega(cmbRegistro, &QComboBox::currentIndexChanged, this, [this] { cmbRegistro_Click(); },
                QStringLiteral("cmbRegistro_Click"));
    // Every change of ticks in the model re-evaluates the emit button.
    ui::collega(m_bolle, &ModelloBolleDaFatturare::spunteCambiate, this, &frmFatturaDaDDT::lvwBolleCliente_ItemCheck,
                QStringLiteral("lvwBolleCliente_ItemCheck"));
    ui::collega(lvwBolleCliente, &QWidget::customContextMenuRequested, this, &frmFatturaDaDDT::lvwBolleCliente_MouseDown,
                QStringLiteral("lvwBolleCliente_MouseDown"));
    ui::collega(mnuSeleziona, &QAction::triggered, this, [this] { mnuSeleziona_Click(); },
                QStringLiteral("mnuSeleziona_Click"));
    ui::collega(mnuDeseleziona, &QAction::triggered, this, [this] { mnuDeseleziona_Click(); },
                QStringLiteral("mnuDeseleziona_Click"));
    ui::collega(cmdShow, &QPushButton::clicked, this, &frmFatturaDaDDT::cmdShow_Click, QStringLiteral("cmdShow_Click"));
    ui::collega(cmdClose, &QPushButton::clicked, this, &frmFatturaDaDDT::cmdClose_Click,
                QStringLiteral("cmdClose_Click"));

    Form_Load();
    modMain::DimensionaAlContenuto(this);
}

void frmFatturaDaDDT::Form_Load()
{
    setWindowTitle(QStringLiteral("Emissione fattura da documento precedente"));
    modArray::CaricaRegistri(cmbRegistro);
    // Register 1; with no node selected its click fills nothing.
    cmbRegistro->setCurrentIndex(cmbRegistro->count() > 0 ? 0 : -1);
    ImpostaColonneBolle();
    CaricaAlberoClienti();
    // The button is turned on only by ticking a note.
    cmdShow->setEnabled(false);
}

void frmFatturaDaDDT::ImpostaColonneBolle()
{
    conversione::adattaColonne(lvwBolleCliente, ModelloBolleDaFatturare::colonne());
}

void frmFatturaDaDDT::CaricaAlberoClienti()
{
    clsCursorWait attesa;
    // The schedule's placeholder customer is no one to invoice.
    m_clienti->leggiClienti(
        [](archivio::ElencoClienti &clienti) { archivio::LeggiClientiArchivio(modMain::ConnessioneDB(), clienti, -1); });
    // Only the root is expanded; month nodes appear under a customer only after that customer is
    // first selected.
    tvwClienti->expand(m_clienti->radice());
}

int frmFatturaDaDDT::RegistroScelto() const
{
    return cmbRegistro->currentData().toInt();
}

QString frmFatturaDaDDT::ChiaveNodoSelezionato() const
{
    const QModelIndexList scelti = tvwClienti->selectionModel()->selectedIndexes();
    // With nothing selected the key is empty; CaricaBolleCliente then works on whatever
    // leggiChiaveNodo makes of an empty key.
    return scelti.isEmpty() ? QString() : m_clienti->chiave(scelti.first());
}

void frmFatturaDaDDT::CaricaBolleCliente(const QString &chiave)
{
    const archivio::ChiaveNodo nodo = archivio::leggiChiaveNodo(chiave);
    // The root: the list keeps its rows and ticks.
    if (nodo.tipo == archivio::ChiaveNodo::Tipo::Altro)
        return;
    // The list is cleared and the button turned off before reading, so an error during the read
    // leaves an empty list that cannot be emitted.
    m_bolle->impostaRighe({});
    cmdShow->setEnabled(false);
    // A month node filters the notes by its month; a customer node passes 0 and gets every note of
    // the year.
    const bool perMese = nodo.tipo == archivio::ChiaveNodo::Tipo::Mese;
    std::vector<conversione::BollaDaFatturare> bolle =
        conversione::BolleDaFatturare(modMain::ConnessioneDB(), contesto().annoRiferimento.toLongLong(),
                                      RegistroScelto(), nodo.idCliente, perMese ? nodo.mese : 0);
    // The months that have notes are taken before the vector is moved into the model.
    const std::array<bool, 13> mesi = conversione::mesiConBolle(bolle);
    m_bolle->impostaRighe(std::move(bolle));
    // Under a month node the month children already exist, so they are not added again.
    if (perMese)
        return;
    // The month nodes, made at the customer's first selection, keep the bold state of then.
    m_clienti->aggiungiMesi(m_clienti->nodoCliente(nodo.idCliente), mesi);
}

void frmFatturaDaDDT::tvwClienti_NodeClick(const QModelIndex &Node)
{
    const QString chiave = m_clienti->chiave(Node);
    // The label changes only when EtichettaNodo returns text for this node; otherwise it keeps its
    // previous caption.
    if (const auto etichetta = archivio::EtichettaNodo(chiave, m_clienti->testo(Node), m_clienti->testo(Node.parent())))
        lblCliente->setText(*etichetta);
    CaricaBolleCliente(chiave);
}

void frmFatturaDaDDT::cmbRegistro_Click()
{
    // An error in the middle of the reload leaves the list as far as it got.
    try {
        CaricaBolleCliente(ChiaveNodoSelezionato());
    } catch (const Errore &) {
    }
}

void frmFatturaDaDDT::lvwBolleCliente_ItemCheck()
{
    // The button state always matches the model, whether ticks change by hand or from the menu.
    cmdShow->setEnabled(m_bolle->qualcunaSpuntata());
}

void frmFatturaDaDDT::lvwBolleCliente_MouseDown(const QPoint &punto)
{
    mnuM->popup(lvwBolleCliente->viewport()->mapToGlobal(punto));
}

void frmFatturaDaDDT::mnuSeleziona_Click()
{
    // Only notes the model counts as invoiceable are ticked.
    m_bolle->spuntaFatturabili(true);
}

void frmFatturaDaDDT::mnuDeseleziona_Click()
{
    m_bolle->spuntaFatturabili(false);
    // The button is also turned off directly here, besides any update that follows a change of
    // ticks.
    cmdShow->setEnabled(false);
}

void frmFatturaDaDDT::cmdShow_Click()
{
    EmettiFatturaDaDDT();
}

void frmFatturaDaDDT::cmdClose_Click()
{
    close();
}

void frmFatturaDaDDT::EmettiFatturaDaDDT()
{
    const QString routine = QStringLiteral("EmettiFatturaDaDDT");
    // The ticked notes are taken in the model's order, and today's date is both the invoice date
    // and the date the notes are marked with.
    conversione::RichiestaFatturaDaDDT richiesta{m_bolle->spuntate(), RegistroScelto(), QDate::currentDate()};
    std::optional<conversione::FatturaDaDDTEmessa> fattura;
    {
        clsCursorWait attesa;
        // EmettiFatturaDaDDT shows its own errors and refusals; it returns nothing when no invoice
        // was written.
        fattura = conversione::EmettiFatturaDaDDT(richiesta, this);
    }
    // Not written: the list keeps its ticks.
    if (!fattura)
        return;
    // With the invoice written, the button stays off until new ticks are made.
    cmdShow->setEnabled(false);
    // From here the invoice is stored whatever happens: an error only says what failed.
    const qint32 numero = fattura->numero;
    const int registro = richiesta.registro;
    // When OffriApertura returns true the list is not reloaded.
    if (conversione::OffriApertura(
            this,
            QStringLiteral(" E' stata emessa la fattura n. ") + QString::number(numero) +
                QStringLiteral("\nVisualizzare la fattura per l'eventuale modifica dei prezzi?"),
            QStringLiteral("Gestione Fattura"), [numero, registro] { return ApriFatturaEsistente(2, numero, registro); },
            routine, ModuloFatturaDaDDT))
        return;
    // No, or the editor could not show it (it said why): the list shows the notes invoiced.
    try {
        CaricaBolleCliente(ChiaveNodoSelezionato());
    } catch (const Errore &errore) {
        // A reload error is shown under this routine and module, and the invoice already written
        // remains.
        ui::mostraErroreRoutineModulo(errore, ModuloFatturaDaDDT, routine, this);
    }
}
