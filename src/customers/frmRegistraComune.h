#pragma once
// "Inserimento Comuni": appends municipalities one at a time.
#include <QWidget>
#include <array>

class QLineEdit;
class QPushButton;

class frmRegistraComune : public QWidget
{
    Q_OBJECT
public:
    explicit frmRegistraComune(QWidget *genitore = nullptr);

    // 0 "&Registra", 1 "Esci", 2 "Ricerca ...".
    void cmdComune_Click(int Index);

private:
    void Form_Load();
    void RegistraNuovoComune();

    std::array<QLineEdit *, 3> txtComune{};
    std::array<QPushButton *, 3> cmdComune{};
};
