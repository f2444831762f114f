// The desktop entry and its icon: the quoting of the program path, writing
// and removing.
#include <gtest/gtest.h>

#include <QFile>
#include <filesystem>

#include "support/TempOrdner.h"
#include "ui/anwendung/Anmeldung.h"

namespace {

// Checks the desktop entry from its text to its files: how a program path is escaped, how
// registering writes, replaces and removes entry and icon, and when a system-wide entry counts as
// this program's. The tests that touch files work in temporary folders of their own, so none
// depends on another or on the user's real entries. The helper below returns what follows "key="
// on the first line beginning that way, or a null string when there is none.
QString Zeile(const QByteArray& eintrag, const QString& schluessel) {
    for (const QString& z : QString::fromUtf8(eintrag).split(QLatin1Char('\n')))
        if (z.startsWith(schluessel + QLatin1Char('='))) return z.mid(schluessel.size() + 1);
    return {};
}

}  // namespace

TEST(Anmeldung, ProgrammpfadImExecSchluessel) {
    // Quoted, with ", `, $ and \ escaped inside the quotes and % doubled,
    // then the backslashes escaped once more for the string value.
    struct Fall {
        QString pfad;
        QString exec;
        // TryExec takes the bare path: no quotes and no doubled %, only the escaping of the string
        // value.
        QString tryExec;
    };
    // For a\b the quoting gives a\\b and the string value doubles that to a\\\\b in Exec, while
    // TryExec goes through the second step alone and holds a\\b. A line break turns into the two
    // characters \n in both.
    const Fall faelle[] = {
        {"/usr/bin/spindora", R"("/usr/bin/spindora")", "/usr/bin/spindora"},
        {"/home/a b/spindora", R"("/home/a b/spindora")", "/home/a b/spindora"},
        {R"(/opt/x"y/spindora)", R"("/opt/x\\"y/spindora")", R"(/opt/x"y/spindora)"},
        {"/opt/$HOME/spindora", R"("/opt/\\$HOME/spindora")", "/opt/$HOME/spindora"},
        {"/opt/`id`/spindora", R"("/opt/\\`id\\`/spindora")", "/opt/`id`/spindora"},
        {"/opt/100%f/spindora", R"("/opt/100%%f/spindora")", "/opt/100%f/spindora"},
        {R"(/opt/a\b/spindora)", R"("/opt/a\\\\b/spindora")", R"(/opt/a\\b/spindora)"},
        {"/opt/zwei\nzeilen/spindora", R"("/opt/zwei\nzeilen/spindora")", R"(/opt/zwei\nzeilen/spindora)"},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.pfad.toStdString());
        const QByteArray eintrag = Desktopeintrag(fall.pfad);
        EXPECT_EQ(Zeile(eintrag, "Exec"), fall.exec);
        EXPECT_EQ(Zeile(eintrag, "TryExec"), fall.tryExec);
        EXPECT_EQ(eintrag.count('\n'), Desktopeintrag("/usr/bin/spindora").count('\n'));  // the path adds no line
    }
    const QByteArray eintrag = Desktopeintrag("/usr/bin/spindora");
    // The group header has to open the entry, as the keys below belong to it.
    EXPECT_TRUE(eintrag.startsWith("[Desktop Entry]\n"));
    EXPECT_EQ(Zeile(eintrag, "Type"), "Application");
    EXPECT_EQ(Zeile(eintrag, "Name"), "Spindora");
    EXPECT_EQ(Zeile(eintrag, "Icon"), "spindora");
    EXPECT_EQ(Zeile(eintrag, "Categories"), "Education;Economy;Qt;");
}

TEST(Anmeldung, SchreibenUeberschreibenEntfernen) {
    TempOrdner daten;
    const QString ordner = QString::fromStdString(daten.Pfad().string());
    const Anmeldeorte orte = AnmeldeorteIn(ordner);
    EXPECT_EQ(orte.Eintrag, ordner + "/applications/spindora.desktop");
    EXPECT_EQ(orte.Symbol, ordner + "/icons/hicolor/scalable/apps/spindora.svg");

    QString fehler;
    ASSERT_TRUE(Anmelden(ordner, "/alt/spindora", fehler)) << fehler.toStdString();
    // Registering again with another path must replace the entry. Zeile returns the first Exec
    // line, so an old entry left in front of the new one would show up as /alt/spindora.
    ASSERT_TRUE(Anmelden(ordner, "/neu/spindora", fehler)) << fehler.toStdString();
    QFile eintrag(orte.Eintrag);
    ASSERT_TRUE(eintrag.open(QIODevice::ReadOnly));
    EXPECT_EQ(Zeile(eintrag.readAll(), "Exec"), R"("/neu/spindora")");
    QFile symbol(orte.Symbol);
    ASSERT_TRUE(symbol.open(QIODevice::ReadOnly));
    EXPECT_TRUE(symbol.readAll().startsWith("<svg"));

    ASSERT_TRUE(Abmelden(ordner, fehler)) << fehler.toStdString();
    EXPECT_FALSE(QFile::exists(orte.Eintrag));
    EXPECT_FALSE(QFile::exists(orte.Symbol));
    // Removing what is not there is no failure.
    EXPECT_TRUE(Abmelden(ordner, fehler));
}

TEST(Anmeldung, UnbeschreibbarerOrdner) {
    TempOrdner daten;
    // A plain file occupies the name of the folder that registering needs. Unlike withdrawn write
    // permission, this also stops a test run as root.
    daten.Schreiben("applications", "eine Datei, kein Ordner");
    QString fehler;
    EXPECT_FALSE(Anmelden(QString::fromStdString(daten.Pfad().string()), "/usr/bin/spindora", fehler));
    // The caller must get a reason along with the failure.
    EXPECT_FALSE(fehler.isEmpty());
}

TEST(Anmeldung, SystemweitNurMitDemEintragDiesesProgramms) {
    // The system's folders hold the entry the installation wrote; it counts
    // only when it starts this program, its path escaped as written.
    TempOrdner a, b;
    const QString ordnerA = QString::fromStdString(a.Pfad().string());
    const QString ordnerB = QString::fromStdString(b.Pfad().string());
    // The path is /opt/a\b c/spindora: its backslash is escaped in the entry, so looking for the
    // raw path in the file would not find it.
    const QString seltsam = "/opt/a\\b c/spindora";
    std::filesystem::create_directories(b.Pfad() / "applications");
    b.Schreiben("applications/spindora.desktop", Desktopeintrag(seltsam).toStdString());
    // Only ordnerB holds an entry, so the first case passes only if the search goes on past a
    // folder without one. The third path ends just before the blank and would be accepted by a
    // comparison that stops there. An empty list of folders gives false.
    const struct {
        QStringList ordner;
        QString programm;
        bool angemeldet;
    } faelle[] = {
        {{ordnerA, ordnerB}, seltsam, true},
        {{ordnerA, ordnerB}, "/usr/bin/spindora", false},
        {{ordnerA, ordnerB}, "/opt/a\\b", false},  // the beginning of the path alone
        {{ordnerA}, seltsam, false},
        {{}, seltsam, false},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE((fall.ordner.join(':') + " " + fall.programm).toStdString());
        EXPECT_EQ(SystemweitAngemeldet(fall.ordner, fall.programm), fall.angemeldet);
    }
}
