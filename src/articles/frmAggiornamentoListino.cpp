/*
 * A window that raises or lowers, by a whole percentage, the prices of the ticked articles in one
 * price list. The filter row builds a search; modAggiornamentoListino::CaricaArticoliListino runs
 * it and fills the model behind the grid. The search is kept, with its list number, so the update
 * goes to the list whose prices are on screen and the reload after it repeats that search. Before
 * updating, the inputs are checked with MotivoRifiuto and the user must confirm. Out-of-range
 * prices and database errors are then reported without a reload.
 */
#include "articles/frmAggiornamentoListino.h"

#include "articles/ModelloArticoliListino.h"
#include "articles/data/modListini.h"
#include "core/CasellaImporto.h"
#include "core/data/Impostazioni.h"
#include "core/FunzioniFinestra.h"
#include "platform/Errore.h"
#include "platform/interaction/DialogService.h"
#include "platform/ui/ControlliFinestra.h"
#include "platform/ui/CorniceFissa.h"
#include "platform/ui/GestoriProtetti.h"
#include "platform/ui/Twips.h"
#include "platform/ui/VistaElenco.h"
#include "platform/interaction/clsCursorWait.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>

using namespace modAggiornamentoListino;

namespace {
const QString TitoloAggiornamento = QStringLiteral("Aggiornamento listino");
} // namespace

frmAggiornamentoListino::frmAggiornamentoListino(QWidget *genitore) : QWidget(genitore)
{
    setObjectName(QStringLiteral("frmAggiornamentoListino"));
    setWindowTitle(QStringLiteral("Aggiornamento prezzi listino"));
    ui::applicaCorniceFissa(this); // closed only by "&Chiudi" or Esc

    cmbListini = new QComboBox(this);
    cmbListini->setObjectName(QStringLiteral("cmbListini"));
    cmbFiltro = new QComboBox(this);
    cmbFiltro->setObjectName(QStringLiteral("cmbFiltro"));
    txtFiltro = new QLineEdit(this);
    txtFiltro->setObjectName(QStringLiteral("txtFiltro"));
    cmdFiltra = new QPushButton(QStringLiteral("Filtra / Cerca"), this);
    cmdFiltra->setObjectName(QStringLiteral("cmdFiltra"));

    // The model holds the loaded articles and which are ticked; the update and the context-menu
    // actions work through it, not through the view.
    m_articoli = new ModelloArticoliListino(this);
    lvwListino = ui::nuovaVistaElenco(QStringLiteral("lvwListino"), m_articoli, this);
    lvwListino->setContextMenuPolicy(Qt::CustomContextMenu);

    cmbVariazione = new QComboBox(this);
    cmbVariazione->setObjectName(QStringLiteral("cmbVariazione"));
    // The box takes whole numbers only; MotivoRifiuto still refuses values under 1, and reductions
    // over 100.
    txtPercentuale = CasellaImporto::numeroIntero(this, 999);
    txtPercentuale->setObjectName(QStringLiteral("txtPercentuale"));
    txtPercentuale->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    txtPercentuale->setMaximumWidth(ui::twipInPixelX(600));
    txtPercentuale->setAccessibleName(QStringLiteral("Percentuale")); // its label is the middle of a sentence
    cmdAggiorna = new QPushButton(QStringLiteral("Esegui l'aggiornamento di prezzo"), this);
    cmdAggiorna->setObjectName(QStringLiteral("cmdAggiorna"));
    cmdAzioni = new QPushButton(QStringLiteral("&Chiudi"), this);
    cmdAzioni->setObjectName(QStringLiteral("cmdAzioni"));
    auto *esc = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    // With this context, Esc fires while focus is anywhere in this window, and it goes to the same
    // handler as "&Chiudi".
    esc->setContext(Qt::WidgetWithChildrenShortcut);

    mnuM = new QMenu(QStringLiteral("menu"), this);
    mnuM->setObjectName(QStringLiteral("mnuM"));
    mnuSeleziona = mnuM->addAction(QStringLiteral("Seleziona Tutti"));
    mnuSeleziona->setObjectName(QStringLiteral("mnuSeleziona"));
    mnuM->addSeparator()->setObjectName(QStringLiteral("mnub"));
    mnuDeseleziona = mnuM->addAction(QStringLiteral("Deseleziona Tutti"));
    mnuDeseleziona->setObjectName(QStringLiteral("mnuDeseleziona"));

    auto *filtri = new QHBoxLayout;
    filtri->addWidget(ui::etichetta(QStringLiteral("Listino:"), QStringLiteral("Label1"), cmbListini, this));
    filtri->addWidget(cmbListini, 2);
    filtri->addWidget(ui::etichetta(QStringLiteral("Filtra gli articoli per:"), QStringLiteral("Label2"), cmbFiltro, this));
    filtri->addWidget(cmbFiltro, 1);
    filtri->addWidget(ui::etichetta(QStringLiteral("="), QStringLiteral("Label3"), txtFiltro, this));
    filtri->addWidget(txtFiltro, 2);
    filtri->addWidget(cmdFiltra);

    auto *variazione = new QHBoxLayout;
    variazione->addWidget(ui::etichetta(QStringLiteral("Applica, agli articoli selezionati, una"), QStringLiteral("Label4"),
                                    cmbVariazione, this));
    variazione->addWidget(cmbVariazione);
    variazione->addWidget(ui::etichetta(QStringLiteral("di prezzo del"), QStringLiteral("Label5"), txtPercentuale, this));
    variazione->addWidget(txtPercentuale);
    auto *Label6 = new QLabel(QStringLiteral("%"), this);
    Label6->setObjectName(QStringLiteral("Label6"));
    variazione->addWidget(Label6);
    variazione->addStretch();

    // The sentence takes the whole row at this fixed width; its button goes below, before "Chiudi".
    auto *chiudi = new QHBoxLayout;
    chiudi->addStretch();
    chiudi->addWidget(cmdAggiorna);
    chiudi->addWidget(cmdAzioni);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(filtri);
    layout->addWidget(lvwListino, 1);
    layout->addLayout(variazione);
    layout->addLayout(chiudi);
    ui::ordineTab({cmbListini, cmbFiltro, txtFiltro, cmdFiltra, lvwListino, cmbVariazione, txtPercentuale, cmdAggiorna, cmdAzioni});

    connect(cmbFiltro, &QComboBox::currentIndexChanged, this, &frmAggiornamentoListino::cmbFiltro_Click);
    ui::collega(cmdFiltra, &QPushButton::clicked, this, &frmAggiornamentoListino::cmdFiltra_Click,
                QStringLiteral("cmdFiltra_Click"));
    ui::collega(cmdAggiorna, &QPushButton::clicked, this, &frmAggiornamentoListino::cmdAggiorna_Click,
                QStringLiteral("cmdAggiorna_Click"));
    ui::collega(cmdAzioni, &QPushButton::clicked, this, &frmAggiornamentoListino::cmdAzioni_Click, QStringLiteral("cmdAzioni_Click"));
    connect(esc, &QShortcut::activated, this, &frmAggiornamentoListino::cmdAzioni_Click);
    ui::collega(mnuSeleziona, &QAction::triggered, this, &frmAggiornamentoListino::mnuSeleziona_Click, QStringLiteral("mnuSeleziona_Click"));
    ui::collega(mnuDeseleziona, &QAction::triggered, this, &frmAggiornamentoListino::mnuDeseleziona_Click, QStringLiteral("mnuDeseleziona_Click"));
    connect(lvwListino, &QWidget::customContextMenuRequested, this, &frmAggiornamentoListino::lvwListino_MouseDown);

    // This runs last, after every widget and connection exists, because ImpostaFiltri calls
    // cmbFiltro_Click and reads the combos.
    Form_Load();
}

void frmAggiornamentoListino::Form_Load()
{
    setFixedSize(ui::dimensioneTwip(10350, 6900));
    modMain::CentraForm(this, false);
    ImpostaFiltri();
    ImpostaColonne();
}

void frmAggiornamentoListino::ImpostaFiltri()
{
    // The lists are loaded first, so cmbListini already holds the first list's number before any
    // search reads currentData().
    CaricaListini();
    {
        // The blocker keeps currentIndexChanged from firing while items are added. cmbFiltro_Click
        // is instead called once at the end, which disables and greys the box for "(Nessun
        // filtro)".
        const QSignalBlocker blocco(cmbFiltro);
        cmbFiltro->addItems({QStringLiteral("(Nessun filtro)"), QStringLiteral("Codice articolo"), QStringLiteral("Descrizione")});
        cmbFiltro->setCurrentIndex(0);
    }
    cmbVariazione->addItems({QStringLiteral("maggiorazione"), QStringLiteral("riduzione")});
    cmbVariazione->setCurrentIndex(0);
    cmbFiltro_Click();
}

void frmAggiornamentoListino::CaricaListini()
{
    clsCursorWait attesa;
    // The item data is the list's own number, so a list is never taken for its neighbour.
    for (const modListini::Listino &listino : modListini::ElencoListini())
        cmbListini->addItem(QStringLiteral("%1 - %2").arg(listino.IDListino).arg(listino.Descrizione), listino.IDListino);
    // With no list in the table the combo has no current item; currentData() is then invalid and
    // its toInt() gives 0.
    cmbListini->setCurrentIndex(cmbListini->count() > 0 ? 0 : -1);
}

// The window keeps its size: the code column is as wide as its longest codes need (measured when
// the articles are read), the other columns as their texts in sight need, and the description
// takes what is left, giving up what the others take beyond their own widths.
void frmAggiornamentoListino::ImpostaColonne()
{
    static constexpr int ColonnaCodice = 0, ColonnaDescrizione = 1;
    // Widths in twips, one per column: code, description and three more. Any column past them gets
    // 0.
    static constexpr int larghezze[] = {1500, 3300, 1500, 1500, 1500};
    lvwListino->adattaColonne(
        [this](int c) {
            if (c >= int(std::size(larghezze)))
                return 0;
            int larghezza = ui::twipInPixelX(larghezze[c]);
            // Only the code column measures its texts. The rows from righeCodiciPiuLunghi are
            // already in list order, so index(riga, 0) reaches the right cell. The column never
            // gets narrower than 1500 twips.
            if (c == ColonnaCodice)
                for (const int riga : m_articoli->righeCodiciPiuLunghi())
                    larghezza = std::max(larghezza, lvwListino->sizeHintForIndex(m_articoli->index(riga, c)).width());
            return larghezza;
        },
        [] { return ColonnaDescrizione; });
}

void frmAggiornamentoListino::cmbFiltro_Click()
{
    // Changing the field clears the text, so a pattern typed for codes is never applied to
    // descriptions.
    txtFiltro->clear();
    const bool filtro = cmbFiltro->currentIndex() > 0;
    txtFiltro->setEnabled(filtro);
    QPalette tavolozza = txtFiltro->palette();
    // A disabled box takes the window's button colour as its background; an enabled one is white.
    tavolozza.setColor(QPalette::Base, filtro ? QColor(Qt::white) : palette().color(QPalette::Button));
    txtFiltro->setPalette(tavolozza);
}

void frmAggiornamentoListino::cmdFiltra_Click()
{
    CaricaArticoliListino(0);
}

void frmAggiornamentoListino::CaricaArticoliListino(int modo)
{
    clsCursorWait attesa;
    // The model is emptied first, so a search that finds nothing leaves an empty grid, not the
    // previous list.
    m_articoli->svuota();
    // Mode 1 repeats m_ultimaRicerca unchanged, so the reload after an update shows the same
    // articles even if the combos were changed since. Before the first search that copy holds the
    // defaults: list 1, no filter.
    RicercaArticoliListino ricerca = m_ultimaRicerca;
    if (modo == 0) {
        ricerca.IDListino = cmbListini->currentData().toInt();
        // The combo index matches FiltroArticoli directly: 0 Nessuno, 1 CodiceArticolo, 2
        // Descrizione. max turns -1 (no current item) into Nessuno.
        ricerca.filtro = static_cast<FiltroArticoli>(std::max(0, cmbFiltro->currentIndex()));
        // The text goes to LIKE as typed, with no wildcard added: matching codes that start with
        // AB takes "AB%".
        ricerca.testo = txtFiltro->text();
    }
    auto articoli = modAggiornamentoListino::CaricaArticoliListino(ricerca);
    if (articoli.righe() == 0)
        ui::messaggio(QStringLiteral("Nessun articolo corrisponde alla ricerca!"), ui::Icona::Nessuna, {}, ui::Pulsanti::Ok, this);
    else
        m_articoli->imposta(std::move(articoli));
    // The search is remembered even when it found nothing, and so is its list number.
    m_ultimaRicerca = ricerca;
    // The list to change is the one whose prices are on screen, whatever the combo shows now.
    m_listinoCorrente = ricerca.IDListino;
}

void frmAggiornamentoListino::lvwListino_MouseDown(const QPoint &punto)
{
    // customContextMenuRequested on a scroll area gives the point in viewport coordinates, so it
    // is mapped from the viewport, not from the view.
    mnuM->popup(lvwListino->viewport()->mapToGlobal(punto));
}

void frmAggiornamentoListino::mnuSeleziona_Click()
{
    m_articoli->spuntaTutti(true);
}

void frmAggiornamentoListino::mnuDeseleziona_Click()
{
    m_articoli->spuntaTutti(false);
}

void frmAggiornamentoListino::cmdAggiorna_Click()
{
    EseguiAggiornamento();
}

void frmAggiornamentoListino::EseguiAggiornamento()
{
    const int righe = m_articoli->rowCount();
    const std::vector<qint64> spuntati = m_articoli->articoliSpuntati();
    // An empty box, with rows on screen, is shown as "0"; MotivoRifiuto then refuses that value as
    // below 1.
    if (righe > 0 && txtPercentuale->text().trimmed().isEmpty())
        txtPercentuale->setText(QStringLiteral("0"));
    // Index 1 is "riduzione", as added in ImpostaFiltri; any other index counts as a raise.
    const Variazione variazione = cmbVariazione->currentIndex() == 1 ? Variazione::Riduzione : Variazione::Maggiorazione;
    const QString motivo = MotivoRifiuto(righe, int(spuntati.size()), txtPercentuale->text(), variazione);
    if (!motivo.isEmpty()) {
        ui::messaggio(motivo, ui::Icona::Informazione, TitoloAggiornamento, ui::Pulsanti::Ok, this);
        return;
    }
    // The question names m_listinoCorrente, the list whose prices are loaded, which may differ
    // from the combo's current choice.
    if (ui::messaggio(QStringLiteral("Si è sicuri di procedere all'aggiornamento del listino prezzi n.%1?").arg(m_listinoCorrente),
                      ui::Icona::Domanda, TitoloAggiornamento, ui::Pulsanti::SiNo, this) != ui::Risposta::Si)
        return;
    try {
        // MotivoRifiuto has already checked the number. For example, "10" with "riduzione" turns a
        // price of 25.00 into 22.50.
        AggiornaPrezziListino(m_listinoCorrente, spuntati, variazione, int(Val(txtPercentuale->text())));
    } catch (const PrezzoFuoriLimite &fuori) {
        ui::messaggio(QStringLiteral("Attenzione! Con questa variazione il prezzo dell'articolo %1 supererebbe "
                                     "l'importo massimo.\nNessun variazione è stata effettuata.")
                          .arg(fuori.codiceArticolo),
                      ui::Icona::Informazione, TitoloAggiornamento, ui::Pulsanti::Ok, this);
        return;
    } catch (const Errore &errore) {
        // With the reason: a database that can only be read is not the user's fault to guess.
        ui::messaggio(QStringLiteral("Errore durante l'aggiornamento del listino.\nNessun variazione è stata effettuata.\n%1")
                          .arg(errore.descrizione()),
                      ui::Icona::Critica, TitoloAggiornamento, ui::Pulsanti::Ok, this);
        return;
    }
    // Mode 1 reruns the remembered search, so the grid shows the new prices of the same list.
    CaricaArticoliListino(1);
}

void frmAggiornamentoListino::cmdAzioni_Click()
{
    // Both "&Chiudi" and the Esc shortcut end here.
    close();
}
