#pragma once
// What the document entry window and the invoice editor have in common: the customer block, the
// line fields with their list and totals, the transport data and the schedule tab, built the same
// way; the customer and line-field side of FormDocumento over them; the line editing through one
// ControlloreRighe. Each window adds its own header frame, commands and rules.
#include "customers/DestinatarioDestinazione.h"
#include "documents/ControlliDettaglio.h"
#include "documents/ControlloreRighe.h"
#include "documents/FormDocumento.h"
#include "documents/data/clsCalcoli.h"

#include <QWidget>
#include <array>
#include <vector>

class QBoxLayout;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTreeView;
class GrigliaScadenze;

namespace documenti {
class ElencoDettagli;
}

class FinestraDocumento : public QWidget,
                          public documenti::FormDocumento,
                          public DestinatarioDestinazione,
                          protected documenti::RegoleRighe
{
    Q_OBJECT
public:
    const documenti::ElencoDettagli &ElencoDettagli() const { return *m_elenco; }
    qint32 IDCliente() const { return m_idCliente; }

    void cmdDestinazioneMerce_Click();
    void cmdClear_Click();
    void cmdDettagliIVA_Click();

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
    ScontiInCascata scontiInVigore() const override { return m_righe->sconti(); }
    void impostaCalcoloInCorso(bool inCorso) override { m_righe->impostaCalcoloInCorso(inCorso); }
    QWidget *finestra() override { return this; }
    QString testoCliente(documenti::CampoCliente campo) const override;
    void impostaTestoCliente(documenti::CampoCliente campo, const QString &testo) override;
    void impostaTagCliente(documenti::CampoCliente campo, qint64 tag) override;
    void attivaCliente(documenti::CampoCliente campo) override;
    void impostaIDCliente(qint32 id) override { m_idCliente = id; }
    void impostaModalitaPagamento(const QString &descrizione, const QString &codice) override;
    void impostaScontiInVigore(const ScontiInCascata &sconti) override { m_righe->impostaSconti(sconti); }
    bool clienteEsenteIva() const override { return bolClienteEsenteIva; }
    void impostaClienteEsenteIva(bool esente) override { bolClienteEsenteIva = esente; }
    int idListino() const override { return m_idListino; }
    void impostaIdListino(int id) override;
    void impostaIdListinoOriginale(int id) override { IDListinoOriginale = id; }
    void impostaRicercaArticoloInCorso(bool inCorso) override { m_righe->impostaRicercaArticoloInCorso(inCorso); }

    // DestinatarioDestinazione
    void ImpostaDestinazione(const QString &Destinazione, qint32 IDDestinazione) override;

protected:
    // `titolo`: the title of the window's messages.
    FinestraDocumento(const QString &titolo, QWidget *genitore);

    bool eventFilter(QObject *oggetto, QEvent *evento) override;

    // The blocks, each building its controls into the members below. `etichettaCliente` is the
    // caption over the customer's name.
    QGroupBox *creaBloccoCliente(QWidget *pagina, const QString &etichettaCliente);
    // The VAT exemption text and the bold label the customer's exemption shows in, on `cornice`.
    void creaCampiEsenzione(QWidget *cornice);
    // The captions over the line fields: each window shows its own.
    struct DidascalieRighe {
        const char *codice, *descrizione, *unita, *quantita, *listino, *prezzo, *sconti, *prezzoScontato, *totaleRiga, *iva;
    };
    static const DidascalieRighe DidascalieEmissione;
    static const DidascalieRighe DidascalieEditor;
    QWidget *creaCorpo(const DidascalieRighe &didascalie);
    // The transport reason combo "Causale trasporto" with its list, beside "A mezzo".
    void creaCausaleTrasporto(const QStringList &voci, bool modificabile);
    QWidget *creaSpedizione();
    QWidget *creaScadenzario();
    // The line editing over the line fields, by the window's rules, once the blocks are built.
    void creaControlloreRighe(const documenti::TestiRighe &testi);
    void collegaBlocchi();
    // The three document commands in a row for the window's layout, with these captions.
    QBoxLayout *creaComandi(const std::array<const char *, 3> &didascalie);
    // The line fields, their buttons and their list, in the order Tab takes them.
    std::vector<QWidget *> campiRigheInOrdine() const;

    // RegoleRighe: what every document window rules alike; each adds where its customer is shown.
    qint32 clienteDocumento() const override { return m_idCliente; }
    int listinoOriginale() const override { return IDListinoOriginale; }
    void aggiornaTotali() override { AggiornaTotali(); }

    // What the destination button says when no customer was chosen yet.
    virtual QString destinazioneSenzaCliente() const { return QStringLiteral("Indicare prima il cliente!"); }

    // The calculator over the lines, its totals shown and the article-line count kept.
    void AggiornaTotali();

    static QLineEdit *casella(QWidget *genitore, const QString &nome, int limite = 0);
    // A value box (a date, an amount, a whole number) named `nome`.
    template <class Casella>
    static Casella *nomina(Casella *casella, const QString &nome)
    {
        casella->setObjectName(nome);
        return casella;
    }
    static QComboBox *combo(QWidget *genitore, const QString &nome, bool modificabile, const QStringList &voci = {});
    // A box wide enough for `campione` typed in it.
    static void larghezzaPer(QWidget *campo, const QString &campione);
    // Amounts are shown, not typed.
    static QLineEdit *casellaImporto(QWidget *genitore, const QString &nome);

    static constexpr const char *ProprietaTag = "Tag";

    const QString m_titolo;
    QGroupBox *fraCliente;
    std::array<QLineEdit *, 7> txtCliente{};
    std::array<QLineEdit *, 3> txtScontoAssociato{};
    QLineEdit *txtListinoAssociato;
    QPushButton *cmdDestinazioneMerce;
    QPushButton *cmdClear;
    // In the window's own header frame, made by creaCampiEsenzione.
    QPlainTextEdit *txtEsenzioneIVA = nullptr;
    QLabel *lblEsenteIva = nullptr;
    QGroupBox *fraDettagli;
    QGroupBox *fraTotali;
    documenti::ControlliDettaglio m_campi;
    std::array<QPushButton *, 3> cmdDettagli{};
    QTreeView *lvwDettagli;
    QLineEdit *txtNumeroRighe;
    QLineEdit *txtTotaleImportoRigheDocumento;
    QLineEdit *txtTotaleImportoImponibile;
    QLineEdit *txtTotaleImportoIVA;
    QPushButton *cmdDettagliIVA;
    QLineEdit *txtTotaleImportoDocumento;
    QGroupBox *fraNote;
    QPlainTextEdit *txtNoteGeneriche;
    QGroupBox *fraSpedizioneAMezzo;
    QComboBox *cmbSpedizione;
    QComboBox *cmbCausaleTrasporto = nullptr; // the editors' only
    QGroupBox *fraVettore;
    QLineEdit *txtVettore;
    QGroupBox *fraPorto;
    QComboBox *cmbPorto;
    QGroupBox *fraColli;
    QLineEdit *txtPeso;
    QComboBox *txtColliAspetto;
    QLineEdit *txtColliNumero;
    GrigliaScadenze *Griglia;
    QPushButton *cmdRicalcola;
    std::array<QPushButton *, 3> cmdDocumento{};
    documenti::ElencoDettagli *m_elenco;
    documenti::clsCalcoli m_calcoli;
    documenti::ControlloreRighe *m_righe = nullptr;

    int m_idListino = 0;
    int NumeroRigheDocumento = 0;
    qint32 m_idCliente = 0;
    bool bolClienteEsenteIva = false;
    QString ModalitaPagamento1;
    QString ModalitaPagamentoCod1;
    int IDListinoOriginale = 0;
};
