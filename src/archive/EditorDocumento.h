#pragma once
// What the two editors of stored documents share: a document shown read-only, "&Modifica" opening
// it to edits, "&Aggiorna" saving them, "Annulla" (or closing) asking before the edits are dropped
// by loading the stored document again, "&Stampa" printing the stored one. Each editor adds its
// tabs, its load, its save and its print.
#include "archive/data/ScritturaModifiche.h"
#include "documents/data/ChiaveDocumento.h"
#include "documents/data/TestataDocumento.h"
#include "documents/FinestraDocumento.h"
#include "platform/ui/AperturaFinestre.h"
#include "platform/ui/GestoriProtetti.h"

#include <QPointer>
#include <array>
#include <functional>

class CasellaData;
class QBoxLayout;

class EditorDocumento : public FinestraDocumento
{
    Q_OBJECT
public:
    // The key of the document to load: set before a load, which reads the document it names. The
    // getters give the key of the document shown, which changes only once a load has read its
    // document: a load that fails leaves save and print on the document shown.
    int AnnoDocumento() const { return m_chiave.anno; }
    void setAnnoDocumento(int anno) { m_chiaveRichiesta.anno = anno; }
    qint32 NumeroDocumento() const { return m_chiave.numero; }
    void setNumeroDocumento(qint32 numero) { m_chiaveRichiesta.numero = numero; }
    int NumeroRegistro() const { return m_chiave.registro; }
    void setNumeroRegistro(int registro) { m_chiaveRichiesta.registro = registro; }

    bool InModifica() const { return m_inModifica; }
    // A document was loaded into the window.
    virtual bool DocumentoCaricato() const = 0;

    // 0 "&Modifica" / "&Aggiorna"; 1 "&Chiudi" / "Annulla"; 2 "&Stampa".
    void cmdDocumento_Click(int Index);
    void cmdDettagli_Click(int Index) { m_righe->cmdDettagli_Click(Index); }
    // In edit mode asks whether to drop the edits: true when the user answered No (the window must
    // stay as it is); Yes loads the stored document again in view mode. Outside edit mode false.
    bool ChiudiDocumento();

protected:
    // `domandaAnnulla`: the question before the edits are dropped.
    EditorDocumento(const QString &titolo, const QString &domandaAnnulla, QWidget *genitore);

    // "&Modifica", "&Chiudi" and "&Stampa" in a row for the window's layout.
    QBoxLayout *creaComandi() { return FinestraDocumento::creaComandi({"&Modifica", "&Chiudi", "&Stampa"}); }
    // `Frame1` on `pagina` with the fields both editors show in it, shown only or filled from the
    // customer: number, register, date, VAT exemption text and the exemption label. The window lays
    // them out.
    void creaCampiDocumento(QWidget *pagina);
    // The customer block made on `pagina` and laid out at the left of `Frame1`.
    void affiancaCliente(QWidget *pagina);
    // The general discount box beside the totals: stored with the document, applied to no total.
    void creaScontoGenerale();
    void collegaComandi();

    // Every frame that takes input in edit mode.
    QList<QWidget *> cornici() const;
    // The window's controls and their first state, made once: on the first show or the first load,
    // whichever comes first.
    virtual void costruisci() = 0;
    void costruisciUnaVolta();
    // Loads the stored document shown again; errors reach the caller.
    virtual void ricarica() = 0;
    // Saves the edits; true once they are stored.
    virtual bool registraModifiche() = 0;
    virtual void stampa() = 0;
    // The frames of the shown tab open in edit mode.
    virtual void AbilitaCampi() = 0;
    // The tabs both editors share: in edit mode only the frames of the tab in sight take input.
    enum class SchedaComune { Cliente, Dettagli, Spedizione };
    void AbilitaSchedaComune(SchedaComune scheda);
    // "&Modifica" was pressed: what the window adds once edit mode is on.
    virtual void modificaAttivata() = 0;
    // View mode set: what the window adds.
    virtual void visualizzazioneImpostata() {}

    // The stored document's number and register (its text, empty for a register not in the table).
    void MostraChiave(const documenti::ChiaveDocumento &chiave);
    // The stored header over what the customer's record put in the fields (the customer is looked
    // up first); the payment mode stays the stored one until the user picks another customer.
    void MostraTestata(const documenti::TestataDocumento &testata);
    // The header and the totals as the fields hold them, for the save.
    documenti::TestataDocumento TestataDaiCampi() const;
    archivio::TotaliModificati TotaliDaiCampi() const;

    void AttivaModifica();
    // After a load, a save or a discard: the frames closed, the commands for viewing.
    void ModoVisualizzazione();

    void showEvent(QShowEvent *evento) override;
    void closeEvent(QCloseEvent *evento) override;
    void keyPressEvent(QKeyEvent *evento) override;
    bool eventFilter(QObject *oggetto, QEvent *evento) override;

    QGroupBox *Frame1 = nullptr; // the document's number, register and date
    QLineEdit *txtNumeroDocumento = nullptr;
    QLineEdit *txtRegistro = nullptr;
    CasellaData *dtpDataDocumento = nullptr;
    QLineEdit *txtScontoGenerale = nullptr;
    bool m_inModifica = false;
    // The key of the document the last successful load read, and the one the next load reads.
    documenti::ChiaveDocumento m_chiave;
    documenti::ChiaveDocumento m_chiaveRichiesta;

private:
    bool m_costruita = false;
    void txtScontoGenerale_LostFocus();

    const QString m_domandaAnnulla;
    bool m_chiusuraGestita = false;
};

// The leading digits of a text as a number, 0 when there are none.
qint64 CifreIniziali(const QString &testo);

// The one editor of its class brought forward or opened, in edit mode asked first whether to drop
// its edits (No: left as it is and returned), then `carica` run on it. A failure to open it or to
// load is shown by `mostraErrore` (empty: in the editor's own box) and closes a window that had
// nothing loaded yet; the result is then nullptr.
template <class T>
T *ApriDocumentoEsistente(const std::function<void(T *)> &carica, const ui::MostraErrore &mostraErrore = {});

QWidget *ApriEditor(const ui::Fabbrica &fabbrica, const std::function<void(EditorDocumento *)> &carica,
                    const ui::MostraErrore &mostraErrore);

template <class T>
T *ApriDocumentoEsistente(const std::function<void(T *)> &carica, const ui::MostraErrore &mostraErrore)
{
    return static_cast<T *>(ApriEditor(
        ui::fabbrica<T>(), [&carica](EditorDocumento *editor) { carica(static_cast<T *>(editor)); }, mostraErrore));
}
