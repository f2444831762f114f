// Loading the pictures from the resources.
#include "Bilder.h"

#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QResource>
#include <QtEndian>

static void RessourcenEintragen() { Q_INIT_RESOURCE(ressourcen); }

void RessourcenLaden() { RessourcenEintragen(); }

namespace {

// The pixels the build rendered (width and height, then premultiplied ARGB
// a 32-bit word each), shown where they stand in the program's resources:
// nothing is decoded, and the pixmap shares them instead of copying them.
QPixmap Bildpunkte(const QString& pfad) {
    const QResource datei(pfad);
    const qint64 groesse = datei.size();
    if (!datei.isValid() || datei.compressionAlgorithm() != QResource::NoCompression || groesse < 8) return {};
    const uchar* daten = datei.data();
    const quint32 breite = qFromLittleEndian<quint32>(daten);
    const quint32 hoehe = qFromLittleEndian<quint32>(daten + 4);
    if (breite == 0 || hoehe == 0 || breite > 4096 || hoehe > 4096 || groesse != 8 + qint64(breite) * hoehe * 4)
        return {};
    const QImage bild(daten + 8, static_cast<int>(breite), static_cast<int>(hoehe), static_cast<qsizetype>(breite) * 4,
                      QImage::Format_ARGB32_Premultiplied);
    // A picture can be shown in place only from a word boundary; kept in its
    // format, since a conversion (of an opaque one, say) would copy it.
    return QPixmap::fromImage(reinterpret_cast<quintptr>(daten + 8) % 4 == 0 ? bild : bild.copy(),
                              Qt::NoFormatConversion);
}

}  // namespace

// A picture in the size the build rendered it for, and twice that size as
// well where a screen has more than one pixel per point (as QIcon does with
// "@2x" files).
QIcon Bild(const char* name) {
    const QString pfad = QStringLiteral(":/bilder/") + QLatin1String(name);
    QIcon bild;
    bild.addPixmap(Bildpunkte(pfad + QStringLiteral(".argb32")));
    if (qGuiApp && qGuiApp->devicePixelRatio() > 1) bild.addPixmap(Bildpunkte(pfad + QStringLiteral("@2x.argb32")));
    return bild;
}

QIcon Programmsymbol() { return Bild("spindora"); }

QIcon Startbild() { return Bild("startbild"); }

QIcon Hauptbild() { return Bild("hauptbild"); }

QIcon Nursymbol() { return Bild("nur"); }

QIcon Themensymbol(const char* thema, const char* name) {
    // Without an icon theme of the desktop (offscreen, a bare window
    // manager) the search through the icon folders would find nothing.
    const bool mitThema = !QIcon::themeName().isEmpty() && QIcon::themeName() != QLatin1String("hicolor");
    return mitThema ? QIcon::fromTheme(QLatin1String(thema), Bild(name)) : Bild(name);
}

QCursor Hilfecursor() {
    // An arrow with a question mark; its tip is the hot spot.
    return QCursor(Bild("hilfecursor").pixmap(32, 32), 1, 1);
}

QByteArray ProgrammsymbolSvg() {
    QFile datei(QStringLiteral(":/bilder/spindora.svg"));
    return datei.open(QIODevice::ReadOnly) ? datei.readAll() : QByteArray();
}
