/*
 * The program-wide state of modMain: database path, working year as text ("0" until one is set),
 * shading flag, VAT table and program folder.
 */
#include "Version.h"
#include "articles/clsTabellaCodiciIVA.h"
#include "core/modMain.h"

#include <QCoreApplication>

namespace modMain {

QString PercorsoDB;
QString AnnoRiferimento = QStringLiteral("0");
bool Ombreggiatura = true;
std::unique_ptr<clsTabellaCodiciIVA> TabellaIVA;

namespace {
QString cartellaImpostata;
}

QString CartellaProgramma()
{
    // An empty folder, as before any is set or after an empty one is set, falls back to the
    // executable's folder.
    return cartellaImpostata.isEmpty() ? QCoreApplication::applicationDirPath() : cartellaImpostata;
}

void ImpostaCartellaProgramma(const QString &cartella)
{
    cartellaImpostata = cartella;
}

QString TestoVersione()
{
    return QStringLiteral(QV_VERSION_TEXT);
}

QString TitoloFinestraPrincipale()
{
    // With the year still "0", the caption ends in "Anno: 0".
    return QStringLiteral("Quorvel Ver.%1 Anno: %2").arg(TestoVersione(), AnnoRiferimento);
}

QString TestoPannelloAnno()
{
    return QStringLiteral("Gestione anno %1").arg(AnnoRiferimento);
}

} // namespace modMain
