#pragma once
#include <QDialog>

class QLabel;
class QPushButton;

// The program's name and version; "Chiudi" or a double click closes it.
class frmAbout : public QDialog
{
    Q_OBJECT
public:
    explicit frmAbout(QWidget *genitore = nullptr);

    void cmdClose_Click();

protected:
    void mouseDoubleClickEvent(QMouseEvent *evento) override;

private:
    void Form_Load();
    void Form_DblClick();

    QLabel *lbl2000;
    QLabel *lblProgramVersion;
    QPushButton *cmdClose;
};
