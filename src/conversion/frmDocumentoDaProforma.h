#pragma once
// "Emissione Fattura / D.D.T. da Fattura Pro-Forma esistente": the pro-formas of the working year
// and a register, one of which becomes an invoice or a delivery note. `TipoDocumento` ("DDT" or
// anything else for the invoice) chooses the captions and the conversion.
#include <QDialog>

class QComboBox;
class QLabel;
class QPushButton;
class ModelloProforma;

namespace ui {
class VistaElenco;
}

class frmDocumentoDaProforma : public QDialog
{
    Q_OBJECT
public:
    explicit frmDocumentoDaProforma(QWidget *genitore = nullptr);

    // Exactly "DDT" makes a delivery note, any other text an invoice; the captions follow at once.
    QString TipoDocumento() const { return m_tipoDocumento; }
    void setTipoDocumento(const QString &Value);

    void cmbRegistro_Click();
    void cmdShow_Click();
    void cmdClose_Click();

    // Fills the list for the working year and the register chosen.
    void CaricaProforma();

private:
    void Form_Load();
    void ImpostaColonneProforma();
    void ImpostaDidascalie();
    bool PerDDT() const { return m_tipoDocumento == QLatin1String("DDT"); }
    void CreaDocumento();

    QComboBox *cmbRegistro = nullptr;
    ui::VistaElenco *lvwFatture = nullptr;
    QLabel *lblDescrizione = nullptr;
    QPushButton *cmdShow = nullptr;
    QPushButton *cmdClose = nullptr;

    ModelloProforma *m_proforma = nullptr;
    QString m_tipoDocumento = QStringLiteral("FATTURA");
    bool CaricamentoInCorso = false;
};
