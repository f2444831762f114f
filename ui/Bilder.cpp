// Loading the pictures from the resources.
#include "Bilder.h"

#include <QFile>
#include <QPixmap>

#include "Befehle.h"

static void RessourcenEintragen() { Q_INIT_RESOURCE(ressourcen); }

void RessourcenLaden() { RessourcenEintragen(); }

QIcon Programmsymbol() { return QIcon(QStringLiteral(":/bilder/spindora.svg")); }

QIcon Startbild() { return QIcon(QStringLiteral(":/bilder/startbild.svg")); }

QIcon Hauptbild() { return QIcon(QStringLiteral(":/bilder/hauptbild.svg")); }

QIcon Befehlssymbol(int id) {
    auto eigenes = [](const char* name) { return QIcon(QStringLiteral(":/bilder/") + QLatin1String(name)); };
    // Without an icon theme of the desktop (offscreen, a bare window
    // manager) the search through the icon folders would find nothing.
    const bool mitThema = !QIcon::themeName().isEmpty() && QIcon::themeName() != QLatin1String("hicolor");
    auto thema = [&](const char* themenname, const char* name) {
        return mitThema ? QIcon::fromTheme(QLatin1String(themenname), eigenes(name)) : eigenes(name);
    };
    if (id >= befehl::Unternehmen1 && id < befehl::Unternehmen1 + 6)
        return eigenes(QStringLiteral("unternehmen%1.svg").arg(id - befehl::Unternehmen1 + 1).toLatin1().constData());
    switch (id) {
        case befehl::Start: return thema("document-new", "start.svg");
        case befehl::Speichern: return thema("document-save", "speichern.svg");
        case befehl::Ende: return thema("application-exit", "ende.svg");
        case befehl::Spielleitungsdaten: return eigenes("spielleitung.svg");
        case befehl::Berechnen: return eigenes("berechnen.svg");
        case befehl::Abschliessen: return eigenes("abschliessen.svg");
        case befehl::Anzeigen: return thema("document-print-preview", "anzeigen.svg");
        case befehl::Drucken: return thema("document-print", "drucken.svg");
        case befehl::Info: return thema("help-about", "info.svg");
        default: return {};
    }
}

QCursor Hilfecursor() {
    // An arrow with a question mark; its tip is the hot spot.
    const QPixmap bild = QIcon(QStringLiteral(":/bilder/hilfecursor.svg")).pixmap(32, 32);
    return QCursor(bild, 1, 1);
}

QByteArray ProgrammsymbolSvg() {
    QFile datei(QStringLiteral(":/bilder/spindora.svg"));
    return datei.open(QIODevice::ReadOnly) ? datei.readAll() : QByteArray();
}
