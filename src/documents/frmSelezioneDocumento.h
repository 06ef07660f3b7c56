#pragma once
// "Emissione documento": the first step of every new document. Five choices open the entry window
// for a kind; the three conversions open the windows the program plugs in for them, over the
// chooser, which stays open behind them. A conversion with nothing plugged in cannot be chosen.
#include <QWidget>
#include <array>
#include <functional>

class QKeyEvent;
class QPushButton;
class QRadioButton;

class frmSelezioneDocumento : public QWidget
{
    Q_OBJECT
public:
    explicit frmSelezioneDocumento(QWidget *genitore = nullptr);

    static constexpr int NumeroOpzioni = 8;
    // The conversions' options.
    static constexpr int OpzioneFatturaDaDDT = 1;
    static constexpr int OpzioneFatturaDaProforma = 6;
    static constexpr int OpzioneDDTDaProforma = 7;

    // Plugs in (or, with an empty function, takes away) what a conversion option opens; it gets
    // the chooser as the window to open over. Choosers opened afterwards offer it.
    using ApriConversione = std::function<void(QWidget *scelta)>;
    static void ImpostaConversione(int opzione, ApriConversione apri);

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
