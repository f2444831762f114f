// Loading the pictures from the resources.
#include "Bilder.h"

#include <QFile>
#include <QPixmap>

#include "Befehle.h"

static void RessourcenEintragen() { Q_INIT_RESOURCE(ressourcen); }

void RessourcenLaden() { RessourcenEintragen(); }

QIcon Programmsymbol() { return QIcon(QStringLiteral(":/bilder/spindora.png")); }

QIcon Startbild() { return QIcon(QStringLiteral(":/bilder/startbild.png")); }

QIcon Hauptbild() { return QIcon(QStringLiteral(":/bilder/hauptbild.png")); }

QIcon Befehlssymbol(int id) {
    auto eigenes = [](const char* name) { return QIcon(QStringLiteral(":/bilder/") + QLatin1String(name)); };
    // Without an icon theme of the desktop (offscreen, a bare window
    // manager) the search through the icon folders would find nothing.
    const bool mitThema = !QIcon::themeName().isEmpty() && QIcon::themeName() != QLatin1String("hicolor");
    auto thema = [&](const char* themenname, const char* name) {
        return mitThema ? QIcon::fromTheme(QLatin1String(themenname), eigenes(name)) : eigenes(name);
    };
    if (id >= befehl::Unternehmen1 && id < befehl::Unternehmen1 + 6)
        return eigenes(QStringLiteral("unternehmen%1.png").arg(id - befehl::Unternehmen1 + 1).toLatin1().constData());
    switch (id) {
        case befehl::Start: return thema("document-new", "start.png");
        case befehl::Speichern: return thema("document-save", "speichern.png");
        case befehl::Ende: return thema("application-exit", "ende.png");
        case befehl::Spielleitungsdaten: return eigenes("spielleitung.png");
        case befehl::Berechnen: return eigenes("berechnen.png");
        case befehl::Abschliessen: return eigenes("abschliessen.png");
        case befehl::Anzeigen: return thema("document-print-preview", "anzeigen.png");
        case befehl::Drucken: return thema("document-print", "drucken.png");
        case befehl::Info: return thema("help-about", "info.png");
        default: return {};
    }
}

QCursor Hilfecursor() {
    // An arrow with a question mark; its tip is the hot spot.
    const QPixmap bild = QIcon(QStringLiteral(":/bilder/hilfecursor.png")).pixmap(32, 32);
    return QCursor(bild, 1, 1);
}

QByteArray ProgrammsymbolSvg() {
    QFile datei(QStringLiteral(":/bilder/spindora.svg"));
    return datei.open(QIODevice::ReadOnly) ? datei.readAll() : QByteArray();
}
