#pragma once
#include <QDialog>

class QComboBox;
class QLineEdit;
class QPushButton;

// Collects the choices for printing one price list and hands them to the price-list print.
class frmStampaListino : public QDialog
{
    Q_OBJECT
public:
    explicit frmStampaListino(QWidget *genitore = nullptr);

    void cmdShow_Click();
    void cmdClose_Click();

private:
    void Form_Load();
    void CaricaListini();
    void StampaListinoSelezionato();

    QComboBox *cmbListino;
    QComboBox *cmbOrder;
    QLineEdit *txtTitoloListino;
    QLineEdit *txtFilter;
    QComboBox *cmbFilterField;
    QPushButton *cmdShow;
    QPushButton *cmdClose;
};
