/*
 * Shows one stored warehouse load and lets it be edited and saved again, with the shared load
 * panel holding the header and the lines. CaricaDocumentoEsistente reads the load named by
 * m_idMovimenti and always ends in view mode. The first button toggles: in view mode a click opens
 * editing, and in edit mode a click saves. The second button's text picks its action: "Annulla"
 * asks before dropping the edits, and any other text closes the window. closeEvent and
 * ApriMovimentoEsistente read m_inModifica and m_caricato, so both see the state the buttons
 * leave.
 */
#include "warehouse/frmModificaMovimentiMagazzino.h"

#include "core/FunzioniFinestra.h"
#include "core/RigaInSospeso.h"
#include "documents/data/TestoData.h"
#include "platform/Errore.h"
#include "platform/interaction/DialogService.h"
#include "platform/interaction/MessaggiErrore.h"
#include "platform/ui/AperturaFinestre.h"
#include "platform/ui/ControlliFinestra.h"
#include "platform/ui/GestoriProtetti.h"
#include "platform/ui/Twips.h"
#include "warehouse/PannelloCarico.h"
#include "warehouse/data/ModificaCarico.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTreeView>
#include <QVBoxLayout>

using magazzino::PannelloCarico;

frmModificaMovimentiMagazzino::frmModificaMovimentiMagazzino(QWidget *genitore) : QWidget(genitore)
{
    setObjectName(QStringLiteral("frmModificaMovimentiMagazzino"));
    setWindowTitle(QStringLiteral("Carico articoli magazzino"));
    m_pannello = new PannelloCarico(this);
    // The rules go to the line grid before any load is shown, so every line the window shows is
    // handled under them.
    magazzino::RegoleRigheMagazzino regole;
    regole.senzaFornitore = QStringLiteral("E' necessario indicare prima un fornitore!");
    regole.titoloSenzaFornitore = QStringLiteral("Movimenti Magazzino");
    regole.righeDescrittive = false;
    regole.annullaSvuotaSconti = true;
    m_pannello->righe().impostaRegole(regole);
    // The second button starts as "Chiudi" with no access key. AnnullaModifica compares the text
    // exactly with "Annulla", so only edit mode brings its question.
    const char *testi[] = {"&Modifica", "Chiudi"};
    for (int i = 0; i < 2; ++i) {
        cmdDocumento[i] = new QPushButton(QString::fromUtf8(testi[i]), this);
        cmdDocumento[i]->setObjectName(QStringLiteral("cmdDocumento_%1").arg(i));
        m_pannello->comandi()->addWidget(cmdDocumento[i]);
    }
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_pannello);
    // The size is given in twips and converted to pixels by dimensioneTwip.
    resize(ui::dimensioneTwip(10830, 6285));
    modMain::CentraForm(this, false);

    // The two commands first, then the line fields, the header fields last.
    const PannelloCarico &p = *m_pannello;
    ui::ordineTab(std::vector<QWidget *>{
        cmdDocumento[0], cmdDocumento[1], p.c.txtCodiceArticolo, p.c.txtDescrizione, p.c.txtQuantita, p.c.txtSconto[0],
        p.c.txtSconto[1], p.c.txtSconto[2], p.c.txtPrezzo, p.c.cmdDettagli[0], p.c.cmdDettagli[1], p.c.cmdDettagli[2],
        p.txtDataDocumento, p.txtNumeroDocumento, p.txtFornitore, p.txtDataOperazione, p.c.lvwDettagli});

    ui::collega(cmdDocumento[0], &QPushButton::clicked, this,
                [this] {
                    // In view mode the click only opens editing. In edit mode it saves, then
                    // retitles with the number now in the box.
                    if (!m_inModifica) {
                        AbilitaModifica();
                        return;
                    }
                    RegistraDocumento();
                    setWindowTitle(QStringLiteral("Movimento n. %1 - Modalita' modifica")
                                       .arg(m_pannello->txtNumeroDocumento->text()));
                },
                QStringLiteral("cmdDocumento_Click"));
    ui::collega(cmdDocumento[1], &QPushButton::clicked, this, [this] { AnnullaModifica(); },
                QStringLiteral("AnnullaModifica"));
    // The details frame stays off until AbilitaModifica.
    m_pannello->fraDettagli->setEnabled(false);
}

void frmModificaMovimentiMagazzino::CaricaDocumentoEsistente()
{
    // A read that throws stops here, before m_caricato is set. A first load that fails therefore
    // leaves DocumentoCaricato false, and ApriMovimentoEsistente closes that editor.
    const magazzino::CaricoEsistente carico = magazzino::LeggiCarico(m_idMovimenti);
    m_pannello->righe().CercaFornitore(carico.idFornitore);
    m_pannello->txtNumeroDocumento->setText(QString::number(carico.numero));
    m_pannello->txtDataDocumento->setText(documenti::TestoData(carico.dataDocumento));
    m_pannello->txtDataOperazione->setText(documenti::TestoData(carico.dataOperazione));
    setWindowTitle(QStringLiteral("Carico articoli magazzino documento nr. %1").arg(carico.numero));
    m_pannello->righe().mostraRighe(carico.righe);
    m_caricato = true;
    ModoVisualizzazione();
}

// The second button's text is left alone here; each caller sets it.
void frmModificaMovimentiMagazzino::ModoVisualizzazione()
{
    m_inModifica = false;
    m_pannello->fraDettagli->setEnabled(false);
    cmdDocumento[0]->setText(QStringLiteral("&Modifica"));
    cmdDocumento[0]->setEnabled(true);
}

void frmModificaMovimentiMagazzino::AbilitaModifica()
{
    m_inModifica = true;
    cmdDocumento[0]->setText(QStringLiteral("&Aggiorna"));
    // With "Annulla" on the second button, both that button and the close box ask before edits are
    // dropped.
    cmdDocumento[1]->setText(QStringLiteral("Annulla"));
    m_pannello->fraDettagli->setEnabled(true);
    m_pannello->c.lvwDettagli->setEnabled(true);
    m_pannello->righe().ModificaDettaglio();
}

void frmModificaMovimentiMagazzino::RegistraDocumento()
{
    // An unresolved pending line stops the save and keeps edit mode.
    if (!RigaInSospesoRisolta(m_pannello->righe(), magazzino::TitoloGestione, this))
        return;
    if (!magazzino::RegistraModificheCarico(m_idMovimenti, m_pannello->carico(), this)) {
        // A refused save keeps edit mode and moves the keyboard to the field to correct.
        m_pannello->tastieraAlCampoDaCorreggere();
        return;
    }
    // The lines are cleared, then reloaded from what was stored, so the window shows the saved
    // load.
    m_pannello->righe().impostaNumeroRighe(0);
    ui::messaggio(QStringLiteral("Modifica effettuata correttamente "), ui::Icona::Informazione,
                  QStringLiteral("Gestione movimenti magazzino"), ui::Pulsanti::Ok, this);
    try {
        CaricaDocumentoEsistente();
    } catch (const Errore &errore) {
        ui::mostraErrore(errore, QString::fromLatin1(metaObject()->className()), QStringLiteral("RegistraDocumento"), this);
    }
    // The saved load is only shown: the button stays as the save found it, out of use.
    cmdDocumento[0]->setText(QStringLiteral("&Aggiorna"));
    cmdDocumento[0]->setEnabled(false);
    // Once the button reads "&Chiudi", a later close goes out at once, even if a failed reload
    // left m_inModifica true.
    cmdDocumento[1]->setText(QStringLiteral("&Chiudi"));
}

bool frmModificaMovimentiMagazzino::AnnullaModifica()
{
    // With no edits pending, the window closes. The flag stops closeEvent from asking a second
    // time.
    if (cmdDocumento[1]->text() != QLatin1String("Annulla")) {
        m_chiusuraGestita = true;
        close();
        return false;
    }
    // "No" keeps the edits. It returns true, which makes closeEvent ignore the close.
    if (ui::messaggio(QStringLiteral("Vuoi annullare la modifica?"), ui::Icona::Domanda,
                      QStringLiteral("Variazione Movimenti"), ui::Pulsanti::SiNo, this) != ui::Risposta::Si)
        return true;
    m_pannello->righe().AnnullaModificaDettaglio();
    try {
        CaricaDocumentoEsistente();
    } catch (const Errore &errore) {
        // The load went meanwhile: the edits are dropped all the same.
        ui::mostraErrore(errore, QString::fromLatin1(metaObject()->className()), QStringLiteral("AnnullaModifica"), this);
    }
    // Called again because a reload that threw never reached its own call to ModoVisualizzazione.
    ModoVisualizzazione();
    cmdDocumento[1]->setText(QStringLiteral("&Chiudi"));
    return false;
}

// The close box asks as "Annulla" does while the load is being edited.
void frmModificaMovimentiMagazzino::closeEvent(QCloseEvent *evento)
{
    // The question comes only in edit mode and only when AnnullaModifica has not already begun the
    // close.
    if (!m_chiusuraGestita && m_inModifica && AnnullaModifica()) {
        evento->ignore();
        return;
    }
    evento->accept();
}

frmModificaMovimentiMagazzino *ApriMovimentoEsistente(qint64 idMovimenti, QWidget *principale,
                                                      const ui::MostraErrore &mostraErrore)
{
    // A QPointer reads as null if the editor is destroyed while opening or loading.
    QPointer<frmModificaMovimentiMagazzino> editor;
    // Captures editor by reference, so it uses the window that is opened later.
    const auto carica = [&editor, idMovimenti] {
        editor->setIDMovimenti(idMovimenti);
        editor->CaricaDocumentoEsistente();
    };
    // The opener's box, or the editor's own.
    const ui::MostraErrore mostra =
        ui::mostraOppure(mostraErrore, QStringLiteral("frmModificaMovimentiMagazzino"),
                         QStringLiteral("CaricaDocumentoEsistente"), [&editor]() -> QWidget * { return editor; });
    ui::gestisci(
        [&editor, principale] { editor = ui::apri<frmModificaMovimentiMagazzino>(ui::ModoApertura::Libera, principale); },
        mostra);
    if (!editor)
        return nullptr;
    // This is true for a fresh editor, or for one whose earlier load failed.
    const bool nuovo = !editor->DocumentoCaricato();
    // Another load's edits are dropped only when the user agrees.
    if (!nuovo && editor->InModifica() && editor->AnnullaModifica())
        return editor;
    // If the user agreed to drop the edits, the old load was restored first; the requested load
    // then replaces it here.
    if (ui::gestisci(carica, mostra))
        return editor;
    // Only a fresh editor whose load failed is closed. An editor that was already showing a load
    // keeps it. editor is checked again because the window may be gone by now.
    if (nuovo && editor)
        editor->close();
    return nullptr;
}
