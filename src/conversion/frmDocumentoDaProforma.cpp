/*
 * A window that turns a pro-forma of the working year and the chosen register into an invoice or a
 * delivery note. The list is filled from conversione::ElencoProforma through ModelloProforma, and
 * it is reloaded when the register changes. The target depends only on TipoDocumento being "DDT",
 * which also drives the captions. Emitting passes the selected pro-forma, the register and today's
 * date to conversione::CreaDocumentoDaProforma, then offers to open the new document in its
 * editor.
 */
#include "conversion/frmDocumentoDaProforma.h"

#include "archive/frmModificaDDT.h"
#include "archive/frmModificaFattura.h"
#include "conversion/ComandiConversione.h"
#include "conversion/ModelloProforma.h"
#include "conversion/OffriApertura.h"
#include "conversion/data/DocumentoDaProforma.h"
#include "core/CaricaRegistri.h"
#include "core/FunzioniFinestra.h"
#include "core/data/ContestoProgramma.h"
#include "core/data/modMain.h"
#include "platform/interaction/clsCursorWait.h"
#include "platform/ui/GestoriProtetti.h"
#include "platform/ui/Twips.h"
#include "platform/ui/VistaElenco.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeView>
#include <QVBoxLayout>

namespace {

// This is the shared start of the label; ImpostaDidascalie appends the target document's name.
const QString TestoDescrizione = QStringLiteral("Selezionare la fattura Proforma da trasformare in");

} // namespace

frmDocumentoDaProforma::frmDocumentoDaProforma(QWidget *genitore) : QDialog(genitore)
{
    setObjectName(QStringLiteral("frmDocumentoDaProforma"));
    setWindowTitle(QStringLiteral("Emissione da PROFORMA"));
    // The model is owned by the dialog and shared with the list view built below.
    m_proforma = new ModelloProforma(this);

    auto *Frame1 = new QGroupBox(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    lblDescrizione = new QLabel(TestoDescrizione, Frame1);
    lblDescrizione->setObjectName(QStringLiteral("lblDescrizione"));
    lvwFatture = ui::nuovaVistaElenco(QStringLiteral("lvwFatture"), m_proforma, Frame1);
    // Header clicks are turned off, so clicking a column does not re-sort the rows.
    lvwFatture->header()->setSectionsClickable(false);
    lblDescrizione->setBuddy(lvwFatture);
    auto *cornice = new QVBoxLayout(Frame1);
    cornice->addWidget(lblDescrizione);
    cornice->addWidget(lvwFatture, 1);
    Frame1->setMinimumSize(ui::dimensioneTwip(8000, 4000));

    // No button caption is given here; ImpostaDidascalie sets it to match the target document.
    const conversione::ComandiConversione comandi =
        conversione::componiFinestra(this, Frame1, QStringLiteral("Frame3"), QString());
    cmbRegistro = comandi.cmbRegistro;
    cmdShow = comandi.cmdShow;
    cmdClose = comandi.cmdClose;

    setTabOrder(lvwFatture, cmbRegistro);
    setTabOrder(cmbRegistro, cmdShow);
    setTabOrder(cmdShow, cmdClose);

    ui::collega(cmbRegistro, &QComboBox::currentIndexChanged, this, [this] { cmbRegistro_Click(); },
                QStringLiteral("cmbRegistro_Click"));
    ui::collega(cmdShow, &QPushButton::clicked, this, &frmDocumentoDaProforma::cmdShow_Click,
                QStringLiteral("cmdShow_Click"));
    ui::collega(cmdClose, &QPushButton::clicked, this, &frmDocumentoDaProforma::cmdClose_Click,
                QStringLiteral("cmdClose_Click"));

    // Loading runs after the signals are connected. CaricamentoInCorso keeps the register change
    // made while loading from reloading the list early.
    Form_Load();
    modMain::DimensionaAlContenuto(this);
}

void frmDocumentoDaProforma::Form_Load()
{
    // While the combo is being filled, the index changes reach cmbRegistro_Click, and this flag
    // makes them do nothing.
    CaricamentoInCorso = true;
    modArray::CaricaRegistri(cmbRegistro);
    // The first register is selected, or none when the list of registers is empty.
    cmbRegistro->setCurrentIndex(cmbRegistro->count() > 0 ? 0 : -1);
    CaricamentoInCorso = false;
    // The columns are set before the rows are loaded, so the list is filled with its columns
    // already in place.
    ImpostaColonneProforma();
    CaricaProforma();
    ImpostaDidascalie();
}

void frmDocumentoDaProforma::setTipoDocumento(const QString &Value)
{
    m_tipoDocumento = Value;
    // The captions follow at once, so the type can be set after construction.
    ImpostaDidascalie();
}

void frmDocumentoDaProforma::ImpostaDidascalie()
{
    setWindowTitle(PerDDT() ? QStringLiteral("Emissione D.D.T. da Fattura Pro-Forma esistente")
                            : QStringLiteral("Emissione Fattura da Fattura Pro-Forma esistente"));
    cmdShow->setText(PerDDT() ? QStringLiteral("&Emetti DDT") : QStringLiteral("&Emetti Fattura"));
    lblDescrizione->setText(TestoDescrizione +
                            (PerDDT() ? QStringLiteral(" Documento di Trasporto") : QStringLiteral(" Fattura")));
}

void frmDocumentoDaProforma::ImpostaColonneProforma()
{
    conversione::adattaColonne(lvwFatture, ModelloProforma::colonne());
}

void frmDocumentoDaProforma::CaricaProforma()
{
    clsCursorWait attesa;
    // The rows are replaced for the register currently chosen, with a wait cursor for the duration
    // of the query.
    m_proforma->impostaRighe(conversione::ElencoProforma(modMain::ConnessioneDB(),
                                                         contesto().annoRiferimento.toLongLong(),
                                                         cmbRegistro->currentData().toInt()));
}

void frmDocumentoDaProforma::cmbRegistro_Click()
{
    // Index changes during Form_Load are skipped; Form_Load then loads the list itself.
    if (!CaricamentoInCorso)
        CaricaProforma();
}

void frmDocumentoDaProforma::cmdShow_Click()
{
    CreaDocumento();
}

void frmDocumentoDaProforma::cmdClose_Click()
{
    close();
}

void frmDocumentoDaProforma::CreaDocumento()
{
    const conversione::Destinazione destinazione =
        PerDDT() ? conversione::Destinazione::DDT : conversione::Destinazione::Fattura;
    // With no row selected this stays empty and is still passed on, so CreaDocumentoDaProforma
    // decides what happens without a pro-forma.
    std::optional<qint64> idProforma;
    const QModelIndexList scelte = lvwFatture->selectionModel()->selectedRows();
    // Only the first selected row counts.
    if (!scelte.isEmpty())
        idProforma = m_proforma->riga(scelte.first().row()).id;
    // The register is read once, so the editor opened later uses the same register the document
    // was written in.
    const int registro = cmbRegistro->currentData().toInt();
    std::optional<conversione::DocumentoCreato> creato;
    {
        clsCursorWait attesa;
        // The wait cursor is released when this block ends, before any question is shown.
        creato = conversione::CreaDocumentoDaProforma(destinazione, idProforma, registro, QDate::currentDate(), this);
    }
    // Nothing written: the user may try again.
    if (!creato)
        return;
    // After a document is written the button is turned off, so the same pro-forma is not converted
    // twice by a second click.
    cmdShow->setEnabled(false);
    const qint32 numero = creato->numero;
    // The new document's number and register are captured by value; if the user accepts, the DDT
    // or invoice editor opens on that document.
    if (PerDDT())
        conversione::OffriApertura(
            this,
            QStringLiteral(" E' stato emesso il DDT n. ") + QString::number(numero) +
                QStringLiteral("\nVisualizzare il documento per l'eventuale modifica?"),
            QStringLiteral("Emissione DDT da Preventivo di Spesa"),
            [numero, registro] { return ApriDDTEsistente(numero, registro); }, QStringLiteral("CreaDDTDaProforma"),
            QStringLiteral("frmDocumentoDaProforrma"));
    else
        conversione::OffriApertura(
            this,
            QStringLiteral(" E' stata emessa la fattura n. ") + QString::number(numero) +
                QStringLiteral("\nVisualizzare la fattura per l'eventuale modifica dei prezzi?"),
            QStringLiteral("Emissione Fattura da Preventivo di Spesa"),
            [numero, registro] { return ApriFatturaEsistente(2, numero, registro); },
            QStringLiteral("CreaFatturaDaProforma"), QStringLiteral("frmFatturaDaProforrma"));
}
