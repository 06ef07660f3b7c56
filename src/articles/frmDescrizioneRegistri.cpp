/*
 * A modal dialog that edits register descriptions in a grid bound to TabellaRegistri through a
 * table model. Rows can be edited but not added or deleted, and register 1 is filtered out. Every
 * way of closing goes through done, which first saves the grid's pending edits and then reloads
 * the registers held by modArray.
 */
#include "articles/frmDescrizioneRegistri.h"

#include "core/data/modArray.h"
#include "core/data/modMain.h"
#include "platform/Errore.h"
#include "platform/ui/GestoriProtetti.h"
#include "platform/ui/GrigliaDati.h"
#include "platform/interaction/MessaggiErrore.h"
#include "platform/ui/ModelloTabellaDati.h"
#include "platform/ui/ControlliFinestra.h"
#include "platform/ui/Twips.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Describes the table to the grid: a visible description column 2800 twips wide and the hidden
// integer code, with rows ordered by code.
ui::DescrizioneTabellaDati tabellaRegistri()
{
    ui::DescrizioneTabellaDati tabella;
    tabella.tabella = QStringLiteral("TabellaRegistri");
    tabella.chiave = QStringLiteral("CodiceRegistro");
    tabella.condizione = QStringLiteral("CodiceRegistro <> 1"); // register 1 keeps its name
    tabella.ordine = QStringLiteral("CodiceRegistro");
    tabella.colonne.push_back({.nome = QStringLiteral("Descrizione"), .larghezza = 2800});
    tabella.colonne.push_back({.nome = QStringLiteral("CodiceRegistro"), .tipo = ui::ColonnaDati::Tipo::Intero, .nascosta = true});
    // With no inserts or deletes, the set of registers never changes here.
    tabella.inserimento = false;
    tabella.eliminazione = false;
    return tabella;
}

} // namespace

frmDescrizioneRegistri::frmDescrizioneRegistri(QWidget *genitore)
    : QDialog(genitore, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("frmDescrizioneRegistri"));
    setWindowTitle(QStringLiteral("Descrizione Registri"));
    setModal(true);

    DataGrid1 = new ui::GrigliaDati(this);
    DataGrid1->setObjectName(QStringLiteral("DataGrid1"));
    Command1 = new QPushButton(QStringLiteral("Esci"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    ui::collega(Command1, &QPushButton::clicked, this, &frmDescrizioneRegistri::Command1_Click, QStringLiteral("Command1_Click"));

    auto *pulsanti = new QHBoxLayout;
    pulsanti->addStretch();
    pulsanti->addWidget(Command1);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(DataGrid1, 1);
    layout->addLayout(pulsanti);
    ui::ordineTab({DataGrid1, Command1});
    resize(ui::dimensioneTwip(4200, 3600));

    Form_Load();
}

void frmDescrizioneRegistri::Form_Load()
{
    // The model uses the shared database connection, is loaded before it reaches the grid, and is
    // parented to the dialog.
    m_registri = new ui::ModelloTabellaDati(modMain::ConnessioneDB(), tabellaRegistri(), this);
    m_registri->carica();
    DataGrid1->impostaModello(m_registri);
}

void frmDescrizioneRegistri::Command1_Click()
{
    accept();
}

void frmDescrizioneRegistri::done(int risultato)
{
    // If the grid refuses the pending row, QDialog::done is skipped, so "Esci", Esc and the close
    // button all leave the window open.
    if (!DataGrid1->salvaModifiche())
        return;
    // The edits are saved by now, so a reload error is only shown and the dialog still closes.
    try {
        modArray::CaricaTabellaRegistri();
    } catch (const Errore &errore) {
        ui::mostraErroreNonGestito(errore.numero(), errore.descrizione());
    }
    QDialog::done(risultato);
}
