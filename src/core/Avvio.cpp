#include "core/Avvio.h"

#include "core/data/Archivi.h"
#include "core/EvidenziaCampo.h"
#include "core/data/Impostazioni.h"
#include "core/data/SelezioneFile.h"
#include "core/data/modMain.h"
#include "platform/interaction/DialogService.h"
#include "platform/Errore.h"
#include "platform/interaction/MessaggiErrore.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace modMain {

namespace {

const QString TitoloQuorvel = QStringLiteral("Quorvel");
const QString ChiavePercorsoDB = QStringLiteral("PercorsoDB");
// Set when a start-up failed after opening the saved file, cleared when a start-up completes: a file
// that ends every start is not opened again without asking, or the user would be locked out.
const QString ChiaveAvvioNonRiuscito = QStringLiteral("AvvioNonRiuscito");

// Opens the database, asking for another file while the chosen one cannot be opened, so that a
// bad saved path never locks the user out. The path is saved only once it has opened.
bool ApriDatabase(FinestreAvvio &finestre)
{
    QString percorso = LeggiPercorsoDB();
    while (!percorso.isEmpty()) {
        try {
            finestre.primaDellApertura(percorso);
            contesto().apri(percorso);
            impostazioni::salva(impostazioni::Impostazioni, ChiavePercorsoDB, percorso);
            return true;
        } catch (const Errore &errore) {
            ChiudiConnessione();
            ui::mostraErrore(errore, QStringLiteral("modMain"), QStringLiteral("ApriConnessione"));
            percorso = ChiediPercorsoDB();
        }
    }
    return false;
}

// Said once, as soon as the file is open, with the reason: otherwise every save would fail
// without a reason given.
void AvvisaSeSoloLettura()
{
    const QString motivo = contesto().motivoSoloLettura();
    if (motivo.isEmpty())
        return;
    ui::messaggio(QStringLiteral("Attenzione! Il database può essere solo letto: le modifiche non saranno salvate.\n%1\n%2")
                      .arg(QDir::toNativeSeparators(contesto().percorsoDB), motivo),
                  ui::Icona::Esclamazione, TitoloQuorvel);
}

void TerminaPerErrore(const Errore &errore)
{
    if (ConnessioneAperta())
        impostazioni::salva(impostazioni::Impostazioni, ChiaveAvvioNonRiuscito, QStringLiteral("1"));
    ui::messaggio(QStringLiteral("Si e' verificato il seguente errore: \n%1 - %2\nIl programma verrà terminato")
                      .arg(errore.numero())
                      .arg(errore.descrizione()),
                  ui::Icona::Critica, TitoloQuorvel);
    ChiudiConnessione();
}

} // namespace

void SalvaImpostazioniAvvio()
{
    impostazioni::salva(impostazioni::Impostazioni, QStringLiteral("WorkDirectory"), QDir::toNativeSeparators(CartellaProgramma()));
    impostazioni::salva(impostazioni::Impostazioni, QStringLiteral("Versione"), TestoVersione());
}

void LeggiImpostazioniDocumenti()
{
    contesto().ombreggiatura = Val(impostazioni::leggi(impostazioni::Documenti, QStringLiteral("Ombreggiatura"), QStringLiteral("1"))) == 1;
}

void CreaCartelle()
{
    for (const QString &nome : {QStringLiteral("images"), QStringLiteral("logo")}) {
        const QString percorso = QDir(CartellaProgramma()).filePath(nome);
        if (QFileInfo::exists(percorso))
            continue; // a file of that name is left alone too
        if (!QDir().mkdir(percorso))
            throw Errore(Errore::AccessoFile, QStringLiteral("Errore di accesso al percorso/file: impossibile creare la cartella '%1'.").arg(percorso));
    }
}

QString ChiediPercorsoDB()
{
    ui::messaggio(QStringLiteral("E' necessario selezionare il percorso del database per Quorvel"), ui::Icona::Informazione,
                  TitoloQuorvel);
    const QString scelto = frmDialogBox::SelezioneDB();
    if (scelto.isEmpty()) {
        ui::messaggio(QStringLiteral("Attenzione! Non è stato selezionato alcun database.\nIl programma verrà terminato"),
                      ui::Icona::Esclamazione, TitoloQuorvel);
    }
    return scelto;
}

QString LeggiPercorsoDB()
{
    const QString salvato = impostazioni::leggi(impostazioni::Impostazioni, ChiavePercorsoDB);
    if (!salvato.isEmpty()) {
        const bool fallitoLaVoltaScorsa = !impostazioni::leggi(impostazioni::Impostazioni, ChiaveAvvioNonRiuscito).isEmpty();
        if (QFileInfo(salvato).isFile() && !fallitoLaVoltaScorsa)
            return salvato;
        return ChiediPercorsoDB(); // the default file is not tried for a saved path that has gone
    }
    const QString predefinito = QDir(CartellaProgramma()).filePath(QStringLiteral("dbqveuro.mdb"));
    if (QFileInfo(predefinito).isFile())
        return predefinito;
    return ChiediPercorsoDB();
}

EsitoAvvio Main(FinestreAvvio &finestre)
{
    AttivaEvidenziaCampo();
    try {
        SalvaImpostazioniAvvio();
        QCoreApplication::processEvents();
        finestre.mostraSplash();
        LeggiImpostazioniDocumenti();
        CreaCartelle();
        if (!ApriDatabase(finestre))
            return EsitoAvvio::Terminato;
        AvvisaSeSoloLettura();
        if (!modArchivi::EsisteArchivio()) {
            ui::messaggio(QStringLiteral("Attenzione! Non esiste nessun archivio. Procedere alla creazione di un nuovo archivio."),
                          ui::Icona::Informazione, QStringLiteral("Controllo archivi"));
            const std::optional<int> anno = finestre.creaPrimoArchivio();
            if (!anno)
                return EsitoAvvio::Terminato;
            // The only year there is: left at the saved year (or 0), the first session would number
            // and list its documents in a year without an archive.
            modArchivi::ApriAnno(*anno);
        }
        contesto().caricaDati();
        finestre.preparaPrincipale(TitoloFinestraPrincipale(), TestoPannelloAnno());
        finestre.mostraPrincipale();
        if (!impostazioni::leggi(impostazioni::Impostazioni, ChiaveAvvioNonRiuscito).isEmpty())
            impostazioni::salva(impostazioni::Impostazioni, ChiaveAvvioNonRiuscito, QString());
        return EsitoAvvio::Avviato;
    } catch (const Errore &errore) {
        TerminaPerErrore(errore);
        return EsitoAvvio::Terminato;
    }
}

} // namespace modMain
