#pragma once
// "Inserimento Cliente / Fornitore": enters new customers and suppliers one at a time, with their
// goods destinations, which are stored together with the customer.
#include <QWidget>
#include <array>

class QKeyEvent;
class QPushButton;
class SchedaCliente;

class frmRegistraCliente : public QWidget
{
    Q_OBJECT
public:
    explicit frmRegistraCliente(QWidget *genitore = nullptr);

    // The municipality picker's choice: replaces town, province and postcode.
    void InserisciComune(const QString &Citta, const QString &Provincia, const QString &Cap);

    SchedaCliente *scheda() const { return m_scheda; }

    // 0 "&Registra", 1 "&Chiudi", 2 "Ricerca...".
    void cmdCliente_Click(int Index);
    // 0 "Aggiunge", 1 "Elimina".
    void cmdDestinazioni_Click(int Index);
    // "Cerca": the municipality picker.
    void Command1_Click();

protected:
    void keyPressEvent(QKeyEvent *evento) override;

private:
    void Form_Load();
    void AggiungiDestinazione();
    void EliminaDestinazione();
    void RegistraNuovoCliente();
    void SelezionaPrimaModalita();

    SchedaCliente *m_scheda;
    std::array<QPushButton *, 3> cmdCliente{};
    int m_prossimoNumeroDestinazione = 1;
};
