#pragma once
// "Emissione documento": the first step of every new document. Five choices open the entry window
// for a kind; the three conversions open the windows of the conversion subsystem, and stay
// disabled until it exists.
#include <QWidget>
#include <array>

class QKeyEvent;
class QPushButton;
class QRadioButton;

class frmSelezioneDocumento : public QWidget
{
    Q_OBJECT
public:
    explicit frmSelezioneDocumento(QWidget *genitore = nullptr);

    static constexpr int NumeroOpzioni = 8;

    // 0 "&Annulla", 1 "&Ok".
    void cmdAzioni_Click(int Index);
    void optTipoDocumento_Click(int Index);

protected:
    void keyPressEvent(QKeyEvent *evento) override;

private:
    void Form_Load();
    void ApriDocumento();

    std::array<QRadioButton *, NumeroOpzioni> optTipoDocumento{};
    std::array<QPushButton *, 2> cmdAzioni{};
    int TipoSelezionato = 0;
};
