/*
 * Builds a fixed-frame window with three boxes (municipality description, province, postcode) and
 * a column of three buttons, and appends one municipality per "&Registra". Each button sends its
 * index to ComandiScheda::Esegui together with the save routine and a factory for
 * frmVariazioneComune; what each index does is decided there. Saving checks the essential data,
 * refuses a municipality already stored with the same three values, and writes a clsComuni through
 * the main database connection. After a successful save the user either closes the window or gets
 * empty boxes for the next municipality.
 */
#include "customers/frmRegistraComune.h"

#include "core/FunzioniFinestra.h"
#include "core/data/modMain.h"
#include "customers/CampiComune.h"
#include "customers/ComandiScheda.h"
#include "customers/data/clsComuni.h"
#include "customers/frmVariazioneComune.h"
#include "customers/data/modAnagrafiche.h"
#include "platform/ui/AperturaFinestre.h"
#include "platform/ui/CorniceFissa.h"
#include "platform/interaction/DialogService.h"
#include "platform/ui/GestoriProtetti.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// Caption of every message box this window shows.
const QString TitoloComuni = QStringLiteral("Tabella Comuni");
}

frmRegistraComune::frmRegistraComune(QWidget *genitore) : QWidget(genitore)
{
    setObjectName(QStringLiteral("frmRegistraComune"));
    setWindowTitle(QStringLiteral("Inserimento Comuni"));
    ui::applicaCorniceFissa(this);

    auto *Shape1 = new QFrame(this);
    Shape1->setObjectName(QStringLiteral("Shape1"));
    Shape1->setFrameShape(QFrame::Box);
    const char *nomi[] = {"lblDescrizione", "lblProvincia", "lblCap"};
    const char *testi[] = {"Descrizione Comune", "Pr.", "CAP"};
    auto *campi = new QGridLayout(Shape1);
    // Each label sits in row 0 above its box in row 1 of the same column i, and is made the box's
    // buddy.
    for (int i = 0; i < 3; ++i) {
        txtComune[i] = new QLineEdit(Shape1);
        txtComune[i]->setObjectName(QStringLiteral("txtComune_%1").arg(i));
        auto *label = new QLabel(QString::fromUtf8(testi[i]), Shape1);
        label->setObjectName(QString::fromUtf8(nomi[i]));
        label->setBuddy(txtComune[i]);
        campi->addWidget(label, 0, i);
        campi->addWidget(txtComune[i], 1, i);
    }
    // Called only after the loop, because it receives the whole array and the pointers are null
    // until every box exists.
    CampiComune::Imposta(txtComune);
    // Only the description column takes extra width, so province and CAP stay narrow.
    campi->setColumnStretch(0, 1);

    const char *pulsanti[] = {"&Registra", "Esci", "Ricerca ..."};
    auto *colonna = new QVBoxLayout;
    for (int i = 0; i < 3; ++i) {
        cmdComune[i] = new QPushButton(QString::fromUtf8(pulsanti[i]), this);
        cmdComune[i]->setObjectName(QStringLiteral("cmdComune_%1").arg(i));
        // i is captured by value, so each button reports its own index 0, 1 or 2 to
        // cmdComune_Click.
        ui::collega(cmdComune[i], &QPushButton::clicked, this, [this, i] { cmdComune_Click(i); },
                    QStringLiteral("cmdComune_Click"));
        colonna->addWidget(cmdComune[i]);
    }
    colonna->addStretch();
    auto *layout = new QHBoxLayout(this);
    layout->addWidget(Shape1, 1);
    layout->addLayout(colonna);

    // Tab goes through the boxes left to right, then the buttons top to bottom; the loop links
    // each widget to the one before it.
    QWidget *ordine[] = {txtComune[0], txtComune[1], txtComune[2], cmdComune[0], cmdComune[1], cmdComune[2]};
    for (std::size_t i = 1; i < std::size(ordine); ++i)
        setTabOrder(ordine[i - 1], ordine[i]);

    // Runs last because it centres the finished window and focuses the description box.
    Form_Load();
}

void frmRegistraComune::Form_Load()
{
    modMain::CentraForm(this, false);
    txtComune[0]->setFocus();
}

void frmRegistraComune::cmdComune_Click(int Index)
{
    // The lambda runs the save only when Esegui picks it for this index; the factory names
    // frmVariazioneComune as the window Esegui can open.
    ComandiScheda::Esegui(this, Index, [this] { RegistraNuovoComune(); }, ui::fabbrica<frmVariazioneComune>());
}

void frmRegistraComune::RegistraNuovoComune()
{
    // The texts are read once, so the check, the duplicate test and the stored record all use the
    // same values.
    const QString nome = txtComune[0]->text();
    const QString provincia = txtComune[1]->text();
    const QString cap = txtComune[2]->text();
    // On false nothing is written and the boxes keep what was typed.
    if (!modAnagrafiche::ControllaDatiEssenzialiComune(nome, provincia, cap, this))
        return;
    // A match on description, province and postcode stops the save with a notice; the boxes are
    // left as typed.
    if (modAnagrafiche::VerificaComuneEsistente(nome, provincia, cap)) {
        ui::messaggio(QStringLiteral("Attenzione. Il comune indicato e' gia presente in archivio"), ui::Icona::Informazione,
                      TitoloComuni, ui::Pulsanti::Ok, this);
        return;
    }
    clsComuni comune;
    comune.Comune = nome;
    comune.Provincia = provincia;
    comune.Cap = cap;
    // The record must be bound to the connection before RegistraComune writes it.
    comune.setDataBase(&modMain::ConnessioneDB());
    if (comune.RegistraComune() != 0) {
        // a full disk or a locked file is no fault of the entries
        ui::messaggio(comune.ErroreDeiValori()
                          ? QStringLiteral("Errore nella registrazione. Controllare tutti i campi di inserimento e riprovare!")
                          : QStringLiteral("Errore nella registrazione."),
                      ui::Icona::Informazione, TitoloComuni, ui::Pulsanti::Ok, this);
        return;
    }
    // "No" closes the window; "Si" clears the boxes for another entry.
    if (ui::messaggio(QStringLiteral("Registrazione nuovo Comune effettuata! Vuoi inserire i dati di un'altro comune?"),
                      ui::Icona::Domanda, TitoloComuni, ui::Pulsanti::SiNo, this) == ui::Risposta::No) {
        close();
        return;
    }
    // Clears this window's entries so the next municipality starts from empty boxes.
    modMain::AzzeraCampi(this);
    txtComune[0]->setFocus();
}
