#pragma once
// "Visualizza - Modifica Comune": finds a municipality, shows it and rewrites it. Opened by the new
// customer card's "Cerca" it is also the municipality picker, whose "Inserisce" copies the shown
// town, province and postcode into that card.
#include <QWidget>
#include <array>

class QComboBox;
class QKeyEvent;
class QLineEdit;
class QPushButton;

class frmVariazioneComune : public QWidget
{
    Q_OBJECT
public:
    explicit frmVariazioneComune(QWidget *genitore = nullptr);

    // Picker mode, kept while the window stays open: "&Aggiorna" and "&Nuovo" hidden, "Inserisce" shown.
    void ImpostaSelezioneComune();

    // The shown municipality's key: -3 at opening, then every search's result (-1, -2 included).
    qint32 IDComuneCorrente() const { return m_idComuneCorrente; }

    // 0 "&Aggiorna", 1 "&Esci", 2 "&Nuovo".
    void cmdComune_Click(int Index);
    // "Inserisce".
    void Command1_Click();
    void CercaComuneEsistente();

protected:
    void keyPressEvent(QKeyEvent *evento) override;
    bool eventFilter(QObject *oggetto, QEvent *evento) override;

private:
    void Form_Load();
    void VariazioneComuneEsistente();

    QLineEdit *txtCercaComune;
    std::array<QLineEdit *, 3> txtComune{};
    std::array<QPushButton *, 3> cmdComune{};
    QComboBox *cboCampoDiRicerca;
    QPushButton *Command1;
    qint32 m_idComuneCorrente = -3;
};
