#pragma once
// The browser of the documents of the working year: a kind and a register, then either every
// document in one list ("Tutte") or a tree of customers and their months beside the chosen node's
// documents ("Per cliente"). The selected document opens in its editor or is printed.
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

class frmVisualizzaArchivioDocumenti : public QWidget
{
    Q_OBJECT
public:
    explicit frmVisualizzaArchivioDocumenti(QWidget *genitore = nullptr);

    // The handlers, as the controls call them.
    void cboTipoArchivio_Click();
    void cmbRegistro_Click();
    void optTipoVisualizzazione_Click(int Index);
    void tvwClienti_NodeClick(const QModelIndex &Node);
    void cmdShow_Click();
    void cmdStampa_Click();
    void cmdClose_Click();

    int tipoArchivio() const { return TipoArchivio; }

    // The fillers, each on its own so that they can be measured.
    void CaricaAlberoClienti();
    void CaricaElencoTutte();

private:
    void Form_Load();
    void ImpostaArchivio();
    void CaricaTipiArchivio();
    void ImpostaColonneTutte();
    void ImpostaColonnePerCliente();
    // Fill the per-customer list for a node's key: kinds 2 to 5, kind 1, and the one of the
    // chosen kind.
    void CaricaDocumentiCliente(const QString &chiave);
    void CaricaDDTCliente(const QString &chiave);
    void CaricaPerCliente(const QString &chiave);
    void AggiornaComandoApri();
    // The current list's selected row: the number and whether its key starts with "s"; false
    // (after telling the user) when no row is selected.
    bool DocumentoSelezionato(qint32 &numero, bool &flagS);
    int RegistroScelto() const;
    // The key of the tree's selected node; empty when none is selected.
    QString ChiaveNodoSelezionato() const;

    QComboBox *cboTipoArchivio = nullptr;
    QComboBox *cmbRegistro = nullptr;
    std::array<QRadioButton *, 2> optTipoVisualizzazione{};
    QGroupBox *Frame1 = nullptr;
    QGroupBox *fraDocumenti = nullptr;
    QLabel *lblCliente = nullptr;
    ui::VistaElenco *lvwDocumentiEx = nullptr;
    ui::VistaElenco *lvwDocumenti = nullptr;
    QTreeView *tvwClienti = nullptr;
    QPushButton *cmdStampa = nullptr;
    QPushButton *cmdShow = nullptr;
    QPushButton *cmdClose = nullptr;

    ModelloDocumentiArchivio *m_tutte = nullptr;
    ModelloDocumentiArchivio *m_perCliente = nullptr;
    ModelloAlberoClienti *m_clienti = nullptr;

    int TipoArchivio = 2;
    QString TabellaArchivio;
    bool CaricamentoInCorso = false;
};
