#pragma once
// Backup Database ...: the user picks a drive and a folder; "Crea Backup" writes the backup file there.
#include "maintenance/FinestraOperazione.h"

class clsHuffman;
class QComboBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QTreeView;

namespace ui {
class SceltaCartella;
}

class FRM_Backup : public FinestraOperazione
{
    Q_OBJECT
public:
    explicit FRM_Backup(QWidget *genitore = nullptr);
    ~FRM_Backup() override;

    QLabel *Label1_1;
    QLineEdit *Text2;
    QComboBox *Drive1;
    QTreeView *Dir1;
    QPushButton *Command2;
    QProgressBar *ProgressBar1;
    QLabel *Label3;

    clsHuffman *Huffman = nullptr;

private:
    void Form_Load();
    void Drive1_Change();
    void Dir1_Change();
    void Command2_Click();
    void Huffman_Progress(int Procent);

    ui::SceltaCartella *m_scelta;
};
