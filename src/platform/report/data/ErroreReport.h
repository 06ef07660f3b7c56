#pragma once
// What goes wrong in the report layer: a layout file that cannot be read, or a section or control
// that the program asks for by a name the layout does not have. The text names the file or layout.
#include "platform/Errore.h"

#include <QDir>

namespace report {

class ErroreReport : public Errore
{
public:
    // The numbers the program reports for an unreadable file and for an unknown name.
    static constexpr int FileNonValido = 53;
    static constexpr int NomeSconosciuto = 9;

    ErroreReport(int numero, const QString &descrizione) : Errore(numero, descrizione) {}

    // A PDF file not written, said to the user: why, when the writer knows (`motivo`, which names
    // the file), or only that.
    static ErroreReport pdfNonScritto(const Errore &motivo) { return {FileNonValido, motivo.descrizione()}; }
    static ErroreReport pdfNonScritto(const QString &file)
    {
        return {FileNonValido, QStringLiteral("Impossibile scrivere il file %1.").arg(QDir::toNativeSeparators(file))};
    }
};

} // namespace report
