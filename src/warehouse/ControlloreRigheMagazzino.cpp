/*
 * Runs the line entry of a warehouse load document. The form's fields build a line that is
 * appended to, replaces, or is removed from the ElencoDettagliMagazzino list, and the totals are
 * recomputed after each change. The three cmdDettagli buttons hold the mode in their captions:
 * Modifica/Elimina while entering, and Aggiorna/Annulla while a stored line is being edited, until
 * ModoInserimento restores them. The chosen article's id rides on the code box's "Tag" property,
 * and the discounts in force sit in m_sconti. The current list row is remembered by its key, not
 * its position. F3 on the supplier or code box opens a search, and leaving the price or a discount
 * box is handled through the event filter.
 */
#include "warehouse/ControlloreRigheMagazzino.h"

#include "articles/data/PrezziArticolo.h"
#include "articles/data/clsArticolo.h"
#include "articles/modRicercaArticolo.h"
#include "core/data/modFunzioniComuni.h"
#include "core/data/modMain.h"
#include "customers/data/clsCliente.h"
#include "customers/modRicercaClientiFornitori.h"
#include "documents/ImpostaColonneDettagli.h"
#include "documents/data/TestiDettaglio.h"
#include "platform/interaction/DialogService.h"
#include "platform/money/CalcoloRiga.h"
#include "platform/ui/ControlliFinestra.h"
#include "platform/ui/FuocoAlRifiutato.h"
#include "platform/ui/GestoriProtetti.h"
#include "warehouse/data/ElencoDettagliMagazzino.h"

#include <QEvent>
#include <QFocusEvent>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QTimer>
#include <QTreeView>
#include <utility>

namespace magazzino {

namespace {

// Title of the messages shown while entering, editing or deleting lines.
const QString TitoloRighe = QStringLiteral("Emissione documento");
// Dynamic property name that holds the record id on the supplier box and the article code box.
const char *const ProprietaTag = "Tag";
// These captions are also the mode flags: cmdDettagli_Click and rigaInModifica compare the button
// texts with them, so any caption set elsewhere must match exactly.
const QString TestoModifica = QStringLiteral("Modifica");
const QString TestoAggiorna = QStringLiteral("Aggiorna");
const QString TestoElimina = QStringLiteral("Elimina");
const QString TestoAnnulla = QStringLiteral("Annulla");

// Text of an amount for the read-only price, line total and document total boxes.
QString testoImporto(Valuta importo)
{
    return modFunzioniComuni::FormattaImporto(QVariant::fromValue(importo)).toString();
}

} // namespace

// Fits the detail list's columns to the warehouse column set, passing the Descrizione column to
// AdattaColonneDettagli.
void ImpostaColonneMagazzino(ui::VistaElenco *lvwDettagli)
{
    modFunzioniComuni::AdattaColonneDettagli(lvwDettagli, ElencoDettagliMagazzino::colonne(),
                                             ElencoDettagliMagazzino::Descrizione);
}

// Parented to the window, so it is destroyed with it. The list is held by reference and must
// outlive the controller.
ControlloreRigheMagazzino::ControlloreRigheMagazzino(QWidget *finestra, const ControlliCarico &controlli,
                                                     ElencoDettagliMagazzino &elenco)
    : QObject(finestra), m_finestra(finestra), c(controlli), m_elenco(elenco)
{
    // Until a search picks an article, the code box carries the ArticoloDigitato marker as its id.
    impostaIdArticolo(RigaMagazzino::ArticoloDigitato);
    collega();
}

void ControlloreRigheMagazzino::collega()
{
    // Index 0 adds a line, 1 modifies or updates, 2 deletes or cancels; cmdDettagli_Click decides
    // which.
    for (int i = 0; i < 3; ++i)
        ui::collega(c.cmdDettagli[i], &QPushButton::clicked, m_finestra, [this, i] { cmdDettagli_Click(i); },
                    QStringLiteral("cmdDettagli_Click"));
    // Each keystroke in quantity or price recomputes the line. CalcoloInCorso suppresses this
    // while the code itself fills these boxes.
    for (QLineEdit *campo : {c.txtQuantita, c.txtPrezzo})
        ui::collega(campo, &QLineEdit::textChanged, m_finestra,
                    [this] {
                        if (!CalcoloInCorso)
                            CalcolaTotaleRiga();
                    },
                    QStringLiteral("CalcolaTotaleRiga"));
    // Only the current row's key is tracked, so the selection survives rows being removed or
    // inserted before it.
    ui::collega(c.lvwDettagli->selectionModel(), &QItemSelectionModel::currentRowChanged, m_finestra,
                [this](const QModelIndex &corrente) { lvwDettagli_ItemClick(corrente); },
                QStringLiteral("lvwDettagli_ItemClick"));
    // Every one of these boxes is filtered for F3 and for losing the focus.
    for (QWidget *campo : {static_cast<QWidget *>(c.txtFornitore), static_cast<QWidget *>(c.txtCodiceArticolo),
                           static_cast<QWidget *>(c.txtPrezzo), static_cast<QWidget *>(c.txtSconto[0]),
                           static_cast<QWidget *>(c.txtSconto[1]), static_cast<QWidget *>(c.txtSconto[2])})
        campo->installEventFilter(this);
}

// Only a consumed F3 returns true. Focus events always pass on to the base class, so the box still
// loses its focus normally.
bool ControlloreRigheMagazzino::eventFilter(QObject *oggetto, QEvent *evento)
{
    const QEvent::Type tipo = evento->type();
    if (tipo == QEvent::KeyPress && static_cast<QKeyEvent *>(evento)->key() == Qt::Key_F3) {
        if (oggetto == c.txtFornitore) {
            ui::gestisci(m_finestra, QStringLiteral("txtFornitore_KeyDown"), [this] { CercaFornitore(0); });
            return true;
        }
        if (oggetto == c.txtCodiceArticolo) {
            ui::gestisci(m_finestra, QStringLiteral("txtCodiceArticolo_KeyDown"), [this] { CercaArticolo(); });
            return true;
        }
    }
    if (tipo == QEvent::FocusOut) {
        const Qt::FocusReason motivo = static_cast<QFocusEvent *>(evento)->reason();
        // Only when the user moves on within the window, not when the window itself loses the focus.
        const bool spostamento = motivo == Qt::TabFocusReason || motivo == Qt::BacktabFocusReason ||
                                 motivo == Qt::MouseFocusReason || motivo == Qt::ShortcutFocusReason;
        // The zero-price check runs only on a move within the window, not when the window itself
        // is left.
        if (oggetto == c.txtPrezzo && spostamento)
            ui::gestisci(m_finestra, QStringLiteral("txtPrezzo_LostFocus"), [this] { txtPrezzo_LostFocus(); });
    }
    // Whether a discount box counts as left is decided by ui::lasciaIlCampo, for each of the three
    // boxes.
    for (int i = 0; i < 3; ++i)
        if (oggetto == c.txtSconto[i] && ui::lasciaIlCampo(evento))
            ui::gestisci(m_finestra, QStringLiteral("txtSconto_LostFocus"), [this, i] { txtSconto_LostFocus(i); });
    return QObject::eventFilter(oggetto, evento);
}

void ControlloreRigheMagazzino::informa(const QString &testo, const QString &titolo)
{
    ui::messaggio(testo, ui::Icona::Informazione, titolo, ui::Pulsanti::Ok, m_finestra);
}

qint64 ControlloreRigheMagazzino::idArticolo() const
{
    // An id that was never set reads as 0.
    return c.txtCodiceArticolo->property(ProprietaTag).toLongLong();
}

void ControlloreRigheMagazzino::impostaIdArticolo(qint64 id)
{
    c.txtCodiceArticolo->setProperty(ProprietaTag, id);
}

// With 0, a search of suppliers (kind "F") starts from the typed text. -1 means nothing was found
// and -2 returns silently. Both are stored in m_idFornitore first, so cmdDettagli_Click refuses
// new lines until a real supplier is chosen.
void ControlloreRigheMagazzino::CercaFornitore(qint32 IDFornitore)
{
    if (IDFornitore == 0) {
        IDFornitore = modRicercaClientiFornitori::RicercaClientiFornitori(0, c.txtFornitore->text(), 0,
                                                                          QStringLiteral("F"), m_finestra);
        m_idFornitore = IDFornitore;
        if (IDFornitore == -1) {
            informa(QStringLiteral("Nessun record trovato!"), QStringLiteral("Ricerca..."));
            return;
        }
        if (IDFornitore == -2)
            return;
    }
    clsCliente fornitore;
    fornitore.setDataBase(&modMain::ConnessioneDB());
    fornitore.RichiamaCliente(IDFornitore); // shows its own error
    m_idFornitore = IDFornitore;
    // The Tag takes the id as read back from the record, not the one passed in.
    c.txtFornitore->setProperty(ProprietaTag, fornitore.IDCliente);
    c.txtFornitore->setText(fornitore.Cliente);
}

void ControlloreRigheMagazzino::CercaArticolo()
{
    // "***" marks a descriptive line and cannot be searched.
    if (c.txtCodiceArticolo->text() == QLatin1String("***")) {
        informa(QStringLiteral("Impossibile effettuare la ricerca. Verificare il codice inserito!"),
                QStringLiteral("Movimenti di carico"));
        return;
    }
    // -2 returns with nothing said, and -1 tells that no article matched.
    const qint32 id = modRicercaArticolo::RicercaArticolo(c.txtCodiceArticolo->text(), 0, m_finestra);
    if (id == -2)
        return;
    if (id == -1) {
        informa(QStringLiteral("Nessun record trovato!"), QStringLiteral("Ricerca articolo"));
        return;
    }
    clsArticolo articolo;
    articolo.setDataBase(&modMain::ConnessioneDB());
    articolo.RichiamaArticolo(id);
    c.txtCodiceArticolo->setText(articolo.CodiceMagazzino());
    impostaIdArticolo(articolo.IDArticolo());
    c.txtDescrizione->setText(articolo.DescrizionePrincipale());
    // A purchase: the article's last cost is the price proposed.
    c.txtPrezzo->setText(modFunzioniComuni::FormattaConModello(articolo.CostoUltimo(), modFunzioniComuni::ModelloPrezzo));
    c.txtQuantita->setText(QStringLiteral("1"));
    // The price is already proposed, so the keyboard goes to the quantity.
    c.txtQuantita->setFocus();
}

// The rollback restores CalcoloInCorso on every exit, including the rethrow below.
void ControlloreRigheMagazzino::CalcolaTotaleRiga()
{
    const QScopedValueRollback inCorso(CalcoloInCorso, true);
    const QString testoQuantita = c.txtQuantita->text().trimmed();
    const QString testoPrezzo = c.txtPrezzo->text().trimmed();
    const auto quantita = documenti::LeggiQuantita(testoQuantita);
    // A quantity or price not given (or half typed, a lone "-") has nothing to multiply yet.
    if (testoQuantita.isEmpty() || testoQuantita == QLatin1String("0") || !quantita || testoPrezzo.isEmpty() ||
        testoPrezzo == QLatin1String("0")) {
        c.txtPrezzoScontato->setText(QStringLiteral("0"));
        c.txtTotaleRiga->setText(QStringLiteral("0"));
        return;
    }
    // An unreadable price counts as a zero amount here. The quantity was already checked above.
    const Valuta prezzo = modFunzioniComuni::LeggiImporto(testoPrezzo).value_or(Valuta());
    CalcoloRiga::Risultato riga;
    try {
        riga = CalcoloRiga::Carico(prezzo, *quantita, m_sconti);
    } catch (const Errore &) {
        // No figures rather than the previous keystroke's; shown once for the same too large line.
        c.txtPrezzoScontato->clear();
        c.txtTotaleRiga->clear();
        // std::exchange returns the old flag. The first failure finds it false and rethrows, so
        // the error is shown. Later failures find it true and return quietly, until a successful
        // computation clears it again.
        if (std::exchange(TotaleRigaFallito, true))
            return;
        throw;
    }
    TotaleRigaFallito = false;
    c.txtPrezzoScontato->setText(testoImporto(riga.prezzoScontato));
    c.txtTotaleRiga->setText(testoImporto(riga.totale));
}

// Runs when the price box is left. "0" or "0,00" both read as zero and take the focus back; any
// nonzero amount lets the focus go.
void ControlloreRigheMagazzino::txtPrezzo_LostFocus()
{
    const auto prezzo = modFunzioniComuni::LeggiImporto(c.txtPrezzo->text());
    // A price of 0 keeps the focus; an empty or unreadable one is left for the line check.
    if (!prezzo || !prezzo->isZero())
        return;
    QPointer<QLineEdit> campo = c.txtPrezzo;
    // Queued with a zero delay so it runs after the focus change in progress has finished. The
    // QPointer and the enabled/visible check cover a box that was destroyed or hidden in between.
    QTimer::singleShot(0, campo, [campo] {
        if (campo && campo->isEnabled() && campo->isVisible())
            campo->setFocus(Qt::OtherFocusReason);
    });
}

// A text that is not an integer is replaced by "0" and counts as no discount. For example "12.5"
// fails toInt and becomes 0, while "12" becomes a 12% discount. The line is then recomputed.
void ControlloreRigheMagazzino::txtSconto_LostFocus(int Index)
{
    QLineEdit *sconto = c.txtSconto[std::size_t(Index)];
    bool numero = false;
    const int valore = sconto->text().trimmed().toInt(&numero);
    if (!numero)
        sconto->setText(QStringLiteral("0"));
    m_sconti[std::size_t(Index)] = Percentuale::intera(numero ? valore : 0);
    CalcolaTotaleRiga();
}

bool ControlloreRigheMagazzino::VerificaRigaDescrittiva() const
{
    const QString codice = c.txtCodiceArticolo->text().toUpper();
    // The match ignores case, so "***f" also counts as a descriptive line.
    return (codice == QLatin1String("***") || codice == QLatin1String("***F") || codice == QLatin1String("***D")) &&
           !c.txtDescrizione->text().trimmed().isEmpty();
}

// Checks code, description, quantity and price in that order. Only the first failure is reported,
// and it returns false.
bool ControlloreRigheMagazzino::ValidaDettaglioMagazzino(const QString &Titolo)
{
    const auto rifiuta = [this, &Titolo](const QString &testo, QLineEdit *campo) {
        informa(testo, Titolo);
        // The keyboard on the box refused, its text selected, for the next try.
        ui::tastieraAlCampo(campo);
        return false;
    };
    if (c.txtCodiceArticolo->text().trimmed().isEmpty())
        return rifiuta(QStringLiteral("Attenzione! Codice articolo non indicato!"), c.txtCodiceArticolo);
    if (c.txtDescrizione->text().trimmed().isEmpty())
        return rifiuta(QStringLiteral("Attenzione! Descrizione articolo non indicata!"), c.txtDescrizione);
    const QString testoQuantita = c.txtQuantita->text().trimmed();
    const auto quantita = documenti::LeggiQuantita(testoQuantita);
    if (!quantita || quantita->millesimi() == 0) // a negative quantity (a return) passes
        return rifiuta(documenti::MessaggioNumeroErrato(QStringLiteral("Attenzione! Quantita' articolo errata!"), testoQuantita),
                       c.txtQuantita);
    // An empty price becomes "0", so a line may be entered at no cost.
    if (c.txtPrezzo->text().trimmed().isEmpty())
        c.txtPrezzo->setText(QStringLiteral("0"));
    const QString testoPrezzo = c.txtPrezzo->text().trimmed();
    if (!modFunzioniComuni::LeggiImporto(testoPrezzo))
        return rifiuta(documenti::MessaggioNumeroErrato(QStringLiteral("Attenzione! Prezzo articolo errato!"), testoPrezzo),
                       c.txtPrezzo);
    return true;
}

// Leaves the code box and the discount boxes alone. Callers clear the code themselves, and the
// discounts stay in force for the next line.
void ControlloreRigheMagazzino::PulisciCampiDettaglioMagazzino()
{
    impostaIdArticolo(RigaMagazzino::ArticoloDigitato);
    const QScopedValueRollback inCorso(CalcoloInCorso, true);
    for (QLineEdit *campo : {c.txtDescrizione, c.txtQuantita, c.txtPrezzo, c.txtPrezzoScontato, c.txtTotaleRiga})
        campo->clear();
    // "N" and row id 0 mark a line not yet stored, so the next line entered is not taken for the
    // one just edited.
    m_aggiornato = QStringLiteral("N");
    m_idRiga = 0;
}

// Builds an article line from the fields and the discounts in force. An unreadable quantity or
// price becomes a zero value, and CalcoloRiga::Carico may throw Errore, which rigaCambiata
// catches.
RigaMagazzino ControlloreRigheMagazzino::rigaArticolo(const QString &chiave) const
{
    RigaMagazzino r;
    r.chiave = chiave;
    r.idArticolo = idArticolo();
    r.codice = c.txtCodiceArticolo->text();
    r.descrizione = c.txtDescrizione->text();
    r.quantitaDigitata = c.txtQuantita->text().trimmed();
    r.quantita = documenti::LeggiQuantita(r.quantitaDigitata).value_or(Quantita());
    // The stored price is rounded to the cent before the line is computed from it.
    r.prezzo = modFunzioniComuni::LeggiImporto(c.txtPrezzo->text().trimmed()).value_or(Valuta()).arrotondataAlCentesimo();
    r.sconti = m_sconti;
    // The numbers the fields show: the same computation, kept exact beside the texts.
    const auto calcolo = CalcoloRiga::Carico(r.prezzo, r.quantita, r.sconti);
    r.prezzoScontato = calcolo.prezzoScontato;
    r.totale = calcolo.totale;
    r.aggiornato = m_aggiornato;
    r.idRiga = m_idRiga;
    return r;
}

// A descriptive line carries only its key, the marker id, the code in upper case and the
// description. Its figures stay default.
RigaMagazzino ControlloreRigheMagazzino::rigaDescrittiva(const QString &chiave) const
{
    RigaMagazzino r;
    r.chiave = chiave;
    r.idArticolo = RigaMagazzino::Descrittiva;
    r.codice = c.txtCodiceArticolo->text().toUpper();
    r.descrizione = c.txtDescrizione->text();
    return r;
}

void ControlloreRigheMagazzino::cmdDettagli_Click(int Index)
{
    switch (Index) {
    case 0:
        // 0 means no supplier yet; below 0 means the last search failed.
        if (m_idFornitore <= 0)
            informa(m_regole.senzaFornitore, m_regole.titoloSenzaFornitore);
        else if (m_regole.righeDescrittive && VerificaRigaDescrittiva())
            AggiungiRigaDescrittiva();
        else
            AggiungiDettaglio();
        return;
    case 1:
        if (c.cmdDettagli[1]->text() == TestoAggiorna)
            AggiornaDettaglio();
        else
            ModificaDettaglio();
        return;
    case 2:
        if (c.cmdDettagli[2]->text() == TestoAnnulla)
            AnnullaModificaDettaglio();
        else
            EliminaDettaglio();
        return;
    default:
        return;
    }
}

// Validates the fields and appends them as a new article line with a fresh key (false selects an
// article key).
void ControlloreRigheMagazzino::AggiungiDettaglio()
{
    if (!ValidaDettaglioMagazzino(TitoloRighe))
        return;
    m_elenco.aggiungi(rigaArticolo(m_elenco.nuovaChiave(false)));
    // If the totals overflow, the appended row is removed and Errore propagates. The clearing
    // below is then skipped, so the fields keep the refused line.
    totaliORipristina([this] { m_elenco.rimuovi(m_elenco.rowCount() - 1); });
    RendiCorrente(m_elenco.rowCount() - 1);
    c.txtCodiceArticolo->clear();
    PulisciCampiDettaglioMagazzino();
    // The boxes keep their discounts, in force for the next line.
    for (int i = 0; i < 3; ++i)
        m_sconti[std::size_t(i)] = Percentuale::intera(c.txtSconto[std::size_t(i)]->text().trimmed().toInt());
    c.txtCodiceArticolo->setFocus();
}

// Descriptive lines change no amount, so no totals are recomputed. Only righeCambiate is emitted.
void ControlloreRigheMagazzino::AggiungiRigaDescrittiva()
{
    m_elenco.aggiungi(rigaDescrittiva(m_elenco.nuovaChiave(true)));
    RendiCorrente(m_elenco.rowCount() - 1);
    c.txtCodiceArticolo->clear();
    c.txtCodiceArticolo->setFocus();
    PulisciCampiDettaglioMagazzino();
    emit righeCambiate();
}

// Loads the current row into the fields and switches the buttons to Aggiorna/Annulla.
void ControlloreRigheMagazzino::ModificaDettaglio()
{
    const int posizione = m_elenco.trova(m_rigaCorrente);
    if (posizione < 0) {
        informa(QStringLiteral("Nessuna riga da modificare!"), TitoloRighe);
        return;
    }
    const RigaMagazzino riga = m_elenco.riga(posizione);
    // The list and the Add button are disabled while editing, so this position stays valid until
    // ModoInserimento.
    IndiceRigaInModifica = posizione;
    c.lvwDettagli->setEnabled(false);
    c.cmdDettagli[0]->setEnabled(false);
    c.cmdDettagli[2]->setText(TestoAnnulla);
    c.cmdDettagli[2]->setEnabled(true);
    c.cmdDettagli[1]->setText(TestoAggiorna);
    {
        // Filling quantity and price must not trigger a recompute halfway. The single recompute
        // runs below, once the guard is released.
        const QScopedValueRollback inCorso(CalcoloInCorso, true);
        impostaIdArticolo(riga.idArticolo);
        c.txtCodiceArticolo->setText(riga.codice);
        c.txtDescrizione->setText(riga.descrizione);
        // A line whose valida() is false keeps its code locked and loads only its code and
        // description.
        c.txtCodiceArticolo->setEnabled(riga.valida());
        if (riga.valida()) {
            c.txtQuantita->setText(ElencoDettagliMagazzino::testoCella(riga, ElencoDettagliMagazzino::Quantita));
            // The line's own price before its discounts, and its own discounts in force: the
            // discounts are applied once, as when the line was entered.
            c.txtPrezzo->setText(documenti::TestoPrezzo(riga.prezzo));
            for (int i = 0; i < 3; ++i)
                c.txtSconto[std::size_t(i)]->setText(documenti::TestoSconto(riga.sconti[std::size_t(i)]));
            m_sconti = riga.sconti;
            m_aggiornato = riga.aggiornato;
            m_idRiga = riga.idRiga;
        }
    }
    if (riga.valida())
        CalcolaTotaleRiga();
}

// A line that was descriptive needs only code and description. Any other line goes through the
// full validation.
void ControlloreRigheMagazzino::AggiornaDettaglio()
{
    const bool eraDescrittiva = idArticolo() == RigaMagazzino::Descrittiva;
    if (eraDescrittiva) {
        if (c.txtCodiceArticolo->text().trimmed().isEmpty() || c.txtDescrizione->text().trimmed().isEmpty()) {
            informa(QStringLiteral("Attenzione! Mancano alcuni dati."), TitoloRighe);
            return;
        }
    } else if (!ValidaDettaglioMagazzino(TitoloRighe)) {
        return;
    }
    const RigaMagazzino prima = m_elenco.riga(IndiceRigaInModifica);
    // Before the update, a line may become descriptive when its code is now a marker.
    const bool descrittiva = aggiornaComeDescrittiva();
    m_elenco.sostituisci(IndiceRigaInModifica, descrittiva ? rigaDescrittiva(prima.chiave) : rigaArticolo(prima.chiave));
    // On overflow the previous line is put back and edit mode stays on, because ModoInserimento is
    // not reached. The fields keep the typed line.
    totaliORipristina([this, &prima] { m_elenco.sostituisci(IndiceRigaInModifica, prima); });
    RendiCorrente(IndiceRigaInModifica);
    c.txtCodiceArticolo->clear();
    PulisciCampiDettaglioMagazzino();
    ModoInserimento();
}

// The list is left unchanged. The discount boxes are emptied only when the rules ask for it.
void ControlloreRigheMagazzino::AnnullaModificaDettaglio()
{
    PulisciCampiDettaglioMagazzino();
    c.txtCodiceArticolo->clear();
    if (m_regole.annullaSvuotaSconti)
        for (QLineEdit *sconto : c.txtSconto)
            sconto->clear();
    ModoInserimento();
}

void ControlloreRigheMagazzino::ModoInserimento()
{
    // -1 means no line is being edited.
    IndiceRigaInModifica = -1;
    c.cmdDettagli[0]->setEnabled(true);
    c.cmdDettagli[1]->setText(TestoModifica);
    c.cmdDettagli[2]->setText(TestoElimina);
    c.lvwDettagli->setEnabled(true);
    c.txtCodiceArticolo->setEnabled(true);
}

bool ControlloreRigheMagazzino::rigaInModifica() const
{
    // Edit mode is read from the caption, not from IndiceRigaInModifica.
    return c.cmdDettagli[1]->text() == TestoAggiorna;
}

bool ControlloreRigheMagazzino::aggiornaComeDescrittiva() const
{
    // True when the edited line was descriptive, or when the fields now describe one and the rules
    // allow descriptive lines.
    return idArticolo() == RigaMagazzino::Descrittiva || (m_regole.righeDescrittive && VerificaRigaDescrittiva());
}

// Needs edit mode, since it reads the row at IndiceRigaInModifica. It compares that row with the
// line the fields would produce.
bool ControlloreRigheMagazzino::rigaCambiata() const
{
    const RigaMagazzino prima = m_elenco.riga(IndiceRigaInModifica);
    if (aggiornaComeDescrittiva())
        return !StessaRigaDigitata(prima, rigaDescrittiva(prima.chiave));
    try {
        return !StessaRigaDigitata(prima, rigaArticolo(prima.chiave));
    } catch (const Errore &) {
        return true; // figures past the range of an amount: certainly not the line as it was
    }
}

// Replaces the whole list with stored lines, clears the fields and the selection, returns to
// insert mode and selects the last row, if there is one.
void ControlloreRigheMagazzino::mostraRighe(std::vector<RigaMagazzino> righe)
{
    m_elenco.carica(std::move(righe));
    m_rigaCorrente.clear();
    PulisciCampiDettaglioMagazzino();
    c.txtCodiceArticolo->clear();
    ModoInserimento();
    if (m_elenco.rowCount() > 0)
        RendiCorrente(m_elenco.rowCount() - 1);
    // A stored load opens whatever its totals.
    MostraTotali();
}

// Asks for confirmation, removes the current row, then selects the new last row, or clears the key
// when the list is empty.
void ControlloreRigheMagazzino::EliminaDettaglio()
{
    const int posizione = m_elenco.trova(m_rigaCorrente);
    if (posizione < 0) {
        informa(QStringLiteral("Nulla da eliminare"), TitoloRighe);
        return;
    }
    if (ui::messaggio(QStringLiteral("Vuoi eliminare la riga selezionata?"), ui::Icona::Domanda,
                      QStringLiteral("Movimenti di Magazzino"), ui::Pulsanti::SiNo, m_finestra) != ui::Risposta::Si)
        return;
    m_elenco.rimuovi(posizione);
    // A totals error is not thrown here: the removal stands and the totals show empty.
    MostraTotali();
    if (m_elenco.rowCount() == 0)
        m_rigaCorrente.clear();
    else
        RendiCorrente(m_elenco.rowCount() - 1);
}

void ControlloreRigheMagazzino::AggiornaTotali()
{
    // For callers that must stop on totals out of range: the boxes are already updated when the
    // error is thrown.
    if (const auto fuoriMisura = MostraTotali())
        throw *fuoriMisura;
}

std::optional<Errore> ControlloreRigheMagazzino::MostraTotali()
{
    // Returns the error instead of throwing, so each caller decides whether to stop.
    std::optional<Errore> fuoriMisura;
    try {
        m_calcoli.Calcola(m_elenco.righe());
    } catch (const Errore &errore) {
        fuoriMisura = errore;
    }
    // Totals that an amount cannot hold are shown empty rather than wrong.
    c.txtTotaleImportoRigheDocumento->setText(fuoriMisura ? QString() : testoImporto(m_calcoli.TotaleImportoVoci()));
    c.txtTotaleImportoImponibile->setText(fuoriMisura ? QString() : testoImporto(m_calcoli.TotaleImportoImponibile()));
    // The count of valid rows and the righeCambiate signal are updated even when the amounts could
    // not be computed.
    m_numeroRighe = m_calcoli.NumeroRigheValide();
    c.txtNumeroRighe->setText(QString::number(m_numeroRighe));
    emit righeCambiate();
    return fuoriMisura;
}

// On overflow: restores the list, recomputes so the boxes show the restored totals, then rethrows
// the first error.
void ControlloreRigheMagazzino::totaliORipristina(const std::function<void()> &ripristina)
{
    if (const auto fuoriMisura = MostraTotali()) {
        // The line is refused: the list goes back to what it was, the fields keep the line.
        ripristina();
        MostraTotali();
        throw *fuoriMisura;
    }
}

// setCurrentIndex emits currentRowChanged only when the row actually changes. Setting the key here
// covers a row that was already current.
void ControlloreRigheMagazzino::RendiCorrente(int posizione)
{
    const QModelIndex indice = m_elenco.index(posizione, 0);
    c.lvwDettagli->scrollTo(indice);
    c.lvwDettagli->setCurrentIndex(indice);
    m_rigaCorrente = m_elenco.riga(posizione).chiave;
}

void ControlloreRigheMagazzino::lvwDettagli_ItemClick(const QModelIndex &indice)
{
    // An invalid index, as after the list is emptied, clears the current key.
    m_rigaCorrente = indice.isValid() ? m_elenco.riga(indice.row()).chiave : QString();
}

} // namespace magazzino
