#pragma once
// Entry of a new warehouse load ("Carico articoli magazzino"): the supplier, the supplier's
// document number and date, the operation date and the lines, registered in one transaction that
// also loads every article's stock. Modal over the main window.
#include <QDialog>

class QPushButton;

namespace magazzino {
class PannelloCarico;
}

class frmRegistraMovimentiMagazzino : public QDialog
{
    Q_OBJECT

public:
    explicit frmRegistraMovimentiMagazzino(QWidget *genitore = nullptr);

    void RegistraDocumento();
    // True when the user chose to keep the window open.
    bool AnnullaInserimento();

    magazzino::PannelloCarico &pannello() { return *m_pannello; }

protected:
    void reject() override;
    void closeEvent(QCloseEvent *evento) override;

private:
    magazzino::PannelloCarico *m_pannello;
    QPushButton *cmdDocumento[2];
    bool m_chiusuraConfermata = false;
};
