#pragma once
// What the combo fillers list and the lookups of reference tables return, read without windows.
#include <QList>
#include <QString>
#include <QStringList>

namespace modMain {

// One item of a combo or list: its text and its item data (the key of what it shows).
struct VoceElenco {
    QString testo;
    int dato = 0;
    bool operator==(const VoceElenco &) const = default;
};

// "Pz", "Nr", "Mt", "Cm", "Mm", "Kg", "Gr", "Sa" with their positions 1 to 8.
QList<VoceElenco> VociUnitaMisura();
// "A - 22%" per VAT code in key order, with IDCodiceIva. Database errors are thrown.
QList<VoceElenco> VociCodiciIva();
// The names of price lists 1 to 10. Fewer than ten rows throw 3021.
QStringList DescrizioniListini();
// Each payment mode in key order with IDmodalitaPagamento; rows without a description are left
// out. Database errors are thrown.
QList<VoceElenco> VociModalitaPagamento();

// The description of a payment mode; "" when there is no such row or it has none. Database
// errors are thrown.
QString LeggiModalitaPagamento(int ID);
// The description of a payment mode; 0 gives "" without reading. A missing row or any other error
// is shown in the error box and gives "".
QString DescrizioneModalitaPagamento(int ID);
// True when an invoice, a delivery note or a pro-forma refers to the destination. When the check
// fails the error is shown and the destination counts as in use, so it is never deleted blindly.
bool DestinazioneMerceUtilizzata(int IDDestinazione);
// The name of a goods destination; 0 gives "IDEM" without reading. A missing row or any other
// error is shown in the error box and gives "".
QString RilevaDestinazioneMerce(int IDDestinazione);

} // namespace modMain
