#pragma once
// The view of a ModelloTabellaDati: sets its columns up from the model's description (widths in
// twips, widened for a longer text; hidden columns, display formats, the button of a column of
// alternating values), writes a changed row when the current row moves away from it, and shows
// every refusal and database error. Canc clears the current cell; it deletes a row only when the
// whole row is selected, by a click on its record selector.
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
    // shown, the rows stay pending and the result is false.
    bool salvaModifiche();
    // Deletes the current row, unless it may not be deleted (the reason is shown).
    void eliminaRigaCorrente();
    // Steps the current row's cell of alternating values (the grid's only such column).
    void alternaRigaCorrente(int colonna);
    // The width that shows every column as wide as it is now, with the record selectors and the
    // vertical scroll bar.
    int larghezzaColonne() const;

protected:
    void keyPressEvent(QKeyEvent *evento) override;
    void keyboardSearch(const QString &) override {} // typing never moves to another row
    void currentChanged(const QModelIndex &attuale, const QModelIndex &precedente) override;

private:
    void selezionaRiga(int riga);
    void chiudiModifica();
    void scriviRigaLasciata(const QPersistentModelIndex &lasciata);
    void mostraErrore(int numero, const QString &descrizione);

    ModelloTabellaDati *m_modello = nullptr;
};

} // namespace ui
