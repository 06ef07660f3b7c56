#pragma once
// The window in which a new document is written: a delivery note, invoice, pro-forma, credit note
// or debit note, chosen in the document-kind chooser. Customer and header on the first tab, the
// lines on the second, transport data on the third; closing it shows the chooser again.
#include "customers/DestinatarioDestinazione.h"
#include "documents/ControlliDettaglio.h"
#include "documents/FormDocumento.h"
#include "documents/data/RegistrazioneDocumento.h"
#include "documents/data/clsCalcoli.h"

#include <QWidget>
#include <array>
#include <optional>

class QComboBox;
class QDateEdit;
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

class frmEmissioneDocumento : public QWidget, public documenti::FormDocumento, public DestinatarioDestinazione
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

    const documenti::ElencoDettagli &ElencoDettagli() const { return *m_elenco; }
    qint32 IDCliente() const { return m_idCliente; }
    // "VVENDITA", "RRESO", "CCAMPIONE", "WVISIONE", "A" and the "Altro" text in capitals, or "".
    QString CausaleSelezionata() const;

    // 0 "&Registra"; 1 "Annulla" (or "&Chiudi"); 2 "&Stampa" is enabled by the registration.
    void cmdDocumento_Click(int Index);
    // The number and register the document was registered with; nothing before. The register is the
    // one of the registration, whatever the register combo shows later.
    std::optional<documenti::DocumentoRegistrato> documentoRegistrato() const { return m_registrato; }
    // 0 "Aggiungi"; 1 "Modifica" / "Aggiorna"; 2 "Elimina" / "Annulla".
    void cmdDettagli_Click(int Index);
    void SSTabDocumento_Click(int scheda);
    void cmbRegistro_Click();
    void cmbListino_Click();
    void optTipoBolla_Click(int Index);
    void cmdDestinazioneMerce_Click();
    void cmdClear_Click();
    void cmdDettagliIVA_Click();
    // False when the window is to close: the chooser is shown again.
    bool ChiudiDocumento();

    // FormDocumento
    QString testo(documenti::CampoDettaglio campo) const override { return m_campi.testo(campo); }
    void impostaTesto(documenti::CampoDettaglio campo, const QString &testo) override { m_campi.impostaTesto(campo, testo); }
    void attiva(documenti::CampoDettaglio campo) override { m_campi.attiva(campo); }
    qint64 idArticolo() const override { return m_campi.idArticolo(); }
    void impostaIdArticolo(qint64 id) override { m_campi.impostaIdArticolo(id); }
    int numeroVociIva() const override { return m_campi.numeroVociIva(); }
    QString testoVoceIva(int indice) const override { return m_campi.testoVoceIva(indice); }
    qint64 idVoceIva(int indice) const override { return m_campi.idVoceIva(indice); }
    int voceIvaSelezionata() const override { return m_campi.voceIvaSelezionata(); }
    void selezionaVoceIva(int indice) override { m_campi.selezionaVoceIva(indice); }
    ScontiInCascata scontiInVigore() const override { return m_sconti; }
    void impostaCalcoloInCorso(bool inCorso) override { CalcoloInCorso = inCorso; }
    QWidget *finestra() override { return this; }
    QString testoCliente(documenti::CampoCliente campo) const override;
    void impostaTestoCliente(documenti::CampoCliente campo, const QString &testo) override;
    void impostaTagCliente(documenti::CampoCliente campo, qint64 tag) override;
    void attivaCliente(documenti::CampoCliente campo) override;
    void impostaIDCliente(qint32 id) override { m_idCliente = id; }
    void impostaModalitaPagamento(const QString &descrizione, const QString &codice) override;
    void impostaScontiInVigore(const ScontiInCascata &sconti) override { m_sconti = sconti; }
    bool clienteEsenteIva() const override { return bolClienteEsenteIva; }
    void impostaClienteEsenteIva(bool esente) override { bolClienteEsenteIva = esente; }
    int idListino() const override { return m_idListino; }
    void impostaIdListino(int id) override;
    void impostaIdListinoOriginale(int id) override { IDListinoOriginale = id; }
    void impostaRicercaArticoloInCorso(bool inCorso) override { RicercaArticoloInCorso = inCorso; }

    // DestinatarioDestinazione
    void ImpostaDestinazione(const QString &Destinazione, qint32 IDDestinazione) override;

protected:
    void showEvent(QShowEvent *evento) override;
    void closeEvent(QCloseEvent *evento) override;
    void keyPressEvent(QKeyEvent *evento) override;
    bool eventFilter(QObject *oggetto, QEvent *evento) override;

private:
    QWidget *creaIntestazione();
    QWidget *creaCorpo();
    QWidget *creaSpedizione();
    QWidget *creaScadenzario();
    void collegaGestori();

    void Form_Load();
    void AbilitaCampi();
    void MostraScelta();
    void txtNumeroDocumento_Change(const QString &testo);
    void txtCodiceArticolo_Change();
    void txtPrezzo_LostFocus();
    void txtSconto_LostFocus(int Index);
    void txtDescrizione_DblClick();

    // Line editing.
    void AggiungiDettaglio();
    void AggiungiRigaDescrittiva();
    void ModificaDettaglio();
    void AggiornaDettaglio();
    void AnnullaModificaDettaglio();
    void EliminaDettaglio();
    void ModoInserimento();
    void RendiCorrente(int posizione);
    void lvwDettagli_ItemClick(const QModelIndex &indice);
    void AzzeraTotali();
    void AggiornaTotali();

    // Registration.
    void RegistraDocumento();
    void StampaDocumento();
    documenti::DocumentoDaRegistrare datiDaRegistrare() const;
    void BloccaDocumentoRegistrato(const documenti::DocumentoRegistrato &registrato);
    void GeneraScadenze();
    void cmdRicalcola_Click();

    QTabWidget *SSTabDocumento;
    QGroupBox *fraCliente;
    QGroupBox *fraIntestazioneDocumento;
    QGroupBox *fraCausale;
    QGroupBox *fraDettagli;
    QGroupBox *fraTotali;
    QGroupBox *fraNote;
    QGroupBox *fraSpedizioneAMezzo;
    QGroupBox *fraVettore;
    QGroupBox *fraPorto;
    QGroupBox *fraColli;
    std::array<QLineEdit *, 7> txtCliente{};
    std::array<QLineEdit *, 3> txtScontoAssociato{};
    QLineEdit *txtListinoAssociato;
    QPushButton *cmdDestinazioneMerce;
    QPushButton *cmdClear;
    QComboBox *cmbRegistro;
    QLineEdit *txtNumeroDocumento;
    QDateEdit *dtpDataDocumento;
    QPlainTextEdit *txtEsenzioneIVA;
    QLabel *lblEsenteIva;
    std::array<QRadioButton *, 5> optTipoBolla{};
    QLineEdit *txtAltro;
    documenti::ControlliDettaglio m_campi;
    std::array<QPushButton *, 3> cmdDettagli{};
    QTreeView *lvwDettagli;
    QLineEdit *txtNumeroRighe;
    QLineEdit *txtTotaleImportoRigheDocumento;
    QLineEdit *txtTotaleImportoImponibile;
    QLineEdit *txtTotaleImportoIVA;
    QPushButton *cmdDettagliIVA;
    QLineEdit *txtTotaleImportoDocumento;
    QPlainTextEdit *txtNoteGeneriche;
    QComboBox *cmbSpedizione;
    QLineEdit *txtVettore;
    QComboBox *cmbPorto;
    QLineEdit *txtPeso;
    QComboBox *txtColliAspetto;
    QLineEdit *txtColliNumero;
    GrigliaScadenze *Griglia;
    QPushButton *cmdRicalcola;
    std::array<QPushButton *, 3> cmdDocumento{};
    documenti::ElencoDettagli *m_elenco;
    documenti::clsCalcoli m_calcoli;

    int m_tipoDocumento = 0;
    QString TabellaDocumento;
    QString TabellaDettagli;
    int m_idListino = 0;
    int NumeroRigheDocumento = 0;
    bool DocumentoRegistrato = false;
    std::optional<documenti::DocumentoRegistrato> m_registrato;
    int IndiceRigaInModifica = -1;
    QString RigaCorrente; // the current line's key; empty for none
    qint32 m_idCliente = 0;
    bool bolClienteEsenteIva = false;
    QString ModalitaPagamento1;
    QString ModalitaPagamentoCod1;
    ScontiInCascata m_sconti{}; // Sconto1 to Sconto3
    int IDListinoOriginale = 0;
    bool RicercaArticoloInCorso = false;
    bool CalcoloInCorso = false;
    bool ModalitaEdit = false;
    QString m_numeroAccettato; // the last document number the box took
    bool m_caricato = false;
    bool m_chiusuraGestita = false;
};
