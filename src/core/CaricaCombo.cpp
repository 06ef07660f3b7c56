/*
 * Fills combos, lists and labels from the reference tables. The combo filler puts back the
 * selection the combo had before filling and sends no signal while it works. The selection helpers
 * search the items in order and pick the first match.
 */
#include "core/CaricaCombo.h"

#include "core/data/TabelleRiferimento.h"

#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QSignalBlocker>

namespace modMain {

namespace {

// A combo selects the first item that reaches it empty: the fillers select nothing, so the
// selection goes back to what it was, without reporting a change that did not happen.
void aggiungi(QComboBox *cmb, const QList<VoceElenco> &voci)
{
    // For example, an empty combo has index -1 and adding its first item moves it to 0. The
    // blocker lasts to the end of the function, so putting -1 back is silent as well.
    const int selezione = cmb->currentIndex();
    const QSignalBlocker silenzio(cmb);
    for (const VoceElenco &voce : voci)
        cmb->addItem(voce.testo, voce.dato);
    if (cmb->currentIndex() != selezione)
        cmb->setCurrentIndex(selezione);
}

void aggiungi(QListWidget *lst, const QList<VoceElenco> &voci)
{
    for (const VoceElenco &voce : voci) {
        auto *elemento = new QListWidgetItem(voce.testo, lst);
        // The list filler stores the key in the same role the combo filler uses, and selects
        // nothing.
        elemento->setData(Qt::UserRole, voce.dato);
    }
}

} // namespace

void CaricaUnitaMisura(QComboBox *cmb) { aggiungi(cmb, VociUnitaMisura()); }

void CaricaCodiciIva(QComboBox *cmb) { aggiungi(cmb, VociCodiciIva()); }

void CaricaCodiciIva(QListWidget *lst) { aggiungi(lst, VociCodiciIva()); }

void CaricaEtichetteListini(const std::array<QLabel *, 10> &lbl)
{
    const QStringList descrizioni = DescrizioniListini();
    for (std::size_t i = 0; i < lbl.size(); ++i)
        lbl[i]->setText(QStringLiteral("  ") + descrizioni[qsizetype(i)]);
}

void CaricaModalitaPagamento(QComboBox *lst) { aggiungi(lst, VociModalitaPagamento()); }

void CaricaModalitaPagamento(QListWidget *lst) { aggiungi(lst, VociModalitaPagamento()); }

void SelezionaItemData(QComboBox *cmb, int Valore)
{
    int trovato = -1;
    // Only the first match is kept: with item data 3, 5, 5 and Valore 5, index 1 is selected. Item
    // data is read as a 64-bit number.
    for (int i = 0; i < cmb->count() && trovato < 0; ++i)
        if (cmb->itemData(i).toLongLong() == Valore)
            trovato = i;
    // When nothing matches this is -1, and the selection is cleared. The signal is not blocked
    // here.
    cmb->setCurrentIndex(trovato);
}

void SelezionaVoce(QComboBox *cmb, const QString &Testo)
{
    int trovato = -1;
    for (int i = 0; i < cmb->count() && trovato < 0; ++i)
        if (cmb->itemText(i) == Testo)
            trovato = i;
    cmb->setCurrentIndex(trovato);
}

} // namespace modMain
