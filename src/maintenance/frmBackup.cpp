/*
 * Builds the Backup / Ripristino Archivio window: a group box explains each operation above its
 * own button, and a close button sits below. The constructor creates the widgets, lays them out,
 * sets the tab order and size, then wires each button's click to its handler. Each action handler
 * closes this window first and then opens the chosen operation's window as a child window, sized
 * in twips.
 */
#include "maintenance/frmBackup.h"

#include "maintenance/FRM_Backup.h"
#include "maintenance/FRMRipristino.h"
#include "platform/ui/AperturaFinestre.h"
#include "platform/ui/ControlliFinestra.h"
#include "platform/ui/GestoriProtetti.h"
#include "platform/ui/Twips.h"

#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// A sunken horizontal rule, given an object name so it can be found among the group box's
// children.
QFrame *linea(const QString &nome, QWidget *genitore)
{
    auto *l = new QFrame(genitore);
    l->setObjectName(nome);
    l->setFrameShape(QFrame::HLine);
    l->setFrameShadow(QFrame::Sunken);
    return l;
}

// The working window, sized in twips as it opens.
void apriFinestra(const ui::Fabbrica &fabbrica, int larghezza, int altezza)
{
    // Opens the window in child mode with no parent; the callback receives the new window and
    // resizes it from twips to the size given by ui::dimensioneTwip.
    ui::apri(fabbrica, ui::ModoApertura::Figlia, nullptr,
             [&](QWidget *finestra) { finestra->resize(ui::dimensioneTwip(larghezza, altezza)); });
}

} // namespace

frmBackup::frmBackup(QWidget *genitore) : QWidget(genitore)
{
    setObjectName(QStringLiteral("frmBackup"));
    setWindowTitle(QStringLiteral("Backup / Ripristino Archivio"));

    Frame1 = new QGroupBox(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Label1_0 = new QLabel(QStringLiteral(
        "L'operazione di backup consente di salvare una copia dei dati utilizzati dal programma Brivalto, utile in "
        "caso di ripristino dopo una reinstallazione del programma o di un qualsiasi problema alla base dati. Per "
        "tale motivo, si consiglia di effettuare periodicamente l'operazione di backup!"), Frame1);
    Label1_0->setObjectName(QStringLiteral("Label1_0"));
    Label1_0->setWordWrap(true);
    cmdBackup = new QPushButton(QStringLiteral("Esegui backup dei dati"), Frame1);
    cmdBackup->setObjectName(QStringLiteral("cmdBackup"));
    Line1 = linea(QStringLiteral("Line1"), Frame1);
    Line2 = linea(QStringLiteral("Line2"), Frame1);
    Label1_1 = new QLabel(
        QStringLiteral("L'operazione di ripristino consente di prelevare i dati di un backup precedentemente effettuato."),
        Frame1);
    Label1_1->setObjectName(QStringLiteral("Label1_1"));
    Label1_1->setWordWrap(true);
    Command2 = new QPushButton(QStringLiteral("Esegui ripristino dei dati"), Frame1);
    Command2->setObjectName(QStringLiteral("Command2"));
    cmdChiudi = new QPushButton(QStringLiteral("&Chiudi"), this);
    cmdChiudi->setObjectName(QStringLiteral("cmdChiudi"));

    // Inside the group, each explanation sits above its button, with the buttons right-aligned and
    // the two rules between the backup part and the restore part.
    auto *dentro = new QVBoxLayout(Frame1);
    dentro->addWidget(Label1_0);
    dentro->addWidget(cmdBackup, 0, Qt::AlignRight);
    dentro->addWidget(Line1);
    dentro->addWidget(Line2);
    dentro->addWidget(Label1_1);
    dentro->addWidget(Command2, 0, Qt::AlignRight);
    // The stretch pushes the close button to the right edge.
    auto *basso = new QHBoxLayout;
    basso->addStretch();
    basso->addWidget(cmdChiudi);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(Frame1);
    layout->addLayout(basso);
    // Tab moves from backup to restore to close; the labels and rules take no focus.
    ui::ordineTab({cmdBackup, Command2, cmdChiudi});
    // The starting size is 6000 by 4200 twips, converted by the same helper the child windows use.
    resize(ui::dimensioneTwip(6000, 4200));

    // Each button's clicked signal reaches its handler through ui::collega, which also takes the
    // handler's name as a string.
    ui::collega(cmdBackup, &QPushButton::clicked, this, &frmBackup::cmdBackup_Click, QStringLiteral("cmdBackup_Click"));
    ui::collega(Command2, &QPushButton::clicked, this, &frmBackup::Command2_Click, QStringLiteral("Command2_Click"));
    ui::collega(cmdChiudi, &QPushButton::clicked, this, &frmBackup::cmdChiudi_Click, QStringLiteral("cmdChiudi_Click"));
}

void frmBackup::cmdBackup_Click()
{
    // Closes itself before opening FRM_Backup at 6795 by 5445 twips, so the two windows are not
    // left open together.
    close();
    apriFinestra(ui::fabbrica<FRM_Backup>(), 6795, 5445);
}

void frmBackup::Command2_Click()
{
    close();
    // Same order for FRMRipristino, which is narrower at 6105 twips and has the same height.
    apriFinestra(ui::fabbrica<FRMRipristino>(), 6105, 5445);
}

void frmBackup::cmdChiudi_Click()
{
    close();
}
