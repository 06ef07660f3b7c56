#pragma once
#include <QDialog>

class QComboBox;
class QPushButton;

// "Apri archivio": chooses the working year among the years of Archivi.
class frmStartup : public QDialog
{
    Q_OBJECT
public:
    explicit frmStartup(QWidget *genitore = nullptr);

    void cmdAzioni_Click();
    void cmdEnd_Click();

signals:
    // A year was opened: AnnoRiferimento and its setting hold it; the main window shows it.
    void ArchivioAperto();

private:
    void Form_Load();
    void CaricaArchivi();

    QComboBox *cmbArchivi;
    QPushButton *cmdAzioni;
    QPushButton *cmdEnd;
};
