#pragma once
// The tabs "Anagrafica", "Parametri" and "Destinazione merce" that the new-customer card and the
// view-and-modify card share: their fields with limits and key filters, the customer/supplier
// choice, the VAT exemption, the destination entry and list, the required-field rules, and the
// mapping between the fields and clsCliente. The two cards add their own buttons and rules.
#include "customers/data/modDestinazioniMerce.h"

#include <QWidget>
#include <array>

class clsCliente;
class ModelloDestinazioni;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QTreeView;

class SchedaCliente : public QWidget
{
    Q_OBJECT
public:
    enum class Modo { Inserimento, Variazione };

    explicit SchedaCliente(Modo modo, QWidget *genitore = nullptr);

    // The title of the customer windows' messages.
    static inline const QString TitoloAnagrafica = QStringLiteral("Anagrafica Clienti");

    static constexpr int SchedaAnagrafica = 0;
    static constexpr int SchedaParametri = 1;
    static constexpr int SchedaDestinazioni = 2;

    // "C" or "F": the choice of the option buttons, which restricts this card's name search.
    QString TipoAnagrafica() const { return m_tipoAnagrafica; }
    // Selects "Fornitore" for "F", "Cliente" otherwise, as a click would.
    void ImpostaTipo(const QString &Tipo);

    // Name, address and town not blank; otherwise "Attenzione. Mancano alcuni dati essenziali!". No
    // discount above the largest one (the box shown on its tab).
    bool ControllaDatiEssenziali();
    // Every property but IDpagamento and IDCliente, from the fields.
    void AssegnaA(clsCliente &cliente) const;
    // Fills the fields from a loaded customer (the payment mode is the card's own business).
    void MostraCliente(const clsCliente &cliente);
    // Town, province and postcode from the municipality picker, cut to the fields' limits.
    void InserisciComune(const QString &Citta, const QString &Provincia, const QString &Cap);

    // Destination, address and town typed (blanks count); otherwise "Mancano alcuni dati".
    bool ControllaDestinazione();
    // The destination typed: its name as typed, the other texts trimmed.
    DestinazioneMerce DestinazioneDigitata() const;
    void SvuotaDestinazione();
    ModelloDestinazioni *Destinazioni() const { return m_destinazioni; }
    // The selected row of the destination list, -1 when none.
    int DestinazioneSelezionata() const;

    // Brings a tab to the front (its frames enabled, the others' disabled).
    void MostraScheda(int scheda);
    // Back to an empty card after a save: every field cleared, first price list, no exemption.
    void Azzera();

    QTabWidget *SSTab1;
    QGroupBox *Frame1;
    QGroupBox *Frame2;
    QGroupBox *Frame3;
    QGroupBox *Frame4;
    QGroupBox *Frame6;
    QGroupBox *Frame7;
    QGroupBox *Frame8;
    QGroupBox *fraNote;
    QLabel *Label1_0;
    std::array<QLineEdit *, 19> txtAnagrafica{}; // element 15 does not exist
    QLineEdit *txtStato;
    QPushButton *Command1 = nullptr; // "Cerca", new card only
    QRadioButton *Option1;
    QRadioButton *Option2;
    QListWidget *List1;
    QLabel *lblModalitaPagamento_0 = nullptr; // modify card only
    QComboBox *Combo1;
    QCheckBox *chkEsenteIva;
    QComboBox *cmbDescrizioneEsenzioneIVA;
    QLineEdit *txtEstremiEsenzioneIVA;
    QPlainTextEdit *txtNoteGeneriche;
    QCheckBox *chkVisualizzaNoteSuDocumenti;
    std::array<QLineEdit *, 5> txtDestinazioni{};
    std::array<QPushButton *, 2> cmdDestinazioni{};
    QTreeView *lvwDestinazioni;

    void SSTab1_Click(int scheda);
    void Option1_Click();
    void Option2_Click();
    void chkEsenteIva_Click();

private:
    QWidget *creaAnagrafica();
    QWidget *creaParametri();
    QWidget *creaDestinazioni();
    void coloraOpzioni();

    Modo m_modo;
    QString m_tipoAnagrafica = QStringLiteral("C");
    ModelloDestinazioni *m_destinazioni;
};
