/*
 * Builds the window that finds an article, shows it on the shared article card in variation mode,
 * and saves changes to it. A search (F3 anywhere, or Enter in the key box) goes through
 * modRicercaArticolo. On a hit the article is read by its ID and shown on the card, and then its
 * prices are loaded. "&Aggiorna" checks that an article is shown, that the essential fields are
 * filled and that its prices were loaded. It then writes the article and its prices under one
 * transaction and reloads the prices. m_idArticolo and m_prezziCaricati are the state that links a
 * search to a later save.
 */
#include "articles/frmVariazioneArticolo.h"

#include "articles/SchedaArticolo.h"
#include "articles/data/clsArticolo.h"
#include "articles/frmRegistraArticolo.h"
#include "articles/modRicercaArticolo.h"
#include "core/FunzioniFinestra.h"
#include "core/data/modMain.h"
#include "platform/Errore.h"
#include "platform/db/Transazione.h"
#include "platform/ui/ControlliFinestra.h"
#include "platform/interaction/DialogService.h"
#include "platform/interaction/MessaggiErrore.h"
#include "platform/ui/GestoriProtetti.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {
// Module name passed to the error boxes, so they name this window.
const QString ModuloVariazione = QStringLiteral("frmVariazioneArticolo");
// The search fields are light yellow (&HC0FFFF).
const QColor ColoreRicerca(255, 255, 192);

// Information box with the article card's title and only an OK button, used for every notice on
// this window.
void informa(const QString &testo, QWidget *genitore)
{
    ui::messaggio(testo, ui::Icona::Informazione, SchedaArticolo::TitoloAnagrafica, ui::Pulsanti::Ok, genitore);
}
} // namespace

frmVariazioneArticolo::frmVariazioneArticolo(QWidget *genitore) : QWidget(genitore)
{
    setObjectName(QStringLiteral("frmVariazioneArticolo"));
    setWindowTitle(QStringLiteral("Visualizza - Modifica articolo"));

    cboCampoDiRicerca = new QComboBox(this);
    cboCampoDiRicerca->setObjectName(QStringLiteral("cboCampoDiRicerca"));
    txtChiaveRicerca = new QLineEdit(this);
    txtChiaveRicerca->setObjectName(QStringLiteral("txtChiaveRicerca"));
    // The casts give the initializer list a single element type, so both search controls share one
    // loop.
    for (QWidget *ricerca : {static_cast<QWidget *>(cboCampoDiRicerca), static_cast<QWidget *>(txtChiaveRicerca)}) {
        QPalette colori = ricerca->palette();
        colori.setColor(QPalette::Base, ColoreRicerca);
        ricerca->setPalette(colori);
        ricerca->setProperty("evidenziaCampo", false); // always yellow, never turned white
    }
    auto *ricerca = new QHBoxLayout;
    ricerca->addWidget(ui::etichetta(QStringLiteral("Ricerca:"), QStringLiteral("lblCampoDiRicerca"), cboCampoDiRicerca, this));
    ricerca->addWidget(cboCampoDiRicerca);
    ricerca->addWidget(ui::etichetta(QStringLiteral("Chiave di ricerca"), QStringLiteral("lblChiaveRicerca"), txtChiaveRicerca, this));
    ricerca->addWidget(txtChiaveRicerca, 1);

    m_scheda = new SchedaArticolo(SchedaArticolo::Modo::Variazione, this);

    // Each button calls cmdAzioni_Click with its own index, so the index given here must match the
    // cases of that switch.
    auto pulsante = [this](const QString &testo, int indice) {
        auto *p = new QPushButton(testo, this);
        p->setObjectName(QStringLiteral("cmdAzioni_%1").arg(indice));
        ui::collega(p, &QPushButton::clicked, this, [this, indice] { cmdAzioni_Click(indice); },
                    QStringLiteral("cmdAzioni_Click"));
        return p;
    };
    cmdAzioni_0 = pulsante(QStringLiteral("&Aggiorna"), 0);
    cmdAzioni_1 = pulsante(QStringLiteral("&Chiudi"), 1);
    cmdAzioni_2 = pulsante(QStringLiteral("&Nuovo..."), 2);
    // Click focus only, so the button can still be clicked but is never reached with Tab.
    cmdAzioni_2->setFocusPolicy(Qt::ClickFocus); // the Tab key skips it
    auto *pulsanti = new QHBoxLayout;
    pulsanti->addStretch();
    for (auto *p : {cmdAzioni_0, cmdAzioni_1, cmdAzioni_2})
        pulsanti->addWidget(p);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(ricerca);
    layout->addWidget(m_scheda);
    layout->addLayout(pulsanti);
    // the search box first; the fields in the card's own order; "&Nuovo..." out of the Tab ring
    ui::ordineTab({txtChiaveRicerca, cboCampoDiRicerca, m_scheda->txtArticolo[0]});
    // The second Tab chain continues from the card's last control to Aggiorna and Chiudi, so
    // "&Nuovo..." stays out of the ring.
    ui::ordineTab({m_scheda->cmdClearPicture, cmdAzioni_0, cmdAzioni_1});

    // The card sees its keys before its controls: F3 searches wherever the focus is.
    for (QWidget *figlio : findChildren<QWidget *>())
        figlio->installEventFilter(this);

    // Runs last, after every control exists and carries the filter, because it fills and focuses
    // those controls.
    Form_Load();
}

void frmVariazioneArticolo::Form_Load()
{
    modMain::CentraForm(this, false);
    // Clears the picture and the article ID, so Aggiorna refuses to save until a search finds an
    // article.
    m_scheda->ImpostaImmagine(QString());
    m_idArticolo = -1;
    // A failure loading the card's lists is reported but does not stop the window: the search
    // fields are still loaded below.
    try {
        m_scheda->CaricaElenchi();
    } catch (const Errore &errore) {
        ui::mostraErrore(errore, ModuloVariazione, QStringLiteral("Form_Load"), this);
    }
    CaricaCampiDiRicerca();
    // Index 0 is "Codice articolo", which the search treats as "the code contains the key".
    cboCampoDiRicerca->setCurrentIndex(0);
    m_scheda->MostraScheda(SchedaArticolo::SchedaParametri);
    txtChiaveRicerca->setFocus();
}

void frmVariazioneArticolo::CaricaCampiDiRicerca()
{
    cboCampoDiRicerca->clear();
    cboCampoDiRicerca->addItems({QStringLiteral("Codice articolo"), QStringLiteral("Codice a barre"),
                                 QStringLiteral("Codice fornitore"), QStringLiteral("Descrizione")});
}

// Installed on every child, so F3 and Escape work whatever has focus. Returning true swallows the
// key, and the control never sees it.
bool frmVariazioneArticolo::eventFilter(QObject *oggetto, QEvent *evento)
{
    if (evento->type() == QEvent::KeyPress) {
        auto *tasto = static_cast<QKeyEvent *>(evento);
        if (tasto->key() == Qt::Key_F3 && tasto->modifiers() == Qt::NoModifier) {
            CercaArticoloEsistente();
            return true;
        }
        if (tasto->key() == Qt::Key_Escape && tasto->modifiers() == Qt::NoModifier) {
            // Escape goes through the Chiudi button's click, so it follows the same path as a
            // mouse click: cmdAzioni_Click(1).
            cmdAzioni_1->click();
            return true;
        }
        // Enter searches only from the key box; elsewhere it reaches the control as usual.
        if (oggetto == txtChiaveRicerca && (tasto->key() == Qt::Key_Return || tasto->key() == Qt::Key_Enter)) {
            CercaArticoloEsistente();
            return true;
        }
    } else if (evento->type() == QEvent::FocusIn && oggetto == txtChiaveRicerca) {
        // Entering the key box brings the card back to its parameter page.
        m_scheda->MostraScheda(SchedaArticolo::SchedaParametri);
    }
    return QWidget::eventFilter(oggetto, evento);
}

void frmVariazioneArticolo::CercaArticoloEsistente()
{
    try {
        // The combo's position is passed as the search kind, so the item order in
        // CaricaCampiDiRicerca must stay 0 code, 1 bar code, 2 supplier code, 3 description.
        const qint32 trovato = modRicercaArticolo::RicercaArticolo(txtChiaveRicerca->text(),
                                                                   cboCampoDiRicerca->currentIndex(), this);
        // -2: the user closed the pick list without choosing. Nothing is said, and the article
        // already shown stays.
        if (trovato == -2)
            return;
        if (trovato == -1) {
            informa(QStringLiteral("Nessun record trovato!"), this);
            return;
        }
        // m_idArticolo is set only after RichiamaArticolo returns without throwing, so a failed
        // read leaves the previous ID and card as they were.
        clsArticolo articolo;
        articolo.setDataBase(&modMain::ConnessioneDB());
        articolo.RichiamaArticolo(trovato);
        m_idArticolo = trovato;
        m_scheda->MostraArticolo(articolo);
        // Prices are loaded after the card shows the article. If they fail, the article is still
        // visible, but saving is refused.
        CaricaPrezzi();
        m_scheda->ImpostaImmagine(articolo.Immagine()); // a file that cannot be shown keeps its path
    } catch (const Errore &errore) {
        ui::mostraErrore(errore, ModuloVariazione, QStringLiteral("CercaArticoloEsistente"), this);
    }
}

void frmVariazioneArticolo::CaricaPrezzi()
{
    // The flag is cleared and the prices emptied before reading. A throw then leaves no prices of
    // a previous article and keeps saving blocked.
    m_prezziCaricati = false;
    m_scheda->ImpostaPrezzi({});
    try {
        // m_prezziEsatti is filled by the load and later handed to RegistraPrezziArticolo when
        // saving.
        m_scheda->ImpostaPrezzi(modFunzioniComuni::CaricaPrezziArticolo(m_idArticolo, &m_prezziEsatti));
        m_prezziCaricati = true;
    } catch (const Errore &errore) {
        ui::mostraErrore(errore, QStringLiteral("modFunzioniComuni"), QStringLiteral("CaricaPrezziArticolo"), this);
    }
}

void frmVariazioneArticolo::cmdAzioni_Click(int indice)
{
    switch (indice) {
    case 0:
        // The save checks run in order: an article found, the essential fields filled, the prices
        // loaded. The first failing check stops it.
        if (m_idArticolo == -1) {
            informa(QStringLiteral("Nessun articolo da modificare!"), this);
            return;
        }
        if (!m_scheda->VerificaRiempimentoCampiEssenziali())
            return;
        if (!m_prezziCaricati) {
            informa(QStringLiteral("I prezzi dell'articolo non sono stati caricati: la variazione non puo' essere "
                                   "registrata.\nRipetere la ricerca dell'articolo e riprovare."),
                    this);
            return;
        }
        VariazioneArticoloEsistente();
        break;
    case 1:
        close();
        break;
    case 2:
        // Hands over to the registration window through the card's PassaA.
        SchedaArticolo::PassaA(this, ui::fabbrica<frmRegistraArticolo>());
        break;
    default:
        break;
    }
}

void frmVariazioneArticolo::VariazioneArticoloEsistente()
{
    try {
        // When CodiceInUso reports true for this ID, nothing is written and no transaction is
        // opened.
        if (m_scheda->CodiceInUso(m_idArticolo))
            return;
        // Opened before any write. Every return before conferma leaves it unconfirmed, so a price
        // failure does not confirm the article's changes either.
        db::Transazione transazione(modMain::ConnessioneDB());
        clsArticolo articolo;
        articolo.setDataBase(&modMain::ConnessioneDB());
        m_scheda->AssegnaDescrittivi(articolo);
        // A nonzero result is a failure. ErroreDeiValori chooses between asking the user to check
        // the fields and a plain error.
        if (articolo.ModificaArticolo(m_idArticolo) != 0) {
            // a full disk, a locked file or an article deleted meanwhile is no fault of the entries
            informa(articolo.ErroreDeiValori()
                        ? QStringLiteral("Errore nella variazione dei dati. Controllare tutti i campi di inserimento e riprovare!")
                        : QStringLiteral("Errore nella variazione dei dati."),
                    this);
            return;
        }
        // The card's prices go to RegistraPrezziArticolo together with the exact prices read at
        // load time. The card is then given prezzi again, whatever the call left in it.
        modFunzioniComuni::PrezziListini prezzi = m_scheda->Prezzi();
        const bool prezziScritti = modFunzioniComuni::RegistraPrezziArticolo(m_idArticolo, prezzi, m_prezziEsatti);
        m_scheda->ImpostaPrezzi(prezzi);
        if (!prezziScritti)
            return;
        transazione.conferma();
    } catch (const Errore &errore) {
        // Compact error box. The return skips the price reload and the success message.
        ui::mostraErroreCompatto(errore, ModuloVariazione, QStringLiteral("VariazioneArticoloEsistente"), this);
        return;
    }
    CaricaPrezzi(); // what is stored now is what the next save starts from
    informa(QStringLiteral("Variazione articolo effettuata!"), this);
    // After a successful save, the card goes back to its parameter page.
    m_scheda->MostraScheda(SchedaArticolo::SchedaParametri);
}
