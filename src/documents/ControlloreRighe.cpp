/*
 * Drives a document window's line editing. The constructor wires the buttons, the price-list
 * combo, the code, quantity and price fields, and the list's selection to handlers; F3, double
 * clicks and leaving a field arrive through an event filter. The buttons' texts are the mode:
 * "Modifica"/"Elimina" when adding, "Aggiorna"/"Annulla" while a line is under modification. Lines
 * are built from the fields into ElencoDettagli, and the totals are recomputed through
 * RegoleRighe. The list is restored when those totals fail. CalcoloInCorso, ModalitaEdit and
 * RicercaArticoloInCorso silence the text-change handlers while code writes the fields.
 */
#include "documents/ControlloreRighe.h"

#include "core/data/modFunzioniComuni.h"
#include "core/CaricaCombo.h"
#include "core/data/Impostazioni.h"
#include "core/data/modMain.h"
#include "core/frmZoomDescrizione.h"
#include "documents/CercaArticolo.h"
#include "documents/FormDocumento.h"
#include "documents/data/ElencoDettagli.h"
#include "documents/data/FunzioniDettaglio.h"
#include "documents/data/RigaDaCampi.h"
#include "documents/data/TestiDettaglio.h"
#include "platform/Errore.h"
#include "platform/interaction/DialogService.h"
#include "platform/ui/AperturaFinestre.h"
#include "platform/ui/ControlliFinestra.h"
#include "platform/ui/GestoriProtetti.h"

#include <QComboBox>
#include <QEvent>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QTreeView>
#include <utility>

namespace documenti {

namespace {

// These texts double as state: cmdDettagli_Click and rigaInModifica compare the buttons' text
// against them. Changing one string changes both the label and the test.
const QString TestoModifica = QStringLiteral("Modifica");
const QString TestoAggiorna = QStringLiteral("Aggiorna");
const QString TestoElimina = QStringLiteral("Elimina");
const QString TestoAnnulla = QStringLiteral("Annulla");

} // namespace

ControlloreRighe::ControlloreRighe(QWidget *finestra, FormDocumento &documento, RegoleRighe &regole,
                                   const ControlliDettaglio &campi, const std::array<QPushButton *, 3> &pulsanti,
                                   QTreeView *lista, ElencoDettagli &elenco, TestiRighe testi)
    : QObject(finestra), m_finestra(finestra), m_documento(documento), m_regole(regole), m_campi(campi),
      cmdDettagli(pulsanti), lvwDettagli(lista), m_elenco(elenco), m_testi(std::move(testi))
{
    collega();
}

void ControlloreRighe::collega()
{
    // The index is captured, so one handler serves all three buttons and tells them apart.
    for (int i = 0; i < 3; ++i)
        ui::collega(cmdDettagli[i], &QPushButton::clicked, m_finestra, [this, i] { cmdDettagli_Click(i); },
                    QStringLiteral("cmdDettagli_Click"));
    ui::collega(m_campi.cmbListino, &QComboBox::currentIndexChanged, m_finestra, [this] { cmbListino_Click(); },
                QStringLiteral("cmbListino_Click"));
    ui::collega(m_campi.txtCodiceArticolo, &QLineEdit::textChanged, m_finestra, [this] { txtCodiceArticolo_Change(); },
                QStringLiteral("txtCodiceArticolo_Change"));
    for (QLineEdit *campo : {m_campi.txtQuantita, m_campi.txtPrezzo})
        ui::collega(campo, &QLineEdit::textChanged, m_finestra,
                    [this] {
                        // Skipped while ModificaDettaglio writes quantity and price, so the total
                        // is computed once, after the whole line is loaded.
                        if (!CalcoloInCorso)
                            CalcolaTotaleRiga();
                    },
                    QStringLiteral("CalcolaTotaleRiga"));
    // currentRowChanged follows keyboard moves as well as clicks.
    ui::collega(lvwDettagli->selectionModel(), &QItemSelectionModel::currentRowChanged, m_finestra,
                [this](const QModelIndex &corrente) { lvwDettagli_ItemClick(corrente); },
                QStringLiteral("lvwDettagli_ItemClick"));
    // Quantity is not filtered: it gets no F3 and no formatting on leaving the field.
    for (QWidget *campo : {static_cast<QWidget *>(m_campi.txtCodiceArticolo), static_cast<QWidget *>(m_campi.txtDescrizione),
                           static_cast<QWidget *>(m_campi.txtPrezzo), static_cast<QWidget *>(m_campi.txtSconto[0]),
                           static_cast<QWidget *>(m_campi.txtSconto[1]), static_cast<QWidget *>(m_campi.txtSconto[2])})
        campo->installEventFilter(this);
}

bool ControlloreRighe::eventFilter(QObject *oggetto, QEvent *evento)
{
    const QEvent::Type tipo = evento->type();
    const bool f3 = tipo == QEvent::KeyPress && static_cast<QKeyEvent *>(evento)->key() == Qt::Key_F3;
    if (oggetto == m_campi.txtCodiceArticolo && f3) {
        ui::gestisci(m_finestra, QStringLiteral("txtCodiceArticolo_KeyDown"), [this] { txtCodiceArticolo_F3(); });
        // Returning true consumes the F3, so the field never receives it.
        return true;
    }
    if (oggetto == m_campi.txtDescrizione) {
        if (f3) {
            ui::gestisci(m_finestra, QStringLiteral("txtDescrizione_KeyDown"), [this] { txtDescrizione_F3(); });
            return true;
        }
        if (tipo == QEvent::MouseButtonDblClick) {
            ui::gestisci(m_finestra, QStringLiteral("txtDescrizione_DblClick"), [this] { txtDescrizione_DblClick(); });
            return true;
        }
    }
    // Leaving a field is not consumed; it falls through to the base filter, so the field still
    // handles the event.
    if (ui::lasciaIlCampo(evento)) {
        if (oggetto == m_campi.txtPrezzo)
            ui::gestisci(m_finestra, QStringLiteral("txtPrezzo_LostFocus"), [this] { txtPrezzo_LostFocus(); });
        for (int i = 0; i < 3; ++i)
            if (oggetto == m_campi.txtSconto[i])
                ui::gestisci(m_finestra, QStringLiteral("txtSconto_LostFocus"), [this, i] { txtSconto_LostFocus(i); });
    }
    return QObject::eventFilter(oggetto, evento);
}

void ControlloreRighe::informa(const QString &testo)
{
    ui::messaggio(testo, ui::Icona::Informazione, m_testi.titolo, ui::Pulsanti::Ok, m_finestra);
}

void ControlloreRighe::cmdDettagli_Click(int Index)
{
    switch (Index) {
    case 0:
        // "At most 0" also covers the -1 and -2 that a failed customer search leaves in the
        // window.
        if (m_regole.clienteDocumento() <= 0) {
            informa(QStringLiteral("E' necessario indicare prima un cliente!"));
            m_regole.mostraCliente();
            return;
        }
        // The descriptive check comes first, so descriptive lines can be added even when article
        // lines are not free.
        if (modFunzioniComuni::VerificaRigaDescrittiva(m_documento)) {
            AggiungiRigaDescrittiva();
        } else if (m_regole.righeArticoloLibere()) {
            AggiungiDettaglio();
        } else {
            informa(QStringLiteral("Impossibile aggiungere nuovi articolo a questo tipo di fattura"));
            m_campi.txtCodiceArticolo->clear();
            modFunzioniComuni::PulisciCampiDettaglio(m_documento);
        }
        return;
    case 1:
        // The same button updates or starts a modification, depending on its current text.
        if (cmdDettagli[1]->text() == TestoAggiorna)
            AggiornaDettaglio();
        else
            ModificaDettaglio();
        return;
    case 2:
        if (cmdDettagli[2]->text() == TestoAnnulla)
            AnnullaModificaDettaglio();
        else
            EliminaDettaglio();
        return;
    default:
        return;
    }
}

void ControlloreRighe::scontiDelCliente()
{
    const CampoCliente associati[] = {CampoCliente::ScontoAssociato1, CampoCliente::ScontoAssociato2,
                                      CampoCliente::ScontoAssociato3};
    for (int i = 0; i < 3; ++i) {
        const QString associato = m_documento.testoCliente(associati[i]);
        m_campi.txtSconto[i]->setText(associato);
        // The field and the discounts in effect are set together, so the next line's total uses
        // the customer's discounts.
        m_sconti[std::size_t(i)] = Percentuale::intera(Val(associato));
    }
}

void ControlloreRighe::AggiungiDettaglio()
{
    if (!modFunzioniComuni::ValidaDettaglio(m_documento, m_testi.titolo))
        return;
    // Validation runs first. A true result from the VAT-code count refuses the line, and the extra
    // message is shown only when the window gave one.
    if (modFunzioniComuni::VerificaNumeroCodiciIva(m_campi.idVoceIva(m_campi.voceIvaSelezionata()), m_documento,
                                                   m_elenco)) {
        if (!m_testi.troppiCodiciIva.isEmpty())
            ui::messaggio(m_testi.troppiCodiciIva, ui::Icona::Informazione, m_testi.titolo, ui::Pulsanti::Ok, m_finestra);
        return;
    }
    // The key comes with false here and with true for descriptive lines.
    const RigaDettaglio riga = RigaArticoloDaCampi(m_documento, m_elenco.nuovaChiave(false), m_sconti);
    m_elenco.aggiungi(riga);
    // If the totals fail, the added line is removed by its key and the error is rethrown. The
    // steps below are skipped, so the fields keep the line. The reference capture holds, because
    // the lambda runs only inside that call.
    totaliORipristina([this, &riga] { m_elenco.rimuovi(riga.chiave); });
    // The added line is the last row.
    RendiCorrente(m_elenco.rowCount() - 1);
    m_campi.txtCodiceArticolo->clear();
    m_campi.impostaIdArticolo(RigaDettaglio::ArticoloDigitato);
    modFunzioniComuni::PulisciCampiDettaglio(m_documento);
    // The next line starts from the customer's own discounts (or the added line's) and price list.
    if (m_testi.scontiDelClienteDopoAggiunta)
        scontiDelCliente();
    m_documento.impostaIdListino(m_regole.listinoOriginale());
    m_campi.txtCodiceArticolo->setFocus();
}

void ControlloreRighe::AggiungiRigaDescrittiva()
{
    m_elenco.aggiungi(
        RigaDescrittivaDaCampi(m_documento, m_elenco.nuovaChiave(true), !m_testi.descrittivaComeDigitata));
    // With descrittivaComeDigitata the new row is only scrolled into view, and the current line
    // stays current.
    if (m_testi.descrittivaComeDigitata)
        lvwDettagli->scrollTo(m_elenco.index(m_elenco.rowCount() - 1, 0));
    else
        RendiCorrente(m_elenco.rowCount() - 1);
    m_campi.txtCodiceArticolo->clear();
    m_campi.impostaIdArticolo(RigaDettaglio::ArticoloDigitato);
    m_campi.txtCodiceArticolo->setFocus();
    modFunzioniComuni::PulisciCampiDettaglio(m_documento);
}

void ControlloreRighe::ModificaDettaglio()
{
    // trova gives a negative position when no line is current or its key is gone.
    const int posizione = m_elenco.trova(RigaCorrente);
    if (posizione < 0) {
        informa(QStringLiteral("Nessuna riga da modificare!"));
        return;
    }
    const RigaDettaglio riga = m_elenco.riga(posizione);
    const bool descrittiva = riga.idArticolo == RigaDettaglio::Descrittiva;
    // The references to the delivery notes a document was made from stay as they were written.
    if (!m_regole.righeArticoloLibere() && descrittiva && riga.codice.trimmed().isEmpty()) {
        informa(QStringLiteral("Impossibile modificare questa riga"));
        ModoInserimento();
        m_documento.impostaIdListino(m_regole.listinoOriginale());
        return;
    }
    // The saved position is what AggiornaDettaglio and rigaCambiata read the line back from.
    IndiceRigaInModifica = posizione;
    // The list and "Aggiungi" are disabled, so the line under modification cannot change
    // underneath the fields.
    lvwDettagli->setEnabled(false);
    cmdDettagli[0]->setEnabled(false);
    cmdDettagli[2]->setText(TestoAnnulla);
    cmdDettagli[2]->setEnabled(true);
    cmdDettagli[1]->setText(TestoAggiorna);
    {
        // The flags are down again however loading the line ends.
        const QScopedValueRollback calcolo(CalcoloInCorso, true);
        const QScopedValueRollback modifica(ModalitaEdit, true);
        m_campi.impostaIdArticolo(riga.idArticolo);
        m_campi.txtCodiceArticolo->setText(riga.codice);
        m_campi.txtDescrizione->setText(riga.descrizione);
        if (descrittiva) {
            m_campi.txtCodiceArticolo->setEnabled(false);
            m_campi.txtDescrizione->setEnabled(true);
        } else {
            const bool libera = m_regole.righeArticoloLibere();
            m_campi.txtCodiceArticolo->setEnabled(libera);
            m_campi.txtDescrizione->setEnabled(libera);
            m_campi.cmbUnitaMisura->setEditText(riga.unitaMisura);
            m_campi.txtQuantita->setText(ElencoDettagli::testoCella(riga, ElencoDettagli::Quantita));
            // Moving the list may recall its price: the line's own price is written after it.
            m_documento.impostaIdListino(riga.listino);
            m_campi.txtPrezzo->setText(TestoPrezzo(riga.prezzo));
            // The line's own discounts, in the fields and in effect, so that an update keeps them.
            for (int i = 0; i < 3; ++i)
                m_campi.txtSconto[i]->setText(TestoSconto(riga.sconti[std::size_t(i)]));
            m_sconti = riga.sconti;
            // The VAT combo is selected by the line's IDCodiceIva held in its item data.
            modMain::SelezionaItemData(m_campi.cmbIva, int(riga.idCodiceIva));
        }
    }
    // The flags are down again here, so the total is computed once for the whole loaded line.
    CalcolaTotaleRiga();
}

void ControlloreRighe::AggiornaDettaglio()
{
    // The tag set by ModificaDettaglio tells whether the line was loaded as descriptive.
    const bool eraDescrittiva = m_campi.idArticolo() == RigaDettaglio::Descrittiva;
    if (eraDescrittiva) {
        const auto manca = [this](const QString &testo) {
            // A code of "  " counts as present when spaziContanoComeTesto is set, and as missing
            // otherwise.
            return m_testi.spaziContanoComeTesto ? testo.isEmpty() : testo.trimmed().isEmpty();
        };
        if (manca(m_campi.txtCodiceArticolo->text()) || manca(m_campi.txtDescrizione->text())) {
            informa(m_testi.mancanoDati);
            return;
        }
    } else if (!modFunzioniComuni::ValidaDettaglio(m_documento, m_testi.titolo)) {
        return;
    }
    // A copy of the line before the update is kept, so it can be put back if the totals fail.
    const RigaDettaglio prima = m_elenco.riga(IndiceRigaInModifica);
    const QString chiave = prima.chiave;
    const bool descrittiva = aggiornaComeDescrittiva();
    if (descrittiva) {
        m_elenco.sostituisci(chiave, RigaDescrittivaDaCampi(m_documento, chiave, !m_testi.descrittivaComeDigitata));
    } else {
        // A refusal here returns without a message, and the line stays under modification.
        if (modFunzioniComuni::VerificaNumeroCodiciIva(m_campi.idVoceIva(m_campi.voceIvaSelezionata()), m_documento,
                                                       m_elenco))
            return;
        m_elenco.sostituisci(chiave, RigaArticoloDaCampi(m_documento, chiave, m_sconti));
    }
    // A line that was descriptive and stays descriptive leaves the totals alone, as an Elimina of
    // a descriptive line does.
    if (!(eraDescrittiva && descrittiva))
        totaliORipristina([this, &prima] { m_elenco.sostituisci(prima.chiave, prima); });
    // The updated line keeps its position and becomes current there.
    RendiCorrente(IndiceRigaInModifica);
    m_campi.txtCodiceArticolo->clear();
    m_campi.impostaIdArticolo(RigaDettaglio::ArticoloDigitato);
    modFunzioniComuni::PulisciCampiDettaglio(m_documento);
    ModoInserimento();
    m_documento.impostaIdListino(m_regole.listinoOriginale());
}

// `ripristina` is called only inside this function, so callers may capture locals by reference.
void ControlloreRighe::totaliORipristina(const std::function<void()> &ripristina)
{
    try {
        m_regole.aggiornaTotali();
    } catch (const Errore &) {
        // Totals beyond the range of an amount: the list goes back to what it was, with its
        // totals, the fields keep the line, and the error is shown.
        ripristina();
        m_regole.aggiornaTotali();
        throw;
    }
}

void ControlloreRighe::CalcolaTotaleRiga()
{
    try {
        modFunzioniComuni::CalcolaTotaleRiga(m_documento);
        TotaleRigaFallito = false;
    } catch (const Errore &) {
        // Shown once: each further keystroke of the same too large line leaves the total empty
        // without another box.
        if (std::exchange(TotaleRigaFallito, true))
            return;
        throw;
    }
}

void ControlloreRighe::AnnullaModificaDettaglio()
{
    // No line is written back, and the list stays as it was.
    modFunzioniComuni::PulisciCampiDettaglio(m_documento);
    m_campi.txtCodiceArticolo->clear();
    ModoInserimento();
}

void ControlloreRighe::ModoInserimento()
{
    cmdDettagli[0]->setEnabled(true);
    cmdDettagli[1]->setText(TestoModifica);
    cmdDettagli[2]->setText(TestoElimina);
    // Back in insert mode, "Elimina" follows eliminaDisponibile, not the rules for the current
    // line.
    cmdDettagli[2]->setEnabled(m_regole.eliminaDisponibile());
    lvwDettagli->setEnabled(true);
    m_campi.txtCodiceArticolo->setEnabled(true);
    m_campi.txtDescrizione->setEnabled(true);
}

bool ControlloreRighe::rigaInModifica() const
{
    return cmdDettagli[1]->text() == TestoAggiorna;
}

bool ControlloreRighe::aggiornaComeDescrittiva() const
{
    // With descrittivaComeCaricata the answer is what ModificaDettaglio loaded; otherwise it is
    // what the fields now make.
    return m_testi.descrittivaComeCaricata ? m_campi.idArticolo() == RigaDettaglio::Descrittiva
                                           : modFunzioniComuni::VerificaRigaDescrittiva(m_documento);
}

bool ControlloreRighe::rigaCambiata() const
{
    // Builds the line that "Aggiorna" would write and compares it with the stored one, without
    // changing the list.
    const RigaDettaglio prima = m_elenco.riga(IndiceRigaInModifica);
    const RigaDettaglio campi =
        aggiornaComeDescrittiva() ? RigaDescrittivaDaCampi(m_documento, prima.chiave, !m_testi.descrittivaComeDigitata)
                                  : RigaArticoloDaCampi(m_documento, prima.chiave, m_sconti);
    return !StessaRigaDigitata(prima, campi);
}

void ControlloreRighe::ricomincia()
{
    RigaCorrente.clear();
    IndiceRigaInModifica = -1;
    ModoInserimento();
}

void ControlloreRighe::EliminaDettaglio()
{
    const int posizione = m_elenco.trova(RigaCorrente);
    if (posizione < 0) {
        informa(m_testi.nullaDaEliminare);
        return;
    }
    // The line is read before removal, since its row is gone afterwards.
    const bool descrittiva = m_elenco.riga(posizione).idArticolo == RigaDettaglio::Descrittiva;
    if (ui::messaggio(QStringLiteral("Vuoi eliminare la riga selezionata?"), ui::Icona::Domanda, m_testi.titolo,
                      ui::Pulsanti::SiNo, m_finestra) != ui::Risposta::Si)
        return;
    m_elenco.rimuovi(RigaCorrente);
    // Removing a descriptive line leaves the totals as they are.
    if (!descrittiva)
        m_regole.aggiornaTotali();
    // The last line becomes the current one, not the deleted line's neighbour.
    if (m_elenco.rowCount() == 0)
        RigaCorrente.clear();
    else
        RendiCorrente(m_elenco.rowCount() - 1);
}

void ControlloreRighe::RendiCorrente(int posizione)
{
    // setCurrentIndex fires currentRowChanged, which sets RigaCorrente through
    // lvwDettagli_ItemClick. The key is then set here as well.
    const QModelIndex indice = m_elenco.index(posizione, 0);
    lvwDettagli->scrollTo(indice);
    lvwDettagli->setCurrentIndex(indice);
    RigaCorrente = m_elenco.riga(posizione).chiave;
}

void ControlloreRighe::aggiornaElimina()
{
    // While a line is under modification, the third button is "Annulla" and keeps its state.
    if (rigaInModifica())
        return;
    const int posizione = m_elenco.trova(RigaCorrente);
    // With no current line, eliminaDisponibile decides. Otherwise the window's rule for that line
    // decides.
    cmdDettagli[2]->setEnabled(posizione < 0 ? m_regole.eliminaDisponibile() : m_regole.eliminabile(m_elenco.riga(posizione)));
}

void ControlloreRighe::lvwDettagli_ItemClick(const QModelIndex &indice)
{
    // An invalid index, as after the list is emptied, clears the current line.
    RigaCorrente = indice.isValid() ? m_elenco.riga(indice.row()).chiave : QString();
    if (!indice.isValid() || rigaInModifica())
        return;
    cmdDettagli[2]->setEnabled(m_regole.eliminabile(m_elenco.riga(indice.row())));
}

void ControlloreRighe::cmbListino_Click()
{
    const int indice = m_campi.cmbListino->currentIndex();
    // A cleared combo gives index -1 and changes nothing.
    if (indice < 0)
        return;
    // The combo's position maps to the list ID: index 0 is list 1, and index 2 is list 3.
    m_documento.impostaIdListino(indice + 1);
    // The price is recalled only when the tag holds an ID above 0.
    if (m_campi.idArticolo() > 0)
        modFunzioniComuni::RichiamaPrezzoArticolo(m_campi.idArticolo(), m_documento.idListino(), m_documento);
}

void ControlloreRighe::txtCodiceArticolo_Change()
{
    // Typing a new code empties the line fields, except while a line is being loaded or an article
    // search writes the code.
    if (!ModalitaEdit && !RicercaArticoloInCorso)
        modFunzioniComuni::PulisciCampiDettaglio(m_documento);
}

void ControlloreRighe::txtCodiceArticolo_F3()
{
    if (!m_regole.righeArticoloLibere())
        informa(QStringLiteral("Impossibile aggiungere nuovi articoli a questo documento"));
    else if (m_campi.txtCodiceArticolo->text() == QLatin1String("***"))
        informa(QStringLiteral("Impossibile effettuare la ricerca. Verificare il codice inserito!"));
    else
        modFunzioniComuni::CercaArticoloDocumento(m_documento, modFunzioniComuni::PerCodice);
}

void ControlloreRighe::txtDescrizione_F3()
{
    if (!m_regole.righeArticoloLibere())
        informa(QStringLiteral("Impossibile aggiungere nuovi articoli a questo documento"));
    else
        modFunzioniComuni::CercaArticoloDocumento(m_documento, modFunzioniComuni::PerDescrizione);
}

void ControlloreRighe::txtPrezzo_LostFocus()
{
    QLineEdit *prezzo = m_campi.txtPrezzo;
    const QString testo = prezzo->text().trimmed();
    if (testo.isEmpty()) {
        // An empty price becomes "0,00" and is not parsed.
        prezzo->setText(QStringLiteral("0,00"));
        return;
    }
    // An unreadable price stays as typed, for the line check to report.
    if (modFunzioniComuni::LeggiImporto(testo))
        prezzo->setText(modFunzioniComuni::FormattaImporto(testo).toString());
}

void ControlloreRighe::txtSconto_LostFocus(int Index)
{
    QLineEdit *sconto = m_campi.txtSconto[Index];
    bool numero = false;
    // "15" gives 15. Text that is not a whole number, such as "abc", leaves "0" in the field and 0
    // in effect.
    const int valore = sconto->text().trimmed().toInt(&numero);
    if (!numero)
        sconto->setText(QStringLiteral("0"));
    // The discount in effect is updated before the total, so the total uses the value just typed.
    m_sconti[std::size_t(Index)] = Percentuale::intera(numero ? valore : 0);
    CalcolaTotaleRiga();
}

void ControlloreRighe::txtDescrizione_DblClick()
{
    QLineEdit *descrizione = m_campi.txtDescrizione;
    // The zoom window opens modally and receives the description field as its calling control.
    ui::apri<frmZoomDescrizione>(ui::ModoApertura::Modale, m_finestra,
                                 [descrizione](frmZoomDescrizione *zoom) { zoom->setControlloChiamante(descrizione); });
}

} // namespace documenti
