/*
 * Builds the due-date alarm dialog and fills its two controls from the stored settings as soon as
 * it is built. The settings are written back only from done(), which accept, reject and Escape all
 * pass through, so any way of closing the dialog saves what it shows.
 */
#include "schedule/frmControlloScadenze.h"

#include "core/data/Impostazioni.h"
#include "schedule/data/Scadenzario.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

frmControlloScadenze::frmControlloScadenze(QWidget *genitore) : QDialog(genitore)
{
    setObjectName(QStringLiteral("frmControlloScadenze"));
    setWindowTitle(QStringLiteral("Controllo Scadenze"));
    Check1 = new QCheckBox(QStringLiteral("Abilita Controllo Scadenze all'avvio"), this);
    Check1->setObjectName(QStringLiteral("Check1"));
    auto *Label1 = new QLabel(QStringLiteral("Avverti"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Text1 = new QLineEdit(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setMaximumWidth(60);
    Label1->setBuddy(Text1);
    auto *Label2 = new QLabel(QStringLiteral("gg. prima della scadenza"), this);
    Label2->setObjectName(QStringLiteral("Label2"));
    auto *giorni = new QHBoxLayout;
    giorni->addWidget(Label1);
    giorni->addWidget(Text1);
    giorni->addWidget(Label2);
    giorni->addStretch();
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(Check1);
    layout->addLayout(giorni);
    Form_Load();
}

void frmControlloScadenze::Form_Load()
{
    // The stored flag is "0" or "1", and a missing setting reads as "0"; the box is ticked only
    // when the number reads exactly 1.
    Check1->setChecked(Val(impostazioni::leggi(impostazioni::Impostazioni, QStringLiteral("Allarme"), QStringLiteral("0"))) == 1);
    // Shown as stored. The text is only brought to a whole number of days when the dialog closes.
    Text1->setText(impostazioni::leggi(impostazioni::Impostazioni, QStringLiteral("AllarmeGG"), QStringLiteral("0")));
}

void frmControlloScadenze::Form_Unload()
{
    // The text is normalised before saving, and the box is rewritten too, so what was shown
    // matches what is stored. For example, "2,7" becomes 2 and a text that is no number becomes 0.
    Text1->setText(QString::number(scadenzario::GiorniDaTesto(Text1->text())));
    impostazioni::salva(impostazioni::Impostazioni, QStringLiteral("Allarme"), Check1->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
    impostazioni::salva(impostazioni::Impostazioni, QStringLiteral("AllarmeGG"), Text1->text());
}

void frmControlloScadenze::done(int risultato)
{
    // Saved before the base class ends the dialog, while the controls still hold the user's
    // values.
    Form_Unload();
    QDialog::done(risultato);
}
