/*
 * A dialog that cancels one delivery note or invoice of the working year. The typed number, the
 * working year and the chosen register form the key. The conversione lookup decides whether the
 * document exists and, for a note, whether it is already invoiced. After a yes to the
 * confirmation, the matching conversione cancellation runs in one transaction on the program's
 * connection. Every outcome is reported in a box titled with Titolo, and the dialog stays open for
 * the next document.
 */
#include "conversion/frmAnnullamento.h"

#include "conversion/SceltaDocumento.h"
#include "conversion/data/Annullamento.h"
#include "conversion/data/NumeroDigitato.h"
#include "core/data/ContestoProgramma.h"
#include "core/data/modMain.h"
#include "documents/data/ScritturaInTransazione.h"
#include "platform/interaction/DialogService.h"
#include "platform/ui/GestoriProtetti.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {
// This title is used for the window and for every box the dialog shows.
const QString Titolo = QStringLiteral("Annullamento documento");
// The module name goes to the transaction helper, which names it when it reports an error.
const QString Modulo = QStringLiteral("frmAnnullamento");
} // namespace

frmAnnullamento::frmAnnullamento(QWidget *genitore)
    : QDialog(genitore, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                            Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("frmAnnullamento"));
    setWindowTitle(Titolo);
    setModal(true);

    auto *tipo = new QWidget(this);
    tipo->setObjectName(QStringLiteral("fraTipo"));
    optTipo_0 = new QRadioButton(QStringLiteral("D.D.T."), tipo);
    optTipo_0->setObjectName(QStringLiteral("optTipo_0"));
    // The delivery note is preselected; AnnullaDocumento only tests this button, so any other
    // state means an invoice.
    optTipo_0->setChecked(true);
    optTipo_1 = new QRadioButton(QStringLiteral("Fattura"), tipo);
    optTipo_1->setObjectName(QStringLiteral("optTipo_1"));
    auto *opzioni = new QHBoxLayout(tipo);
    opzioni->setContentsMargins(0, 0, 0, 0);
    opzioni->addWidget(optTipo_0);
    opzioni->addWidget(optTipo_1);
    txtNumeroDocumento = conversione::nuovoCampoNumero(this);
    cmbRegistro = conversione::nuovoComboRegistri(this);
    cmdShow = new QPushButton(QStringLiteral("&Annulla documento"), this);
    cmdShow->setObjectName(QStringLiteral("cmdShow"));
    cmdClose = new QPushButton(QStringLiteral("&Chiudi"), this);
    cmdClose->setObjectName(QStringLiteral("cmdClose"));

    conversione::disponi(this,
                         {{QStringLiteral("Tipo"), QStringLiteral("lblTipo"), tipo, optTipo_0},
                          {QStringLiteral("Numero"), QStringLiteral("lblNumero"), txtNumeroDocumento},
                          {QStringLiteral("Registro"), QStringLiteral("lblRegistro"), cmbRegistro}},
                         cmdShow, cmdClose);

    ui::collega(cmdShow, &QPushButton::clicked, this, &frmAnnullamento::cmdShow_Click, QStringLiteral("cmdShow_Click"));
    ui::collega(cmdClose, &QPushButton::clicked, this, &frmAnnullamento::cmdClose_Click, QStringLiteral("cmdClose_Click"));
}

void frmAnnullamento::cmdShow_Click()
{
    // The box takes digits only, so its text is a number or nothing.
    const std::optional<qint32> numero = conversione::NumeroDigitato(txtNumeroDocumento->text());
    if (!numero) {
        // An empty box, or one that is not a valid number, stops here before any database lookup.
        Informa(QStringLiteral("Indicare il numero del documento da annullare!"));
        return;
    }
    AnnullaDocumento(*numero);
}

void frmAnnullamento::AnnullaDocumento(qint32 numero)
{
    // The key uses the working year as a whole number and the register from the combo's item data,
    // not from its visible text.
    const documenti::ChiaveDocumento chiave{numero, contesto().annoRiferimento.toInt(), cmbRegistro->currentData().toInt()};
    if (optTipo_0->isChecked()) {
        const std::optional<conversione::DDTDaAnnullare> bolla = conversione::CercaDDTDaAnnullare(chiave);
        if (!bolla)
            Informa(QStringLiteral("Attenzione! Documento inesistente."));
        else if (bolla->fatturata)
            Informa(QStringLiteral("Impossibile annullare questo documento in quanto esistono documenti figli!"));
        else
            AnnullaDDT(bolla->idBolla);
        return;
    }
    const std::optional<conversione::FatturaDaAnnullare> fattura = conversione::CercaFatturaDaAnnullare(chiave);
    if (!fattura)
        Informa(QStringLiteral("Attenzione! Documento inesistente."));
    else
        AnnullaFattura(fattura->idFattura, fattura->daBolle);
}

void frmAnnullamento::Informa(const QString &testo)
{
    ui::messaggio(testo, ui::Icona::Informazione, Titolo, ui::Pulsanti::Ok, this);
}

void frmAnnullamento::AnnullaDDT(qint64 idBolla)
{
    Annulla(QStringLiteral("D.D.T. n."), QStringLiteral("AnnullaDDT"),
            [idBolla](db::Connection &connessione) { conversione::AnnullaDDT(connessione, idBolla); });
}

void frmAnnullamento::AnnullaFattura(qint64 idFattura, bool daBolle)
{
    Annulla(QStringLiteral("Fattura n."), QStringLiteral("AnnullaFattura "), [idFattura, daBolle](db::Connection &connessione) {
        conversione::AnnullaFattura(connessione, idFattura, daBolle);
    });
}

// Asks, naming the document with its number as typed (leading zeros included), then writes in one
// transaction, the note's single delete too, so that every failure is reported in the same box and
// never followed by "Documento annullato!". No window events run while the transaction is open.
void frmAnnullamento::Annulla(const QString &documento, const QString &routine,
                              const std::function<void(db::Connection &)> &scrivi)
{
    // Any answer other than Yes, including closing the box, leaves the document untouched.
    if (ui::messaggio(documento + txtNumeroDocumento->text() +
                          QStringLiteral("\nAnnullando il documento, verranno eliminati tutti i riferimenti ad esso.\n"
                                         "Continuare con l'operazione?"),
                      ui::Icona::Domanda, Titolo, ui::Pulsanti::SiNo, this) != ui::Risposta::Si)
        return;
    const auto fatto = documenti::ScriviInTransazione(
        modMain::ConnessioneDB(),
        [&scrivi](db::Connection &connessione) {
            scrivi(connessione);
            // If the cancellation throws, the lambda never reaches this return, so only a
            // completed write yields true.
            return true;
        },
        routine, Modulo, this);
    // A false result means the write failed; no success message follows.
    if (fatto)
        Informa(QStringLiteral("Documento annullato!"));
}

void frmAnnullamento::cmdClose_Click()
{
    // Closes the dialog with a rejected result.
    reject();
}
