#pragma once
// The controls with which the reprint and cancellation windows pick one document of the working
// year: its number box and the register combo.
#include <QString>
#include <vector>

class QComboBox;
class QDialog;
class QLineEdit;
class QPushButton;
class QWidget;

namespace conversione {

// The number box "txtNumeroDocumento", right-aligned: typed keys go through the digits filter, and
// whatever else would change it (a paste, a drop, an input method) is refused whole unless the
// result is digits only within a 32-bit whole number.
QLineEdit *nuovoCampoNumero(QWidget *genitore);

// The register combo "cmbRegistro" with the registers (item data = register number), the first selected.
QComboBox *nuovoComboRegistri(QWidget *genitore);

// One column of the window's frame: a caption over its control. The caption leads to `campo`, or
// to `compagno` when the control is a group (the first of its option buttons).
struct Colonna {
    QString testo;
    QString nomeEtichetta;
    QWidget *campo = nullptr;
    QWidget *compagno = nullptr;
};

// Lays the window out: the columns left to right in one frame, the two buttons under it, in this
// tab order; the window gets its size and is centred on the screen.
void disponi(QDialog *finestra, const std::vector<Colonna> &colonne, QPushButton *esegui, QPushButton *chiudi);

} // namespace conversione
