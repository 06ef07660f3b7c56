/*
 * Builds the layout shared by the conversion windows and returns the three controls the window
 * must wire itself. The register frame holds only a label and the combo. The two buttons sit
 * beside it, bottom-aligned, and the window's own frame fills the space above.
 */
#include "conversion/ComandiConversione.h"

#include "platform/ui/Twips.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace conversione {

ComandiConversione componiFinestra(QWidget *finestra, QWidget *sopra, const QString &nomeCornice,
                                   const QString &testoEmetti)
{
    auto *cornice = new QGroupBox(finestra);
    cornice->setObjectName(nomeCornice);
    auto *Label1 = new QLabel(QStringLiteral("Registro"), cornice);
    Label1->setObjectName(QStringLiteral("Label1"));
    auto *cmbRegistro = new QComboBox(cornice);
    cmbRegistro->setObjectName(QStringLiteral("cmbRegistro"));
    // A minimum of 2500 twips, converted to pixels for the current screen.
    cmbRegistro->setMinimumWidth(ui::twipInPixelX(2500));
    // Links the label to the combo it names.
    Label1->setBuddy(cmbRegistro);
    auto *registro = new QHBoxLayout(cornice);
    registro->addWidget(Label1);
    registro->addWidget(cmbRegistro);

    // The buttons belong to the window, not to the small frame, so nomeCornice names only the
    // register's frame.
    auto *cmdShow = new QPushButton(testoEmetti, finestra);
    cmdShow->setObjectName(QStringLiteral("cmdShow"));
    auto *cmdClose = new QPushButton(QStringLiteral("&Chiudi"), finestra);
    cmdClose->setObjectName(QStringLiteral("cmdClose"));

    auto *basso = new QHBoxLayout;
    basso->addWidget(cornice);
    basso->addStretch();
    // Bottom alignment lines the buttons up with the lower edge of the taller frame.
    basso->addWidget(cmdShow, 0, Qt::AlignBottom);
    basso->addWidget(cmdClose, 0, Qt::AlignBottom);
    auto *layout = new QVBoxLayout(finestra);
    // Stretch 1 gives sopra all the extra height when the window grows.
    layout->addWidget(sopra, 1);
    layout->addLayout(basso);
    // The caller fills the combo and connects the buttons.
    return {cmbRegistro, cmdShow, cmdClose};
}

} // namespace conversione
