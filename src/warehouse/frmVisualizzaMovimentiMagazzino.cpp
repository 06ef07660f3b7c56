/*
 * Browses the working year's warehouse loads, either all in one list or by supplier. The
 * constructor builds the views over three models and sets their columns. It then fills the full
 * list and the supplier tree, each read guarded on its own, and shows the "Tutti" frame. A click
 * on a tree node relabels the supplier view and refills its list. On a supplier node it also adds
 * the months that have loads beneath it. "Visualizza", or opening a row in either list, sends the
 * selected row's id to ApriMovimentoEsistente. The browser closes itself once the editor is open.
 */
#include "warehouse/frmVisualizzaMovimentiMagazzino.h"

#include "archive/AlberoClienti.h"
#include "archive/ModelloAlberoClienti.h"
#include "archive/ModelloDocumentiArchivio.h"
#include "archive/VisteArchivio.h"
#include "archive/data/ChiaveNodo.h"
#include "core/CaricaRegistri.h"
#include "core/FunzioniFinestra.h"
#include "core/data/ContestoProgramma.h"
#include "core/data/Impostazioni.h"
#include "core/data/modMain.h"
#include "platform/Errore.h"
#include "platform/interaction/DialogService.h"
#include "platform/interaction/MessaggiErrore.h"
#include "platform/interaction/clsCursorWait.h"
#include "platform/ui/ControlliFinestra.h"
#include "platform/ui/GestoriProtetti.h"
#include "platform/ui/VistaElenco.h"
#include "platform/ui/Twips.h"
#include "warehouse/data/ElenchiMovimenti.h"
#include "warehouse/frmModificaMovimentiMagazzino.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSplitter>
#include <QTreeView>
#include <QVBoxLayout>

frmVisualizzaMovimentiMagazzino::frmVisualizzaMovimentiMagazzino(QWidget *genitore) : QWidget(genitore)
{
    setObjectName(QStringLiteral("frmVisualizzaMovimentiMagazzino"));
    m_tutti = new ModelloDocumentiArchivio(this);
    m_perFornitore = new ModelloDocumentiArchivio(this);
    m_fornitori = new ModelloAlberoClienti(this, QStringLiteral("Fornitori"));

    cboTipoArchivio = new QComboBox(this);
    cboTipoArchivio->setObjectName(QStringLiteral("cboTipoArchivio"));
    cboTipoArchivio->addItem(QStringLiteral("Movimenti di Carico"));
    cboTipoArchivio->setCurrentIndex(0);

    Frame1 = new QGroupBox(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    // The full list shows m_tutti; the supplier list shows m_perFornitore.
    lvwDocumentiEx = ui::nuovaVistaElenco(QStringLiteral("lvwDocumentiEx"), m_tutti, Frame1);
    (new QVBoxLayout(Frame1))->addWidget(lvwDocumentiEx);

    fraDocumenti = new QGroupBox(this);
    fraDocumenti->setObjectName(QStringLiteral("fraDocumenti"));
    lblCliente = new QLabel(fraDocumenti);
    lblCliente->setObjectName(QStringLiteral("lblCliente"));
    tvwClienti = nuovoAlberoClienti(
        m_fornitori, fraDocumenti, this, [this](const QModelIndex &nodo) { tvwClienti_NodeClick(nodo); },
        QStringLiteral("tvwClienti_NodeClick"));
    lvwDocumenti = ui::nuovaVistaElenco(QStringLiteral("lvwDocumenti"), m_perFornitore, fraDocumenti);
    auto *perFornitore = new QVBoxLayout(fraDocumenti);
    perFornitore->addWidget(lblCliente);
    perFornitore->addWidget(alberoAccantoElenco(tvwClienti, lvwDocumenti, QStringLiteral("vbuSplitter1"), fraDocumenti), 1);

    auto *fraSelezione = new QGroupBox(this);
    fraSelezione->setObjectName(QStringLiteral("fraSelezione"));
    cmbRegistro = new QComboBox(fraSelezione);
    cmbRegistro->setObjectName(QStringLiteral("cmbRegistro"));
    auto *selezione = new QHBoxLayout(fraSelezione);
    selezione->addWidget(ui::etichetta(QStringLiteral("Registro"), QStringLiteral("Label1"), cmbRegistro, fraSelezione));
    selezione->addWidget(cmbRegistro);
    const char *viste[] = {"Tutti", "Per fornitore"};
    for (int i = 0; i < 2; ++i) {
        optTipoVisualizzazione[std::size_t(i)] = new QRadioButton(QString::fromLatin1(viste[i]), fraSelezione);
        optTipoVisualizzazione[std::size_t(i)]->setObjectName(QStringLiteral("optTipoVisualizzazione_%1").arg(i));
        selezione->addWidget(optTipoVisualizzazione[std::size_t(i)]);
    }
    // "Tutti" starts checked, which matches optTipoVisualizzazione_Click(0) below.
    optTipoVisualizzazione[0]->setChecked(true);

    cmdShow = new QPushButton(QStringLiteral("Visualizza"), this);
    cmdShow->setObjectName(QStringLiteral("cmdShow"));
    cmdClose = new QPushButton(QStringLiteral("&Chiudi"), this);
    cmdClose->setObjectName(QStringLiteral("cmdClose"));

    auto *sceltaArchivio = new QHBoxLayout;
    sceltaArchivio->addWidget(ui::etichetta(QStringLiteral("Archivio:"), QStringLiteral("Label2"), cboTipoArchivio, this));
    sceltaArchivio->addWidget(cboTipoArchivio);
    sceltaArchivio->addStretch();
    archivio::componiSfogliatore(this, sceltaArchivio, Frame1, fraDocumenti, fraSelezione, {cmdShow, cmdClose});
    resize(ui::dimensioneTwip(9000, 6000));

    ui::ordineTab(std::vector<QWidget *>{cboTipoArchivio, lvwDocumentiEx, tvwClienti, lvwDocumenti, cmbRegistro,
                                         optTipoVisualizzazione[0], optTipoVisualizzazione[1], cmdShow, cmdClose});

    // Each radio button passes its own index, so 0 shows Frame1 and 1 shows fraDocumenti.
    for (int i = 0; i < 2; ++i)
        ui::collega(optTipoVisualizzazione[std::size_t(i)], &QRadioButton::clicked, this,
                    [this, i] { optTipoVisualizzazione_Click(i); }, QStringLiteral("optTipoVisualizzazione_Click"));
    // Opening a row in either list does the same as pressing "Visualizza".
    for (ui::VistaElenco *elenco : {lvwDocumentiEx, lvwDocumenti})
        ui::collegaApertura(elenco, this, [this] { cmdShow_Click(); }, QStringLiteral("cmdShow_Click"));
    ui::collega(cmdShow, &QPushButton::clicked, this, &frmVisualizzaMovimentiMagazzino::cmdShow_Click,
                QStringLiteral("cmdShow_Click"));
    ui::collega(cmdClose, &QPushButton::clicked, this, [this] { close(); }, QStringLiteral("cmdClose_Click"));

    // The first register is selected only when the list has any.
    modArray::CaricaRegistri(cmbRegistro);
    if (cmbRegistro->count() > 0)
        cmbRegistro->setCurrentIndex(0);
    setWindowTitle(QStringLiteral("Movimenti Magazzino Anno %1").arg(contesto().annoRiferimento));
    // The columns are set before the rows are loaded and again before the widths are fitted.
    m_tutti->impostaColonne(magazzino::colonneMovimenti());
    archivio::adattaColonne(lvwDocumentiEx, m_tutti);
    m_perFornitore->impostaColonne(magazzino::colonneFornitore());
    archivio::adattaColonne(lvwDocumenti, m_perFornitore);
    // A list that cannot be read stays empty: the window writes nothing.
    ui::gestisci(this, QStringLiteral("CaricaMovimenti"), [this] { CaricaMovimenti(); });
    ui::gestisci(this, QStringLiteral("CaricaFornitori"), [this] { CaricaFornitori(); });
    optTipoVisualizzazione_Click(0);
    // The window is sized to its content, and only then centred, so the centring uses the final
    // size.
    modMain::DimensionaAlContenuto(this);
    modMain::CentraForm(this, false);
}

void frmVisualizzaMovimentiMagazzino::CaricaMovimenti()
{
    clsCursorWait attesa;
    // The list is limited to the year held in the program context.
    m_tutti->impostaRighe(magazzino::ElencoMovimenti(modMain::ConnessioneDB(), Val(contesto().annoRiferimento)));
}

void frmVisualizzaMovimentiMagazzino::CaricaFornitori()
{
    clsCursorWait attesa;
    m_fornitori->impostaClienti(magazzino::Fornitori(modMain::ConnessioneDB()));
    // The root is expanded and the view scrolled to the top, so the suppliers show at once.
    tvwClienti->expand(m_fornitori->radice());
    tvwClienti->scrollToTop();
}

void frmVisualizzaMovimentiMagazzino::optTipoVisualizzazione_Click(int Index)
{
    Frame1->setVisible(Index == 0);
    fraDocumenti->setVisible(Index != 0);
}

void frmVisualizzaMovimentiMagazzino::tvwClienti_NodeClick(const QModelIndex &Node)
{
    // For a supplier key starting with 'c', the label shows that node's text with all months. For
    // a key starting with 'm', the supplier is the parent node and the month number is the two
    // characters after 'm'. For example, "m03…" gives 3, which becomes the upper-cased name of
    // month 3. Any other key leaves the label unchanged.
    const QString chiave = m_fornitori->chiave(Node);
    if (chiave.startsWith(QLatin1Char('c')))
        lblCliente->setText(QStringLiteral("Fornitore: ") + m_fornitori->testo(Node) + QStringLiteral(" - Mese: TUTTI"));
    else if (chiave.startsWith(QLatin1Char('m')))
        lblCliente->setText(QStringLiteral("Fornitore: ") + m_fornitori->testo(Node.parent()) + QStringLiteral(" - Mese: ") +
                            archivio::nomeMese(chiave.mid(1, 2).toInt()).toUpper());
    VisualizzaNodo(chiave);
}

void frmVisualizzaMovimentiMagazzino::VisualizzaNodo(const QString &chiave)
{
    const archivio::ChiaveNodo nodo = archivio::leggiChiaveNodo(chiave);
    // A node that is neither a supplier nor a month leaves the list unchanged.
    if (nodo.tipo == archivio::ChiaveNodo::Tipo::Altro)
        return;
    // A supplier node asks for month 0, which returns all its loads; a month node asks for that
    // month only.
    const bool perMese = nodo.tipo == archivio::ChiaveNodo::Tipo::Mese;
    std::vector<archivio::RigaArchivio> righe = magazzino::MovimentiFornitore(
        modMain::ConnessioneDB(), Val(contesto().annoRiferimento), nodo.idCliente, perMese ? nodo.mese : 0);
    // The months are counted before righe is moved into the model.
    const std::array<bool, 13> mesi = archivio::mesiConDocumenti(righe);
    m_perFornitore->impostaRighe(std::move(righe));
    // Month nodes are added only when a supplier node is clicked, from the loads of all its
    // months.
    if (!perMese)
        m_fornitori->aggiungiMesi(m_fornitori->nodoCliente(nodo.idCliente), mesi);
}

void frmVisualizzaMovimentiMagazzino::cmdShow_Click()
{
    // The list and model are chosen by the checked view.
    const bool tutti = optTipoVisualizzazione[0]->isChecked();
    QTreeView *elenco = tutti ? lvwDocumentiEx : lvwDocumenti;
    const ModelloDocumentiArchivio *modello = tutti ? m_tutti : m_perFornitore;
    // Only the first selected row is opened.
    const QModelIndexList scelte = elenco->selectionModel()->selectedRows();
    if (scelte.isEmpty()) {
        ui::messaggio(QStringLiteral("Nessun documento selezionato!"), ui::Icona::Informazione,
                      QStringLiteral("Archivio documenti"), ui::Pulsanti::Ok, this);
        return;
    }
    // The load by its own identity: two loads with one number stay apart.
    const qint64 id = modello->riga(scelte.first().row()).id;
    // Held through a QPointer, so a browser destroyed while the editor opens or reports an error
    // reads as null.
    QPointer<frmVisualizzaMovimentiMagazzino> questa = this;
    // A load that cannot be opened is reported here; the browser stays, with the user's place.
    const auto annullata = [questa](const Errore &errore) {
        ui::mostraOperazioneAnnullata(errore, QStringLiteral("frmVisualizzaMovimentiMagazzino"), QStringLiteral("cmdShow"),
                                      questa);
    };
    // The editor's parent is the browser's parent widget when the browser is its own window,
    // otherwise the browser's window. The browser closes only when the editor opened and the
    // browser still exists.
    if (ApriMovimentoEsistente(id, window() == this ? parentWidget() : window(), annullata) && questa)
        close();
}
