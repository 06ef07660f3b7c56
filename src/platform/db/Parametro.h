#pragma once
// One value bound to a statement's placeholder. Texts stay texts (an empty text is '', not NULL);
// NULL is only ever bound on purpose, with std::nullopt or an empty optional.
#include "platform/money/Valuta.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <optional>
#include <variant>

namespace db {

class Parametro
{
public:
    using Valore = std::variant<std::monostate, qint64, double, QString, QByteArray>;

    Parametro(std::nullopt_t) {}
    Parametro(const QString &testo) : m_valore(testo.isNull() ? QString(QLatin1String("")) : testo) {}
    Parametro(const char *testo) : m_valore(QString::fromUtf8(testo)) {}
    Parametro(int intero) : m_valore(qint64(intero)) {}
    Parametro(qint64 intero) : m_valore(intero) {}
    Parametro(long intero) : m_valore(qint64(intero)) {}
    Parametro(bool vero) : m_valore(qint64(vero ? 1 : 0)) {}
    Parametro(double reale) : m_valore(reale) {}
    Parametro(Valuta importo) : m_valore(importo.decimillesimi()) {}
    // ISO yyyy-mm-dd; an invalid date is NULL; a date the database cannot hold (DataMemorizzabile) throws Overflow.
    Parametro(const QDate &data);
    Parametro(const QDateTime &momento); // ISO yyyy-mm-dd hh:mm:ss; invalid is NULL; its date as above
    Parametro(const QByteArray &blob) : m_valore(blob) {}
    template<typename T>
    Parametro(const std::optional<T> &forse) : Parametro(forse ? Parametro(*forse) : Parametro(std::nullopt)) {}

    const Valore &valore() const { return m_valore; }

private:
    Valore m_valore;
};

} // namespace db
