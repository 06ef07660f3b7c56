#pragma once
#include <QDialog>
#include <array>

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
namespace ui {
class GrigliaDati;
class ModelloTabellaDati;
} // namespace ui

// The company's own data, its print choice with a picture path, and its banks.
class frmInformazioniDitta : public QDialog
{
    Q_OBJECT
public:
    explicit frmInformazioniDitta(QWidget *genitore = nullptr);

    void Command1_Click(int indice);
    void optStampa_Click();
    void cmdImmagine_Click();
    void cmdLogo_Click();

    bool Modificato() const { return m_modificato; }

    // Every way out writes the pending bank row; a refused row keeps the window open.
    void done(int risultato) override;

private:
    void Form_Load();
    void CaricaDatiAzienda();
    bool RegistraDatiAzienda();

    std::array<QLineEdit *, 9> txtAnagrafica{};
    std::array<QRadioButton *, 2> optStampa{};
    QLabel *lblPercorsoImmagine;
    QPushButton *cmdImmagine;
    QPushButton *cmdLogo;
    ui::GrigliaDati *DataGrid1;
    ui::ModelloTabellaDati *m_banche = nullptr;
    std::array<QPushButton *, 2> Command1{};
    bool m_modificato = false;
};
