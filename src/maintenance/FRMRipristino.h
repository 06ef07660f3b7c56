#pragma once
// Ripristino Database: the user picks a backup file in a drive and folder; "Ripristina" decodes it
// and puts it in place of the database.
#include "maintenance/FinestraOperazione.h"

class clsHuffman;
class QComboBox;
class QLabel;
class QListView;
class QProgressBar;
class QPushButton;
class QTreeView;

namespace ui {
class SceltaCartella;
}

class FRMRipristino : public FinestraOperazione
{
    Q_OBJECT
public:
    explicit FRMRipristino(QWidget *genitore = nullptr);
    ~FRMRipristino() override;

    QLabel *Label1_2;
    QComboBox *Drive1;
    QTreeView *Dir1;
    QListView *File1;
    QLabel *Label1_0;
    QLabel *Label1_1;
    QLabel *Label3;
    QProgressBar *ProgressBar1;
    QPushButton *Command1;

    clsHuffman *Huffman = nullptr;

private:
    void Form_Load();
    void Drive1_Change();
    void Dir1_Change();
    void File1_Click();
    void Command1_Click();
    void Huffman_Progress(int Procent);
    void accessoNegato(const QString &titolo);

    ui::SceltaCartella *m_scelta;
};
