#pragma once
#include <QWidget>

class QPushButton;
namespace ui {
class GrigliaDati;
class ModelloTabellaDati;
} // namespace ui

// The payment modes in an editable grid: changed rows are written as the grid leaves them and
// when the window closes.
class frmModalitaPagamento : public QWidget
{
    Q_OBJECT
public:
    explicit frmModalitaPagamento(QWidget *genitore = nullptr);

    void cmdNuova_Click(int indice);
    void cmdAzioni_Click(int indice);

protected:
    void closeEvent(QCloseEvent *evento) override;

private:
    void Form_Load();

    ui::GrigliaDati *DataGrid1;
    ui::ModelloTabellaDati *m_modalita = nullptr;
    QPushButton *cmdNuova_2;
    QPushButton *cmdAzioni_0;
};
