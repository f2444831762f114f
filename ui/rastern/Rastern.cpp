// Build tool: draws the program's SVG pictures as PNG files of the sizes the
// program shows them in (and twice that for high-resolution screens), so
// that the program reads plain pictures at its start instead of loading an
// SVG renderer. Usage: spindora_rastern IN.svg OUT.png WIDTH HEIGHT
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <cstdio>

int main(int argc, char** argv) {
    if (argc != 5) {
        std::fputs("usage: spindora_rastern IN.svg OUT.png WIDTH HEIGHT\n", stderr);
        return 2;
    }
    // Text in a picture needs the fonts, which need a platform; no screen.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication anwendung(argc, argv);
    QSvgRenderer zeichnung(QString::fromLocal8Bit(argv[1]));
    if (!zeichnung.isValid()) {
        std::fprintf(stderr, "spindora_rastern: %s is no SVG picture\n", argv[1]);
        return 1;
    }
    QImage bild(QString::fromLocal8Bit(argv[3]).toInt(), QString::fromLocal8Bit(argv[4]).toInt(),
                QImage::Format_ARGB32_Premultiplied);
    bild.fill(Qt::transparent);
    QPainter maler(&bild);
    maler.setRenderHint(QPainter::Antialiasing);
    maler.setRenderHint(QPainter::SmoothPixmapTransform);
    zeichnung.render(&maler);
    maler.end();
    if (!bild.save(QString::fromLocal8Bit(argv[2]), "PNG")) {
        std::fprintf(stderr, "spindora_rastern: %s cannot be written\n", argv[2]);
        return 1;
    }
    return 0;
}
