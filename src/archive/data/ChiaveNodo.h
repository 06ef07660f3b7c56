#pragma once
// The keys of the customer tree's nodes: "ROOT", "c" and the customer's ID, "m", the month in two
// digits and the customer's ID.
#include <QString>
#include <optional>
#include <QtGlobal>

namespace archivio {

struct ChiaveNodo {
    enum class Tipo { Altro, Cliente, Mese };
    Tipo tipo = Tipo::Altro;
    qint64 idCliente = 0;
    int mese = 0; // 1 to 12 for a month node
};

QString chiaveRadice();
QString chiaveCliente(qint64 idCliente);
QString chiaveMese(int mese, qint64 idCliente);
// What a key names; a key that is neither a customer's nor a month's (the root, the empty key,
// one whose ID is not a number) is Altro.
ChiaveNodo leggiChiaveNodo(const QString &chiave);

// The month's full name in Italian with its first letter capitalised ("Gennaio").
QString nomeMese(int mese);

// The label over the list of a clicked node: "Cliente: " and the customer's name, then " - Mese: TUTTI"
// for a customer's node or " - Mese: " and the month's name in capitals for a month's (whose parent
// names the customer); nothing for any other node, whose click leaves the label as it was.
std::optional<QString> EtichettaNodo(const QString &chiave, const QString &testoNodo, const QString &testoGenitore);

} // namespace archivio
