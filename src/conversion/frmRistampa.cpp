/*
 * Builds a modal, fixed-size dialog for printing a document again, from a kind combo, a number
 * field and a register combo. Pressing Stampa reads the number, makes a key of it with the working
 * year and the chosen register, and asks whether a document of the chosen kind has that key. Only
 * a document that is found is printed. Any failure is shown as a message and the dialog stays
 * open. Chiudi closes the dialog as a rejection.
 */
#include "conversion/frmRistampa.h"

#include "conversion/SceltaDocumento.h"
#include "conversion/data/NumeroDigitato.h"
#include "conversion/data/Ristampa.h"
#include "core/data/ContestoProgramma.h"
#include "platform/interaction/DialogService.h"
#include "platform/ui/GestoriProtetti.h"
#include "printing/modStampe.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

namespace {
const QString TitoloMessaggi = QStringLiteral("Stampa documenti");
}

frmRistampa::frmRistampa(QWidget *genitore)
    : QDialog(genitore, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                            Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("frmRistampa"));
    setWindowTitle(QStringLiteral("Ristampa documento"));
    setModal(true);

    cboTipoDocumento = new QComboBox(this);
    cboTipoDocumento->setObjectName(QStringLiteral("cboTipoDocumento"));
    txtNumeroDocumento = conversione::nuovoCampoNumero(this);
    cmbRegistro = conversione::nuovoComboRegistri(this);
    cmdShow = new QPushButton(QStringLiteral("&Stampa"), this);
    cmdShow->setObjectName(QStringLiteral("cmdShow"));
    cmdClose = new QPushButton(QStringLiteral("&Chiudi"), this);
    cmdClose->setObjectName(QStringLiteral("cmdClose"));

    // The kinds are loaded before the layout is built, so the combo is already filled and set to
    // its first kind when it is placed.
    Form_Load();
    conversione::disponi(this,
                         {{QStringLiteral("Documento"), QStringLiteral("lblDocumento"), cboTipoDocumento},
                          {QStringLiteral("Numero"), QStringLiteral("lblNumero"), txtNumeroDocumento},
                          {QStringLiteral("Registro"), QStringLiteral("lblRegistro"), cmbRegistro}},
                         cmdShow, cmdClose);

    // A print that fails is shown by the handler's error box; the window stays as it was.
    ui::collega(cmdShow, &QPushButton::clicked, this, &frmRistampa::cmdShow_Click, QStringLiteral("cmdShow_Click"));
    ui::collega(cmdClose, &QPushButton::clicked, this, &frmRistampa::cmdClose_Click, QStringLiteral("cmdClose_Click"));
}

void frmRistampa::Form_Load()
{
    CaricaTipiDocumento();
}

void frmRistampa::CaricaTipiDocumento()
{
    // The order of these items matters: RistampaDocumento turns the chosen index plus one into the
    // document kind, so reordering them changes which kind is looked up.
    cboTipoDocumento->addItems(
        {QStringLiteral("Documento di Trasporto"), QStringLiteral("Fattura"), QStringLiteral("Preventivo di Spesa")});
    cboTipoDocumento->setCurrentIndex(0);
}

void frmRistampa::cmdShow_Click()
{
    const std::optional<qint32> numero = conversione::NumeroDigitato(txtNumeroDocumento->text());
    // When the text gives no number, a message asks for one and nothing is looked up.
    if (!numero) {
        ui::messaggio(QStringLiteral("Indicare il numero del documento da stampare!"), ui::Icona::Informazione,
                      TitoloMessaggi, ui::Pulsanti::Ok, this);
        return;
    }
    RistampaDocumento(*numero);
}

void frmRistampa::RistampaDocumento(qint32 numero)
{
    // The year is always the working year; the register is the chosen item's data, and an empty
    // combo gives 0.
    const documenti::ChiaveDocumento chiave{numero, contesto().annoRiferimento.toInt(), cmbRegistro->currentData().toInt()};
    const auto tipo = static_cast<conversione::TipoRistampa>(cboTipoDocumento->currentIndex() + 1);
    const std::optional<conversione::StampaDocumentoTrovato> trovato = conversione::VerificaEsistenzaDocumento(tipo, chiave);
    if (!trovato) {
        ui::messaggio(QStringLiteral("Documento inesistente!"), ui::Icona::Informazione, TitoloMessaggi, ui::Pulsanti::Ok,
                      this);
        return;
    }
    // Prints with the print kind and the from-delivery-notes flag taken from the lookup result,
    // not from the combo.
    modStampe::StampaDocumento(trovato->tipoStampa, chiave.numero, chiave.registro, trovato->daBolle);
}

void frmRistampa::cmdClose_Click()
{
    reject();
}
