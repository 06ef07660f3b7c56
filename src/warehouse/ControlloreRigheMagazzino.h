#pragma once
// The line editing of the two load windows: the line fields, the three line buttons ("Aggiungi",
// "Modifica"/"Aggiorna", "Elimina"/"Annulla"), the line list and the totals, with the supplier and
// article searches behind F3. A load has no unit, price list or VAT code, so it keeps its own
// controller over the shared line helpers rather than the sales documents' one.
#include "core/RigaInSospeso.h"
#include "platform/Errore.h"
#include "platform/money/Percentuale.h"
#include "warehouse/data/RigaMagazzino.h"
#include "warehouse/data/clsCalcoliMagazzino.h"

#include <QObject>
#include <array>
#include <functional>
#include <optional>

class QLineEdit;
class QModelIndex;
class QPushButton;
class QTreeView;
class QWidget;

namespace ui {
class VistaElenco;
}

namespace magazzino {

class ElencoDettagliMagazzino;

struct ControlliCarico {
    QLineEdit *txtFornitore = nullptr; // its "Tag" property: the supplier's IDCliente
    QLineEdit *txtCodiceArticolo = nullptr; // its "Tag" property: the IDArticolo, -1 for a typed code
    QLineEdit *txtDescrizione = nullptr;
    QLineEdit *txtQuantita = nullptr;
    QLineEdit *txtPrezzo = nullptr;
    std::array<QLineEdit *, 3> txtSconto{};
    QLineEdit *txtPrezzoScontato = nullptr;
    QLineEdit *txtTotaleRiga = nullptr;
    std::array<QPushButton *, 3> cmdDettagli{};
    QTreeView *lvwDettagli = nullptr;
    QLineEdit *txtNumeroRighe = nullptr;
    QLineEdit *txtTotaleImportoRigheDocumento = nullptr;
    QLineEdit *txtTotaleImportoImponibile = nullptr;
};

// What differs between the entry window and the edit window.
struct RegoleRigheMagazzino {
    QString senzaFornitore = QStringLiteral("E' necessario indicare prima il fornitore!");
    QString titoloSenzaFornitore = QStringLiteral("Emissione documento");
    // False: "***" is an article code like any other, no descriptive line is made.
    bool righeDescrittive = true;
    // "Annulla" of a line modification empties the discount boxes too (the discounts in force stay).
    bool annullaSvuotaSconti = false;
};

class ControlloreRigheMagazzino : public QObject, public ModificaRigaInCorso
{
    Q_OBJECT

public:
    // The controls belong to `finestra`, for which the handlers run.
    ControlloreRigheMagazzino(QWidget *finestra, const ControlliCarico &controlli, ElencoDettagliMagazzino &elenco);

    void cmdDettagli_Click(int Index);
    void AggiungiDettaglio();
    void AggiungiRigaDescrittiva();
    void ModificaDettaglio();
    void AggiornaDettaglio() override;
    void AnnullaModificaDettaglio() override;
    void EliminaDettaglio();
    // The line total from the fields; beyond the range of an amount the computed fields are
    // emptied and the error is shown once until a total is computed again.
    void CalcolaTotaleRiga();
    // The count and the totals of the list; totals beyond the range of an amount are shown empty
    // and their error is thrown.
    void AggiornaTotali();
    // Supplier search: `IDFornitore` 0 searches by the supplier field's text, another shows that supplier.
    void CercaFornitore(qint32 IDFornitore);

    qint32 IDFornitore() const { return m_idFornitore; }
    int NumeroRighe() const { return m_numeroRighe; }
    void impostaNumeroRighe(int numero) { m_numeroRighe = numero; }
    void impostaRegole(const RegoleRigheMagazzino &regole) { m_regole = regole; }
    // The lines of a load opened in the window: nothing under modification, the last line current.
    void mostraRighe(std::vector<RigaMagazzino> righe);
    bool rigaInModifica() const override;
    bool rigaCambiata() const override;
    const ScontiInCascata &sconti() const { return m_sconti; }

signals:
    // A line was added, updated or deleted.
    void righeCambiate();

protected:
    bool eventFilter(QObject *oggetto, QEvent *evento) override;

private:
    void collega();
    bool ValidaDettaglioMagazzino(const QString &Titolo);
    void PulisciCampiDettaglioMagazzino();
    bool VerificaRigaDescrittiva() const;
    void CercaArticolo();
    void txtPrezzo_LostFocus();
    void txtSconto_LostFocus(int Index);
    void lvwDettagli_ItemClick(const QModelIndex &indice);
    void RendiCorrente(int posizione);
    void ModoInserimento();
    // Whether "Aggiorna" writes the line under modification as a descriptive line.
    bool aggiornaComeDescrittiva() const;
    // The count and the totals shown; the error of totals beyond the range of an amount, which are
    // shown empty.
    std::optional<Errore> MostraTotali();
    // The totals of the list as it now stands; when they cannot be computed, `ripristina` puts the
    // list back, its totals are shown again, and the error goes on to be shown.
    void totaliORipristina(const std::function<void()> &ripristina);
    RigaMagazzino rigaArticolo(const QString &chiave) const;
    RigaMagazzino rigaDescrittiva(const QString &chiave) const;
    qint64 idArticolo() const;
    void impostaIdArticolo(qint64 id);
    void informa(const QString &testo, const QString &titolo);

    QWidget *m_finestra;
    RegoleRigheMagazzino m_regole;
    ControlliCarico c;
    ElencoDettagliMagazzino &m_elenco;
    clsCalcoliMagazzino m_calcoli;
    ScontiInCascata m_sconti{};
    QString m_rigaCorrente;
    int IndiceRigaInModifica = -1;
    qint32 m_idFornitore = 0;
    int m_numeroRighe = 0;
    bool CalcoloInCorso = false;
    bool TotaleRigaFallito = false;
    // The mark and the stored line of the line under modification, kept by an update.
    QString m_aggiornato = QStringLiteral("N");
    qint64 m_idRiga = 0;
};

// The nine columns, each at least its width in twips, fitted to their texts in sight; the
// description takes the room the list has left (the model gives their headings).
void ImpostaColonneMagazzino(ui::VistaElenco *lvwDettagli);

} // namespace magazzino
