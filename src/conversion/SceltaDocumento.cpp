/*
 * Builds the pieces of the document-choice dialogs: the number field, the register combo, and a
 * layout that puts each label above its field inside a frame. The buttons go below, then the Tab
 * order is set, the size fixed and the window centred.
 */
#include "conversion/SceltaDocumento.h"

#include "core/CaricaRegistri.h"
#include "core/CasellaImporto.h"
#include "core/FunzioniFinestra.h"
#include "platform/ui/ControlliFinestra.h"

#include <QComboBox>
#include <QDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <limits>

namespace conversione {

QLineEdit *nuovoCampoNumero(QWidget *genitore)
{
    // A pasted "12abc" must not leave "12" behind, nor a number the lookup could not hold: what
    // does not fit is refused with a word.
    QLineEdit *campo = CasellaImporto::numeroIntero(genitore, std::numeric_limits<qint32>::max());
    // Right-aligned, as numbers are in the lists.
    campo->setObjectName(QStringLiteral("txtNumeroDocumento"));
    campo->setAlignment(Qt::AlignRight);
    return campo;
}

QComboBox *nuovoComboRegistri(QWidget *genitore)
{
    auto *combo = new QComboBox(genitore);
    combo->setObjectName(QStringLiteral("cmbRegistro"));
    modArray::CaricaRegistri(combo);
    // The first register is selected when any were loaded; otherwise there is no selection.
    combo->setCurrentIndex(combo->count() > 0 ? 0 : -1);
    return combo;
}

void disponi(QDialog *finestra, const std::vector<Colonna> &colonne, QPushButton *esegui, QPushButton *chiudi)
{
    auto *Frame1 = new QGroupBox(finestra);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    auto *griglia = new QGridLayout(Frame1);
    std::vector<QWidget *> ordine;
    for (int i = 0; i < int(colonne.size()); ++i) {
        const Colonna &colonna = colonne[size_t(i)];
        // Each field moves into the frame, whatever parent it had.
        colonna.campo->setParent(Frame1);
        // When given, the companion is the control the label names and the Tab stop; otherwise the
        // field itself is.
        QWidget *compagno = colonna.compagno ? colonna.compagno : colonna.campo;
        // Row 0 holds the labels and row 1 the fields, one grid column per entry.
        griglia->addWidget(ui::etichetta(colonna.testo, colonna.nomeEtichetta, compagno, Frame1), 0, i);
        griglia->addWidget(colonna.campo, 1, i);
        ordine.push_back(compagno); // option buttons: the arrow keys move within the group
    }
    auto *pulsanti = new QHBoxLayout;
    pulsanti->addStretch();
    pulsanti->addWidget(esegui);
    pulsanti->addWidget(chiudi);
    auto *layout = new QVBoxLayout(finestra);
    layout->addWidget(Frame1);
    layout->addLayout(pulsanti);
    ordine.push_back(esegui);
    ordine.push_back(chiudi);
    // Tab goes through the columns left to right, then to esegui and chiudi.
    ui::ordineTab(ordine);
    // Fixed at the size hint once everything is laid out, so the dialog cannot be resized.
    finestra->setFixedSize(finestra->sizeHint());
    // Centred after the size is fixed, so the centring uses the final size.
    modMain::CentraForm(finestra, true);
}

} // namespace conversione
