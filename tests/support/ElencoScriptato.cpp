/*
 * Polls every 5 ms for a visible modal FinestraSelezione and, on finding one, stops polling,
 * copies its title, headers, rows, selected row and cut-off texts into the public fields, then
 * performs the scripted action. The timer starts in the constructor and fires from inside the pick
 * list's modal loop, so the object has to exist before the code that opens the list runs.
 */
#include "ElencoScriptato.h"

#include "ComandiFinestra.h"
#include "GestiUtente.h"
#include "core/FinestraSelezione.h"
#include "support/TestiTagliati.h"

#include <QApplication>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QTableView>

namespace testsupport {

ElencoScriptato::ElencoScriptato(Azione azione, int riga) : m_azione(azione), m_riga(riga), m_timer(new QTimer(this))
{
    m_timer->setInterval(5);
    connect(m_timer, &QTimer::timeout, this, &ElencoScriptato::cerca);
    m_timer->start();
}

void ElencoScriptato::cerca()
{
    // Returns quietly on each tick until the pick list is the active modal widget and visible.
    auto *finestra = qobject_cast<FinestraSelezione *>(QApplication::activeModalWidget());
    if (!finestra || !finestra->isVisible())
        return;
    // Stopped before anything else, so the capture and the action happen once even if the action
    // processes events.
    m_timer->stop();
    mostrato = true;
    titolo = finestra->windowTitle();
    auto *lista = finestra->findChild<QTableView *>(QStringLiteral("lwSelect"));
    const QAbstractItemModel *modello = lista->model();
    for (int c = 0; c < modello->columnCount(); ++c)
        intestazioni.append(modello->headerData(c, Qt::Horizontal).toString());
    // Every cell goes through its display text, so each entry of righe has as many "|"-separated
    // parts as the model has columns.
    for (int r = 0; r < modello->rowCount(); ++r) {
        QStringList testi;
        for (int c = 0; c < modello->columnCount(); ++c)
            testi.append(modello->index(r, c).data().toString());
        righe.append(testi.join(QLatin1Char('|')));
    }
    const QModelIndexList selezionate = lista->selectionModel()->selectedRows();
    // -1 when no row is selected; otherwise the first selected row.
    rigaEvidenziata = selezionate.isEmpty() ? -1 : selezionate.first().row();
    testiTagliati = testsupport::testiTagliati(finestra);

    // Clicking row m_riga first makes the later Ok, Annulla, close or double click act on that
    // row.
    auto clicSullaScelta = [&] { clicSullaRiga(lista, m_riga); };
    auto *ok = finestra->findChild<QPushButton *>(QStringLiteral("Command1_0"));
    auto *annulla = finestra->findChild<QPushButton *>(QStringLiteral("Command1_1"));
    switch (m_azione) {
    case Azione::Ok:
        clic(ok);
        break;
    case Azione::Annulla:
        clic(annulla);
        break;
    case Azione::Esc:
        premi(Qt::Key_Escape, tastieraSu(finestra));
        break;
    case Azione::ClicEOk:
        clicSullaScelta();
        clic(ok);
        break;
    case Azione::ClicEAnnulla:
        clicSullaScelta();
        clic(annulla);
        break;
    case Azione::ClicEChiudi:
        clicSullaScelta();
        chiudiDalGestore(finestra);
        break;
    case Azione::Chiudi:
        chiudiDalGestore(finestra);
        break;
    case Azione::DoppioClic: {
        clicSullaScelta(); // as the system delivers it: the first click, then the double click
        doppioClic(lista->viewport(), lista->visualRect(modello->index(m_riga, 0)).center());
        break;
    }
    }
}

} // namespace testsupport
