/*
 * Builds and serves the shared parts of a document window: a customer block, a body with the
 * line-entry fields, the list of lines and the totals, a shipping page, a payment-schedule page
 * and a row of command buttons. Each creaX method makes its widgets, keeps them in members and
 * returns a page or layout for the caller to place. Some calls need others made first:
 * creaCausaleTrasporto needs creaSpedizione, creaControlloreRighe needs creaCorpo, and
 * collegaBlocchi needs both the customer block and the body. Customer fields are reached through a
 * CampoCliente value. The totals come from m_calcoli, which is computed over the rows of m_elenco
 * and kept for the VAT details.
 */
#include "documents/FinestraDocumento.h"

#include "articles/data/PrezziArticolo.h"
#include "core/CaricaCombo.h"
#include "core/CasellaImporto.h"
#include "core/FunzioniFinestra.h"
#include "core/data/modFunzioniComuni.h"
#include "core/data/modMain.h"
#include "customers/frmSelezioneDestinazione.h"
#include "documents/CaricaNumeriListini.h"
#include "documents/CercaCliente.h"
#include "documents/GrigliaScadenze.h"
#include "documents/ImpostaColonneDettagli.h"
#include "documents/data/DettagliIva.h"
#include "documents/data/ElencoDettagli.h"
#include "documents/frmDettagliIVA.h"
#include "platform/interaction/DialogService.h"
#include "platform/ui/VistaElenco.h"
#include "platform/ui/ControlliFinestra.h"
#include "platform/ui/GestoriProtetti.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QTreeView>
#include <QVBoxLayout>

using documenti::CampoCliente;
using documenti::RigaDettaglio;

// Only the list model is made here, owned by the window. No widget exists until the creaX methods
// run, so every widget member stays unset until then.
FinestraDocumento::FinestraDocumento(const QString &titolo, QWidget *genitore)
    : QWidget(genitore), m_titolo(titolo), m_elenco(new documenti::ElencoDettagli(this))
{
}

// A limit of zero or less leaves the box at QLineEdit's default maximum length. A positive limit
// caps what can be typed or set.
QLineEdit *FinestraDocumento::casella(QWidget *genitore, const QString &nome, int limite)
{
    auto *testo = new QLineEdit(genitore);
    testo->setObjectName(nome);
    if (limite > 0)
        testo->setMaxLength(limite);
    return testo;
}

QComboBox *FinestraDocumento::combo(QWidget *genitore, const QString &nome, bool modificabile, const QStringList &voci)
{
    auto *c = new QComboBox(genitore);
    c->setObjectName(nome);
    c->setEditable(modificabile);
    c->addItems(voci);
    return c;
}

// The minimum width is the pixel advance of the sample text in the field's own font, plus 16
// pixels for frame and margins. For example, a sample that measures 21 px gives a minimum of 37
// px.
void FinestraDocumento::larghezzaPer(QWidget *campo, const QString &campione)
{
    campo->setMinimumWidth(campo->fontMetrics().horizontalAdvance(campione) + 16);
}

// The box is read-only and right-aligned, and wide enough for the largest signed amount in the
// sample: eight integer digits with thousands dots and two decimals.
QLineEdit *FinestraDocumento::casellaImporto(QWidget *genitore, const QString &nome)
{
    QLineEdit *importo = casella(genitore, nome);
    importo->setReadOnly(true);
    importo->setAlignment(Qt::AlignRight);
    larghezzaPer(importo, QStringLiteral("-99.999.999,99"));
    return importo;
}

// Builds the customer group: seven customer boxes, three associated discounts, the associated
// price list, and the destination buttons. Labels go in column 0 and fields span columns 1 to 4.
// The customer name has its label on the row above instead, as the only field without a caption at
// its left. The group is also stored in fraCliente.
QGroupBox *FinestraDocumento::creaBloccoCliente(QWidget *pagina, const QString &etichettaCliente)
{
    fraCliente = new QGroupBox(pagina);
    fraCliente->setObjectName(QStringLiteral("fraCliente"));
    // Only the first box, the one the user types the customer into, is capped at 50 characters.
    // Every box gets this window as event filter, so F3 in any of them reaches eventFilter.
    for (int i = 0; i < 7; ++i) {
        txtCliente[i] = casella(fraCliente, QStringLiteral("txtCliente_%1").arg(i), i == 0 ? 50 : 0);
        txtCliente[i]->setEnabled(i == 0); // shown only, filled by the customer lookup
        txtCliente[i]->installEventFilter(this);
    }
    // Box 3 holds the goods destination. Its tag is the destination id, and it starts at 0, the
    // same id cmdClear_Click sets back.
    txtCliente[3]->setProperty(ProprietaTag, 0);
    // No label of its own: named after what it holds.
    txtCliente[1]->setAccessibleName(QStringLiteral("Ragione sociale (seconda riga)"));
    // The associated discounts and price list are shown only and sized to their longest values:
    // three digits, or two for the list number.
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
    cmdClear->setAccessibleName(QStringLiteral("Azzera destinazione")); // a picture has no caption to read

    // Row 4 holds the destination box across columns 1 and 2, with the two buttons in columns 3
    // and 4. This is why every other field spans four columns.
    auto *g = new QGridLayout(fraCliente);
    g->addWidget(ui::etichetta(etichettaCliente, QStringLiteral("lblCliente_0"),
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
    g->addWidget(ui::etichettaComune(QStringLiteral("Sconti"), QStringLiteral("lblScontoAssociato"),
                                     {txtScontoAssociato[0], txtScontoAssociato[1], txtScontoAssociato[2]}, fraCliente),
                 8, 0);
    g->addLayout(sconti, 8, 1, 1, 4);
    g->setRowStretch(9, 1); // the height to spare goes below the block, not between its lines
    g->setColumnStretch(1, 1);
    // The name box is at least three quarters of the width of its 50-character limit in wide
    // letters, so most names show without scrolling.
    txtCliente[0]->setMinimumWidth(txtCliente[0]->fontMetrics().horizontalAdvance(QString(50, QLatin1Char('M'))) * 3 / 4);

    return fraCliente;
}

// The widgets are made without a layout, so the caller places them in the frame. The exemption
// text is limited to four lines of height, and Tab leaves it instead of inserting a tab character.
void FinestraDocumento::creaCampiEsenzione(QWidget *cornice)
{
    txtEsenzioneIVA = new QPlainTextEdit(cornice);
    txtEsenzioneIVA->setObjectName(QStringLiteral("txtEsenzioneIVA"));
    txtEsenzioneIVA->setTabChangesFocus(true);
    txtEsenzioneIVA->setMaximumHeight(txtEsenzioneIVA->fontMetrics().lineSpacing() * 4);
    lblEsenteIva = new QLabel(cornice);
    lblEsenteIva->setObjectName(QStringLiteral("lblEsenteIva"));
    QFont grassetto = lblEsenteIva->font();
    grassetto.setBold(true);
    lblEsenteIva->setFont(grassetto);
}

// The two caption sets follow the field order of DidascalieRighe, one long and one abbreviated.
// creaCorpo takes either one and uses it for the labels above the line-entry fields.
const FinestraDocumento::DidascalieRighe FinestraDocumento::DidascalieEmissione = {
    "Codice articolo", "Descrizione", "U.M.", "Quantità", "Listino", "Prezzo", "Sconti %", "Prezzo scontato",
    "Totale riga", "Codice IVA"};
const FinestraDocumento::DidascalieRighe FinestraDocumento::DidascalieEditor = {
    "Codice", "Descrizione", "UM.", "Qt.", "Listino", "Prezzo Un.", "Sconti", "Prezzo Sc.", "Totale riga", "Cod. Iva"};

// The page stacks three parts: the entry group, the list of lines (which takes all spare height)
// and the totals group. In the entry grid, labels sit on rows 0 and 2 above their fields on rows 1
// and 3. The three line buttons sit on row 4, pushed right by a stretch.
QWidget *FinestraDocumento::creaCorpo(const DidascalieRighe &didascalie)
{
    auto *pagina = new QWidget;
    fraDettagli = new QGroupBox(pagina);
    fraDettagli->setObjectName(QStringLiteral("fraDettagli"));
    // The article code is capped at 15 characters, and its box is sized for 15 wide letters so a
    // full code shows whole.
    m_campi.txtCodiceArticolo = casella(fraDettagli, QStringLiteral("txtCodiceArticolo"), 15);
    m_campi.impostaIdArticolo(RigaDettaglio::ArticoloDigitato);
    larghezzaPer(m_campi.txtCodiceArticolo, QString(15, QLatin1Char('W')));
    m_campi.txtDescrizione = casella(fraDettagli, QStringLiteral("txtDescrizione"), 250);
    m_campi.cmbUnitaMisura = combo(fraDettagli, QStringLiteral("cmbUnitaMisura"), true);
    modMain::CaricaUnitaMisura(m_campi.cmbUnitaMisura);
    m_campi.cmbUnitaMisura->setCurrentIndex(-1);
    // The quantity takes seven characters, two decimals at most; the price as long an amount as a list
    // price written into it may be.
    m_campi.txtQuantita = nomina(CasellaImporto::importo(fraDettagli, 7), QStringLiteral("txtQuantita"));
    larghezzaPer(m_campi.txtQuantita, QStringLiteral("-999,99"));
    m_campi.cmbListino = combo(fraDettagli, QStringLiteral("cmbListino"), false);
    modFunzioniComuni::CaricaNumeriListini(m_campi.cmbListino);
    m_campi.cmbListino->setCurrentIndex(-1);
    m_campi.txtPrezzo =
        nomina(CasellaImporto::importo(fraDettagli, modFunzioniComuni::ModelloPrezzo), QStringLiteral("txtPrezzo"));
    larghezzaPer(m_campi.txtPrezzo, QStringLiteral("99.999.999,99"));
    // Each discount box accepts whole numbers up to ScontoMassimo and is sized for three digits.
    for (int i = 0; i < 3; ++i) {
        // Up to the whole price, so that a customer's discount of 100 shows whole.
        m_campi.txtSconto[i] =
            nomina(CasellaImporto::numeroIntero(fraDettagli, ScontoMassimo), QStringLiteral("txtSconto_%1").arg(i));
        larghezzaPer(m_campi.txtSconto[i], QStringLiteral("100"));
    }
    m_campi.txtPrezzoScontato = casellaImporto(fraDettagli, QStringLiteral("txtPrezzoScontato"));
    m_campi.txtTotaleRiga = casellaImporto(fraDettagli, QStringLiteral("txtTotaleRiga"));
    m_campi.cmbIva = combo(fraDettagli, QStringLiteral("cmbIva"), false);

    // Every line button is at least as wide as the caption "Aggiorna" needs, whichever caption it
    // shows. The buttons keep their size if a caption changes.
    const char *testi[] = {"Aggiungi", "Modifica", "Elimina"};
    for (int i = 0; i < 3; ++i) {
        cmdDettagli[i] = new QPushButton(QString::fromUtf8(testi[i]), fraDettagli);
        cmdDettagli[i]->setObjectName(QStringLiteral("cmdDettagli_%1").arg(i));
        larghezzaPer(cmdDettagli[i], QStringLiteral("Aggiorna"));
    }

    auto *g = new QGridLayout(fraDettagli);
    // Each label is made against its field in the entry group, so they are tied together through
    // ui::etichetta.
    const auto etichetta = [this](const char *testo, const QString &nome, QWidget *campo) {
        return ui::etichetta(QString::fromUtf8(testo), nome, campo, fraDettagli);
    };
    const DidascalieRighe &d = didascalie;
    g->addWidget(etichetta(d.codice, QStringLiteral("lblCodiceArticolo"), m_campi.txtCodiceArticolo), 0, 0);
    g->addWidget(etichetta(d.descrizione, QStringLiteral("lblDescrizione"), m_campi.txtDescrizione), 0, 1, 1, 6);
    g->addWidget(etichetta(d.unita, QStringLiteral("lblUnitaMisura"), m_campi.cmbUnitaMisura), 0, 7);
    g->addWidget(m_campi.txtCodiceArticolo, 1, 0);
    g->addWidget(m_campi.txtDescrizione, 1, 1, 1, 6);
    g->addWidget(m_campi.cmbUnitaMisura, 1, 7);
    g->addWidget(etichetta(d.quantita, QStringLiteral("lblQuantita"), m_campi.txtQuantita), 2, 0);
    g->addWidget(etichetta(d.listino, QStringLiteral("lblListino"), m_campi.cmbListino), 2, 1);
    g->addWidget(etichetta(d.prezzo, QStringLiteral("lblPrezzo"), m_campi.txtPrezzo), 2, 2);
    g->addWidget(ui::etichettaComune(QString::fromUtf8(d.sconti), QStringLiteral("lblSconto"),
                                     {m_campi.txtSconto[0], m_campi.txtSconto[1], m_campi.txtSconto[2]}, fraDettagli),
                 2, 3);
    g->addWidget(etichetta(d.prezzoScontato, QStringLiteral("lblPrezzoScontato"), m_campi.txtPrezzoScontato), 2, 4);
    g->addWidget(etichetta(d.totaleRiga, QStringLiteral("lblTotaleRiga"), m_campi.txtTotaleRiga), 2, 5);
    g->addWidget(etichetta(d.iva, QStringLiteral("lblIva"), m_campi.cmbIva), 2, 6);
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
    // Column 6, the VAT code, takes the spare width of the entry group.
    g->setColumnStretch(6, 1);

    auto *righe = ui::nuovaVistaElenco(QStringLiteral("lvwDettagli"), m_elenco, pagina);
    righe->setAccessibleName(QStringLiteral("Righe del documento"));
    // A column narrower than its heading ("C.Iva" in 400 twips) or its texts (a quantity with
    // decimals under "Q.") is widened to show them whole; the description takes the room left.
    modFunzioniComuni::AdattaColonneDettagli(righe, documenti::ElencoDettagli::colonne(),
                                             documenti::ElencoDettagli::Descrizione);
    lvwDettagli = righe;
    // The list's minimum width is the sum of its column widths after AdattaColonneDettagli, plus
    // the frame on both sides and a vertical scroll bar. For example, columns of 700 px, a 1 px
    // frame and a 16 px bar give 718 px, so all columns show at once.
    int larghezza = 0;
    for (int c = 0; c < m_elenco->columnCount(); ++c)
        larghezza += lvwDettagli->header()->sectionSize(c);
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
    // Each total has its label on row 0 and its box on row 1. The VAT details button sits on row 1
    // in column 4 with no label, between the VAT amount and the document total. Column 6 stretches
    // and keeps the totals to the left.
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

// Builds the shipping page: notes across the top, the transport means and port side by side, then
// the carrier and the packages. Row 4 stretches, so the groups keep their height at the top of the
// page.
QWidget *FinestraDocumento::creaSpedizione()
{
    auto *pagina = new QWidget;
    fraNote = new QGroupBox(QStringLiteral("Note"), pagina);
    fraNote->setObjectName(QStringLiteral("fraNote"));
    txtNoteGeneriche = new QPlainTextEdit(fraNote);
    txtNoteGeneriche->setObjectName(QStringLiteral("txtNoteGeneriche"));
    txtNoteGeneriche->setTabChangesFocus(true);
    // Notes are limited to 150 characters through modMain::LimitaCaratteri, since a plain text
    // edit has no maximum length of its own.
    modMain::LimitaCaratteri(txtNoteGeneriche, 150);
    (new QVBoxLayout(fraNote))->addWidget(txtNoteGeneriche);

    fraSpedizioneAMezzo = new QGroupBox(QStringLiteral("Spedizione"), pagina);
    fraSpedizioneAMezzo->setObjectName(QStringLiteral("fraSpedizioneAMezzo"));
    cmbSpedizione = combo(fraSpedizioneAMezzo, QStringLiteral("cmbSpedizione"), true,
                          {QStringLiteral("Mittente"), QStringLiteral("Destinatario"), QStringLiteral("Vettore")});
    cmbSpedizione->setEditText(QStringLiteral("Destinatario"));
    // This horizontal layout is the one creaCausaleTrasporto later appends its label and combo to.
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
    // Weight is a free text box capped at 10 characters. The package count only accepts whole
    // numbers up to 99999.
    txtPeso = casella(fraColli, QStringLiteral("txtPeso"), 10);
    larghezzaPer(txtPeso, QStringLiteral("9999999,99"));
    txtColliAspetto = combo(fraColli, QStringLiteral("txtColliAspetto"), true,
                            {QStringLiteral("A vista"), QStringLiteral("Buste"), QStringLiteral("Scatole"),
                             QStringLiteral("Pedane")});
    txtColliAspetto->setEditText(QStringLiteral("A vista"));
    txtColliNumero = nomina(CasellaImporto::numeroIntero(fraColli, 99999), QStringLiteral("txtColliNumero"));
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

// Must run after creaSpedizione, since it places the combo in the shipping group's row after the
// means combo. If that group has no box layout, the combo is still made but not placed.
void FinestraDocumento::creaCausaleTrasporto(const QStringList &voci, bool modificabile)
{
    cmbCausaleTrasporto = combo(fraSpedizioneAMezzo, QStringLiteral("cmbCausaleTrasporto"), modificabile, voci);
    if (auto *spedizione = qobject_cast<QBoxLayout *>(fraSpedizioneAMezzo->layout())) {
        spedizione->addWidget(ui::etichetta(QStringLiteral("Causale trasporto"), QStringLiteral("lblCausaleTrasporto"),
                                            cmbCausaleTrasporto, fraSpedizioneAMezzo));
        spedizione->addWidget(cmbCausaleTrasporto, 1);
    }
}

// The schedule grid takes all the height. The recalculate button sits under it on the right, with
// R as its mnemonic.
QWidget *FinestraDocumento::creaScadenzario()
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

// Needs creaCorpo first: the controller gets the entry fields, the three line buttons, the list
// view and the list model made there. It also gets the window itself as parent and twice more by
// reference. The line captions come from testi.
void FinestraDocumento::creaControlloreRighe(const documenti::TestiRighe &testi)
{
    m_righe = new documenti::ControlloreRighe(this, *this, *this, m_campi, cmdDettagli, lvwDettagli, *m_elenco, testi);
}

// The buttons belong to the window, but the layout returned is not attached. The caller must add
// it, and it is right-aligned by the leading stretch.
QBoxLayout *FinestraDocumento::creaComandi(const std::array<const char *, 3> &didascalie)
{
    auto *pulsanti = new QHBoxLayout;
    pulsanti->addStretch();
    for (int i = 0; i < 3; ++i) {
        cmdDocumento[i] = new QPushButton(QString::fromUtf8(didascalie[i]), this);
        cmdDocumento[i]->setObjectName(QStringLiteral("cmdDocumento_%1").arg(i));
        pulsanti->addWidget(cmdDocumento[i]);
    }
    return pulsanti;
}

// The entry widgets in the order they are laid out: row 3 left to right after the row 1 fields,
// then the three line buttons and the list.
std::vector<QWidget *> FinestraDocumento::campiRigheInOrdine() const
{
    return {m_campi.txtCodiceArticolo, m_campi.txtDescrizione,    m_campi.cmbUnitaMisura, m_campi.txtQuantita,
            m_campi.cmbListino,        m_campi.txtPrezzo,         m_campi.txtSconto[0],   m_campi.txtSconto[1],
            m_campi.txtSconto[2],      m_campi.txtPrezzoScontato, m_campi.txtTotaleRiga,  m_campi.cmbIva,
            cmdDettagli[0],            cmdDettagli[1],            cmdDettagli[2],         lvwDettagli};
}

// Must run after creaBloccoCliente and creaCorpo, which make the three buttons it connects.
// ui::collega gets each handler's name along with the handler.
void FinestraDocumento::collegaBlocchi()
{
    ui::collega(cmdDestinazioneMerce, &QPushButton::clicked, this, &FinestraDocumento::cmdDestinazioneMerce_Click,
                QStringLiteral("cmdDestinazioneMerce_Click"));
    ui::collega(cmdClear, &QPushButton::clicked, this, &FinestraDocumento::cmdClear_Click, QStringLiteral("cmdClear_Click"));
    ui::collega(cmdDettagliIVA, &QPushButton::clicked, this, &FinestraDocumento::cmdDettagliIVA_Click,
                QStringLiteral("cmdDettagliIVA_Click"));
}

// An id from 1 to the number of lists selects that entry. Any other id becomes 0 and clears the
// selection. For example, with five lists an id of 3 selects index 2, and an id of 7 is stored as
// 0 and sets index -1.
void FinestraDocumento::impostaIdListino(int id)
{
    m_idListino = id >= 1 && id <= m_campi.cmbListino->count() ? id : 0;
    m_campi.cmbListino->setCurrentIndex(m_idListino - 1);
}

// A destination can only be picked for a known customer (an id above 0). The selection form
// reports the choice back to this window. Without a customer, an information message uses the
// window's title.
void FinestraDocumento::cmdDestinazioneMerce_Click()
{
    if (m_idCliente > 0) {
        frmSelezioneDestinazione::Seleziona(this, m_idCliente, this);
        return;
    }
    ui::messaggio(destinazioneSenzaCliente(), ui::Icona::Informazione, m_titolo, ui::Pulsanti::Ok, this);
}

// Clearing sets the destination text to "IDEM" and its id to 0.
void FinestraDocumento::cmdClear_Click()
{
    ImpostaDestinazione(QStringLiteral("IDEM"), 0);
}

// The text is what the box shows, and the id is kept in the box's tag property.
void FinestraDocumento::ImpostaDestinazione(const QString &Destinazione, qint32 IDDestinazione)
{
    txtCliente[3]->setText(Destinazione);
    txtCliente[3]->setProperty(ProprietaTag, IDDestinazione);
}

// CampoCliente values up to CodiceFiscale are used directly as indices into the seven customer
// boxes, so their order must match those boxes. Other values are read through the switch, and any
// value not listed gives an empty string.
QString FinestraDocumento::testoCliente(CampoCliente campo) const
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

// Uses the same split as testoCliente. The seven boxes are set by index, and the other fields
// through the switch. A value not listed changes nothing.
void FinestraDocumento::impostaTestoCliente(CampoCliente campo, const QString &testo)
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

// Only the seven customer boxes carry a tag; for any other field the call does nothing.
void FinestraDocumento::impostaTagCliente(CampoCliente campo, qint64 tag)
{
    const int indice = static_cast<int>(campo);
    if (indice <= static_cast<int>(CampoCliente::CodiceFiscale))
        txtCliente[indice]->setProperty(ProprietaTag, tag);
}

// Focus can only go to one of the seven customer boxes; for any other field nothing happens.
void FinestraDocumento::attivaCliente(CampoCliente campo)
{
    const int indice = static_cast<int>(campo);
    if (indice <= static_cast<int>(CampoCliente::CodiceFiscale))
        txtCliente[indice]->setFocus();
}

// The payment terms are only stored, as description and code, and no widget shows them here.
void FinestraDocumento::impostaModalitaPagamento(const QString &descrizione, const QString &codice)
{
    ModalitaPagamento1 = descrizione;
    ModalitaPagamentoCod1 = codice;
}

bool FinestraDocumento::eventFilter(QObject *oggetto, QEvent *evento)
{
    // F3 is checked once per event, before the loop looks for the box it came to.
    const bool f3 = evento->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(evento)->key() == Qt::Key_F3;
    for (QLineEdit *cliente : txtCliente) {
        // F3 in any customer box starts the customer search through ui::gestisci. True is returned
        // so the box does not also take the key. Every other event, and F3 elsewhere, goes on to
        // QWidget.
        if (oggetto == cliente && f3) {
            ui::gestisci(this, QStringLiteral("txtCliente_KeyDown"), [this] {
                qint32 id = 0;
                modFunzioniComuni::CercaCliente(*this, 1, id);
            });
            return true;
        }
    }
    return QWidget::eventFilter(oggetto, evento);
}

// Recomputes m_calcoli over every row of the list, then writes each total formatted as an amount.
// The count of valid rows is stored in NumeroRigheDocumento and shown, so it must be called after
// any change to the rows.
void FinestraDocumento::AggiornaTotali()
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
void FinestraDocumento::cmdDettagliIVA_Click()
{
    // The dialog text is built from m_calcoli as left by the last AggiornaTotali, so the dialog
    // shows the groups of that call.
    frmDettagliIVA::Mostra(documenti::TestoDettagliIva(m_calcoli), this);
}

