/*
 * Builds the archive browser for one document kind and register within the working year. It offers
 * two views of which one is visible at a time: "Tutte", a flat list fed by m_tutte, and "Per
 * cliente", a customer tree beside a list fed by m_perCliente. Changing the kind resets the
 * columns, the caption and the open command, then reloads the flat list and the tree. Changing the
 * register reloads the flat list and the selected customer's documents. Visualizza and Stampa act
 * on the first selected row of the checked view. CaricamentoInCorso makes the combo handlers
 * return early while Form_Load fills the combos.
 */
#include "archive/frmVisualizzaArchivioDocumenti.h"

#include "archive/AlberoClienti.h"
#include "archive/ModelloAlberoClienti.h"
#include "archive/ModelloDocumentiArchivio.h"
#include "archive/VisteArchivio.h"
#include "archive/data/ApriDocumento.h"
#include "archive/data/ChiaveNodo.h"
#include "archive/data/ElenchiArchivio.h"
#include "archive/data/TipiArchivio.h"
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
#include "printing/modStampe.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSplitter>
#include <QTreeView>
#include <QVBoxLayout>

namespace {

// Object name of the window, and the module name given to error reports.
const QString Modulo = QStringLiteral("frmVisualizzaArchivioDocumenti");

} // namespace

frmVisualizzaArchivioDocumenti::frmVisualizzaArchivioDocumenti(QWidget *genitore) : QWidget(genitore)
{
    setObjectName(Modulo);
    // The three models are children of the window, so Qt deletes them with it.
    m_tutte = new ModelloDocumentiArchivio(this);
    m_perCliente = new ModelloDocumentiArchivio(this);
    m_clienti = new ModelloAlberoClienti(this);

    auto *Label2 = new QLabel(QStringLiteral("Archivio:"), this);
    Label2->setObjectName(QStringLiteral("Label2"));
    cboTipoArchivio = new QComboBox(this);
    cboTipoArchivio->setObjectName(QStringLiteral("cboTipoArchivio"));
    cboTipoArchivio->setMinimumWidth(ui::twipInPixelX(3000));
    Label2->setBuddy(cboTipoArchivio);

    // The two views share one place; one is visible at a time.
    const QSize areaElenchi = ui::dimensioneTwip(9600, 5200);
    // Frame1 and fraDocumenti get the same minimum size.
    Frame1 = new QGroupBox(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setMinimumSize(areaElenchi);
    lvwDocumentiEx = ui::nuovaVistaElenco(QStringLiteral("lvwDocumentiEx"), m_tutte, Frame1);
    (new QVBoxLayout(Frame1))->addWidget(lvwDocumentiEx);

    fraDocumenti = new QGroupBox(this);
    fraDocumenti->setObjectName(QStringLiteral("fraDocumenti"));
    fraDocumenti->setMinimumSize(areaElenchi);
    lblCliente = new QLabel(fraDocumenti);
    lblCliente->setObjectName(QStringLiteral("lblCliente"));
    // A click on a tree node reaches tvwClienti_NodeClick.
    tvwClienti = nuovoAlberoClienti(
        m_clienti, fraDocumenti, this, [this](const QModelIndex &nodo) { tvwClienti_NodeClick(nodo); },
        QStringLiteral("tvwClienti_NodeClick"));
    lvwDocumenti = ui::nuovaVistaElenco(QStringLiteral("lvwDocumenti"), m_perCliente, fraDocumenti);
    auto *perCliente = new QVBoxLayout(fraDocumenti);
    perCliente->addWidget(lblCliente);
    perCliente->addWidget(alberoAccantoElenco(tvwClienti, lvwDocumenti, QStringLiteral("vbuSplitter1"), fraDocumenti), 1);

    auto *fraSelezione = new QGroupBox(this);
    fraSelezione->setObjectName(QStringLiteral("fraSelezione"));
    auto *Label1 = new QLabel(QStringLiteral("Registro"), fraSelezione);
    Label1->setObjectName(QStringLiteral("Label1"));
    cmbRegistro = new QComboBox(fraSelezione);
    cmbRegistro->setObjectName(QStringLiteral("cmbRegistro"));
    cmbRegistro->setMinimumWidth(ui::twipInPixelX(2500));
    Label1->setBuddy(cmbRegistro);
    const char *viste[] = {"Tutte", "Per cliente"};
    auto *selezione = new QHBoxLayout(fraSelezione);
    selezione->addWidget(Label1);
    selezione->addWidget(cmbRegistro);
    // Radio 0 ("Tutte") shows Frame1, and radio 1 ("Per cliente") shows fraDocumenti; see
    // optTipoVisualizzazione_Click.
    for (int i = 0; i < 2; ++i) {
        optTipoVisualizzazione[i] = new QRadioButton(QString::fromLatin1(viste[i]), fraSelezione);
        optTipoVisualizzazione[i]->setObjectName(QStringLiteral("optTipoVisualizzazione_%1").arg(i));
        selezione->addWidget(optTipoVisualizzazione[i]);
    }

    cmdStampa = new QPushButton(QStringLiteral("&Stampa"), this);
    cmdStampa->setObjectName(QStringLiteral("cmdStampa"));
    cmdShow = new QPushButton(QStringLiteral("Visualizza"), this);
    cmdShow->setObjectName(QStringLiteral("cmdShow"));
    cmdClose = new QPushButton(QStringLiteral("&Chiudi"), this);
    cmdClose->setObjectName(QStringLiteral("cmdClose"));

    auto *sceltaArchivio = new QHBoxLayout;
    sceltaArchivio->addWidget(Label2);
    sceltaArchivio->addWidget(cboTipoArchivio);
    sceltaArchivio->addStretch();
    archivio::componiSfogliatore(this, sceltaArchivio, Frame1, fraDocumenti, fraSelezione, {cmdStampa, cmdShow, cmdClose});

    setTabOrder(cboTipoArchivio, lvwDocumentiEx);
    setTabOrder(lvwDocumentiEx, tvwClienti);
    setTabOrder(tvwClienti, lvwDocumenti);
    setTabOrder(lvwDocumenti, cmbRegistro);
    setTabOrder(cmbRegistro, optTipoVisualizzazione[0]);
    setTabOrder(optTipoVisualizzazione[0], optTipoVisualizzazione[1]);
    setTabOrder(optTipoVisualizzazione[1], cmdStampa);
    setTabOrder(cmdStampa, cmdShow);
    setTabOrder(cmdShow, cmdClose);

    ui::collega(cboTipoArchivio, &QComboBox::currentIndexChanged, this, [this] { cboTipoArchivio_Click(); },
                QStringLiteral("cboTipoArchivio_Click"));
    ui::collega(cmbRegistro, &QComboBox::currentIndexChanged, this, [this] { cmbRegistro_Click(); },
                QStringLiteral("cmbRegistro_Click"));
    for (int i = 0; i < 2; ++i)
        ui::collega(optTipoVisualizzazione[i], &QRadioButton::clicked, this, [this, i] { optTipoVisualizzazione_Click(i); },
                    QStringLiteral("optTipoVisualizzazione_Click"));
    for (ui::VistaElenco *elenco : {lvwDocumentiEx, lvwDocumenti}) {
        // The open gesture on either list does what Visualizza does, but only while cmdShow is
        // enabled. For a kind that has no editor, nothing opens.
        ui::collegaApertura(
            elenco, this,
            [this] {
                if (cmdShow->isEnabled())
                    cmdShow_Click();
            },
            QStringLiteral("cmdShow_Click"));
    }
    archivio::adattaColonne(lvwDocumentiEx, m_tutte);
    archivio::adattaColonne(lvwDocumenti, m_perCliente);
    ui::collega(cmdShow, &QPushButton::clicked, this, &frmVisualizzaArchivioDocumenti::cmdShow_Click,
                QStringLiteral("cmdShow_Click"));
    ui::collega(cmdStampa, &QPushButton::clicked, this, &frmVisualizzaArchivioDocumenti::cmdStampa_Click,
                QStringLiteral("cmdStampa"));
    ui::collega(cmdClose, &QPushButton::clicked, this, &frmVisualizzaArchivioDocumenti::cmdClose_Click,
                QStringLiteral("cmdClose_Click"));

    // Called after all connections are made, so the index changes made while loading do reach the
    // handlers, where CaricamentoInCorso stops them.
    Form_Load();
}

void frmVisualizzaArchivioDocumenti::Form_Load()
{
    modMain::CentraForm(this, false);
    // While this is true, filling the combos changes their current index without each change
    // loading the lists on its own.
    CaricamentoInCorso = true;
    CaricaTipiArchivio();
    modArray::CaricaRegistri(cmbRegistro);
    // With no registers the index is -1. RegistroScelto then reads invalid data, and the register
    // used is 0.
    cmbRegistro->setCurrentIndex(cmbRegistro->count() > 0 ? 0 : -1);
    CaricamentoInCorso = false;
    // The first register is chosen above; the lists it would fill are filled here once, for the kind.
    ImpostaArchivio();
    // setChecked does not emit clicked, so the handler is called directly to show Frame1.
    optTipoVisualizzazione[0]->setChecked(true);
    optTipoVisualizzazione_Click(0);
}

void frmVisualizzaArchivioDocumenti::CaricaTipiArchivio()
{
    cboTipoArchivio->clear();
    for (const archivio::TipoArchivio &tipo : archivio::tipiArchivio())
        cboTipoArchivio->addItem(tipo.testo, tipo.tipo);
    cboTipoArchivio->setCurrentIndex(0);
    // With an empty kind list the data is invalid, and TipoArchivio becomes 0.
    TipoArchivio = cboTipoArchivio->currentData().toInt();
}

void frmVisualizzaArchivioDocumenti::cboTipoArchivio_Click()
{
    // An index of -1 (as during clear) is ignored.
    if (CaricamentoInCorso || cboTipoArchivio->currentIndex() < 0)
        return;
    TipoArchivio = cboTipoArchivio->currentData().toInt();
    ImpostaArchivio();
}

void frmVisualizzaArchivioDocumenti::ImpostaArchivio()
{
    const archivio::TipoArchivio &tipo = archivio::tipoArchivio(TipoArchivio);
    TabellaArchivio = tipo.tabella;
    // The caption is built from the kind and the working year.
    setWindowTitle(archivio::titoloArchivio(TipoArchivio, contesto().annoRiferimento));
    // Both models get their columns before either is filled, so the rows load into the new
    // columns.
    ImpostaColonneTutte();
    ImpostaColonnePerCliente();
    AggiornaComandoApri();
    CaricaElencoTutte();
    CaricaAlberoClienti();
}

void frmVisualizzaArchivioDocumenti::AggiornaComandoApri()
{
    // Until an editor for the kind is plugged in there is nothing to open it in.
    cmdShow->setEnabled(archivio::PuoAprireDocumento(TipoArchivio));
}

// The lists fit their new columns themselves.
void frmVisualizzaArchivioDocumenti::ImpostaColonneTutte()
{
    m_tutte->impostaColonne(archivio::colonneTutte(TipoArchivio));
}

void frmVisualizzaArchivioDocumenti::ImpostaColonnePerCliente()
{
    m_perCliente->impostaColonne(archivio::colonnePerCliente(TipoArchivio));
}

int frmVisualizzaArchivioDocumenti::RegistroScelto() const
{
    // The data of the current entry, or 0 when no entry is selected.
    return cmbRegistro->currentData().toInt();
}

void frmVisualizzaArchivioDocumenti::CaricaAlberoClienti()
{
    clsCursorWait attesa;
    m_clienti->leggiClienti(
        [](archivio::ElencoClienti &clienti) { archivio::LeggiClientiArchivio(modMain::ConnessioneDB(), clienti); });
    tvwClienti->expand(m_clienti->radice());
}

void frmVisualizzaArchivioDocumenti::CaricaElencoTutte()
{
    clsCursorWait attesa;
    // The flat list is filtered by kind, working year and chosen register.
    const archivio::FiltroArchivio filtro{TipoArchivio, contesto().annoRiferimento.toLongLong(), RegistroScelto()};
    m_tutte->impostaRighe(archivio::ElencoTutte(modMain::ConnessioneDB(), filtro));
}

void frmVisualizzaArchivioDocumenti::CaricaPerCliente(const QString &chiave)
{
    // Kind 1 goes straight to CaricaDDTCliente; the other kinds empty the list first.
    if (TipoArchivio == 1)
        CaricaDDTCliente(chiave);
    else
        CaricaDocumentiCliente(chiave);
}

void frmVisualizzaArchivioDocumenti::CaricaDocumentiCliente(const QString &chiave)
{
    m_perCliente->svuota();
    CaricaDDTCliente(chiave);
}

// Kind 1 keeps its rows for a key that names no customer; the other kinds have emptied them first.
void frmVisualizzaArchivioDocumenti::CaricaDDTCliente(const QString &chiave)
{
    const archivio::ChiaveNodo nodo = archivio::leggiChiaveNodo(chiave);
    // An Altro key changes nothing in the list.
    if (nodo.tipo == archivio::ChiaveNodo::Tipo::Altro)
        return;
    const archivio::FiltroArchivio filtro{TipoArchivio, contesto().annoRiferimento.toLongLong(), RegistroScelto()};
    // A month node restricts the query to its month; a customer node passes 0.
    const bool perMese = nodo.tipo == archivio::ChiaveNodo::Tipo::Mese;
    std::vector<archivio::RigaArchivio> righe =
        archivio::DocumentiCliente(modMain::ConnessioneDB(), filtro, nodo.idCliente, perMese ? nodo.mese : 0);
    // The months are worked out before the rows are moved into the model.
    const std::array<bool, 13> mesi = archivio::mesiConDocumenti(righe);
    m_perCliente->impostaRighe(std::move(righe));
    if (perMese)
        return;
    // The month nodes, made once per customer until the tree is built again.
    QModelIndex cliente = tvwClienti->currentIndex();
    // When this comes from a register change, the current node may not be the key's node, so the
    // customer node is looked up by id.
    if (m_clienti->chiave(cliente) != chiave)
        cliente = m_clienti->nodoCliente(nodo.idCliente);
    m_clienti->aggiungiMesi(cliente, mesi);
}

void frmVisualizzaArchivioDocumenti::tvwClienti_NodeClick(const QModelIndex &Node)
{
    const QString chiave = m_clienti->chiave(Node);
    // The label changes only when EtichettaNodo gives a text; otherwise the previous label stays.
    if (const auto etichetta = archivio::EtichettaNodo(chiave, m_clienti->testo(Node), m_clienti->testo(Node.parent())))
        lblCliente->setText(*etichetta);
    CaricaPerCliente(chiave);
}

QString frmVisualizzaArchivioDocumenti::ChiaveNodoSelezionato() const
{
    const QModelIndexList scelti = tvwClienti->selectionModel()->selectedIndexes();
    // Uses the first selected index; with nothing selected the key is an empty string.
    return scelti.isEmpty() ? QString() : m_clienti->chiave(scelti.first());
}

void frmVisualizzaArchivioDocumenti::cmbRegistro_Click()
{
    if (CaricamentoInCorso)
        return;
    // Each step goes on whatever became of the one before; the tree stays as it is.
    try {
        CaricaPerCliente(ChiaveNodoSelezionato());
    } catch (const Errore &) {
    }
    try {
        CaricaElencoTutte();
    } catch (const Errore &) {
    }
}

void frmVisualizzaArchivioDocumenti::optTipoVisualizzazione_Click(int Index)
{
    // Index 0 shows the flat list; any other index shows the per-customer view.
    Frame1->setVisible(Index == 0);
    fraDocumenti->setVisible(Index != 0);
}

bool frmVisualizzaArchivioDocumenti::DocumentoSelezionato(qint32 &numero, bool &flagS)
{
    // The checked radio decides which list and which model are read.
    const bool tutte = optTipoVisualizzazione[0]->isChecked();
    QTreeView *elenco = tutte ? lvwDocumentiEx : lvwDocumenti;
    const ModelloDocumentiArchivio *modello = tutte ? m_tutte : m_perCliente;
    const QModelIndexList scelte = elenco->selectionModel()->selectedRows();
    // With no row selected the window is brought forward with a message, and the outputs are left
    // untouched.
    if (scelte.isEmpty()) {
        raise();
        activateWindow();
        ui::messaggio(QStringLiteral("Nessun documento selezionato!"), ui::Icona::Informazione,
                      QStringLiteral("Archivio documenti"), ui::Pulsanti::Ok, this);
        return false;
    }
    // The first selected row is used even when more are selected.
    const archivio::RigaArchivio &riga = modello->riga(scelte.first().row());
    numero = riga.numero;
    flagS = riga.flagS;
    return true;
}

void frmVisualizzaArchivioDocumenti::cmdShow_Click()
{
    archivio::DocumentoDaAprire documento;
    if (!DocumentoSelezionato(documento.numero, documento.flagS))
        return;
    documento.tipo = TipoArchivio;
    documento.registro = RegistroScelto();
    // The year is taken from the working year and narrowed to qint16.
    documento.anno = qint16(contesto().annoRiferimento.toInt());
    archivio::ApriDocumentoArchivio(documento);
}

void frmVisualizzaArchivioDocumenti::cmdStampa_Click()
{
    try {
        qint32 numero = 0;
        bool flagS = false;
        if (!DocumentoSelezionato(numero, flagS))
            return;
        modStampe::StampaDocumento(TipoArchivio, numero, RegistroScelto(), flagS);
    } catch (const Errore &errore) {
        // An Errore raised by the print is reported as a cancelled operation in this window.
        ui::mostraOperazioneAnnullata(errore, Modulo, QStringLiteral("cmdStampa"), this);
    }
}

void frmVisualizzaArchivioDocumenti::cmdClose_Click()
{
    // Closes the window.
    close();
}
