#pragma once
#include "core/VociMenu.h"

#include <QMainWindow>

class QAction;
class QLabel;
class QMdiArea;
class QTimer;

// The main window: the menu tree, child windows in its MDI area, and the six-panel status bar
// (working year, time, date, Num Lock, Insert, Scroll Lock).
class frmMain : public QMainWindow
{
    Q_OBJECT
public:
    // `voci`: the menu tree with what each entry opens (the program's own unless a test gives another).
    explicit frmMain(const QList<MenuPrincipale::Voce> &voci, QWidget *genitore = nullptr);
    ~frmMain() override;

    void impostaPannelloAnno(const QString &testo);
    QString pannelloAnno() const;
    // Caption and first panel from the working year in use.
    void AggiornaAnno();
    QMdiArea *areaFinestre() const { return m_area; }

    // True when no window but this one is open.
    bool SoloMascheraPrincipale() const;

    void mnuApriArchivio_Click();
    void mnuCompattaArchivio_Click();
    void mnuPercorsoArchivio_Click();
    void mnuBackup_Click();
    void mnuScadenzario_Click();
    void mnuEsci_Click();
    // An entry that only opens its window or runs its routine.
    void ApriVoce(const QString &nome);

protected:
    bool event(QEvent *evento) override;
    void closeEvent(QCloseEvent *evento) override;
    bool eventFilter(QObject *oggetto, QEvent *evento) override;

private:
    void MDIForm_Load();
    void MDIForm_Activate();
    void MDIForm_DblClick();
    bool MDIForm_QueryUnload();

    void CreaMenu();
    void CreaBarraStato();
    void AggiornaOraData();
    void AggiornaIndicatori();
    const MenuPrincipale::Voce *voce(const QString &nome) const;
    bool ControllaSoloPrincipale(const QString &messaggio);
    void RifiutaConAltreAperte(const QString &messaggio, const QString &titolo);
    void MostraScadenze(QWidget *finestra);
    void ControllaScadenze();
    // Queues the due-date alarm once the window is both activated and painted.
    void AccodaAllarme();

    QList<MenuPrincipale::Voce> m_voci;
    QMdiArea *m_area;
    QLabel *m_pannelli[6] = {};
    QTimer *m_orologio;
    bool m_richiestaAllarme = false;
    bool m_attivata = false;
    bool m_dipinta = false;
};
