// Where the INI files are looked up: the simulation folder first, then the
// user's configuration folder.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "model/IniOrte.h"
#include "support/TempOrdner.h"

namespace {

// Sets or removes an environment variable for one test and puts it back.
class Umgebung {
public:
    Umgebung(const char* name, const char* wert) : name_(name) {
        if (const char* alt = std::getenv(name)) alt_ = alt;
        if (wert) setenv(name, wert, 1);
        else unsetenv(name);
    }
    ~Umgebung() {
        if (alt_) setenv(name_, alt_->c_str(), 1);
        else unsetenv(name_);
    }

private:
    const char* name_;
    std::optional<std::string> alt_;
};

}  // namespace

TEST(IniOrte, FuerSimulation) {
    TempOrdner sim, xdg, home;
    // A file of one name in each configuration folder the lookup may search,
    // saying where it stands; one only in the home folder's, one only in the
    // simulation folder.
    std::filesystem::create_directories(xdg / "spindora");
    std::filesystem::create_directories(home / ".config" / "spindora");
    std::ofstream(xdg / "spindora" / "ort.ini") << "[A]\nk=xdg\n";
    std::ofstream(home / ".config" / "spindora" / "ort.ini") << "[A]\nk=home\n";
    std::ofstream(home / ".config" / "spindora" / "home.ini") << "[A]\nk=home\n";
    std::ofstream(sim / "sim.ini") << "[A]\nk=sim\n";
    const struct {
        const char* Name;
        const char* Xdg;
        const char* Home;
        const char* Ort;      // what ort.ini gives
        const char* NurHome;  // what home.ini gives
    } faelle[] = {
        {"XDG_CONFIG_HOME", xdg.Pfad().c_str(), home.Pfad().c_str(), "xdg", "keiner"},
        {"nur HOME", nullptr, home.Pfad().c_str(), "home", "home"},
        {"leeres XDG_CONFIG_HOME", "", home.Pfad().c_str(), "home", "home"},
        {"relatives XDG_CONFIG_HOME", "relativ", home.Pfad().c_str(), "home", "home"},
        {"weder noch", nullptr, nullptr, "keiner", "keiner"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.Name);
        Umgebung x("XDG_CONFIG_HOME", f.Xdg), h("HOME", f.Home);
        const IniOrte orte = IniOrte::FuerSimulation(sim.Pfad());
        EXPECT_EQ(orte.Wert("ort.ini", "A", "k", "keiner"), f.Ort);
        EXPECT_EQ(orte.Wert("home.ini", "A", "k", "keiner"), f.NurHome);
        EXPECT_EQ(orte.Wert("sim.ini", "A", "k", "keiner"), "sim");
    }
}

TEST(IniOrte, SimulationsordnerVorKonfigurationsordner) {
    TempOrdner sim, xdg;
    Umgebung x("XDG_CONFIG_HOME", xdg.Pfad().c_str());
    std::filesystem::create_directory(xdg / "spindora");
    std::ofstream(xdg / "spindora" / "planor.ini") << "[A]\nk=aus der Konfiguration\n";
    std::ofstream(xdg / "spindora" / "planor2.ini") << "[A]\nk=zwei\n";
    std::ofstream(sim / "planor.ini") << "[A]\nk=aus der Simulation\n";
    const IniOrte orte = IniOrte::FuerSimulation(sim.Pfad());
    EXPECT_EQ(orte.Wert("planor.ini", "A", "k", "f"), "aus der Simulati");  // 16 characters
    EXPECT_EQ(orte.Wert("planor.ini", "A", "fehlt", "f"), "f") << "the first file found decides";
    EXPECT_EQ(orte.Wert("planor2.ini", "a", "K", "f"), "zwei");
    EXPECT_EQ(orte.Wert("planor3.ini", "A", "k", "f"), "f");
}

TEST(IniOrte, EinSchrittLiestJedeDateiEinmal) {
    TempOrdner ordner;
    ordner.Schreiben("planor.ini", "[A]\nk=vorher\n");
    const IniOrte orte({ordner.Pfad()});
    const IniOrte schritt = orte.FuerEinenSchritt();
    EXPECT_EQ(schritt.Wert("planor.ini", "A", "k", "f"), "vorher");
    EXPECT_EQ(schritt.Wert("planor2.ini", "A", "k", "f"), "f");

    // Edited, created and removed while the step runs: the step keeps what it
    // found at its first key, and so do its copies; the next step sees the
    // files as they are then.
    ordner.Schreiben("planor.ini", "[A]\nk=nachher\nneu=1\n");
    ordner.Schreiben("planor2.ini", "[A]\nk=zwei\n");
    const IniOrte kopie = schritt;
    for (const IniOrte* o : {&schritt, &kopie}) {
        EXPECT_EQ(o->Wert("planor.ini", "A", "k", "f"), "vorher");
        EXPECT_EQ(o->Wert("planor.ini", "A", "neu", "f"), "f");
        EXPECT_EQ(o->Wert("planor2.ini", "A", "k", "f"), "f");
    }
    EXPECT_EQ(orte.Wert("planor.ini", "A", "k", "f"), "nachher") << "without a step every key reads the file";
    const IniOrte naechster = orte.FuerEinenSchritt();
    EXPECT_EQ(naechster.Wert("planor.ini", "A", "neu", "f"), "1");
    EXPECT_EQ(naechster.Wert("planor2.ini", "a", "K", "f"), "zwei");

    std::filesystem::remove(ordner / "planor.ini");
    EXPECT_EQ(naechster.Wert("planor.ini", "A", "k", "f"), "nachher");
    EXPECT_EQ(orte.FuerEinenSchritt().Wert("planor.ini", "A", "k", "f"), "f");
}

// A file beyond 1 MiB is no INI file of this program: it is not read at all
// (as an unreadable one), so a huge file cannot make a step read gigabytes;
// one of exactly 1 MiB is read whole.
TEST(IniOrte, UeberEinemMebibyteNichtGelesen) {
    TempOrdner ordner;
    const std::string kopf = "[A]\nvorn=1\n", fuss = "\nhinten=2\n";
    const std::string fuell((1 << 20) - kopf.size() - fuss.size(), ';');
    ordner.Schreiben("planor.ini", kopf + fuell + fuss);
    const IniOrte orte({ordner.Pfad()});
    EXPECT_EQ(orte.Wert("planor.ini", "A", "vorn", "f"), "1");
    EXPECT_EQ(orte.Wert("planor.ini", "A", "hinten", "f"), "2");
    ordner.Schreiben("planor.ini", kopf + fuell + ";" + fuss);
    EXPECT_EQ(orte.Wert("planor.ini", "A", "vorn", "f"), "f");
    EXPECT_EQ(orte.Wert("planor.ini", "A", "hinten", "f"), "f");
}

// Texts given from memory are read as the same text in a file of the folder:
// every key alike, a name not given is a missing file, and a step of them
// reads the given texts too.
TEST(IniOrte, TexteWieDateien) {
    const std::string text =
        "\xEF\xBB\xBF[Abschnitt]\r\nRHB = \"31,5\"\r\nAkFertigungsgeb\xE4ude=400000\nleer=\n[abschnitt]\nRHB=1\n";
    TempOrdner ordner;
    ordner.Schreiben("planor3.ini", text);
    const IniOrte datei({ordner.Pfad()});
    const IniOrte texte = IniOrte::AusTexten({{"planor3.ini", text}});
    for (const IniOrte& orte : {texte, texte.FuerEinenSchritt()})
        for (const char* schluessel : {"rhb", "AKFERTIGUNGSGEB\xC3\x84UDE", "leer", "fehlt"}) {
            SCOPED_TRACE(schluessel);
            EXPECT_EQ(orte.Wert("planor3.ini", "ABSCHNITT", schluessel, "f"),
                      datei.Wert("planor3.ini", "ABSCHNITT", schluessel, "f"));
        }
    EXPECT_EQ(texte.Wert("planor3.ini", "Abschnitt", "RHB", "f"), "31,5");
    EXPECT_EQ(texte.Wert("planor.ini", "Abschnitt", "RHB", "f"), "f");
}
