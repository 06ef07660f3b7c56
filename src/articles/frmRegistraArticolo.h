#pragma once
// The new-article card: the article and its ten prices stored in one transaction, then closed or
// emptied for the next article.
#include <QWidget>

class QPushButton;
class SchedaArticolo;

class frmRegistraArticolo : public QWidget
{
    Q_OBJECT
public:
    explicit frmRegistraArticolo(QWidget *genitore = nullptr);

    // 0 "&Registra", 1 "&Annulla", 2 "Ricerca...".
    void cmdArticolo_Click(int indice);

    SchedaArticolo *scheda() const { return m_scheda; }

protected:
    void keyPressEvent(QKeyEvent *evento) override;

private:
    void Form_Load();
    void RegistraNuovoArticolo();

    SchedaArticolo *m_scheda;
    QPushButton *cmdArticolo_0;
    QPushButton *cmdArticolo_1;
    QPushButton *cmdArticolo_2;
};
