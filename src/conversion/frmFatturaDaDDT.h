#pragma once
// "Emissione fattura da documento precedente": a customer chosen in the tree (the whole year or a
// month), its delivery notes of the working year and the register ticked in the list, and one
// deferred invoice made of them.
#include <QDialog>

class QComboBox;
class QLabel;
class QMenu;
class QModelIndex;
class QPoint;
class QPushButton;
class QTreeView;
class ModelloAlberoClienti;
class ModelloBolleDaFatturare;

namespace ui {
class VistaElenco;
}

class frmFatturaDaDDT : public QDialog
{
    Q_OBJECT
public:
    explicit frmFatturaDaDDT(QWidget *genitore = nullptr);

    // The handlers, as the controls call them.
    void cmbRegistro_Click();
    void tvwClienti_NodeClick(const QModelIndex &Node);
    void lvwBolleCliente_ItemCheck();
    void mnuSeleziona_Click();
    void mnuDeseleziona_Click();
    void cmdShow_Click();
    void cmdClose_Click();

    // The fillers, each on its own so that they can be measured.
    void CaricaAlberoClienti();
    void CaricaBolleCliente(const QString &chiave);

private:
    void Form_Load();
    void ImpostaColonneBolle();
    void EmettiFatturaDaDDT();
    void lvwBolleCliente_MouseDown(const QPoint &punto);
    int RegistroScelto() const;
    QString ChiaveNodoSelezionato() const;

    QComboBox *cmbRegistro = nullptr;
    QTreeView *tvwClienti = nullptr;
    ui::VistaElenco *lvwBolleCliente = nullptr;
    QLabel *lblCliente = nullptr;
    QPushButton *cmdShow = nullptr;
    QPushButton *cmdClose = nullptr;
    QMenu *mnuM = nullptr;

    ModelloAlberoClienti *m_clienti = nullptr;
    ModelloBolleDaFatturare *m_bolle = nullptr;
};
