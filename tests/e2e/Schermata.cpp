// Saves what the X server shows as a PNG file: the end-to-end test leaves it beside its report
// when a step fails, so that the moment can be seen.
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>

#include <cstdio>

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <file.png>\n", argv[0]);
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "xcb"); // the real display, whatever the test command set
    QGuiApplication applicazione(argc, argv);
    QScreen *schermo = QGuiApplication::primaryScreen();
    if (!schermo || !schermo->grabWindow(0).save(QString::fromLocal8Bit(argv[1]), "PNG")) {
        std::fprintf(stderr, "%s: the screen could not be saved to %s\n", argv[0], argv[1]);
        return 1;
    }
    return 0;
}
