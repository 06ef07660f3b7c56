#pragma once
#include <QMainWindow>

class QLabel;
class QMdiArea;

// The main window: child windows live in its MDI area; the first status panel names the working year.
class frmMain : public QMainWindow
{
    Q_OBJECT
public:
    explicit frmMain(QWidget *genitore = nullptr);

    void impostaPannelloAnno(const QString &testo);
    QString pannelloAnno() const;
    QMdiArea *areaFinestre() const { return m_area; }

protected:
    void closeEvent(QCloseEvent *evento) override;

private:
    QMdiArea *m_area;
    QLabel *m_pannelloAnno;
};
