/*
 * Times a report's modeless preview from the call that shows it up to the first pagineDipinte
 * signal of its page view, then closes the window. anteprimaVuota times the same preview with the
 * layout reset and no data.
 */
#include "support/PrimaPagina.h"

#include "platform/report/FinestraAnteprima.h"
#include "platform/report/Report.h"
#include "platform/report/VistaPagine.h"
#include "support/DisegnoNudo.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

namespace misure {

double primaPagina(const QString &layout, const std::function<void()> &mostra, DisegnoNudo *disegno)
{
    QElapsedTimer orologio;
    orologio.start();
    mostra();
    report::FinestraAnteprima *finestra = report::layout(layout).finestraAnteprima();
    // When `mostra` left no preview window, -1 is returned without waiting.
    if (!finestra)
        return -1;
    double dipinta = -1;
    QEventLoop attesa;
    const auto collegamento = QObject::connect(finestra->vista(), &report::VistaPagine::pagineDipinte, &attesa, [&] {
        // Only the first signal sets the time; any later one just quits again.
        if (dipinta < 0)
            dipinta = double(orologio.nsecsElapsed()) / 1e6;
        attesa.quit();
    });
    // With no paint within 10 s, this timer ends the wait and `dipinta` stays -1.
    QTimer::singleShot(10000, &attesa, &QEventLoop::quit);
    attesa.exec();
    // The connection captures locals by reference, so it is cut before they go.
    QObject::disconnect(collegamento);
    if (disegno && !disegno->raccolto() && dipinta >= 0)
        disegno->raccogliAnteprima(*finestra);
    finestra->close();
    // Lets the close take effect before the next measure starts.
    QCoreApplication::processEvents();
    return dipinta;
}

double anteprimaVuota(const QString &layout)
{
    return primaPagina(layout, [&] {
        report::Report &stampa = report::layout(layout);
        stampa.ripristinaLayout();
        stampa.impostaDati({});
        stampa.mostraAnteprima(false);
    });
}

} // namespace misure
