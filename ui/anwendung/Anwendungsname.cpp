// The program's names.
#include "Anwendungsname.h"

#include <QGuiApplication>

// Stores all three names through static setters, so no application object has to exist yet.
void AnwendungBenennen() {
    QGuiApplication::setApplicationName(QStringLiteral("spindora"));
    QGuiApplication::setOrganizationName(QStringLiteral("spindora"));
    QGuiApplication::setDesktopFileName(QStringLiteral("spindora"));
}
