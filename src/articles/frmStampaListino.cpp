/*
 * A modal dialog for choosing how to print a price list: which list, in what order, an optional
 * text filter on code or description, and an optional title. Form_Load fills the order and field
 * combos and loads the lists from modListini, each with its IDListino as item data. "&Stampa"
 * passes the choices to modListini::ValidaStampaListino. Only when that returns arguments does the
 * dialog print and close; otherwise its message is shown and the dialog stays open. "&Stampa"
 * starts disabled when modListini reports printing unavailable.
 */
#include "articles/frmStampaListino.h"

#include "articles/data/modListini.h"
#include "core/FunzioniFinestra.h"
#include "platform/interaction/DialogService.h"
#include "platform/ui/ControlliFinestra.h"
#include "platform/interaction/clsCursorWait.h"
#include "platform/ui/GestoriProtetti.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

frmStampaListino::frmStampaListino(QWidget *genitore)
    : QDialog(genitore, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                            Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("frmStampaListino"));
    setWindowTitle(QStringLiteral("Stampa Listino"));
    setModal(true);

    auto *Frame1 = new QGroupBox(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    cmbListino = new QComboBox(Frame1);
    cmbListino->setObjectName(QStringLiteral("cmbListino"));
    cmbOrder = new QComboBox(Frame1);
    cmbOrder->setObjectName(QStringLiteral("cmbOrder"));
    txtTitoloListino = new QLineEdit(Frame1);
    txtTitoloListino->setObjectName(QStringLiteral("txtTitoloListino"));
    txtFilter = new QLineEdit(Frame1);
    txtFilter->setObjectName(QStringLiteral("txtFilter"));
    cmbFilterField = new QComboBox(Frame1);
    cmbFilterField->setObjectName(QStringLiteral("cmbFilterField"));

    // Four columns: the combos span columns 1–3, and the filter row puts the text in 0–1, "nel
    // campo" in 2 and the field combo in 3.
    auto *griglia = new QGridLayout(Frame1);
    griglia->addWidget(ui::etichetta(QStringLiteral("Listino"), QStringLiteral("Label1_0"), cmbListino, Frame1), 0, 0);
    griglia->addWidget(cmbListino, 0, 1, 1, 3);
    griglia->addWidget(ui::etichetta(QStringLiteral("Ordinato per:"), QStringLiteral("Label1_1"), cmbOrder, Frame1), 1, 0);
    griglia->addWidget(cmbOrder, 1, 1, 1, 3);
    griglia->addWidget(ui::etichetta(QStringLiteral("Includi solo gli articoli che contengono"), QStringLiteral("Label2"), txtFilter,
                                 Frame1),
                       2, 0, 1, 4);
    griglia->addWidget(txtFilter, 3, 0, 1, 2);
    griglia->addWidget(ui::etichetta(QStringLiteral("nel campo"), QStringLiteral("Label3"), cmbFilterField, Frame1), 3, 2);
    griglia->addWidget(cmbFilterField, 3, 3);
    auto *Label4 = new QLabel(QStringLiteral("(non indicare nessun filtro per includere tutti gli articoli)"), Frame1);
    Label4->setObjectName(QStringLiteral("Label4"));
    griglia->addWidget(Label4, 4, 0, 1, 4);
    griglia->addWidget(ui::etichetta(QStringLiteral("Titolo listino (opzionale)"), QStringLiteral("Label5"), txtTitoloListino, Frame1),
                       5, 0, 1, 4);
    griglia->addWidget(txtTitoloListino, 6, 0, 1, 4);

    cmdShow = new QPushButton(QStringLiteral("&Stampa"), this);
    cmdShow->setObjectName(QStringLiteral("cmdShow"));
    cmdClose = new QPushButton(QStringLiteral("&Chiudi"), this);
    cmdClose->setObjectName(QStringLiteral("cmdClose"));
    // Without the printing subsystem there is nothing to hand the choices to.
    if (!modListini::StampaListinoDisponibile()) {
        cmdShow->setEnabled(false);
        cmdShow->setToolTip(QStringLiteral("La stampa dei listini non è ancora disponibile."));
    }
    auto *pulsanti = new QHBoxLayout;
    pulsanti->addStretch();
    pulsanti->addWidget(cmdShow);
    pulsanti->addWidget(cmdClose);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(Frame1);
    layout->addLayout(pulsanti);
    ui::ordineTab({cmbListino, cmbOrder, txtTitoloListino, txtFilter, cmbFilterField, cmdShow, cmdClose});

    ui::collega(cmdShow, &QPushButton::clicked, this, &frmStampaListino::cmdShow_Click,
                QStringLiteral("cmdShow_Click"));
    ui::collega(cmdClose, &QPushButton::clicked, this, &frmStampaListino::cmdClose_Click, QStringLiteral("cmdClose_Click"));

    Form_Load();
    // The size is fixed after Form_Load, so the size hint already accounts for the filled combos.
    setFixedSize(sizeHint());
    modMain::CentraForm(this, true);
}

void frmStampaListino::Form_Load()
{
    // Index 0 is Codice and 1 is Descrizione. The index itself is what ValidaStampaListino
    // receives.
    cmbOrder->addItems({QStringLiteral("Codice"), QStringLiteral("Descrizione")});
    cmbOrder->setCurrentIndex(0);
    cmbFilterField->addItems({QStringLiteral("Codice"), QStringLiteral("Descrizione")});
    // Starts with no field chosen, so currentIndex gives -1 until the user picks one.
    cmbFilterField->setCurrentIndex(-1);
    CaricaListini();
}

void frmStampaListino::CaricaListini()
{
    // The wait cursor object stays alive while the lists are read.
    clsCursorWait attesa;
    for (const modListini::Listino &listino : modListini::ElencoListini())
        cmbListino->addItem(listino.Descrizione, listino.IDListino);
    // With no lists, the index is -1 and currentData() is empty, so toInt passes 0 as the list ID.
    cmbListino->setCurrentIndex(cmbListino->count() > 0 ? 0 : -1);
}

void frmStampaListino::cmdShow_Click()
{
    StampaListinoSelezionato();
}

void frmStampaListino::StampaListinoSelezionato()
{
    // The validation receives the list ID, both combo indexes, the filter text and the title, in
    // that order.
    const auto scelta = modListini::ValidaStampaListino(cmbListino->currentData().toInt(), cmbOrder->currentIndex(),
                                                        cmbFilterField->currentIndex(), txtFilter->text(),
                                                        txtTitoloListino->text());
    // Having no arguments means the choices were refused, and the message explains why.
    if (!scelta.argomenti) {
        ui::messaggio(scelta.messaggio, ui::Icona::Informazione, QStringLiteral("Stampa listino"), ui::Pulsanti::Ok, this);
        return;
    }
    modListini::StampaListino(*scelta.argomenti);
    accept();
}

void frmStampaListino::cmdClose_Click()
{
    // Closes without printing anything.
    reject();
}
