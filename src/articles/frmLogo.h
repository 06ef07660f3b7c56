#pragma once
#include <QDialog>

class QCheckBox;
class QFrame;
class QImage;
class QLabel;
class QPushButton;

// Shows, replaces and deletes the logo of the printed documents, and keeps the shadow option.
class frmLogo : public QDialog
{
    Q_OBJECT
public:
    explicit frmLogo(QWidget *genitore = nullptr);

    void chkBordo_Click();
    void cmdSfoglia_Click();
    void cmdDelete_Click();
    void cmdOk_Click();

    bool Modificato() const { return m_modificato; }
    // The picture on screen ("" when none is).
    const QString &LogoVisualizzato() const { return m_logoVisualizzato; }

    void done(int risultato) override;

protected:
    void resizeEvent(QResizeEvent *evento) override;

private:
    void Form_Load();
    // The stored logo; one that cannot be read is said once and not shown.
    void MostraLogoSalvato();
    // A chosen file; false, after saying why, when it is not a readable picture.
    bool VisualizzaLogo(const QString &percorso);
    void MostraImmagine(const QString &percorso, const QImage &immagine);
    void CentraLogo();
    void SalvaLogo();

    QFrame *picMain;
    QLabel *picLogo;
    QLabel *lblMessaggio;
    QFrame *picShadow;
    QCheckBox *chkBordo;
    QPushButton *cmdSfoglia;
    QPushButton *cmdDelete;
    QPushButton *cmdOk;

    bool m_modificato = false;
    QString m_nuovoLogo;
    QString m_logoVisualizzato;
    // A stored logo file is there but is no picture: it can still be deleted.
    bool m_logoIlleggibile = false;
};
