#pragma once
#include <QIcon>
#include <QPixmap>

// The program's own pictures, drawn rather than stored: the splash and the main window's background.
namespace ImmaginiProgramma {
QPixmap splash();
QPixmap sfondo(const QSize &dimensione);
// The program's icon, shown by every window and the desktop's task list.
QIcon icona();
} // namespace ImmaginiProgramma
