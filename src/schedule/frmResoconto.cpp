/*
 * Builds the yearly summary window: the period, customer and register lists, the three kind boxes,
 * a self-painting list, four total labels and two buttons. Form_Load fills the lists with
 * CaricamentoInCorso raised, clears it, then refreshes once. After that, every change in the
 * selection calls AggiornaElenco, which reads LeggiResoconto with the Filtro() of the current
 * controls and fills the model and the totals. m_datiPresenti records whether that refresh listed
 * a document; the print checks it and reads the archive again for its own rows.
 */
#include "schedule/frmResoconto.h"

#include "core/CaricaRegistri.h"
#include "core/FunzioniFinestra.h"
#include "core/data/ContestoProgramma.h"
#include "core/data/Impostazioni.h"
#include "core/data/modFunzioniComuni.h"
#include "core/data/modMain.h"
#include "platform/Errore.h"
#include "platform/interaction/DialogService.h"
#include "platform/interaction/MessaggiErrore.h"
#include "platform/money/FormatoImporti.h"
#include "platform/ui/ColonneAlContenuto.h"
#include "platform/ui/GestoriProtetti.h"
#include "platform/ui/ModelloElencoSelezione.h"
#include "platform/ui/Twips.h"
#include "platform/ui/VistaElenco.h"
#include "schedule/SelezioneDocumenti.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeView>
#include <QVBoxLayout>

namespace {

// Used both as the window's object name and as the module name in every error report from this
// file.
const QString Modulo = QStringLiteral("frmResoconto");

} // namespace

frmResoconto::frmResoconto(QWidget *genitore) : QWidget(genitore)
{
    setObjectName(Modulo);
    // The window is deleted when closed, so each opening builds a new one and reads the archive
    // afresh.
    setAttribute(Qt::WA_DeleteOnClose);
    // The model is created first because the list view is built around it, and the column setup
    // adds its columns to it.
    m_righe = new ui::ModelloElencoSelezione(this);

    cmbPeriodo = new QComboBox(this);
    cmbPeriodo->setObjectName(QStringLiteral("cmbPeriodo"));
    cmbCliente = new QComboBox(this);
    cmbCliente->setObjectName(QStringLiteral("cmbCliente"));
    scadenzario::PreparaComboClienti(cmbCliente);
    cmbRegistro = new QComboBox(this);
    cmbRegistro->setObjectName(QStringLiteral("cmbRegistro"));
    chkFatture = scadenzario::NuovaCasella(QStringLiteral("chkFatture"), QStringLiteral("Includi Fatture"), true, this);
    chkNoteCredito = scadenzario::NuovaCasella(QStringLiteral("chkNoteCredito"), QStringLiteral("Includi note di Credito"), true, this);
    chkNoteDebito = scadenzario::NuovaCasella(QStringLiteral("chkNoteDebito"), QStringLiteral("Includi Note di Debito"), true, this);

    // A flat list that paints its own rows: a screenful of a year's invoices, each text laid out once.
    lvwDettaglio = ui::nuovaVistaElenco(QStringLiteral("lvwDettaglio"), m_righe, this);
    // The model measures its texts with the list's own font. As a result, the widest-row widths
    // that ImpostaColonne asks for match what the list actually paints.
    m_righe->misuraTestiCon(lvwDettaglio->font());

    lblTotaleDocumenti = new QLabel(this);
    lblTotaleDocumenti->setObjectName(QStringLiteral("lblTotaleDocumenti"));
    lblTotaleImportoEuro = new QLabel(this);
    lblTotaleImportoEuro->setObjectName(QStringLiteral("lblTotaleImportoEuro"));
    lblTotaleIVA = new QLabel(this);
    lblTotaleIVA->setObjectName(QStringLiteral("lblTotaleIVA"));
    lblTotale = new QLabel(this);
    lblTotale->setObjectName(QStringLiteral("lblTotale"));
    cmdOk = new QPushButton(QStringLiteral("&Ok"), this);
    cmdOk->setObjectName(QStringLiteral("cmdOk"));
    cmdStampa = new QPushButton(QStringLiteral("&Stampa"), this);
    cmdStampa->setObjectName(QStringLiteral("cmdStampa"));

    auto *selezione = new QHBoxLayout;
    selezione->addWidget(scadenzario::Etichetta(QStringLiteral("Seleziona periodo:"), cmbPeriodo, this));
    selezione->addWidget(cmbPeriodo);
    selezione->addWidget(scadenzario::Etichetta(QStringLiteral("Cliente:"), cmbCliente, this));
    selezione->addWidget(cmbCliente, 1);
    selezione->addWidget(scadenzario::Etichetta(QStringLiteral("Registro:"), cmbRegistro, this));
    selezione->addWidget(cmbRegistro);
    auto *tipi = new QHBoxLayout;
    for (QCheckBox *c : {chkFatture, chkNoteCredito, chkNoteDebito})
        tipi->addWidget(c);
    tipi->addStretch();
    auto *totali = new QGridLayout;
    const std::pair<const char *, QLabel *> righeTotali[] = {{"Totale documenti:", lblTotaleDocumenti},
                                                             {"Imponibile", lblTotaleImportoEuro},
                                                             {"Totale IVA", lblTotaleIVA},
                                                             {"Totale ", lblTotale}};
    int r = 0;
    for (const auto &[testo, label] : righeTotali) {
        totali->addWidget(new QLabel(QString::fromLatin1(testo), this), r, 0);
        // r is bumped after each use, so the four totals land on grid rows 0 to 3, with the
        // heading in column 0 and the value in column 1.
        totali->addWidget(label, r++, 1, Qt::AlignRight);
    }
    auto *pulsanti = new QVBoxLayout;
    pulsanti->addWidget(cmdStampa);
    pulsanti->addWidget(cmdOk);
    pulsanti->addStretch();
    auto *basso = new QHBoxLayout;
    basso->addLayout(totali);
    basso->addStretch();
    basso->addLayout(pulsanti);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(selezione);
    layout->addLayout(tipi);
    layout->addWidget(lvwDettaglio, 1);
    layout->addLayout(basso);
    // 9600 by 6500 twips, about 6.7 by 4.5 inches at 1440 twips an inch.
    resize(ui::dimensioneTwip(9600, 6500));

    // One refresh action is shared by every selection control, so any change re-reads the whole
    // summary.
    const auto aggiorna = [this] { AggiornaElenco(); };
    // The three lists are wired together with the loading flag. Form_Load holds that flag true
    // while it fills them and clears it before its single explicit refresh.
    scadenzario::CollegaListe(this, {cmbPeriodo, cmbCliente, cmbRegistro}, CaricamentoInCorso, aggiorna);
    scadenzario::CollegaTipi(this, {chkFatture, chkNoteCredito, chkNoteDebito}, aggiorna);
    ui::collega(cmdOk, &QPushButton::clicked, this, &QWidget::close, QStringLiteral("cmdOk_Click"));
    ui::collega(cmdStampa, &QPushButton::clicked, this, &frmResoconto::cmdStampa_Click, QStringLiteral("cmdStampa_Click"));

    // Called last, once every control exists and every signal is connected.
    Form_Load();
}

void frmResoconto::Form_Load()
{
    modMain::CentraForm(this, false);
    setWindowTitle(QStringLiteral("Resoconto fatture - Anno ") + contesto().annoRiferimento);
    CaricamentoInCorso = true;
    scadenzario::CaricaPeriodi(cmbPeriodo);
    // A failed customer read still leaves the list filled, as for no customers. The error is
    // reported and the window opens anyway.
    try {
        scadenzario::CaricaClienti(cmbCliente, scadenzario::ClientiResoconto(modMain::ConnessioneDB()));
    } catch (const Errore &errore) {
        scadenzario::CaricaClienti(cmbCliente, {});
        ui::mostraErrore(errore, Modulo, QStringLiteral("CaricaClienti"), this);
    }
    // Called only from Form_Load, so the six columns are added to the model once.
    ImpostaColonne();
    modArray::CaricaRegistri(cmbRegistro);
    // With no registers the index is -1, so currentData() is an invalid QVariant and Filtro()
    // reads register 0.
    cmbRegistro->setCurrentIndex(cmbRegistro->count() > 0 ? 0 : -1);
    CaricamentoInCorso = false;
    // The one refresh of the loading step, made after the flag is cleared.
    AggiornaElenco();
}

void frmResoconto::ImpostaColonne()
{
    struct Colonna {
        const char *intestazione;
        int larghezza;
        Qt::Alignment allineamento;
    };
    const Qt::Alignment sinistra = Qt::AlignLeft | Qt::AlignVCenter;
    const Qt::Alignment destra = Qt::AlignRight | Qt::AlignVCenter;
    // Widths are in twips and are turned into pixels below. Each is a minimum that the contents
    // may widen.
    const Colonna colonne[] = {{"Numero", 700, sinistra},     {"Data", 1200, sinistra}, {"Cliente", 2500, sinistra},
                               {"Imponibile", 1200, destra}, {"IVA", 1200, destra},    {"Mod. Pagamento", 2000, sinistra}};
    std::vector<int> larghezze;
    for (const Colonna &c : colonne) {
        m_righe->aggiungiColonna(QString::fromLatin1(c.intestazione), c.allineamento);
        larghezze.push_back(ui::twipInPixelX(c.larghezza));
    }
    // Each column as wide as its own width, wider when its heading or its widest text needs it;
    // the window as wide as the columns.
    ui::colonneAlContenuto(
        lvwDettaglio, [larghezze](int c) { return c < int(larghezze.size()) ? larghezze[std::size_t(c)] : 0; },
        [this](int c) { return m_righe->rigaPiuLarga(c); });
    // Resizing any column changes sizeHint(). updateGeometry makes the layout ask for the hint
    // again.
    connect(lvwDettaglio->header(), &QHeaderView::sectionResized, this, &QWidget::updateGeometry);
}

QSize frmResoconto::sizeHint() const
{
    return ui::suggerimentoConColonne(this, QWidget::sizeHint(), lvwDettaglio);
}

scadenzario::FiltroResoconto frmResoconto::Filtro() const
{
    scadenzario::FiltroResoconto filtro;
    filtro.anno = Val(contesto().annoRiferimento);
    filtro.registro = cmbRegistro->currentData().toInt();
    // An empty period list gives index -1, which is clamped to 0. Index 0 is the first period
    // entry and each later index is the month number.
    filtro.mese = std::max(cmbPeriodo->currentIndex(), 0);
    filtro.idCliente = scadenzario::ClienteScelto(cmbCliente);
    filtro.fatture = chkFatture->isChecked();
    filtro.noteCredito = chkNoteCredito->isChecked();
    filtro.noteDebito = chkNoteDebito->isChecked();
    return filtro;
}

void frmResoconto::AggiornaElenco()
{
    // Held until the method returns, the early returns included.
    const scadenzario::Occupata occupata(this);
    // Totals, rows and the flag are cleared before reading. A failed read then leaves zeros, an
    // empty list and a print that refuses to run.
    lblTotaleDocumenti->setText(QStringLiteral("0"));
    for (QLabel *label : {lblTotaleImportoEuro, lblTotaleIVA, lblTotale})
        label->setText(QStringLiteral("0,00"));
    m_righe->svuota();
    m_datiPresenti = false;
    scadenzario::ElencoResoconto elenco;
    try {
        elenco = scadenzario::LeggiResoconto(modMain::ConnessioneDB(), Filtro());
    } catch (const Errore &errore) {
        // The summary only reads: what it could not read is said, and it stays empty.
        ui::mostraErrore(errore, Modulo, QStringLiteral("AggiornaElenco"), this);
        return;
    }
    if (elenco.righe.empty()) {
        // With no document found, a single row keyed "null" says so in the Cliente column.
        // m_datiPresenti stays false, so the print still refuses.
        m_righe->aggiungiRiga(u"null", {QString(), QString(), QStringLiteral("Nessun documento..."), QStringLiteral(" "),
                                        QStringLiteral(" ")});
        m_righe->pubblicaRighe();
        return;
    }
    for (const scadenzario::RigaResoconto &riga : elenco.righe)
        m_righe->aggiungiRiga(riga.riferimentoBolla + QLatin1Char('x') + QString::number(riga.idFattura),
                              scadenzario::testiResoconto(riga));
    // Published once, after every row has been added.
    m_righe->pubblicaRighe();
    lblTotaleDocumenti->setText(QString::number(elenco.righe.size()));
    lblTotaleImportoEuro->setText(importi::FormattaSomma(elenco.imponibile));
    lblTotaleIVA->setText(importi::FormattaSomma(elenco.iva));
    // The grand total comes from the summary itself and is not added up here from the two labels
    // above.
    lblTotale->setText(importi::FormattaSomma(elenco.totale()));
    // Set last, only once rows and totals are all in place.
    m_datiPresenti = true;
}

// The selection read again at the moment of printing; the sums are those of the printed rows.
void frmResoconto::cmdStampa_Click()
{
    // The print reads the archive again with the current Filtro(), so it can differ from the list
    // on screen if the archive changed. The period text is passed as shown in its list, and the
    // year comes from the working context.
    scadenzario::StampaSelezione(m_datiPresenti, [this] {
        return scadenzario::PreparaElencoFatture(scadenzario::LeggiResoconto(modMain::ConnessioneDB(), Filtro()),
                                                 cmbPeriodo->currentText(), Val(contesto().annoRiferimento));
    }, Modulo, this);
}
