#pragma once
#include <QDialog>
#include <functional>

namespace db {
class Connection;
}

class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

// Cancels a delivery note or a Fatture row of the working year, chosen by kind, number and
// register. An invoiced delivery note is refused; cancelling an invoice made from delivery notes
// frees them. It stays open, so several documents can be cancelled in a row.
class frmAnnullamento : public QDialog
{
    Q_OBJECT
public:
    explicit frmAnnullamento(QWidget *genitore = nullptr);

    void cmdShow_Click();
    void cmdClose_Click();

private:
    void AnnullaDocumento(qint32 numero);
    void AnnullaDDT(qint64 idBolla);
    void AnnullaFattura(qint64 idFattura, bool daBolle);
    void Annulla(const QString &documento, const QString &routine, const std::function<void(db::Connection &)> &scrivi);
    void Informa(const QString &testo);

    QRadioButton *optTipo_0;
    QRadioButton *optTipo_1;
    QLineEdit *txtNumeroDocumento;
    QComboBox *cmbRegistro;
    QPushButton *cmdShow;
    QPushButton *cmdClose;
};
