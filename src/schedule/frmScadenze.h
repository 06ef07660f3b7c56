#pragma once
// The schedule of the working year: the instalments of its invoices, credit and debit notes (and the
// free instalments), narrowed by period, customer, register, kind, paid and due state, coloured by
// how close they fall due, with their count and balance. The instalments are edited in place and
// written at once; "Apri &Fattura" opens an instalment's document. The main window also loads it
// unseen at start-up as the due-date alarm, and shows it only when it lists something.
#include "schedule/data/Scadenzario.h"

#include <QWidget>

#include <memory>

class GrigliaScadenze;
namespace scadenzario {
class RigheGriglia;
}
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

class frmScadenze : public QWidget
{
    Q_OBJECT
public:
    explicit frmScadenze(QWidget *genitore = nullptr);

    // The last refresh found a document for the selection (the print needs it).
    bool DatiPresenti() const { return m_datiPresenti; }
    int GiorniAllarme() const { return m_giorniAllarme; }
    // The selection of the controls, with today's date.
    scadenzario::FiltroScadenze Filtro() const;

    void AggiornaElenco();
    void ApriFattura();
    void cmdStampa_Click();
    void GrigliaScadenze1_Salva(int Riga, int Colonna);
    void GrigliaScadenze1_Elimina(int IDScadenza);

private:
    void Form_Load();
    void CaricaClienti();
    void ImpostaColonne();
    void Text1_Change();
    // After a write that failed or found no row: the grid shows again what is stored.
    void RicaricaDopoErrore();
    void SalvaCella(qint64 id, int Riga, int Colonna);

    QComboBox *cmbPeriodo;
    QComboBox *cmbCliente;
    QComboBox *cmbRegistro;
    QCheckBox *chkFatture;
    QCheckBox *chkNoteDebito;
    QCheckBox *chkNoteCredito;
    QCheckBox *chkSaltato;
    QCheckBox *chkNonSaltato;
    QCheckBox *chkNonScadute;
    QCheckBox *chkinscadenza;
    QLineEdit *Text1;
    GrigliaScadenze *GrigliaScadenze1;
    QLabel *lblTotaleDocumenti;
    QLabel *lblTotaleImportoEuro;
    QPushButton *cmdOk;
    QPushButton *cmdStampa;
    QPushButton *Command1;
    QPushButton *Command2;

    bool CaricamentoInCorso = false;
    bool m_datiPresenti = false;
    int m_giorniAllarme = 0;
    // The instalments listed, as read (their documents' stored kinds included).
    std::shared_ptr<const scadenzario::RigheGriglia> m_righe;
};
