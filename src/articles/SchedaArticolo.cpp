/*
 * Builds an article card in three tabs (parameters, price lists, picture) and moves data between
 * its boxes and a clsArticolo. The fields live in txtArticolo, indexed by field number. Note is a
 * QPlainTextEdit and every other field a QLineEdit, so testo and impostaTesto pick the access by
 * type. m_modo sets object names, adds the clear-picture button, and changes where focus goes on
 * insert and how the unit is capitalised on change. AssegnaDescrittivi and AssegnaMagazzino read
 * the boxes and can throw on an unreadable number or a missing VAT code; MostraArticolo writes the
 * other way. One event filter reformats the price boxes when they are left and lays out the
 * picture viewer on resize.
 */
#include "articles/SchedaArticolo.h"

#include "articles/data/clsArticolo.h"
#include "core/CaricaCombo.h"
#include "core/CasellaImporto.h"
#include "core/FiltroTastiCampo.h"
#include "core/FunzioniFinestra.h"
#include "core/data/SelezioneFile.h"
#include "core/data/modFunzioniComuni.h"
#include "platform/Errore.h"
#include "platform/FileImmagine.h"
#include "platform/ui/ControlliFinestra.h"
#include "platform/interaction/DialogService.h"
#include "platform/ui/GestoriProtetti.h"
#include "platform/ui/Twips.h"

#include <QComboBox>
#include <QEvent>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <limits>
#include <map>

using modValidazioneCampi_Caratteri::TipoFiltro;

namespace {

// The text a stock date box shows before any movement; InizializzaCampiMagazzino writes it.
const QString NessunaData = QStringLiteral("00/00/0000");
// A zero amount with a decimal comma; stock figures start from it, and an emptied price box gets
// it back.
const QString ZeroImporto = QStringLiteral("0,00");

// The stock panels are light blue (&HFFC0C0).
const QColor ColoreMagazzino(192, 192, 255);

// Indexed by field number. Trimmed, a label also names the box in the type-mismatch error, which
// drops Giacenza's trailing blank.
const char *const Etichette[SchedaArticolo::NumeroCampi] = {
    "Codice articolo",      "Codice fornitore",    "Codice a barre",       "Descrizione principale",
    "Descrizione secondaria", "Note importanti",    "Quantità Minima",      "Data Primo Carico",
    "Data Ultimo Carico",   "Q.tà Totale Carico",  "Valore Totale Carico", "Data Ultimo Scarico",
    "Q.tà Totale Scarico",  "Valore Totale Scarico", "Costo Medio",        "Costo Ultimo",
    "Giacenza "};

// Entry limits of the boxes; 0 for none.
constexpr int Limiti[SchedaArticolo::NumeroCampi] = {15, 50, 25, 40, 50, 255, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};

// Every field numbered at or after Carico is a figure and is right-aligned, except
// DataUltimoScarico, which is a date.
bool eCifraADestra(int campo)
{
    return campo >= SchedaArticolo::Carico && campo != SchedaArticolo::DataUltimoScarico;
}

// A box's number as the regional conversion reads it: empty counts as 0; anything else that is not a
// number, or one out of range, is 13 naming the box.
Valuta leggiValore(const SchedaArticolo &scheda, int campo)
{
    const QString testo = scheda.testo(campo);
    // Blank or whitespace-only text reads as a zero amount instead of an error.
    if (testo.trimmed().isEmpty())
        return {};
    const auto valore = modFunzioniComuni::LeggiImporto(testo);
    // The error carries the box's trimmed label and the text as typed, so the message can say
    // which box failed.
    if (!valore)
        throw modFunzioniComuni::TipoNonCorrispondente(QString::fromUtf8(Etichette[campo]).trimmed(), testo);
    return *valore;
}

// The same for a box read as a double, as typed: not rounded to an amount's four decimals.
double leggiNumero(const SchedaArticolo &scheda, int campo)
{
    const QString testo = scheda.testo(campo);
    if (testo.trimmed().isEmpty())
        return 0;
    // Parsed as a plain number, so a quantity keeps every decimal typed.
    const auto numero = importi::LeggiNumero(testo);
    if (!numero)
        throw modFunzioniComuni::TipoNonCorrispondente(QString::fromUtf8(Etichette[campo]).trimmed(), testo);
    return *numero;
}

// The width a price box needs to show the longest amount whole, with the cursor after it.
int larghezzaPrezzo(const QLineEdit *prezzo)
{
    // The widest text uses the most negative amount: its minus sign plus the most digits any
    // stored amount can have.
    const QString piuLungo = modFunzioniComuni::FormattaConModello(
        Valuta::daDecimillesimi(std::numeric_limits<qint64>::min()), modFunzioniComuni::ModelloPrezzo);
    const QMargins margini = prezzo->textMargins() + prezzo->contentsMargins();
    const int margineInterno = 2; // the box's own margin at each side of its text
    const int cursore = 2;
    const int testo =
        prezzo->fontMetrics().horizontalAdvance(piuLungo) + 2 * margineInterno + cursore + margini.left() + margini.right();
    QStyleOptionFrame opzioni;
    opzioni.initFrom(prezzo);
    opzioni.lineWidth = prezzo->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opzioni, prezzo);
    // sizeFromContents adds the style's frame to the text width, so the result is the whole box
    // width, not just its text area.
    return prezzo->style()->sizeFromContents(QStyle::CT_LineEdit, &opzioni, QSize(testo, prezzo->sizeHint().height()), prezzo)
        .width();
}

QGroupBox *cornice(const QString &nome, const QString &titolo, QWidget *genitore)
{
    auto *frame = new QGroupBox(titolo, genitore);
    frame->setObjectName(nome);
    return frame;
}

QLabel *segnoObbligatorio(QWidget *genitore)
{
    // A red "#" marks the fields that VerificaRiempimentoCampiEssenziali requires.
    auto *segno = new QLabel(QStringLiteral("#"), genitore);
    QPalette colori = segno->palette();
    colori.setColor(QPalette::WindowText, Qt::red);
    segno->setPalette(colori);
    return segno;
}

} // namespace

// Builds the three pages, links the tab change to SSTabSezioni_Click, then sets the tab order.
// cmdClearPicture exists only in change mode, so it joins the order only when it was created.
SchedaArticolo::SchedaArticolo(Modo modo, QWidget *genitore) : QWidget(genitore), m_modo(modo)
{
    setObjectName(QStringLiteral("SchedaArticolo"));
    SSTabSezioni = new QTabWidget(this);
    SSTabSezioni->setObjectName(QStringLiteral("SSTabSezioni"));
    SSTabSezioni->addTab(creaParametri(), QStringLiteral("Parametri"));
    SSTabSezioni->addTab(creaListini(), QStringLiteral("Listini"));
    SSTabSezioni->addTab(creaImmagine(), QStringLiteral("Immagine"));
    connect(SSTabSezioni, &QTabWidget::currentChanged, this, [this] { SSTabSezioni_Click(); });
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(SSTabSezioni);

    // the order of the fields, tab by tab
    std::vector<QWidget *> ordine(txtArticolo.begin(), txtArticolo.begin() + QuantitaMinima);
    ordine.insert(ordine.end(), {cboUnitaDiMisura, cboCodiciIVA, txtArticolo[QuantitaMinima]});
    ordine.insert(ordine.end(), txtEuro.begin(), txtEuro.end());
    ordine.push_back(cmdImmagine);
    if (cmdClearPicture)
        ordine.push_back(cmdClearPicture);
    ui::ordineTab(ordine);
}

QWidget *SchedaArticolo::creaParametri()
{
    auto *pagina = new QWidget;
    const bool variazione = m_modo == Modo::Variazione;
    // Object names depend on the mode. In change mode the codes frame's title tells the user that
    // F3 searches.
    fraCodici = cornice(variazione ? QStringLiteral("fraCodiciArticolo") : QStringLiteral("Frame1"),
                        variazione ? QStringLiteral("Premi F3 per la Ricerca") : QString(), pagina);
    fraDescrizioni = cornice(variazione ? QStringLiteral("fraDescrizioni") : QStringLiteral("Frame2"), {}, pagina);
    fraUnitaMisura = cornice(variazione ? QStringLiteral("fraUnitaMisura") : QStringLiteral("Frame3"), {}, pagina);
    Frame4 = cornice(QStringLiteral("Frame4"), {}, pagina);
    Frame7 = cornice(QStringLiteral("Frame7"), {}, pagina);
    Frame8 = cornice(QStringLiteral("Frame8"), {}, pagina);
    // The three stock frames are tinted, filled with their background, and disabled.
    for (QGroupBox *magazzino : {Frame4, Frame7, Frame8}) {
        QPalette colori = magazzino->palette();
        colori.setColor(QPalette::Window, ColoreMagazzino);
        // The frames stay disabled (display only), but their figures read as a read-only box's.
        for (const auto ruolo : {QPalette::Text, QPalette::WindowText, QPalette::Base})
            colori.setColor(QPalette::Disabled, ruolo, colori.color(QPalette::Active, ruolo));
        magazzino->setPalette(colori);
        magazzino->setAutoFillBackground(true);
        magazzino->setEnabled(false);
    }

    // The frame of each field, by field number: three codes, three descriptions with the notes,
    // the minimum quantity, then four, three and three stock figures. It must follow the field
    // enumeration.
    QGroupBox *cornicePerCampo[NumeroCampi] = {fraCodici,      fraCodici, fraCodici, fraDescrizioni, fraDescrizioni,
                                               fraDescrizioni, fraUnitaMisura, Frame4, Frame4, Frame4,
                                               Frame4,         Frame7,    Frame7,    Frame7, Frame8,
                                               Frame8,         Frame8};
    std::map<QGroupBox *, QFormLayout *> moduli;
    for (QGroupBox *frame : {fraCodici, fraDescrizioni, fraUnitaMisura, Frame4, Frame7, Frame8})
        moduli[frame] = new QFormLayout(frame);

    for (int campo = 0; campo < NumeroCampi; ++campo) {
        QGroupBox *frame = cornicePerCampo[campo];
        QWidget *casella;
        // Notes are a multi-line box in red. A plain-text edit has no length limit of its own, so
        // LimitaCaratteri applies the 255. Tab moves focus instead of typing a tab.
        if (campo == Note) {
            auto *note = new QPlainTextEdit(frame);
            note->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
            note->setTabChangesFocus(true);
            note->setFixedHeight(ui::twipInPixelY(900));
            QPalette colori = note->palette();
            colori.setColor(QPalette::Text, Qt::red);
            note->setPalette(colori);
            modMain::LimitaCaratteri(note, Limiti[campo]);
            casella = note;
        } else {
            auto *riga = new QLineEdit(frame);
            // A limit of 0 skips setMaxLength, so the box keeps the line edit's default limit.
            if (Limiti[campo] > 0)
                riga->setMaxLength(Limiti[campo]);
            if (eCifraADestra(campo))
                riga->setAlignment(Qt::AlignRight);
            casella = riga;
        }
        // Object names carry the field number, as do the labels below.
        casella->setObjectName(QStringLiteral("txtArticolo_%1").arg(campo));
        txtArticolo[std::size_t(campo)] = casella;

        QLabel *etichetta =
            ui::etichetta(QString::fromUtf8(Etichette[campo]), QStringLiteral("lblArticolo_%1").arg(campo), casella, frame);
        if (campo == CodiceMagazzino || campo == DescrizionePrincipale) {
            auto *conSegno = new QHBoxLayout;
            conSegno->addWidget(casella);
            conSegno->addWidget(segnoObbligatorio(frame));
            moduli[frame]->addRow(etichetta, conSegno);
        } else {
            moduli[frame]->addRow(etichetta, casella);
        }
        // Added while handling Note, before QuantitaMinima's row is built, so the unit frame reads
        // unit, VAT code, then minimum quantity.
        if (campo == Note) {
            cboUnitaDiMisura = new QComboBox(fraUnitaMisura);
            cboUnitaDiMisura->setObjectName(QStringLiteral("cboUnitaDiMisura"));
            cboUnitaDiMisura->setEditable(true);
            cboCodiciIVA = new QComboBox(fraUnitaMisura);
            cboCodiciIVA->setObjectName(QStringLiteral("cboCodiciIVA"));
            for (auto [testo, combo] : {std::pair{"Un. misura", cboUnitaDiMisura}, {"Codice IVA", cboCodiciIVA}}) {
                // The label's name is "lbl" plus the combo's name without its first three
                // characters, e.g. lblUnitaDiMisura.
                const QString nome = QStringLiteral("lbl") + combo->objectName().mid(3);
                moduli[fraUnitaMisura]->addRow(ui::etichetta(QString::fromLatin1(testo), nome, combo, fraUnitaMisura), combo);
            }
        }
    }
    // the article code: typed letters in capitals, and nothing a code cannot hold, in both cards
    FiltroTastiCampo::applica(txtArticolo[CodiceMagazzino], TipoFiltro::Codice, true);

    auto *intestazione = new QLabel(QStringLiteral("N U M E R I C A   A R T I C O L O"), pagina);
    intestazione->setAlignment(Qt::AlignCenter);
    QFont grassetto = intestazione->font();
    grassetto.setBold(true);
    intestazione->setFont(grassetto);

    auto *griglia = new QGridLayout(pagina);
    griglia->addWidget(intestazione, 0, 0, 1, 3);
    griglia->addWidget(fraCodici, 1, 0);
    griglia->addWidget(fraDescrizioni, 1, 1, 1, 2);
    griglia->addWidget(fraUnitaMisura, 2, 0);
    griglia->addWidget(Frame4, 2, 1);
    griglia->addWidget(Frame7, 2, 2);
    griglia->addWidget(Frame8, 3, 2);
    // The empty row 4 takes the spare height, keeping the frames at the top of the page.
    griglia->setRowStretch(4, 1);
    return pagina;
}

QWidget *SchedaArticolo::creaListini()
{
    auto *pagina = new QWidget;
    fraListino = cornice(m_modo == Modo::Variazione ? QStringLiteral("fraListino") : QStringLiteral("Frame5"), {}, pagina);
    auto *griglia = new QGridLayout(fraListino);
    // The headings sit in row 0, so price list i takes row i + 1.
    const char *intestazioni[] = {"Lis.", "Prezzo €", "Descrizione listino"};
    for (int colonna = 0; colonna < 3; ++colonna)
        griglia->addWidget(new QLabel(QString::fromUtf8(intestazioni[colonna]), fraListino), 0, colonna);
    for (int i = 0; i < modFunzioniComuni::NumeroListini; ++i) {
        // any price the column holds fits the box and is shown whole
        auto *prezzo = CasellaImporto::importo(fraListino, modFunzioniComuni::ModelloPrezzo);
        prezzo->setObjectName(QStringLiteral("txtEuro_%1").arg(i));
        prezzo->setAlignment(Qt::AlignRight);
        // At least 1500 twips, and wider when the font needs more to show the longest amount.
        prezzo->setFixedWidth(std::max(ui::twipInPixelX(1500), larghezzaPrezzo(prezzo)));
        // Filtered so that leaving the box reformats it through txtEuro_LostFocus.
        prezzo->installEventFilter(this);
        txtEuro[std::size_t(i)] = prezzo;
        QLabel *numero = ui::etichetta(QString::number(i + 1), QStringLiteral("lblListino_%1").arg(i), prezzo, fraListino);
        // Its label is the list's number alone: the messages name the box in full.
        prezzo->setAccessibleName(modFunzioniComuni::NomePrezzo(i));
        auto *nome = new QLabel(fraListino);
        nome->setObjectName(QStringLiteral("lblDescrizioneListini_%1").arg(i));
        lblDescrizioneListini[std::size_t(i)] = nome;
        griglia->addWidget(numero, i + 1, 0);
        griglia->addWidget(prezzo, i + 1, 1);
        griglia->addWidget(nome, i + 1, 2);
    }
    griglia->setColumnStretch(2, 1);
    auto *layout = new QVBoxLayout(pagina);
    layout->addWidget(fraListino);
    layout->addStretch();
    return pagina;
}

QWidget *SchedaArticolo::creaImmagine()
{
    auto *pagina = new QWidget;
    fraImmagine = cornice(m_modo == Modo::Variazione ? QStringLiteral("fraImmagine") : QStringLiteral("Frame6"), {}, pagina);
    cmdImmagine = new QPushButton(fraImmagine);
    cmdImmagine->setObjectName(QStringLiteral("cmdImmagine"));
    cmdImmagine->setIcon(style()->standardIcon(QStyle::SP_DirOpenIcon));
    cmdImmagine->setToolTip(QStringLiteral("Immagine"));
    cmdImmagine->setAccessibleName(QStringLiteral("Immagine"));
    ui::collega(cmdImmagine, &QPushButton::clicked, this, &SchedaArticolo::cmdImmagine_Click, QStringLiteral("cmdImmagine_Click"));
    auto *pulsanti = new QVBoxLayout;
    pulsanti->addWidget(cmdImmagine);
    // Only the change card gets a button to remove the picture.
    if (m_modo == Modo::Variazione) {
        cmdClearPicture = new QPushButton(fraImmagine);
        cmdClearPicture->setObjectName(QStringLiteral("cmdClearPicture"));
        cmdClearPicture->setIcon(style()->standardIcon(QStyle::SP_DialogDiscardButton));
        cmdClearPicture->setToolTip(QStringLiteral("Nessuna immagine"));
        cmdClearPicture->setAccessibleName(QStringLiteral("Nessuna immagine"));
        ui::collega(cmdClearPicture, &QPushButton::clicked, this, &SchedaArticolo::cmdClearPicture_Click, QStringLiteral("cmdClearPicture_Click"));
        pulsanti->addWidget(cmdClearPicture);
    }
    pulsanti->addStretch();

    // The viewer: the picture at its own size inside a fixed area, moved by the two bars.
    picContainer = new QFrame(fraImmagine);
    picContainer->setObjectName(QStringLiteral("picContainer"));
    static_cast<QFrame *>(picContainer)->setFrameShape(QFrame::StyledPanel);
    // The viewer's size is fixed; the picture label is its child and scrolls by being moved, not
    // resized.
    picContainer->setFixedSize(ui::dimensioneTwip(7200, 4200));
    picChild = new QLabel(picContainer);
    picChild->setObjectName(QStringLiteral("picChild"));
    // Zero size until a picture is loaded, so picChild_Resize leaves both bars disabled with range
    // 0.
    picChild->resize(0, 0);
    vsbHeight = new QScrollBar(Qt::Vertical, picContainer);
    vsbHeight->setObjectName(QStringLiteral("vsbHeight"));
    hsbWidht = new QScrollBar(Qt::Horizontal, picContainer);
    hsbWidht->setObjectName(QStringLiteral("hsbWidht"));
    picCorner = new QWidget(picContainer);
    picCorner->setObjectName(QStringLiteral("picCorner"));
    picCorner->setAutoFillBackground(true);
    connect(hsbWidht, &QScrollBar::valueChanged, this, &SchedaArticolo::hsbWidht_Change);
    connect(vsbHeight, &QScrollBar::valueChanged, this, &SchedaArticolo::vsbHeight_Change);
    // Both are filtered, so a resize of either lays the bars out again.
    picChild->installEventFilter(this);
    picContainer->installEventFilter(this);

    auto *riga = new QHBoxLayout(fraImmagine);
    riga->addLayout(pulsanti);
    riga->addWidget(picContainer);
    riga->addStretch();
    auto *layout = new QVBoxLayout(pagina);
    layout->addWidget(fraImmagine);
    layout->addStretch();
    // Lays out the bars once, so the empty viewer is right before any event arrives.
    picChild_Resize();
    return pagina;
}

void SchedaArticolo::CaricaElenchi()
{
    // Each combo is cleared before it is loaded, so calling this again does not repeat the items.
    cboUnitaDiMisura->clear();
    modMain::CaricaUnitaMisura(cboUnitaDiMisura);
    cboCodiciIVA->clear();
    modMain::CaricaCodiciIva(cboCodiciIVA);
    modMain::CaricaEtichetteListini(lblDescrizioneListini);
}

void SchedaArticolo::SelezionaPrimeVoci()
{
    for (QComboBox *combo : {cboUnitaDiMisura, cboCodiciIVA})
        combo->setCurrentIndex(combo->count() > 0 ? 0 : -1);
}

void SchedaArticolo::InizializzaCampiMagazzino()
{
    // Every stock field is reset: the three dates get NessunaData, and all the other figures,
    // quantities included, get ZeroImporto.
    for (int campo = DataPrimoCarico; campo <= Giacenza; ++campo) {
        const bool data = campo == DataPrimoCarico || campo == DataUltimoCarico || campo == DataUltimoScarico;
        impostaTesto(campo, data ? NessunaData : ZeroImporto);
    }
}

void SchedaArticolo::SSTabSezioni_Click()
{
    // Only the current tab's frames are enabled, and the stock frames always stay disabled. The
    // code box takes focus only when inserting; the Listini tab focuses the first price.
    const int scheda = SSTabSezioni->currentIndex();
    for (QGroupBox *frame : {fraCodici, fraDescrizioni, fraUnitaMisura})
        frame->setEnabled(scheda == SchedaParametri);
    fraListino->setEnabled(scheda == SchedaListini);
    fraImmagine->setEnabled(scheda == SchedaImmagine);
    for (QGroupBox *magazzino : {Frame4, Frame7, Frame8})
        magazzino->setEnabled(false);
    if (scheda == SchedaParametri && m_modo == Modo::Inserimento)
        txtArticolo[CodiceMagazzino]->setFocus();
    else if (scheda == SchedaListini)
        txtEuro[0]->setFocus();
}

void SchedaArticolo::MostraScheda(int scheda)
{
    // setCurrentIndex signals only a real change, so when the tab is already current the handler
    // is called directly to apply its enabling and focus.
    if (SSTabSezioni->currentIndex() == scheda)
        SSTabSezioni_Click();
    else
        SSTabSezioni->setCurrentIndex(scheda);
}

bool SchedaArticolo::VerificaRiempimentoCampiEssenziali()
{
    // A code is looked for as it is typed in the documents: it is stored, and shown, without the
    // blanks around it.
    impostaTesto(CodiceMagazzino, testo(CodiceMagazzino).trimmed());
    QString manca;
    // The code is checked first, so the user sees one message at a time.
    if (testo(CodiceMagazzino).isEmpty())
        manca = QStringLiteral("Manca il codice articolo!");
    else if (testo(DescrizionePrincipale).isEmpty())
        manca = QStringLiteral("Manca la descrizione dell'articolo!");
    if (manca.isEmpty())
        return true;
    ui::messaggio(manca, ui::Icona::Informazione, TitoloAnagrafica, ui::Pulsanti::Ok, this);
    return false;
}

bool SchedaArticolo::CodiceInUso(qint64 IDArticolo)
{
    // Returns false silently when the check finds no clash; otherwise it tells the user and
    // returns true.
    if (!modFunzioniComuni::VerificaCodiceArticoloDuplicato(testo(CodiceMagazzino), IDArticolo))
        return false;
    ui::messaggio(QStringLiteral("Impossibile eseguire l'inserimento in quanto il CODICE ARTICOLO indicato\n"
                                 "è già in uso per un altro articolo!"),
                  ui::Icona::Informazione, TitoloAnagrafica, ui::Pulsanti::Ok, this);
    return true;
}

void SchedaArticolo::PassaA(QWidget *carta, const ui::Fabbrica &altra)
{
    // The window is taken before the card is closed, so the other card opens as a child of that
    // same window.
    QWidget *principale = carta->window();
    carta->close();
    ui::apri(altra, ui::ModoApertura::Figlia, principale);
}

QString SchedaArticolo::testo(int campo) const
{
    QWidget *casella = txtArticolo[std::size_t(campo)];
    // Note is the only plain-text edit; creaParametri builds every other field as a QLineEdit,
    // which makes the static_cast hold.
    if (auto *note = qobject_cast<QPlainTextEdit *>(casella))
        return note->toPlainText();
    return static_cast<QLineEdit *>(casella)->text();
}

void SchedaArticolo::impostaTesto(int campo, const QString &valore)
{
    QWidget *casella = txtArticolo[std::size_t(campo)];
    if (auto *note = qobject_cast<QPlainTextEdit *>(casella))
        note->setPlainText(valore);
    else
        static_cast<QLineEdit *>(casella)->setText(valore);
}

void SchedaArticolo::AssegnaDescrittivi(clsArticolo &articolo) const
{
    articolo.setCodiceMagazzino(testo(CodiceMagazzino));
    articolo.setCodiceFornitore(testo(CodiceFornitore));
    articolo.setCodiceBarreFornitore(testo(CodiceBarre));
    articolo.setDescrizionePrincipale(testo(DescrizionePrincipale));
    articolo.setDescrizioneSecondariaUno(testo(DescrizioneSecondaria));
    articolo.setDescrizioneSecondariaDue(testo(Note));
    articolo.setQuantitaMinima(leggiNumero(*this, QuantitaMinima));
    // Only the first two characters are stored. In insert mode they are kept exactly as typed.
    QString unita = cboUnitaDiMisura->currentText().left(2);
    if (m_modo == Modo::Variazione)
        unita = unita.left(1).toUpper() + unita.mid(1).toLower(); // KG is stored as Kg
    articolo.setUnitaMisura(unita);
    // With no VAT code selected there is no id to store, so the save stops with error 94.
    if (cboCodiciIVA->currentIndex() < 0)
        throw Errore(94, QStringLiteral("Utilizzo non valido di Null: nessun codice IVA selezionato."));
    // Each VAT item's data holds the code's id.
    articolo.setIDCodiceIva(cboCodiciIVA->currentData().toLongLong());
    // The path of the picture last chosen or set; empty when there is none.
    articolo.setImmagine(m_percorsoImmagine);
}

// A read that throws stops the assignments there, so the fields before it are already set on the
// article.
void SchedaArticolo::AssegnaMagazzino(clsArticolo &articolo) const
{
    articolo.setDataPrimoCarico(testo(DataPrimoCarico));
    articolo.setDataUltimoCarico(testo(DataUltimoCarico));
    articolo.setCarico(leggiNumero(*this, Carico));
    articolo.setCaricoValore(leggiValore(*this, CaricoValore));
    articolo.setDataUltimoScarico(testo(DataUltimoScarico));
    articolo.setScarico(leggiNumero(*this, Scarico));
    articolo.setScaricoValore(leggiValore(*this, ScaricoValore));
    articolo.setCostoMedio(leggiValore(*this, CostoMedio));
    articolo.setCostoUltimo(leggiValore(*this, CostoUltimo));
    articolo.setGiacenza(leggiNumero(*this, Giacenza));
}

void SchedaArticolo::MostraArticolo(const clsArticolo &articolo)
{
    impostaTesto(CodiceMagazzino, articolo.CodiceMagazzino());
    impostaTesto(CodiceFornitore, articolo.CodiceFornitore());
    impostaTesto(CodiceBarre, articolo.CodiceBarreFornitore());
    impostaTesto(DescrizionePrincipale, articolo.DescrizionePrincipale());
    impostaTesto(DescrizioneSecondaria, articolo.DescrizioneSecondariaUno());
    impostaTesto(Note, articolo.DescrizioneSecondariaDue());
    // Every digit it needs: saved back unchanged, it stores the same number.
    impostaTesto(QuantitaMinima, importi::TestoNumeroEsatto(articolo.QuantitaMinima()));
    impostaTesto(DataPrimoCarico, articolo.DataPrimoCarico());
    impostaTesto(DataUltimoCarico, articolo.DataUltimoCarico());
    impostaTesto(Carico, TestoNumero(articolo.Carico()));
    impostaTesto(CaricoValore, TestoImporto(articolo.CaricoValore()));
    impostaTesto(DataUltimoScarico, articolo.DataUltimoScarico());
    impostaTesto(Scarico, TestoNumero(articolo.Scarico()));
    impostaTesto(ScaricoValore, TestoImporto(articolo.ScaricoValore()));
    impostaTesto(CostoMedio, TestoImporto(articolo.CostoMedio()));
    impostaTesto(CostoUltimo, TestoImporto(articolo.CostoUltimo()));
    impostaTesto(Giacenza, TestoNumero(articolo.Giacenza()));
    const QString &unita = articolo.UnitaMisura();
    // Shown as first letter capital and the rest lower, e.g. "KG" becomes "Kg", the same form the
    // change card stores.
    cboUnitaDiMisura->setCurrentText(unita.left(1).toUpper() + unita.mid(1).toLower());
    modMain::SelezionaItemData(cboCodiciIVA, int(articolo.IDCodiceIva()));
}

modFunzioniComuni::PrezziListini SchedaArticolo::Prezzi() const
{
    modFunzioniComuni::PrezziListini prezzi;
    for (std::size_t i = 0; i < prezzi.size(); ++i)
        prezzi[i] = txtEuro[i]->text();
    return prezzi;
}

void SchedaArticolo::ImpostaPrezzi(const modFunzioniComuni::PrezziListini &prezzi)
{
    for (std::size_t i = 0; i < prezzi.size(); ++i)
        txtEuro[i]->setText(prezzi[i]);
}

void SchedaArticolo::txtEuro_LostFocus(int indice)
{
    QLineEdit *prezzo = txtEuro[std::size_t(indice)];
    // An empty box becomes "0,00". Text that reads as an amount is rewritten with the price
    // pattern; unreadable text is left as typed.
    if (prezzo->text().isEmpty())
        prezzo->setText(ZeroImporto);
    if (const auto valore = modFunzioniComuni::LeggiImporto(prezzo->text()))
        prezzo->setText(modFunzioniComuni::FormattaConModello(*valore, modFunzioniComuni::ModelloPrezzo));
}

void SchedaArticolo::svuotaImmagine()
{
    picChild->setPixmap(QPixmap());
    picChild->resize(0, 0);
    picChild_Resize();
}

bool SchedaArticolo::ImpostaImmagine(const QString &percorso)
{
    // The path is kept even when the file cannot be read: only the shown picture is cleared, and
    // false tells the caller.
    m_percorsoImmagine = percorso;
    if (percorso.isEmpty()) {
        svuotaImmagine();
        return true;
    }
    try {
        mostraImmagine(immagini::LeggiFileImmagine(percorso).immagine);
    } catch (const Errore &) {
        svuotaImmagine();
        return false;
    }
    return true;
}

void SchedaArticolo::mostraImmagine(const QImage &immagine)
{
    picChild->setPixmap(QPixmap::fromImage(immagine));
    picChild->resize(immagine.size());
    picChild_Resize();
}

void SchedaArticolo::cmdImmagine_Click()
{
    const QString scelto = frmDialogBox::SelezioneImmagineArticolo(this);
    // Cancelling the choice clears both the picture and the path.
    if (scelto.isEmpty()) {
        ImpostaImmagine(QString());
        return;
    }
    try {
        // The file is read before the path is assigned, so a choice that cannot be read keeps the
        // previous picture and path and only shows the error.
        const QImage immagine = immagini::LeggiFileImmagine(scelto).immagine;
        m_percorsoImmagine = scelto;
        mostraImmagine(immagine);
    } catch (const Errore &errore) {
        ui::messaggio(QStringLiteral("Impossibile visualizzare il file indicato come immagine dell'articolo:\n%1")
                          .arg(errore.descrizione()),
                      ui::Icona::Informazione, TitoloAnagrafica, ui::Pulsanti::Ok, this);
    }
}

void SchedaArticolo::cmdClearPicture_Click()
{
    ImpostaImmagine(QString());
}

void SchedaArticolo::Azzera()
{
    // After the generic reset, the stock boxes get their starting texts and the picture is
    // removed.
    modMain::AzzeraCampi(this);
    InizializzaCampiMagazzino();
    ImpostaImmagine(QString());
}

// Keeps the picture's top left corner in view and gives each bar the part that does not fit.
void SchedaArticolo::picChild_Resize()
{
    // The bars run along the bottom and right of the frame's inside. The corner square fills the
    // gap where they meet and takes the container's background.
    const QRect interno = picContainer->contentsRect();
    const int spessoreV = vsbHeight->sizeHint().width();
    const int spessoreH = hsbWidht->sizeHint().height();
    hsbWidht->setGeometry(interno.left(), interno.bottom() + 1 - spessoreH, interno.width() - spessoreV, spessoreH);
    vsbHeight->setGeometry(interno.right() + 1 - spessoreV, interno.top(), spessoreV, interno.height() - spessoreH);
    picChild->move(interno.topLeft());
    picCorner->setGeometry(vsbHeight->x(), hsbWidht->y(), spessoreV, spessoreH);
    QPalette colori = picCorner->palette();
    colori.setColor(QPalette::Window, picContainer->palette().color(QPalette::Window));
    picCorner->setPalette(colori);
    picCorner->raise();

    // The visible area ends where the bars begin.
    const int visibileX = vsbHeight->x() - interno.left();
    const int visibileY = hsbWidht->y() - interno.top();
    auto regola = [](QScrollBar *barra, int eccedenza) {
        barra->setEnabled(eccedenza > 0);
        barra->setRange(0, std::max(0, eccedenza));
        barra->setSingleStep(1);
        barra->setPageStep(std::max(1, eccedenza / 5)); // a step of at least 1 keeps a small overflow usable
        barra->setValue(0);
    };
    // E.g. a picture 600 wide with 450 visible gives a range of 0 to 150 and a page step of 30. A
    // 400-wide picture gives range 0, and the bar is disabled.
    regola(hsbWidht, picChild->width() - visibileX);
    regola(vsbHeight, picChild->height() - visibileY);
}

void SchedaArticolo::hsbWidht_Change(int valore)
{
    // The picture moves left by the bar's value: at 30 its left edge sits 30 pixels before the
    // inside's left edge.
    picChild->move(picContainer->contentsRect().left() - valore, picChild->y());
}

void SchedaArticolo::vsbHeight_Change(int valore)
{
    picChild->move(picChild->x(), picContainer->contentsRect().top() - valore);
}

bool SchedaArticolo::eventFilter(QObject *oggetto, QEvent *evento)
{
    // Leaving one of the price boxes reformats that box. A resize of the picture or its container
    // lays the viewer out again.
    if (ui::lasciaIlCampo(evento)) {
        const auto trovato = std::find(txtEuro.begin(), txtEuro.end(), oggetto);
        if (trovato != txtEuro.end())
            txtEuro_LostFocus(int(trovato - txtEuro.begin()));
    } else if (evento->type() == QEvent::Resize && (oggetto == picChild || oggetto == picContainer)) {
        picChild_Resize();
    }
    // Every event is passed on; the filter never swallows any.
    return QWidget::eventFilter(oggetto, evento);
}

QString SchedaArticolo::TestoNumero(double numero)
{
    // Up to 15 significant digits with a decimal comma, e.g. 2.5 gives "2,5"; very large values
    // come out in exponent form.
    return QString::number(numero, 'g', 15).replace(QLatin1Char('.'), QLatin1Char(','));
}

QString SchedaArticolo::TestoImporto(Valuta importo)
{
    const qint64 valore = importo.decimillesimi();
    // The absolute value is computed without negating the most negative value: -(v + 1) always
    // fits, and the + 1 is done unsigned.
    const quint64 assoluto = valore < 0 ? quint64(-(valore + 1)) + 1 : quint64(valore);
    QString testo = QString::number(assoluto / Valuta::Scala);
    // The fraction is padded to four digits and its trailing zeros are dropped, e.g. 15000 gives
    // "1,5", 12345 gives "1,2345", and 10000 gives "1".
    QString decimali = QStringLiteral("%1").arg(assoluto % Valuta::Scala, 4, 10, QLatin1Char('0'));
    while (decimali.endsWith(QLatin1Char('0')))
        decimali.chop(1);
    if (!decimali.isEmpty())
        testo += QLatin1Char(',') + decimali;
    return valore < 0 ? QLatin1Char('-') + testo : testo;
}
