#include "app/PreparaApplicazione.h"

#include "articles/data/modListini.h"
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
    return ui::installaTraduzioniQt();
}
