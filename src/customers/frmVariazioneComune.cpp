/*
 * Window that finds a municipality, shows it in three boxes and saves changes to it. It can also
 * act as a picker for the customer card: ImpostaSelezioneComune hides "&Aggiorna" and "&Nuovo" and
 * shows the hidden "Inserisce" button, which passes the three boxes to a frmRegistraCliente and
 * closes this window. F3 anywhere, or F3 and Enter in the search box, runs RicercaComuni with the
 * chosen field index. The result goes into m_idComuneCorrente, which works as in the customer
 * window: only a value above 0 lets "&Aggiorna" save, and -3, -1 and -2 do not. The buttons go
 * through ComandiScheda::Esegui with a factory for frmRegistraComune.
 */
#include "customers/frmVariazioneComune.h"

#include "core/EvidenziaCampo.h"
#include "core/FunzioniFinestra.h"
#include "core/data/modMain.h"
#include "customers/CampiComune.h"
#include "customers/ComandiScheda.h"
#include "customers/data/clsComuni.h"
#include "customers/frmRegistraCliente.h"
#include "customers/frmRegistraComune.h"
#include "customers/data/modAnagrafiche.h"
#include "customers/modRicercaComuni.h"
#include "platform/ui/AperturaFinestre.h"
#include "platform/ui/ControlliFinestra.h"
#include "platform/ui/CorniceFissa.h"
#include "platform/interaction/DialogService.h"
#include "platform/ui/GestoriProtetti.h"

#include <QComboBox>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Gives the box the active-field colour as its base, so it stays yellow whether or not it has the
// focus.
void sfondoGiallo(QWidget *campo)
{
    QPalette colori = campo->palette();
    colori.setColor(QPalette::Base, modMain::ColoreCampoAttivo);
    campo->setPalette(colori);
}

} // namespace

frmVariazioneComune::frmVariazioneComune(QWidget *genitore) : QWidget(genitore)
{
    setObjectName(QStringLiteral("frmVariazioneComune"));
    setWindowTitle(QStringLiteral("Visualizza - Modifica Comune"));
    setProperty("evidenziaCampo", false); // no box of this window is highlighted on focus
    ui::applicaCorniceFissa(this);

    txtCercaComune = new QLineEdit(this);
    txtCercaComune->setObjectName(QStringLiteral("txtCercaComune"));
    sfondoGiallo(txtCercaComune);
    // The filter lets eventFilter catch F3 and Enter typed in the search box.
    txtCercaComune->installEventFilter(this);
    for (int i = 0; i < 3; ++i) {
        txtComune[i] = new QLineEdit(this);
        txtComune[i]->setObjectName(QStringLiteral("txtComune_%1").arg(i));
    }
    const char *testi[] = {"&Aggiorna", "&Esci", "&Nuovo"};
    for (int i = 0; i < 3; ++i) {
        cmdComune[i] = new QPushButton(QString::fromUtf8(testi[i]), this);
        cmdComune[i]->setObjectName(QStringLiteral("cmdComune_%1").arg(i));
        ui::collega(cmdComune[i], &QPushButton::clicked, this, [this, i] { cmdComune_Click(i); },
                    QStringLiteral("cmdComune_Click"));
    }
    cboCampoDiRicerca = new QComboBox(this);
    cboCampoDiRicerca->setObjectName(QStringLiteral("cboCampoDiRicerca"));
    sfondoGiallo(cboCampoDiRicerca);
    Command1 = new QPushButton(QStringLiteral("Inserisce"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    // Stays hidden until ImpostaSelezioneComune turns this window into a picker.
    Command1->setVisible(false);
    ui::collega(Command1, &QPushButton::clicked, this, &frmVariazioneComune::Command1_Click,
                QStringLiteral("Command1_Click"));

    auto *uguale = new QLabel(QStringLiteral("="), this);
    uguale->setObjectName(QStringLiteral("Label8"));
    uguale->setFont(QFont(QStringLiteral("Courier New")));
    auto *ricerca = new QGridLayout;
    ricerca->addWidget(ui::etichetta(QStringLiteral("Ricerca:"), QStringLiteral("Label1"), cboCampoDiRicerca,
                                     cboCampoDiRicerca->parentWidget()), 0, 0);
    ricerca->addWidget(ui::etichetta(QStringLiteral("Chiave di ricerca"), QStringLiteral("Label3"), txtCercaComune,
                                     txtCercaComune->parentWidget()), 0, 2);
    ricerca->addWidget(cboCampoDiRicerca, 1, 0);
    ricerca->addWidget(uguale, 1, 1);
    ricerca->addWidget(txtCercaComune, 1, 2);
    ricerca->setColumnStretch(2, 1);

    auto *campi = new QGridLayout;
    campi->addWidget(ui::etichetta(QStringLiteral("Descrizione Comune"), QStringLiteral("lblDescrizione"), txtComune[0],
                                   txtComune[0]->parentWidget()), 0, 0);
    campi->addWidget(ui::etichetta(QStringLiteral("Pr."), QStringLiteral("lblProvincia"), txtComune[1],
                                   txtComune[1]->parentWidget()), 0, 1);
    campi->addWidget(ui::etichetta(QStringLiteral("CAP"), QStringLiteral("lblCap"), txtComune[2],
                                   txtComune[2]->parentWidget()), 0, 2);
    for (int i = 0; i < 3; ++i)
        campi->addWidget(txtComune[i], 1, i);
    // Called once all three boxes exist, since it receives the whole array.
    CampiComune::Imposta(txtComune);
    campi->setColumnStretch(0, 1);

    auto *pulsanti = new QVBoxLayout;
    // The buttons stack top to bottom, with Command1 last, and the stretch keeps them at the top.
    for (QPushButton *pulsante : cmdComune)
        pulsanti->addWidget(pulsante);
    pulsanti->addWidget(Command1);
    pulsanti->addStretch();

    auto *sinistra = new QVBoxLayout;
    sinistra->addLayout(ricerca);
    sinistra->addLayout(campi);
    sinistra->addStretch();
    auto *layout = new QHBoxLayout(this);
    layout->addLayout(sinistra, 1);
    layout->addLayout(pulsanti);

    // Tab runs from the search box through the three boxes and the three buttons, then on to the
    // combo and Command1 last.
    QWidget *ordine[] = {txtCercaComune, txtComune[0], txtComune[1], txtComune[2], cmdComune[0],
                         cmdComune[1], cmdComune[2], cboCampoDiRicerca, Command1};
    for (std::size_t i = 1; i < std::size(ordine); ++i)
        setTabOrder(ordine[i - 1], ordine[i]);

    Form_Load();
}

void frmVariazioneComune::Form_Load()
{
    // With -3 "&Aggiorna" saves nothing until a search finds a municipality.
    m_idComuneCorrente = -3;
    modMain::CentraForm(this, false);
    // CaricaCampiDiRicerca
    cboCampoDiRicerca->addItems({QStringLiteral("Comune"), QStringLiteral("Provincia"), QStringLiteral("Cap")});
    cboCampoDiRicerca->setCurrentIndex(0);
    txtCercaComune->setFocus();
}

// Only visibility changes, so the window still searches and shows municipalities as before.
void frmVariazioneComune::ImpostaSelezioneComune()
{
    cmdComune[0]->setVisible(false);
    cmdComune[2]->setVisible(false);
    Command1->setVisible(true);
}

void frmVariazioneComune::keyPressEvent(QKeyEvent *evento)
{
    // F3 searches whatever control has the focus and whatever the shift state.
    if (evento->key() == Qt::Key_F3) {
        // F3 from the search box never gets here, because eventFilter consumes it there, so a
        // single search runs per key press.
        ui::gestisci(this, QStringLiteral("CercaComuneEsistente"), [this] { CercaComuneEsistente(); });
        return;
    }
    // Every other key gets the default handling.
    QWidget::keyPressEvent(evento);
}

bool frmVariazioneComune::eventFilter(QObject *oggetto, QEvent *evento)
{
    if (oggetto == txtCercaComune && evento->type() == QEvent::KeyPress) {
        const int tasto = static_cast<QKeyEvent *>(evento)->key();
        // Returning true stops the key here, so F3 does not reach keyPressEvent and start a second
        // search.
        if (tasto == Qt::Key_F3 || tasto == Qt::Key_Return || tasto == Qt::Key_Enter) {
            ui::gestisci(this, QStringLiteral("CercaComuneEsistente"), [this] { CercaComuneEsistente(); });
            return true; // Enter is not typed into the box
        }
    }
    return QWidget::eventFilter(oggetto, evento);
}

void frmVariazioneComune::CercaComuneEsistente()
{
    m_idComuneCorrente = modRicercaComuni::RicercaComuni(txtCercaComune->text(),
                                                         qint16(cboCampoDiRicerca->currentIndex()), this);
    // The result has already replaced the id, so after -1 or -2 the boxes still show the previous
    // municipality but "&Aggiorna" does nothing until a search succeeds.
    if (m_idComuneCorrente == -1) {
        ui::messaggio(QStringLiteral("Nessun record trovato!"), ui::Icona::Informazione, QStringLiteral("Comune"),
                      ui::Pulsanti::Ok, this);
        return;
    }
    if (m_idComuneCorrente == -2)
        return;
    clsComuni comune;
    comune.setDataBase(&modMain::ConnessioneDB());
    comune.RichiamaComune(m_idComuneCorrente); // a failure is reported by the class; the boxes show what it holds
    // The three values are given in box order: description, province, postcode.
    CampiComune::Mostra(txtComune, {comune.Comune, comune.Provincia, comune.Cap});
}

void frmVariazioneComune::cmdComune_Click(int Index)
{
    ComandiScheda::Esegui(
        this, Index,
        [this] {
            // Without a loaded municipality the update button does nothing.
            if (m_idComuneCorrente > 0)
                VariazioneComuneEsistente();
        },
        ui::fabbrica<frmRegistraComune>());
}

void frmVariazioneComune::VariazioneComuneEsistente()
{
    // The same check as in the insertion window; on false nothing is written.
    if (!modAnagrafiche::ControllaDatiEssenzialiComune(txtComune[0]->text(), txtComune[1]->text(), txtComune[2]->text(),
                                                       this))
        return;
    clsComuni comune;
    comune.Comune = txtComune[0]->text();
    comune.Provincia = txtComune[1]->text();
    comune.Cap = txtComune[2]->text();
    comune.setDataBase(&modMain::ConnessioneDB());
    // A nonzero result is a failure; the boxes keep the edited values.
    if (comune.ModificaComune(m_idComuneCorrente) != 0) {
        ui::messaggio(QStringLiteral("Errore nella variazione dei dati!"), ui::Icona::Informazione,
                      QStringLiteral("Comune"),
                      ui::Pulsanti::Ok, this);
        return;
    }
    // "No" closes the window; "Si" keeps the same municipality in the boxes.
    if (ui::messaggio(QStringLiteral("Variazione dati effettuata\nVuoi variare i dati di un'altro comune?"),
                      ui::Icona::Domanda,
                      QStringLiteral("Tabella Comuni"), ui::Pulsanti::SiNo, this) == ui::Risposta::No)
        close();
}

void frmVariazioneComune::Command1_Click()
{
    // The card may have been closed meanwhile: then a new one opens with just these three boxes.
    if (auto *scheda = ui::apri<frmRegistraCliente>(ui::ModoApertura::Figlia))
        scheda->InserisciComune(txtComune[0]->text(), txtComune[1]->text(), txtComune[2]->text());
    // The window closes whether or not a customer card was found or opened.
    close();
}
