#pragma once
// What goes wrong in the report layer: a layout file that cannot be read, or a section or control
// that the program asks for by a name the layout does not have. The text names the file or layout.
#include "platform/Errore.h"

namespace report {

class ErroreReport : public Errore
{
public:
    // The numbers the program reports for an unreadable file and for an unknown name.
    static constexpr int FileNonValido = 53;
    static constexpr int NomeSconosciuto = 9;

    ErroreReport(int numero, const QString &descrizione) : Errore(numero, descrizione) {}
};

} // namespace report
