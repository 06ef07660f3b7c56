#pragma once
// What the backup and the restore window share: they open at the top left of the main window's
// area, Esc closes them, and while their operation runs they keep painting but refuse Esc, their
// close and any other input, so that no second operation can start under the first.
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
    // Lets the window paint; the user's input waits until the operation has ended.
    static void lasciaDipingere();

    void showEvent(QShowEvent *evento) override;
    void closeEvent(QCloseEvent *evento) override;
    void keyPressEvent(QKeyEvent *evento) override;
    bool eventFilter(QObject *oggetto, QEvent *evento) override;

private:
    void Form_KeyDown(int tasto);

    bool m_inCorso = false;
    bool m_posizionata = false;
};
