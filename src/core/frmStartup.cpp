/*
 * A modal dialog that lists the years of Archivi, newest first, and opens the chosen one. The list
 * is filled during construction, with the year saved as AnnoRiferimento preselected. "&Apri" opens
 * that year through modArchivi and emits ArchivioAperto before accepting, so listeners update
 * while the dialog still exists. "&Annulla" only rejects.
 */
#include "core/frmStartup.h"

#include "core/data/Archivi.h"
#include "core/data/Impostazioni.h"
#include "core/data/modMain.h"
#include "platform/ui/GestoriProtetti.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

frmStartup::frmStartup(QWidget *genitore)
    : QDialog(genitore, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::CustomizeWindowHint |
                            Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("frmStartup"));
    setWindowTitle(QStringLiteral("Apri archivio"));
    setModal(true);

    auto *Frame1 = new QGroupBox(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    auto *Label1 = new QLabel(QStringLiteral("Anno di riferimento"), Frame1);
    Label1->setObjectName(QStringLiteral("Label1"));
    cmbArchivi = new QComboBox(Frame1);
    cmbArchivi->setObjectName(QStringLiteral("cmbArchivi"));
    cmbArchivi->setEditable(false);
    Label1->setBuddy(cmbArchivi);
    auto *riquadro = new QHBoxLayout(Frame1);
    riquadro->addWidget(Label1);
    riquadro->addWidget(cmbArchivi, 1);

    cmdAzioni = new QPushButton(QStringLiteral("&Apri"), this);
    cmdAzioni->setObjectName(QStringLiteral("cmdAzioni"));
    cmdAzioni->setDefault(true);
    cmdEnd = new QPushButton(QStringLiteral("&Annulla"), this);
    cmdEnd->setObjectName(QStringLiteral("cmdEnd"));
    ui::collega(cmdAzioni, &QPushButton::clicked, this, &frmStartup::cmdAzioni_Click, QStringLiteral("cmdAzioni_Click"));
    ui::collega(cmdEnd, &QPushButton::clicked, this, &frmStartup::cmdEnd_Click, QStringLiteral("cmdEnd_Click"));

    auto *pulsanti = new QHBoxLayout;
    pulsanti->addStretch();
    pulsanti->addWidget(cmdAzioni);
    pulsanti->addWidget(cmdEnd);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(Frame1);
    layout->addLayout(pulsanti);
    setTabOrder(cmbArchivi, cmdAzioni);
    setTabOrder(cmdAzioni, cmdEnd);

    Form_Load();
    // The size is fixed after Form_Load so that it fits the combo once it holds its years.
    setFixedSize(sizeHint());
}

void frmStartup::Form_Load()
{
    CaricaArchivi();
}

void frmStartup::CaricaArchivi()
{
    // No year number ever reads "-", so without a saved setting the newest year stays chosen at
    // index 0.
    const QString salvato = impostazioni::leggi(impostazioni::Impostazioni, impostazioni::AnnoRiferimento, QStringLiteral("-"));
    auto anni = modMain::ConnessioneDB().prepara(QStringLiteral("SELECT AnnoArchivio FROM Archivi ORDER BY AnnoArchivio DESC"));
    int scelto = 0;
    while (anni.next()) {
        if (anni.isNull(0))
            continue; // a row without a year cannot be opened
        const QString anno = QString::number(anni.intero(0));
        cmbArchivi->addItem(anno);
        // For example, with the years 2025, 2024 and 2023 and a saved "2024", scelto becomes 1.
        if (anno == salvato)
            scelto = cmbArchivi->count() - 1;
    }
    if (cmbArchivi->count() > 0)
        cmbArchivi->setCurrentIndex(scelto);
    // with no year there is nothing to open
    cmdAzioni->setEnabled(cmbArchivi->count() > 0);
}

void frmStartup::cmdAzioni_Click()
{
    // An index below zero means an empty list. The button is disabled then, but cmdAzioni_Click is
    // public and can still be called directly.
    if (cmbArchivi->currentIndex() < 0)
        return;
    modArchivi::ApriAnno(Val(cmbArchivi->currentText()));
    // Emitted before accept, so a connected AggiornaAnno reads the year that was just opened.
    emit ArchivioAperto();
    accept();
}

void frmStartup::cmdEnd_Click()
{
    reject();
}
