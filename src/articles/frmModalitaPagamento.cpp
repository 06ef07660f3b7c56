/*
 * A window for editing the ModalitaPagamento table in a data grid. tabellaModalita describes the
 * table: a name column, six integer day columns whose values are checked by modModalitaPagamento,
 * a DF/FM column and the hidden key. Form_Load builds a ModelloTabellaDati over the program's
 * database connection, loads it and hands it to the grid. "&Elimina" removes the current grid row
 * and "&Chiudi" closes the window. closeEvent lets the window close only once the grid's pending
 * changes are saved.
 */
#include "articles/frmModalitaPagamento.h"

#include "articles/data/modModalitaPagamento.h"
#include "core/FunzioniFinestra.h"
#include "core/data/modMain.h"
#include "platform/ui/GestoriProtetti.h"
#include "platform/ui/GrigliaDati.h"
#include "platform/ui/ModelloTabellaDati.h"
#include "platform/ui/ControlliFinestra.h"
#include "platform/ui/CorniceFissa.h"
#include "platform/ui/Twips.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

ui::DescrizioneTabellaDati tabellaModalita()
{
    using ui::ColonnaDati;
    ui::DescrizioneTabellaDati tabella;
    tabella.tabella = QStringLiteral("ModalitaPagamento");
    tabella.chiave = QStringLiteral("IDModalitaPagamento");
    tabella.ordine = QStringLiteral("ModalitaPagamento");
    tabella.colonne.push_back({.nome = QStringLiteral("ModalitaPagamento"), .larghezza = 3010});
    // Builds six columns, GG-1 to GG-6. Each check captures its own column name by value, so a
    // number refused in GG-3 is reported with "GG-3".
    for (int giorni = 1; giorni <= 6; ++giorni) {
        const QString nome = QStringLiteral("GG-%1").arg(giorni);
        tabella.colonne.push_back({.nome = nome,
                                   .tipo = ColonnaDati::Tipo::Intero,
                                   .larghezza = 600, // the heading "GG-n" whole
                                   .allineamento = Qt::AlignRight,
                                   .motivoNumeroRifiutato = [nome](qint64 numero) {
                                       return modModalitaPagamento::MotivoGiorniRifiutati(nome, numero);
                                   }});
    }
    // Holds only the two alternating values, and a new row starts with "DF".
    tabella.colonne.push_back({.nome = QStringLiteral("DF-FM"),
                               .larghezza = 900, // "DF" or "FM" clear of the cell's button
                               .allineamento = Qt::AlignHCenter,
                               .bloccata = true,
                               .valoriAlternati = {QStringLiteral("DF"), QStringLiteral("FM")},
                               .valoreNuovaRiga = QStringLiteral("DF")});
    // The key column named in tabella.chiave: kept in the model but not shown.
    tabella.colonne.push_back({.nome = QStringLiteral("IDModalitaPagamento"), .tipo = ColonnaDati::Tipo::Intero, .nascosta = true});
    // Before a row is deleted, modModalitaPagamento is asked whether it may go.
    tabella.motivoNonEliminabile = &modModalitaPagamento::MotivoNonEliminabile;
    return tabella;
}

} // namespace

frmModalitaPagamento::frmModalitaPagamento(QWidget *genitore) : QWidget(genitore)
{
    setObjectName(QStringLiteral("frmModalitaPagamento"));
    setWindowTitle(QStringLiteral("Modalita pagamento"));
    ui::applicaCorniceFissa(this); // closed only by "&Chiudi"

    DataGrid1 = new ui::GrigliaDati(this);
    DataGrid1->setObjectName(QStringLiteral("DataGrid1"));
    cmdNuova_2 = new QPushButton(QStringLiteral("&Elimina"), this);
    cmdNuova_2->setObjectName(QStringLiteral("cmdNuova_2"));
    cmdAzioni_0 = new QPushButton(QStringLiteral("&Chiudi"), this);
    cmdAzioni_0->setObjectName(QStringLiteral("cmdAzioni_0"));
    ui::collega(cmdNuova_2, &QPushButton::clicked, this, [this] { cmdNuova_Click(2); }, QStringLiteral("cmdNuova_Click"));
    ui::collega(cmdAzioni_0, &QPushButton::clicked, this, [this] { cmdAzioni_Click(0); }, QStringLiteral("cmdAzioni_Click"));

    auto *pulsanti = new QHBoxLayout;
    pulsanti->addWidget(cmdNuova_2);
    pulsanti->addStretch();
    pulsanti->addWidget(cmdAzioni_0);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(DataGrid1, 1);
    layout->addLayout(pulsanti);
    ui::ordineTab({DataGrid1, cmdNuova_2, cmdAzioni_0});

    Form_Load();
}

void frmModalitaPagamento::Form_Load()
{
    // The size is given in twips and fixed, so the user cannot resize the window.
    setFixedSize(ui::dimensioneTwip(8400, 4800)); // every column and the scroll bar in view
    modMain::CentraForm(this, false);
    // The model is parented to the window, so it is freed along with it.
    m_modalita = new ui::ModelloTabellaDati(modMain::ConnessioneDB(), tabellaModalita(), this);
    // The data is loaded before the grid receives the model.
    m_modalita->carica();
    DataGrid1->impostaModello(m_modalita);
}

// The index is ignored, since only one button of this group exists.
void frmModalitaPagamento::cmdNuova_Click(int)
{
    DataGrid1->eliminaRigaCorrente();
}

void frmModalitaPagamento::cmdAzioni_Click(int)
{
    close();
}

void frmModalitaPagamento::closeEvent(QCloseEvent *evento)
{
    // A row the database refuses stays on screen to be mended or dropped with Esc.
    if (!DataGrid1->salvaModifiche()) {
        evento->ignore();
        return;
    }
    evento->accept();
}
