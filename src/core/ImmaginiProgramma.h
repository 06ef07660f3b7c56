#pragma once
#include <QFont>
#include <QIcon>
#include <QLinearGradient>
#include <QPixmap>
#include <QRect>

#include <optional>

class QPainter;
class QRegion;

// The program's own pictures, drawn rather than stored: the splash and the main window's background.
namespace ImmaginiProgramma {
QPixmap splash();
// The program's icon, shown by every window and the desktop's task list.
QIcon icona();

// The picture behind the main window's windows, for one size of its area: a gradient over the
// whole area with the program's mark across its middle. Laid out once for the size and painted
// straight where the area is exposed, with no copy of its own to fill first.
class Sfondo
{
public:
    explicit Sfondo(const QSize &dimensione);

    QSize dimensione() const { return m_area.size(); }
    // The picture where `esposta` lies; the painter starts in the area's coordinates.
    void disegna(QPainter &p, const QRegion &esposta);

private:
    QRect m_area;
    QLinearGradient m_sfumatura;
    int m_corpo;
    // Where the mark's letters fall, worked out the first time a part of the area is exposed
    // without all of it: a window moved over the gradient alone does not draw them again.
    std::optional<QRect> m_marchio;
};
} // namespace ImmaginiProgramma
