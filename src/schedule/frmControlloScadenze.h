#pragma once
// The due-date alarm settings: whether the schedule is checked at start-up and how many days ahead
// it warns. No buttons: what it shows is saved when it closes.
#include <QDialog>

class QCheckBox;
class QLineEdit;

class frmControlloScadenze : public QDialog
{
    Q_OBJECT
public:
    explicit frmControlloScadenze(QWidget *genitore = nullptr);

    void done(int risultato) override;

private:
    void Form_Load();
    void Form_Unload();

    QCheckBox *Check1;
    QLineEdit *Text1;
};
