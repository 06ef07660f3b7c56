/*
 * Offers eight kinds of document to write. "&Ok" either opens the entry window with the mapped
 * kind or, for the conversion options, calls a callback registered with ImpostaConversione.
 * Callbacks sit in one function-static array shared by every chooser. Each option's enabled state
 * is read once, in the constructor, so callbacks must be registered before a chooser is built. An
 * option with neither a kind nor a callback is disabled. Opening an entry window closes the
 * chooser, while a conversion leaves it open. Enter presses Ok, or the focused button, and Esc
 * cancels.
 */
#include "documents/frmSelezioneDocumento.h"

#include "core/FunzioniFinestra.h"
#include "documents/frmEmissioneDocumento.h"
#include "platform/ui/AperturaFinestre.h"
#include "platform/ui/GestoriProtetti.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// What "&Ok" opens for each option: an entry-window kind, or 0 for a conversion window.
constexpr std::array<int, frmSelezioneDocumento::NumeroOpzioni> TipoEmissione = {2, 0, 1, 3, 4, 5, 0, 0};

// Created on first use and shared by all instances. TipoEmissione maps option to kind: option 0
// opens kind 2, option 2 kind 1, and options 1, 6 and 7 are conversions.
std::array<frmSelezioneDocumento::ApriConversione, frmSelezioneDocumento::NumeroOpzioni> &conversioni()
{
    static std::array<frmSelezioneDocumento::ApriConversione, frmSelezioneDocumento::NumeroOpzioni> apri;
    return apri;
}

} // namespace

void frmSelezioneDocumento::ImpostaConversione(int opzione, ApriConversione apri)
{
    // Only conversion options, those mapped to kind 0, take a callback, and other or out-of-range
    // indexes are ignored. An empty function removes a callback.
    if (opzione >= 0 && opzione < NumeroOpzioni && TipoEmissione[std::size_t(opzione)] == 0)
        conversioni()[std::size_t(opzione)] = std::move(apri);
}

frmSelezioneDocumento::frmSelezioneDocumento(QWidget *genitore) : QWidget(genitore)
{
    setObjectName(QStringLiteral("frmSelezioneDocumento"));
    setWindowTitle(QStringLiteral("Emissione documento"));

    auto *cornice = new QGroupBox(this);
    cornice->setObjectName(QStringLiteral("Frame1"));
    auto *opzioni = new QVBoxLayout(cornice);
    const char *testi[NumeroOpzioni] = {"Fattura Immediata / Accompagnatoria",
                                        "Fattura Differita / Riepilogativa D.D.T.",
                                        "Documento di Trasporto (D.D.T.)",
                                        "Preventivo di Spesa",
                                        "Nota di Credito",
                                        "Nota di Debito",
                                        "Fattura da Fattura Preventivo esistente",
                                        "D.D.T. da Fattura Preventivo esistente"};
    for (int i = 0; i < NumeroOpzioni; ++i) {
        optTipoDocumento[i] = new QRadioButton(QString::fromUtf8(testi[i]), cornice);
        optTipoDocumento[i]->setObjectName(QStringLiteral("optTipoDocumento_%1").arg(i));
        // Decided once, here; a callback registered later does not enable an option of an open
        // chooser.
        optTipoDocumento[i]->setEnabled(TipoEmissione[i] != 0 || conversioni()[std::size_t(i)]);
        ui::collega(optTipoDocumento[i], &QRadioButton::clicked, this, [this, i] { optTipoDocumento_Click(i); }, QStringLiteral("optTipoDocumento_Click"));
        opzioni->addWidget(optTipoDocumento[i]);
    }

    const char *comandi[] = {"&Annulla", "&Ok"};
    // Index 0 is "&Annulla" and index 1 is "&Ok", which the layout places first.
    for (int i = 0; i < 2; ++i) {
        cmdAzioni[i] = new QPushButton(QString::fromUtf8(comandi[i]), this);
        cmdAzioni[i]->setObjectName(QStringLiteral("cmdAzioni_%1").arg(i));
        ui::collega(cmdAzioni[i], &QPushButton::clicked, this, [this, i] { cmdAzioni_Click(i); },
                    QStringLiteral("cmdAzioni_Click"));
    }
    cmdAzioni[1]->setDefault(true);
    auto *pulsanti = new QHBoxLayout;
    pulsanti->addStretch();
    pulsanti->addWidget(cmdAzioni[1]);
    pulsanti->addWidget(cmdAzioni[0]);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(cornice);
    layout->addLayout(pulsanti);
    for (int i = 1; i < NumeroOpzioni; ++i)
        setTabOrder(optTipoDocumento[i - 1], optTipoDocumento[i]);
    setTabOrder(optTipoDocumento[NumeroOpzioni - 1], cmdAzioni[1]);
    setTabOrder(cmdAzioni[1], cmdAzioni[0]);

    // Option 0 is always enabled, since it maps to an entry kind, so it can be the default;
    // TipoSelezionato starts in step with the checked button.
    Form_Load();
}

void frmSelezioneDocumento::Form_Load()
{
    modMain::CentraForm(this, false);
    optTipoDocumento[0]->setChecked(true);
    optTipoDocumento[0]->setFocus();
    TipoSelezionato = 0;
}

void frmSelezioneDocumento::keyPressEvent(QKeyEvent *evento)
{
    // Enter presses the button that has the focus, "&Ok" from any other control; Esc is "&Annulla".
    if (evento->modifiers() == Qt::NoModifier || evento->modifiers() == Qt::KeypadModifier) {
        if (evento->key() == Qt::Key_Return || evento->key() == Qt::Key_Enter) {
            // With the focus on "&Annulla", Enter cancels instead of opening.
            auto *pulsante = qobject_cast<QPushButton *>(focusWidget());
            (pulsante ? pulsante : cmdAzioni[1])->click();
            return;
        }
        if (evento->key() == Qt::Key_Escape) {
            cmdAzioni[0]->click();
            return;
        }
    }
    QWidget::keyPressEvent(evento);
}

void frmSelezioneDocumento::optTipoDocumento_Click(int Index)
{
    TipoSelezionato = Index;
}

void frmSelezioneDocumento::cmdAzioni_Click(int Index)
{
    if (Index == 1)
        ApriDocumento();
    else
        close();
}

void frmSelezioneDocumento::ApriDocumento()
{
    // Guards the array lookups below.
    if (TipoSelezionato < 0 || TipoSelezionato >= NumeroOpzioni)
        return;
    if (TipoEmissione[TipoSelezionato] == 0) {
        // A copy: what it opens may plug in something else meanwhile.
        if (const ApriConversione apri = conversioni()[std::size_t(TipoSelezionato)])
            apri(this);
        // A missing callback does nothing and the chooser stays open.
        return;
    }
    const int tipo = TipoEmissione[TipoSelezionato];
    // An entry window already open keeps its kind: it comes forward as it is.
    ui::apri<frmEmissioneDocumento>(ui::ModoApertura::Figlia, nullptr,
                                    [tipo](frmEmissioneDocumento *finestra) { finestra->setTipoDocumento(tipo); });
    // The entry window reopens the chooser when it closes.
    close();
}
