/*
 * Implements the delivery note editor on top of EditorDocumento. The constructor builds the three
 * tabs, the reason option group, the commands, the tab order and the line controller, and
 * costruisci sets the fields' starting state. CaricaDDTEsistente reads the note named by
 * m_chiaveRichiesta, disables the frames, fills every field and keeps the read note in
 * m_memorizzata. registraModifiche can only save when m_memorizzata is set; it builds a
 * ModificheDDT from the fields and the stored ID. ApriDDTEsistente sets year, number and register
 * on the window before loading.
 */
#include "archive/frmModificaDDT.h"

#include "archive/data/RegistraModificheDDT.h"
#include "core/CaricaCombo.h"
#include "core/FunzioniFinestra.h"
#include "core/data/ContestoProgramma.h"
#include "core/data/Impostazioni.h"
#include "core/data/TabelleRiferimento.h"
#include "core/data/modFunzioniComuni.h"
#include "documents/CercaCliente.h"
#include "documents/data/ElencoDettagli.h"
#include "documents/data/TestoData.h"
#include "platform/interaction/DialogService.h"
#include "platform/interaction/clsCursorWait.h"
#include "platform/ui/ControlliFinestra.h"
#include "platform/ui/GestoriProtetti.h"
#include "printing/modStampe.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTreeView>
#include <QVBoxLayout>

namespace {

// Caption of this editor's message boxes and the first setting handed to the line controller.
const QString Titolo = QStringLiteral("Gestione D.D.T.");

} // namespace

frmModificaDDT::frmModificaDDT(QWidget *genitore)
    : EditorDocumento(Titolo, QStringLiteral("Vuoi annullare la modifica del Documento di Trasporto corrente?"),
                      genitore)
{
    setObjectName(QStringLiteral("frmModificaDDT"));
    setWindowTitle(QStringLiteral("Modifica Bolla N. (in corso di compilazione)"));
    SSTabDocumento = new QTabWidget(this);
    SSTabDocumento->setObjectName(QStringLiteral("SSTabDocumento"));
    SSTabDocumento->addTab(creaIntestazione(), QStringLiteral("&Intestazione"));
    SSTabDocumento->addTab(creaCorpo(DidascalieEditor), QStringLiteral("&Corpo documento"));
    SSTabDocumento->addTab(creaSpedizione(), QStringLiteral("&Dati spedizione"));
    creaScontoGenerale();
    // Shown for its list only: the reason of a D.D.T. is its option group.
    creaCausaleTrasporto({QStringLiteral("Vendita"), QStringLiteral("Reso"), QStringLiteral("Campione"),
                          QStringLiteral("Per visione")},
                         false);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(SSTabDocumento, 1);
    layout->addLayout(creaComandi());

    // Focus order in three groups: the customer with its two buttons, then the line fields from
    // campiRigheInOrdine, then discount, notes, transport fields and the three document commands.
    ui::ordineTab({{txtCliente[0], cmdDestinazioneMerce, cmdClear},
                   campiRigheInOrdine(),
                   {txtScontoGenerale, txtNoteGeneriche, cmbSpedizione, cmbCausaleTrasporto, txtVettore, cmbPorto, txtPeso,
                    txtColliAspetto, txtColliNumero, cmdDocumento[0], cmdDocumento[1], cmdDocumento[2]}});

    creaControlloreRighe({Titolo, QStringLiteral("Nessun elemento da eliminare."),
                          QStringLiteral("Attenzione! Mancano alcuni dati"), false,
                          QStringLiteral("Attenzione! Impossibile aggiungere questo articolo a causa di un numero "
                                         "troppo elevato di codici IVA differenti!"),
                          true, false});
    collegaBlocchi();
    collegaComandi();
    // Changing tab reapplies the enabling for the tab now in view, which has an effect only in
    // edit mode.
    ui::collega(SSTabDocumento, &QTabWidget::currentChanged, this, [this] { AbilitaCampi(); },
                QStringLiteral("SSTabDocumento_Click"));
}

QWidget *frmModificaDDT::creaIntestazione()
{
    auto *pagina = new QWidget;
    creaCampiDocumento(pagina);
    // The reason group is parented to Frame1, which creaCampiDocumento creates, so this must come
    // after that call.
    auto *causale = new QGroupBox(QStringLiteral("Causale"), Frame1);
    auto *opzioni = new QGridLayout(causale);
    // Button i sits in row i, and the option number is also its index in optTipoBolla for
    // SelezionaTipoBolla and CausaleSelezionata.
    for (int i = 0; i < documenti::CausaleBolla::NumeroOpzioni; ++i) {
        optTipoBolla[i] = new QRadioButton(documenti::CausaleBolla::didascalia(documenti::CausaleBolla::Opzione(i)),
                                           causale);
        optTipoBolla[i]->setObjectName(QStringLiteral("optTipoBolla_%1").arg(i));
        opzioni->addWidget(optTipoBolla[i], i, 0);
    }
    // Never typed into here (the frame stays disabled): a stored reason of any length is shown whole.
    txtAltro = casella(causale, QStringLiteral("txtAltro"));
    // txtAltro sits in column 1 of the Altro option's row, beside its button.
    opzioni->addWidget(txtAltro, documenti::CausaleBolla::Altro, 1);
    txtNumeroFatturaEmessa = casella(Frame1, QStringLiteral("txtNumeroFatturaEmessa"));
    txtDataFatturaEmessa = casella(Frame1, QStringLiteral("txtDataFatturaEmessa"));

    auto *h = new QGridLayout(Frame1);
    int r = 0;
    // Each call puts a label and its field in row r and then moves r down one row.
    const auto riga = [h, this, &r](const char *testo, const QString &nome, QWidget *campo) {
        h->addWidget(ui::etichetta(QString::fromUtf8(testo), nome, campo, Frame1), r, 0);
        h->addWidget(campo, r++, 1);
    };
    riga("N. documento", QStringLiteral("lblNumeroDocumento"), txtNumeroDocumento);
    riga("Data documento", QStringLiteral("lblDataDocumento"), dtpDataDocumento);
    riga("Registro", QStringLiteral("lblRegistro"), txtRegistro);
    // The reason group spans both columns of its own row.
    h->addWidget(causale, r++, 0, 1, 2);
    riga("Esenzione IVA", QStringLiteral("lblEsenzioneIVA"), txtEsenzioneIVA);
    // lblEsenteIva takes the row under the exemption text, in the field column only.
    h->addWidget(lblEsenteIva, r++, 1);
    riga("Emessa fattura n.", QStringLiteral("lblNumeroFatturaEmessa"), txtNumeroFatturaEmessa);
    riga("Data fattura", QStringLiteral("lblDataFatturaEmessa"), txtDataFatturaEmessa);
    // The stretch row after the last field keeps the fields packed at the top; column 1 takes the
    // spare width.
    h->setRowStretch(r, 1);
    h->setColumnStretch(1, 1);

    affiancaCliente(pagina);
    return pagina;
}

void frmModificaDDT::costruisci()
{
    lblEsenteIva->clear();
    modMain::CentraForm(this, false);
    modMain::CaricaCodiciIva(m_campi.cmbIva);
    // Selects the first VAT code when the list has any; -1 leaves nothing selected.
    m_campi.cmbIva->setCurrentIndex(m_campi.cmbIva->count() > 0 ? 0 : -1);
    m_campi.impostaIdArticolo(documenti::RigaDettaglio::ArticoloDigitato);
    SSTabDocumento->setCurrentIndex(SchedaIntestazione);
    // Today's date is only a starting value; loading a note replaces it.
    dtpDataDocumento->setDate(QDate::currentDate());
    impostaIdListino(0);
    m_righe->impostaSconti({});
    m_righe->ricomincia();
    ModoVisualizzazione();
}

void frmModificaDDT::SelezionaTipoBolla(const documenti::CausaleBolla &causale)
{
    // The option number indexes optTipoBolla directly.
    optTipoBolla[causale.opzione()]->setChecked(true);
    // Only the Altro option shows free text. Any other option clears txtAltro, so text from a
    // previously shown note does not linger.
    txtAltro->setText(causale.opzione() == documenti::CausaleBolla::Altro ? causale.causaleTrasporto() : QString());
}

QString frmModificaDDT::CausaleSelezionata() const
{
    // Uses the first checked button, together with txtAltro's text. When no button is checked the
    // result is an empty string.
    for (int i = 0; i < documenti::CausaleBolla::NumeroOpzioni; ++i)
        if (optTipoBolla[i]->isChecked())
            return documenti::CausaleBolla(documenti::CausaleBolla::Opzione(i), txtAltro->text()).testo();
    return {};
}

void frmModificaDDT::CaricaDDTEsistente()
{
    costruisciUnaVolta();
    const clsCursorWait attesa;
    // Read first: a note that is not there leaves the window as it was, still naming the note it shows.
    archivio::DDTEsistente b = archivio::CaricaDDTEsistente(m_chiaveRichiesta);
    // Every frame starts disabled; AbilitaCampi at the end enables the current tab only when in
    // edit mode.
    for (QWidget *cornice : cornici())
        cornice->setEnabled(false);

    qint32 idCliente = b.testata.idCliente;
    modFunzioniComuni::CercaCliente(*this, 1, idCliente);
    MostraChiave(b.chiave);
    MostraTestata(b.testata);
    // The caption reads the number back from the field that MostraTestata has just filled, so it
    // must follow that call.
    setWindowTitle(QStringLiteral("D.D.T. N. ") + txtNumeroDocumento->text());
    SelezionaTipoBolla(b.causale());
    txtNoteGeneriche->setPlainText(b.noteGeneriche);
    txtEsenzioneIVA->setPlainText(b.noteEsenzioneIva);
    // The invoice number and date stay empty for a note no invoice has taken.
    txtNumeroFatturaEmessa->setText(b.fatturata ? QString::number(b.numeroFattura) : QString());
    txtDataFatturaEmessa->setText(b.fatturata ? documenti::TestoData(b.dataFattura) : QString());
    // An invoice was made from it: editing it would leave the invoice out of step.
    cmdDocumento[0]->setEnabled(!b.fatturata);

    m_elenco->carica(b.righe);
    m_righe->ricomincia();
    // An empty note has no row to select. With 3 lines, row 2, the last, becomes current.
    if (m_elenco->rowCount() > 0)
        m_righe->RendiCorrente(m_elenco->rowCount() - 1);
    AggiornaTotali();
    // The key and the read note are stored only after every field is filled. ricarica and stampa
    // use m_chiave.
    m_chiave = b.chiave;
    m_memorizzata = std::move(b);
    AbilitaCampi();
}

void frmModificaDDT::AbilitaCampi()
{
    // Outside edit mode nothing is enabled here, so the frames the load disabled stay disabled.
    if (!m_inModifica)
        return;
    const int scheda = SSTabDocumento->currentIndex();
    if (scheda == SchedaIntestazione)
        AbilitaSchedaComune(SchedaComune::Cliente);
    else if (scheda == SchedaCorpo)
        AbilitaSchedaComune(SchedaComune::Dettagli);
    else if (scheda == SchedaSpedizione)
        AbilitaSchedaComune(SchedaComune::Spedizione);
}

void frmModificaDDT::modificaAttivata()
{
    // Editing always starts on the header tab.
    SSTabDocumento->setCurrentIndex(SchedaIntestazione);
}

bool frmModificaDDT::registraModifiche()
{
    // Without a loaded note there is no ID to update, so the save reports failure.
    if (!m_memorizzata)
        return false;
    archivio::ModificheDDT d;
    // Only the ID comes from the stored note. Header, line count, totals and lines all come from
    // the current fields.
    d.idBolla = m_memorizzata->idBolla;
    d.testata = TestataDaiCampi();
    d.numeroDettagli = NumeroRigheDocumento;
    d.totali = TotaliDaiCampi();
    d.righe = m_elenco->righe();
    const auto numero = archivio::RegistraModificheDDT(d, this);
    // No number means the save did not go through; this window adds no message of its own and
    // returns false.
    if (!numero)
        return false;
    ui::messaggio(QStringLiteral("Il Documento di Trasporto n. %1 è stato aggiornato!").arg(*numero),
                  ui::Icona::Informazione, Titolo, ui::Pulsanti::Ok, this);
    return true;
}

void frmModificaDDT::stampa()
{
    // Prints by the number and register of the last loaded key, not from the fields on screen.
    modStampe::StampaDDT(m_chiave.numero, m_chiave.registro);
}

void frmModificaDDT::mostraCliente()
{
    // The customer fields live on the header tab, so that tab is brought forward.
    SSTabDocumento->setCurrentIndex(SchedaIntestazione);
}

frmModificaDDT *ApriDDTEsistente(qint32 numeroDocumento, int numeroRegistro, const ui::MostraErrore &mostraErrore)
{
    return ApriDocumentoEsistente<frmModificaDDT>(
        [=](frmModificaDDT *finestra) {
            // The working year comes from the program context through Val. Year, number and
            // register must be set before CaricaDDTEsistente reads the key.
            finestra->setAnnoDocumento(int(Val(contesto().annoRiferimento)));
            finestra->setNumeroDocumento(numeroDocumento);
            finestra->setNumeroRegistro(numeroRegistro);
            finestra->CaricaDDTEsistente();
        },
        mostraErrore);
}
