// Choosing and remembering the simulation folder.
#include "Simulationsordner.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

namespace {

// AnfangsOrdner takes the given folder, else what OrdnerMerken stored under this key, else a
// default beneath the documents or home folder.
const QString schluessel = QStringLiteral("Simulationsordner");

}  // namespace

QString AnfangsOrdner(const QString& angegeben) {
    // Started in /home/x, "a/../b" gives /home/x/b; the folder need not exist for this.
    if (!angegeben.isEmpty()) return QDir::cleanPath(QFileInfo(angegeben).absoluteFilePath());
    const QString zuletzt = QSettings().value(schluessel).toString();
    if (!zuletzt.isEmpty()) return zuletzt;
    QString dokumente = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (dokumente.isEmpty()) dokumente = QDir::homePath();
    return QDir(dokumente).filePath(QStringLiteral("Spindora"));
}

void OrdnerMerken(const QString& ordner) { QSettings().setValue(schluessel, ordner); }
