#pragma once
// The view of a ModelloTabellaDati: sets its columns up from the model's description (widths in
// twips, widened for a longer text; hidden columns, display formats, the button of a column of
// alternating values), writes a changed row when the current row moves away from it, and shows
// every refusal and database error. Canc clears the current cell; it deletes a row only when the
// whole row is selected, by a click on its record selector. A cell's open editor is read before any
// action (LetturaPrimaDelleAzioni): a value its column refuses stops the action, the editor staying
// open on it.
#include <QTableView>

namespace ui {

class ModelloTabellaDati;

class GrigliaDati : public QTableView
{
    Q_OBJECT
public:
    explicit GrigliaDati(QWidget *genitore = nullptr);

    void impostaModello(ModelloTabellaDati *modello);
    ModelloTabellaDati *modello() const { return m_modello; }

    // Takes the cell being edited and writes every pending row. After a failure the error has been
    // shown, the rows stay pending and the result is false; a value the cell refuses stays in its
    // open editor.
    bool salvaModifiche();
    // Deletes the current row, unless it may not be deleted (the reason is shown).
    void eliminaRigaCorrente();
    // Steps the current row's cell of alternating values (the grid's only such column).
    void alternaRigaCorrente(int colonna);
    // The width that shows every column as wide as it is now, with the record selectors and the
    // vertical scroll bar.
    int larghezzaColonne() const;

    using QTableView::edit;

protected:
    bool edit(const QModelIndex &indice, EditTrigger come, QEvent *evento) override;
    bool eventFilter(QObject *oggetto, QEvent *evento) override;
    void commitData(QWidget *editor) override;
    void keyPressEvent(QKeyEvent *evento) override;
    void keyboardSearch(const QString &) override {} // typing never moves to another row
    void currentChanged(const QModelIndex &attuale, const QModelIndex &precedente) override;

private:
    void selezionaRiga(int riga);
    // The open editor's text given to its cell: false when the cell refused it (the user told why).
    bool prendiModifica(QWidget *editor);
    // The open editor taken and closed: false, and left open, when its cell refused the text.
    bool chiudiModifica();
    void scriviRigaLasciata(const QPersistentModelIndex &lasciata);
    void mostraErrore(int numero, const QString &descrizione);

    ModelloTabellaDati *m_modello = nullptr;
    bool m_valoreRifiutato = false; // by the model since prendiModifica began
};

} // namespace ui
