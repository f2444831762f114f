// Build tool: draws the program's SVG pictures in the sizes the program
// shows them in (and twice that for high-resolution screens) as plain
// pixels, so that the program neither loads an SVG renderer nor decodes a
// picture at its start: it shows the pixels straight from its resources.
// Usage: spindora_rastern IN.svg OUT WIDTH HEIGHT
// (OUT.png: a PNG file instead, for the icons of the installation)
//
// OUT holds the width and the height (32 bits each, little-endian), then the
// rows of premultiplied ARGB, one 32-bit word a pixel in the byte order of
// this computer (the program is built where it runs). It is written under a
// temporary name and renamed when complete, so that no reader of the build
// ever sees a picture half written.
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSaveFile>
#include <QSvgRenderer>
#include <QtEndian>
#include <cstdio>

int main(int argc, char** argv) {
    if (argc != 5) {
        std::fputs("usage: spindora_rastern IN.svg OUT WIDTH HEIGHT\n", stderr);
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
    const quint32 breite = QString::fromLocal8Bit(argv[3]).toUInt();
    const quint32 hoehe = QString::fromLocal8Bit(argv[4]).toUInt();
    QImage bild(static_cast<int>(breite), static_cast<int>(hoehe), QImage::Format_ARGB32_Premultiplied);
    bild.fill(Qt::transparent);
    QPainter maler(&bild);
    maler.setRenderHint(QPainter::Antialiasing);
    maler.setRenderHint(QPainter::SmoothPixmapTransform);
    zeichnung.render(&maler);
    maler.end();

    // A name ending in ".png" gets a PNG file: the icons of the installation.
    const QString ziel = QString::fromLocal8Bit(argv[2]);
    QSaveFile aus(ziel);
    bool gut = aus.open(QIODevice::WriteOnly);
    if (ziel.endsWith(QLatin1String(".png"))) {
        gut = gut && bild.save(&aus, "PNG");
    } else {
        const quint32 kopf[2] = {qToLittleEndian(breite), qToLittleEndian(hoehe)};
        gut = gut && aus.write(reinterpret_cast<const char*>(kopf), sizeof kopf) == sizeof kopf;
        for (int y = 0; gut && y < bild.height(); ++y)
            gut = aus.write(reinterpret_cast<const char*>(bild.constScanLine(y)), 4 * bild.width()) == 4 * bild.width();
    }
    if (!gut || !aus.commit()) {
        std::fprintf(stderr, "spindora_rastern: %s cannot be written\n", argv[2]);
        return 1;
    }
    return 0;
}
