/*
 * Builds the schedule window: the period, customer and register lists, a GrigliaScadenze grid,
 * kind and state boxes with the warning days, totals and buttons. AggiornaElenco builds a
 * FiltroScadenze from the controls and m_giorniAllarme and reads LeggiScadenze. It then hands the
 * rows to the grid as a shared RigheGriglia, also kept in m_righe. Edits in the grid arrive as
 * Salva(row, column) and Elimina(id), and each is written at once. An error, or an instalment no
 * longer stored, queues a full reload. ApriFattura uses m_righe to find the kind of the selected
 * document.
 */
#include "schedule/frmScadenze.h"

#include "schedule/SelezioneDocumenti.h"
#include "schedule/data/Resoconto.h"
#include "schedule/data/RigheGriglia.h"

#include "archive/data/ApriDocumento.h"
#include "archive/data/ElenchiArchivio.h"
#include "core/CaricaRegistri.h"
#include "core/CasellaImporto.h"
#include "core/FunzioniFinestra.h"
#include "core/data/ContestoProgramma.h"
#include "core/data/Impostazioni.h"
#include "core/data/modFunzioniComuni.h"
#include "core/data/modMain.h"
#include "documents/GrigliaScadenze.h"
#include "documents/data/TestoData.h"
#include "platform/Errore.h"
#include "platform/interaction/DialogService.h"
#include "platform/interaction/MessaggiErrore.h"
#include "platform/interaction/clsCursorWait.h"
#include "platform/money/FormatoImporti.h"
#include "platform/ui/CaricaAlPrimoUso.h"
#include "platform/ui/GestoriProtetti.h"
#include "platform/ui/Twips.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

using documenti::ElencoScadenze;

namespace {

// Used as the window's object name and as the module name in error reports.
const QString ModuloScadenze = QStringLiteral("frmScadenze");

using scadenzario::ColID;
using scadenzario::ColNumero;
using scadenzario::ColRegistro;

// Describes one grid column; the table below is indexed by column number.
struct ColonnaGriglia {
    const char *intestazione;
    Qt::Alignment allineamento;
    int larghezza; // twips; 0 keeps the grid's own, -1 hides the column
};

const Qt::Alignment Sinistra = Qt::AlignLeft | Qt::AlignVCenter;
const Qt::Alignment Destra = Qt::AlignRight | Qt::AlignVCenter;

// One entry per grid column, in column order. N° Fattura is column 7 (ColNumero). ID (11) and the
// register (12) are hidden, but their texts still sit in the grid for SalvaCella and ApriFattura
// to read. Dare keeps the grid's own width.
const ColonnaGriglia Colonne[ElencoScadenze::ColonneScadenzario] = {
    {"Saldato", Sinistra, 450},         {"Scadenza", Destra, 1300},    {"Avere", Destra, 1000},
    {"Dare", Destra, 0},                {"Saldo", Destra, 1000},       {"Data Pagamento", Destra, 1100},
    {"Descrizione", Sinistra, 1300},    {"N° Fattura", Destra, 900},   {"Data Documento", Destra, 1100},
    {"Cliente", Sinistra, 1300},        {"Pagamento", Sinistra, 1300}, {"ID", Sinistra, -1},
    {"", Sinistra, -1},
};

// Both text roles are set, so the colour shows whichever one the widget's style paints its text
// with.
void coloraTesto(QWidget *controllo, const QColor &colore)
{
    QPalette tavolozza = controllo->palette();
    tavolozza.setColor(QPalette::WindowText, colore);
    tavolozza.setColor(QPalette::ButtonText, colore);
    controllo->setPalette(tavolozza);
}

} // namespace

frmScadenze::frmScadenze(QWidget *genitore) : QWidget(genitore)
{
    setObjectName(ModuloScadenze);
    // Deleted on close, so each opening re-reads the archive.
    setAttribute(Qt::WA_DeleteOnClose);

    auto *Frame1 = new QGroupBox(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    cmbPeriodo = new QComboBox(Frame1);
    cmbPeriodo->setObjectName(QStringLiteral("cmbPeriodo"));
    cmbCliente = new QComboBox(Frame1);
    cmbCliente->setObjectName(QStringLiteral("cmbCliente"));
    scadenzario::PreparaComboClienti(cmbCliente);
    cmbRegistro = new QComboBox(Frame1);
    cmbRegistro->setObjectName(QStringLiteral("cmbRegistro"));
    auto *selezione = new QHBoxLayout(Frame1);
    selezione->addWidget(scadenzario::Etichetta(QStringLiteral("Seleziona periodo:"), cmbPeriodo, Frame1));
    selezione->addWidget(cmbPeriodo);
    selezione->addWidget(scadenzario::Etichetta(QStringLiteral("Cliente:"), cmbCliente, Frame1));
    selezione->addWidget(cmbCliente, 1);
    selezione->addWidget(scadenzario::Etichetta(QStringLiteral("Registro:"), cmbRegistro, Frame1));
    selezione->addWidget(cmbRegistro);

    GrigliaScadenze1 = new GrigliaScadenze(this);
    GrigliaScadenze1->setObjectName(QStringLiteral("GrigliaScadenze1"));

    auto *Frame2 = new QGroupBox(this);
    Frame2->setObjectName(QStringLiteral("Frame2"));
    chkFatture = scadenzario::NuovaCasella(QStringLiteral("chkFatture"), QStringLiteral("Includi Fatture"), true, Frame2);
    chkNoteDebito = scadenzario::NuovaCasella(QStringLiteral("chkNoteDebito"), QStringLiteral("Includi Note di Debito"), true, Frame2);
    chkNoteCredito = scadenzario::NuovaCasella(QStringLiteral("chkNoteCredito"), QStringLiteral("Includi note di Credito"), true, Frame2);
    chkSaltato = scadenzario::NuovaCasella(QStringLiteral("chkSaltato"), QStringLiteral("Includi Saldate"), false, Frame2);
    chkNonSaltato = scadenzario::NuovaCasella(QStringLiteral("chkNonSaltato"), QStringLiteral("Includi non Saldate"), true, Frame2);
    // The state boxes are tinted; the "gg." label shares the blue of the in-scadenza box, so the
    // days read as part of that option.
    coloraTesto(chkNonSaltato, QColor(0x80, 0, 0));
    chkNonScadute = scadenzario::NuovaCasella(QStringLiteral("chkNonScadute"), QStringLiteral("Escludi non Scadute"), true, Frame2);
    coloraTesto(chkNonScadute, QColor(0, 0x80, 0));
    chkinscadenza = scadenzario::NuovaCasella(QStringLiteral("chkinscadenza"), QStringLiteral("Includi in Scadenza a"), true, Frame2);
    coloraTesto(chkinscadenza, QColor(0, 0, 0x80));
    // The typed days are bounded by GiorniMassimi, the same limit GiorniLimitati applies when the
    // text is read.
    Text1 = CasellaImporto::numeroIntero(Frame2, scadenzario::GiorniMassimi);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setMaximumWidth(ui::twipInPixelX(600));
    Text1->setAccessibleName(QStringLiteral("Giorni"));
    auto *giorni = new QLabel(QStringLiteral("gg."), Frame2);
    coloraTesto(giorni, QColor(0, 0, 0x80));
    lblTotaleDocumenti = new QLabel(QStringLiteral("0"), Frame2);
    lblTotaleDocumenti->setObjectName(QStringLiteral("lblTotaleDocumenti"));
    lblTotaleImportoEuro = new QLabel(QStringLiteral("0,00"), Frame2);
    lblTotaleImportoEuro->setObjectName(QStringLiteral("lblTotaleImportoEuro"));
    cmdOk = new QPushButton(QStringLiteral("&Chiudi"), Frame2);
    cmdOk->setObjectName(QStringLiteral("cmdOk"));
    cmdStampa = new QPushButton(QStringLiteral("&Stampa"), Frame2);
    cmdStampa->setObjectName(QStringLiteral("cmdStampa"));
    Command1 = new QPushButton(QStringLiteral("A&ggiorna"), Frame2);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command2 = new QPushButton(QStringLiteral("Apri &Fattura"), Frame2);
    Command2->setObjectName(QStringLiteral("Command2"));

    auto *filtri = new QGridLayout(Frame2);
    filtri->addWidget(chkFatture, 0, 0);
    filtri->addWidget(chkNoteDebito, 1, 0);
    filtri->addWidget(chkNoteCredito, 2, 0);
    filtri->addWidget(chkSaltato, 0, 1);
    filtri->addWidget(chkNonSaltato, 1, 1);
    filtri->addWidget(chkNonScadute, 0, 2);
    auto *inScadenza = new QHBoxLayout;
    inScadenza->addWidget(chkinscadenza);
    inScadenza->addWidget(Text1);
    inScadenza->addWidget(giorni);
    inScadenza->addStretch();
    filtri->addLayout(inScadenza, 1, 2);
    auto *totali = new QGridLayout;
    totali->addWidget(new QLabel(QStringLiteral("Totale documenti:"), Frame2), 0, 0);
    totali->addWidget(lblTotaleDocumenti, 0, 1, Qt::AlignRight);
    totali->addWidget(new QLabel(QStringLiteral("Totale "), Frame2), 1, 0);
    totali->addWidget(lblTotaleImportoEuro, 1, 1, Qt::AlignRight);
    filtri->addLayout(totali, 0, 3, 2, 1);
    auto *pulsanti = new QHBoxLayout;
    pulsanti->addStretch();
    for (QPushButton *p : {Command2, Command1, cmdStampa, cmdOk})
        pulsanti->addWidget(p);
    filtri->addLayout(pulsanti, 2, 1, 1, 3);
    // Column 3, holding the totals, takes any spare width.
    filtri->setColumnStretch(3, 1);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(Frame1);
    layout->addWidget(GrigliaScadenze1, 1);
    layout->addWidget(Frame2);
    resize(ui::dimensioneTwip(11800, 7000));

    const auto aggiorna = [this] { AggiornaElenco(); };
    scadenzario::CollegaListe(this, {cmbPeriodo, cmbCliente, cmbRegistro}, CaricamentoInCorso, aggiorna);
    // clicked is emitted only by user action, so these boxes refresh the list only when the user
    // changes them.
    for (QCheckBox *casella : {chkSaltato, chkNonSaltato, chkNonScadute, chkinscadenza})
        ui::collega(casella, &QCheckBox::clicked, this, aggiorna, casella->objectName() + QStringLiteral("_Click"));
    scadenzario::CollegaTipi(this, {chkFatture, chkNoteCredito, chkNoteDebito}, aggiorna);
    // Typing only updates m_giorniAllarme. The list is read again on Enter or on Aggiorna, so a
    // half-typed number starts no read.
    ui::collega(Text1, &QLineEdit::textChanged, this, &frmScadenze::Text1_Change, QStringLiteral("Text1_Change"));
    ui::collega(Text1, &QLineEdit::returnPressed, this, &frmScadenze::AggiornaElenco, QStringLiteral("Text1_KeyPress"));
    ui::collega(Command1, &QPushButton::clicked, this, &frmScadenze::AggiornaElenco, QStringLiteral("Command1_Click"));
    ui::collega(Command2, &QPushButton::clicked, this, &frmScadenze::ApriFattura, QStringLiteral("Command2_Click"));
    ui::collega(cmdStampa, &QPushButton::clicked, this, &frmScadenze::cmdStampa_Click, QStringLiteral("cmdStampa_Click"));
    ui::collega(cmdOk, &QPushButton::clicked, this, &QWidget::close, QStringLiteral("cmdOk_Click"));
    ui::collega(GrigliaScadenze1, &GrigliaScadenze::Salva, this, &frmScadenze::GrigliaScadenze1_Salva,
                QStringLiteral("GrigliaScadenze1_Salva"));
    ui::collega(GrigliaScadenze1, &GrigliaScadenze::Elimina, this, &frmScadenze::GrigliaScadenze1_Elimina,
                QStringLiteral("GrigliaScadenze1_Elimina"));

    // Called last, once every control exists and every signal is connected.
    Form_Load();
}

void frmScadenze::Form_Load()
{
    modMain::CentraForm(this, false);
    // Reads the same AllarmeGG setting that the alarm dialog writes, kept within 0 to
    // GiorniMassimi.
    m_giorniAllarme = scadenzario::GiorniLimitati(
        Val(impostazioni::leggi(impostazioni::Impostazioni, QStringLiteral("AllarmeGG"), QStringLiteral("0"))));
    CaricamentoInCorso = true;
    // Setting the text emits textChanged, and Text1_Change recomputes the same value.
    Text1->setText(QString::number(m_giorniAllarme));
    setWindowTitle(QStringLiteral("Scadenze fatture - Anno ") + contesto().annoRiferimento);
    scadenzario::CaricaPeriodi(cmbPeriodo);
    // Twenty thousand customers wait until the user reaches their list: the start-up alarm opens
    // this window, and a user who only reads what falls due never uses it.
    scadenzario::CaricaClienti(cmbCliente, {});
    ui::caricaAlPrimoUso(cmbCliente, QStringLiteral("CaricaClienti"), [this] { CaricaClienti(); });
    // The first entry carries register 0, which the filter reads as every register. The registers
    // that CaricaRegistri adds follow it.
    cmbRegistro->addItem(QStringLiteral("Tutti i Registri"), 0);
    modArray::CaricaRegistri(cmbRegistro);
    cmbRegistro->setCurrentIndex(0);
    CaricamentoInCorso = false;
    AggiornaElenco();
}

void frmScadenze::CaricaClienti()
{
    scadenzario::CaricaClienti(cmbCliente, archivio::ClientiArchivio(modMain::ConnessioneDB()));
}

void frmScadenze::ImpostaColonne()
{
    // Shrinking to the heading row drops every earlier row. Since this runs before each load,
    // headings, widths and hidden columns are set anew every time.
    GrigliaScadenze1->setRows(1);
    GrigliaScadenze1->setCols(ElencoScadenze::ColonneScadenzario);
    for (int c = 0; c < ElencoScadenze::ColonneScadenzario; ++c) {
        const ColonnaGriglia &colonna = Colonne[c];
        GrigliaScadenze1->setTextMatrix(0, c, QString::fromUtf8(colonna.intestazione));
        GrigliaScadenze1->setColAlignment(c, colonna.allineamento);
        // A positive width is set in twips; 0 leaves the grid's width; -1 hides the column, below.
        if (colonna.larghezza > 0)
            GrigliaScadenze1->setColWidth(c, colonna.larghezza);
        // Applied to every column, so a column shown in the table is also un-hidden if it was
        // hidden before.
        GrigliaScadenze1->setColHidden(c, colonna.larghezza < 0);
    }
}

scadenzario::FiltroScadenze frmScadenze::Filtro() const
{
    scadenzario::FiltroScadenze filtro;
    filtro.anno = Val(contesto().annoRiferimento);
    // An empty period list gives -1, clamped to 0, the whole year. Index n from 1 to 12 is month
    // n.
    filtro.mese = std::max(cmbPeriodo->currentIndex(), 0);
    filtro.idCliente = scadenzario::ClienteScelto(cmbCliente);
    filtro.registro = cmbRegistro->currentData().toInt();
    filtro.fatture = chkFatture->isChecked();
    filtro.noteCredito = chkNoteCredito->isChecked();
    filtro.noteDebito = chkNoteDebito->isChecked();
    filtro.saldate = chkSaltato->isChecked();
    filtro.nonSaldate = chkNonSaltato->isChecked();
    filtro.escludiNonScadute = chkNonScadute->isChecked();
    filtro.inScadenza = chkinscadenza->isChecked();
    // Uses the value Text1_Change last computed, not the box's text as it stands.
    filtro.giorni = m_giorniAllarme;
    // Taken once per refresh. The same date drives the read's due filters and the row colours
    // built from filtro.oggi, so the two agree even across midnight.
    filtro.oggi = QDate::currentDate();
    return filtro;
}

void frmScadenze::AggiornaElenco()
{
    const scadenzario::Occupata occupata(this);
    // Totals are reset first, so a failed read leaves zeros.
    lblTotaleDocumenti->setText(QStringLiteral("0"));
    lblTotaleImportoEuro->setText(QStringLiteral("0,00"));
    const scadenzario::FiltroScadenze filtro = Filtro();
    scadenzario::ElencoScadenzario elenco;
    try {
        elenco = scadenzario::LeggiScadenze(modMain::ConnessioneDB(), filtro);
    } catch (const Errore &errore) {
        // The list only reads: what it could not read is said, and it stays empty.
        ImpostaColonne();
        m_righe.reset();
        m_datiPresenti = false;
        ui::mostraErrore(errore, ModuloScadenze, QStringLiteral("AggiornaElenco"), this);
        return;
    }
    ImpostaColonne();
    // Only the rows in sight are formatted, as the grid paints them.
    m_righe = std::make_shared<const scadenzario::RigheGriglia>(std::move(elenco.righe), filtro.oggi, filtro.giorni);
    GrigliaScadenze1->caricaRighe(m_righe);
    // True whenever a document was found, even when every instalment was filtered out. In that
    // case the totals below still show a count of 0 and the balance.
    m_datiPresenti = elenco.datiPresenti;
    if (!m_datiPresenti)
        return;
    // The count of grid rows, one per instalment listed.
    lblTotaleDocumenti->setText(QString::number(m_righe->righe()));
    lblTotaleImportoEuro->setText(importi::FormattaSomma(elenco.saldo));
}

void frmScadenze::Text1_Change()
{
    // Runs on each keystroke. GiorniLimitati keeps the value within 0 to GiorniMassimi.
    m_giorniAllarme = scadenzario::GiorniLimitati(Val(Text1->text()));
}

void frmScadenze::RicaricaDopoErrore()
{
    // Queued: the grid may be in the middle of moving from the cell that was saved.
    QTimer::singleShot(0, this, [this] { ui::gestisci(this, QStringLiteral("AggiornaElenco"), [this] { AggiornaElenco(); }); });
}

void frmScadenze::GrigliaScadenze1_Salva(int Riga, int Colonna)
{
    // Row 0 holds the headings; a row outside the grid is ignored.
    if (Riga < 1 || Riga >= GrigliaScadenze1->Rows())
        return;
    // The hidden ID column is empty only for a row added in the grid and not yet stored.
    const QString chiave = GrigliaScadenze1->elenco().testo(Riga, ColID).trimmed();
    const QDate oggi = QDate::currentDate();
    try {
        if (chiave.isEmpty()) {
            // A row just added: a free instalment due today.
            const qint64 id = scadenzario::AggiungiScadenzaLibera(modMain::ConnessioneDB(), Val(contesto().annoRiferimento), oggi);
            GrigliaScadenze1->setTextMatrix(Riga, ElencoScadenze::ColScadenza, documenti::TestoData(oggi));
            GrigliaScadenze1->setTextMatrix(Riga, ColID, QString::number(id));
            return;
        }
        SalvaCella(chiave.toLongLong(), Riga, Colonna);
    } catch (const Errore &errore) {
        ui::mostraErrore(errore, ModuloScadenze, QStringLiteral("GrigliaScadenze1_Salva"), this);
        RicaricaDopoErrore();
    }
}

void frmScadenze::SalvaCella(qint64 id, int Riga, int Colonna)
{
    db::Connection &connessione = modMain::ConnessioneDB();
    const QString testo = GrigliaScadenze1->elenco().testo(Riga, Colonna).trimmed();
    // -1 means nothing was written; only 0, a vanished instalment, leads to the reload below.
    int cambiate = -1;
    switch (Colonna) {
    case ElencoScadenze::ColSaldato:
        // The flag text is "-1" or "0". As a QVariant, "0" gives false and "-1" gives true.
        cambiate = scadenzario::SalvaSaldato(connessione, id, GrigliaScadenze1->TextMatrix(Riga, Colonna).toBool());
        break;
    case ElencoScadenze::ColScadenza: {
        // An unreadable or empty due date becomes today's, and the cell is rewritten so it shows
        // what is stored.
        QDate data = documenti::LeggiData(testo).value_or(QDate());
        if (!data.isValid()) {
            data = QDate::currentDate();
            GrigliaScadenze1->setTextMatrix(Riga, Colonna, documenti::TestoData(data));
        }
        cambiate = scadenzario::SalvaScadenza(connessione, id, data);
        break;
    }
    case ElencoScadenze::ColAvere:
    case ElencoScadenze::ColDare: {
        const std::optional<Valuta> importo = modFunzioniComuni::LeggiImporto(testo);
        // An empty text is stored as an empty amount. A non-empty text that is no amount throws
        // with the column's heading and the text, and the catch in GrigliaScadenze1_Salva reports
        // it and reloads.
        if (!testo.isEmpty() && !importo)
            throw modFunzioniComuni::TipoNonCorrispondente(GrigliaScadenze1->elenco().testo(0, Colonna), testo);
        // Colonna tells SalvaImporto which amount to write: 2 Avere, 3 Dare.
        cambiate = scadenzario::SalvaImporto(connessione, id, Colonna, importo);
        break;
    }
    case ElencoScadenze::ColDataPagamento: {
        const std::optional<QDate> data = documenti::LeggiDataAmmessa(testo);
        // A date that is not accepted is cleared from the cell and stored as empty.
        if (!data)
            GrigliaScadenze1->setTextMatrix(Riga, Colonna, QString());
        cambiate = scadenzario::SalvaDataPagamento(connessione, id, data);
        break;
    }
    case ElencoScadenze::ColDescrizione:
        // The description is stored as typed, without the trimming the other columns get.
        cambiate = scadenzario::SalvaDescrizione(connessione, id, GrigliaScadenze1->elenco().testo(Riga, Colonna));
        break;
    // The other columns, the computed Saldo and the document's own data, are not stored from the
    // grid.
    default:
        return;
    }
    if (cambiate == 0) {
        ui::messaggio(QStringLiteral("La scadenza non è più in archivio: l'elenco viene aggiornato."), ui::Icona::Esclamazione,
                      QStringLiteral("Scadenze"), ui::Pulsanti::Ok, this);
        RicaricaDopoErrore();
    }
}

void frmScadenze::GrigliaScadenze1_Elimina(int IDScadenza)
{
    try {
        // A return of 0 means the instalment was already gone from the archive.
        if (scadenzario::EliminaScadenza(modMain::ConnessioneDB(), IDScadenza) == 0) {
            ui::messaggio(QStringLiteral("La scadenza non è più in archivio: l'elenco viene aggiornato."),
                          ui::Icona::Esclamazione, QStringLiteral("Scadenze"), ui::Pulsanti::Ok, this);
            RicaricaDopoErrore();
        }
    } catch (const Errore &errore) {
        ui::mostraErrore(errore, ModuloScadenze, QStringLiteral("GrigliaScadenze1_Elimina"), this);
        RicaricaDopoErrore();
    }
}

void frmScadenze::ApriFattura()
{
    // Row() is the grid's current row; 0 is the heading row.
    const int riga = GrigliaScadenze1->Row();
    if (riga < 1) {
        ui::messaggio(QStringLiteral("Nessun documento selezionato!"), ui::Icona::Informazione,
                      QStringLiteral("Archivio documenti"), ui::Pulsanti::Ok, this);
        return;
    }
    const ElencoScadenze &elenco = GrigliaScadenze1->elenco();
    const qint64 numero = Val(elenco.testo(riga, ColNumero));
    // A row with no document number, such as a free instalment, has no document to open.
    if (numero == 0) {
        ui::messaggio(QStringLiteral("Non è una Fattura"), ui::Icona::Nessuna, QStringLiteral("Quorvel"), ui::Pulsanti::Ok, this);
        GrigliaScadenze1->SetFocus();
        return;
    }
    archivio::DocumentoDaAprire documento;
    // The document as what it is: a credit or debit note opens as such; a deferred invoice as an invoice.
    const scadenzario::RigaScadenza *letta = m_righe ? m_righe->conId(Val(elenco.testo(riga, ColID))) : nullptr;
    const int tipo = letta ? letta->tipoDocumento : 2;
    // Kind 2 is the fallback; kind 1 opens as kind 2, and every other kind as itself.
    documento.tipo = tipo == 1 ? 2 : tipo;
    documento.numero = qint32(numero);
    documento.registro = int(Val(elenco.testo(riga, ColRegistro)));
    // The document is looked for in the working year.
    documento.anno = int(Val(contesto().annoRiferimento));
    // Errors while opening are reported as a cancelled operation.
    documento.segnalaErrore = [this](const Errore &errore) {
        ui::mostraOperazioneAnnullata(errore, ModuloScadenze, QStringLiteral("ApriFattura"), this);
    };
    archivio::ApriDocumentoArchivio(documento);
}

// The selection read again at the moment of printing; its count and balance are those of the
// printed rows.
void frmScadenze::cmdStampa_Click()
{
    // The period, customer and register go to the print as the texts shown in their lists.
    scadenzario::StampaSelezione(m_datiPresenti, [this] {
        return scadenzario::PreparaStampaScadenzario(scadenzario::LeggiScadenze(modMain::ConnessioneDB(), Filtro()),
                                                     cmbPeriodo->currentText(), cmbCliente->currentText(),
                                                     cmbRegistro->currentText());
    }, ModuloScadenze, this);
}
