/*
 * Thin program-wide routines over the program context. They cover the program folder, which can be
 * overridden, the version and title texts, the shared database connection, and a one-time fix of
 * invoice totals recorded in the settings.
 */
#include "Version.h"
#include "core/data/Impostazioni.h"
#include "core/data/modMain.h"
#include "platform/Errore.h"
#include "platform/interaction/MessaggiErrore.h"

#include <QCoreApplication>

namespace modMain {

namespace {
QString cartellaImpostata;
const QString ChiaveEuroFix = QStringLiteral("EuroFix");
} // namespace

QString CartellaProgramma()
{
    // An empty override means the executable's own folder.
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
    return QStringLiteral("Quorvel Ver.%1 Anno: %2").arg(TestoVersione(), contesto().annoRiferimento);
}

QString TestoPannelloAnno()
{
    return QStringLiteral("Gestione anno %1").arg(contesto().annoRiferimento);
}

db::Connection &ConnessioneDB()
{
    return contesto().connessione();
}

bool ConnessioneAperta()
{
    return contesto().aperto();
}

void ApriConnessione(const QString &percorso)
{
    contesto().apri(percorso);
}

void ChiudiConnessione()
{
    contesto().chiudi();
}

// A setting holding only spaces also counts as blank, so the fix runs again.
void ControllaEuroFix()
{
    // A file that can only be read gets the fix at the first start that can write it.
    if (impostazioni::leggi(impostazioni::Impostazioni, ChiaveEuroFix).trimmed().isEmpty() && !ConnessioneDB().soloLettura())
        FirForOneEuro();
}

void FirForOneEuro()
{
    try {
        // A missing part counts as 0, so that no total becomes NULL.
        ConnessioneDB().esegui(QStringLiteral(
            "UPDATE Fatture SET TotaleDocumento = COALESCE(ImportoTotaleIva, 0) + COALESCE(TotaleIvaEsclusa, 0)"));
        // The "OK" flag is written only after the update succeeds, so a failed fix is tried again
        // at the next start.
        impostazioni::salva(impostazioni::Impostazioni, ChiaveEuroFix, QStringLiteral("OK"));
    } catch (const Errore &errore) {
        // The error is shown, not rethrown, so callers never receive an exception from here.
        ui::mostraErrore(errore, QStringLiteral("modMain"), QStringLiteral("FirForOneEuro"));
    }
}

} // namespace modMain
