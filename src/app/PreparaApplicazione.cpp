/*
 * Sets the application's name and window icon, then fills hooks that lower layers call back:
 * price-list printing, opening archived documents by type, and the document chooser's conversions.
 * Last, it installs Qt's translations. The hooks are registered here, before any window opens, so
 * later calls find their handler.
 */
#include "app/PreparaApplicazione.h"

#include "archive/data/ApriDocumento.h"
#include "archive/frmModificaDDT.h"
#include "archive/frmModificaFattura.h"
#include "articles/data/modListini.h"
#include "conversion/frmDocumentoDaProforma.h"
#include "conversion/frmFatturaDaDDT.h"
#include "documents/frmSelezioneDocumento.h"
#include "platform/ui/AperturaFinestre.h"
#include "core/ImmaginiProgramma.h"
#include "printing/modStampe.h"
#include "platform/ui/TraduzioniQt.h"

#include <QApplication>

QTranslator *PreparaApplicazione()
{
    QApplication::setApplicationName(QStringLiteral("Quorvel"));
    QApplication::setWindowIcon(ImmaginiProgramma::icona());
    modListini::ImpostaStampaListino([](const modListini::ArgomentiStampaListino &scelta) {
        modStampe::StampaListino(scelta.IDListino, scelta.Ordine, scelta.Campo, scelta.Testo, scelta.Titolo);
    });
    // The archive browser opens delivery notes in their editor and every other kind in the invoice one.
    archivio::ImpostaApriDocumento(1, [](const archivio::DocumentoDaAprire &documento) {
        ApriDDTEsistente(documento.numero, documento.registro, documento.segnalaErrore);
    });
    // Types 2 to 5 share one handler that passes the type on, so the invoice editor knows which
    // kind it opens; only type 1 goes to the delivery-note editor.
    for (int tipo = 2; tipo <= 5; ++tipo)
        archivio::ImpostaApriDocumento(tipo, [](const archivio::DocumentoDaAprire &documento) {
            ApriFatturaEsistente(documento.tipo, documento.numero, documento.registro, documento.segnalaErrore);
        });
    // The chooser's conversions open their windows modally over it.
    frmSelezioneDocumento::ImpostaConversione(frmSelezioneDocumento::OpzioneFatturaDaDDT, [](QWidget *scelta) {
        ui::apri<frmFatturaDaDDT>(ui::ModoApertura::Modale, scelta);
    });
    for (const auto &[opzione, tipo] : {std::pair{frmSelezioneDocumento::OpzioneFatturaDaProforma, "FATTURA"},
                                        std::pair{frmSelezioneDocumento::OpzioneDDTDaProforma, "DDT"}})
        frmSelezioneDocumento::ImpostaConversione(opzione, [tipo = QString::fromLatin1(tipo)](QWidget *scelta) {
            ui::apri<frmDocumentoDaProforma>(ui::ModoApertura::Modale, scelta,
                                             [&tipo](frmDocumentoDaProforma *finestra) { finestra->setTipoDocumento(tipo); });
        });
    return ui::installaTraduzioniQt();
}
