#pragma once
#include <QPixmap>

// The program's own pictures, drawn rather than stored: the splash and the main window's background.
namespace ImmaginiProgramma {
QPixmap splash();
QPixmap sfondo(const QSize &dimensione);
} // namespace ImmaginiProgramma
