/*
 * Shows the VAT code table in a three-column list and adds, edits and deletes codes through the
 * table held in contesto(). The three buttons, a double-click and Enter on a row all go through
 * cmdNuova_Click, which picks the operation by its index. Add and edit open
 * frmInserimentoCodiceIva with this window passed in, then read the entered values from this
 * window's own fields, which the public setters fill. After an add or a delete the whole list is
 * refilled from the table.
 */
#include "articles/frmCodiciIva.h"

#include "core/data/clsTabellaCodiciIVA.h"
#include "articles/frmInserimentoCodiceIva.h"
#include "core/FunzioniFinestra.h"
#include "core/data/modMain.h"
#include "platform/ui/ControlliFinestra.h"
#include "platform/ui/CorniceFissa.h"
#include "platform/interaction/DialogService.h"
#include "platform/ui/GestoriProtetti.h"
#include "platform/ui/Twips.h"
#include "platform/ui/VistaElenco.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QStandardItemModel>
#include <QVBoxLayout>

#include <iterator>

namespace {
const QString TitoloCodiciIva = QStringLiteral("Tabella codici IVA");
// Index of the third header, "Descrizione": the column that takes the spare width, and the only
// cell an edit rewrites in place.
constexpr int ColonnaDescrizione = 2;
} // namespace

frmCodiciIva::frmCodiciIva(QWidget *genitore) : QWidget(genitore)
{
    setObjectName(QStringLiteral("frmCodiciIva"));
    setWindowTitle(QStringLiteral("Codici IVA"));
    ui::applicaCorniceFissa(this); // closed only by "&Ok"

    // Starts with no rows; riempiElenco fills it from the VAT table.
    m_elenco = new QStandardItemModel(0, 3, this);
    m_elenco->setHorizontalHeaderLabels(
        {QStringLiteral("Codice"), QStringLiteral("Aliquota %"), QStringLiteral("Descrizione")});
    m_elenco->horizontalHeaderItem(1)->setTextAlignment(Qt::AlignCenter);
    lvwCodiciIva = ui::nuovaVistaElenco(QStringLiteral("lvwCodiciIva"), m_elenco, this);
    // Each column at least its own width, wider for its texts; the description takes the room left.
    lvwCodiciIva->adattaColonne(
        [](int c) {
            // Minimum widths in twips for the three columns; any later column gets 0.
            static constexpr int larghezze[] = {1000, 1500, 3100};
            return c < int(std::size(larghezze)) ? ui::twipInPixelX(larghezze[c]) : 0;
        },
        [] { return ColonnaDescrizione; });
    // The three column minimums add up to 5600 twips, so 5900 leaves 300 twips beyond them.
    lvwCodiciIva->setMinimumWidth(ui::twipInPixelX(5900));
    // A row double-clicked, or confirmed with Enter, opens as "&Modifica..." does.
    ui::collegaApertura(lvwCodiciIva, this, [this] { cmdNuova_Click(1); }, QStringLiteral("lvwCodiciIva_DblClick"));

    // Each button is parented to this window, so Qt deletes it with the window.
    auto pulsante = [this](const QString &testo, const QString &nome) {
        auto *p = new QPushButton(testo, this);
        p->setObjectName(nome);
        return p;
    };
    cmdNuova_0 = pulsante(QStringLiteral("&Nuovo..."), QStringLiteral("cmdNuova_0"));
    cmdNuova_1 = pulsante(QStringLiteral("&Modifica..."), QStringLiteral("cmdNuova_1"));
    cmdNuova_2 = pulsante(QStringLiteral("&Elimina"), QStringLiteral("cmdNuova_2"));
    cmdAzioni_1 = pulsante(QStringLiteral("&Ok"), QStringLiteral("cmdAzioni_1"));
    cmdAzioni_1->setDefault(true);
    // The three buttons share one handler and differ only by the index, which matches the switch
    // in cmdNuova_Click.
    ui::collega(cmdNuova_0, &QPushButton::clicked, this, [this] { cmdNuova_Click(0); },
                QStringLiteral("cmdNuova_Click"));
    ui::collega(cmdNuova_1, &QPushButton::clicked, this, [this] { cmdNuova_Click(1); },
                QStringLiteral("cmdNuova_Click"));
    ui::collega(cmdNuova_2, &QPushButton::clicked, this, [this] { cmdNuova_Click(2); },
                QStringLiteral("cmdNuova_Click"));
    ui::collega(cmdAzioni_1, &QPushButton::clicked, this, [this] { cmdAzioni_Click(1); }, QStringLiteral("cmdAzioni_Click"));

    auto *pulsanti = new QVBoxLayout;
    for (auto *p : {cmdNuova_0, cmdNuova_1, cmdNuova_2})
        pulsanti->addWidget(p);
    // The stretch pushes "&Ok" to the bottom of the button column.
    pulsanti->addStretch();
    pulsanti->addWidget(cmdAzioni_1);
    auto *layout = new QHBoxLayout(this);
    layout->addWidget(lvwCodiciIva);
    layout->addLayout(pulsanti);
    ui::ordineTab({lvwCodiciIva, cmdNuova_0, cmdNuova_1, cmdNuova_2, cmdAzioni_1});

    // Runs last, once the list and the buttons exist.
    Form_Load();
}

void frmCodiciIva::Form_Load()
{
    modMain::CentraForm(this, false);
    riempiElenco();
}

void frmCodiciIva::riempiElenco()
{
    // The table refills the model; then the first row becomes current so "&Modifica..." and
    // "&Elimina" work without a click. An empty table leaves no current index.
    contesto().tabellaIva->VisualizzaTabellaIvaSuListView(m_elenco);
    if (m_elenco->rowCount() > 0)
        lvwCodiciIva->setCurrentIndex(m_elenco->index(0, 0));
}

int frmCodiciIva::rigaSelezionata() const
{
    const QModelIndex corrente = lvwCodiciIva->currentIndex();
    // With no current index, for example after loading an empty table, -1 makes edit and delete
    // return at once.
    return corrente.isValid() ? corrente.row() : -1;
}

void frmCodiciIva::cmdNuova_Click(int indice)
{
    switch (indice) {
    case 0:
        NuovoCodiceIva();
        break;
    case 1:
        ModificaCodiceIva();
        break;
    case 2:
        EliminaCodiceIva();
        break;
    // Any index other than 0, 1 or 2 does nothing.
    default:
        break;
    }
}

void frmCodiciIva::cmdAzioni_Click(int indice)
{
    // Only index 1 closes the window; any other index is ignored.
    if (indice == 1)
        close();
}

bool frmCodiciIva::mostraInserimento(frmInserimentoCodiceIva &dialogo)
{
    // Annulla is cleared before exec so a flag left over from an earlier dialog doesn't count. A
    // rejected dialog or a set flag both mean cancel, and the flag is cleared again so the next
    // dialog starts clear.
    m_annulla = false;
    dialogo.exec();
    if (m_annulla || dialogo.result() != QDialog::Accepted) {
        m_annulla = false;
        return false;
    }
    return true;
}

void frmCodiciIva::NuovoCodiceIva()
{
    // The model mirrors the table after each refill, so its row count is the number of codes. At
    // 15 rows the message appears and no dialog opens; the message text repeats that limit.
    if (m_elenco->rowCount() >= MassimoCodici) {
        ui::messaggio(QStringLiteral("Impossibile aggiungere un nuovo codice IVA. E' possibile inserire fino ad un massimo "
                                     "di 15 codici IVA differenti."),
                      ui::Icona::Informazione, TitoloCodiciIva, ui::Pulsanti::Ok, this);
        return;
    }
    frmInserimentoCodiceIva dialogo(*this, this);
    if (!mostraInserimento(dialogo))
        return;
    // The full refill puts the new code in the table's own order.
    contesto().tabellaIva->AddCodiceIVA(m_nuovoCodice, m_nuovaAliquota, m_descrizione);
    riempiElenco();
}

void frmCodiciIva::ModificaCodiceIva()
{
    const int riga = rigaSelezionata();
    if (riga < 0)
        return;
    // Column 0 stores the row's key as text under Qt::UserRole; IDDaChiave turns it into the id
    // that the table's getters and setters take.
    const qint64 id = clsTabellaCodiciIVA::IDDaChiave(m_elenco->item(riga, 0)->data(Qt::UserRole).toString());
    const auto &tabella = *contesto().tabellaIva;
    frmInserimentoCodiceIva dialogo(*this, this);
    // The dialog opens already filled with the code, rate and description the table holds for this
    // id.
    dialogo.preparaModifica(tabella.GetCodiceAliquotaIvaFromID(id), tabella.GetValoreAliquotaIvaFromID(id),
                            tabella.GetDescrizioneAliquotaIvaFromID(id));
    if (!mostraInserimento(dialogo))
        return;
    // Only the description goes back to the table. On success only that cell is rewritten, with no
    // refill, so the row keeps its place and stays current.
    if (contesto().tabellaIva->SetDescrizioneAliquotaIVA(id, m_descrizione))
        m_elenco->item(riga, ColonnaDescrizione)->setText(m_descrizione);
}

void frmCodiciIva::EliminaCodiceIva()
{
    const int riga = rigaSelezionata();
    if (riga < 0)
        return;
    // Any answer but Yes leaves the code in place.
    if (ui::messaggio(QStringLiteral("Eliminare il codice IVA selezionato?"), ui::Icona::Domanda, TitoloCodiciIva,
                      ui::Pulsanti::SiNo, this) != ui::Risposta::Si)
        return;
    const qint64 id = clsTabellaCodiciIVA::IDDaChiave(m_elenco->item(riga, 0)->data(Qt::UserRole).toString());
    // A successful delete refills the list, and the first row becomes current again.
    if (contesto().tabellaIva->RemoveAliquotaIVA(id))
        riempiElenco();
}
