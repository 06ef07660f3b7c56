#pragma once
// What the program's pick lists share: the list `lwSelect` over a ModelloElencoSelezione, "&Ok"
// (`Command1_0`, Enter) and "&Annulla" (`Command1_1`, Esc), and the rules of the choice:
// - opening sets the window's value and the caller's result to -2;
// - a click on a row makes that row's ID the value and the result at once;
// - a double click closes with the value (-2 when no row was ever clicked);
// - "&Ok" and Enter close with the value, or with the highlighted row when none was clicked
//   (-2 when nothing is highlighted);
// - "&Annulla" and Esc close with -2;
// - the window's close command leaves the result as it is (the last clicked row, or -2);
// - a click on a column heading sorts by that column's text, always ascending.
#include "platform/ui/ModelloElencoSelezione.h"

#include <QDialog>
#include <QList>

class QPushButton;
class QTableView;

namespace db {
class Query;
}

class FinestraSelezione : public QDialog
{
    Q_OBJECT
public:
    // `risultato`: the program-wide value the list reports its choice in.
    FinestraSelezione(qint32 &risultato, const QString &titolo, QWidget *genitore = nullptr);

    // A column as wide as `percentuale` of the list's own width, or as its widest text when that
    // needs more; the shares may add up to more than 100 (the list then scrolls sideways).
    void aggiungiColonna(const QString &intestazione, int percentuale);
    // A row: its key (ID and "x", see ModelloElencoSelezione::chiaveDaId) and its texts by column.
    void aggiungiRiga(const QString &chiave, const QStringList &testi);
    // The query's current row: the key from the ID in column `colonnaId`, the texts from the
    // columns `colonne` in order, a NULL shown as `testoNull`.
    void aggiungiRigaCorrente(const db::Query &query, int colonnaId, const QList<int> &colonne,
                              const QString &testoNull = {});
    // The same for every row the query has left.
    void aggiungiRighe(db::Query &query, int colonnaId, const QList<int> &colonne, const QString &testoNull = {});
    // Sorts by a column's text, ascending.
    void ordinaPer(int colonna);
    // Highlights the first row (after sorting); on a window not shown yet, as it shows.
    void evidenziaPrimaRiga();

    // The ID of the row last clicked, -2 while none was.
    qint32 valoreSelezionato() const { return m_valore; }
    // What the list reports to its caller (the program-wide value given at creation).
    qint32 risultato() const { return m_risultato; }
    ui::ModelloElencoSelezione *modello() const { return m_modello; }

    // 0 "&Ok", 1 "&Annulla".
    void Command1_Click(int indice);

    // A window kept hidden after a search for its caller's next one: its rows are dropped and it
    // no longer counts as an open window.
    void accantona();
    // Makes a kept window as a new one would be: no rows, no choice (-2), its own size, placed
    // over its caller, its columns as wide as their shares again.
    void ricomincia();

protected:
    QTableView *lwSelect;
    QPushButton *Command1_0;
    QPushButton *Command1_1;

    void keyPressEvent(QKeyEvent *evento) override;
    void showEvent(QShowEvent *evento) override;
    bool eventFilter(QObject *oggetto, QEvent *evento) override;

private:
    void Form_Load();
    void lwSelect_ItemClick(const QModelIndex &indice);
    void lwSelect_ColumnClick(int colonna);
    void lwSelect_DblClick();
    qint32 idRiga(int riga) const;
    void applicaLarghezze();
    void chiudi(int esito);

    qint32 &m_risultato;
    qint32 m_valore = -2;
    ui::ModelloElencoSelezione *m_modello;
    QList<int> m_percentuali;
    bool m_larghezzeApplicate = false;
    bool m_evidenziaAllaComparsa = false;
    QSize m_dimensioneIniziale; // as first shown, before the user could resize it
};
