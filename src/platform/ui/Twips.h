#pragma once
// Window, column and cell sizes are given in twips (1440 to the inch); the screen's logical DPI
// turns them into pixels, so a layout keeps its proportions on any screen.
#include <QSize>

namespace ui {

inline constexpr int TwipPerPollice = 1440;

// Horizontal sizes (widths, left offsets).
int twipInPixelX(int twips);
int pixelInTwipX(int pixel);
// Vertical sizes (heights, top offsets).
int twipInPixelY(int twips);
int pixelInTwipY(int pixel);
// A width and a height in twips as a size in pixels.
QSize dimensioneTwip(int larghezza, int altezza);

} // namespace ui
