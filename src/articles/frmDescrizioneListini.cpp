/*
 * A modal dialog of fixed size with one name field per price list, numbered from 1, plus
 * "&Registra" and "&Annulla". The constructor builds the widgets, and Form_Load fills the fields
 * from modListini. A list with no stored entry gets a disabled, empty field. "&Registra" saves
 * only the enabled fields and accepts; "&Annulla" rejects without saving.
 */
#include "articles/frmDescrizioneListini.h"

#include "articles/data/modListini.h"
#include "core/FunzioniFinestra.h"
#include "platform/ui/ControlliFinestra.h"
#include "platform/ui/GestoriProtetti.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

// A fixed size, and a title bar with none of the system buttons, because only WindowTitleHint is
// added to CustomizeWindowHint.
frmDescrizioneListini::frmDescrizioneListini(QWidget *genitore)
    : QDialog(genitore, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(QStringLiteral("frmDescrizioneListini"));
    setWindowTitle(QStringLiteral("Descrizione listini"));
    setModal(true);

    auto *griglia = new QGridLayout;
    auto *Label2 = new QLabel(QStringLiteral("Descrizione"), this);
    Label2->setObjectName(QStringLiteral("Label2"));
    griglia->addWidget(Label2, 0, 1);
    // Row 0 holds the "Descrizione" header, so list i goes on grid row i+1, labelled i+1. Loading
    // and saving go over all ten slots of Text1, so every slot has to be filled here.
    for (int i = 0; i < modListini::NumeroListini; ++i) {
        Text1[std::size_t(i)] = new QLineEdit(this);
        Text1[std::size_t(i)]->setObjectName(QStringLiteral("Text1_%1").arg(i));
        // A name has at most 50 characters.
        Text1[std::size_t(i)]->setMaxLength(50);
        auto *numero = ui::etichetta(QString::number(i + 1), QStringLiteral("Label1_%1").arg(i), Text1[std::size_t(i)], this);
        numero->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        griglia->addWidget(numero, i + 1, 0);
        griglia->addWidget(Text1[std::size_t(i)], i + 1, 1);
    }
    Label2->setBuddy(Text1[0]);
    griglia->setColumnMinimumWidth(1, 300);

    Command1[0] = new QPushButton(QStringLiteral("&Registra"), this);
    Command1[1] = new QPushButton(QStringLiteral("&Annulla"), this);
    auto *pulsanti = new QHBoxLayout;
    pulsanti->addStretch();
    for (int i = 0; i < 2; ++i) {
        Command1[std::size_t(i)]->setObjectName(QStringLiteral("Command1_%1").arg(i));
        ui::collega(Command1[std::size_t(i)], &QPushButton::clicked, this, [this, i] { Command1_Click(i); },
                    QStringLiteral("Command1_Click"));
        pulsanti->addWidget(Command1[std::size_t(i)]);
    }

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(griglia);
    layout->addLayout(pulsanti);

    std::vector<QWidget *> ordine(Text1.begin(), Text1.end());
    ordine.insert(ordine.end(), Command1.begin(), Command1.end());
    ui::ordineTab(ordine);
    // The size is fixed to the finished layout's hint; centring comes after, so it uses that size.
    setFixedSize(sizeHint());
    modMain::CentraForm(this, true);

    Form_Load();
}

void frmDescrizioneListini::Form_Load()
{
    CaricaDescrizioniListini();
}

void frmDescrizioneListini::CaricaDescrizioniListini()
{
    const auto descrizioni = modListini::CaricaDescrizioniListini();
    for (std::size_t i = 0; i < Text1.size(); ++i) {
        // An empty optional gives an empty field.
        Text1[i]->setText(descrizioni[i].value_or(QString()));
        // A list missing from the table cannot be named here: its name would have nowhere to go.
        Text1[i]->setEnabled(descrizioni[i].has_value());
    }
}

void frmDescrizioneListini::SalvaDescrizioniListini()
{
    modListini::DescrizioniListini descrizioni;
    for (std::size_t i = 0; i < Text1.size(); ++i)
        if (Text1[i]->isEnabled())
            descrizioni[i] = Text1[i]->text();
    modListini::SalvaDescrizioniListini(descrizioni);
}

void frmDescrizioneListini::Command1_Click(int indice)
{
    if (indice == 0) {
        // The save returns nothing, so the dialog is accepted without any check of the write.
        SalvaDescrizioniListini();
        accept();
    } else {
        reject();
    }
}
