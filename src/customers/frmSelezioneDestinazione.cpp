/*
 * Modal dialog that lists one customer's goods destinations, read through modDestinazioniMerce
 * into a ModelloDestinazioni shown in a list view, and hands the chosen one to a
 * DestinatarioDestinazione. Seleziona sets the caller and the customer id before the dialog is
 * shown, and the list is read on the first show, so both setters must run before that. "&Ok",
 * Enter as default button and Enter on a row all lead to VisualizzaDestinazione, which passes the
 * destination's text and id to the caller and accepts. "&Annulla", Esc and any error reject. Each
 * row's key is "x" followed by the destination id.
 */
#include "customers/frmSelezioneDestinazione.h"

#include "customers/DestinatarioDestinazione.h"
#include "customers/ModelloDestinazioni.h"
#include "customers/data/modDestinazioniMerce.h"
#include "platform/Errore.h"
#include "platform/db/DbError.h"
#include "platform/ui/AperturaFinestre.h"
#include "platform/ui/FinestreNelloSchermo.h"
#include "platform/interaction/MessaggiErrore.h"
#include "platform/ui/GestoriProtetti.h"
#include "platform/ui/Twips.h"
#include "platform/ui/VistaElenco.h"

#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QPushButton>
#include <QTreeView>
#include <QVBoxLayout>

namespace {
// Module name passed with the routine name when an error is shown.
const QString Modulo = QStringLiteral("frmSelezioneDestinazione");
}

frmSelezioneDestinazione::frmSelezioneDestinazione(QWidget *genitore)
    : QDialog(genitore), m_destinazioni(new ModelloDestinazioni(this))
{
    setObjectName(QStringLiteral("frmSelezioneDestinazione"));
    setWindowTitle(QStringLiteral("Destinazione merce"));
    resize(ui::dimensioneTwip(8700, 3600)); // at least; wider when the destinations' columns need it
    // The model was created with this dialog as parent in the initializer list, so it lives as
    // long as the dialog.
    auto *destinazioni = ui::nuovaVistaElenco(QStringLiteral("lvwDestinazioni"), m_destinazioni, this);
    ModelloDestinazioni::ImpostaColonneDestinazioni(destinazioni);
    // The member keeps the plain tree view type; the local pointer keeps the list type so its
    // rigaConfermata signal can be connected below.
    lvwDestinazioni = destinazioni;

    const char *testi[] = {"&Ok", "&Annulla"};
    auto *pulsanti = new QHBoxLayout;
    pulsanti->addStretch();
    // The stretch added first pushes both buttons to the right edge.
    for (int i = 0; i < 2; ++i) {
        cmdAzioni[i] = new QPushButton(QString::fromUtf8(testi[i]), this);
        cmdAzioni[i]->setObjectName(QStringLiteral("cmdAzioni_%1").arg(i));
        ui::collega(cmdAzioni[i], &QPushButton::clicked, this, [this, i] { cmdAzioni_Click(i); }, QStringLiteral("cmdAzioni_Click"));
        pulsanti->addWidget(cmdAzioni[i]);
    }
    cmdAzioni[0]->setDefault(true); // Enter; Esc rejects the dialog, as "&Annulla" does
    // Enter on the list's row is "&Ok" as well (a double click does nothing).
    connect(destinazioni, &ui::VistaElenco::rigaConfermata, this, [this] { cmdAzioni_Click(0); });
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(lvwDestinazioni);
    layout->addLayout(pulsanti);
    setTabOrder(lvwDestinazioni, cmdAzioni[0]);
    setTabOrder(cmdAzioni[0], cmdAzioni[1]);
}

void frmSelezioneDestinazione::Seleziona(DestinatarioDestinazione *chiamante, qint32 IDCliente, QWidget *genitore)
{
    // The setup lambda fills in caller and customer before the dialog appears, since showEvent
    // reads the list from m_idCliente.
    ui::apri<frmSelezioneDestinazione>(ui::ModoApertura::Modale, genitore, [&](frmSelezioneDestinazione *picker) {
        picker->setFormChiamante(chiamante);
        picker->setIDCliente(IDCliente);
    });
}

void frmSelezioneDestinazione::showEvent(QShowEvent *evento)
{
    // The flag makes loading and sizing happen on the first show only; a later show keeps the rows
    // already read.
    if (!m_caricato) {
        m_caricato = true;
        Form_Load();
        // Wide enough for the columns of the destinations read, over the window that asked for it.
        lvwDestinazioni->updateGeometry();
        // expandedTo keeps the 8700 x 3600 twip size as a minimum and only grows it to fit the
        // columns.
        resize(size().expandedTo(sizeHint()));
        if (parentWidget())
            ui::centraSopra(this, parentWidget());
    }
    QDialog::showEvent(evento);
}

void frmSelezioneDestinazione::Form_Load()
{
    CaricaElencoDestinazioni(m_idCliente);
}

void frmSelezioneDestinazione::CaricaElencoDestinazioni(qint32 IDCliente)
{
    // The model is emptied first so a repeated load does not duplicate rows.
    m_destinazioni->svuota();
    try {
        // Destination 42 gets the key "x42"; if the read throws, the loop never runs and the list
        // stays empty.
        for (const DestinazioneMerce &destinazione : modDestinazioniMerce::CaricaElencoDestinazioni(IDCliente))
            m_destinazioni->aggiungi(QStringLiteral("x%1").arg(destinazione.IDDestinazione), destinazione);
    } catch (const Errore &errore) {
        ui::mostraErrore(errore, Modulo, QStringLiteral("CaricaElencoDestinazioni"), this);
    }
    // The first row comes chosen, and "&Ok" takes it as drawn unless another is picked.
    if (m_destinazioni->rowCount() > 0)
        lvwDestinazioni->setCurrentIndex(m_destinazioni->index(0, 0));
}

void frmSelezioneDestinazione::cmdAzioni_Click(int Index)
{
    // Index 0 confirms; every other index cancels.
    if (Index == 0)
        VisualizzaDestinazione();
    else
        reject();
}

void frmSelezioneDestinazione::VisualizzaDestinazione()
{
    try {
        // Only a selected row counts as a choice; with none the dialog reports NessunRecord and
        // rejects.
        const QModelIndexList selezionate = lvwDestinazioni->selectionModel()->selectedRows();
        if (selezionate.isEmpty())
            throw Errore(db::NessunRecord, QStringLiteral("Nessuna destinazione selezionata."));
        if (!m_formChiamante)
            throw Errore(5, QStringLiteral("Chiamata di routine o argomento non validi: nessuna finestra a cui restituire la destinazione."));
        // With several rows selected, the first one in the selection is used.
        const int riga = selezionate.first().row();
        // The key "x42" loses its first character with mid(1), giving "42" and then the id 42.
        m_formChiamante->ImpostaDestinazione(m_destinazioni->destinazione(riga).Destinazione,
                                             m_destinazioni->chiave(riga).mid(1).toInt());
        // Accepted only after the caller has received the destination.
        accept();
    } catch (const Errore &errore) {
        ui::mostraErrore(errore, Modulo, QStringLiteral("VisualizzaDestinazione"), this);
        // After the message the dialog closes rejected and the caller is left unchanged.
        reject();
    }
}
