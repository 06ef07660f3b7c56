/*
 * Builds and parses the customer tree's node keys, and turns a clicked node's key into the label
 * over the list.
 */
#include "archive/data/ChiaveNodo.h"

#include <QLocale>

namespace archivio {

QString chiaveRadice()
{
    return QStringLiteral("ROOT");
}

QString chiaveCliente(qint64 idCliente)
{
    return QStringLiteral("c") + QString::number(idCliente);
}

QString chiaveMese(int mese, qint64 idCliente)
{
    // The month is padded to two digits so that the ID always starts at index 3: month 3 of
    // customer 42 gives "m0342".
    return QStringLiteral("m%1%2").arg(mese, 2, 10, QLatin1Char('0')).arg(idCliente);
}

ChiaveNodo leggiChiaveNodo(const QString &chiave)
{
    ChiaveNodo nodo;
    bool ok = false;
    if (chiave.startsWith(QLatin1Char('c'))) {
        nodo.idCliente = QStringView(chiave).mid(1).toLongLong(&ok);
        if (ok)
            nodo.tipo = ChiaveNodo::Tipo::Cliente;
    } else if (chiave.startsWith(QLatin1Char('m')) && chiave.size() > 3) {
        bool meseOk = false;
        nodo.mese = QStringView(chiave).mid(1, 2).toInt(&meseOk);
        nodo.idCliente = QStringView(chiave).mid(3).toLongLong(&ok);
        if (ok && meseOk && nodo.mese >= 1 && nodo.mese <= 12)
            nodo.tipo = ChiaveNodo::Tipo::Mese;
    }
    return nodo;
}

QString nomeMese(int mese)
{
    const QString nome = QLocale(QLocale::Italian).standaloneMonthName(mese, QLocale::LongFormat);
    // An empty name is returned as it is.
    return nome.isEmpty() ? nome : nome.left(1).toUpper() + nome.mid(1);
}

std::optional<QString> EtichettaNodo(const QString &chiave, const QString &testoNodo, const QString &testoGenitore)
{
    if (chiave.startsWith(QLatin1Char('c')))
        return QStringLiteral("Cliente: ") + testoNodo + QStringLiteral(" - Mese: TUTTI");
    if (chiave.startsWith(QLatin1Char('m')))
        return QStringLiteral("Cliente: ") + testoGenitore + QStringLiteral(" - Mese: ") +
               nomeMese(chiave.mid(1, 2).toInt()).toUpper();
    return std::nullopt;
}

} // namespace archivio
