/*
 * A modal About box of fixed size with no title bar. The constructor builds the widgets and
 * layout, Form_Load fills in the name and version, and the dialog is then sized to its contents.
 * The Chiudi button and a double click on the dialog both close it by accepting.
 */
#include "core/frmAbout.h"

#include "Version.h"
#include "platform/ui/GestoriProtetti.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

frmAbout::frmAbout(QWidget *genitore)
    : QDialog(genitore, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint) // no title bar
{
    setObjectName(QStringLiteral("frmAbout"));
    setModal(true);
    // Gray background; autofill makes the dialog paint it itself.
    QPalette sfondo = palette();
    sfondo.setColor(QPalette::Window, QColor(192, 192, 192));
    setPalette(sfondo);
    setAutoFillBackground(true);

    lbl2000 = new QLabel(this);
    lbl2000->setObjectName(QStringLiteral("lbl2000"));
    QFont grande(QStringLiteral("Serif"), 28, QFont::Bold);
    grande.setStyleHint(QFont::Serif);
    lbl2000->setFont(grande);
    lbl2000->setAlignment(Qt::AlignCenter);
    lblProgramVersion = new QLabel(this);
    lblProgramVersion->setObjectName(QStringLiteral("lblProgramVersion"));
    lblProgramVersion->setAlignment(Qt::AlignCenter);
    auto *Line1 = new QFrame(this);
    Line1->setObjectName(QStringLiteral("Line1"));
    Line1->setFrameShape(QFrame::HLine);
    Line1->setFrameShadow(QFrame::Sunken);
    cmdClose = new QPushButton(QStringLiteral("Chiudi"), this);
    cmdClose->setObjectName(QStringLiteral("cmdClose"));
    // As the default button, Chiudi is also pressed by Enter.
    cmdClose->setDefault(true);
    ui::collega(cmdClose, &QPushButton::clicked, this, &frmAbout::cmdClose_Click, QStringLiteral("cmdClose_Click"));

    auto *pulsanti = new QHBoxLayout;
    pulsanti->addStretch();
    pulsanti->addWidget(cmdClose);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 18, 24, 12);
    layout->addWidget(lbl2000);
    layout->addWidget(Line1);
    layout->addWidget(lblProgramVersion);
    layout->addSpacing(12);
    layout->addLayout(pulsanti);

    Form_Load();
    // This must follow Form_Load so the size hint includes the texts. The width is at least 320
    // pixels, and the size cannot change afterwards.
    setFixedSize(sizeHint().expandedTo(QSize(320, 0)));
}

void frmAbout::Form_Load()
{
    lbl2000->setText(QStringLiteral("Quorvel"));
    // With major 4, minor 0 and patch 12 this reads "Versione 4.0 rev.12".
    lblProgramVersion->setText(
        QStringLiteral("Versione %1.%2 rev.%3").arg(QV_VERSION_MAJOR).arg(QV_VERSION_MINOR).arg(QV_VERSION_PATCH));
}

void frmAbout::cmdClose_Click()
{
    accept();
}

void frmAbout::Form_DblClick()
{
    accept();
}

void frmAbout::mouseDoubleClickEvent(QMouseEvent *)
{
    // A double click that no child widget consumes ends here and closes the dialog; the event
    // itself is not inspected.
    Form_DblClick();
}
