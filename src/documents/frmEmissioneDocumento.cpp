/*
 * The window for writing a new document. The constructor builds four tabs (header with register,
 * number, date, exemption and DDT reason; body; transport; schedule) and three commands, fixes the
 * tab order and connects handlers. On first show, Form_Load reads the kind set by
 * setTipoDocumento. It picks that kind's tables and the tabs that apply, loads VAT codes and
 * registers, and clears the lines and totals. "&Registra" validates the document, regenerates the
 * schedule, gathers every field into a DocumentoDaRegistrare and registers it, then locks the
 * window and enables printing of what was registered. Closing by button, Esc or the close box asks
 * for confirmation while the command reads "Annulla", and reopens the document-kind chooser once
 * the window is gone.
 */
#include "documents/frmEmissioneDocumento.h"
#include "printing/modStampe.h"

#include "articles/data/PrezziArticolo.h"
#include "core/CaricaCombo.h"
#include "core/CaricaRegistri.h"
#include "core/CasellaData.h"
#include "core/CasellaImporto.h"
#include "core/FunzioniFinestra.h"
#include "core/RigaInSospeso.h"
#include "core/data/Impostazioni.h"
#include "core/data/modFunzioniComuni.h"
#include "core/data/modMain.h"
#include "core/frmZoomDescrizione.h"
#include "customers/frmSelezioneDestinazione.h"
#include "documents/CaricaNumeriListini.h"
#include "documents/CercaArticolo.h"
#include "documents/CercaCliente.h"
#include "documents/GrigliaScadenze.h"
#include "documents/ImpostaColonneDettagli.h"
#include "documents/data/CausaleBolla.h"
#include "documents/data/DettagliIva.h"
#include "documents/data/ElencoDettagli.h"
#include "documents/data/FunzioniDettaglio.h"
#include "documents/data/GeneraScadenzeElenco.h"
#include "documents/data/RigaDaCampi.h"
#include "documents/data/ScaricoMagazzino.h"
#include "documents/data/TestiDettaglio.h"
#include "documents/data/TipoDocumento.h"
#include "documents/frmDettagliIVA.h"
#include "documents/frmSelezioneDocumento.h"
#include "platform/interaction/DialogService.h"
#include "platform/interaction/clsCursorWait.h"
#include "platform/ui/AperturaFinestre.h"
#include "platform/ui/ControlliFinestra.h"
#include "platform/ui/GestoriProtetti.h"
#include "platform/ui/Twips.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScopedValueRollback>
#include <QStyle>
#include <QTabWidget>
#include <QTimer>
#include <QTreeView>
#include <QVBoxLayout>

#include <limits>

using documenti::CampoCliente;
using documenti::CampoDettaglio;
using documenti::RigaDettaglio;

namespace {

const QString TitoloEmissioneDocumento = QStringLiteral("Emissione documento");

} // namespace

frmEmissioneDocumento::frmEmissioneDocumento(QWidget *genitore)
    : FinestraDocumento(TitoloEmissioneDocumento, genitore)
{
    setObjectName(QStringLiteral("frmEmissioneDocumento"));

    SSTabDocumento = new QTabWidget(this);
    SSTabDocumento->setObjectName(QStringLiteral("SSTabDocumento"));
    SSTabDocumento->addTab(creaIntestazione(), QStringLiteral("&Intestazione"));
    SSTabDocumento->addTab(creaCorpo(DidascalieEmissione), QStringLiteral("&Corpo documento"));
    SSTabDocumento->addTab(creaSpedizione(), QStringLiteral("&Dati Spedizione"));
    SSTabDocumento->addTab(creaScadenzario(), QStringLiteral("&Scadenzario"));

    // The buttons come back in the order of the labels, so cmdDocumento[0..2] are the indexes that
    // cmdDocumento_Click dispatches on.
    QBoxLayout *pulsanti = creaComandi({"&Registra", "Annulla", "&Stampa"});
    // Printing is for the registered document.
    cmdDocumento[2]->setEnabled(false);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(SSTabDocumento, 1);
    layout->addLayout(pulsanti);

    // Header fields in reading order, then the reason options followed by their free text, then
    // the body fields. Totals, transport fields, the schedule grid and the commands come last.
    std::vector<QWidget *> intestazione{txtCliente[0], cmdDestinazioneMerce, cmdClear, cmbRegistro, txtNumeroDocumento,
                                  dtpDataDocumento, txtEsenzioneIVA};
    for (QRadioButton *opzione : optTipoBolla)
        intestazione.push_back(opzione);
    intestazione.push_back(txtAltro);
    ui::ordineTab({intestazione,
                   campiRigheInOrdine(),
                   {txtNumeroRighe, txtTotaleImportoRigheDocumento, txtTotaleImportoImponibile, txtTotaleImportoIVA,
                    cmdDettagliIVA, txtTotaleImportoDocumento, txtNoteGeneriche, cmbSpedizione, txtVettore, cmbPorto,
                    txtPeso, txtColliAspetto, txtColliNumero, Griglia, cmdRicalcola, cmdDocumento[0],
                    cmdDocumento[1], cmdDocumento[2]}});

    creaControlloreRighe({TitoloEmissioneDocumento, QStringLiteral("Nulla da eliminare"),
                          QStringLiteral("Attenzione! Mancano alcuni dati."), false, {}});
    // Called last so that every widget and the line controller already exist when their signals
    // are connected.
    collegaGestori();
}

QWidget *frmEmissioneDocumento::creaIntestazione()
{
    auto *pagina = new QWidget;
    creaBloccoCliente(pagina, QStringLiteral("Ragione sociale (R)  Premi F3 per la Ricerca"));

    fraIntestazioneDocumento = new QGroupBox(pagina);
    fraIntestazioneDocumento->setObjectName(QStringLiteral("fraIntestazioneDocumento"));
    cmbRegistro = combo(fraIntestazioneDocumento, QStringLiteral("cmbRegistro"), false);
    // The box accepts up to the largest qint32, so datiDaRegistrare's toInt always fits. It is
    // sized for that value's ten digits.
    txtNumeroDocumento = nomina(CasellaImporto::numeroIntero(fraIntestazioneDocumento, std::numeric_limits<qint32>::max()),
                                QStringLiteral("txtNumeroDocumento"));
    larghezzaPer(txtNumeroDocumento, QStringLiteral("2147483647"));
    dtpDataDocumento = nomina(new CasellaData(fraIntestazioneDocumento), QStringLiteral("dtpDataDocumento"));
    creaCampiEsenzione(fraIntestazioneDocumento);
    larghezzaPer(lblEsenteIva, QStringLiteral("ESENTE I.V.A."));

    fraCausale = new QGroupBox(QStringLiteral("Causale DDT"), fraIntestazioneDocumento);
    fraCausale->setObjectName(QStringLiteral("fraCausale"));
    auto *causale = new QGridLayout(fraCausale);
    for (int i = 0; i < documenti::CausaleBolla::NumeroOpzioni; ++i) {
        optTipoBolla[i] = new QRadioButton(documenti::CausaleBolla::didascalia(documenti::CausaleBolla::Opzione(i)), fraCausale);
        optTipoBolla[i]->setObjectName(QStringLiteral("optTipoBolla_%1").arg(i));
        causale->addWidget(optTipoBolla[i], i, 0);
    }
    // The first reason is the default. txtAltro stays disabled until optTipoBolla_Click selects
    // "Altro".
    optTipoBolla[0]->setChecked(true);
    txtAltro = casella(fraCausale, QStringLiteral("txtAltro"), documenti::CausaleBolla::LunghezzaMassimaAltro);
    txtAltro->setEnabled(false);
    larghezzaPer(txtAltro, QString(documenti::CausaleBolla::LunghezzaMassimaAltro, QLatin1Char('W')));
    // The free text sits on the "Altro" option's row, in the second column, so it reads as that
    // option's text.
    causale->addWidget(txtAltro, documenti::CausaleBolla::Altro, 1);

    auto *h = new QGridLayout(fraIntestazioneDocumento);
    h->addWidget(ui::etichetta(QStringLiteral("Registro"), QStringLiteral("lblRegistro"), cmbRegistro, fraIntestazioneDocumento),
                 0, 0);
    h->addWidget(cmbRegistro, 0, 1);
    h->addWidget(ui::etichetta(QStringLiteral("Numero documento"), QStringLiteral("lblNumeroDocumento"), txtNumeroDocumento,
                               fraIntestazioneDocumento),
                 1, 0);
    h->addWidget(txtNumeroDocumento, 1, 1);
    h->addWidget(ui::etichetta(QStringLiteral("Data documento"), QStringLiteral("lblDataDocumento"), dtpDataDocumento,
                               fraIntestazioneDocumento),
                 2, 0);
    h->addWidget(dtpDataDocumento, 2, 1);
    h->addWidget(ui::etichetta(QStringLiteral("Esenzione IVA"), QStringLiteral("lblEsenzioneIVA"), txtEsenzioneIVA,
                               fraIntestazioneDocumento),
                 3, 0);
    h->addWidget(txtEsenzioneIVA, 3, 1);
    h->addWidget(lblEsenteIva, 4, 1);
    h->addWidget(fraCausale, 5, 0, 1, 2);
    // Row 6 takes the spare height so the fields stay at the top, and column 1 takes the spare
    // width so the inputs widen.
    h->setRowStretch(6, 1);
    h->setColumnStretch(1, 1);

    auto *layout = new QHBoxLayout(pagina);
    // Customer and header share the page width 3 to 2.
    layout->addWidget(fraCliente, 3);
    layout->addWidget(fraIntestazioneDocumento, 2);
    return pagina;
}

void frmEmissioneDocumento::collegaGestori()
{
    collegaBlocchi();
    ui::collega(cmdDocumento[0], &QPushButton::clicked, this, [this] { cmdDocumento_Click(0); },
                QStringLiteral("cmdDocumento_Click"));
    ui::collega(cmdDocumento[1], &QPushButton::clicked, this, [this] { cmdDocumento_Click(1); }, QStringLiteral("cmdDocumento_Click"));
    ui::collega(cmdDocumento[2], &QPushButton::clicked, this, [this] { cmdDocumento_Click(2); },
                QStringLiteral("cmdDocumento_Click"));
    ui::collega(cmdRicalcola, &QPushButton::clicked, this, &frmEmissioneDocumento::cmdRicalcola_Click,
                QStringLiteral("cmdRicalcola_Click"));
    ui::collega(SSTabDocumento, &QTabWidget::currentChanged, this, &frmEmissioneDocumento::SSTabDocumento_Click,
                QStringLiteral("SSTabDocumento_Click"));
    // Any selection of a register proposes its number; a choice in the list does too when it is the
    // register already shown (a number typed meanwhile gives way to the proposed one).
    ui::collega(cmbRegistro, &QComboBox::currentIndexChanged, this, [this] { cmbRegistro_Click(); },
                QStringLiteral("cmbRegistro_Click"));
    // activated fires on every choice in the list, even of the register already shown, while
    // currentIndexChanged fires only on a change. Example: register A shows 12 and the user types
    // 25, then picks A again. The index is unchanged, the text "25" differs from "12", so the
    // number is proposed again. Picking register B instead already proposed B's number through
    // currentIndexChanged, so index and text match and the query is not repeated.
    ui::collega(cmbRegistro, &QComboBox::activated, this, [this] {
        // A choice that changed the register proposed its number just before.
        if (cmbRegistro->currentIndex() != m_registroProposto || txtNumeroDocumento->text() != m_numeroProposto)
            cmbRegistro_Click();
    }, QStringLiteral("cmbRegistro_Click"));
    for (int i = 0; i < documenti::CausaleBolla::NumeroOpzioni; ++i)
        ui::collega(optTipoBolla[i], &QRadioButton::clicked, this, [this, i] { optTipoBolla_Click(i); }, QStringLiteral("optTipoBolla_Click"));
    ui::collega(txtNumeroDocumento, &QLineEdit::textChanged, this, &frmEmissioneDocumento::txtNumeroDocumento_Change,
                QStringLiteral("txtNumeroDocumento_Change"));
}

void frmEmissioneDocumento::showEvent(QShowEvent *evento)
{
    // Form_Load runs only at the first show; later shows, such as after a minimise, keep the
    // document as it is.
    if (!m_caricato) {
        m_caricato = true;
        ui::gestisci(this, QStringLiteral("Form_Load"), [this] { Form_Load(); });
    }
    QWidget::showEvent(evento);
}

void frmEmissioneDocumento::Form_Load()
{
    // For a number that matches no kind, the tables stay empty and the title and tabs stay
    // unchanged. cmbRegistro_Click then proposes no number, because TabellaDocumento is empty.
    if (const auto tipo = documenti::tipoDaNumero(m_tipoDocumento)) {
        const auto &dati = documenti::datiTipo(*tipo);
        TabellaDocumento = dati.tabellaTestata;
        TabellaDettagli = dati.tabellaDettagli;
        setWindowTitle(dati.titolo);
        // The DDT reason only applies to delivery notes.
        fraCausale->setVisible(*tipo == documenti::TipoDocumento::Bolla);
        // Greyed, not removed: the tabs keep their places and access keys.
        SSTabDocumento->setTabEnabled(SchedaSpedizione, *tipo != documenti::TipoDocumento::Proforma);
        SSTabDocumento->setTabEnabled(SchedaScadenzario, dati.conScadenze);
    }
    lblEsenteIva->clear();
    const clsCursorWait attesa;
    modMain::CentraForm(this, false);

    modMain::CaricaCodiciIva(m_campi.cmbIva);
    // The first entry is selected, or none when the list is empty, so no stale index survives the
    // reload.
    m_campi.cmbIva->setCurrentIndex(m_campi.cmbIva->count() > 0 ? 0 : -1);
    modArray::CaricaRegistri(cmbRegistro);
    // Moving from no selection to index 0 fires currentIndexChanged, which proposes a number.
    // TabellaDocumento is set just above, so the proposal reads the right table.
    cmbRegistro->setCurrentIndex(cmbRegistro->count() > 0 ? 0 : -1);

    m_campi.impostaIdArticolo(RigaDettaglio::ArticoloDigitato);
    SSTabDocumento->setCurrentIndex(SchedaIntestazione);
    // A new document is dated today.
    dtpDataDocumento->setDate(QDate::currentDate());

    bolClienteEsenteIva = false;
    impostaIdListino(0);
    m_righe->impostaSconti({});
    m_righe->ricomincia();
    DocumentoRegistrato = false;
    // AzzeraTotali also proposes the register's number again.
    AzzeraTotali();
    AbilitaCampi();
}

// Which frames a tab's fields may be used in: the customer on the header, the lines on the body,
// the transport data on their own tab.
void frmEmissioneDocumento::AbilitaCampi()
{
    // Once registered, tab changes enable nothing: the frames stay as BloccaDocumentoRegistrato
    // left them.
    if (DocumentoRegistrato)
        return;
    const int scheda = SSTabDocumento->currentIndex();
    // The schedule tab changes no frame; the frames keep the state the previous tab gave them.
    if (scheda == SchedaScadenzario)
        return;
    const bool corpo = scheda == SchedaCorpo;
    const bool spedizione = scheda == SchedaSpedizione;
    fraDettagli->setEnabled(corpo);
    fraTotali->setEnabled(corpo);
    // While a line is being modified the list stays closed to clicks, whatever tab was shown meanwhile.
    lvwDettagli->setEnabled(corpo && !m_righe->rigaInModifica());
    for (QGroupBox *cornice : {fraSpedizioneAMezzo, fraPorto, fraVettore, fraColli})
        cornice->setEnabled(spedizione);
    fraCliente->setEnabled(scheda == SchedaIntestazione);
    // Only three tabs reach this point, each giving focus to its first field.
    if (scheda == SchedaIntestazione)
        txtCliente[0]->setFocus();
    else if (corpo)
        m_campi.txtCodiceArticolo->setFocus();
    else
        cmbSpedizione->setFocus();
}

void frmEmissioneDocumento::SSTabDocumento_Click(int scheda)
{
    AbilitaCampi();
    // Showing the schedule tab brings it up to date with the current total and date.
    if (scheda == SchedaScadenzario)
        GeneraScadenze();
}

void frmEmissioneDocumento::cmbRegistro_Click()
{
    // With no register selected or no table known, the box keeps whatever it shows.
    if (cmbRegistro->currentIndex() < 0 || TabellaDocumento.isEmpty())
        return;
    // Recording both the index and the text lets the activated handler tell whether the box still
    // shows this proposal.
    m_numeroProposto =
        QString::number(modMain::ProssimoNumeroDocumento(TabellaDocumento, cmbRegistro->currentData().toInt()));
    m_registroProposto = cmbRegistro->currentIndex();
    txtNumeroDocumento->setText(m_numeroProposto);
}

void frmEmissioneDocumento::txtNumeroDocumento_Change(const QString &testo)
{
    // An emptied box becomes "1". The setText fires textChanged again with "1", which is not
    // empty, so there is no loop.
    if (testo.isEmpty()) {
        txtNumeroDocumento->setText(QStringLiteral("1"));
        txtNumeroDocumento->selectAll(); // what is typed next replaces it
    }
}

void frmEmissioneDocumento::optTipoBolla_Click(int Index)
{
    // Cleared on every click, so switching away from "Altro" and back starts with an empty text.
    txtAltro->clear();
    txtAltro->setEnabled(Index == documenti::CausaleBolla::Altro);
}

QString frmEmissioneDocumento::CausaleSelezionata() const
{
    // The options share one parent, so as radio buttons at most one is checked. The first checked
    // one decides, and with none checked the result is "".
    for (int i = 0; i < documenti::CausaleBolla::NumeroOpzioni; ++i)
        if (optTipoBolla[i]->isChecked())
            return documenti::CausaleBolla(documenti::CausaleBolla::Opzione(i), txtAltro->text()).testo();
    return {};
}

void frmEmissioneDocumento::keyPressEvent(QKeyEvent *evento)
{
    // Esc is "Annulla" (or "&Chiudi"), from whatever field it comes.
    if (evento->key() == Qt::Key_Escape && evento->modifiers() == Qt::NoModifier) {
        // click() emits clicked, so Esc follows exactly the path of a mouse click on the button.
        cmdDocumento[1]->click();
        return;
    }
    QWidget::keyPressEvent(evento);
}

void frmEmissioneDocumento::cmdDocumento_Click(int Index)
{
    // Index 1 closes only when ChiudiDocumento returns false. The flag is set before close() so
    // that closeEvent does not ask a second time.
    if (Index == 0)
        RegistraDocumento();
    else if (Index == 2)
        StampaDocumento();
    else if (Index == 1 && !ChiudiDocumento()) {
        m_chiusuraGestita = true;
        close();
    }
}

// The document as it was registered: the register combo may show another register by now.
void frmEmissioneDocumento::StampaDocumento()
{
    // Before registration m_registrato is empty and nothing is printed.
    if (m_registrato)
        modStampe::StampaDocumento(m_tipoDocumento, m_registrato->numero, m_registrato->registro);
}

bool frmEmissioneDocumento::ChiudiDocumento()
{
    // Only the "Annulla" label asks. Any answer but Si returns true and the window stays open.
    // After registration the label is "&Chiudi", and the window closes without asking.
    if (cmdDocumento[1]->text() == QLatin1String("Annulla") &&
        ui::messaggio(QStringLiteral("Vuoi annullare la compilazione del documento ?"), ui::Icona::Domanda,
                      TitoloEmissioneDocumento, ui::Pulsanti::SiNo, this) != ui::Risposta::Si)
        return true;
    MostraScelta();
    return false;
}

// The chooser comes once this window has really closed, and not when the whole program is ending
// (its main window gone) or another window has kept it open (this one then stays too).
void frmEmissioneDocumento::MostraScelta()
{
    // window() is the top-level widget. When this window is itself top-level, principale is null
    // and the chooser is never shown. Both pointers become null if their widgets are destroyed
    // before the timer fires.
    const QPointer<QWidget> principale = window() != this ? window() : nullptr;
    const QPointer<frmEmissioneDocumento> documento = this;
    // A zero timer runs after the current event handling, after the close has taken effect. Tying
    // it to qApp keeps it alive even if this window is deleted by then.
    QTimer::singleShot(0, qApp, [principale, documento] {
        if (!principale || !principale->isVisible() || (documento && documento->isVisible()))
            return;
        ui::gestisci(principale, QStringLiteral("ChiudiDocumento"),
                     [] { ui::apri<frmSelezioneDocumento>(ui::ModoApertura::Figlia); });
    });
}

// The close box, the control menu and the closing of the main window ask as "Annulla" does.
void frmEmissioneDocumento::closeEvent(QCloseEvent *evento)
{
    // The button path has already asked. Any other close asks here, and a true answer keeps the
    // window open.
    if (!m_chiusuraGestita && ChiudiDocumento()) {
        evento->ignore();
        return;
    }
    // When ChiudiDocumento returned false here, the chooser has already been scheduled.
    evento->accept();
}

void frmEmissioneDocumento::mostraCliente()
{
    SSTabDocumento->setCurrentIndex(SchedaIntestazione);
}

void frmEmissioneDocumento::AzzeraTotali()
{
    txtNumeroRighe->setText(QStringLiteral("0"));
    // Totals are reset to zero, written with a decimal comma.
    for (QLineEdit *totale : {txtTotaleImportoDocumento, txtTotaleImportoImponibile, txtTotaleImportoRigheDocumento,
                              txtTotaleImportoIVA})
        totale->setText(QStringLiteral("0,00"));
    // Also proposes the current register's number again.
    cmbRegistro_Click();
}

// Regenerated unless the user edited the schedule.
void frmEmissioneDocumento::GeneraScadenze()
{
    // An unreadable total counts as zero. The register is the id stored in the selected combo
    // item.
    documenti::GeneraScadenze(Griglia->elenco(), ModalitaPagamentoCod1, dtpDataDocumento->date(),
                              cmbRegistro->currentData().toInt(),
                              modFunzioniComuni::LeggiImporto(txtTotaleImportoDocumento->text()).value_or(Valuta()));
}

// The user's edits of the schedule give way to freshly generated instalments.
void frmEmissioneDocumento::cmdRicalcola_Click()
{
    // Clearing the flag lets GeneraScadenze replace the user's edits.
    Griglia->setModificato(false);
    GeneraScadenze();
}

documenti::DocumentoDaRegistrare frmEmissioneDocumento::datiDaRegistrare() const
{
    const auto importo = [](const QLineEdit *campo) {
        return modFunzioniComuni::LeggiImporto(campo->text()).value_or(Valuta());
    };
    documenti::DocumentoDaRegistrare d;
    // A number matching no kind is registered as Fattura.
    d.tipo = documenti::tipoDaNumero(m_tipoDocumento).value_or(documenti::TipoDocumento::Fattura);
    // toInt yields 0 for an empty or unreadable text.
    d.numero = txtNumeroDocumento->text().toInt(); // the box takes no more than a Long
    d.registro = cmbRegistro->currentData().toInt();
    d.testata.data = dtpDataDocumento->date();
    d.testata.idCliente = m_idCliente;
    // The destination's id is the tag property of the fourth customer field; toLongLong gives 0
    // when it is unset.
    d.testata.idDestinazione = txtCliente[3]->property(ProprietaTag).toLongLong();
    d.testata.modalitaPagamento = ModalitaPagamento1;
    d.testata.idModalitaPagamento = ModalitaPagamentoCod1.toLongLong();
    d.testata.spedizioneAMezzo = cmbSpedizione->currentText();
    d.testata.porto = cmbPorto->currentText();
    d.testata.vettore = txtVettore->text();
    d.testata.peso = txtPeso->text();
    d.testata.colliAspetto = txtColliAspetto->currentText();
    // An empty or non-numeric count gives 0.
    d.testata.colliNumero = txtColliNumero->text().toLongLong();
    d.totaleDocumento = importo(txtTotaleImportoDocumento);
    d.importoTotaleIva = importo(txtTotaleImportoIVA);
    // The document's VAT-excluded total is the sum of the lines as shown in its box.
    d.totaleIvaEsclusa = importo(txtTotaleImportoRigheDocumento);
    // The VAT groups as the last Calcola left them.
    d.riepilogo = m_calcoli.riepilogo();
    d.noteGeneriche = txtNoteGeneriche->toPlainText();
    d.noteEsenzioneIva = txtEsenzioneIVA->toPlainText();
    d.numeroDettagli = NumeroRigheDocumento;
    // The reason is set only when an option is checked; otherwise the default one is kept.
    for (int i = 0; i < documenti::CausaleBolla::NumeroOpzioni; ++i)
        if (optTipoBolla[i]->isChecked())
            d.causale = documenti::CausaleBolla(documenti::CausaleBolla::Opzione(i), txtAltro->text());
    d.righe = m_elenco->righe();
    d.scadenze = Griglia->elenco().scadenze();
    d.scaricaMagazzino = true;
    return d;
}

void frmEmissioneDocumento::RegistraDocumento()
{
    // Checks run cheapest first and stop at the first refusal: already registered, a line still
    // being edited, unreadable schedule cells, then validation of the data gathered now. The data
    // is gathered again after GeneraScadenze, so that the registered copy carries the fresh
    // instalments.
    if (DocumentoRegistrato || !RigaInSospesoRisolta(*m_righe, TitoloEmissioneDocumento, this) ||
        !Griglia->CelleLeggibili() || !documenti::ValidaDocumento(datiDaRegistrare(), this))
        return;
    // The instalments as they will be stored: generated now unless the user edited them.
    GeneraScadenze();
    const documenti::DocumentoDaRegistrare documento = datiDaRegistrare();
    // Kinds with a schedule also need instalments the grid accepts.
    if (documenti::datiTipo(documento.tipo).conScadenze && !Griglia->ScadenzeRegistrabili())
        return;
    const auto registrato = documenti::RegistraDocumento(documento, this);
    // With no result nothing is locked and the document can still be edited.
    if (!registrato)
        return;
    // The window is locked before the stock-unloading outcome is shown.
    BloccaDocumentoRegistrato(*registrato);
    documenti::MostraEsitoScarico(registrato->scarico, this);
}

void frmEmissioneDocumento::BloccaDocumentoRegistrato(const documenti::DocumentoRegistrato &registrato)
{
    fraCliente->setEnabled(false);
    fraDettagli->setEnabled(false);
    NumeroRigheDocumento = 0;
    m_registrato = registrato;
    DocumentoRegistrato = true;
    const QString numero = QString::number(registrato.numero);
    ui::messaggio(QStringLiteral("Il documento corrente è stato registrato con il numero ") + numero,
                  ui::Icona::Informazione, TitoloEmissioneDocumento, ui::Pulsanti::Ok, this);
    // The title gets " N. " and the number, for example "… N. 42".
    setWindowTitle(windowTitle() + QStringLiteral(" N. ") + numero);
    cmdDocumento[2]->setEnabled(true);
    cmdDocumento[0]->setEnabled(false);
    // With this label, ChiudiDocumento closes without asking and shows the chooser.
    cmdDocumento[1]->setText(QStringLiteral("&Chiudi"));
    Griglia->setLocked(true);
    cmdRicalcola->setEnabled(false);
}
