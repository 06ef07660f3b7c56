#pragma once
#include <QDialog>

class QPushButton;
namespace ui {
class GrigliaDati;
class ModelloTabellaDati;
} // namespace ui

// Renames the registers from 2 up; none is added or removed, so they stay numbered 1 to N.
class frmDescrizioneRegistri : public QDialog
{
    Q_OBJECT
public:
    explicit frmDescrizioneRegistri(QWidget *genitore = nullptr);

    void Command1_Click();

    // Every way out writes the pending row and reloads the register texts; a refused row keeps
    // the window open.
    void done(int risultato) override;

private:
    void Form_Load();

    ui::GrigliaDati *DataGrid1;
    ui::ModelloTabellaDati *m_registri = nullptr;
    QPushButton *Command1;
};
