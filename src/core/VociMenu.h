#pragma once
// One entry of the main window's menu tree and what it opens. The tree itself is the program's
// (app/MenuPrincipale.h): the one place that knows every window.
#include "platform/ui/AperturaFinestre.h"

#include <QList>
#include <QString>
#include <functional>

class QWidget;

namespace MenuPrincipale {

enum class Tipo { Menu, Voce, Separatore };

enum class Azione {
    Nessuna,    // hidden entries that do nothing
    Finestra,   // opens `finestra` the way `modo` says
    Routine,    // runs `routine` (a report preview, the compaction)
    Principale, // the main window's own handler does all the work
};

struct Voce {
    QString nome;  // objectName of the action (and of the submenu)
    QString testo; // caption, "&" before the access key
    QString menu;  // the submenu it is in; empty for the menu bar
    Tipo tipo = Tipo::Voce;
    bool nascosta = false;
    Azione azione = Azione::Nessuna;
    ui::ModoApertura modo = ui::ModoApertura::Modale;
    ui::Fabbrica finestra;
    std::function<void(QWidget *principale)> routine;

    // Whether the entry can do its work in this build.
    bool disponibile() const;
};

} // namespace MenuPrincipale
