#pragma once
// A document line's description edited in a larger box. The caller sets ControlloChiamante to its
// description box and shows the window modally; "&Ok", Enter and Esc copy the text back, the
// close box does not. Ctrl+Enter starts a new line.
#include <QDialog>
#include <QPointer>

class QPlainTextEdit;
class QPushButton;

class frmZoomDescrizione : public QDialog
{
    Q_OBJECT
public:
    explicit frmZoomDescrizione(QWidget *genitore = nullptr);

    // The box whose text is edited (a line box, a multi-line box or any widget with a "text"
    // property). Its text is read when the window is shown.
    void setControlloChiamante(QWidget *ctl) { m_chiamante = ctl; }

    void cmdOk_Click();

protected:
    void showEvent(QShowEvent *evento) override;
    void keyPressEvent(QKeyEvent *evento) override;
    bool eventFilter(QObject *oggetto, QEvent *evento) override;

private:
    void Form_Load();

    QPlainTextEdit *Text1;
    QPushButton *cmdOk;
    QPointer<QWidget> m_chiamante;
    bool m_caricato = false;
};
