#pragma once
// The browser of the warehouse loads of the working year: every load in one list ("Tutti"), or
// the suppliers and their months beside the chosen node's loads ("Per fornitore"). "Visualizza"
// opens the selected load in its editor.
#include <QWidget>
#include <array>

class QComboBox;
class QGroupBox;
class QLabel;
class QModelIndex;
class QPushButton;
class QRadioButton;
class QTreeView;
class ModelloAlberoClienti;
class ModelloDocumentiArchivio;

namespace ui {
class VistaElenco;
}

class frmVisualizzaMovimentiMagazzino : public QWidget
{
    Q_OBJECT
public:
    explicit frmVisualizzaMovimentiMagazzino(QWidget *genitore = nullptr);

    void optTipoVisualizzazione_Click(int Index);
    void tvwClienti_NodeClick(const QModelIndex &Node);
    void cmdShow_Click();

    // The fillers, each on its own so that they can be measured.
    void CaricaMovimenti();
    void CaricaFornitori();

private:
    void VisualizzaNodo(const QString &chiave);

    QComboBox *cboTipoArchivio = nullptr;
    QComboBox *cmbRegistro = nullptr;
    std::array<QRadioButton *, 2> optTipoVisualizzazione{};
    QGroupBox *Frame1 = nullptr;
    QGroupBox *fraDocumenti = nullptr;
    QLabel *lblCliente = nullptr;
    ui::VistaElenco *lvwDocumentiEx = nullptr;
    ui::VistaElenco *lvwDocumenti = nullptr;
    QTreeView *tvwClienti = nullptr;
    QPushButton *cmdShow = nullptr;
    QPushButton *cmdClose = nullptr;

    ModelloDocumentiArchivio *m_tutti = nullptr;
    ModelloDocumentiArchivio *m_perFornitore = nullptr;
    ModelloAlberoClienti *m_fornitori = nullptr;
};
