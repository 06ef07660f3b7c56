#pragma once
// The editor of a stored invoice, deferred invoice, credit note, debit note or pro-forma: shown
// read-only, edited after "&Modifica", saved with "&Aggiorna" and printed again. A deferred invoice
// made from delivery notes lets only its prices and discounts change. One instance: an opener loads
// another document into the open window.
#include "archive/data/FatturaEsistente.h"
#include "archive/EditorDocumento.h"

#include <optional>

class QTabWidget;
class QTreeWidget;

class frmModificaFattura : public EditorDocumento
{
    Q_OBJECT
public:
    explicit frmModificaFattura(QWidget *genitore = nullptr);

    static constexpr int SchedaPrincipale = 0;
    static constexpr int SchedaDettagli = 1;
    static constexpr int SchedaSpedizione = 2;
    static constexpr int SchedaDocumenti = 3;
    static constexpr int SchedaScadenzario = 4;

    // The kind as the opener knows it (2 invoice, 3 pro-forma, 4 credit note, 5 debit note); it
    // decides only the print. As the key, set for the next load; read, the document shown.
    int TipoDocumento() const { return m_tipoDocumento; }
    void setTipoDocumento(int Value) { m_tipoRichiesto = Value; }
    // True: the document is in Proforma; false: in Fatture.
    bool FatturaProforma() const { return m_proforma; }
    void setFatturaProforma(bool proforma) { m_proformaRichiesta = proforma; }

    // Loads the document named by the key; a window in edit mode keeps its mode and captions.
    // Errors (a key that matches no document among them) reach the caller.
    void CaricaFatturaEsistente();

    // 1: only prices and discounts may change; 2: full edit.
    int TipoModifica() const { return m_tipoModifica; }
    bool DocumentoCaricato() const override { return m_memorizzata.has_value(); }

private:
    QWidget *creaPrincipale();
    QWidget *creaDocumenti();
    void collegaGestori();
    void costruisci() override;

    // EditorDocumento
    void ricarica() override;
    bool registraModifiche() override;
    void stampa() override { StampaDocumento(); }
    void AbilitaCampi() override;
    void modificaAttivata() override;
    void visualizzazioneImpostata() override;

    void StampaDocumento();
    void GeneraScadenze();
    void cmdRicalcola_Click();
    void SSTab1_Click(int scheda);
    void CaricaDDTCollegati(qint64 IDFattura);
    QString titoloModifica() const;

    // RegoleRighe
    void mostraCliente() override;
    bool righeArticoloLibere() const override { return m_tipoModifica == 2; }
    bool eliminabile(const documenti::RigaDettaglio &riga) const override;
    bool eliminaDisponibile() const override { return m_tipoModifica == 2; }

    QTabWidget *SSTab1;
    QGroupBox *fraDocumentiCorrelati;
    QTreeWidget *lvwDocumenti;

    // The document shown, and the one the next load reads.
    int m_tipoDocumento = 0;
    bool m_proforma = false;
    int m_tipoRichiesto = 0;
    bool m_proformaRichiesta = false;
    int m_tipoModifica = 2;
    qint64 IDFattura = 0;
    // The document as last read, for what the save keeps unless the user changed it.
    std::optional<archivio::FatturaEsistente> m_memorizzata;
};

// Opens the editor on a stored document of the Fatture or Proforma table, as the archive browser and
// the windows that have just written an invoice do: `tipoDocumento` 2 (invoice or deferred invoice),
// 3 (pro-forma), 4 (credit note) or 5 (debit note), the document's number and register in the working
// year. An editor already open is brought forward; when it is in edit mode the user is asked first
// whether to drop the edits. A document that cannot be loaded is reported (by `mostraErrore` when
// given) and the window stays as it was (a new one is closed). Returns the window showing the
// document, or nullptr.
frmModificaFattura *ApriFatturaEsistente(int tipoDocumento, qint32 numeroDocumento, int numeroRegistro,
                                         const ui::MostraErrore &mostraErrore = {});
