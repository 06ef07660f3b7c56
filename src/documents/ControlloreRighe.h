#pragma once
// The line editing of a document window: its line fields, its three line buttons ("Aggiungi",
// "Modifica"/"Aggiorna", "Elimina"/"Annulla") and its line list, wired and driven in one place. The
// entry window and the invoice editor each keep one; what differs between them comes from the
// window's RegoleRighe and the texts it gives.
#include "core/RigaInSospeso.h"
#include "documents/ControlliDettaglio.h"
#include "documents/data/RigaDettaglio.h"

#include <QObject>
#include <QString>
#include <array>
#include <functional>

class QModelIndex;
class QPushButton;
class QTreeView;

namespace documenti {

class ElencoDettagli;
class FormDocumento;

// What the window decides for its lines.
class RegoleRighe
{
public:
    virtual ~RegoleRighe() = default;
    // The customer of the document; lines are added only once there is one (above 0).
    virtual qint32 clienteDocumento() const = 0;
    // "Aggiungi" without a customer: the window shows where the customer is chosen.
    virtual void mostraCliente() = 0;
    // The customer's price list, to which the line fields return after each line.
    virtual int listinoOriginale() const = 0;
    virtual void aggiornaTotali() = 0;
    // False when only the prices, price lists, discounts and VAT codes of the stored article lines
    // may change: no article line is added or searched for, and an article line under modification
    // keeps its code, description, unit and quantity.
    virtual bool righeArticoloLibere() const { return true; }
    // Whether "Elimina" may act on the line; and whether it is usable when no line is under
    // modification and none was clicked yet.
    virtual bool eliminabile(const RigaDettaglio &) const { return true; }
    virtual bool eliminaDisponibile() const { return true; }
};

struct TestiRighe {
    QString titolo;           // of every message of the line editing
    QString nullaDaEliminare; // "Elimina" with no current line
    QString mancanoDati;      // the update of a descriptive line without code or description
    // True: a line under modification is rewritten as descriptive when it was one; false: when its
    // fields make one (code "***" and a description).
    bool descrittivaComeCaricata = false;
    // Shown once more, under `titolo`, after the VAT-code count refused an added line; empty: nothing more.
    QString troppiCodiciIva;
    // True (the editors): a descriptive line keeps its code as typed, and an added one is only
    // scrolled into view, the current line staying current.
    bool descrittivaComeDigitata = false;
    // After "Aggiungi" the discount fields go back to the customer's discounts; false: they keep
    // the added line's for the next one.
    bool scontiDelClienteDopoAggiunta = true;
    // True (the invoice editor): a descriptive line under modification whose code or description
    // holds only blanks has them; false: blanks count as missing.
    bool spaziContanoComeTesto = false;
};

class ControlloreRighe : public QObject, public ModificaRigaInCorso
{
    Q_OBJECT

public:
    // `campi`, the buttons and the list belong to `finestra`, which the handlers run for.
    ControlloreRighe(QWidget *finestra, FormDocumento &documento, RegoleRighe &regole, const ControlliDettaglio &campi,
                     const std::array<QPushButton *, 3> &cmdDettagli, QTreeView *lvwDettagli, ElencoDettagli &elenco,
                     TestiRighe testi);

    void cmdDettagli_Click(int Index);
    void AggiungiDettaglio();
    void AggiungiRigaDescrittiva();
    void ModificaDettaglio();
    void AggiornaDettaglio() override;
    void AnnullaModificaDettaglio() override;
    void EliminaDettaglio();
    void cmbListino_Click();

    // A line is under modification ("Aggiorna" and "Annulla" shown).
    bool rigaInModifica() const override;
    bool rigaCambiata() const override;
    // The current line's key; empty for none.
    const QString &rigaCorrente() const { return RigaCorrente; }
    // The list starts again: no current line, none under modification, the buttons idle.
    void ricomincia();
    // The current line and its selection on the list's row.
    void RendiCorrente(int posizione);
    // "Elimina" as a click on the current line would leave it (when no line is under modification).
    void aggiornaElimina();

    // The window's Sconto1 to Sconto3 and the three flags of the line entry.
    const ScontiInCascata &sconti() const { return m_sconti; }
    void impostaSconti(const ScontiInCascata &sconti) { m_sconti = sconti; }
    void impostaCalcoloInCorso(bool inCorso) { CalcoloInCorso = inCorso; }
    void impostaRicercaArticoloInCorso(bool inCorso) { RicercaArticoloInCorso = inCorso; }

protected:
    bool eventFilter(QObject *oggetto, QEvent *evento) override;

private:
    void collega();
    void ModoInserimento();
    // Whether "Aggiorna" writes the line under modification as a descriptive line.
    bool aggiornaComeDescrittiva() const;
    void lvwDettagli_ItemClick(const QModelIndex &indice);
    void txtCodiceArticolo_Change();
    void txtCodiceArticolo_F3();
    void txtDescrizione_F3();
    void txtPrezzo_LostFocus();
    void txtSconto_LostFocus(int Index);
    void txtDescrizione_DblClick();
    void informa(const QString &testo);
    // The line total from the fields; a failure is shown once until a total is computed again.
    void CalcolaTotaleRiga();
    // The totals of the list as it now stands; when they cannot be computed, `ripristina` puts the
    // list back, the totals are computed again, and the error goes on to be shown.
    void totaliORipristina(const std::function<void()> &ripristina);
    // The customer's own discounts back in the discount fields and in effect.
    void scontiDelCliente();

    QWidget *m_finestra;
    FormDocumento &m_documento;
    RegoleRighe &m_regole;
    ControlliDettaglio m_campi;
    std::array<QPushButton *, 3> cmdDettagli;
    QTreeView *lvwDettagli;
    ElencoDettagli &m_elenco;
    TestiRighe m_testi;

    QString RigaCorrente;
    int IndiceRigaInModifica = -1;
    ScontiInCascata m_sconti{};
    bool RicercaArticoloInCorso = false;
    bool CalcoloInCorso = false;
    bool ModalitaEdit = false;
    bool TotaleRigaFallito = false;
};

} // namespace documenti
