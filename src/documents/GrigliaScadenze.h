#pragma once
// The schedule grid: the instalments of one document (or, in the schedule window, of many) with the
// buttons "&Aggiungi" and "&Elimina" below. The user ticks the paid flag in place and edits the other
// cells in editors laid over them, the cell following what is typed; when an editor closes, Salva
// tells the host which cell changed. The editors are the program's value boxes: the due date in a
// date box with its calendar, the date of payment (which may be empty) in a text date box, Avere and
// Dare in amount boxes (CasellaData, CasellaImporto); what is typed there is read as every such box
// reads it, refused with its message before an editor closes on it. The host lays the grid out,
// fills it and reads it back through the members below, which keep working while the grid is locked
// against the user.
//
// Rows are counted as the grid shows them: row 0 is the heading row, the instalments rows 1 and on.
#include "documents/data/ElencoScadenze.h"

#include <QWidget>
#include <array>
#include <optional>

class CasellaData;
class CasellaValore;
class QLineEdit;
class QPushButton;
class QTableView;

class GrigliaScadenze : public QWidget
{
    Q_OBJECT

public:
    explicit GrigliaScadenze(QWidget *genitore = nullptr);

    documenti::ElencoScadenze &elenco() { return *m_elenco; }
    const documenti::ElencoScadenze &elenco() const { return *m_elenco; }

    bool Modificato() const { return m_elenco->Modificato(); }
    void setModificato(bool modificato) { m_elenco->setModificato(modificato); }
    void CalcolaSaldo(int Riga) { m_elenco->CalcolaSaldo(Riga); }
    // The current cell's text (a heading when there is no instalment); written as TextMatrix writes.
    QString Text() const;
    void setText(const QString &testo);
    QVariant TextMatrix(int Row, int Col) const { return m_elenco->TextMatrix(Row, Col); }
    void setTextMatrix(int Row, int Col, const QVariant &valore) { m_elenco->setTextMatrix(Row, Col, valore); }
    Qt::Alignment ColAlignment(int Index) const { return m_elenco->ColAlignment(Index); }
    void setColAlignment(int Index, Qt::Alignment allineamento) { m_elenco->setColAlignment(Index, allineamento); }
    int Cols() const { return m_elenco->Cols(); }
    void setCols(int colonne) { m_elenco->setCols(colonne); }
    // In twips.
    int ColWidth(int Index) const { return m_elenco->ColWidth(Index); }
    void setColWidth(int Index, int twip) { m_elenco->setColWidth(Index, twip); }
    // A hidden column keeps its cells (TextMatrix reads them) but is not shown.
    void setColHidden(int Index, bool nascosta) { m_elenco->setColonnaNascosta(Index, nascosta); }
    // Replaces every instalment row at once (see ElencoScadenze::caricaRighe); the first becomes
    // the current row.
    void caricaRighe(const std::vector<documenti::ElencoScadenze::RigaCaricata> &righe);
    // The same with rows made on demand (see ElencoScadenze::FonteRighe).
    void caricaRighe(std::shared_ptr<const documenti::ElencoScadenze::FonteRighe> fonte);
    int Rows() const { return m_elenco->Rows(); }
    void setRows(int righe) { m_elenco->setRows(righe); }
    // The current cell; row 0 while there is no instalment.
    int Row() const;
    int Col() const;
    // Locked, the user can change nothing: both buttons are disabled and no editor opens.
    bool Locked() const { return m_bloccata; }
    void setLocked(bool bloccata);
    // Appends the row (see ElencoScadenze::AddItem) and makes it the current row, in the same column.
    void AddItem(const QString &Item, int Index = 0);
    // The grid's own text colour; written, the colour of every cell of the current row.
    QColor ForeColor() const;
    void setForeColor(const QColor &colore);
    void SetFocus();

    // Before the host reads the instalments: true when what the user typed in an open editor reads as
    // its value. Otherwise the editor stays open on the value it had, its tab brought forward and
    // with the keyboard, the message saying why, and false.
    bool CelleLeggibili();
    // Before the host stores the instalments: true when every instalment has a due date the program
    // stores. Otherwise the first that has none (one the payment mode put beyond them, or left
    // without) becomes the current cell, its tab brought forward, with the message saying why, and
    // false: stored without it, the document would lack an instalment.
    bool ScadenzeRegistrabili();

    // As wide as every shown column needs, so that a window holding the grid opens showing them.
    QSize sizeHint() const override;

signals:
    // The user added or changed the cell (Riga, Colonna): "&Aggiungi" with the new row and column 1,
    // a toggled flag with column 0, a closed editor with the row it was opened on and its column.
    void Salva(int Riga, int Colonna);
    // "&Elimina" confirmed on a row of a grid with the ID column, before the row goes.
    void Elimina(int IDScadenza);

protected:
    bool eventFilter(QObject *oggetto, QEvent *evento) override;

private:
    static constexpr int UltimaCasella = documenti::ElencoScadenze::ColDescrizione;

    void Command1_Click();
    void Command2_Click();
    // The instalment `riga` shown for correction, with `motivo`: false.
    bool fermaSullaScadenza(int riga, const QString &motivo);
    void Griglia_Click();
    void Griglia_DblClick();
    // True when the grid used the key.
    bool Griglia_KeyPress(const QKeyEvent &tasto);
    // Opens the editor of the current cell; `Testo` replaces the cell's text (the due date's too, typed
    // over it), nothing starts from the cell's text, all selected.
    void ModificaCella(const std::optional<QString> &Testo);
    void casella_Change(int Index);
    // True when the key was used.
    bool casella_KeyDown(int Index, const QKeyEvent &tasto);
    void DTPicker1_Change();
    // Closes the editor of the column, if open, what was typed read (in silence while the grid is
    // being locked), and raises Salva for the row it was opened on, unless what was typed was
    // refused (`letto` false: refused already).
    void chiudiEditore(int colonna, bool bloccando = false, bool letto = true);
    // The editor of the column as a value box (all but the description's).
    CasellaValore *casellaValore(int colonna) const;
    // What was typed in the column's editor read: false when it was refused (see CasellaValore::conferma).
    bool leggi(int colonna, bool tastieraDopo = false);
    // The focus back to the grid, the editor closed.
    void lasciaEditore(int colonna);

    QWidget *editore(int colonna) const;
    QRect rettangoloCella(int riga, int colonna) const;
    // Each open editor over its cell again, after the columns moved.
    void collocaEditori();
    void impostaCellaCorrente(int riga, int colonna);
    void assicuraCellaCorrente();
    void applicaVisibilita(int colonna);

    documenti::ElencoScadenze *m_elenco;
    QTableView *Griglia;
    QPushButton *Command1;
    QPushButton *Command2;
    std::array<QLineEdit *, UltimaCasella + 1> casella{};
    CasellaData *DTPicker1;
    // The row each editor was opened on, by column; 0 while it is closed.
    std::array<int, UltimaCasella + 1> m_rigaEditore{};
    bool m_bloccata = false;
    int m_colonnaCorrente = 0;
};
