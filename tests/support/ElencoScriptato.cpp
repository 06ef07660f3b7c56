#include "ElencoScriptato.h"

#include "ComandiFinestra.h"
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
    auto *finestra = qobject_cast<FinestraSelezione *>(QApplication::activeModalWidget());
    if (!finestra || !finestra->isVisible())
        return;
    m_timer->stop();
    mostrato = true;
    titolo = finestra->windowTitle();
    auto *lista = finestra->findChild<QTableView *>(QStringLiteral("lwSelect"));
    const QAbstractItemModel *modello = lista->model();
    for (int c = 0; c < modello->columnCount(); ++c)
        intestazioni.append(modello->headerData(c, Qt::Horizontal).toString());
    for (int r = 0; r < modello->rowCount(); ++r) {
        QStringList testi;
        for (int c = 0; c < modello->columnCount(); ++c)
            testi.append(modello->index(r, c).data().toString());
        righe.append(testi.join(QLatin1Char('|')));
    }
    const QModelIndexList selezionate = lista->selectionModel()->selectedRows();
    rigaEvidenziata = selezionate.isEmpty() ? -1 : selezionate.first().row();
    testiTagliati = testsupport::testiTagliati(finestra);

    auto clic = [&] { clicSullaRiga(lista, m_riga); };
    auto *ok = finestra->findChild<QPushButton *>(QStringLiteral("Command1_0"));
    auto *annulla = finestra->findChild<QPushButton *>(QStringLiteral("Command1_1"));
    switch (m_azione) {
    case Azione::Ok:
        ok->click();
        break;
    case Azione::Annulla:
        annulla->click();
        break;
    case Azione::Esc:
        QTest::keyClick(finestra, Qt::Key_Escape);
        break;
    case Azione::ClicEOk:
        clic();
        ok->click();
        break;
    case Azione::ClicEAnnulla:
        clic();
        annulla->click();
        break;
    case Azione::ClicEChiudi:
        clic();
        finestra->close();
        break;
    case Azione::Chiudi:
        finestra->close();
        break;
    case Azione::DoppioClic: {
        clic(); // as the system delivers it: the first click, then the double click
        QTest::mouseDClick(lista->viewport(), Qt::LeftButton, {}, lista->visualRect(modello->index(m_riga, 0)).center());
        break;
    }
    }
}

} // namespace testsupport
