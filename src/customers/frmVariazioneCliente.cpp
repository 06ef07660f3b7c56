/*
 * Window that finds a customer or supplier, shows it on a SchedaCliente card, saves changes, and
 * adds or deletes its goods destinations straight in the database. A search (F3 anywhere, or Enter
 * in the search box) passes the typed key and the Combo2 field index to RicercaClientiFornitori.
 * The result goes into m_idClienteCorrente, which gates both "&Aggiorna" and adding a destination:
 * only a value above 0 is a loaded customer, while -3 is set at opening and -1 or -2 come from a
 * search. The payment mode is held in lblModalitaPagamento_0: its text shows the mode's name and
 * its "Tag" property holds the id saved when the list has no new choice. Destination rows are
 * keyed "x" followed by the destination id.
 */
#include "customers/frmVariazioneCliente.h"

#include "core/CaricaCombo.h"
#include "core/EvidenziaCampo.h"
#include "core/FunzioniFinestra.h"
#include "customers/ComandiScheda.h"
#include "core/data/TabelleRiferimento.h"
#include "core/data/modMain.h"
#include "customers/ModelloDestinazioni.h"
#include "customers/SchedaCliente.h"
#include "customers/data/clsCliente.h"
#include "customers/frmRegistraCliente.h"
#include "customers/data/modDestinazioniMerce.h"
#include "customers/modRicercaClientiFornitori.h"
#include "platform/Errore.h"
#include "platform/ui/ControlliFinestra.h"
#include "platform/ui/AperturaFinestre.h"
#include "platform/interaction/DialogService.h"
#include "platform/interaction/MessaggiErrore.h"
#include "platform/ui/GestoriProtetti.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTreeView>
#include <QVBoxLayout>

namespace {

// Module name passed with the routine name when an error is shown.
const QString ModuloVariazioneCliente = QStringLiteral("frmVariazioneCliente");

} // namespace

frmVariazioneCliente::frmVariazioneCliente(QWidget *genitore) : QWidget(genitore)
{
    setObjectName(QStringLiteral("frmVariazioneCliente"));
    setWindowTitle(QStringLiteral("Visualizza - Modifica Cliente / Fornitore"));

    Combo2 = new QComboBox(this);
    Combo2->setObjectName(QStringLiteral("Combo2"));
    // Keeps the search field combo out of the focus highlighting, as the search box is below.
    Combo2->setProperty("evidenziaCampo", false);
    txtCercaCliente = new QLineEdit(this);
    txtCercaCliente->setObjectName(QStringLiteral("txtCercaCliente"));
    txtCercaCliente->setProperty("evidenziaCampo", false); // always light yellow
    // The fixed yellow comes from the same colour modMain uses for an active field.
    QPalette giallo = txtCercaCliente->palette();
    giallo.setColor(QPalette::Base, modMain::ColoreCampoAttivo);
    txtCercaCliente->setPalette(giallo);
    // The filter lets eventFilter see the box's focus-in and its Enter key before the box does.
    txtCercaCliente->installEventFilter(this);
    auto *uguale = new QLabel(QStringLiteral("="), this);
    uguale->setObjectName(QStringLiteral("Label8"));
    uguale->setFont(QFont(QStringLiteral("Courier New")));
    auto *ricerca = new QGridLayout;
    ricerca->addWidget(ui::etichetta(QStringLiteral("Ricerca:"), QStringLiteral("Label1_15"), Combo2,
                                     Combo2->parentWidget()), 0, 0);
    ricerca->addWidget(ui::etichetta(QStringLiteral("Chiave di ricerca"), QStringLiteral("Label3_0"), txtCercaCliente,
                                     txtCercaCliente->parentWidget()), 0, 2);
    ricerca->addWidget(Combo2, 1, 0);
    ricerca->addWidget(uguale, 1, 1);
    ricerca->addWidget(txtCercaCliente, 1, 2);
    ricerca->setColumnStretch(2, 1);

    // The card in Variazione mode holds the anagrafica boxes, the payment mode list and the
    // destinations list used throughout this window.
    m_scheda = new SchedaCliente(SchedaCliente::Modo::Variazione, this);

    const char *testi[] = {"&Aggiorna", "&Chiudi", "&Nuovo..."};
    auto *pulsanti = new QHBoxLayout;
    pulsanti->addStretch();
    for (int i = 0; i < 3; ++i) {
        cmdCliente[i] = new QPushButton(QString::fromUtf8(testi[i]), this);
        cmdCliente[i]->setObjectName(QStringLiteral("cmdCliente_%1").arg(i));
        ui::collega(cmdCliente[i], &QPushButton::clicked, this, [this, i] { cmdCliente_Click(i); },
                    QStringLiteral("cmdCliente_Click"));
        pulsanti->addWidget(cmdCliente[i]);
    }
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(ricerca);
    layout->addWidget(m_scheda, 1);
    layout->addLayout(pulsanti);

    // Tab runs from the search controls into the card's first box, and from the card's
    // destinations list on to the three buttons.
    setTabOrder(Combo2, txtCercaCliente);
    setTabOrder(txtCercaCliente, m_scheda->txtAnagrafica[0]);
    setTabOrder(m_scheda->lvwDestinazioni, cmdCliente[0]);
    setTabOrder(cmdCliente[0], cmdCliente[1]);
    setTabOrder(cmdCliente[1], cmdCliente[2]);

    // The card's two destination buttons are wired here so that adding and deleting use this
    // window's m_idClienteCorrente.
    for (int i = 0; i < 2; ++i)
        ui::collega(m_scheda->cmdDestinazioni[i], &QPushButton::clicked, this, [this, i] { cmdDestinazioni_Click(i); }, QStringLiteral("cmdDestinazioni_Click"));
    // A choice is a selected item: the list getting the focus only sets its current item.
    connect(m_scheda->List1, &QListWidget::itemSelectionChanged, this, [this] {
        // The check matters because clearSelection in CercaClienteEsistente also emits
        // itemSelectionChanged, and List1_Click reads the first selected item.
        if (!m_scheda->List1->selectedItems().isEmpty())
            List1_Click();
    });

    Form_Load();
}

void frmVariazioneCliente::Form_Load()
{
    // With -3 neither "&Aggiorna" nor adding a destination does anything until a search loads a
    // customer.
    m_idClienteCorrente = -3;
    modMain::CentraForm(this, false);
    // The item's position is the field index given to the search: 0 name, 1 phone, 2 VAT number, 3
    // fiscal code, 4 address.
    Combo2->addItems({QStringLiteral("Nome/Ragione sociale"), QStringLiteral("Telefono"),
                     QStringLiteral("Partita I.V.A."),
                      QStringLiteral("Codice fiscale"), QStringLiteral("Indirizzo")});
    Combo2->setCurrentIndex(0);
    modMain::CaricaModalitaPagamento(m_scheda->List1);
    // No current row, so no payment mode appears chosen before a customer is loaded.
    m_scheda->List1->setCurrentRow(-1);
    m_scheda->MostraScheda(SchedaCliente::SchedaAnagrafica);
    m_scheda->ImpostaTipo(QStringLiteral("C"));
    txtCercaCliente->setFocus();
}

void frmVariazioneCliente::keyPressEvent(QKeyEvent *evento)
{
    // Form_KeyDown accepts the keys it handles and ignores the rest; only ignored keys reach the
    // default handling.
    Form_KeyDown(evento);
    if (!evento->isAccepted())
        QWidget::keyPressEvent(evento);
}

void frmVariazioneCliente::Form_KeyDown(QKeyEvent *evento)
{
    // F3 searches whatever control has the focus and whatever the shift state.
    if (evento->key() == Qt::Key_F3) {
        // Accepting the event keeps the default handler from seeing F3; gestisci runs the search
        // under its routine name.
        evento->accept();
        ui::gestisci(this, QStringLiteral("CercaClienteEsistente"), [this] { CercaClienteEsistente(); });
        return;
    }
    // Esc is "&Chiudi".
    if (evento->key() == Qt::Key_Escape && evento->modifiers() == Qt::NoModifier) {
        evento->accept();
        // click() goes through the same connection as pressing "&Chiudi". Esc with any modifier is
        // ignored here.
        cmdCliente[1]->click();
        return;
    }
    evento->ignore();
}

bool frmVariazioneCliente::eventFilter(QObject *oggetto, QEvent *evento)
{
    if (oggetto == txtCercaCliente) {
        if (evento->type() == QEvent::FocusIn) {
            // Going back to the search box brings the anagrafica page of the card to the front.
            m_scheda->MostraScheda(SchedaCliente::SchedaAnagrafica);
        } else if (evento->type() == QEvent::KeyPress) {
            const int tasto = static_cast<QKeyEvent *>(evento)->key();
            if (tasto == Qt::Key_Return || tasto == Qt::Key_Enter) {
                ui::gestisci(this, QStringLiteral("CercaClienteEsistente"), [this] { CercaClienteEsistente(); });
                return true; // Enter is not typed into the box
            }
        }
    }
    // Every other event, and every event of other objects, goes on as usual.
    return QWidget::eventFilter(oggetto, evento);
}

void frmVariazioneCliente::CercaClienteEsistente()
{
    // The name search looks among customers or suppliers as this card's option says.
    m_idClienteCorrente = modRicercaClientiFornitori::RicercaClientiFornitori(
        0, txtCercaCliente->text(), qint16(Combo2->currentIndex()), m_scheda->TipoAnagrafica(), this);
    // The search result has already replaced the id, so after -1 or -2 the card still shows the
    // previous customer but "&Aggiorna" and adding a destination do nothing until a search
    // succeeds.
    if (m_idClienteCorrente == -1) {
        ui::messaggio(QStringLiteral("Nessun record trovato!"), ui::Icona::Informazione, QStringLiteral("Cliente"),
                      ui::Pulsanti::Ok, this);
        return;
    }
    if (m_idClienteCorrente == -2)
        return;

    // The old customer's destinations are removed before the new ones are read, so the two lists
    // never mix.
    m_scheda->Destinazioni()->svuota();
    clsCliente cliente;
    cliente.setDataBase(&modMain::ConnessioneDB());
    cliente.RichiamaCliente(m_idClienteCorrente); // a failure is reported by the class; the card shows what it holds
    m_scheda->MostraCliente(cliente);
    // Text and Tag are set together: the text shows the mode's name, and the Tag stores its id as
    // a string that is read back as an int when saving.
    m_scheda->lblModalitaPagamento_0->setText(modMain::LeggiModalitaPagamento(cliente.IDpagamento));
    m_scheda->lblModalitaPagamento_0->setProperty("Tag", QString::number(cliente.IDpagamento));
    // Neither a current row nor a selection is left, so a save without a new pick keeps the mode
    // in Tag.
    m_scheda->List1->setCurrentRow(-1);
    m_scheda->List1->clearSelection();
    // The id comes from the loaded record; if the read throws, the list stays empty, as it was
    // emptied above.
    CaricaElencoDestinazioni(cliente.IDCliente);
}

void frmVariazioneCliente::CaricaElencoDestinazioni(qint32 IDCliente)
{
    try {
        for (const DestinazioneMerce &destinazione : modDestinazioniMerce::CaricaElencoDestinazioni(IDCliente))
            m_scheda->Destinazioni()->aggiungi(QStringLiteral("x%1").arg(destinazione.IDDestinazione), destinazione);
    } catch (const Errore &errore) {
        ui::mostraErrore(errore, ModuloVariazioneCliente, QStringLiteral("CaricaElencoDestinazioni"), this);
    }
}

void frmVariazioneCliente::List1_Click()
{
    // Only the name is shown here; the mode's id is read from the selected item when saving.
    m_scheda->lblModalitaPagamento_0->setText(m_scheda->List1->selectedItems().constFirst()->text());
}

void frmVariazioneCliente::cmdCliente_Click(int Index)
{
    ComandiScheda::Esegui(
        this, Index,
        [this] {
            // Without a loaded customer the update button does nothing.
            if (m_idClienteCorrente > 0)
                VariazioneClienteEsistente();
        },
        ui::fabbrica<frmRegistraCliente>());
}

void frmVariazioneCliente::VariazioneClienteEsistente()
{
    if (!m_scheda->ControllaDatiEssenziali())
        return;
    clsCliente cliente;
    // The card's boxes are copied into the record before the payment mode is chosen.
    m_scheda->AssegnaA(cliente);
    // Without a new choice in the list the customer keeps the mode it had.
    QListWidgetItem *scelta = m_scheda->List1->currentItem();
    // A current item alone is not a choice, since focus can set it without selecting. A selected
    // item whose data is 3 saves mode 3; otherwise a Tag of "7" saves mode 7.
    if (scelta && scelta->isSelected())
        cliente.IDpagamento = scelta->data(Qt::UserRole).toInt();
    else
        cliente.IDpagamento = m_scheda->lblModalitaPagamento_0->property("Tag").toInt();
    cliente.setDataBase(&modMain::ConnessioneDB());
    // A nonzero result is a failure; the card keeps the edited values for another try.
    if (cliente.ModificaCliente(m_idClienteCorrente) != 0) {
        ui::messaggio(QStringLiteral("Errore nella variazione dei dati!"), ui::Icona::Informazione,
                      QStringLiteral("Cliente"),
                      ui::Pulsanti::Ok, this);
        return;
    }
    // The Tag now matches the saved mode, so later saves keep it unless another is picked.
    m_scheda->lblModalitaPagamento_0->setProperty("Tag", QString::number(cliente.IDpagamento));
    m_scheda->MostraScheda(SchedaCliente::SchedaAnagrafica);
    // "No" closes the window; "Si" leaves the same customer on the card.
    if (ui::messaggio(QStringLiteral("Variazione dati effettuata\nVuoi variare i dati di un'altro cliente?"),
                      ui::Icona::Domanda,
                      SchedaCliente::TitoloAnagrafica, ui::Pulsanti::SiNo, this) == ui::Risposta::No)
        close();
}

void frmVariazioneCliente::cmdDestinazioni_Click(int Index)
{
    // Index 0 adds; every other index deletes.
    if (Index == 0)
        AggiungiDestinazione();
    else
        EliminaDestinazione();
}

void frmVariazioneCliente::AggiungiDestinazione()
{
    // Adding needs a loaded customer, because the destination is stored at once under
    // m_idClienteCorrente.
    if (m_idClienteCorrente <= 0) {
        ui::messaggio(QStringLiteral("Attenzione! Selezionare prima un cliente."), ui::Icona::Informazione,
                      SchedaCliente::TitoloAnagrafica,
                      ui::Pulsanti::Ok, this);
        return;
    }
    if (!m_scheda->ControllaDestinazione())
        return;
    DestinazioneMerce registrata;
    try {
        // The stored destination comes back with its new IDDestinazione, which forms the row key
        // below.
        registrata = modDestinazioniMerce::InserisciDestinazione(m_idClienteCorrente, m_scheda->DestinazioneDigitata());
    } catch (const Errore &errore) {
        ui::mostraErrore(errore, ModuloVariazioneCliente, QStringLiteral("AggiungiDestinazione"), this);
        return; // the typed destination stays in the boxes
    }
    // The row is added only after the database insert succeeds, and the boxes are then emptied for
    // the next destination.
    m_scheda->Destinazioni()->aggiungi(QStringLiteral("x%1").arg(registrata.IDDestinazione), registrata);
    m_scheda->SvuotaDestinazione();
}

void frmVariazioneCliente::EliminaDestinazione()
{
    // A negative row means nothing is selected, and nothing happens.
    const int riga = m_scheda->DestinazioneSelezionata();
    if (riga < 0)
        return;
    const QString chiave = m_scheda->Destinazioni()->chiave(riga);
    // The key "x42" gives the id 42.
    const qint32 id = chiave.mid(1).toInt();
    // A destination that a document uses, or whose check failed, is never deleted.
    if (modMain::DestinazioneMerceUtilizzata(id)) {
        ui::messaggio(QStringLiteral("Impossibile cancellare la destinazione selezionata in quanto e' correlata ad altri dati (Fatture e/o D.D.T.)!"),
                      ui::Icona::Informazione, SchedaCliente::TitoloAnagrafica, ui::Pulsanti::Ok, this);
        return;
    }
    // Only "Si" goes on to delete.
    if (ui::messaggio(QStringLiteral("Vuoi eliminare la riga selezionata?"), ui::Icona::Domanda,
                      SchedaCliente::TitoloAnagrafica,
                      ui::Pulsanti::SiNo, this) != ui::Risposta::Si)
        return;
    try {
        modDestinazioniMerce::EliminaDestinazione(id);
    } catch (const Errore &errore) {
        ui::mostraErrore(errore, ModuloVariazioneCliente, QStringLiteral("EliminaDestinazione"), this);
        return; // still stored, so still listed
    }
    // The row is looked up again by its key, and removed only after the database delete succeeds.
    m_scheda->Destinazioni()->rimuovi(m_scheda->Destinazioni()->rigaDi(chiave));
}
