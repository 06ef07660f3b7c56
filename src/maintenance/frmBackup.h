#pragma once
// Backup / Ripristino Archivio: explains the two operations and opens the window of the chosen one.
#include <QWidget>

class QGroupBox;
class QLabel;
class QPushButton;
class QFrame;

class frmBackup : public QWidget
{
    Q_OBJECT
public:
    explicit frmBackup(QWidget *genitore = nullptr);

    QGroupBox *Frame1;
    QLabel *Label1_0;
    QPushButton *cmdBackup;
    QFrame *Line1;
    QFrame *Line2;
    QLabel *Label1_1;
    QPushButton *Command2;
    QPushButton *cmdChiudi;

private:
    void cmdBackup_Click();
    void Command2_Click();
    void cmdChiudi_Click();
};
