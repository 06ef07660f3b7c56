/*
 * Starts the program: it refuses to run without a graphical display, then builds the application,
 * installs the real dialog service and start-up windows, and enters the event loop only when
 * start-up does not end the program.
 */
#include "app/FinestreAvvioReali.h"
#include "app/PreparaApplicazione.h"
#include "core/Avvio.h"
#include "platform/MemoriaProcesso.h"
#include "platform/ui/QtDialogService.h"
#include "platform/ui/QuorvelApplication.h"

#include <cstdio>

int main(int argc, char **argv)
{
    const bool graficaDisponibile = !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ||
                                    !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
    // Exit code 2 means no display; exit code 1 means start-up ended the program.
    if (!graficaDisponibile) {
        std::fputs("quorvel: no graphical display (DISPLAY is not set); start it from a desktop session.\n", stderr);
        return 2;
    }
    memoria::TrattieniMemoriaLiberata();
    ui::QuorvelApplication app(argc, argv);
    PreparaApplicazione();
    ui::QtDialogService dialoghiReali;
    ui::impostaDialoghi(&dialoghiReali);
    FinestreAvvioReali finestre;
    if (modMain::Main(finestre) == modMain::EsitoAvvio::Terminato)
        return 1;
    return app.exec();
}
