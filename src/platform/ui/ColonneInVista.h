#pragma once
// The columns of a browser's list fitted to the texts in sight. Each column is as wide as its own
// width, wider when its heading or a text of the rows in sight needs more; only then is the room
// left over given out, all of it to the list's elastic column (the names), which is also the first
// to give room back when the list is narrower than its columns (a vertical scroll bar came, wider
// texts were read after the window opened): below its own width too, down to its heading. Its
// names are cut only once the other columns have given back the room they hold beyond their
// heading and widest text in sight; a column is never pushed out of sight. A column grows as wider texts scroll
// into sight, and is measured afresh when the rows are read again or the list's font or style
// changes.
// Only the rows in sight are measured (before the list is shown, as many as its screen can show),
// so a list of thousands of rows is fitted as quickly as a short one.
#include <QObject>
#include <QString>

#include <functional>
#include <utility>
#include <vector>

class QAbstractItemView;

namespace ui {

class VistaElenco;

class ColonneInVista : public QObject
{
public:
    // `propria(c)`: column c's own width in pixels; `elastica()`: the column that takes the room
    // left over, -1 for none (the room then stays empty right of the last column).
    ColonneInVista(VistaElenco *vista, std::function<int(int)> propria, std::function<int()> elastica);

    // The columns' widths side by side before any room left over is given out.
    int larghezzaNaturale() const;

protected:
    bool eventFilter(QObject *oggetto, QEvent *evento) override;

private:
    // The widths the texts in sight need; `daCapo` forgets what was measured for the rows before.
    void misura(bool daCapo);
    // The columns at their widths, the room left over (or missing) to the elastic column.
    void distribuisci();
    void aggiorna(bool daCapo);

    VistaElenco *m_vista;
    std::function<int(int)> m_propria;
    std::function<int()> m_elastica;
    std::vector<int> m_minime;   // own width or heading, whichever is wider
    std::vector<std::pair<QString, int>> m_intestazioni; // each heading with its width, measured once
    std::vector<int> m_testi;    // the heading, or the widest text in sight so far
    std::vector<int> m_naturali; // the least, or the widest text in sight so far
};

// How many rows of height `altezzaRiga` the view can show at once: as many as its viewport holds
// once it is shown, before then as many as its screen could hold.
int righeInVista(const QAbstractItemView *vista, int altezzaRiga);

} // namespace ui
