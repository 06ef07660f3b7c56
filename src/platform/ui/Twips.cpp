/*
 * Converts between twips and pixels on each axis using the primary screen's logical DPI. It falls
 * back to 96 when there is no screen or the screen reports no positive value. Each public function
 * is one rounded conversion.
 */
#include "platform/ui/Twips.h"

#include <QGuiApplication>
#include <QScreen>
#include <QtMath>

namespace ui {

namespace {

// Without a screen (a program that never shows a window) the usual 96 DPI.
constexpr double DpiPredefiniti = 96.0;

double dpi(Qt::Orientation direzione)
{
    const QScreen *schermo = QGuiApplication::primaryScreen();
    if (!schermo)
        return DpiPredefiniti;
    const double valore = direzione == Qt::Horizontal ? schermo->logicalDotsPerInchX() : schermo->logicalDotsPerInchY();
    // A zero DPI would make inTwip divide by zero.
    return valore > 0 ? valore : DpiPredefiniti;
}

int inPixel(int twips, Qt::Orientation direzione)
{
    // Example at 96 DPI: 1440 twips give 96 pixels, and 15 twips give exactly 1.
    return qRound(twips * dpi(direzione) / TwipPerPollice);
}

int inTwip(int pixel, Qt::Orientation direzione)
{
    // At 96 DPI one pixel is 15 twips, so a round trip of a pixel count gives it back unchanged.
    return qRound(pixel * TwipPerPollice / dpi(direzione));
}

} // namespace

int twipInPixelX(int twips) { return inPixel(twips, Qt::Horizontal); }
int pixelInTwipX(int pixel) { return inTwip(pixel, Qt::Horizontal); }
int twipInPixelY(int twips) { return inPixel(twips, Qt::Vertical); }
int pixelInTwipY(int pixel) { return inTwip(pixel, Qt::Vertical); }

QSize dimensioneTwip(int larghezza, int altezza)
{
    return {twipInPixelX(larghezza), twipInPixelY(altezza)};
}

} // namespace ui
