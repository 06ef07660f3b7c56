#pragma once
#include <QDialog>
#include <QTimer>

// The window shown for one second at start-up; a double click closes it at once.
class frmSplash : public QDialog
{
    Q_OBJECT
public:
    explicit frmSplash(QWidget *genitore = nullptr);

protected:
    void mouseDoubleClickEvent(QMouseEvent *evento) override;

private:
    void Timer1_Timer();
    QTimer *Timer1;
};
