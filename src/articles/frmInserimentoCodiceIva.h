#pragma once
// The entry dialog of one VAT code: empty for a new code, or filled with only the description
// editable. "&Registra" hands the values to the VAT code window; any other way out cancels.
#include <QDialog>

class QLineEdit;
class QPushButton;
class frmCodiciIva;

class frmInserimentoCodiceIva : public QDialog
{
    Q_OBJECT
public:
    explicit frmInserimentoCodiceIva(frmCodiciIva &chiamante, QWidget *genitore = nullptr);

    // Shows an existing code: code and rate locked, the description editable.
    void preparaModifica(const QString &codice, int aliquota, const QString &descrizione);

    // 0 "&Registra", 1 "&Annulla".
    void Command1_Click(int indice);

protected:
    void reject() override;

private:
    frmCodiciIva &m_chiamante;
    QLineEdit *txtCodice;
    QLineEdit *txtAliquota;
    QLineEdit *txtDescrizione;
    QPushButton *Command1_0;
    QPushButton *Command1_1;
};
