#pragma once
// The editor of a stored delivery note: shown read-only, edited after "&Modifica" (customer,
// destination, lines, transport data and notes), saved with "&Aggiorna" and printed again. Number,
// date, register, reason and invoice reference are shown only; a note an invoice has taken cannot
// be edited. One instance: an opener loads another note into the open window.
#include "archive/EditorDocumento.h"
#include "archive/data/DDTEsistente.h"

#include <optional>

class QRadioButton;
class QTabWidget;

class frmModificaDDT : public EditorDocumento
{
    Q_OBJECT
public:
    explicit frmModificaDDT(QWidget *genitore = nullptr);

    static constexpr int SchedaIntestazione = 0;
    static constexpr int SchedaCorpo = 1;
    static constexpr int SchedaSpedizione = 2;

    // Loads the note named by the key; errors (no note has the key) reach the caller.
    void CaricaDDTEsistente();
    bool DocumentoCaricato() const override { return m_memorizzata.has_value(); }
    // "VVENDITA", "RRESO", "CCAMPIONE", "WVISIONE", or "A" and the text of "Altro" in capitals.
    QString CausaleSelezionata() const;

private:
    QWidget *creaIntestazione();
    void costruisci() override;
    void SelezionaTipoBolla(const documenti::CausaleBolla &causale);

    // EditorDocumento
    void ricarica() override
    {
        m_chiaveRichiesta = m_chiave;
        CaricaDDTEsistente();
    }
    bool registraModifiche() override;
    void stampa() override;
    void AbilitaCampi() override;
    void modificaAttivata() override;

    // FinestraDocumento
    QString destinazioneSenzaCliente() const override
    {
        return QStringLiteral("E' necessario indicare prima un cliente!");
    }

    // RegoleRighe
    void mostraCliente() override;

    QTabWidget *SSTabDocumento;
    std::array<QRadioButton *, 5> optTipoBolla{};
    QLineEdit *txtAltro;
    QLineEdit *txtNumeroFatturaEmessa;
    QLineEdit *txtDataFatturaEmessa;

    std::optional<archivio::DDTEsistente> m_memorizzata;
};

// Opens the editor on the stored delivery note with that number and register in the working year,
// as the archive browser and the pro-forma conversion do. An editor already open is brought
// forward; in edit mode the user is asked first whether to drop the edits. A note that cannot be
// loaded is reported (by `mostraErrore` when given) and the window stays usable (a new one is
// closed). Returns the window showing the note, or nullptr.
frmModificaDDT *ApriDDTEsistente(qint32 numeroDocumento, int numeroRegistro, const ui::MostraErrore &mostraErrore = {});
