#include "DatabaseDiProva.h"

#include "TestEnvironment.h"
#include "core/data/Impostazioni.h"
#include "core/data/modMain.h"

#include <QFile>
#include <QSettings>

namespace testsupport {

namespace {
QString leggiFile(const QString &percorso)
{
    QFile file(percorso);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("Cannot read %s", qPrintable(percorso));
    return QString::fromUtf8(file.readAll());
}
} // namespace

void creaDatabase(const QString &percorso, const QString &righe)
{
    auto connessione = db::Connection::creaNuovo(percorso, impostazioni::chiaveDatabase());
    connessione->eseguiScript(leggiFile(sourceDir() + QStringLiteral("/db/schema.sql")));
    connessione->eseguiScript(leggiFile(sourceDir() + QStringLiteral("/db/dati-iniziali.sql")));
    if (!righe.isEmpty())
        connessione->eseguiScript(righe);
}

DatabaseDiProva::DatabaseDiProva(const QString &righe)
    : m_cartella(m_dir.path()), m_percorso(m_dir.filePath(QStringLiteral("dbqveuro.mdb")))
{
    creaDatabase(m_percorso, righe);
}

DatabaseDiProva::~DatabaseDiProva()
{
    if (modMain::ConnessioneAperta() && modMain::ConnessioneDB().percorso() == m_percorso)
        modMain::ChiudiConnessione();
}

void DatabaseDiProva::apriComeConnessioneProgramma()
{
    modMain::ApriConnessione(m_percorso);
}

std::unique_ptr<db::Connection> DatabaseDiProva::apriSeparata() const
{
    return db::Connection::apri(m_percorso, impostazioni::chiaveDatabase());
}

QString DatabaseDiProva::valore(const QString &sql) const
{
    auto connessione = apriSeparata();
    auto query = connessione->prepara(sql);
    if (!query.next())
        return QStringLiteral("<no row>");
    return query.isNull(0) ? QStringLiteral("<null>") : query.testo(0);
}

void azzeraImpostazioni()
{
    QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("QV2004"), QStringLiteral("QV2004")).clear();
}

} // namespace testsupport
