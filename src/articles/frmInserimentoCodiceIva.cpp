/*
 * A modal dialog that collects a VAT code, its rate and a description, and passes them to the
 * frmCodiciIva window it was built for. The constructor lays out the three boxes and two buttons.
 * When preparaModifica is called before the dialog is shown, it fills the boxes and locks the code
 * and rate. Command1_Click with 0 checks the entries and, if they pass, writes them to the caller
 * through its setters and then accepts. Any other way out goes through the reject override, which
 * marks the caller as cancelled.
 */
#include "articles/frmInserimentoCodiceIva.h"

#include "articles/frmCodiciIva.h"
#include "core/CasellaImporto.h"
#include "core/FiltroTastiCampo.h"
#include "core/FunzioniFinestra.h"
#include "platform/ui/ControlliFinestra.h"
#include "platform/interaction/DialogService.h"
#include "platform/ui/GestoriProtetti.h"
#include "platform/ui/Twips.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using modValidazioneCampi_Caratteri::TipoFiltro;

frmInserimentoCodiceIva::frmInserimentoCodiceIva(frmCodiciIva &chiamante, QWidget *genitore)
    : QDialog(genitore, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      m_chiamante(chiamante)
{
    setObjectName(QStringLiteral("frmInserimentoCodiceIva"));
    setWindowTitle(QStringLiteral("Codice IVA"));
    setModal(true);

    auto *Frame1 = new QGroupBox(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    auto *campi = new QFormLayout(Frame1);
    // Names the box, builds its label "Label1_<indice>" tied to that box and adds the row to the
    // form. It returns the same box so the caller can store it straight into the member.
    auto campo = [&](int indice, const QString &etichetta, const QString &nome, QLineEdit *casella) {
        casella->setObjectName(nome);
        campi->addRow(ui::etichetta(etichetta, QStringLiteral("Label1_%1").arg(indice), casella, Frame1), casella);
        return casella;
    };
    // Each call makes a plain line edit with its own character cap: 1 for the code and 30 for the
    // description.
    const auto testo = [Frame1](int massimo) {
        auto *casella = new QLineEdit(Frame1);
        casella->setMaxLength(massimo);
        return casella;
    };
    txtCodice = campo(0, QStringLiteral("Codice"), QStringLiteral("txtCodice"), testo(1));
    // A rate of two digits at most, as every whole-number box takes one.
    txtAliquota = campo(1, QStringLiteral("Aliquota %"), QStringLiteral("txtAliquota"), CasellaImporto::numeroIntero(Frame1, 99));
    txtDescrizione = campo(2, QStringLiteral("Descrizione"), QStringLiteral("txtDescrizione"), testo(30));
    txtDescrizione->setMinimumWidth(ui::twipInPixelX(3000)); // room for its 30 characters
    // Together with the cap of 1 above, the code box ends up holding a single letter.
    FiltroTastiCampo::applica(txtCodice, TipoFiltro::Lettere, true);

    Command1_0 = new QPushButton(QStringLiteral("&Registra"), this);
    Command1_0->setObjectName(QStringLiteral("Command1_0"));
    Command1_0->setDefault(true);
    Command1_1 = new QPushButton(QStringLiteral("&Annulla"), this);
    Command1_1->setObjectName(QStringLiteral("Command1_1"));
    // Both buttons reach the one handler, told apart by index: 0 is "&Registra" and 1 is
    // "&Annulla".
    ui::collega(Command1_0, &QPushButton::clicked, this, [this] { Command1_Click(0); }, QStringLiteral("Command1_Click"));
    ui::collega(Command1_1, &QPushButton::clicked, this, [this] { Command1_Click(1); }, QStringLiteral("Command1_Click"));

    auto *pulsanti = new QHBoxLayout;
    pulsanti->addStretch();
    pulsanti->addWidget(Command1_0);
    pulsanti->addWidget(Command1_1);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(Frame1);
    layout->addLayout(pulsanti);
    ui::ordineTab({txtCodice, txtAliquota, txtDescrizione, Command1_0, Command1_1});
    // The size is fixed to the layout's hint, so this call has to come after every widget is in
    // place.
    setFixedSize(sizeHint());
    modMain::CentraForm(this, true);
}

// Code and rate are disabled but keep their text, so Command1_Click reads them back unchanged: a
// rate of 22 is shown as "22" and parsed back as 22.
void frmInserimentoCodiceIva::preparaModifica(const QString &codice, int aliquota, const QString &descrizione)
{
    txtAliquota->setText(QString::number(aliquota));
    txtAliquota->setEnabled(false);
    txtCodice->setText(codice);
    txtCodice->setEnabled(false);
    txtDescrizione->setText(descrizione);
    txtDescrizione->setFocus();
}

void frmInserimentoCodiceIva::Command1_Click(int indice)
{
    // Goes through the reject override, so "&Annulla" marks the caller as cancelled just as Esc
    // does.
    if (indice == 1) {
        reject();
        return;
    }
    bool numero = false;
    // An empty rate box also fails the conversion, which leaves numero false.
    const int aliquota = txtAliquota->text().toInt(&numero); // "07" is 7; a pasted non-number counts as missing
    // A code is a letter: a blank is none.
    if (txtCodice->text().trimmed().isEmpty() || !numero || aliquota < 0) {
        ui::messaggio(QStringLiteral("Indicare codice e aliquota!"), ui::Icona::Informazione, QStringLiteral("Codici IVA"),
                      ui::Pulsanti::Ok, this);
        txtCodice->setFocus();
        return;
    }
    // Only this path hands values to the caller. accept does not pass through the reject override,
    // so nothing is marked as cancelled here.
    m_chiamante.setNuovaAliquota(aliquota);
    m_chiamante.setNuovoCodice(txtCodice->text());
    m_chiamante.setDescrizione(txtDescrizione->text());
    accept();
}

// "&Annulla", Esc and any other close: values left from an earlier use must not be applied.
void frmInserimentoCodiceIva::reject()
{
    // The cancel mark is set before the dialog actually closes, so it is already in place when the
    // result is seen.
    m_chiamante.setAnnulla(true);
    QDialog::reject();
}
