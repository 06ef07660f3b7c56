/*
 * Declares the dialog that names the ten price lists, with its ten fields and its two buttons.
 */
#pragma once
#include <QDialog>
#include <array>

class QLineEdit;
class QPushButton;

// Renames the ten price lists.
class frmDescrizioneListini : public QDialog
{
    Q_OBJECT
public:
    explicit frmDescrizioneListini(QWidget *genitore = nullptr);

    void Command1_Click(int indice);

private:
    void Form_Load();
    void CaricaDescrizioniListini();
    void SalvaDescrizioniListini();

    // Text1[i] holds list i+1; the constructor fills all ten slots.
    std::array<QLineEdit *, 10> Text1{};
    std::array<QPushButton *, 2> Command1{};
};
