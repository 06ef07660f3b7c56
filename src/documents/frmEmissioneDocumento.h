#pragma once
// The window in which a new document is written: a delivery note, invoice, pro-forma, credit note
// or debit note, chosen in the document-kind chooser. Customer and header on the first tab, the
// lines on the second, transport data on the third; closing it shows the chooser again.
#include "documents/FinestraDocumento.h"
#include "documents/data/RegistrazioneDocumento.h"

#include <QWidget>
#include <array>
#include <optional>

class CasellaData;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QModelIndex;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QTreeView;
class GrigliaScadenze;

namespace documenti {
class ElencoDettagli;
}

class frmEmissioneDocumento : public FinestraDocumento
{
    Q_OBJECT
public:
    explicit frmEmissioneDocumento(QWidget *genitore = nullptr);

    // The kind 1 to 5; set before the window is first shown, which is when it takes effect.
    int TipoDocumento() const { return m_tipoDocumento; }
    void setTipoDocumento(int tipo) { m_tipoDocumento = tipo; }

    static constexpr int SchedaIntestazione = 0;
    static constexpr int SchedaCorpo = 1;
    static constexpr int SchedaSpedizione = 2;
    static constexpr int SchedaScadenzario = 3;

    // "VVENDITA", "RRESO", "CCAMPIONE", "WVISIONE", "A" and the "Altro" text in capitals, or "".
    QString CausaleSelezionata() const;

    // 0 "&Registra"; 1 "Annulla" (or "&Chiudi"); 2 "&Stampa" is enabled by the registration.
    void cmdDocumento_Click(int Index);
    // The number and register the document was registered with; nothing before. The register is the
    // one of the registration, whatever the register combo shows later.
    std::optional<documenti::DocumentoRegistrato> documentoRegistrato() const { return m_registrato; }
    // 0 "Aggiungi"; 1 "Modifica" / "Aggiorna"; 2 "Elimina" / "Annulla".
    void cmdDettagli_Click(int Index) { m_righe->cmdDettagli_Click(Index); }
    void SSTabDocumento_Click(int scheda);
    void cmbRegistro_Click();
    void optTipoBolla_Click(int Index);
    // False when the window is to close: the chooser is shown again.
    bool ChiudiDocumento();

protected:
    void showEvent(QShowEvent *evento) override;
    void closeEvent(QCloseEvent *evento) override;
    void keyPressEvent(QKeyEvent *evento) override;

private:
    QWidget *creaIntestazione();
    void collegaGestori();

    void Form_Load();
    void AbilitaCampi();
    void MostraScelta();
    void txtNumeroDocumento_Change(const QString &testo);
    void AzzeraTotali();

    // RegoleRighe
    void mostraCliente() override;

    // Registration.
    void RegistraDocumento();
    void StampaDocumento();
    documenti::DocumentoDaRegistrare datiDaRegistrare() const;
    void BloccaDocumentoRegistrato(const documenti::DocumentoRegistrato &registrato);
    void GeneraScadenze();
    void cmdRicalcola_Click();

    QTabWidget *SSTabDocumento;
    QGroupBox *fraIntestazioneDocumento;
    QGroupBox *fraCausale;
    QComboBox *cmbRegistro;
    QLineEdit *txtNumeroDocumento;
    CasellaData *dtpDataDocumento;
    std::array<QRadioButton *, 5> optTipoBolla{};
    QLineEdit *txtAltro;

    int m_tipoDocumento = 0;
    QString TabellaDocumento;
    QString TabellaDettagli;
    bool DocumentoRegistrato = false;
    std::optional<documenti::DocumentoRegistrato> m_registrato;
    // The register whose next number the box was last given, and that number's text.
    int m_registroProposto = -1;
    QString m_numeroProposto;
    bool m_caricato = false;
    bool m_chiusuraGestita = false;
};
