#pragma once
// A document window that receives the goods destination chosen in the destination picker: it puts
// the name into its destination box and keeps the IDDestinazione to store with the document.
#include <QString>

class DestinatarioDestinazione
{
public:
    virtual void ImpostaDestinazione(const QString &Destinazione, qint32 IDDestinazione) = 0;

protected:
    ~DestinatarioDestinazione() = default;
};
