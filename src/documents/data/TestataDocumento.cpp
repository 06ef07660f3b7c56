/*
 * Copies a header row, read by column name, into a TestataDocumento, converting each column to its
 * field's type.
 */
#include "documents/data/TestataDocumento.h"

#include "platform/db/Query.h"

namespace documenti {

TestataDocumento LeggiTestata(const db::Query &riga)
{
    TestataDocumento t;
    t.data = riga.data(QStringLiteral("DataDocumento"));
    // The customer id is narrowed to the field's 32-bit type, while the other ids stay 64-bit.
    t.idCliente = qint32(riga.intero(QStringLiteral("IDCliente")));
    t.idDestinazione = riga.intero(QStringLiteral("IDDestinazione"));
    t.modalitaPagamento = riga.testo(QStringLiteral("ModalitaPagamento"));
    t.idModalitaPagamento = riga.intero(QStringLiteral("IDmodalitaPagamento"));
    t.spedizioneAMezzo = riga.testo(QStringLiteral("SpedizioneAMezzo"));
    t.porto = riga.testo(QStringLiteral("Porto"));
    t.vettore = riga.testo(QStringLiteral("Vettore"));
    t.peso = riga.testo(QStringLiteral("Peso"));
    t.colliAspetto = riga.testo(QStringLiteral("ColliAspetto"));
    t.colliNumero = riga.intero(QStringLiteral("ColliNumero"));
    // The general discount is read as a floating-point number, not as a scaled amount.
    t.sconto = riga.reale(QStringLiteral("Sconto"));
    return t;
}

} // namespace documenti
