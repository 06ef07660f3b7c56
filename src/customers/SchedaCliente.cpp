/*
 * Builds the customer card that the insert and modify windows share. The constructor makes three
 * tabs (personal data, parameters, goods destinations), and the mode decides the extras, such as
 * the Cerca button and the label with the current payment method. Only the frames of the tab in
 * view are enabled, and SSTab1_Click keeps them so on every tab change. MostraCliente fills the
 * boxes from a clsCliente and AssegnaA copies them back, so both must use the same index for each
 * txtAnagrafica box. The destinations are held in a ModelloDestinazioni that the card owns.
 */
#include "customers/SchedaCliente.h"

#include "core/CasellaImporto.h"
#include "core/FiltroTastiCampo.h"
#include "core/FunzioniFinestra.h"
#include "customers/ModelloDestinazioni.h"
#include "customers/data/clsCliente.h"
#include "platform/money/Percentuale.h"
#include "platform/ui/ControlliFinestra.h"
#include "platform/ui/GestoriProtetti.h"
#include "platform/ui/VistaElenco.h"
#include "platform/interaction/DialogService.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTabWidget>
#include <QTreeView>
#include <QVBoxLayout>

#include <cstdint>

using modValidazioneCampi_Caratteri::TipoFiltro;

namespace {

// The ready texts of the exemption combo; because the combo is editable, other text can still be
// typed.
const QStringList TipiEsenzione = {QStringLiteral("Esente I.V.A. ART. 8/1A"),
                                   QStringLiteral("Esente I.V.A. ART. 41 D.L. 513/92"),
                                   QStringLiteral("Esente I.V.A. ART. 8/C D.P.R. 633/72")};

// Every plain text box of the card is made here: a line edit under genitore, with an object name
// and a maximum length.
QLineEdit *campo(QWidget *genitore, const QString &nome, int limite)
{
    auto *testo = new QLineEdit(genitore);
    testo->setObjectName(nome);
    testo->setMaxLength(limite);
    return testo;
}

// The label takes the field's parent, so the field must already sit in its frame; setBuddy ties
// the label to the field for keyboard focus.
QLabel *etichetta(const QString &testo, QWidget *campo)
{
    auto *label = new QLabel(testo, campo->parentWidget());
    label->setBuddy(campo);
    return label;
}

// The red asterisk that marks a required box.
QLabel *asterisco(QWidget *genitore)
{
    auto *label = new QLabel(QStringLiteral("*"), genitore);
    QPalette colori = label->palette();
    colori.setColor(QPalette::WindowText, QColor(255, 0, 0));
    label->setPalette(colori);
    return label;
}

// Letters raised to upper case as they are typed; nothing is refused.
void maiuscole(QLineEdit *campo)
{
    // The key filter returns every code as it came, so no key is refused.
    FiltroTastiCampo::applica(campo, [](int codice) { return codice; }, true);
}

// The whole number a text begins with (blanks before it allowed), 0 when there is none.
qint32 numeroIniziale(const QString &testo)
{
    // Only a leading sign and the digits after it are kept: " 12abc" gives 12 and "-7%" gives -7.
    // A text with no digits, such as "abc" or a lone "+", fails to convert and gives 0.
    const QString pulito = testo.trimmed();
    int fine = 0;
    if (fine < pulito.size() && (pulito[fine] == QLatin1Char('-') || pulito[fine] == QLatin1Char('+')))
        ++fine;
    while (fine < pulito.size() && pulito[fine].isDigit())
        ++fine;
    bool ok = false;
    const qint64 valore = pulito.left(fine).toLongLong(&ok);
    // A value beyond 32 bits is clamped, so "99999999999" gives 2147483647; digits too many even
    // for 64 bits fail to convert and give 0.
    return ok ? qint32(qBound(qint64(INT32_MIN), valore, qint64(INT32_MAX))) : 0;
}

// Both roles are set, so the colour shows whichever role the widget draws its text with.
void coloraTesto(QWidget *controllo, const QColor &colore)
{
    QPalette colori = controllo->palette();
    colori.setColor(QPalette::WindowText, colore);
    colori.setColor(QPalette::ButtonText, colore);
    controllo->setPalette(colori);
}

} // namespace

// The tabs are built first, because the tab order and the connections below use the widgets they
// create.
SchedaCliente::SchedaCliente(Modo modo, QWidget *genitore)
    : QWidget(genitore), m_modo(modo), m_destinazioni(new ModelloDestinazioni(this))
{
    SSTab1 = new QTabWidget(this);
    SSTab1->setObjectName(QStringLiteral("SSTab1"));
    SSTab1->addTab(creaAnagrafica(), QStringLiteral("Anagrafica"));
    SSTab1->addTab(creaParametri(), QStringLiteral("Parametri"));
    SSTab1->addTab(creaDestinazioni(), QStringLiteral("Destinazione merce"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(SSTab1);

    // Tab order follows the fields as they stand on the tabs.
    QList<QWidget *> ordine;
    for (int i : {0, 1, 2, 3, 4, 5})
        ordine.append(txtAnagrafica[i]);
    // Command1 is made only in insert mode, so it joins the chain only then.
    if (Command1)
        ordine.append(Command1);
    for (int i = 6; i <= 14; ++i)
        ordine.append(txtAnagrafica[i]);
    // Index 15 is left out: the boxes run from 0 to 14 and from 16 to 18, the last three being the
    // discounts.
    ordine << Option1 << Option2 << List1 << Combo1 << txtAnagrafica[16] << txtAnagrafica[17] << txtAnagrafica[18]
           << chkEsenteIva << cmbDescrizioneEsenzioneIVA << txtEstremiEsenzioneIVA << txtNoteGeneriche
           << chkVisualizzaNoteSuDocumenti;
    for (QLineEdit *campo : txtDestinazioni)
        ordine.append(campo);
    ordine << cmdDestinazioni[0] << cmdDestinazioni[1] << lvwDestinazioni;
    // The order is set pair by pair, each widget followed by the next one in the list.
    for (int i = 1; i < ordine.size(); ++i)
        setTabOrder(ordine[i - 1], ordine[i]);

    connect(SSTab1, &QTabWidget::currentChanged, this, &SchedaCliente::SSTab1_Click);
    ui::collega(Option1, &QRadioButton::clicked, this, &SchedaCliente::Option1_Click, QStringLiteral("Option1_Click"));
    ui::collega(Option2, &QRadioButton::clicked, this, &SchedaCliente::Option2_Click, QStringLiteral("Option2_Click"));
    // A change made by the program counts as a click too, as loading a customer relies on it.
    ui::collega(chkEsenteIva, &QCheckBox::toggled, this, &SchedaCliente::chkEsenteIva_Click, QStringLiteral("chkEsenteIva_Click"));

    // setChecked emits no clicked signal, so Option1_Click does not run here; only the colours are
    // refreshed.
    Option1->setChecked(true);
    coloraOpzioni();
    // Run once by hand, so the exemption boxes start disabled and empty while the check box is
    // clear.
    chkEsenteIva_Click();
    // The tab changes made while the tabs were added came before the connection, so the first
    // tab's enabling and focus are applied here.
    SSTab1_Click(SSTab1->currentIndex());
}

QWidget *SchedaCliente::creaAnagrafica()
{
    auto *pagina = new QWidget;
    // The search hint is shown only in modify mode.
    Frame1 = new QGroupBox(m_modo == Modo::Variazione ? QStringLiteral("Premi F3 per la Ricerca") : QString(), pagina);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame2 = new QGroupBox(pagina);
    Frame2->setObjectName(QStringLiteral("Frame2"));
    Frame3 = new QGroupBox(pagina);
    Frame3->setObjectName(QStringLiteral("Frame3"));
    Frame4 = new QGroupBox(pagina);
    Frame4->setObjectName(QStringLiteral("Frame4"));

    // Lengths of boxes 0 to 14 by index, with the frame each box sits in below; box 4 (province)
    // takes 2 characters and box 5 (postcode) takes 5. These indices must agree with MostraCliente
    // and AssegnaA.
    const int limiti[] = {50, 50, 50, 30, 2, 5, 35, 35, 35, 40, 60, 8, 8, 11, 30};
    QGroupBox *cornici[] = {Frame1, Frame1, Frame1, Frame1, Frame1, Frame1, Frame2, Frame2,
                            Frame2, Frame2, Frame3, Frame3, Frame3, Frame4, Frame4};
    for (int i = 0; i <= 14; ++i)
        txtAnagrafica[i] = campo(cornici[i], QStringLiteral("txtAnagrafica_%1").arg(i), limiti[i]);
    // The province is typed in upper case; the postcode and the VAT number are filtered as
    // numeric.
    maiuscole(txtAnagrafica[4]);
    FiltroTastiCampo::applica(txtAnagrafica[5], TipoFiltro::Numerico);
    FiltroTastiCampo::applica(txtAnagrafica[13], TipoFiltro::Numerico);
    // The country box sits in the first frame but stays out of the tab chain.
    txtStato = campo(Frame1, QStringLiteral("txtStato"), 10);
    txtStato->setFocusPolicy(Qt::ClickFocus); // reached with the mouse only
    maiuscole(txtStato);

    // Name, second line, address; town, province, postcode, country.
    auto *g1 = new QGridLayout(Frame1);
    // The caption of the first box depends on the mode.
    Label1_0 = etichetta(m_modo == Modo::Variazione ? QStringLiteral("Cliente") : QStringLiteral("Ragione Sociale/Descrizione"),
                         txtAnagrafica[0]);
    Label1_0->setObjectName(QStringLiteral("Label1_0"));
    g1->addWidget(Label1_0, 0, 0);
    // The name, second line and address span columns 1 to 7, and column 8 holds the asterisks of
    // the required boxes.
    g1->addWidget(txtAnagrafica[0], 0, 1, 1, 7);
    g1->addWidget(asterisco(Frame1), 0, 8);
    // The second line of the name has no label of its own.
    g1->addWidget(txtAnagrafica[1], 1, 1, 1, 7);
    g1->addWidget(etichetta(QStringLiteral("Indirizzo"), txtAnagrafica[2]), 2, 0);
    g1->addWidget(txtAnagrafica[2], 2, 1, 1, 7);
    g1->addWidget(asterisco(Frame1), 2, 8);
    g1->addWidget(etichetta(QStringLiteral("Città"), txtAnagrafica[3]), 3, 0);
    g1->addWidget(txtAnagrafica[3], 3, 1);
    g1->addWidget(asterisco(Frame1), 3, 2);
    g1->addWidget(etichetta(QStringLiteral("PR"), txtAnagrafica[4]), 3, 3);
    g1->addWidget(txtAnagrafica[4], 3, 4);
    g1->addWidget(etichetta(QStringLiteral("C.A.P."), txtAnagrafica[5]), 3, 5);
    g1->addWidget(txtAnagrafica[5], 3, 6);
    // The Cerca button is created only in insert mode.
    if (m_modo == Modo::Inserimento) {
        Command1 = new QPushButton(QStringLiteral("Cerca"), Frame1);
        Command1->setObjectName(QStringLiteral("Command1"));
        g1->addWidget(Command1, 3, 7);
    }
    // The town, province and postcode boxes get the same widths as in the municipality windows.
    ui::larghezzeLocalita(txtAnagrafica[3], txtAnagrafica[4], txtAnagrafica[5]);
    g1->addWidget(etichetta(QStringLiteral("Stato"), txtStato), 4, 0);
    g1->addWidget(txtStato, 4, 1);
    // Column 1 takes the spare width, so the town box grows with the window.
    g1->setColumnStretch(1, 1);

    auto *g2 = new QGridLayout(Frame2);
    const char *testi2[] = {"Telefono", "Telefono cellulare", "Fax", "Posta elettronica"};
    // Boxes 6 to 9 are the phone, mobile phone, fax and e-mail, in the order AssegnaA reads them.
    for (int i = 0; i < 4; ++i) {
        g2->addWidget(etichetta(QString::fromUtf8(testi2[i]), txtAnagrafica[6 + i]), i, 0);
        g2->addWidget(txtAnagrafica[6 + i], i, 1);
    }
    auto *g3 = new QGridLayout(Frame3);
    g3->addWidget(etichetta(QStringLiteral("Banca"), txtAnagrafica[10]), 0, 0);
    g3->addWidget(txtAnagrafica[10], 0, 1, 1, 3);
    g3->addWidget(etichetta(QStringLiteral("ABI"), txtAnagrafica[11]), 1, 0);
    g3->addWidget(txtAnagrafica[11], 1, 1);
    g3->addWidget(etichetta(QStringLiteral("CAB"), txtAnagrafica[12]), 1, 2);
    g3->addWidget(txtAnagrafica[12], 1, 3);
    auto *g4 = new QGridLayout(Frame4);
    g4->addWidget(etichetta(QStringLiteral("Partita I.V.A."), txtAnagrafica[13]), 0, 0);
    g4->addWidget(txtAnagrafica[13], 0, 1);
    g4->addWidget(etichetta(QStringLiteral("Codice Fiscale"), txtAnagrafica[14]), 1, 0);
    g4->addWidget(txtAnagrafica[14], 1, 1);

    // Both options have the page as parent, so Qt makes them exclusive: checking one clears the
    // other.
    Option1 = new QRadioButton(QStringLiteral("Cliente"), pagina);
    Option1->setObjectName(QStringLiteral("Option1"));
    Option2 = new QRadioButton(QStringLiteral("Fornitore"), pagina);
    Option2->setObjectName(QStringLiteral("Option2"));

    auto *opzioni = new QHBoxLayout;
    opzioni->addWidget(Option1);
    opzioni->addWidget(Option2);
    opzioni->addStretch();
    // The required-field legend is shown only in insert mode.
    if (m_modo == Modo::Inserimento) {
        auto *nota = new QHBoxLayout;
        nota->setSpacing(0);
        nota->addWidget(new QLabel(QStringLiteral("("), pagina));
        nota->addWidget(asterisco(pagina));
        nota->addWidget(new QLabel(QStringLiteral(" = campi obbligatori)"), pagina));
        opzioni->addLayout(nota);
    }
    auto *griglia = new QGridLayout(pagina);
    griglia->addWidget(Frame1, 0, 0, 1, 2);
    griglia->addWidget(Frame2, 1, 0);
    griglia->addWidget(Frame3, 1, 1);
    griglia->addWidget(Frame4, 2, 0, 1, 2);
    griglia->addLayout(opzioni, 3, 0, 1, 2);
    // The empty row 4 takes the spare height, so the frames stay at the top.
    griglia->setRowStretch(4, 1);
    return pagina;
}

QWidget *SchedaCliente::creaParametri()
{
    auto *pagina = new QWidget;

    Frame6 = new QGroupBox(pagina);
    Frame6->setObjectName(QStringLiteral("Frame6"));
    List1 = new QListWidget(Frame6);
    List1->setObjectName(QStringLiteral("List1"));
    auto *g6 = new QGridLayout(Frame6);
    // In modify mode the current payment method sits in a sunken label, with the list below it to
    // change it; insert mode has only the list.
    if (m_modo == Modo::Variazione) {
        lblModalitaPagamento_0 = new QLabel(Frame6);
        lblModalitaPagamento_0->setObjectName(QStringLiteral("lblModalitaPagamento_0"));
        lblModalitaPagamento_0->setFrameShape(QFrame::Panel);
        lblModalitaPagamento_0->setFrameShadow(QFrame::Sunken);
        auto *titolo = new QLabel(QStringLiteral("Modalita' di pagamento"), Frame6);
        titolo->setObjectName(QStringLiteral("Label1_13"));
        titolo->setBuddy(List1);
        auto *cambia = etichetta(QStringLiteral("Cambia con:"), List1);
        cambia->setObjectName(QStringLiteral("Label5_1"));
        g6->addWidget(titolo, 0, 0);
        g6->addWidget(lblModalitaPagamento_0, 1, 0);
        g6->addWidget(cambia, 2, 0);
        g6->addWidget(List1, 3, 0);
    } else {
        g6->addWidget(etichetta(QStringLiteral("Modalita' di pagamento"), List1), 0, 0);
        g6->addWidget(List1, 1, 0);
    }

    Frame7 = new QGroupBox(pagina);
    Frame7->setObjectName(QStringLiteral("Frame7"));
    Combo1 = new QComboBox(Frame7);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    // Price lists 1 to 10, so item i-1 is list i, as MostraCliente relies on.
    for (int listino = 1; listino <= 10; ++listino)
        Combo1->addItem(QString::number(listino));
    // Insert mode starts at list 1; modify mode shows none until a customer is loaded.
    Combo1->setCurrentIndex(m_modo == Modo::Inserimento ? 0 : -1);
    for (int i = 16; i <= 18; ++i) {
        // The three discount boxes come from CasellaImporto with ScontoMassimo as their bound.
        txtAnagrafica[i] = CasellaImporto::numeroIntero(Frame7, ScontoMassimo);
        txtAnagrafica[i]->setObjectName(QStringLiteral("txtAnagrafica_%1").arg(i));
        txtAnagrafica[i]->setAlignment(Qt::AlignRight);
    }
    chkEsenteIva = new QCheckBox(QStringLiteral("Esente I.V.A."), Frame7);
    chkEsenteIva->setObjectName(QStringLiteral("chkEsenteIva"));
    cmbDescrizioneEsenzioneIVA = new QComboBox(Frame7);
    cmbDescrizioneEsenzioneIVA->setObjectName(QStringLiteral("cmbDescrizioneEsenzioneIVA"));
    // Editable with NoInsert: a typed exemption text stays in the edit line but is never added to
    // the list.
    cmbDescrizioneEsenzioneIVA->setEditable(true);
    cmbDescrizioneEsenzioneIVA->setInsertPolicy(QComboBox::NoInsert);
    cmbDescrizioneEsenzioneIVA->addItems(TipiEsenzione); // CaricaTipiEsenzione
    cmbDescrizioneEsenzioneIVA->lineEdit()->setMaxLength(50); // what is typed is what is stored
    txtEstremiEsenzioneIVA = campo(Frame7, QStringLiteral("txtEstremiEsenzioneIVA"), 50);

    auto *g7 = new QGridLayout(Frame7);
    g7->addWidget(etichetta(QStringLiteral("Listino"), Combo1), 0, 0);
    g7->addWidget(Combo1, 0, 1);
    auto *sconti = new QHBoxLayout;
    for (int i = 16; i <= 18; ++i)
        sconti->addWidget(txtAnagrafica[i]);
    g7->addWidget(ui::etichettaComune(QStringLiteral("Sconti"), QStringLiteral("lblSconti"),
                                      {txtAnagrafica[16], txtAnagrafica[17], txtAnagrafica[18]}, Frame7),
                  1, 0);
    g7->addLayout(sconti, 1, 1);
    g7->addWidget(chkEsenteIva, 2, 0, 1, 2);
    g7->addWidget(etichetta(QStringLiteral("Tipo esenzione I.V.A."), cmbDescrizioneEsenzioneIVA), 3, 0, 1, 2);
    g7->addWidget(cmbDescrizioneEsenzioneIVA, 4, 0, 1, 2);
    g7->addWidget(etichetta(QStringLiteral("Eventuali estremi dell'esenzione"), txtEstremiEsenzioneIVA), 5, 0, 1, 2);
    g7->addWidget(txtEstremiEsenzioneIVA, 6, 0, 1, 2);
    g7->setRowStretch(7, 1);

    fraNote = new QGroupBox(QStringLiteral("Note"), pagina);
    fraNote->setObjectName(QStringLiteral("fraNote"));
    txtNoteGeneriche = new QPlainTextEdit(fraNote);
    txtNoteGeneriche->setObjectName(QStringLiteral("txtNoteGeneriche"));
    // Tab leaves the notes instead of typing a tab character.
    txtNoteGeneriche->setTabChangesFocus(true);
    modMain::LimitaCaratteri(txtNoteGeneriche, 150);
    chkVisualizzaNoteSuDocumenti = new QCheckBox(QStringLiteral("Visualizza sui documenti"), fraNote);
    chkVisualizzaNoteSuDocumenti->setObjectName(QStringLiteral("chkVisualizzaNoteSuDocumenti"));
    auto *note = new QVBoxLayout(fraNote);
    note->addWidget(txtNoteGeneriche);
    note->addWidget(chkVisualizzaNoteSuDocumenti);

    // Of this tab only the discounts are highlighted on focus, as the other boxes of the card are.
    for (QWidget *senza : std::initializer_list<QWidget *>{Combo1, chkEsenteIva, cmbDescrizioneEsenzioneIVA, txtEstremiEsenzioneIVA,
                                                          txtNoteGeneriche, chkVisualizzaNoteSuDocumenti})
        senza->setProperty("evidenziaCampo", false);

    auto *griglia = new QGridLayout(pagina);
    griglia->addWidget(Frame6, 0, 0);
    // The parameters frame spans both rows, beside the payment frame and the notes.
    griglia->addWidget(Frame7, 0, 1, 2, 1);
    griglia->addWidget(fraNote, 1, 0);
    return pagina;
}

QWidget *SchedaCliente::creaDestinazioni()
{
    auto *pagina = new QWidget;
    Frame8 = new QGroupBox(pagina);
    Frame8->setObjectName(QStringLiteral("Frame8"));
    // Lengths of the name, address, town, province and postcode. The first three are required, as
    // the asterisks show and ControllaDestinazione checks.
    const int limiti[] = {30, 50, 30, 2, 5};
    const char *testi[] = {"Destinazione merce", "indirizzo", "Città", "Pr.", "CAP"};
    auto *g8 = new QGridLayout(Frame8);
    for (int i = 0; i < 5; ++i) {
        txtDestinazioni[i] = campo(Frame8, QStringLiteral("txtDestinazioni_%1").arg(i), limiti[i]);
        g8->addWidget(etichetta(QString::fromUtf8(testi[i]), txtDestinazioni[i]), i, 0);
        g8->addWidget(txtDestinazioni[i], i, 1);
        if (i < 3)
            g8->addWidget(asterisco(Frame8), i, 2);
    }
    maiuscole(txtDestinazioni[3]);
    FiltroTastiCampo::applica(txtDestinazioni[4], TipoFiltro::Numerico);

    // Icons for the add and delete buttons, in that order.
    const QStyle::StandardPixmap immagini[] = {QStyle::SP_FileDialogNewFolder, QStyle::SP_TrashIcon};
    const QString suggerimenti[] = {QStringLiteral("Aggiunge"), QStringLiteral("Elimina")};
    auto *pulsanti = new QVBoxLayout;
    for (int i = 0; i < 2; ++i) {
        cmdDestinazioni[i] = new QPushButton(Frame8);
        cmdDestinazioni[i]->setObjectName(QStringLiteral("cmdDestinazioni_%1").arg(i));
        cmdDestinazioni[i]->setIcon(style()->standardIcon(immagini[i]));
        cmdDestinazioni[i]->setToolTip(suggerimenti[i]);
        // The buttons show only icons, so the tooltip text also serves as their accessible name.
        cmdDestinazioni[i]->setAccessibleName(suggerimenti[i]);
        pulsanti->addWidget(cmdDestinazioni[i]);
    }
    pulsanti->addStretch();
    g8->addLayout(pulsanti, 0, 3, 5, 1);

    // The view shows m_destinazioni, which the card created with itself as parent.
    auto *destinazioni = ui::nuovaVistaElenco(QStringLiteral("lvwDestinazioni"), m_destinazioni, Frame8);
    ModelloDestinazioni::ImpostaColonneDestinazioni(destinazioni);
    lvwDestinazioni = destinazioni;
    // The list spans all four columns in row 5, which takes the spare height.
    g8->addWidget(lvwDestinazioni, 5, 0, 1, 4);
    g8->setColumnStretch(1, 1);
    g8->setRowStretch(5, 1);

    auto *layout = new QVBoxLayout(pagina);
    layout->addWidget(Frame8);
    return pagina;
}

// scheda is compared with SchedaAnagrafica, SchedaParametri and SchedaDestinazioni, so these must
// match the order of addTab in the constructor. In modify mode the first tab sets no focus.
void SchedaCliente::SSTab1_Click(int scheda)
{
    for (QGroupBox *cornice : {Frame1, Frame2, Frame3, Frame4})
        cornice->setEnabled(scheda == SchedaAnagrafica);
    for (QGroupBox *cornice : {Frame6, Frame7})
        cornice->setEnabled(scheda == SchedaParametri);
    Frame8->setEnabled(scheda == SchedaDestinazioni);
    switch (scheda) {
    case SchedaAnagrafica:
        if (m_modo == Modo::Inserimento)
            txtAnagrafica[0]->setFocus();
        break;
    case SchedaParametri:
        List1->setFocus();
        break;
    case SchedaDestinazioni:
        txtDestinazioni[0]->setFocus();
        break;
    }
}

void SchedaCliente::MostraScheda(int scheda)
{
    // setCurrentIndex on the tab already shown emits nothing, so the handler is called directly to
    // refresh the enabling and the focus.
    if (SSTab1->currentIndex() == scheda)
        SSTab1_Click(scheda);
    else
        SSTab1->setCurrentIndex(scheda); // the tab change runs SSTab1_Click
}

void SchedaCliente::Option1_Click()
{
    // The kind of record, "C" for a customer, is kept as the options are clicked.
    m_tipoAnagrafica = QStringLiteral("C");
    coloraOpzioni();
}

void SchedaCliente::Option2_Click()
{
    m_tipoAnagrafica = QStringLiteral("F");
    coloraOpzioni();
}

void SchedaCliente::coloraOpzioni()
{
    const QColor scelta(255, 0, 0);
    const QColor altra(1, 0, 0);
    // The checked option is drawn red, the other in the second colour.
    coloraTesto(Option1, Option1->isChecked() ? scelta : altra);
    coloraTesto(Option2, Option2->isChecked() ? scelta : altra);
}

// Anything but "F", an empty text included, makes the card a customer. The click handler is called
// directly, because setChecked emits no clicked signal.
void SchedaCliente::ImpostaTipo(const QString &Tipo)
{
    if (Tipo == QLatin1String("F")) {
        Option2->setChecked(true);
        Option2_Click();
    } else {
        Option1->setChecked(true);
        Option1_Click();
    }
}

void SchedaCliente::chkEsenteIva_Click()
{
    // Both are emptied at every change, so the kind must be chosen again.
    const bool esente = chkEsenteIva->isChecked();
    cmbDescrizioneEsenzioneIVA->setEnabled(esente);
    txtEstremiEsenzioneIVA->setEnabled(esente);
    // Clears both the item picked and any text typed into the editable combo.
    cmbDescrizioneEsenzioneIVA->setCurrentIndex(-1);
    cmbDescrizioneEsenzioneIVA->setEditText(QString());
    txtEstremiEsenzioneIVA->clear();
}

bool SchedaCliente::ControllaDatiEssenziali()
{
    // Name, address and town are required, the boxes marked with asterisks; text made only of
    // blanks counts as missing.
    for (int i : {0, 2, 3}) {
        if (txtAnagrafica[i]->text().trimmed().isEmpty()) {
            ui::messaggio(QStringLiteral("Attenzione. Mancano alcuni dati essenziali!"), ui::Icona::Informazione,
                          TitoloAnagrafica, ui::Pulsanti::Ok, this);
            return false;
        }
    }
    // A discount read from an older record may be larger than the boxes now take: it is not saved again.
    for (int i = 16; i <= 18; ++i) {
        // Only the leading number is checked, so "15abc" counts as 15. When a discount is too
        // large, the card switches to the parameters tab and selects that box.
        if (numeroIniziale(txtAnagrafica[i]->text()) > ScontoMassimo) {
            ui::messaggio(QStringLiteral("Attenzione. Uno sconto non puo' superare il %1%!").arg(ScontoMassimo),
                          ui::Icona::Informazione, TitoloAnagrafica, ui::Pulsanti::Ok, this);
            MostraScheda(SchedaParametri);
            txtAnagrafica[i]->setFocus();
            txtAnagrafica[i]->selectAll();
            return false;
        }
    }
    return true;
}

void SchedaCliente::AssegnaA(clsCliente &c) const
{
    // Fornitore checked gives "F"; otherwise the record is saved as "C".
    c.Tipo = Option2->isChecked() ? QStringLiteral("F") : QStringLiteral("C");
    c.Cliente = txtAnagrafica[0]->text();
    c.ClienteSecondaRiga = txtAnagrafica[1]->text();
    c.Indirizzo = txtAnagrafica[2]->text();
    c.Citta = txtAnagrafica[3]->text();
    c.Provincia = txtAnagrafica[4]->text();
    c.Cap = txtAnagrafica[5]->text();
    c.Banca = txtAnagrafica[10]->text();
    c.ABI = txtAnagrafica[11]->text();
    c.CAB = txtAnagrafica[12]->text();
    c.Telefono = txtAnagrafica[6]->text();
    c.TelefonoCellulare = txtAnagrafica[7]->text();
    c.Fax = txtAnagrafica[8]->text();
    c.PostaElettronica = txtAnagrafica[9]->text();
    c.PartitaIva = txtAnagrafica[13]->text();
    c.CodiceFiscale = txtAnagrafica[14]->text();
    c.Stato = txtStato->text();
    // The price list is the combo's text read as a number; with none selected the text is empty
    // and 0 is stored.
    c.IDListino = numeroIniziale(Combo1->currentText());
    // Each discount is the leading number of its box, and 0 when the box has none.
    c.ScontoMaggiorazione1 = numeroIniziale(txtAnagrafica[16]->text());
    c.ScontoMaggiorazione2 = numeroIniziale(txtAnagrafica[17]->text());
    c.ScontoMaggiorazione3 = numeroIniziale(txtAnagrafica[18]->text());
    c.EsenteIva = chkEsenteIva->isChecked();
    // On an editable combo, currentText is the edit line's text, whether it was picked or typed.
    c.DescrizioneEsenzioneIVA = cmbDescrizioneEsenzioneIVA->currentText();
    c.EstremiEsenzioneIVA = txtEstremiEsenzioneIVA->text();
    c.NoteGeneriche = txtNoteGeneriche->toPlainText();
    c.VisualizzaNoteSuDocumenti = chkVisualizzaNoteSuDocumenti->isChecked();
}

void SchedaCliente::MostraCliente(const clsCliente &c)
{
    ImpostaTipo(c.Tipo);
    // The fields in box order 0 to 14; this list must stay in step with AssegnaA.
    const QString *testi[] = {&c.Cliente, &c.ClienteSecondaRiga, &c.Indirizzo, &c.Citta, &c.Provincia,
                              &c.Cap, &c.Telefono, &c.TelefonoCellulare, &c.Fax, &c.PostaElettronica,
                              &c.Banca, &c.ABI, &c.CAB, &c.PartitaIva, &c.CodiceFiscale};
    // Every stored text whole, even one longer than its box takes: it is saved back as it was.
    for (int i = 0; i <= 14; ++i)
        modMain::MostraIntero(txtAnagrafica[i], *testi[i]);
    // The discounts come back as plain number texts, such as "10".
    modMain::MostraIntero(txtAnagrafica[16], QString::number(c.ScontoMaggiorazione1));
    modMain::MostraIntero(txtAnagrafica[17], QString::number(c.ScontoMaggiorazione2));
    modMain::MostraIntero(txtAnagrafica[18], QString::number(c.ScontoMaggiorazione3));
    modMain::MostraIntero(txtStato, c.Stato);
    modMain::MostraIntero(txtNoteGeneriche, c.NoteGeneriche);
    // A price list outside 1 to 10 shows none, and is saved again as it was unless one is picked.
    Combo1->setCurrentIndex(c.IDListino >= 1 && c.IDListino <= 10 ? c.IDListino - 1 : -1);
    // When the state changes, the toggled connection runs chkEsenteIva_Click, which enables or
    // disables the exemption boxes and empties them.
    chkEsenteIva->setChecked(c.EsenteIva);
    chkVisualizzaNoteSuDocumenti->setChecked(c.VisualizzaNoteSuDocumenti);
    // The exemption texts are written only after the check is set, since setting it can empty
    // them.
    if (chkEsenteIva->isChecked()) {
        modMain::MostraIntero(cmbDescrizioneEsenzioneIVA->lineEdit(), c.DescrizioneEsenzioneIVA);
        modMain::MostraIntero(txtEstremiEsenzioneIVA, c.EstremiEsenzioneIVA);
    }
}

void SchedaCliente::InserisciComune(const QString &Citta, const QString &Provincia, const QString &Cap)
{
    // As they stand in the municipality window: a longer stored text comes whole, and is saved so.
    const QString testi[] = {Citta, Provincia, Cap};
    // Boxes 3 to 5 are the town, province and postcode.
    for (int i = 0; i < 3; ++i)
        modMain::MostraIntero(txtAnagrafica[3 + i], testi[i]);
}

bool SchedaCliente::ControllaDestinazione()
{
    for (int i = 0; i < 3; ++i) {
        // The text is not trimmed here, unlike in ControllaDatiEssenziali, so a box holding only
        // spaces passes.
        if (txtDestinazioni[i]->text().isEmpty()) {
            ui::messaggio(QStringLiteral("Mancano alcuni dati"), ui::Icona::Informazione, TitoloAnagrafica,
                          ui::Pulsanti::Ok, this);
            return false;
        }
    }
    return true;
}

DestinazioneMerce SchedaCliente::DestinazioneDigitata() const
{
    DestinazioneMerce d;
    // The name is kept as typed, while the other four texts are trimmed.
    d.Destinazione = txtDestinazioni[0]->text();
    d.Indirizzo = txtDestinazioni[1]->text().trimmed();
    d.Citta = txtDestinazioni[2]->text().trimmed();
    d.Provincia = txtDestinazioni[3]->text().trimmed();
    d.Cap = txtDestinazioni[4]->text().trimmed();
    return d;
}

void SchedaCliente::SvuotaDestinazione()
{
    for (QLineEdit *campo : txtDestinazioni)
        campo->clear();
}

int SchedaCliente::DestinazioneSelezionata() const
{
    // -1 when no row is selected; with several rows selected, the first row of the selection list
    // is returned.
    const QModelIndexList selezionate = lvwDestinazioni->selectionModel()->selectedRows();
    return selezionate.isEmpty() ? -1 : selezionate.first().row();
}

void SchedaCliente::Azzera()
{
    // The destination rows are dropped first, then the first tab is shown and the boxes are
    // cleared.
    m_destinazioni->svuota();
    MostraScheda(SchedaAnagrafica);
    modMain::AzzeraCampi(this);
    // Clearing selects the first item of every combo: the exemption kind must follow the box.
    chkEsenteIva_Click();
}
