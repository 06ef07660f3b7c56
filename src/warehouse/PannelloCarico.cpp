/*
 * Builds the body the two load windows share and hands its line controls to
 * ControlloreRigheMagazzino. The constructor lays out four blocks top to bottom: the header grid,
 * the "fraDettagli" group with the line fields and buttons, the list over an
 * ElencoDettagliMagazzino, and the totals row with an empty command layout. The line controller is
 * created only after every control exists, because it receives the filled ControlliCarico.
 * carico() reads the header texts, the controller's supplier and the list's lines, and
 * tastieraAlCampoDaCorreggere() runs the load checks on that same snapshot to decide which box
 * gets the keyboard.
 */
#include "warehouse/PannelloCarico.h"

#include "articles/data/PrezziArticolo.h"
#include "core/CasellaData.h"
#include "core/CasellaImporto.h"
#include "core/data/modFunzioniComuni.h"
#include "platform/ui/ControlliFinestra.h"
#include "platform/ui/FuocoAlRifiutato.h"
#include "platform/ui/VistaElenco.h"
#include "warehouse/data/ElencoDettagliMagazzino.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <limits>

namespace magazzino {

namespace {

// A plain line edit with an object name; with `limite` 0 or below no maximum length is set, so
// Qt's default applies.
QLineEdit *casella(QWidget *genitore, const QString &nome, int limite = 0)
{
    auto *testo = new QLineEdit(genitore);
    testo->setObjectName(nome);
    if (limite > 0)
        testo->setMaxLength(limite);
    return testo;
}

// A value box (a date, an amount, a whole number) named `nome`.
template <class Casella>
Casella *nomina(Casella *casella, const QString &nome)
{
    casella->setObjectName(nome);
    return casella;
}

// The minimum width is the pixel advance of `campione` in the field's own current font, plus 16
// pixels for the frame and inner margins, so a change of font must come before this call.
void larghezzaPer(QWidget *campo, const QString &campione)
{
    campo->setMinimumWidth(campo->fontMetrics().horizontalAdvance(campione) + 16);
}

// Computed, shown only: locked, out of the Tab order, on the light orange of computed fields.
QLineEdit *casellaCalcolata(QWidget *genitore, const QString &nome)
{
    QLineEdit *campo = casella(genitore, nome);
    campo->setReadOnly(true);
    campo->setFocusPolicy(Qt::NoFocus);
    campo->setAlignment(Qt::AlignRight);
    campo->setStyleSheet(QStringLiteral("QLineEdit { background-color: #FFE0C0; }"));
    campo->setProperty("evidenziaCampo", false);
    // Sized for the widest amount expected, a negative one with thousands separators.
    larghezzaPer(campo, QStringLiteral("-99.999.999,99"));
    return campo;
}

} // namespace

// The list model is created in the initializer with the panel as parent, so it exists before the
// list view is built over it further down.
PannelloCarico::PannelloCarico(QWidget *finestra) : QWidget(finestra), m_elenco(new ElencoDettagliMagazzino(this))
{
    // Takes a UTF-8 literal, so that labels such as "Quantità" and "Totale importo €" keep their
    // accented and euro characters.
    const auto etichetta = [](const char *testo, const QString &nome, QWidget *campo, QWidget *genitore) {
        return ui::etichetta(QString::fromUtf8(testo), nome, campo, genitore);
    };

    // Dates typed as in every date box; a text date box may be left empty, which the load's checks
    // refuse.
    txtDataOperazione = nomina(new CasellaData(CasellaData::Genere::Testo, this), QStringLiteral("txtDataOperazione"));
    QFont grassetto = txtDataOperazione->font();
    grassetto.setBold(true);
    txtDataOperazione->setFont(grassetto);
    // Measured after the bold font is set, so the width fits the bold digits.
    larghezzaPer(txtDataOperazione, QStringLiteral("00/00/00000"));
    txtFornitore = casella(this, QStringLiteral("txtFornitore"), 50);
    // Starts at 0: no supplier chosen yet.
    txtFornitore->setProperty("Tag", 0);
    // The supplier's number as every whole-number box takes one: digits only, up to a 32-bit number.
    txtNumeroDocumento = nomina(CasellaImporto::numeroIntero(this, std::numeric_limits<qint32>::max()),
                                QStringLiteral("txtNumeroDocumento"));
    txtDataDocumento = nomina(new CasellaData(CasellaData::Genere::Testo, this), QStringLiteral("txtDataDocumento"));
    larghezzaPer(txtDataDocumento, QStringLiteral("00/00/00000"));
    auto *testata = new QGridLayout;
    testata->addWidget(etichetta("Data Operazione", QStringLiteral("lblDataOperazione"), txtDataOperazione, this), 0, 0);
    testata->addWidget(txtDataOperazione, 0, 1);
    testata->addWidget(etichetta("Fornitore", QStringLiteral("lblFornitore"), txtFornitore, this), 1, 0);
    testata->addWidget(txtFornitore, 1, 1, 1, 3);
    testata->addWidget(etichetta("Numero Documento", QStringLiteral("lblNumeroDocumento"), txtNumeroDocumento, this), 2, 0);
    testata->addWidget(txtNumeroDocumento, 2, 1);
    testata->addWidget(etichetta("Data Documento", QStringLiteral("lblDataDocumento"), txtDataDocumento, this), 2, 2);
    testata->addWidget(txtDataDocumento, 2, 3);
    testata->setColumnStretch(4, 1);

    fraDettagli = new QGroupBox(this);
    fraDettagli->setObjectName(QStringLiteral("fraDettagli"));
    // The header's supplier box is also the line controller's supplier field, so the F3 supplier
    // search and the line checks work on the box shown in the header.
    c.txtFornitore = txtFornitore;
    c.txtCodiceArticolo = casella(fraDettagli, QStringLiteral("txtCodiceArticolo"), 15);
    c.txtCodiceArticolo->setToolTip(QStringLiteral("F3 = Ricerca | *** = Descrizione libera"));
    // Fifteen of a wide letter, to match the 15-character limit, so any full code stays visible.
    larghezzaPer(c.txtCodiceArticolo, QString(15, QLatin1Char('W')));
    c.txtDescrizione = casella(fraDettagli, QStringLiteral("txtDescrizione"), 250);
    // The quantity takes seven characters and two decimals; the price as long an amount as a stored
    // price or an article's cost written into it may be, so that it is never cut.
    c.txtQuantita = nomina(CasellaImporto::importo(fraDettagli, 7), QStringLiteral("txtQuantita"));
    c.txtQuantita->setAlignment(Qt::AlignRight);
    larghezzaPer(c.txtQuantita, QStringLiteral("-999,99"));
    c.txtPrezzo = nomina(CasellaImporto::importo(fraDettagli, modFunzioniComuni::ModelloPrezzo), QStringLiteral("txtPrezzo"));
    c.txtPrezzo->setAlignment(Qt::AlignRight);
    larghezzaPer(c.txtPrezzo, QStringLiteral("99.999.999,99"));
    // Three discount boxes named "txtSconto_0" to "txtSconto_2", each a whole number from 0 to 99.
    for (int i = 0; i < 3; ++i) {
        QLineEdit *sconto = nomina(CasellaImporto::numeroIntero(fraDettagli, 99), QStringLiteral("txtSconto_%1").arg(i));
        sconto->setAlignment(Qt::AlignRight);
        larghezzaPer(sconto, QStringLiteral("99"));
        c.txtSconto[std::size_t(i)] = sconto;
    }
    c.txtPrezzoScontato = casellaCalcolata(fraDettagli, QStringLiteral("txtPrezzoScontato"));
    c.txtTotaleRiga = casellaCalcolata(fraDettagli, QStringLiteral("txtTotaleRiga"));
    // The three texts are the ones in insert mode; each button is sized for "Aggiorna", the
    // longest text it may show, so the layout does not shift when the controller relabels it.
    const char *testi[] = {"Aggiungi", "Modifica", "Elimina"};
    for (int i = 0; i < 3; ++i) {
        auto *pulsante = new QPushButton(QString::fromUtf8(testi[i]), fraDettagli);
        pulsante->setObjectName(QStringLiteral("cmdDettagli_%1").arg(i));
        larghezzaPer(pulsante, QStringLiteral("Aggiorna"));
        c.cmdDettagli[std::size_t(i)] = pulsante;
    }
    // Row 0 holds the labels of code and description, row 1 their fields, row 2 the remaining
    // labels, row 3 their fields; the buttons fill column 5 across all four rows, and column 4
    // (line total) takes the spare width.
    auto *g = new QGridLayout(fraDettagli);
    g->addWidget(etichetta("Codice", QStringLiteral("lblCodiceArticolo"), c.txtCodiceArticolo, fraDettagli), 0, 0);
    g->addWidget(etichetta("Descrizione", QStringLiteral("lblDescrizione"), c.txtDescrizione, fraDettagli), 0, 1, 1, 4);
    g->addWidget(c.txtCodiceArticolo, 1, 0);
    g->addWidget(c.txtDescrizione, 1, 1, 1, 4);
    g->addWidget(etichetta("Quantità", QStringLiteral("lblQuantita"), c.txtQuantita, fraDettagli), 2, 0);
    g->addWidget(etichetta("Prezzo Unitario", QStringLiteral("lblPrezzo"), c.txtPrezzo, fraDettagli), 2, 1);
    // One shared "Sconti" label stands over the three discount boxes.
    g->addWidget(ui::etichettaComune(QStringLiteral("Sconti"), QStringLiteral("lblSconto"),
                                     {c.txtSconto[0], c.txtSconto[1], c.txtSconto[2]}, fraDettagli),
                 2, 2);
    g->addWidget(etichetta("Prezzo Scontato", QStringLiteral("lblPrezzoScontato"), c.txtPrezzoScontato, fraDettagli), 2, 3);
    g->addWidget(etichetta("Totale riga", QStringLiteral("lblTotaleRiga"), c.txtTotaleRiga, fraDettagli), 2, 4);
    g->addWidget(c.txtQuantita, 3, 0);
    g->addWidget(c.txtPrezzo, 3, 1);
    auto *sconti = new QHBoxLayout;
    for (QLineEdit *sconto : c.txtSconto)
        sconti->addWidget(sconto);
    g->addLayout(sconti, 3, 2);
    g->addWidget(c.txtPrezzoScontato, 3, 3);
    g->addWidget(c.txtTotaleRiga, 3, 4);
    auto *pulsanti = new QVBoxLayout;
    for (QPushButton *pulsante : c.cmdDettagli)
        pulsanti->addWidget(pulsante);
    g->addLayout(pulsanti, 0, 5, 4, 1);
    g->setColumnStretch(4, 1);

    // The view shows the lines held by m_elenco; ImpostaColonneMagazzino then fixes its nine
    // column widths.
    auto *lvwDettagli = ui::nuovaVistaElenco(QStringLiteral("lvwDettagli"), m_elenco, this);
    ImpostaColonneMagazzino(lvwDettagli);
    c.lvwDettagli = lvwDettagli;

    c.txtNumeroRighe = casellaCalcolata(this, QStringLiteral("txtNumeroRighe"));
    c.txtTotaleImportoRigheDocumento = casellaCalcolata(this, QStringLiteral("txtTotaleImportoRigheDocumento"));
    c.txtTotaleImportoImponibile = casellaCalcolata(this, QStringLiteral("txtTotaleImportoImponibile"));
    auto *totali = new QGridLayout;
    // Each total has its label in row 0 and its box in row 1 of the same column.
    const auto totale = [&](int colonna, const char *testo, const QString &nome, QWidget *campo) {
        totali->addWidget(etichetta(testo, nome, campo, this), 0, colonna);
        totali->addWidget(campo, 1, colonna);
    };
    totale(0, "N.righe", QStringLiteral("lblNumeroRighe"), c.txtNumeroRighe);
    totale(1, "Totale importo €", QStringLiteral("lblTotaleImportoRigheDocumento"), c.txtTotaleImportoRigheDocumento);
    totale(2, "Imponibile IVA €", QStringLiteral("lblTotaleImportoImponibile"), c.txtTotaleImportoImponibile);
    // The stretching column 3 pushes the command layout in column 4 to the right edge, beside the
    // totals.
    totali->setColumnStretch(3, 1);
    // Left empty here; each window fills it through comandi().
    m_comandi = new QHBoxLayout;
    totali->addLayout(m_comandi, 1, 4);

    auto *layout = new QVBoxLayout(this);
    // No margins of its own, so the body sits flush inside the window's layout.
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(testata);
    layout->addWidget(fraDettagli);
    layout->addWidget(c.lvwDettagli, 1);
    layout->addLayout(totali);

    // ControlliCarico is copied into the controller, so every pointer in `c` must be set before
    // this line.
    m_righe = new ControlloreRigheMagazzino(finestra, c, *m_elenco);
    // Shows the count and totals for the list as it stands, empty at this point.
    m_righe->AggiornaTotali();
}

// Header fields, then line fields, discounts, the three buttons and the list; the computed boxes
// are left out and take no focus anyway.
std::vector<QWidget *> PannelloCarico::ordine() const
{
    return {txtDataOperazione, txtFornitore, txtNumeroDocumento, txtDataDocumento, c.txtCodiceArticolo,
            c.txtDescrizione, c.txtQuantita, c.txtPrezzo, c.txtSconto[0], c.txtSconto[1], c.txtSconto[2],
            c.cmdDettagli[0], c.cmdDettagli[1], c.cmdDettagli[2], c.lvwDettagli};
}

// The texts are taken as typed, with no parsing; the supplier comes from the controller's current
// value, and the lines are those the list holds now.
CaricoDaRegistrare PannelloCarico::carico() const
{
    CaricoDaRegistrare carico;
    carico.numero = txtNumeroDocumento->text();
    carico.dataDocumento = txtDataDocumento->text();
    carico.dataOperazione = txtDataOperazione->text();
    carico.idFornitore = m_righe->IDFornitore();
    carico.righe = m_elenco->righe();
    return carico;
}

void PannelloCarico::tastieraAlCampoDaCorreggere()
{
    // The checks run again on a fresh carico(), so the box chosen is the first that fails right
    // now; a load with no article line sends the keyboard to the article code so a line can be
    // added, and Nessuno leaves the focus where it is.
    switch (CampoDaCorreggere(carico())) {
    case CampoCarico::Fornitore: ui::tastieraAlCampo(txtFornitore); break;
    case CampoCarico::Numero: ui::tastieraAlCampo(txtNumeroDocumento); break;
    case CampoCarico::DataDocumento: ui::tastieraAlCampo(txtDataDocumento); break;
    case CampoCarico::DataOperazione: ui::tastieraAlCampo(txtDataOperazione); break;
    case CampoCarico::Righe: ui::tastieraAlCampo(c.txtCodiceArticolo); break;
    case CampoCarico::Nessuno: break;
    }
}

} // namespace magazzino
