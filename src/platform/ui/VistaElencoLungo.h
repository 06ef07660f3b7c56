#pragma once
// A list of many rows (the pick lists, up to a hundred thousand): looks and answers the keys as a
// VistaElenco does (whole rows, one selected at a time, rows of one height, Home and End to the
// first and last row, Left and Right scrolling sideways, Tab leaving it, Enter confirming the
// current row), but keeps no room per row. The tree view under a VistaElenco lays out every row
// in an index of its own, 40 bytes a row, and keeps that room once its rows are gone; a table over
// a hidden row header keeps 8, and lays out no row it does not paint.
#include "platform/ui/DipintoElenco.h"

#include <QTableView>

namespace ui {

class VistaElencoLungo : public QTableView
{
    Q_OBJECT
public:
    explicit VistaElencoLungo(QWidget *genitore = nullptr);

    void reset() override;

signals:
    // Enter on the current row.
    void rigaConfermata(const QModelIndex &riga);

protected:
    void rowsInserted(const QModelIndex &genitore, int primo, int ultimo) override;
    QModelIndex moveCursor(CursorAction azione, Qt::KeyboardModifiers modificatori) override;
    void keyPressEvent(QKeyEvent *evento) override;
    bool viewportEvent(QEvent *evento) override;
    void paintEvent(QPaintEvent *evento) override;
    void changeEvent(QEvent *evento) override;

private:
    bool dipingeDaSe() const;
    // The rows as high as the tree view makes them: the cells' own height, read from the first row.
    void adattaAltezzaRighe();

    DipintoElenco m_dipinto;
};

} // namespace ui
