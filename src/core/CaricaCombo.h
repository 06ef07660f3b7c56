#pragma once
// Combo and list fillers, and the selection of a combo item by item data or by text. The fillers
// append and select nothing: callers clear and select. Item data (Qt::UserRole) is the key of
// what the item shows.
#include <QString>
#include <array>

class QComboBox;
class QLabel;
class QListWidget;

namespace modMain {

// "Pz", "Nr", "Mt", "Cm", "Mm", "Kg", "Gr", "Sa" with item data 1 to 8.
void CaricaUnitaMisura(QComboBox *cmb);
// "A - 22%" per VAT code with IDCodiceIva. Database errors are thrown.
void CaricaCodiciIva(QComboBox *cmb);
void CaricaCodiciIva(QListWidget *lst);
// Label i shows two blanks and the name of price list i+1. Fewer than ten lists throw 3021 and
// leave the labels as they were.
void CaricaEtichetteListini(const std::array<QLabel *, 10> &lbl);
// Each described payment mode with IDmodalitaPagamento. Database errors are thrown.
void CaricaModalitaPagamento(QComboBox *lst);
void CaricaModalitaPagamento(QListWidget *lst);

// Selects the first item whose item data is `Valore` (an item without data counts as 0), or
// clears the selection when none has it. The change reaches the combo's click handler (the
// windows handle a click on currentIndexChanged) as a user's choice would.
void SelezionaItemData(QComboBox *cmb, int Valore);
// Selects the first item whose text is exactly `Testo` (case and blanks count), or clears the
// selection.
void SelezionaVoce(QComboBox *cmb, const QString &Testo);

} // namespace modMain
