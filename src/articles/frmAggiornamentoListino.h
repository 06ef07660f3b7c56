#pragma once
#include "articles/data/modAggiornamentoListino.h"

#include <QWidget>

class ModelloArticoliListino;
class QAction;
class QComboBox;
class QLineEdit;
class QMenu;
class QPushButton;

namespace ui {
class VistaElenco;
}

// Raises or lowers by a percentage the prices of the ticked articles in one price list.
class frmAggiornamentoListino : public QWidget
{
    Q_OBJECT
public:
    explicit frmAggiornamentoListino(QWidget *genitore = nullptr);

    void cmbFiltro_Click();
    void cmdFiltra_Click();
    void cmdAggiorna_Click();
    void cmdAzioni_Click();
    void mnuSeleziona_Click();
    void mnuDeseleziona_Click();

    // The list of the rows shown, which an update changes (0 before the first load).
    int ListinoCorrente() const { return m_listinoCorrente; }

private:
    void Form_Load();
    void ImpostaFiltri();
    void CaricaListini();
    void ImpostaColonne();
    void CaricaArticoliListino(int modo);
    void EseguiAggiornamento();
    void lvwListino_MouseDown(const QPoint &punto);

    QComboBox *cmbListini;
    QComboBox *cmbFiltro;
    QLineEdit *txtFiltro;
    QPushButton *cmdFiltra;
    ui::VistaElenco *lvwListino;
    QComboBox *cmbVariazione;
    QLineEdit *txtPercentuale;
    QPushButton *cmdAggiorna;
    QPushButton *cmdAzioni;
    QMenu *mnuM;
    QAction *mnuSeleziona;
    QAction *mnuDeseleziona;
    ModelloArticoliListino *m_articoli;

    modAggiornamentoListino::RicercaArticoliListino m_ultimaRicerca;
    int m_listinoCorrente = 0;
};
