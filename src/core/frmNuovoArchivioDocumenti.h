#pragma once
#include <QDialog>
#include <optional>

class QLineEdit;
class QPushButton;
namespace ui {
class FrecceSpinner;
}

// Adds a working year to Archivi. Opened by start-up when no year exists (ArchivioVuoto true):
// then refusing ends the program.
class frmNuovoArchivioDocumenti : public QDialog
{
    Q_OBJECT
public:
    explicit frmNuovoArchivioDocumenti(QWidget *genitore = nullptr);

    bool ArchivioVuoto() const { return m_archivioVuoto; }
    void setArchivioVuoto(bool vuoto) { m_archivioVuoto = vuoto; }
    // True once the user refused the first year: the caller ends the program.
    bool ProgrammaTerminato() const { return m_terminato; }
    // The year "&Crea" added; none before, or when the window was cancelled.
    std::optional<int> AnnoCreato() const { return m_annoCreato; }

    void cmdNuovoArchivio_Click(int indice);
    void upCont_Change(int passi);

protected:
    void closeEvent(QCloseEvent *evento) override;
    void reject() override;

private:
    void Form_Load();
    void CreaArchivio();
    void Annulla();

    QLineEdit *txtNuovoArchivio;
    ui::FrecceSpinner *upCont;
    QPushButton *cmdNuovoArchivio_0;
    QPushButton *cmdNuovoArchivio_1;
    bool m_archivioVuoto = false;
    bool m_terminato = false;
    std::optional<int> m_annoCreato;
    bool m_chiusuraGestita = false;
};
