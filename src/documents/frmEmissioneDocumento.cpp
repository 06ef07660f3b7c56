#include "documents/frmEmissioneDocumento.h"
#include "printing/modStampe.h"

#include "articles/data/PrezziArticolo.h"
#include "core/CaricaCombo.h"
#include "core/CaricaRegistri.h"
#include "core/FiltroTastiCampo.h"
#include "core/FunzioniFinestra.h"
#include "core/LimiteImporto.h"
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
#include <QDateEdit>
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
using modValidazioneCampi_Caratteri::TipoFiltro;

namespace {

const QString Titolo = QStringLiteral("Emissione documento");
const char *const ProprietaTag = "Tag";

QLineEdit *casella(QWidget *genitore, const QString &nome, int limite = 0)
{
    auto *testo = new QLineEdit(genitore);
    testo->setObjectName(nome);
    if (limite > 0)
        testo->setMaxLength(limite);
    return testo;
}

QComboBox *combo(QWidget *genitore, const QString &nome, bool modificabile, const QStringList &voci = {})
{
    auto *c = new QComboBox(genitore);
    c->setObjectName(nome);
    c->setEditable(modificabile);
    c->addItems(voci);
    return c;
}

// A box wide enough for `campione` typed in it.
void larghezzaPer(QWidget *campo, const QString &campione)
{
    campo->setMinimumWidth(campo->fontMetrics().horizontalAdvance(campione) + 16);
}

// Amounts are shown, not typed.
QLineEdit *casellaImporto(QWidget *genitore, const QString &nome)
{
    QLineEdit *importo = casella(genitore, nome);
    importo->setReadOnly(true);
    importo->setAlignment(Qt::AlignRight);
    larghezzaPer(importo, QStringLiteral("-99.999.999,99"));
    return importo;
}

// A document number is a Long: a typed number that would not fit one is refused.
bool numeroOltreIlLimite(const QString &testo)
{
    bool ok = false;
    const qulonglong valore = testo.toULongLong(&ok);
    return !ok ? testo.size() > 10 : valore > qulonglong(std::numeric_limits<qint32>::max());
}

// The quantity takes at most two decimals after its one comma.
int filtroQuantita(QLineEdit *campo, int codice)
{
    codice = modValidazioneCampi_Caratteri::FiltroImporto(codice);
    const int virgola = campo->text().indexOf(QLatin1Char(','));
    if (virgola < 0 || codice == 0)
        return codice;
    if (codice == ',')
        return 0;
    if (codice > 32 && campo->cursorPosition() > virgola + 2)
        return 0;
    return codice;
}

// The price takes one comma.
int filtroPrezzo(QLineEdit *campo, int codice)
{
    codice = modValidazioneCampi_Caratteri::FiltroImporto(codice);
    return codice == ',' && campo->text().contains(QLatin1Char(',')) ? 0 : codice;
}

} // namespace

frmEmissioneDocumento::frmEmissioneDocumento(QWidget *genitore)
    : QWidget(genitore), m_elenco(new documenti::ElencoDettagli(this))
{
    setObjectName(QStringLiteral("frmEmissioneDocumento"));

    SSTabDocumento = new QTabWidget(this);
    SSTabDocumento->setObjectName(QStringLiteral("SSTabDocumento"));
    SSTabDocumento->addTab(creaIntestazione(), QStringLiteral("&Intestazione"));
    SSTabDocumento->addTab(creaCorpo(), QStringLiteral("&Corpo documento"));
    SSTabDocumento->addTab(creaSpedizione(), QStringLiteral("&Dati Spedizione"));
    SSTabDocumento->addTab(creaScadenzario(), QStringLiteral("&Scadenzario"));

    const char *comandi[] = {"&Registra", "Annulla", "&Stampa"};
    auto *pulsanti = new QHBoxLayout;
    pulsanti->addStretch();
    for (int i = 0; i < 3; ++i) {
        cmdDocumento[i] = new QPushButton(QString::fromUtf8(comandi[i]), this);
        cmdDocumento[i]->setObjectName(QStringLiteral("cmdDocumento_%1").arg(i));
        pulsanti->addWidget(cmdDocumento[i]);
    }
    // Printing is for the registered document.
    cmdDocumento[2]->setEnabled(false);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(SSTabDocumento, 1);
    layout->addLayout(pulsanti);

    std::vector<QWidget *> ordine{txtCliente[0], cmdDestinazioneMerce, cmdClear, cmbRegistro, txtNumeroDocumento,
                                  dtpDataDocumento, txtEsenzioneIVA};
    for (QRadioButton *opzione : optTipoBolla)
        ordine.push_back(opzione);
    ordine.insert(ordine.end(), {txtAltro, m_campi.txtCodiceArticolo, m_campi.txtDescrizione, m_campi.cmbUnitaMisura,
                                 m_campi.txtQuantita, m_campi.cmbListino, m_campi.txtPrezzo, m_campi.txtSconto[0],
                                 m_campi.txtSconto[1], m_campi.txtSconto[2], m_campi.txtPrezzoScontato,
                                 m_campi.txtTotaleRiga, m_campi.cmbIva, cmdDettagli[0], cmdDettagli[1], cmdDettagli[2],
                                 lvwDettagli, txtNumeroRighe, txtTotaleImportoRigheDocumento, txtTotaleImportoImponibile,
                                 txtTotaleImportoIVA, cmdDettagliIVA, txtTotaleImportoDocumento, txtNoteGeneriche,
                                 cmbSpedizione, txtVettore, cmbPorto, txtPeso, txtColliAspetto, txtColliNumero,
                                 Griglia, cmdRicalcola, cmdDocumento[0], cmdDocumento[1], cmdDocumento[2]});
    ui::ordineTab(ordine);

    collegaGestori();
}

QWidget *frmEmissioneDocumento::creaIntestazione()
{
    auto *pagina = new QWidget;
    fraCliente = new QGroupBox(pagina);
    fraCliente->setObjectName(QStringLiteral("fraCliente"));
    for (int i = 0; i < 7; ++i) {
        txtCliente[i] = casella(fraCliente, QStringLiteral("txtCliente_%1").arg(i), i == 0 ? 50 : 0);
        txtCliente[i]->setEnabled(i == 0); // shown only, filled by the customer lookup
        txtCliente[i]->installEventFilter(this);
    }
    txtCliente[3]->setProperty(ProprietaTag, 0);
    for (int i = 0; i < 3; ++i) {
        txtScontoAssociato[i] = casella(fraCliente, QStringLiteral("txtScontoAssociato_%1").arg(i));
        txtScontoAssociato[i]->setEnabled(false);
        larghezzaPer(txtScontoAssociato[i], QStringLiteral("100"));
    }
    txtListinoAssociato = casella(fraCliente, QStringLiteral("txtListinoAssociato"));
    txtListinoAssociato->setEnabled(false);
    larghezzaPer(txtListinoAssociato, QStringLiteral("10"));
    cmdDestinazioneMerce = new QPushButton(QStringLiteral("..."), fraCliente);
    cmdDestinazioneMerce->setObjectName(QStringLiteral("cmdDestinazioneMerce"));
    cmdDestinazioneMerce->setToolTip(QStringLiteral("Seleziona la destinazione merce"));
    cmdClear = new QPushButton(fraCliente);
    cmdClear->setObjectName(QStringLiteral("cmdClear"));
    cmdClear->setIcon(style()->standardIcon(QStyle::SP_LineEditClearButton));
    cmdClear->setToolTip(QStringLiteral("Azzera la destinazione merce"));

    auto *g = new QGridLayout(fraCliente);
    g->addWidget(ui::etichetta(QStringLiteral("Ragione sociale (R)  Premi F3 per la Ricerca"), QStringLiteral("lblCliente_0"),
                               txtCliente[0], fraCliente),
                 0, 1, 1, 4);
    g->addWidget(txtCliente[0], 1, 1, 1, 4);
    g->addWidget(txtCliente[1], 2, 1, 1, 4);
    g->addWidget(ui::etichetta(QStringLiteral("Indirizzo"), QStringLiteral("lblCliente_2"), txtCliente[2], fraCliente), 3, 0);
    g->addWidget(txtCliente[2], 3, 1, 1, 4);
    g->addWidget(ui::etichetta(QStringLiteral("Destinazione merce"), QStringLiteral("lblCliente_3"), txtCliente[3], fraCliente),
                 4, 0);
    g->addWidget(txtCliente[3], 4, 1, 1, 2);
    g->addWidget(cmdDestinazioneMerce, 4, 3);
    g->addWidget(cmdClear, 4, 4);
    g->addWidget(ui::etichetta(QStringLiteral("Citta e Provincia"), QStringLiteral("lblCliente_4"), txtCliente[4], fraCliente),
                 5, 0);
    g->addWidget(txtCliente[4], 5, 1, 1, 4);
    g->addWidget(ui::etichetta(QStringLiteral("Partita IVA"), QStringLiteral("lblCliente_5"), txtCliente[5], fraCliente), 6, 0);
    g->addWidget(txtCliente[5], 6, 1, 1, 4);
    g->addWidget(ui::etichetta(QStringLiteral("Codice Fiscale"), QStringLiteral("lblCliente_6"), txtCliente[6], fraCliente),
                 7, 0);
    g->addWidget(txtCliente[6], 7, 1, 1, 4);
    auto *sconti = new QHBoxLayout;
    for (QLineEdit *sconto : txtScontoAssociato)
        sconti->addWidget(sconto);
    sconti->addWidget(ui::etichetta(QStringLiteral("Listino"), QStringLiteral("lblListinoAssociato"), txtListinoAssociato,
                                    fraCliente));
    sconti->addWidget(txtListinoAssociato);
    sconti->addStretch();
    g->addWidget(ui::etichetta(QStringLiteral("Sconti"), QStringLiteral("lblScontoAssociato"), txtScontoAssociato[0],
                               fraCliente),
                 8, 0);
    g->addLayout(sconti, 8, 1, 1, 4);
    g->setRowStretch(9, 1); // the height to spare goes below the block, not between its lines
    g->setColumnStretch(1, 1);
    txtCliente[0]->setMinimumWidth(txtCliente[0]->fontMetrics().horizontalAdvance(QString(50, QLatin1Char('M'))) * 3 / 4);

    fraIntestazioneDocumento = new QGroupBox(pagina);
    fraIntestazioneDocumento->setObjectName(QStringLiteral("fraIntestazioneDocumento"));
    cmbRegistro = combo(fraIntestazioneDocumento, QStringLiteral("cmbRegistro"), false);
    txtNumeroDocumento = casella(fraIntestazioneDocumento, QStringLiteral("txtNumeroDocumento"));
    FiltroTastiCampo::applica(txtNumeroDocumento, TipoFiltro::Numerico);
    larghezzaPer(txtNumeroDocumento, QStringLiteral("2147483647"));
    dtpDataDocumento = new QDateEdit(fraIntestazioneDocumento);
    dtpDataDocumento->setObjectName(QStringLiteral("dtpDataDocumento"));
    dtpDataDocumento->setCalendarPopup(true);
    dtpDataDocumento->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    txtEsenzioneIVA = new QPlainTextEdit(fraIntestazioneDocumento);
    txtEsenzioneIVA->setObjectName(QStringLiteral("txtEsenzioneIVA"));
    txtEsenzioneIVA->setTabChangesFocus(true);
    txtEsenzioneIVA->setMaximumHeight(txtEsenzioneIVA->fontMetrics().lineSpacing() * 4);
    lblEsenteIva = new QLabel(fraIntestazioneDocumento);
    lblEsenteIva->setObjectName(QStringLiteral("lblEsenteIva"));
    larghezzaPer(lblEsenteIva, QStringLiteral("ESENTE I.V.A."));
    QFont grassetto = lblEsenteIva->font();
    grassetto.setBold(true);
    lblEsenteIva->setFont(grassetto);

    fraCausale = new QGroupBox(QStringLiteral("Causale DDT"), fraIntestazioneDocumento);
    fraCausale->setObjectName(QStringLiteral("fraCausale"));
    auto *causale = new QGridLayout(fraCausale);
    for (int i = 0; i < documenti::CausaleBolla::NumeroOpzioni; ++i) {
        optTipoBolla[i] = new QRadioButton(documenti::CausaleBolla::didascalia(documenti::CausaleBolla::Opzione(i)), fraCausale);
        optTipoBolla[i]->setObjectName(QStringLiteral("optTipoBolla_%1").arg(i));
        causale->addWidget(optTipoBolla[i], i, 0);
    }
    optTipoBolla[0]->setChecked(true);
    txtAltro = casella(fraCausale, QStringLiteral("txtAltro"), documenti::CausaleBolla::LunghezzaMassimaAltro);
    txtAltro->setEnabled(false);
    larghezzaPer(txtAltro, QString(documenti::CausaleBolla::LunghezzaMassimaAltro, QLatin1Char('W')));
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
    h->setRowStretch(6, 1);
    h->setColumnStretch(1, 1);

    auto *layout = new QHBoxLayout(pagina);
    layout->addWidget(fraCliente, 3);
    layout->addWidget(fraIntestazioneDocumento, 2);
    return pagina;
}

QWidget *frmEmissioneDocumento::creaCorpo()
{
    auto *pagina = new QWidget;
    fraDettagli = new QGroupBox(pagina);
    fraDettagli->setObjectName(QStringLiteral("fraDettagli"));
    m_campi.txtCodiceArticolo = casella(fraDettagli, QStringLiteral("txtCodiceArticolo"), 15);
    m_campi.impostaIdArticolo(RigaDettaglio::ArticoloDigitato);
    larghezzaPer(m_campi.txtCodiceArticolo, QString(15, QLatin1Char('W')));
    m_campi.txtDescrizione = casella(fraDettagli, QStringLiteral("txtDescrizione"), 250);
    m_campi.cmbUnitaMisura = combo(fraDettagli, QStringLiteral("cmbUnitaMisura"), true);
    modMain::CaricaUnitaMisura(m_campi.cmbUnitaMisura);
    m_campi.cmbUnitaMisura->setCurrentIndex(-1);
    m_campi.txtQuantita = casella(fraDettagli, QStringLiteral("txtQuantita"), 7);
    larghezzaPer(m_campi.txtQuantita, QStringLiteral("-999,99"));
    m_campi.cmbListino = combo(fraDettagli, QStringLiteral("cmbListino"), false);
    modFunzioniComuni::CaricaNumeriListini(m_campi.cmbListino);
    m_campi.cmbListino->setCurrentIndex(-1);
    // An amount limit rather than a length, so that a list price written into it is never cut.
    m_campi.txtPrezzo = casella(fraDettagli, QStringLiteral("txtPrezzo"));
    LimiteImporto::applica(m_campi.txtPrezzo, QStringLiteral("Prezzo"), modFunzioniComuni::ModelloPrezzo);
    larghezzaPer(m_campi.txtPrezzo, QStringLiteral("99.999.999,99"));
    for (int i = 0; i < 3; ++i) {
        m_campi.txtSconto[i] = casella(fraDettagli, QStringLiteral("txtSconto_%1").arg(i), 2);
        FiltroTastiCampo::applica(m_campi.txtSconto[i], TipoFiltro::Cifre);
        larghezzaPer(m_campi.txtSconto[i], QStringLiteral("99"));
        m_campi.txtSconto[i]->installEventFilter(this);
    }
    m_campi.txtPrezzoScontato = casellaImporto(fraDettagli, QStringLiteral("txtPrezzoScontato"));
    m_campi.txtTotaleRiga = casellaImporto(fraDettagli, QStringLiteral("txtTotaleRiga"));
    m_campi.cmbIva = combo(fraDettagli, QStringLiteral("cmbIva"), false);
    QLineEdit *quantita = m_campi.txtQuantita;
    FiltroTastiCampo::applica(quantita, [quantita](int codice) { return filtroQuantita(quantita, codice); });
    QLineEdit *prezzo = m_campi.txtPrezzo;
    FiltroTastiCampo::applica(prezzo, [prezzo](int codice) { return filtroPrezzo(prezzo, codice); });
    for (QWidget *campo : {static_cast<QWidget *>(m_campi.txtCodiceArticolo), static_cast<QWidget *>(m_campi.txtDescrizione),
                           static_cast<QWidget *>(m_campi.txtPrezzo)})
        campo->installEventFilter(this);

    const char *testi[] = {"Aggiungi", "Modifica", "Elimina"};
    for (int i = 0; i < 3; ++i) {
        cmdDettagli[i] = new QPushButton(QString::fromUtf8(testi[i]), fraDettagli);
        cmdDettagli[i]->setObjectName(QStringLiteral("cmdDettagli_%1").arg(i));
        larghezzaPer(cmdDettagli[i], QStringLiteral("Aggiorna"));
    }

    auto *g = new QGridLayout(fraDettagli);
    const auto etichetta = [this](const char *testo, const QString &nome, QWidget *campo) {
        return ui::etichetta(QString::fromUtf8(testo), nome, campo, fraDettagli);
    };
    g->addWidget(etichetta("Codice articolo", QStringLiteral("lblCodiceArticolo"), m_campi.txtCodiceArticolo), 0, 0);
    g->addWidget(etichetta("Descrizione", QStringLiteral("lblDescrizione"), m_campi.txtDescrizione), 0, 1, 1, 6);
    g->addWidget(etichetta("U.M.", QStringLiteral("lblUnitaMisura"), m_campi.cmbUnitaMisura), 0, 7);
    g->addWidget(m_campi.txtCodiceArticolo, 1, 0);
    g->addWidget(m_campi.txtDescrizione, 1, 1, 1, 6);
    g->addWidget(m_campi.cmbUnitaMisura, 1, 7);
    g->addWidget(etichetta("Quantità", QStringLiteral("lblQuantita"), m_campi.txtQuantita), 2, 0);
    g->addWidget(etichetta("Listino", QStringLiteral("lblListino"), m_campi.cmbListino), 2, 1);
    g->addWidget(etichetta("Prezzo", QStringLiteral("lblPrezzo"), m_campi.txtPrezzo), 2, 2);
    g->addWidget(etichetta("Sconti %", QStringLiteral("lblSconto"), m_campi.txtSconto[0]), 2, 3);
    g->addWidget(etichetta("Prezzo scontato", QStringLiteral("lblPrezzoScontato"), m_campi.txtPrezzoScontato), 2, 4);
    g->addWidget(etichetta("Totale riga", QStringLiteral("lblTotaleRiga"), m_campi.txtTotaleRiga), 2, 5);
    g->addWidget(etichetta("Codice IVA", QStringLiteral("lblIva"), m_campi.cmbIva), 2, 6);
    g->addWidget(m_campi.txtQuantita, 3, 0);
    g->addWidget(m_campi.cmbListino, 3, 1);
    g->addWidget(m_campi.txtPrezzo, 3, 2);
    auto *sconti = new QHBoxLayout;
    for (QLineEdit *sconto : m_campi.txtSconto)
        sconti->addWidget(sconto);
    g->addLayout(sconti, 3, 3);
    g->addWidget(m_campi.txtPrezzoScontato, 3, 4);
    g->addWidget(m_campi.txtTotaleRiga, 3, 5);
    g->addWidget(m_campi.cmbIva, 3, 6);
    auto *comandi = new QHBoxLayout;
    comandi->addStretch();
    for (QPushButton *comando : cmdDettagli)
        comandi->addWidget(comando);
    g->addLayout(comandi, 4, 0, 1, 8);
    g->setColumnStretch(6, 1);

    lvwDettagli = new QTreeView(pagina);
    lvwDettagli->setObjectName(QStringLiteral("lvwDettagli"));
    lvwDettagli->setRootIsDecorated(false);
    lvwDettagli->setUniformRowHeights(true);
    lvwDettagli->setSelectionBehavior(QAbstractItemView::SelectRows);
    lvwDettagli->setSelectionMode(QAbstractItemView::SingleSelection);
    lvwDettagli->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lvwDettagli->setModel(m_elenco);
    lvwDettagli->header()->setStretchLastSection(false);
    modFunzioniComuni::ImpostaColonneDettagli(lvwDettagli);
    // A column narrower than its heading ("C.Iva" in 400 twips) is widened to show it whole.
    int larghezza = 0;
    for (int c = 0; c < m_elenco->columnCount(); ++c) {
        QHeaderView *intestazione = lvwDettagli->header();
        intestazione->resizeSection(c, std::max(intestazione->sectionSize(c), intestazione->sectionSizeHint(c)));
        larghezza += intestazione->sectionSize(c);
    }
    lvwDettagli->setMinimumWidth(larghezza + lvwDettagli->frameWidth() * 2 +
                                 lvwDettagli->style()->pixelMetric(QStyle::PM_ScrollBarExtent));

    fraTotali = new QGroupBox(pagina);
    fraTotali->setObjectName(QStringLiteral("fraTotali"));
    txtNumeroRighe = casella(fraTotali, QStringLiteral("txtNumeroRighe"));
    txtNumeroRighe->setReadOnly(true);
    txtNumeroRighe->setAlignment(Qt::AlignRight);
    larghezzaPer(txtNumeroRighe, QStringLiteral("9999"));
    txtTotaleImportoRigheDocumento = casellaImporto(fraTotali, QStringLiteral("txtTotaleImportoRigheDocumento"));
    txtTotaleImportoImponibile = casellaImporto(fraTotali, QStringLiteral("txtTotaleImportoImponibile"));
    txtTotaleImportoIVA = casellaImporto(fraTotali, QStringLiteral("txtTotaleImportoIVA"));
    txtTotaleImportoDocumento = casellaImporto(fraTotali, QStringLiteral("txtTotaleImportoDocumento"));
    cmdDettagliIVA = new QPushButton(QStringLiteral("..."), fraTotali);
    cmdDettagliIVA->setObjectName(QStringLiteral("cmdDettagliIVA"));
    cmdDettagliIVA->setToolTip(QStringLiteral("Dettagli IVA"));
    auto *t = new QGridLayout(fraTotali);
    const auto totale = [this, t](int colonna, const char *testo, const QString &nome, QWidget *campo) {
        t->addWidget(ui::etichetta(QString::fromUtf8(testo), nome, campo, fraTotali), 0, colonna);
        t->addWidget(campo, 1, colonna);
    };
    totale(0, "N.righe", QStringLiteral("lblNumeroRighe"), txtNumeroRighe);
    totale(1, "Totale importo €", QStringLiteral("lblTotaleImportoRigheDocumento"), txtTotaleImportoRigheDocumento);
    totale(2, "Imponibile IVA €", QStringLiteral("lblTotaleImportoImponibile"), txtTotaleImportoImponibile);
    totale(3, "Importo IVA €", QStringLiteral("lblTotaleImportoIVA"), txtTotaleImportoIVA);
    t->addWidget(cmdDettagliIVA, 1, 4);
    totale(5, "Totale €", QStringLiteral("lblTotaleImportoDocumento"), txtTotaleImportoDocumento);
    t->setColumnStretch(6, 1);

    auto *layout = new QVBoxLayout(pagina);
    layout->addWidget(fraDettagli);
    layout->addWidget(lvwDettagli, 1);
    layout->addWidget(fraTotali);
    return pagina;
}

QWidget *frmEmissioneDocumento::creaSpedizione()
{
    auto *pagina = new QWidget;
    fraNote = new QGroupBox(QStringLiteral("Note"), pagina);
    fraNote->setObjectName(QStringLiteral("fraNote"));
    txtNoteGeneriche = new QPlainTextEdit(fraNote);
    txtNoteGeneriche->setObjectName(QStringLiteral("txtNoteGeneriche"));
    txtNoteGeneriche->setTabChangesFocus(true);
    modMain::LimitaCaratteri(txtNoteGeneriche, 150);
    (new QVBoxLayout(fraNote))->addWidget(txtNoteGeneriche);

    fraSpedizioneAMezzo = new QGroupBox(QStringLiteral("Spedizione"), pagina);
    fraSpedizioneAMezzo->setObjectName(QStringLiteral("fraSpedizioneAMezzo"));
    cmbSpedizione = combo(fraSpedizioneAMezzo, QStringLiteral("cmbSpedizione"), true,
                          {QStringLiteral("Mittente"), QStringLiteral("Destinatario"), QStringLiteral("Vettore")});
    cmbSpedizione->setEditText(QStringLiteral("Destinatario"));
    auto *s = new QHBoxLayout(fraSpedizioneAMezzo);
    s->addWidget(ui::etichetta(QStringLiteral("A mezzo"), QStringLiteral("lblSpedizione"), cmbSpedizione, fraSpedizioneAMezzo));
    s->addWidget(cmbSpedizione, 1);

    fraVettore = new QGroupBox(QStringLiteral("Vettore"), pagina);
    fraVettore->setObjectName(QStringLiteral("fraVettore"));
    txtVettore = casella(fraVettore, QStringLiteral("txtVettore"), 55);
    larghezzaPer(txtVettore, QString(55, QLatin1Char('X')));
    auto *v = new QVBoxLayout(fraVettore);
    v->addWidget(ui::etichetta(QStringLiteral("Descrizione e indirizzo vettore"), QStringLiteral("lblVettore"), txtVettore,
                               fraVettore));
    v->addWidget(txtVettore);

    fraPorto = new QGroupBox(QStringLiteral("Porto"), pagina);
    fraPorto->setObjectName(QStringLiteral("fraPorto"));
    cmbPorto = combo(fraPorto, QStringLiteral("cmbPorto"), true, {QStringLiteral("Franco"), QStringLiteral("Assegnato")});
    cmbPorto->setEditText(QString());
    (new QVBoxLayout(fraPorto))->addWidget(cmbPorto);

    fraColli = new QGroupBox(QStringLiteral("Colli"), pagina);
    fraColli->setObjectName(QStringLiteral("fraColli"));
    txtPeso = casella(fraColli, QStringLiteral("txtPeso"), 10);
    larghezzaPer(txtPeso, QStringLiteral("9999999,99"));
    txtColliAspetto = combo(fraColli, QStringLiteral("txtColliAspetto"), true,
                            {QStringLiteral("A vista"), QStringLiteral("Buste"), QStringLiteral("Scatole"),
                             QStringLiteral("Pedane")});
    txtColliAspetto->setEditText(QStringLiteral("A vista"));
    txtColliNumero = casella(fraColli, QStringLiteral("txtColliNumero"), 5);
    FiltroTastiCampo::applica(txtColliNumero, TipoFiltro::Numerico);
    larghezzaPer(txtColliNumero, QStringLiteral("99999"));
    auto *c = new QGridLayout(fraColli);
    c->addWidget(ui::etichetta(QStringLiteral("Peso"), QStringLiteral("lblPeso"), txtPeso, fraColli), 0, 0);
    c->addWidget(txtPeso, 1, 0);
    c->addWidget(ui::etichetta(QStringLiteral("Aspetto"), QStringLiteral("lblColliAspetto"), txtColliAspetto, fraColli), 0, 1);
    c->addWidget(txtColliAspetto, 1, 1);
    c->addWidget(ui::etichetta(QStringLiteral("Numero"), QStringLiteral("lblColliNumero"), txtColliNumero, fraColli), 0, 2);
    c->addWidget(txtColliNumero, 1, 2);
    c->setColumnStretch(1, 1);

    auto *layout = new QGridLayout(pagina);
    layout->addWidget(fraNote, 0, 0, 1, 2);
    layout->addWidget(fraSpedizioneAMezzo, 1, 0);
    layout->addWidget(fraPorto, 1, 1);
    layout->addWidget(fraVettore, 2, 0, 1, 2);
    layout->addWidget(fraColli, 3, 0, 1, 2);
    layout->setRowStretch(4, 1);
    return pagina;
}

QWidget *frmEmissioneDocumento::creaScadenzario()
{
    auto *pagina = new QWidget;
    pagina->setObjectName(QStringLiteral("SchedaScadenzario"));
    Griglia = new GrigliaScadenze(pagina);
    Griglia->setObjectName(QStringLiteral("Griglia"));
    cmdRicalcola = new QPushButton(QStringLiteral("&Ricalcola Scadenze"), pagina);
    cmdRicalcola->setObjectName(QStringLiteral("cmdRicalcola"));
    auto *ricalcola = new QHBoxLayout;
    ricalcola->addStretch();
    ricalcola->addWidget(cmdRicalcola);
    auto *layout = new QVBoxLayout(pagina);
    layout->addWidget(Griglia, 1);
    layout->addLayout(ricalcola);
    return pagina;
}

void frmEmissioneDocumento::collegaGestori()
{
    ui::collega(cmdDocumento[0], &QPushButton::clicked, this, [this] { cmdDocumento_Click(0); },
                QStringLiteral("cmdDocumento_Click"));
    connect(cmdDocumento[1], &QPushButton::clicked, this, [this] { cmdDocumento_Click(1); });
    ui::collega(cmdDocumento[2], &QPushButton::clicked, this, [this] { cmdDocumento_Click(2); },
                QStringLiteral("cmdDocumento_Click"));
    ui::collega(cmdRicalcola, &QPushButton::clicked, this, &frmEmissioneDocumento::cmdRicalcola_Click,
                QStringLiteral("cmdRicalcola_Click"));
    for (int i = 0; i < 3; ++i)
        ui::collega(cmdDettagli[i], &QPushButton::clicked, this, [this, i] { cmdDettagli_Click(i); },
                    QStringLiteral("cmdDettagli_Click"));
    ui::collega(SSTabDocumento, &QTabWidget::currentChanged, this, &frmEmissioneDocumento::SSTabDocumento_Click,
                QStringLiteral("SSTabDocumento_Click"));
    ui::collega(cmbRegistro, &QComboBox::currentIndexChanged, this, [this] { cmbRegistro_Click(); },
                QStringLiteral("cmbRegistro_Click"));
    ui::collega(m_campi.cmbListino, &QComboBox::currentIndexChanged, this, [this] { cmbListino_Click(); },
                QStringLiteral("cmbListino_Click"));
    for (int i = 0; i < documenti::CausaleBolla::NumeroOpzioni; ++i)
        connect(optTipoBolla[i], &QRadioButton::clicked, this, [this, i] { optTipoBolla_Click(i); });
    ui::collega(cmdDestinazioneMerce, &QPushButton::clicked, this, &frmEmissioneDocumento::cmdDestinazioneMerce_Click,
                QStringLiteral("cmdDestinazioneMerce_Click"));
    connect(cmdClear, &QPushButton::clicked, this, &frmEmissioneDocumento::cmdClear_Click);
    ui::collega(cmdDettagliIVA, &QPushButton::clicked, this, &frmEmissioneDocumento::cmdDettagliIVA_Click,
                QStringLiteral("cmdDettagliIVA_Click"));
    ui::collega(txtNumeroDocumento, &QLineEdit::textChanged, this, &frmEmissioneDocumento::txtNumeroDocumento_Change,
                QStringLiteral("txtNumeroDocumento_Change"));
    ui::collega(m_campi.txtCodiceArticolo, &QLineEdit::textChanged, this, [this] { txtCodiceArticolo_Change(); },
                QStringLiteral("txtCodiceArticolo_Change"));
    for (QLineEdit *campo : {m_campi.txtQuantita, m_campi.txtPrezzo})
        ui::collega(campo, &QLineEdit::textChanged, this,
                    [this] {
                        if (!CalcoloInCorso)
                            modFunzioniComuni::CalcolaTotaleRiga(*this);
                    },
                    QStringLiteral("CalcolaTotaleRiga"));
    ui::collega(lvwDettagli->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
                [this](const QModelIndex &corrente) { lvwDettagli_ItemClick(corrente); },
                QStringLiteral("lvwDettagli_ItemClick"));
}

void frmEmissioneDocumento::showEvent(QShowEvent *evento)
{
    if (!m_caricato) {
        m_caricato = true;
        ui::gestisci(this, QStringLiteral("Form_Load"), [this] { Form_Load(); });
    }
    QWidget::showEvent(evento);
}

void frmEmissioneDocumento::Form_Load()
{
    if (const auto tipo = documenti::tipoDaNumero(m_tipoDocumento)) {
        const auto &dati = documenti::datiTipo(*tipo);
        TabellaDocumento = dati.tabellaTestata;
        TabellaDettagli = dati.tabellaDettagli;
        setWindowTitle(dati.titolo);
        fraCausale->setVisible(*tipo == documenti::TipoDocumento::Bolla);
        // Greyed, not removed: the tabs keep their places and access keys.
        SSTabDocumento->setTabEnabled(SchedaSpedizione, *tipo != documenti::TipoDocumento::Proforma);
        SSTabDocumento->setTabEnabled(SchedaScadenzario, dati.conScadenze);
    }
    lblEsenteIva->clear();
    const clsCursorWait attesa;
    modMain::CentraForm(this, false);

    modMain::CaricaCodiciIva(m_campi.cmbIva);
    m_campi.cmbIva->setCurrentIndex(m_campi.cmbIva->count() > 0 ? 0 : -1);
    modArray::CaricaRegistri(cmbRegistro);
    cmbRegistro->setCurrentIndex(cmbRegistro->count() > 0 ? 0 : -1);

    m_campi.impostaIdArticolo(RigaDettaglio::ArticoloDigitato);
    SSTabDocumento->setCurrentIndex(SchedaIntestazione);
    dtpDataDocumento->setDate(QDate::currentDate());

    bolClienteEsenteIva = false;
    impostaIdListino(0);
    m_sconti = {};
    IndiceRigaInModifica = -1;
    DocumentoRegistrato = false;
    AzzeraTotali();
    AbilitaCampi();
}

// Which frames a tab's fields may be used in: the customer on the header, the lines on the body,
// the transport data on their own tab.
void frmEmissioneDocumento::AbilitaCampi()
{
    if (DocumentoRegistrato)
        return;
    const int scheda = SSTabDocumento->currentIndex();
    if (scheda == SchedaScadenzario)
        return;
    const bool corpo = scheda == SchedaCorpo;
    const bool spedizione = scheda == SchedaSpedizione;
    fraDettagli->setEnabled(corpo);
    fraTotali->setEnabled(corpo);
    // While a line is being modified the list stays closed to clicks, whatever tab was shown meanwhile.
    lvwDettagli->setEnabled(corpo && cmdDettagli[1]->text() != QLatin1String("Aggiorna"));
    for (QGroupBox *cornice : {fraSpedizioneAMezzo, fraPorto, fraVettore, fraColli})
        cornice->setEnabled(spedizione);
    fraCliente->setEnabled(scheda == SchedaIntestazione);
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
    if (scheda == SchedaScadenzario)
        GeneraScadenze();
}

void frmEmissioneDocumento::cmbRegistro_Click()
{
    if (cmbRegistro->currentIndex() < 0 || TabellaDocumento.isEmpty())
        return;
    txtNumeroDocumento->setText(
        QString::number(modMain::ProssimoNumeroDocumento(TabellaDocumento, cmbRegistro->currentData().toInt())));
}

void frmEmissioneDocumento::txtNumeroDocumento_Change(const QString &testo)
{
    if (testo.isEmpty()) {
        txtNumeroDocumento->setText(QStringLiteral("1"));
        txtNumeroDocumento->selectAll(); // what is typed next replaces it
        return;
    }
    if (numeroOltreIlLimite(testo)) {
        const QString accettato = m_numeroAccettato.isEmpty() ? QStringLiteral("1") : m_numeroAccettato;
        txtNumeroDocumento->setText(accettato);
        ui::messaggio(QStringLiteral("Attenzione! Il numero documento non puo' superare %1.")
                          .arg(std::numeric_limits<qint32>::max()),
                      ui::Icona::Informazione, Titolo, ui::Pulsanti::Ok, this);
        return;
    }
    m_numeroAccettato = testo;
}

void frmEmissioneDocumento::impostaIdListino(int id)
{
    m_idListino = id >= 1 && id <= m_campi.cmbListino->count() ? id : 0;
    m_campi.cmbListino->setCurrentIndex(m_idListino - 1);
}

void frmEmissioneDocumento::cmbListino_Click()
{
    const int indice = m_campi.cmbListino->currentIndex();
    if (indice < 0)
        return;
    m_idListino = indice + 1;
    if (m_campi.idArticolo() > 0)
        modFunzioniComuni::RichiamaPrezzoArticolo(m_campi.idArticolo(), m_idListino, *this);
}

void frmEmissioneDocumento::optTipoBolla_Click(int Index)
{
    txtAltro->clear();
    txtAltro->setEnabled(Index == documenti::CausaleBolla::Altro);
}

QString frmEmissioneDocumento::CausaleSelezionata() const
{
    for (int i = 0; i < documenti::CausaleBolla::NumeroOpzioni; ++i)
        if (optTipoBolla[i]->isChecked())
            return documenti::CausaleBolla(documenti::CausaleBolla::Opzione(i), txtAltro->text()).testo();
    return {};
}

void frmEmissioneDocumento::cmdDestinazioneMerce_Click()
{
    if (m_idCliente > 0) {
        frmSelezioneDestinazione::Seleziona(this, m_idCliente, this);
        return;
    }
    ui::messaggio(QStringLiteral("Indicare prima il cliente!"), ui::Icona::Informazione, Titolo, ui::Pulsanti::Ok, this);
}

void frmEmissioneDocumento::cmdClear_Click()
{
    ImpostaDestinazione(QStringLiteral("IDEM"), 0);
}

void frmEmissioneDocumento::ImpostaDestinazione(const QString &Destinazione, qint32 IDDestinazione)
{
    txtCliente[3]->setText(Destinazione);
    txtCliente[3]->setProperty(ProprietaTag, IDDestinazione);
}

QString frmEmissioneDocumento::testoCliente(CampoCliente campo) const
{
    const int indice = static_cast<int>(campo);
    if (indice <= static_cast<int>(CampoCliente::CodiceFiscale))
        return txtCliente[indice]->text();
    switch (campo) {
    case CampoCliente::EsenzioneIva: return txtEsenzioneIVA->toPlainText();
    case CampoCliente::EtichettaEsente: return lblEsenteIva->text();
    case CampoCliente::NoteGeneriche: return txtNoteGeneriche->toPlainText();
    case CampoCliente::ScontoAssociato1: return txtScontoAssociato[0]->text();
    case CampoCliente::ScontoAssociato2: return txtScontoAssociato[1]->text();
    case CampoCliente::ScontoAssociato3: return txtScontoAssociato[2]->text();
    case CampoCliente::ListinoAssociato: return txtListinoAssociato->text();
    default: return {};
    }
}

void frmEmissioneDocumento::impostaTestoCliente(CampoCliente campo, const QString &testo)
{
    const int indice = static_cast<int>(campo);
    if (indice <= static_cast<int>(CampoCliente::CodiceFiscale)) {
        txtCliente[indice]->setText(testo);
        return;
    }
    switch (campo) {
    case CampoCliente::EsenzioneIva: txtEsenzioneIVA->setPlainText(testo); break;
    case CampoCliente::EtichettaEsente: lblEsenteIva->setText(testo); break;
    case CampoCliente::NoteGeneriche: txtNoteGeneriche->setPlainText(testo); break;
    case CampoCliente::ScontoAssociato1: txtScontoAssociato[0]->setText(testo); break;
    case CampoCliente::ScontoAssociato2: txtScontoAssociato[1]->setText(testo); break;
    case CampoCliente::ScontoAssociato3: txtScontoAssociato[2]->setText(testo); break;
    case CampoCliente::ListinoAssociato: txtListinoAssociato->setText(testo); break;
    default: break;
    }
}

void frmEmissioneDocumento::impostaTagCliente(CampoCliente campo, qint64 tag)
{
    const int indice = static_cast<int>(campo);
    if (indice <= static_cast<int>(CampoCliente::CodiceFiscale))
        txtCliente[indice]->setProperty(ProprietaTag, tag);
}

void frmEmissioneDocumento::attivaCliente(CampoCliente campo)
{
    const int indice = static_cast<int>(campo);
    if (indice <= static_cast<int>(CampoCliente::CodiceFiscale))
        txtCliente[indice]->setFocus();
}

void frmEmissioneDocumento::impostaModalitaPagamento(const QString &descrizione, const QString &codice)
{
    ModalitaPagamento1 = descrizione;
    ModalitaPagamentoCod1 = codice;
}

void frmEmissioneDocumento::txtCodiceArticolo_Change()
{
    if (!ModalitaEdit && !RicercaArticoloInCorso)
        modFunzioniComuni::PulisciCampiDettaglio(*this);
}

void frmEmissioneDocumento::txtPrezzo_LostFocus()
{
    QLineEdit *prezzo = m_campi.txtPrezzo;
    const QString testo = prezzo->text().trimmed();
    if (testo.isEmpty()) {
        prezzo->setText(QStringLiteral("0,00"));
        return;
    }
    // An unreadable price stays as typed, for the line check to report.
    if (modFunzioniComuni::LeggiImporto(testo))
        prezzo->setText(modFunzioniComuni::FormattaImporto(testo).toString());
}

void frmEmissioneDocumento::txtSconto_LostFocus(int Index)
{
    QLineEdit *sconto = m_campi.txtSconto[Index];
    bool numero = false;
    const int valore = sconto->text().trimmed().toInt(&numero);
    if (!numero)
        sconto->setText(QStringLiteral("0"));
    m_sconti[std::size_t(Index)] = Percentuale::intera(numero ? valore : 0);
    modFunzioniComuni::CalcolaTotaleRiga(*this);
}

void frmEmissioneDocumento::txtDescrizione_DblClick()
{
    ui::apri<frmZoomDescrizione>(ui::ModoApertura::Modale, this, [this](frmZoomDescrizione *zoom) {
        zoom->setControlloChiamante(m_campi.txtDescrizione);
    });
}

bool frmEmissioneDocumento::eventFilter(QObject *oggetto, QEvent *evento)
{
    const QEvent::Type tipo = evento->type();
    const bool f3 = tipo == QEvent::KeyPress && static_cast<QKeyEvent *>(evento)->key() == Qt::Key_F3;
    for (QLineEdit *cliente : txtCliente) {
        if (oggetto == cliente && f3) {
            ui::gestisci(this, QStringLiteral("txtCliente_KeyDown"), [this] {
                qint32 id = 0;
                modFunzioniComuni::CercaCliente(*this, 1, id);
            });
            return true;
        }
    }
    if (oggetto == m_campi.txtCodiceArticolo && f3) {
        ui::gestisci(this, QStringLiteral("txtCodiceArticolo_KeyDown"), [this] {
            if (m_campi.txtCodiceArticolo->text() == QLatin1String("***"))
                ui::messaggio(QStringLiteral("Impossibile effettuare la ricerca. Verificare il codice inserito!"),
                              ui::Icona::Informazione, Titolo, ui::Pulsanti::Ok, this);
            else
                modFunzioniComuni::CercaArticoloDocumento(*this, modFunzioniComuni::PerCodice);
        });
        return true;
    }
    if (oggetto == m_campi.txtDescrizione) {
        if (f3) {
            ui::gestisci(this, QStringLiteral("txtDescrizione_KeyDown"),
                         [this] { modFunzioniComuni::CercaArticoloDocumento(*this, modFunzioniComuni::PerDescrizione); });
            return true;
        }
        if (tipo == QEvent::MouseButtonDblClick) {
            ui::gestisci(this, QStringLiteral("txtDescrizione_DblClick"), [this] { txtDescrizione_DblClick(); });
            return true;
        }
    }
    if (tipo == QEvent::FocusOut) {
        if (oggetto == m_campi.txtPrezzo)
            ui::gestisci(this, QStringLiteral("txtPrezzo_LostFocus"), [this] { txtPrezzo_LostFocus(); });
        for (int i = 0; i < 3; ++i)
            if (oggetto == m_campi.txtSconto[i])
                ui::gestisci(this, QStringLiteral("txtSconto_LostFocus"), [this, i] { txtSconto_LostFocus(i); });
    }
    return QWidget::eventFilter(oggetto, evento);
}

void frmEmissioneDocumento::keyPressEvent(QKeyEvent *evento)
{
    // Esc is "Annulla" (or "&Chiudi"), from whatever field it comes.
    if (evento->key() == Qt::Key_Escape && evento->modifiers() == Qt::NoModifier) {
        cmdDocumento[1]->click();
        return;
    }
    QWidget::keyPressEvent(evento);
}

void frmEmissioneDocumento::cmdDocumento_Click(int Index)
{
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
    if (m_registrato)
        modStampe::StampaDocumento(m_tipoDocumento, m_registrato->numero, m_registrato->registro);
}

bool frmEmissioneDocumento::ChiudiDocumento()
{
    if (cmdDocumento[1]->text() == QLatin1String("Annulla") &&
        ui::messaggio(QStringLiteral("Vuoi annullare la compilazione del documento ?"), ui::Icona::Domanda, Titolo,
                      ui::Pulsanti::SiNo, this) != ui::Risposta::Si)
        return true;
    MostraScelta();
    return false;
}

// The chooser comes once this window has really closed, and not when the whole program is ending
// (its main window gone) or another window has kept it open (this one then stays too).
void frmEmissioneDocumento::MostraScelta()
{
    const QPointer<QWidget> principale = window() != this ? window() : nullptr;
    const QPointer<frmEmissioneDocumento> documento = this;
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
    if (!m_chiusuraGestita && ChiudiDocumento()) {
        evento->ignore();
        return;
    }
    evento->accept();
}

void frmEmissioneDocumento::cmdDettagli_Click(int Index)
{
    switch (Index) {
    case 0:
        if (m_idCliente > 0) {
            if (modFunzioniComuni::VerificaRigaDescrittiva(*this))
                AggiungiRigaDescrittiva();
            else
                AggiungiDettaglio();
            return;
        }
        ui::messaggio(QStringLiteral("E' necessario indicare prima un cliente!"), ui::Icona::Informazione, Titolo,
                      ui::Pulsanti::Ok, this);
        SSTabDocumento->setCurrentIndex(SchedaIntestazione);
        return;
    case 1:
        if (cmdDettagli[1]->text() == QLatin1String("Aggiorna"))
            AggiornaDettaglio();
        else
            ModificaDettaglio();
        return;
    case 2:
        if (cmdDettagli[2]->text() == QLatin1String("Annulla"))
            AnnullaModificaDettaglio();
        else
            EliminaDettaglio();
        return;
    default:
        return;
    }
}

void frmEmissioneDocumento::AggiungiDettaglio()
{
    if (!modFunzioniComuni::ValidaDettaglio(*this, Titolo))
        return;
    if (modFunzioniComuni::VerificaNumeroCodiciIva(m_campi.idVoceIva(m_campi.voceIvaSelezionata()), *this, *m_elenco))
        return;
    m_elenco->aggiungi(documenti::RigaArticoloDaCampi(*this, m_elenco->nuovaChiave(false), m_sconti));
    RendiCorrente(m_elenco->rowCount() - 1);
    m_campi.txtCodiceArticolo->clear();
    m_campi.impostaIdArticolo(RigaDettaglio::ArticoloDigitato);
    modFunzioniComuni::PulisciCampiDettaglio(*this);
    // The next line starts from the customer's own discounts and price list.
    for (int i = 0; i < 3; ++i) {
        const QString associato = txtScontoAssociato[i]->text();
        m_campi.txtSconto[i]->setText(associato);
        m_sconti[std::size_t(i)] = Percentuale::intera(Val(associato));
    }
    AggiornaTotali();
    impostaIdListino(IDListinoOriginale);
    m_campi.txtCodiceArticolo->setFocus();
}

void frmEmissioneDocumento::AggiungiRigaDescrittiva()
{
    m_elenco->aggiungi(documenti::RigaDescrittivaDaCampi(*this, m_elenco->nuovaChiave(true)));
    RendiCorrente(m_elenco->rowCount() - 1);
    m_campi.txtCodiceArticolo->clear();
    m_campi.impostaIdArticolo(RigaDettaglio::ArticoloDigitato);
    m_campi.txtCodiceArticolo->setFocus();
    modFunzioniComuni::PulisciCampiDettaglio(*this);
}

void frmEmissioneDocumento::ModificaDettaglio()
{
    const int posizione = m_elenco->trova(RigaCorrente);
    if (posizione < 0) {
        ui::messaggio(QStringLiteral("Nessuna riga da modificare!"), ui::Icona::Informazione, Titolo, ui::Pulsanti::Ok, this);
        return;
    }
    IndiceRigaInModifica = posizione;
    lvwDettagli->setEnabled(false);
    cmdDettagli[0]->setEnabled(false);
    cmdDettagli[2]->setText(QStringLiteral("Annulla"));
    cmdDettagli[2]->setEnabled(true);
    cmdDettagli[1]->setText(QStringLiteral("Aggiorna"));

    const RigaDettaglio riga = m_elenco->riga(posizione);
    {
        // The flags are down again however loading the line ends.
        const QScopedValueRollback calcolo(CalcoloInCorso, true);
        const QScopedValueRollback modifica(ModalitaEdit, true);
        m_campi.impostaIdArticolo(riga.idArticolo);
        m_campi.txtCodiceArticolo->setText(riga.codice);
        m_campi.txtDescrizione->setText(riga.descrizione);
        if (riga.idArticolo == RigaDettaglio::Descrittiva) {
            m_campi.txtCodiceArticolo->setEnabled(false);
        } else {
            m_campi.txtCodiceArticolo->setEnabled(true);
            m_campi.cmbUnitaMisura->setEditText(riga.unitaMisura);
            m_campi.txtQuantita->setText(documenti::ElencoDettagli::testoCella(riga, documenti::ElencoDettagli::Quantita));
            // Moving the list may recall its price: the line's own price is written after it.
            impostaIdListino(riga.listino);
            m_campi.txtPrezzo->setText(documenti::TestoPrezzo(riga.prezzo));
            // The line's own discounts, in the fields and in effect, so that an update keeps them.
            for (int i = 0; i < 3; ++i)
                m_campi.txtSconto[i]->setText(documenti::TestoSconto(riga.sconti[std::size_t(i)]));
            m_sconti = riga.sconti;
            modMain::SelezionaItemData(m_campi.cmbIva, int(riga.idCodiceIva));
        }
    }
    modFunzioniComuni::CalcolaTotaleRiga(*this);
}

void frmEmissioneDocumento::AggiornaDettaglio()
{
    const bool eraDescrittiva = m_campi.idArticolo() == RigaDettaglio::Descrittiva;
    if (eraDescrittiva) {
        if (m_campi.txtCodiceArticolo->text().trimmed().isEmpty() || m_campi.txtDescrizione->text().trimmed().isEmpty()) {
            ui::messaggio(QStringLiteral("Attenzione! Mancano alcuni dati."), ui::Icona::Informazione, Titolo,
                          ui::Pulsanti::Ok, this);
            return;
        }
    } else if (!modFunzioniComuni::ValidaDettaglio(*this, Titolo)) {
        return;
    }
    const QString chiave = m_elenco->riga(IndiceRigaInModifica).chiave;
    const bool descrittiva = modFunzioniComuni::VerificaRigaDescrittiva(*this);
    if (descrittiva) {
        m_elenco->sostituisci(chiave, documenti::RigaDescrittivaDaCampi(*this, chiave));
    } else {
        if (modFunzioniComuni::VerificaNumeroCodiciIva(m_campi.idVoceIva(m_campi.voceIvaSelezionata()), *this, *m_elenco))
            return;
        m_elenco->sostituisci(chiave, documenti::RigaArticoloDaCampi(*this, chiave, m_sconti));
    }
    RendiCorrente(IndiceRigaInModifica);
    m_campi.txtCodiceArticolo->clear();
    m_campi.impostaIdArticolo(RigaDettaglio::ArticoloDigitato);
    modFunzioniComuni::PulisciCampiDettaglio(*this);
    if (!(eraDescrittiva && descrittiva))
        AggiornaTotali();
    ModoInserimento();
    impostaIdListino(IDListinoOriginale);
}

void frmEmissioneDocumento::AnnullaModificaDettaglio()
{
    modFunzioniComuni::PulisciCampiDettaglio(*this);
    m_campi.txtCodiceArticolo->clear();
    ModoInserimento();
}

void frmEmissioneDocumento::ModoInserimento()
{
    cmdDettagli[0]->setEnabled(true);
    cmdDettagli[1]->setText(QStringLiteral("Modifica"));
    cmdDettagli[2]->setText(QStringLiteral("Elimina"));
    lvwDettagli->setEnabled(true);
    m_campi.txtCodiceArticolo->setEnabled(true);
}

void frmEmissioneDocumento::EliminaDettaglio()
{
    const int posizione = m_elenco->trova(RigaCorrente);
    if (posizione < 0) {
        ui::messaggio(QStringLiteral("Nulla da eliminare"), ui::Icona::Informazione, Titolo, ui::Pulsanti::Ok, this);
        return;
    }
    const bool descrittiva = m_elenco->riga(posizione).idArticolo == RigaDettaglio::Descrittiva;
    if (ui::messaggio(QStringLiteral("Vuoi eliminare la riga selezionata?"), ui::Icona::Domanda, Titolo, ui::Pulsanti::SiNo,
                      this) != ui::Risposta::Si)
        return;
    m_elenco->rimuovi(RigaCorrente);
    if (!descrittiva)
        AggiornaTotali();
    // The last line becomes the current one, not the deleted line's neighbour.
    if (m_elenco->rowCount() == 0)
        RigaCorrente.clear();
    else
        RendiCorrente(m_elenco->rowCount() - 1);
}

void frmEmissioneDocumento::RendiCorrente(int posizione)
{
    const QModelIndex indice = m_elenco->index(posizione, 0);
    lvwDettagli->scrollTo(indice);
    lvwDettagli->setCurrentIndex(indice);
    RigaCorrente = m_elenco->riga(posizione).chiave;
}

void frmEmissioneDocumento::lvwDettagli_ItemClick(const QModelIndex &indice)
{
    RigaCorrente = indice.isValid() ? m_elenco->riga(indice.row()).chiave : QString();
}

void frmEmissioneDocumento::AzzeraTotali()
{
    txtNumeroRighe->setText(QStringLiteral("0"));
    for (QLineEdit *totale : {txtTotaleImportoDocumento, txtTotaleImportoImponibile, txtTotaleImportoRigheDocumento,
                              txtTotaleImportoIVA})
        totale->setText(QStringLiteral("0,00"));
    cmbRegistro_Click();
}

void frmEmissioneDocumento::AggiornaTotali()
{
    m_calcoli.Calcola(m_elenco->righe());
    const auto testo = [](Valuta importo) { return modFunzioniComuni::FormattaImporto(QVariant::fromValue(importo)).toString(); };
    txtTotaleImportoRigheDocumento->setText(testo(m_calcoli.TotaleImportoVoci()));
    txtTotaleImportoImponibile->setText(testo(m_calcoli.TotaleImportoImponibile()));
    txtTotaleImportoIVA->setText(testo(m_calcoli.TotaleImportoImposta()));
    txtTotaleImportoDocumento->setText(testo(m_calcoli.TotaleImportoDocumento()));
    NumeroRigheDocumento = m_calcoli.NumeroRigheValide();
    txtNumeroRighe->setText(QString::number(NumeroRigheDocumento));
}

// The groups of the last computation; the lines are not read again.
void frmEmissioneDocumento::cmdDettagliIVA_Click()
{
    frmDettagliIVA::Mostra(documenti::TestoDettagliIva(m_calcoli), this);
}

// Regenerated unless the user edited the schedule.
void frmEmissioneDocumento::GeneraScadenze()
{
    documenti::GeneraScadenze(Griglia->elenco(), ModalitaPagamentoCod1, dtpDataDocumento->date(),
                              cmbRegistro->currentData().toInt(),
                              modFunzioniComuni::LeggiImporto(txtTotaleImportoDocumento->text()).value_or(Valuta()));
}

// The user's edits of the schedule give way to freshly generated instalments.
void frmEmissioneDocumento::cmdRicalcola_Click()
{
    Griglia->setModificato(false);
    GeneraScadenze();
}

documenti::DocumentoDaRegistrare frmEmissioneDocumento::datiDaRegistrare() const
{
    const auto importo = [](const QLineEdit *campo) {
        return modFunzioniComuni::LeggiImporto(campo->text()).value_or(Valuta());
    };
    documenti::DocumentoDaRegistrare d;
    d.tipo = documenti::tipoDaNumero(m_tipoDocumento).value_or(documenti::TipoDocumento::Fattura);
    d.numero = txtNumeroDocumento->text().toInt(); // the box takes no more than a Long
    d.registro = cmbRegistro->currentData().toInt();
    d.data = dtpDataDocumento->date();
    d.idCliente = m_idCliente;
    d.idDestinazione = txtCliente[3]->property(ProprietaTag).toLongLong();
    d.modalitaPagamento = ModalitaPagamento1;
    d.idModalitaPagamento = ModalitaPagamentoCod1.toLongLong();
    d.spedizioneAMezzo = cmbSpedizione->currentText();
    d.porto = cmbPorto->currentText();
    d.vettore = txtVettore->text();
    d.peso = txtPeso->text();
    d.colliAspetto = txtColliAspetto->currentText();
    d.colliNumero = txtColliNumero->text().toLongLong();
    d.totaleDocumento = importo(txtTotaleImportoDocumento);
    d.importoTotaleIva = importo(txtTotaleImportoIVA);
    d.totaleIvaEsclusa = importo(txtTotaleImportoRigheDocumento);
    d.riepilogo = m_calcoli.riepilogo();
    d.noteGeneriche = txtNoteGeneriche->toPlainText();
    d.noteEsenzioneIva = txtEsenzioneIVA->toPlainText();
    d.numeroDettagli = NumeroRigheDocumento;
    for (int i = 0; i < documenti::CausaleBolla::NumeroOpzioni; ++i)
        if (optTipoBolla[i]->isChecked())
            d.causale = documenti::CausaleBolla(documenti::CausaleBolla::Opzione(i), txtAltro->text());
    d.righe = m_elenco->righe();
    d.scadenze = Griglia->elenco().scadenze();
    return d;
}

void frmEmissioneDocumento::RegistraDocumento()
{
    if (DocumentoRegistrato || !documenti::ValidaDocumento(datiDaRegistrare(), this))
        return;
    // The instalments as they will be stored: generated now unless the user edited them.
    GeneraScadenze();
    const documenti::DocumentoDaRegistrare documento = datiDaRegistrare();
    const auto registrato = documenti::RegistraDocumento(documento, this);
    if (!registrato)
        return;
    BloccaDocumentoRegistrato(*registrato);
    documenti::ScaricaMagazzino(documento.righe, documento.data, this);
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
                  ui::Icona::Informazione, Titolo, ui::Pulsanti::Ok, this);
    setWindowTitle(windowTitle() + QStringLiteral(" N. ") + numero);
    cmdDocumento[2]->setEnabled(true);
    cmdDocumento[0]->setEnabled(false);
    cmdDocumento[1]->setText(QStringLiteral("&Chiudi"));
    Griglia->setLocked(true);
    cmdRicalcola->setEnabled(false);
}
