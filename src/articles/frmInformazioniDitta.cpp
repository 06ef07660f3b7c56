/*
 * A modal dialog for the company's own data: nine text fields, a choice between printing the
 * company data or a logo picture (with the picture's path), and a grid of the company's banks
 * bound to BancheDitta. Form_Load loads the banks and then the fields, and clears m_modificato;
 * field edits, a change of print choice and a new picture path all set it. "&Registra" writes
 * through modDatiAzienda and accepts. "&Chiudi" offers to save when something changed. Every close
 * passes through done, which saves the bank grid's pending row first and keeps the window open if
 * that fails.
 */
#include "articles/frmInformazioniDitta.h"

#include "articles/frmLogo.h"
#include "articles/data/modDatiAzienda.h"
#include "core/FiltroTastiCampo.h"
#include "core/FunzioniFinestra.h"
#include "core/data/SelezioneFile.h"
#include "core/data/modMain.h"
#include "platform/Errore.h"
#include "platform/ui/AperturaFinestre.h"
#include "platform/interaction/DialogService.h"
#include "platform/ui/GestoriProtetti.h"
#include "platform/ui/GrigliaDati.h"
#include "platform/interaction/MessaggiErrore.h"
#include "platform/ui/ModelloTabellaDati.h"
#include "platform/ui/ControlliFinestra.h"
#include "platform/ui/Twips.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QVBoxLayout>

namespace {

const QString TitoloDitta = QStringLiteral("Dati Azienda");

// Indexes into txtAnagrafica, in the same order as modDatiAzienda's field array; Riga2 is a second
// name line with no label of its own.
enum Campo { Riga1, Riga2, Indirizzo, Citta, Provincia, Cap, Telefono, Fax, PartitaIva };

// Three bank columns, ordered by IDBanca: Banca, the credit line Fido, and a hidden Utilizzato,
// both amounts shown as "#,##0.00".
ui::DescrizioneTabellaDati tabellaBanche()
{
    using ui::ColonnaDati;
    ui::DescrizioneTabellaDati tabella;
    tabella.tabella = QStringLiteral("BancheDitta");
    tabella.chiave = QStringLiteral("IDBanca");
    tabella.ordine = QStringLiteral("IDBanca");
    tabella.colonne.push_back({.nome = QStringLiteral("Banca"), .larghezza = 2000});
    tabella.colonne.push_back({.nome = QStringLiteral("Fido"),
                               .tipo = ColonnaDati::Tipo::Importo,
                               .larghezza = 1400, // an amount in the millions, e.g. 1.000.000,00, not cut
                               .allineamento = Qt::AlignRight,
                               .formato = QStringLiteral("#,##0.00")});
    tabella.colonne.push_back({.nome = QStringLiteral("Utilizzato"),
                               .tipo = ColonnaDati::Tipo::Importo,
                               .larghezza = 1000,
                               .allineamento = Qt::AlignRight,
                               .nascosta = true,
                               .formato = QStringLiteral("#,##0.00")});
    return tabella;
}

} // namespace

frmInformazioniDitta::frmInformazioniDitta(QWidget *genitore)
    : QDialog(genitore, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("frmInformazioniDitta"));
    setWindowTitle(TitoloDitta);
    setModal(true);

    // Each field's length limit comes from the matching slot of LimitiCampi. Any text change,
    // including one made while loading, sets the modified flag.
    for (int i = 0; i < modDatiAzienda::NumeroCampi; ++i) {
        auto *campo = new QLineEdit(this);
        campo->setObjectName(QStringLiteral("txtAnagrafica_%1").arg(i));
        campo->setMaxLength(modDatiAzienda::LimitiCampi[std::size_t(i)]);
        connect(campo, &QLineEdit::textChanged, this, [this] { m_modificato = true; });
        txtAnagrafica[std::size_t(i)] = campo;
    }
    // The province field's key function hands every key code back unchanged.
    FiltroTastiCampo::applica(txtAnagrafica[Provincia], [](int codice) { return codice; }, true);
    // CAP and VAT number take only the numeric filter's keys.
    FiltroTastiCampo::applica(txtAnagrafica[Cap], modValidazioneCampi_Caratteri::TipoFiltro::Numerico);
    FiltroTastiCampo::applica(txtAnagrafica[PartitaIva], modValidazioneCampi_Caratteri::TipoFiltro::Numerico);

    // Eight captions for nine fields, each paired with the field it labels. Label1[k] follows this
    // order, for example Label1[3] is "Pr.", which the grid layout below relies on.
    const std::pair<QString, int> didascalie[] = {
        {QStringLiteral("Ragione Sociale/Descrizione"), Riga1}, {QStringLiteral("Indirizzo"), Indirizzo},
        {QStringLiteral("Città"), Citta}, {QStringLiteral("Pr."), Provincia}, {QStringLiteral("C.A.P."), Cap},
        {QStringLiteral("Telefono"), Telefono}, {QStringLiteral("Fax"), Fax}, {QStringLiteral("Partita I.V.A."), PartitaIva}};
    std::array<QLabel *, std::size(didascalie)> Label1{};
    for (std::size_t i = 0; i < std::size(didascalie); ++i) {
        Label1[i] = ui::etichetta(didascalie[i].first, QStringLiteral("Label1_%1").arg(i),
                                  txtAnagrafica[std::size_t(didascalie[i].second)], this);
    }

    auto *Label2 = new QLabel(QStringLiteral("Sui documenti stampa:"), this);
    Label2->setObjectName(QStringLiteral("Label2"));
    optStampa[0] = new QRadioButton(QStringLiteral("Dati azienda"), this);
    optStampa[1] = new QRadioButton(QStringLiteral("Immagine logo"), this);
    // Switching emits toggled on both buttons; only the one turning on marks a change and updates
    // the picture controls.
    for (int i = 0; i < 2; ++i) {
        optStampa[std::size_t(i)]->setObjectName(QStringLiteral("optStampa_%1").arg(i));
        ui::collega(
            optStampa[std::size_t(i)], &QRadioButton::toggled, this,
            [this](bool acceso) {
                if (acceso) {
                    m_modificato = true;
                    optStampa_Click();
                }
            },
            QStringLiteral("optStampa_Click"));
    }
    Label2->setBuddy(optStampa[0]);
    lblPercorsoImmagine = new QLabel(this);
    lblPercorsoImmagine->setObjectName(QStringLiteral("lblPercorsoImmagine"));
    lblPercorsoImmagine->setFrameShape(QFrame::StyledPanel);
    lblPercorsoImmagine->setFrameShadow(QFrame::Sunken);
    // Room for a path of about 3600 twips before the label has to grow.
    lblPercorsoImmagine->setMinimumWidth(ui::twipInPixelX(3600));
    cmdImmagine = new QPushButton(this);
    cmdImmagine->setObjectName(QStringLiteral("cmdImmagine"));
    cmdImmagine->setIcon(style()->standardIcon(QStyle::SP_DirOpenIcon));
    cmdImmagine->setToolTip(QStringLiteral("Selezione immagine"));
    cmdLogo = new QPushButton(QStringLiteral("Logo per stampe.."), this);
    cmdLogo->setObjectName(QStringLiteral("cmdLogo"));

    auto *Frame2 = new QGroupBox(QStringLiteral("Banche"), this);
    Frame2->setObjectName(QStringLiteral("Frame2"));
    DataGrid1 = new ui::GrigliaDati(Frame2);
    DataGrid1->setObjectName(QStringLiteral("DataGrid1"));
    auto *banche = new QVBoxLayout(Frame2);
    banche->addWidget(DataGrid1);

    Command1[0] = new QPushButton(QStringLiteral("&Registra"), this);
    Command1[1] = new QPushButton(QStringLiteral("&Chiudi"), this);
    for (int i = 0; i < 2; ++i) {
        Command1[std::size_t(i)]->setObjectName(QStringLiteral("Command1_%1").arg(i));
        ui::collega(Command1[std::size_t(i)], &QPushButton::clicked, this, [this, i] { Command1_Click(i); }, QStringLiteral("Command1_Click"));
    }
    ui::collega(cmdImmagine, &QPushButton::clicked, this, &frmInformazioniDitta::cmdImmagine_Click, QStringLiteral("cmdImmagine_Click"));
    ui::collega(cmdLogo, &QPushButton::clicked, this, &frmInformazioniDitta::cmdLogo_Click, QStringLiteral("cmdLogo_Click"));

    auto *dati = new QGridLayout;
    // Six grid columns: the name and address span all six; the city takes four, the province and
    // CAP one each; the phone, fax and VAT number take two each.
    dati->addWidget(Label1[0], 0, 0, 1, 6);
    dati->addWidget(txtAnagrafica[Riga1], 1, 0, 1, 6);
    dati->addWidget(txtAnagrafica[Riga2], 2, 0, 1, 6);
    dati->addWidget(Label1[1], 3, 0, 1, 6);
    dati->addWidget(txtAnagrafica[Indirizzo], 4, 0, 1, 6);
    dati->addWidget(Label1[2], 5, 0, 1, 4);
    dati->addWidget(Label1[3], 5, 4);
    dati->addWidget(Label1[4], 5, 5);
    dati->addWidget(txtAnagrafica[Citta], 6, 0, 1, 4);
    dati->addWidget(txtAnagrafica[Provincia], 6, 4);
    dati->addWidget(txtAnagrafica[Cap], 6, 5);
    dati->addWidget(Label1[5], 7, 0, 1, 2);
    dati->addWidget(Label1[6], 7, 2, 1, 2);
    dati->addWidget(Label1[7], 7, 4, 1, 2);
    dati->addWidget(txtAnagrafica[Telefono], 8, 0, 1, 2);
    dati->addWidget(txtAnagrafica[Fax], 8, 2, 1, 2);
    dati->addWidget(txtAnagrafica[PartitaIva], 8, 4, 1, 2);

    auto *stampa = new QGridLayout;
    stampa->addWidget(Label2, 0, 0);
    stampa->addWidget(optStampa[0], 0, 1);
    stampa->addWidget(optStampa[1], 0, 2);
    stampa->addWidget(lblPercorsoImmagine, 1, 0, 1, 3);
    stampa->addWidget(cmdImmagine, 1, 3);
    stampa->addWidget(cmdLogo, 2, 0);

    auto *pulsanti = new QHBoxLayout;
    pulsanti->addStretch();
    pulsanti->addWidget(Command1[0]);
    pulsanti->addWidget(Command1[1]);

    auto *sinistra = new QVBoxLayout;
    sinistra->addLayout(dati);
    sinistra->addLayout(stampa);
    sinistra->addStretch();
    auto *corpo = new QHBoxLayout;
    // The data column and the bank frame share the spare width in the ratio 3 to 2.
    corpo->addLayout(sinistra, 3);
    corpo->addWidget(Frame2, 2);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(corpo);
    layout->addLayout(pulsanti);

    std::vector<QWidget *> ordine(txtAnagrafica.begin(), txtAnagrafica.end());
    // Tab order follows the Campo order, then the print choice, the picture buttons, the bank grid
    // and the two buttons.
    ordine.insert(ordine.end(), {optStampa[0], optStampa[1], cmdImmagine, cmdLogo, DataGrid1, Command1[0], Command1[1]});
    ui::ordineTab(ordine);

    Form_Load();
}

void frmInformazioniDitta::Form_Load()
{
    // The model uses the shared connection and is loaded before it reaches the grid.
    m_banche = new ui::ModelloTabellaDati(modMain::ConnessioneDB(), tabellaBanche(), this);
    m_banche->carica();
    DataGrid1->impostaModello(m_banche);
    // Both columns, the row selector and the scroll bar, the columns as wide as the banks' texts.
    DataGrid1->setMinimumWidth(std::max(ui::twipInPixelX(4000), DataGrid1->larghezzaColonne()));
    // The fields are filled after the grid is set up; the flag is cleared last because setText and
    // setChecked set it while loading.
    CaricaDatiAzienda();
    m_modificato = false;
}

void frmInformazioniDitta::CaricaDatiAzienda()
{
    const modDatiAzienda::AnagraficaAzienda dati = modDatiAzienda::CaricaAnagraficaAzienda();
    for (std::size_t i = 0; i < txtAnagrafica.size(); ++i)
        txtAnagrafica[i]->setText(dati.campi[i]);
    lblPercorsoImmagine->setText(dati.PercorsoImmagineLogo);
    // "D" selects the company data; any other stored value, empty included, selects the logo.
    optStampa[dati.TipoStampa == QStringLiteral("D") ? 0 : 1]->setChecked(true);
    // Called directly so the picture controls match the choice even when no toggled signal fires.
    optStampa_Click();
}

void frmInformazioniDitta::optStampa_Click()
{
    const bool logo = optStampa[1]->isChecked();
    lblPercorsoImmagine->setEnabled(logo);
    cmdImmagine->setEnabled(logo);
}

void frmInformazioniDitta::cmdImmagine_Click()
{
    // A cancelled dialog gives "" and so clears the path.
    const QString percorso = frmDialogBox::SelezioneImmagineArticolo(this);
    // The flag is set only when the path actually differs, so picking the same file leaves a clean
    // form clean.
    if (percorso != lblPercorsoImmagine->text())
        m_modificato = true;
    lblPercorsoImmagine->setText(percorso);
}

void frmInformazioniDitta::cmdLogo_Click()
{
    // frmLogo opens modally over this dialog.
    ui::apri<frmLogo>(ui::ModoApertura::Modale, this);
}

bool frmInformazioniDitta::RegistraDatiAzienda()
{
    modDatiAzienda::AnagraficaAzienda dati;
    for (std::size_t i = 0; i < txtAnagrafica.size(); ++i)
        dati.campi[i] = txtAnagrafica[i]->text();
    dati.PercorsoImmagineLogo = lblPercorsoImmagine->text();
    // The stored type comes from modDatiAzienda, given both the logo choice and the path, not from
    // the radio button alone.
    dati.TipoStampa = modDatiAzienda::TipoStampaDaRegistrare(optStampa[1]->isChecked(), dati.PercorsoImmagineLogo);
    try {
        modDatiAzienda::RegistraAnagraficaAzienda(dati);
    } catch (const Errore &errore) {
        ui::mostraErroreNonGestito(errore.numero(), errore.descrizione());
        return false;
    }
    m_modificato = false;
    return true;
}

void frmInformazioniDitta::Command1_Click(int indice)
{
    if (indice == 0) {
        if (RegistraDatiAzienda())
            accept();
        return;
    }
    // "&Chiudi" asks only when something changed. No closes without saving; Yes with a failed save
    // keeps the window open; Yes with a successful save closes, still with Rejected as the result.
    if (m_modificato &&
        ui::messaggio(QStringLiteral("Alcuni dati sono stati variati. Salvare le modifiche?"), ui::Icona::Domanda, TitoloDitta,
                      ui::Pulsanti::SiNo, this) == ui::Risposta::Si &&
        !RegistraDatiAzienda())
        return;
    reject();
}

void frmInformazioniDitta::done(int risultato)
{
    // The company fields may already be written at this point; a refused bank row only keeps the
    // window open.
    if (!DataGrid1->salvaModifiche())
        return;
    QDialog::done(risultato);
}
