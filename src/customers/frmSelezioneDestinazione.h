#pragma once
// "Destinazione merce": lists the goods destinations of one customer and hands the chosen one to the
// document window that opened it. Nothing is written to the database.
#include <QDialog>
#include <array>

class DestinatarioDestinazione;
class ModelloDestinazioni;
class QPushButton;
class QTreeView;

class frmSelezioneDestinazione : public QDialog
{
    Q_OBJECT
public:
    explicit frmSelezioneDestinazione(QWidget *genitore = nullptr);

    // Opens the picker modally for the customer's destinations; the choice goes to `chiamante`.
    static void Seleziona(DestinatarioDestinazione *chiamante, qint32 IDCliente, QWidget *genitore);

    qint32 IDCliente() const { return m_idCliente; }
    void setIDCliente(qint32 IDCliente) { m_idCliente = IDCliente; }
    DestinatarioDestinazione *FormChiamante() const { return m_formChiamante; }
    void setFormChiamante(DestinatarioDestinazione *chiamante) { m_formChiamante = chiamante; }

    // 0 "&Ok", 1 "&Annulla".
    void cmdAzioni_Click(int Index);

protected:
    void showEvent(QShowEvent *evento) override;

private:
    void Form_Load();
    void CaricaElencoDestinazioni(qint32 IDCliente);
    void VisualizzaDestinazione();

    QTreeView *lvwDestinazioni;
    ModelloDestinazioni *m_destinazioni;
    std::array<QPushButton *, 2> cmdAzioni{};
    qint32 m_idCliente = 0;
    DestinatarioDestinazione *m_formChiamante = nullptr;
    bool m_caricato = false;
};
