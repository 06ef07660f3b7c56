#pragma once
#include <QDialog>

class QComboBox;
class QLineEdit;
class QPushButton;

// Prints again a delivery note, a Fatture row or a pro-forma of the working year, chosen by kind,
// number and register. It stays open, so several documents can be printed in a row.
class frmRistampa : public QDialog
{
    Q_OBJECT
public:
    explicit frmRistampa(QWidget *genitore = nullptr);

    void cmdShow_Click();
    void cmdClose_Click();

private:
    void Form_Load();
    void CaricaTipiDocumento();
    void RistampaDocumento(qint32 numero);

    QComboBox *cboTipoDocumento;
    QLineEdit *txtNumeroDocumento;
    QComboBox *cmbRegistro;
    QPushButton *cmdShow;
    QPushButton *cmdClose;
};
