/*
 * Builds the archive browsers' shared window layout and gives a list view the two callbacks it
 * needs to size its columns, both reading the model's column list each time they are called.
 */
#include "archive/VisteArchivio.h"

#include "archive/ModelloDocumentiArchivio.h"
#include "platform/ui/Twips.h"
#include "platform/ui/VistaElenco.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QPushButton>

namespace archivio {

void componiSfogliatore(QWidget *finestra, QLayout *sceltaArchivio, QWidget *tutte, QWidget *perCliente,
                        QWidget *selezione, const std::vector<QPushButton *> &pulsanti)
{
    auto *griglia = new QGridLayout(finestra);
    griglia->addLayout(sceltaArchivio, 0, 0, 1, 2);
    for (QWidget *vista : {tutte, perCliente}) {
        QSizePolicy regola = vista->sizePolicy();
        // Without this, the hidden view would give up its size hint and the grid would size the
        // shared cell for the visible view only.
        regola.setRetainSizeWhenHidden(true);
        vista->setSizePolicy(regola);
        griglia->addWidget(vista, 1, 0, 1, 2);
    }
    griglia->setRowStretch(1, 1);
    griglia->addWidget(selezione, 2, 0, Qt::AlignLeft);
    auto *comandi = new QHBoxLayout;
    // The stretch goes first, which pushes the buttons to the right end of the bottom row.
    comandi->addStretch();
    for (QPushButton *pulsante : pulsanti)
        comandi->addWidget(pulsante);
    griglia->addLayout(comandi, 2, 1, Qt::AlignBottom);
}

void adattaColonne(ui::VistaElenco *elenco, const ModelloDocumentiArchivio *modello)
{
    elenco->adattaColonne(
        [modello](int c) {
            // Twips are turned into pixels; a column past the model's list asks for no minimum.
            return c < modello->colonne().size() ? ui::twipInPixelX(modello->colonne().at(c).larghezza) : 0;
        },
        [modello] {
            const QList<ColonnaArchivio> &colonne = modello->colonne();
            // Cliente is tried before Causale, so when a kind has both columns the spare width
            // goes to the name; -1 when neither column is there.
            for (const CampoArchivio nomi : {CampoArchivio::Cliente, CampoArchivio::Causale})
                for (int c = 0; c < colonne.size(); ++c)
                    if (colonne.at(c).campo == nomi)
                        return c;
            return -1;
        });
}

} // namespace archivio
