#pragma once
// What the backup and the restore window share: they open at the top left of the main window's
// area, Esc closes them, and while their operation runs they keep painting but handle nothing else
// (Esc, their close, any other input or call wait), so that nothing starts under the operation.
#include <QList>
#include <QWidget>
#include <functional>

class FinestraOperazione : public QWidget
{
    Q_OBJECT
public:
    explicit FinestraOperazione(QWidget *genitore = nullptr);

    bool inCorso() const { return m_inCorso; }

protected:
    // Runs `operazione` as the window's one running operation, with `controlli` disabled meanwhile.
    void esegui(const QList<QWidget *> &controlli, const std::function<void()> &operazione);
    // Paints the window as it is now. Nothing else is handled while the operation runs: neither the
    // user's input nor a call posted meanwhile (an assistive tool's press, another window's queued
    // work, a timer), which would act in the middle of it on the same connection. They come once
    // it has ended.
    void lasciaDipingere();

    void showEvent(QShowEvent *evento) override;
    void closeEvent(QCloseEvent *evento) override;
    void keyPressEvent(QKeyEvent *evento) override;
    bool eventFilter(QObject *oggetto, QEvent *evento) override;

private:
    void Form_KeyDown(int tasto);

    bool m_inCorso = false;
    bool m_posizionata = false;
};
