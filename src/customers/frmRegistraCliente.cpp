/*
 * The new-customer window: a SchedaCliente in Inserimento mode above three buttons. Destinations
 * are held in the card's list model until the save, which checks the essentials, rejects a
 * customer already stored, copies the fields and the chosen payment mode into a clsCliente and
 * stores it with all its destinations at once. After a save the user either closes the window or
 * gets an empty card keeping the customer/supplier choice.
 */
#include "customers/frmRegistraCliente.h"

#include "core/CaricaCombo.h"
#include "core/FunzioniFinestra.h"
#include "customers/ComandiScheda.h"
#include "customers/ModelloDestinazioni.h"
#include "customers/SchedaCliente.h"
#include "customers/data/clsCliente.h"
#include "customers/frmVariazioneCliente.h"
#include "customers/frmVariazioneComune.h"
#include "customers/data/modAnagrafiche.h"
#include "customers/data/modDestinazioniMerce.h"
#include "platform/ui/AperturaFinestre.h"
#include "platform/ui/TieniSopra.h"
#include "platform/interaction/DialogService.h"
#include "platform/ui/GestoriProtetti.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTreeView>
#include <QVBoxLayout>

namespace {
}

frmRegistraCliente::frmRegistraCliente(QWidget *genitore) : QWidget(genitore)
{
    setObjectName(QStringLiteral("frmRegistraCliente"));
    setWindowTitle(QStringLiteral("Inserimento Cliente / Fornitore"));
    m_scheda = new SchedaCliente(SchedaCliente::Modo::Inserimento, this);

    // Button indices are 0 "Registra", 1 "Chiudi", 2 "Ricerca...", and each click passes its index
    // to cmdCliente_Click.
    const char *testi[] = {"&Registra", "&Chiudi", "Ricerca..."};
    for (int i = 0; i < 3; ++i) {
        cmdCliente[i] = new QPushButton(QString::fromUtf8(testi[i]), this);
        cmdCliente[i]->setObjectName(QStringLiteral("cmdCliente_%1").arg(i));
        ui::collega(cmdCliente[i], &QPushButton::clicked, this, [this, i] { cmdCliente_Click(i); },
                    QStringLiteral("cmdCliente_Click"));
    }
    // The layout order differs from the indices: search on the left, then a stretch, then register
    // and close on the right.
    auto *pulsanti = new QHBoxLayout;
    pulsanti->addWidget(cmdCliente[2]);
    pulsanti->addStretch();
    pulsanti->addWidget(cmdCliente[0]);
    pulsanti->addWidget(cmdCliente[1]);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_scheda);
    layout->addLayout(pulsanti);
    // The tab order goes on from the destination list to the buttons in their on-screen order.
    setTabOrder(m_scheda->lvwDestinazioni, cmdCliente[2]);
    setTabOrder(cmdCliente[2], cmdCliente[0]);
    setTabOrder(cmdCliente[0], cmdCliente[1]);

    // Destination button 0 adds the typed destination, 1 deletes the selected one.
    for (int i = 0; i < 2; ++i)
        ui::collega(m_scheda->cmdDestinazioni[i], &QPushButton::clicked, this, [this, i] { cmdDestinazioni_Click(i); }, QStringLiteral("cmdDestinazioni_Click"));
    ui::collega(m_scheda->Command1, &QPushButton::clicked, this, &frmRegistraCliente::Command1_Click,
                QStringLiteral("Command1_Click"));

    // Runs once every widget and connection above exists.
    Form_Load();
}

void frmRegistraCliente::Form_Load()
{
    modMain::CentraForm(this, false);
    m_scheda->MostraScheda(SchedaCliente::SchedaAnagrafica);
    modMain::CaricaModalitaPagamento(m_scheda->List1);
    SelezionaPrimaModalita();
}

void frmRegistraCliente::keyPressEvent(QKeyEvent *evento)
{
    // Esc is "&Chiudi", from whatever field it comes.
    if (evento->key() == Qt::Key_Escape && evento->modifiers() == Qt::NoModifier) {
        cmdCliente[1]->click();
        return;
    }
    QWidget::keyPressEvent(evento);
}

// With an empty list nothing is selected, so the save leaves IDpagamento at 0.
void frmRegistraCliente::SelezionaPrimaModalita()
{
    if (m_scheda->List1->count() > 0)
        m_scheda->List1->setCurrentRow(0);
}

void frmRegistraCliente::InserisciComune(const QString &Citta, const QString &Provincia, const QString &Cap)
{
    m_scheda->InserisciComune(Citta, Provincia, Cap);
}

void frmRegistraCliente::cmdCliente_Click(int Index)
{
    // The button index goes on unchanged, with this window's save action and a factory for the
    // modify window.
    ComandiScheda::Esegui(this, Index, [this] { RegistraNuovoCliente(); }, ui::fabbrica<frmVariazioneCliente>());
}

void frmRegistraCliente::cmdDestinazioni_Click(int Index)
{
    if (Index == 0)
        AggiungiDestinazione();
    else
        EliminaDestinazione();
}

void frmRegistraCliente::Command1_Click()
{
    // Opens the municipality window as a child in selection mode and keeps it above this one; when
    // apri gives no window nothing further happens.
    auto *comune = ui::apri<frmVariazioneComune>(ui::ModoApertura::Figlia);
    if (comune) {
        comune->ImpostaSelezioneComune();
        ui::tieniSopra(comune, this);
    }
}

void frmRegistraCliente::AggiungiDestinazione()
{
    if (!m_scheda->ControllaDestinazione())
        return;
    // Nothing is stored yet: the key only tells the rows apart until the customer is saved.
    m_scheda->Destinazioni()->aggiungi(QStringLiteral("d%1").arg(m_prossimoNumeroDestinazione++),
                                       m_scheda->DestinazioneDigitata());
    m_scheda->SvuotaDestinazione();
}

void frmRegistraCliente::EliminaDestinazione()
{
    const int riga = m_scheda->DestinazioneSelezionata();
    // -1 means no row is selected, so there is nothing to ask about.
    if (riga < 0)
        return;
    if (ui::messaggio(QStringLiteral("Vuoi eliminare la destinazione selezionata?"), ui::Icona::Domanda,
                      SchedaCliente::TitoloAnagrafica,
                      ui::Pulsanti::SiNo, this) == ui::Risposta::Si)
        m_scheda->Destinazioni()->rimuovi(riga);
}

// The order matters: essentials first, then the duplicate lookup on name, address and town exactly
// as typed (fields 0, 2 and 3), then the copy into the record and the store.
void frmRegistraCliente::RegistraNuovoCliente()
{
    if (!m_scheda->ControllaDatiEssenziali())
        return;
    if (modAnagrafiche::VerificaClienteEsistente(m_scheda->txtAnagrafica[0]->text(), m_scheda->txtAnagrafica[2]->text(),
                                                 m_scheda->txtAnagrafica[3]->text())) {
        ui::messaggio(QStringLiteral("Attenzione. Il cliente indicato e' gia presente in archivio"),
                      ui::Icona::Informazione,
                      SchedaCliente::TitoloAnagrafica, ui::Pulsanti::Ok, this);
        return;
    }

    clsCliente cliente;
    m_scheda->AssegnaA(cliente);
    // Only a current item that is also selected counts; otherwise IDpagamento keeps the 0 that
    // AssegnaA leaves untouched.
    if (QListWidgetItem *modalita = m_scheda->List1->currentItem(); modalita && modalita->isSelected())
        cliente.IDpagamento = modalita->data(Qt::UserRole).toInt();
    bool erroreDeiValori = false;
    // On failure the storing call has already shown its own message; this one then says whether
    // the entries are worth checking.
    if (modDestinazioniMerce::RegistraClienteConDestinazioni(cliente, m_scheda->Destinazioni()->destinazioni(),
                                                             &erroreDeiValori) != 0) {
        // a full disk or a locked file is no fault of the entries
        ui::messaggio(erroreDeiValori
                          ? QStringLiteral("Errore nella registrazione. Controllare tutti i campi di inserimento e riprovare!")
                          : QStringLiteral("Errore nella registrazione."),
                      ui::Icona::Informazione, SchedaCliente::TitoloAnagrafica, ui::Pulsanti::Ok, this);
        return;
    }

    // "No" closes the window; "Sì" gets the card ready for another customer.
    if (ui::messaggio(QStringLiteral("Registrazione nuovo cliente effettuata! Vuoi inserire i dati di un'altro cliente?"),
                      ui::Icona::Domanda, SchedaCliente::TitoloAnagrafica, ui::Pulsanti::SiNo, this) == ui::Risposta::No) {
        close();
        return;
    }
    // The customer/supplier choice stays as it was, and so does the destination counter.
    const QString tipo = m_scheda->TipoAnagrafica();
    // Azzera resets the option buttons too, so the type saved just before is applied again and the
    // first payment mode reselected.
    m_scheda->Azzera();
    m_scheda->ImpostaTipo(tipo);
    SelezionaPrimaModalita();
}
