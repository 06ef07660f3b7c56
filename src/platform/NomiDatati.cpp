/*
 * Builds and recognises dated copy names. QFileInfo splits the name at its last dot, the timestamp
 * and an optional counter go between base and suffix, and the recogniser rebuilds the same shape
 * as an anchored regular expression.
 */
#include "platform/NomiDatati.h"

#include <QFileInfo>
#include <QRegularExpression>

namespace {

struct PartiDelNome
{
    QString base;
    QString suffisso; // with its dot, or empty
};

PartiDelNome partiDi(const QString &nome)
{
    const QFileInfo file(nome);
    return {file.completeBaseName(), file.suffix().isEmpty() ? QString() : QLatin1Char('.') + file.suffix()};
}

} // namespace

QString nomeDatato(const QString &nome, const QDateTime &quando, int volta)
{
    const PartiDelNome parti = partiDi(nome);
    // Example: "a.tar.gz" at 31/01/2005 12:00:00 with volta 3 gives "a.tar_20050131_120000_3.gz".
    QString datato = parti.base + QLatin1Char('_') + quando.toString(QStringLiteral("yyyyMMdd_HHmmss"));
    if (volta > 1)
        datato += QLatin1Char('_') + QString::number(volta);
    return datato + parti.suffisso;
}

bool eNomeDatato(const QString &nome, const QString &di)
{
    const PartiDelNome parti = partiDi(di);
    // Base and suffix are escaped so their dots match literally. The counter group also accepts
    // _1, which nomeDatato never writes.
    const QRegularExpression datato(QLatin1Char('^') + QRegularExpression::escape(parti.base) +
                                    QStringLiteral("_\\d{8}_\\d{6}(_\\d+)?") +
                                    QRegularExpression::escape(parti.suffisso) + QLatin1Char('$'));
    return datato.match(nome).hasMatch();
}
