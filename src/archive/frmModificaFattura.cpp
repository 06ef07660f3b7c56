/*
 * Builds and runs the editor window for a stored document of the invoice family. The constructor
 * lays out five tabs over EditorDocumento. CaricaFatturaEsistente reads the document named by the
 * requested kind, pro-forma flag and key, fills the fields and picks the edit mode: 1 (prices
 * only) when the document comes from delivery notes, 2 (full edit) otherwise. The requested values
 * are copied into the shown ones (m_proforma, m_tipoDocumento, m_chiave) only after a read
 * succeeds, so save, reload and print act on the document on screen. registraModifiche builds a
 * ModificheDocumento from the fields and m_memorizzata, writes it, then rereads through ricarica.
 */
#include "archive/frmModificaFattura.h"

#include "archive/data/RegistraModificheDocumento.h"
#include "core/CaricaCombo.h"
#include "core/FiltroTastiCampo.h"
#include "core/FunzioniFinestra.h"
#include "core/data/ContestoProgramma.h"
#include "core/data/Impostazioni.h"
#include "core/data/TabelleRiferimento.h"
#include "core/data/modFunzioniComuni.h"
#include "core/data/modMain.h"
#include "documents/CercaCliente.h"
#include "documents/GrigliaScadenze.h"
#include "documents/data/ElencoDettagli.h"
#include "documents/data/GeneraScadenzeElenco.h"
#include "documents/data/TestoData.h"
#include "platform/Errore.h"
#include "platform/interaction/DialogService.h"
#include "platform/interaction/MessaggiErrore.h"
#include "platform/interaction/clsCursorWait.h"
#include "platform/ui/AperturaFinestre.h"
#include "platform/ui/ControlliFinestra.h"
#include "platform/ui/GestoriProtetti.h"
#include "platform/ui/Twips.h"
#include "printing/modStampe.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QTreeView>
#include <QTreeWidget>
#include <QVBoxLayout>

using modValidazioneCampi_Caratteri::TipoFiltro;

namespace {

// Base caption of the window, and the caption of its message boxes and of the row controller.
const QString TitoloFattura = QStringLiteral("Gestione Fattura");
// Suffix that titoloModifica appends while the window is in edit mode.
const QString ModoModifica = QStringLiteral(" - Modalita' modifica");

} // namespace

frmModificaFattura::frmModificaFattura(QWidget *genitore)
    : EditorDocumento(TitoloFattura, QStringLiteral("Vuoi annullare la modifica della fattura?"), genitore)
{
    setObjectName(QStringLiteral("frmModificaFattura"));

    // The order of addTab gives the indices that SchedaPrincipale to SchedaScadenzario (0 to 4)
    // name. Reordering these calls would misdirect every setCurrentIndex, setTabVisible and
    // setTabEnabled call below.
    SSTab1 = new QTabWidget(this);
    SSTab1->setObjectName(QStringLiteral("SSTab1"));
    SSTab1->addTab(creaPrincipale(), QStringLiteral("&Principale"));
    SSTab1->addTab(creaCorpo(DidascalieEditor), QStringLiteral("&Dettagli"));
    SSTab1->addTab(creaSpedizione(), QStringLiteral("&Spedizione"));
    SSTab1->addTab(creaDocumenti(), QStringLiteral("Riferimento documenti"));
    SSTab1->addTab(creaScadenzario(), QStringLiteral("&Scadenzario"));

    creaScontoGenerale();
    creaCausaleTrasporto({QStringLiteral("Vendita")}, true);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(SSTab1, 1);
    layout->addLayout(creaComandi());

    // The tab chain has three groups in order: the customer row, the detail fields in the order
    // campiRigheInOrdine returns, then the remaining fields ending with the three document
    // commands.
    ui::ordineTab({{txtCliente[0], cmdDestinazioneMerce, cmdClear},
                   campiRigheInOrdine(),
                   {txtScontoGenerale, txtNoteGeneriche, cmbSpedizione, cmbCausaleTrasporto, txtVettore, cmbPorto,
                    txtPeso, txtColliAspetto, txtColliNumero, lvwDocumenti, Griglia, cmdRicalcola, cmdDocumento[0],
                    cmdDocumento[1], cmdDocumento[2]}});

    creaControlloreRighe({.titolo = TitoloFattura,
                          .nullaDaEliminare = QStringLiteral("Nessun elemento da eliminare."),
                          .mancanoDati = QStringLiteral("Attenzione! Mancano alcuni dati"),
                          .descrittivaComeCaricata = true,
                          .troppiCodiciIva = {},
                          .descrittivaComeDigitata = true,
                          .scontiDelClienteDopoAggiunta = true,
                          .spaziContanoComeTesto = true});
    // Signals are wired last, after every widget they name has been created.
    collegaGestori();
}

QWidget *frmModificaFattura::creaPrincipale()
{
    auto *pagina = new QWidget;
    // Called before the grid is built, because the grid is set on Frame1 and places the document
    // fields.
    creaCampiDocumento(pagina);
    auto *h = new QGridLayout(Frame1);
    // Each row puts a label for the field in column 0 and the field itself in column 1.
    // lblEsenteIva sits under them in column 1. The stretch on row 5 keeps the rows at the top,
    // and the stretch on column 1 widens the fields.
    const auto riga = [h, this](int r, const char *testo, const QString &nome, QWidget *campo) {
        h->addWidget(ui::etichetta(QString::fromUtf8(testo), nome, campo, Frame1), r, 0);
        h->addWidget(campo, r, 1);
    };
    riga(0, "Numero documento", QStringLiteral("lblNumeroDocumento"), txtNumeroDocumento);
    riga(1, "Registro", QStringLiteral("lblRegistro"), txtRegistro);
    riga(2, "Data documento", QStringLiteral("lblDataDocumento"), dtpDataDocumento);
    riga(3, "Esenzione IVA", QStringLiteral("lblEsenzioneIVA"), txtEsenzioneIVA);
    h->addWidget(lblEsenteIva, 4, 1);
    h->setRowStretch(5, 1);
    h->setColumnStretch(1, 1);

    affiancaCliente(pagina);
    return pagina;
}

QWidget *frmModificaFattura::creaDocumenti()
{
    auto *pagina = new QWidget;
    fraDocumentiCorrelati = new QGroupBox(pagina);
    fraDocumentiCorrelati->setObjectName(QStringLiteral("fraDocumentiCorrelati"));
    lvwDocumenti = new QTreeWidget(fraDocumentiCorrelati);
    lvwDocumenti->setObjectName(QStringLiteral("lvwDocumenti"));
    lvwDocumenti->setRootIsDecorated(false);
    lvwDocumenti->setHeaderLabels({QString(), QStringLiteral("Numero"), QStringLiteral("Data"),
                                  QStringLiteral("Causale")});
    // Column widths are given in twips and converted to pixels: 600 for the kind column (empty
    // header, later "DDT"), then 1000, 1500 and 2000 for number, date and causale.
    const int larghezze[] = {600, 1000, 1500, 2000};
    for (int c = 0; c < 4; ++c)
        lvwDocumenti->header()->resizeSection(c, ui::twipInPixelX(larghezze[c]));
    auto *v = new QVBoxLayout(fraDocumentiCorrelati);
    v->addWidget(ui::etichetta(QStringLiteral("Documenti di trasporto collegati"), QStringLiteral("lblDocumentiCorrelati"),
                               lvwDocumenti, fraDocumentiCorrelati));
    v->addWidget(lvwDocumenti, 1);
    (new QVBoxLayout(pagina))->addWidget(fraDocumentiCorrelati);
    return pagina;
}

void frmModificaFattura::collegaGestori()
{
    collegaBlocchi();
    collegaComandi();
    ui::collega(cmdRicalcola, &QPushButton::clicked, this, &frmModificaFattura::cmdRicalcola_Click,
                QStringLiteral("cmdRicalcola_Click"));
    // A tab change re-enables the frames for the new tab and, on the schedule tab, regenerates the
    // instalments.
    ui::collega(SSTab1, &QTabWidget::currentChanged, this, &frmModificaFattura::SSTab1_Click,
                QStringLiteral("SSTab1_Click"));
}

// Built once, when it is first shown or first loaded, whichever comes first.
void frmModificaFattura::costruisci()
{
    // No document is loaded yet, so the caption follows the requested pro-forma flag; m_proforma
    // still holds its default.
    setWindowTitle(m_proformaRichiesta ? QStringLiteral("Modifica Preventivo di Spesa N.")
                                       : QStringLiteral("Modifica Fattura N."));
    m_inModifica = false;
    modMain::CaricaCodiciIva(m_campi.cmbIva);
    // The VAT codes are loaded with no entry selected.
    m_campi.cmbIva->setCurrentIndex(-1);
    modMain::CentraForm(this, false);
    m_campi.impostaIdArticolo(documenti::RigaDettaglio::ArticoloDigitato);
    SSTab1->setCurrentIndex(SchedaPrincipale);
    dtpDataDocumento->setDate(QDate::currentDate());
    m_idListino = 0;
    m_righe->impostaSconti({});
    m_righe->ricomincia();
    cmdRicalcola->setEnabled(false);
    ModoVisualizzazione();
}

void frmModificaFattura::visualizzazioneImpostata()
{
    // In view mode the related-documents frame stays enabled while the schedule grid is locked and
    // recalculation is off.
    fraDocumentiCorrelati->setEnabled(true);
    cmdRicalcola->setEnabled(false);
    Griglia->setLocked(true);
}

void frmModificaFattura::CaricaFatturaEsistente()
{
    // Makes sure costruisci has run, so a load that comes before the first show still finds its
    // defaults set.
    costruisciUnaVolta();
    // The wait cursor lasts until the method returns, including when it exits through an
    // exception.
    const clsCursorWait attesa;
    // Taken before anything changes, so the mode the window was in decides the ending at the
    // bottom.
    const bool inModifica = m_inModifica;
    // Read first: a document that is not there leaves the window as it was, still naming the
    // document it shows.
    const bool proforma = m_proformaRichiesta;
    archivio::FatturaEsistente f = archivio::CaricaFatturaEsistente(proforma, m_chiaveRichiesta);

    // Every frame is disabled first. Only the related-documents frame is turned back on, whatever
    // the mode.
    for (QWidget *cornice : cornici())
        cornice->setEnabled(false);
    fraDocumentiCorrelati->setEnabled(true);
    const QString base = proforma ? QStringLiteral("Modifica Preventivo di Spesa N.")
                                    : QStringLiteral("Modifica Fattura N.");

    qint32 idCliente = f.testata.idCliente;
    modFunzioniComuni::CercaCliente(*this, 2, idCliente);

    MostraChiave(f.chiave);
    MostraTestata(f.testata);
    cmbCausaleTrasporto->setEditText(f.causaleTrasporto);
    txtNoteGeneriche->setPlainText(f.noteGeneriche);
    txtEsenzioneIVA->setPlainText(f.noteEsenzioneIva);

    const QString numero = txtNumeroDocumento->text();
    // A document from delivery notes becomes a prices-only edit. The shipping tab is hidden and
    // disabled, the documents and schedule tabs are enabled, and the unit, quantity and
    // cmdDettagli[2] controls are turned off.
    if (f.daBolle) {
        CaricaDDTCollegati(f.idFattura);
        m_tipoModifica = 1;
        SSTab1->setTabVisible(SchedaSpedizione, false);
        SSTab1->setTabEnabled(SchedaSpedizione, false);
        SSTab1->setTabEnabled(SchedaDocumenti, true);
        SSTab1->setTabEnabled(SchedaScadenzario, true);
        setWindowTitle(base + QLatin1Char(' ') + numero);
        m_campi.cmbUnitaMisura->setEnabled(false);
        m_campi.txtQuantita->setEnabled(false);
        cmdDettagli[2]->setEnabled(false);
    } else {
        // A document not from delivery notes is a full edit. The shipping and schedule tabs are
        // open only for a non-pro-forma document.
        lvwDocumenti->clear();
        m_tipoModifica = 2;
        setWindowTitle(base + QLatin1Char(' ') + numero);
        SSTab1->setTabVisible(SchedaSpedizione, true);
        SSTab1->setTabEnabled(SchedaSpedizione, !proforma);
        SSTab1->setTabEnabled(SchedaDocumenti, false);
        SSTab1->setTabEnabled(SchedaScadenzario, !proforma);
        // The caption follows the kind stored in the document. Printing follows m_tipoDocumento,
        // which is the requested kind. Example: a non-pro-forma document with stored kind 4 and
        // number 12 is titled "Nota di credito n. 12".
        if (!proforma && f.tipoDocumento == 4)
            setWindowTitle(QStringLiteral("Nota di credito n.") + QLatin1Char(' ') + numero);
        else if (!proforma && f.tipoDocumento == 5)
            setWindowTitle(QStringLiteral("Nota di debito n.") + QLatin1Char(' ') + numero);
        // The row entry controls are enabled again here, because an earlier prices-only load into
        // the same window turned some of them off.
        for (QWidget *campo : {static_cast<QWidget *>(cmdDettagli[0]), static_cast<QWidget *>(cmdDettagli[2]),
                               static_cast<QWidget *>(m_campi.txtCodiceArticolo),
                               static_cast<QWidget *>(m_campi.txtDescrizione),
                               static_cast<QWidget *>(m_campi.cmbUnitaMisura),
                               static_cast<QWidget *>(m_campi.txtQuantita), static_cast<QWidget *>(m_campi.cmbIva)})
            campo->setEnabled(true);
    }

    m_elenco->carica(f.righe);
    m_righe->ricomincia();
    // With rows present, the last one becomes current. For example, 3 rows make row index 2
    // current.
    if (m_elenco->rowCount() > 0)
        m_righe->RendiCorrente(m_elenco->rowCount() - 1);
    // Set again after the rows are loaded and made current, so a document from delivery notes ends
    // with this button off.
    if (f.daBolle)
        cmdDettagli[2]->setEnabled(false);
    // The totals are refreshed before the schedule is used, because GeneraScadenze reads the
    // document total from txtTotaleImportoDocumento.
    AggiornaTotali();

    Griglia->elenco().caricaScadenze(f.soloScadenze());
    // The stored schedule stays until the user asks for a recalculation.
    Griglia->setModificato(true);
    // The window now names the document it shows, for the save and the print.
    m_proforma = proforma;
    // This is the requested kind, not f.tipoDocumento, and StampaDocumento switches on it.
    m_tipoDocumento = m_tipoRichiesto;
    m_chiave = f.chiave;
    IDFattura = f.idFattura;
    // f is moved last; nothing after this line reads it.
    m_memorizzata = std::move(f);

    if (inModifica) {
        // A window in edit mode keeps its mode: the frames of the current tab open again.
        AbilitaCampi();
        setWindowTitle(titoloModifica());
    } else {
        // Outside edit mode the grid stays locked, so the stored schedule can only be viewed.
        m_inModifica = false;
        Griglia->setLocked(true);
    }
}

void frmModificaFattura::ricarica()
{
    // The shown key becomes the requested one, so the load rereads the same document. If that read
    // throws, the window keeps showing what it showed.
    m_proformaRichiesta = m_proforma;
    m_tipoRichiesto = m_tipoDocumento;
    m_chiaveRichiesta = m_chiave;
    CaricaFatturaEsistente();
}

void frmModificaFattura::CaricaDDTCollegati(qint64 IDFattura)
{
    lvwDocumenti->clear();
    // Each linked delivery note becomes one row: "DDT", its number, its date as text and its
    // causale. Its id is stored with an "fx" prefix, so id 57 is stored as "fx57".
    for (const archivio::DDTCollegato &bolla : archivio::CaricaDDTCollegati(IDFattura)) {
        auto *voce = new QTreeWidgetItem(lvwDocumenti, {QStringLiteral("DDT"), QString::number(bolla.numero),
                                                        documenti::TestoData(bolla.data), bolla.causale});
        voce->setData(0, Qt::UserRole, QStringLiteral("fx%1").arg(bolla.idBolla));
    }
}

void frmModificaFattura::AbilitaCampi()
{
    // Outside edit mode the only effect is locking the grid; the frames keep whatever state they
    // had.
    if (!m_inModifica) {
        Griglia->setLocked(true);
        return;
    }
    const int scheda = SSTab1->currentIndex();
    const auto abilita = [](std::initializer_list<QWidget *> cornici, bool acceso) {
        for (QWidget *cornice : cornici)
            cornice->setEnabled(acceso);
    };
    const bool riga = m_righe->rigaInModifica();
    // In prices-only mode only the main and details tabs are handled. On the details tab, the row
    // list is enabled only while no row is being edited. Other tabs are left as they are.
    if (m_tipoModifica == 1) {
        if (scheda == SchedaPrincipale) {
            abilita({fraDettagli, fraTotali}, false);
            lvwDettagli->setEnabled(false);
        } else if (scheda == SchedaDettagli) {
            abilita({fraDettagli, fraTotali}, true);
            lvwDettagli->setEnabled(!riga);
        }
        return;
    }
    // In full edit, tabs 0 to 2 map to the shared enabling. The documents and schedule tabs are
    // not changed here.
    if (scheda == SchedaPrincipale)
        AbilitaSchedaComune(SchedaComune::Cliente);
    else if (scheda == SchedaDettagli)
        AbilitaSchedaComune(SchedaComune::Dettagli);
    else if (scheda == SchedaSpedizione)
        AbilitaSchedaComune(SchedaComune::Spedizione);
}

void frmModificaFattura::SSTab1_Click(int scheda)
{
    AbilitaCampi();
    // Instalments the user loaded or edited survive this call, as GeneraScadenze regenerates only
    // per its own rule.
    if (scheda == SchedaScadenzario)
        GeneraScadenze();
}

QString frmModificaFattura::titoloModifica() const
{
    // For pro-forma number 7 this gives "Preventivo di Spesa n. 7 - Modalita' modifica". The
    // number is taken from the field, not from m_chiave.
    return (m_proforma ? QStringLiteral("Preventivo di Spesa n. ") : QStringLiteral("Fattura n. ")) +
           txtNumeroDocumento->text() + ModoModifica;
}

void frmModificaFattura::modificaAttivata()
{
    // In prices-only mode the user is warned before editing. Then the details tab is opened,
    // because that tab holds the prices.
    if (m_tipoModifica == 1)
        ui::messaggio(QStringLiteral("Attenzione! E' possibile modificare solo il prezzo degli articoli, in quanto il "
                                     "documento e' riferito ad un D.D.T."),
                      ui::Icona::Informazione, TitoloFattura, ui::Pulsanti::Ok, this);
    cmdRicalcola->setEnabled(true);
    Griglia->setLocked(false);
    setWindowTitle(titoloModifica());
    SSTab1->setCurrentIndex(m_tipoModifica == 2 ? SchedaPrincipale : SchedaDettagli);
}

void frmModificaFattura::StampaDocumento()
{
    const qint32 numero = m_chiave.numero;
    const int registro = m_chiave.registro;
    // Case 2 picks the print by edit mode: a full edit prints an immediate invoice, and one from
    // delivery notes prints a deferred one with no label. Kinds 4 and 5 use the deferred print
    // with their label. Any other kind prints nothing.
    switch (m_tipoDocumento) {
    case 1: modStampe::StampaDDT(numero, registro); break;
    case 2:
        if (m_tipoModifica == 2)
            modStampe::StampaFatturaImmediata(numero, registro);
        else
            modStampe::StampaFatturaDifferita(numero, registro, QString());
        break;
    case 3: modStampe::StampaFatturaProforma(numero, registro); break;
    case 4: modStampe::StampaFatturaDifferita(numero, registro, QStringLiteral("NOTA DI CREDITO")); break;
    case 5: modStampe::StampaFatturaDifferita(numero, registro, QStringLiteral("NOTA DI DEBITO")); break;
    default: break;
    }
}

// Regenerated unless the schedule is the stored one or the user edited it.
void frmModificaFattura::GeneraScadenze()
{
    // A total that LeggiImporto cannot read gives a default Valuta() to the schedule.
    documenti::GeneraScadenze(Griglia->elenco(), ModalitaPagamentoCod1, dtpDataDocumento->date(), m_chiave.registro,
                              modFunzioniComuni::LeggiImporto(txtTotaleImportoDocumento->text()).value_or(Valuta()));
}

void frmModificaFattura::cmdRicalcola_Click()
{
    // Clearing the flag first is what lets GeneraScadenze replace the stored schedule with a new
    // one.
    Griglia->setModificato(false);
    GeneraScadenze();
}

bool frmModificaFattura::registraModifiche()
{
    // Nothing is written when no document is loaded, or when a non-pro-forma document's grid cells
    // do not read. In both cases the result is false.
    if (!m_memorizzata || (!m_proforma && !Griglia->CelleLeggibili()))
        return false;
    archivio::ModificheDocumento d;
    d.proforma = m_proforma;
    d.idFattura = IDFattura;
    d.registro = m_chiave.registro;
    // In prices-only mode (1) the store is told that only prices may change.
    d.soloPrezzi = m_tipoModifica == 1;
    d.testata = TestataDaiCampi();
    d.causaleTrasporto = cmbCausaleTrasporto->currentText();
    d.numeroDettagli = NumeroRigheDocumento;
    d.totali = TotaliDaiCampi();
    d.righe = m_elenco->righe();
    if (!m_proforma) {
        // The instalments as they will be stored: generated again only after a recalculation.
        GeneraScadenze();
        if (!Griglia->ScadenzeRegistrabili())
            return false;
        std::vector<documenti::Scadenza> scadenze = Griglia->elenco().scadenze();
        // d.scadenze is filled only when the grid differs from the stored instalments; otherwise
        // it keeps its default. The stored list is always passed along.
        if (scadenze != m_memorizzata->soloScadenze())
            d.scadenze = std::move(scadenze);
        d.scadenzeMemorizzate = m_memorizzata->scadenze;
    }
    const auto numero = archivio::RegistraModificheDocumento(d, this);
    // When the store returns no number, the window stays in edit mode with its fields as typed.
    if (!numero)
        return false;
    ModoVisualizzazione();
    ui::messaggio(QStringLiteral("Il documento n.%1 è stato aggiornato!").arg(*numero), ui::Icona::Informazione,
                  TitoloFattura,
                  ui::Pulsanti::Ok, this);
    // What the window shows from now on is what was stored.
    try {
        ricarica();
    } catch (const Errore &errore) {
        ui::mostraErrore(errore, QStringLiteral("frmModificaFattura"), QStringLiteral("RegistraModificheDocumento"),
                         this);
    }
    return true;
}

void frmModificaFattura::mostraCliente()
{
    // Shows the main tab.
    SSTab1->setCurrentIndex(SchedaPrincipale);
}

bool frmModificaFattura::eliminabile(const documenti::RigaDettaglio &riga) const
{
    // Rows can be deleted only in edit mode. A full edit allows any row; prices-only mode allows
    // only descriptive rows.
    return m_inModifica && (m_tipoModifica == 2 || riga.idArticolo == documenti::RigaDettaglio::Descrittiva);
}

frmModificaFattura *ApriFatturaEsistente(int tipoDocumento, qint32 numeroDocumento, int numeroRegistro,
                                         const ui::MostraErrore &mostraErrore)
{
    // Each setter fills only the requested key. CaricaFatturaEsistente, called last, reads that
    // key and commits it to the window. Kind 3 alone is treated as pro-forma.
    return ApriDocumentoEsistente<frmModificaFattura>(
        [=](frmModificaFattura *finestra) {
            finestra->setTipoDocumento(tipoDocumento);
            finestra->setFatturaProforma(tipoDocumento == 3);
            finestra->setAnnoDocumento(int(Val(contesto().annoRiferimento)));
            finestra->setNumeroDocumento(numeroDocumento);
            finestra->setNumeroRegistro(numeroRegistro);
            finestra->CaricaFatturaEsistente();
        },
        mostraErrore);
}
