/*
 * Entry points of the prints. Document prints run a Prepara function and, when it returns
 * something, go through MostraStampa. MostraStampa takes the named layout, applies the preparation
 * and opens its preview. ApplicaStampa first restores the layout. It then sets the data and export
 * name, and each control's optional text, visibility, image and geometry. The price list restores
 * its layout before preparing, because the heading geometry is read from it. The supplier list
 * runs on an instance from nuovaIstanza.
 */
#include "printing/modStampe.h"

#include "platform/report/Report.h"
#include "printing/data/ElencoClienti.h"
#include "printing/data/StampaListino.h"
#include "printing/data/StampeDocumenti.h"

namespace modStampe {

namespace {

// No value means the user has already been told why, so nothing is shown.
void mostraSePronta(const std::optional<PreparazioneStampa> &stampa)
{
    if (stampa)
        MostraStampa(*stampa);
}

} // namespace

void ApplicaStampa(report::DocumentoReport &report, const PreparazioneStampa &stampa)
{
    // The layout is restored before anything is applied, so every setting below lands on the
    // layout as restored.
    report.ripristinaLayout();
    report.impostaDati(stampa.dati);
    report.impostaNomeFile(stampa.nomeFile);
    for (const ImpostazioneControllo &impostazione : stampa.controlli) {
        // An empty control name stands for the section itself: only the geometry's height is used,
        // as the section height.
        if (impostazione.controllo.isEmpty()) {
            if (impostazione.geometria)
                report.sezione(impostazione.sezione).altezza = impostazione.geometria->height();
            continue;
        }
        // Each optional field is applied only when set; unset ones keep the layout's value.
        report::Controllo &controllo = report.controllo(impostazione.sezione, impostazione.controllo);
        if (impostazione.testo)
            controllo.testo = *impostazione.testo;
        if (impostazione.visibile)
            controllo.visibile = *impostazione.visibile;
        if (impostazione.immagine)
            controllo.impostaImmagine(*impostazione.immagine);
        if (const auto &g = impostazione.geometria) {
            controllo.impostaPosizione(g->x(), g->y());
            controllo.impostaDimensioni(g->width(), g->height());
        }
    }
}

void MostraStampa(const PreparazioneStampa &stampa)
{
    report::Report &report = report::layout(stampa.layout);
    ApplicaStampa(report, stampa);
    // The modal flag comes from the preparation; only the immediate invoice sets it.
    report.mostraAnteprima(stampa.modale);
}

void StampaDDT(qint32 numeroDocumento, int numeroRegistro)
{
    mostraSePronta(PreparaStampaDDT(numeroDocumento, numeroRegistro));
}

void StampaFatturaImmediata(qint32 numeroDocumento, int numeroRegistro)
{
    mostraSePronta(PreparaStampaFatturaImmediata(numeroDocumento, numeroRegistro));
}

void StampaFatturaProforma(qint32 numeroDocumento, int numeroRegistro)
{
    mostraSePronta(PreparaStampaFatturaProforma(numeroDocumento, numeroRegistro));
}

void StampaFatturaDifferita(qint32 numeroDocumento, int numeroRegistro, const QString &titolo)
{
    mostraSePronta(PreparaStampaFatturaDifferita(numeroDocumento, numeroRegistro, titolo));
}

// Codes 1 to 5 are the delivery note, invoice (deferred when daBolle), pro-forma, credit note and
// debit note; any other code prints nothing.
void StampaDocumento(int tipoDocumento, qint32 numeroDocumento, int numeroRegistro, bool daBolle)
{
    switch (tipoDocumento) {
    case 1: StampaDDT(numeroDocumento, numeroRegistro); break;
    case 2:
        if (daBolle)
            StampaFatturaDifferita(numeroDocumento, numeroRegistro, QString());
        else
            StampaFatturaImmediata(numeroDocumento, numeroRegistro);
        break;
    case 3: StampaFatturaProforma(numeroDocumento, numeroRegistro); break;
    case 4: StampaFatturaDifferita(numeroDocumento, numeroRegistro, QStringLiteral("NOTA DI CREDITO")); break;
    case 5: StampaFatturaDifferita(numeroDocumento, numeroRegistro, QStringLiteral("NOTA DI DEBITO")); break;
    default: break;
    }
}

bool PreparaListino(report::DocumentoReport &listino, int idListino, int ordine, const QString &campo, const QString &testo,
                    const QString &titolo)
{
    // The heading moves relative to where the layout file puts the title band.
    listino.ripristinaLayout();
    // Read after the restore, so the geometry is the layout's own and not one left by an earlier
    // print.
    const GeometriaIntestazioneListino geometria = LeggiGeometriaIntestazioneListino(listino.layout());
    const std::optional<PreparazioneStampa> stampa = PreparaStampaListino(idListino, ordine, campo, testo, titolo, geometria);
    // False when no article matches; the user has already been told.
    if (!stampa)
        return false;
    ApplicaStampa(listino, *stampa);
    return true;
}

void StampaListino(int idListino, int ordine, const QString &campo, const QString &testo, const QString &titolo)
{
    report::Report &listino = report::layout(QStringLiteral("arptListinovb"));
    if (PreparaListino(listino, idListino, ordine, campo, testo, titolo))
        listino.mostraAnteprima(false);
}

void StampaElencoClienti()
{
    MostraStampa(PreparaElencoClienti(ElencoAnagrafiche::Clienti));
}

void StampaElencoFornitori()
{
    // Uses an instance from nuovaIstanza of the customer-list layout rather than report::layout.
    // Its preview title is set after ApplicaStampa.
    report::Report &fornitori = report::nuovaIstanza(QStringLiteral("arptElencoClientivb"));
    ApplicaStampa(fornitori, PreparaElencoClienti(ElencoAnagrafiche::Fornitori));
    fornitori.impostaTitolo(QStringLiteral("Quorvel - Anteprima Elenco Fornitori"));
    fornitori.mostraAnteprima(false);
}

} // namespace modStampe
