#pragma once
// "Visualizza - Modifica Cliente / Fornitore": finds a customer or supplier, shows and saves its
// data, and adds or deletes its goods destinations in the database at once.
#include <QWidget>
#include <array>

class QComboBox;
class QKeyEvent;
class QLineEdit;
class QPushButton;
class SchedaCliente;

class frmVariazioneCliente : public QWidget
{
    Q_OBJECT
public:
    explicit frmVariazioneCliente(QWidget *genitore = nullptr);

    SchedaCliente *scheda() const { return m_scheda; }
    // The customer on the card: -3 at opening, the loaded IDCliente, or the last search's -1 / -2.
    qint32 IDClienteCorrente() const { return m_idClienteCorrente; }

    // 0 "&Aggiorna", 1 "&Chiudi", 2 "&Nuovo...".
    void cmdCliente_Click(int Index);
    // 0 "Aggiunge", 1 "Elimina".
    void cmdDestinazioni_Click(int Index);
    void CercaClienteEsistente();

protected:
    void keyPressEvent(QKeyEvent *evento) override;
    bool eventFilter(QObject *oggetto, QEvent *evento) override;

private:
    void Form_Load();
    void Form_KeyDown(QKeyEvent *evento);
    void List1_Click();
    void CaricaElencoDestinazioni(qint32 IDCliente);
    void VariazioneClienteEsistente();
    void AggiungiDestinazione();
    void EliminaDestinazione();

    QComboBox *Combo2;
    QLineEdit *txtCercaCliente;
    SchedaCliente *m_scheda;
    std::array<QPushButton *, 3> cmdCliente{};
    qint32 m_idClienteCorrente = -3;
};
