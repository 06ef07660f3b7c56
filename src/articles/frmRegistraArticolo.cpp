/*
 * A window for entering a new article. A SchedaArticolo in insert mode holds every field, and
 * three buttons drive it through cmdArticolo_Click. Form_Load clears the image, fills the card's
 * lists and sets up the store fields. "&Registra" checks the essential fields, then
 * RegistraNuovoArticolo writes the article and its prices inside one db::Transazione, which is
 * confirmed only when both writes succeed. Afterwards the user either closes the window or gets an
 * emptied card for the next article; Esc acts as "&Annulla".
 */
#include "articles/frmRegistraArticolo.h"

#include "articles/data/PrezziArticolo.h"
#include "articles/SchedaArticolo.h"
#include "articles/data/clsArticolo.h"
#include "articles/frmVariazioneArticolo.h"
#include "core/FunzioniFinestra.h"
#include "core/data/modMain.h"
#include "platform/Errore.h"
#include "platform/db/Transazione.h"
#include "platform/ui/ControlliFinestra.h"
#include "platform/interaction/DialogService.h"
#include "platform/interaction/MessaggiErrore.h"
#include "platform/ui/GestoriProtetti.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// Names this window in error reports.
const QString Modulo = QStringLiteral("frmRegistraArticolo");
} // namespace

frmRegistraArticolo::frmRegistraArticolo(QWidget *genitore) : QWidget(genitore)
{
    setObjectName(QStringLiteral("frmRegistraArticolo"));
    setWindowTitle(QStringLiteral("Inserimento articolo"));
    m_scheda = new SchedaArticolo(SchedaArticolo::Modo::Inserimento, this);

    // Names each button "cmdArticolo_<indice>" and routes its click to the handler with that
    // index.
    auto pulsante = [this](const QString &testo, int indice) {
        auto *p = new QPushButton(testo, this);
        p->setObjectName(QStringLiteral("cmdArticolo_%1").arg(indice));
        ui::collega(p, &QPushButton::clicked, this, [this, indice] { cmdArticolo_Click(indice); },
                    QStringLiteral("cmdArticolo_Click"));
        return p;
    };
    cmdArticolo_0 = pulsante(QStringLiteral("&Registra"), 0);
    cmdArticolo_1 = pulsante(QStringLiteral("&Annulla"), 1);
    cmdArticolo_2 = pulsante(QStringLiteral("Ricerca..."), 2);
    auto *pulsanti = new QHBoxLayout;
    pulsanti->addStretch();
    for (auto *p : {cmdArticolo_0, cmdArticolo_1, cmdArticolo_2})
        pulsanti->addWidget(p);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_scheda);
    layout->addLayout(pulsanti);
    // The tab order begins at the card's image button, ahead of the three buttons.
    ui::ordineTab({m_scheda->cmdImmagine, cmdArticolo_0, cmdArticolo_1, cmdArticolo_2});

    Form_Load();
}

void frmRegistraArticolo::Form_Load()
{
    modMain::CentraForm(this, false);
    m_scheda->ImpostaImmagine(QString());
    // A failure while loading the lists is shown, but the store fields and the first page are
    // still set up.
    try {
        m_scheda->CaricaElenchi();
        m_scheda->SelezionaPrimeVoci();
    } catch (const Errore &errore) {
        ui::mostraErrore(errore, Modulo, QStringLiteral("Form_Load"), this);
    }
    m_scheda->InizializzaCampiMagazzino();
    m_scheda->MostraScheda(SchedaArticolo::SchedaParametri);
}

void frmRegistraArticolo::cmdArticolo_Click(int indice)
{
    switch (indice) {
    case 0:
        if (m_scheda->VerificaRiempimentoCampiEssenziali())
            RegistraNuovoArticolo();
        break;
    case 1:
        close();
        break;
    case 2:
        // "Ricerca..." moves to a frmVariazioneArticolo made by ui::fabbrica.
        SchedaArticolo::PassaA(this, ui::fabbrica<frmVariazioneArticolo>());
        break;
    default:
        break;
    }
}

void frmRegistraArticolo::RegistraNuovoArticolo()
{
    const QString routine = QStringLiteral("RegistraNuovoArticolo");
    try {
        // Stops before any transaction is opened when the code is already in use.
        if (m_scheda->CodiceInUso(-1))
            return;
        // The transaction is opened only after the code check and covers both the article and its
        // prices.
        db::Transazione transazione(modMain::ConnessioneDB());
        clsArticolo articolo;
        articolo.setDataBase(&modMain::ConnessioneDB());
        m_scheda->AssegnaDescrittivi(articolo);
        m_scheda->AssegnaMagazzino(articolo);
        // A non-zero result is a failure. ErroreDeiValori decides whether the message points the
        // user at the fields. The return skips conferma.
        if (articolo.RegistraArticolo() != 0) {
            // a full disk or a locked file is no fault of the entries
            ui::messaggio(articolo.ErroreDeiValori() ? QStringLiteral("Errore nella registrazione dell'articolo. \n"
                                                                      "Controllare tutti i campi di inserimento e riprovare!")
                                                     : QStringLiteral("Errore nella registrazione dell'articolo."),
                          ui::Icona::Informazione, SchedaArticolo::TitoloAnagrafica, ui::Pulsanti::Ok, this);
            return;
        }
        // The prices are copied, written, and then put back into the card, so the card shows what
        // was actually written.
        modFunzioniComuni::PrezziListini prezzi = m_scheda->Prezzi();
        const bool prezziScritti = modFunzioniComuni::RegistraPrezziArticolo(articolo.IDArticolo(), prezzi);
        m_scheda->ImpostaPrezzi(prezzi); // blank boxes now show the zero that was meant for them
        // A failed price write returns without conferma, so the article row is not confirmed
        // either.
        if (!prezziScritti)
            return;
        transazione.conferma();
    } catch (const Errore &errore) {
        ui::mostraErroreCompatto(errore, Modulo, routine, this);
        return;
    }

    if (ui::messaggio(QStringLiteral("Registrazione nuovo articolo effettuata! Vuoi inserire i dati di un'altro articolo?"),
                      ui::Icona::Domanda, SchedaArticolo::TitoloAnagrafica, ui::Pulsanti::SiNo, this) != ui::Risposta::Si) {
        close();
        return;
    }
    // Goes back to the parameters page before emptying the card for the next entry.
    m_scheda->MostraScheda(SchedaArticolo::SchedaParametri);
    m_scheda->Azzera();
}

void frmRegistraArticolo::keyPressEvent(QKeyEvent *evento)
{
    // Esc with no modifiers clicks "&Annulla", which closes the window. Any other key, including
    // Esc with a modifier, goes on to QWidget.
    if (evento->key() == Qt::Key_Escape && evento->modifiers() == Qt::NoModifier) {
        cmdArticolo_1->click();
        return;
    }
    QWidget::keyPressEvent(evento);
}
