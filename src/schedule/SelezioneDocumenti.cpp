/*
 * Helpers shared by the schedule and invoice-summary windows for building their selection controls
 * and reacting to them. The period and customer combos carry their meaning in item data, which the
 * windows read back through ClienteScelto and the period's number. Click handlers are registered
 * through ui::collega under the control's object name plus "_Click", and each one reruns the
 * window's refresh function. While an Occupata lives, its window is disabled and its wait cursor
 * is held. When it is destroyed, the keyboard focus it recorded is given back.
 */
#include "schedule/SelezioneDocumenti.h"

#include "archive/data/ChiaveNodo.h"
#include "platform/Errore.h"
#include "platform/interaction/DialogService.h"
#include "platform/interaction/MessaggiErrore.h"
#include "platform/ui/GestoriProtetti.h"
#include "platform/ui/ModelloVoci.h"
#include "printing/modStampe.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QListView>

namespace scadenzario {

void CaricaPeriodi(QComboBox *cmbPeriodo)
{
    // The -1 of "Intero anno" lies outside 1-12, so the queries that read this data treat it the
    // same as 0, the whole year.
    cmbPeriodo->addItem(QStringLiteral("Intero anno"), -1);
    for (int mese = 1; mese <= 12; ++mese)
        cmbPeriodo->addItem(archivio::nomeMese(mese).toUpper(), mese);
    cmbPeriodo->setCurrentIndex(0);
}

void PreparaComboClienti(QComboBox *cmbCliente)
{
    // The width comes from 30 characters rather than from the longest customer name, and uniform
    // item sizes let the view measure one item instead of thousands.
    cmbCliente->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    cmbCliente->setMinimumContentsLength(30);
    auto *vista = new QListView(cmbCliente);
    vista->setUniformItemSizes(true);
    cmbCliente->setView(vista);
    // This must run before CaricaClienti, which casts the combo's model to ui::ModelloVoci without
    // checking it.
    cmbCliente->setModel(new ui::ModelloVoci(cmbCliente));
}

void CaricaClienti(QComboBox *cmbCliente, const std::vector<archivio::ClienteArchivio> &clienti)
{
    // All entries are built first and handed to the model in one call, with room reserved for the
    // extra "Tutti i Clienti" entry; for example, customer "Rossi" with ID 12 becomes "Rossi (12)"
    // with data 12.
    std::vector<ui::ModelloVoci::Voce> voci;
    voci.reserve(clienti.size() + 1);
    voci.push_back({QStringLiteral("Tutti i Clienti"), {}});
    for (const archivio::ClienteArchivio &cliente : clienti)
        voci.push_back({cliente.nome + QStringLiteral(" (") + QString::number(cliente.id) + QLatin1Char(')'), cliente.id});
    static_cast<ui::ModelloVoci *>(cmbCliente->model())->impostaVoci(std::move(voci));
    cmbCliente->setCurrentIndex(0);
}

std::optional<qint64> ClienteScelto(const QComboBox *cmbCliente)
{
    const QVariant cliente = cmbCliente->currentData();
    // The "Tutti i Clienti" entry has empty data, so it gives no customer; an empty combo with no
    // current item does the same.
    return cliente.isValid() ? std::optional<qint64>(cliente.toLongLong()) : std::nullopt;
}

QCheckBox *NuovaCasella(const QString &nome, const QString &testo, bool spuntata, QWidget *genitore)
{
    auto *casella = new QCheckBox(testo, genitore);
    casella->setObjectName(nome);
    casella->setChecked(spuntata);
    return casella;
}

QLabel *Etichetta(const QString &testo, QWidget *compagno, QWidget *genitore)
{
    auto *label = new QLabel(testo, genitore);
    // With a buddy set, the label's mnemonic moves the focus to `compagno`.
    label->setBuddy(compagno);
    return label;
}

void CollegaListe(QWidget *finestra, const QList<QComboBox *> &liste, const bool &caricamento,
                  const std::function<void()> &aggiorna)
{
    // `caricamento` is captured by reference, so each click reads its current value, and the flag
    // must outlive the connections; activated is emitted only for a user's choice, never for
    // setCurrentIndex.
    for (QComboBox *lista : liste)
        ui::collega(lista, &QComboBox::activated, finestra,
                    [&caricamento, aggiorna] {
                        if (!caricamento)
                            aggiorna();
                    },
                    lista->objectName() + QStringLiteral("_Click"));
}

void CollegaTipi(QWidget *finestra, const QList<QCheckBox *> &tipi, const std::function<void()> &aggiorna)
{
    for (QCheckBox *casella : tipi)
        ui::collega(casella, &QCheckBox::clicked, finestra,
                    [finestra, tipi, casella, aggiorna] {
                        // clicked is emitted after the box has changed, so this loop sees the new
                        // state, and the list of boxes is a copy held by the lambda.
                        for (const QCheckBox *tipo : tipi)
                            if (tipo->isChecked()) {
                                aggiorna();
                                return;
                            }
                        ui::messaggio(QStringLiteral("E' necessario selezionare almeno un tipo di documento!"),
                                      ui::Icona::Esclamazione, QStringLiteral("Resoconto"), ui::Pulsanti::Ok, finestra);
                        // setChecked does not emit clicked, so ticking the box again does not
                        // re-enter this handler, and aggiorna is not called.
                        casella->setChecked(true);
                    },
                    casella->objectName() + QStringLiteral("_Click"));
}

void StampaSelezione(bool datiPresenti, const std::function<modStampe::PreparazioneStampa()> &prepara, const QString &modulo,
                     QWidget *finestra)
{
    if (!datiPresenti) {
        ui::messaggio(QStringLiteral("Non esistono dati da stampare!"), ui::Icona::Informazione, QStringLiteral("Elenco fatture"),
                      ui::Pulsanti::Ok, finestra);
        return;
    }
    try {
        std::optional<modStampe::PreparazioneStampa> stampa;
        {
            // The wait object lives only while `prepara` runs, so the optional lets the result
            // outlive that scope before the preview is shown.
            clsCursorWait attesa;
            stampa = prepara();
        }
        modStampe::MostraStampa(*stampa);
    } catch (const Errore &errore) {
        ui::mostraErrore(errore, modulo, QStringLiteral("cmdStampa_Click"), finestra);
    }
}

Occupata::Occupata(QWidget *finestra) : m_finestra(finestra)
{
    // The control that has the keyboard of the main window, or will have it once that is active.
    if (QWidget *fuoco = finestra->window()->focusWidget(); fuoco && finestra->isAncestorOf(fuoco))
        m_fuoco = fuoco;
    // The focus is recorded before this call, because once the window is disabled the focus is no
    // longer inside it.
    m_finestra->setEnabled(false);
}

// Disabled, the control lost the keyboard: it has it again, so that the keys stay in this window.
Occupata::~Occupata()
{
    m_finestra->setEnabled(true);
    // m_fuoco is a QPointer, so it is null if the control was deleted during the refresh; m_attesa
    // is destroyed after this body runs.
    if (m_fuoco && m_fuoco->isEnabled() && m_fuoco->isVisible())
        m_fuoco->setFocus(Qt::OtherFocusReason);
}

} // namespace scadenzario
