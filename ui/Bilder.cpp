// Loading the pictures from the resources.
#include "Bilder.h"

#include <QFile>
#include <QGuiApplication>
#include <QImageReader>
#include <QPixmap>

#include "Befehle.h"

static void RessourcenEintragen() { Q_INIT_RESOURCE(ressourcen); }

void RessourcenLaden() { RessourcenEintragen(); }

namespace {

// Read as the PNG it is: left to guess a file's format, Qt would first load
// every image plugin of the system and ask each whether it reads PNG.
QPixmap Png(const QString& pfad) {
    QImageReader leser(pfad, "png");
    leser.setAutoDetectImageFormat(false);
    return QPixmap::fromImage(leser.read());
}

// A picture in the size the build rendered it for, and twice that size as
// well where a screen has more than one pixel per point (as QIcon does with
// "@2x" files).
QIcon Bild(const char* name) {
    const QString pfad = QStringLiteral(":/bilder/") + QLatin1String(name);
    QIcon bild;
    bild.addPixmap(Png(pfad + QStringLiteral(".png")));
    if (qGuiApp && qGuiApp->devicePixelRatio() > 1) bild.addPixmap(Png(pfad + QStringLiteral("@2x.png")));
    return bild;
}

}  // namespace

QIcon Programmsymbol() { return Bild("spindora"); }

QIcon Startbild() { return Bild("startbild"); }

QIcon Hauptbild() { return Bild("hauptbild"); }

QIcon Nursymbol() { return Bild("nur"); }

QIcon Befehlssymbol(int id) {
    // Without an icon theme of the desktop (offscreen, a bare window
    // manager) the search through the icon folders would find nothing.
    const bool mitThema = !QIcon::themeName().isEmpty() && QIcon::themeName() != QLatin1String("hicolor");
    auto thema = [&](const char* themenname, const char* name) {
        return mitThema ? QIcon::fromTheme(QLatin1String(themenname), Bild(name)) : Bild(name);
    };
    static const char* const unternehmen[] = {"unternehmen1", "unternehmen2", "unternehmen3",
                                              "unternehmen4", "unternehmen5", "unternehmen6"};
    if (id >= befehl::Unternehmen1 && id < befehl::Unternehmen1 + 6)
        return Bild(unternehmen[id - befehl::Unternehmen1]);
    switch (id) {
        case befehl::Start: return thema("document-new", "start");
        case befehl::Speichern: return thema("document-save", "speichern");
        case befehl::Ende: return thema("application-exit", "ende");
        case befehl::Spielleitungsdaten: return Bild("spielleitung");
        case befehl::Berechnen: return Bild("berechnen");
        case befehl::Abschliessen: return Bild("abschliessen");
        case befehl::Anzeigen: return thema("document-print-preview", "anzeigen");
        case befehl::Drucken: return thema("document-print", "drucken");
        case befehl::Info: return thema("help-about", "info");
        default: return {};
    }
}

QCursor Hilfecursor() {
    // An arrow with a question mark; its tip is the hot spot.
    return QCursor(Bild("hilfecursor").pixmap(32, 32), 1, 1);
}

QByteArray ProgrammsymbolSvg() {
    QFile datei(QStringLiteral(":/bilder/spindora.svg"));
    return datei.open(QIODevice::ReadOnly) ? datei.readAll() : QByteArray();
}
