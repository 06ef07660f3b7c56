#pragma once
// The view-and-modify card: finds an article (F3 anywhere, or Enter in the search box), shows it,
// and saves its own fields and ten prices in one transaction. The stock figures are only shown.
#include "articles/data/PrezziArticolo.h"

#include <QWidget>

class QComboBox;
class QLineEdit;
class QPushButton;
class SchedaArticolo;

class frmVariazioneArticolo : public QWidget
{
    Q_OBJECT
public:
    explicit frmVariazioneArticolo(QWidget *genitore = nullptr);

    // 0 "&Aggiorna", 1 "&Chiudi", 2 "&Nuovo...".
    void cmdAzioni_Click(int indice);
    void CercaArticoloEsistente();

    // The article shown, -1 before a search has found one.
    qint64 IDArticolo() const { return m_idArticolo; }
    SchedaArticolo *scheda() const { return m_scheda; }

protected:
    bool eventFilter(QObject *oggetto, QEvent *evento) override;

private:
    void Form_Load();
    void CaricaCampiDiRicerca();
    void CaricaPrezzi();
    void VariazioneArticoloEsistente();

    QComboBox *cboCampoDiRicerca;
    QLineEdit *txtChiaveRicerca;
    SchedaArticolo *m_scheda;
    QPushButton *cmdAzioni_0;
    QPushButton *cmdAzioni_1;
    QPushButton *cmdAzioni_2;

    qint64 m_idArticolo = -1;
    // False when the prices of the article shown could not be read: a save would store zeros.
    bool m_prezziCaricati = true;
    modFunzioniComuni::PrezziEsatti m_prezziEsatti;
};
