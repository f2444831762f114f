// Which folder the desktop program opens: the one named, else the one used
// last, else "Spindora" in the documents folder; never the working directory
// by itself.
#include <gtest/gtest.h>

#include <QDir>
#include <QSettings>
#include <QStandardPaths>

#include "ui/anwendung/Simulationsordner.h"

TEST(Simulationsordner, AngegebenZuletztOderDokumente) {
    QSettings().remove(QStringLiteral("Simulationsordner"));
    const QString dokumente = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    EXPECT_EQ(AnfangsOrdner({}), QDir(dokumente).filePath("Spindora"));
    EXPECT_NE(AnfangsOrdner({}), QDir::currentPath());

    OrdnerMerken("/srv/kurse/bwl2");
    EXPECT_EQ(AnfangsOrdner({}), "/srv/kurse/bwl2");
    // A folder named on the command line wins, relative to the working
    // directory.
    EXPECT_EQ(AnfangsOrdner("/tmp/kurs"), "/tmp/kurs");
    EXPECT_EQ(AnfangsOrdner("kurs/../bwl"), QDir::current().filePath("bwl"));
    QSettings().remove(QStringLiteral("Simulationsordner"));
}
