#pragma once
// The yearly invoice summary: the invoices, credit and debit notes of one register of the working
// year, narrowed by month, customer and kind, with their number and sums (credit notes subtracted),
// and their print.
#include "schedule/data/Resoconto.h"

#include <QWidget>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QTreeView;
namespace ui {
class ModelloElencoSelezione;
}

class frmResoconto : public QWidget
{
    Q_OBJECT
public:
    explicit frmResoconto(QWidget *genitore = nullptr);

    // The last refresh listed a document (the print needs it).
    bool DatiPresenti() const { return m_datiPresenti; }
    scadenzario::FiltroResoconto Filtro() const;

    void AggiornaElenco();
    void cmdStampa_Click();

    // As wide as the list's columns need, so that the window opens showing them whole.
    QSize sizeHint() const override;

private:
    void Form_Load();
    void ImpostaColonne();

    QComboBox *cmbPeriodo;
    QComboBox *cmbCliente;
    QComboBox *cmbRegistro;
    QCheckBox *chkFatture;
    QCheckBox *chkNoteCredito;
    QCheckBox *chkNoteDebito;
    QTreeView *lvwDettaglio;
    QLabel *lblTotaleDocumenti;
    QLabel *lblTotaleImportoEuro;
    QLabel *lblTotaleIVA;
    QLabel *lblTotale;
    QPushButton *cmdOk;
    QPushButton *cmdStampa;
    ui::ModelloElencoSelezione *m_righe;

    bool CaricamentoInCorso = false;
    bool m_datiPresenti = false;
};
