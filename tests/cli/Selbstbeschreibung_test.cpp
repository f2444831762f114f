// The program's description for tools (--describe), from which the build
// makes the manual page and the shell completion: it must say what the
// commands really take and what their help shows.
#include <gtest/gtest.h>

#include <map>
#include <regex>
#include <set>
#include <sstream>

#include "CliAufruf.h"

namespace {

std::vector<std::vector<std::string>> Zeilen(const std::string& text) {
    std::vector<std::vector<std::string>> zeilen;
    std::istringstream ein(text);
    for (std::string z; std::getline(ein, z);) {
        std::vector<std::string> felder;
        std::size_t anfang = 0;
        for (std::size_t tab; (tab = z.find('\t', anfang)) != std::string::npos; anfang = tab + 1)
            felder.push_back(z.substr(anfang, tab - anfang));
        felder.push_back(z.substr(anfang));
        zeilen.push_back(felder);
    }
    return zeilen;
}

struct Beschreibung {
    std::vector<std::string> Befehle;
    std::map<std::string, std::map<std::string, std::string>> Optionen;  // command -> option -> placeholder
    std::map<std::string, std::vector<std::string>> Operanden;
    std::map<std::string, std::string> Berichte;  // name -> other names
    std::set<std::string> Felder;                 // "un Preis"
    std::string Sicherungen;
};

Beschreibung Lesen() {
    const CliErgebnis e = Cli("", {"--describe"});
    EXPECT_EQ(e.Status, 0) << e.Fehler;
    Beschreibung b;
    const auto zeilen = Zeilen(e.Aus);
    EXPECT_FALSE(zeilen.empty());
    if (zeilen.empty()) return b;
    EXPECT_EQ(zeilen[0][0], "spindora-cli");
    for (const auto& z : zeilen) {
        if (z[0] == "befehl") b.Befehle.push_back(z.at(1));
        if (z[0] == "option" && z.at(1) != "-") b.Optionen[z.at(1)][z.at(2)] = z.at(3);
        if (z[0] == "operand") b.Operanden[z.at(1)].push_back(z.at(2));
        if (z[0] == "bericht") b.Berichte[z.at(1)] = z.at(4);
        if (z[0] == "feld") b.Felder.insert(z.at(1) + " " + z.at(2));
        if (z[0] == "sicherungen") b.Sicherungen = z.at(1);
    }
    return b;
}

}  // namespace

TEST(Selbstbeschreibung, OptionenWieDerBefehlSieNimmtUndSeineHilfeSieZeigt) {
    // The options come from the commands' own parsing; every one must stand
    // in the call its help shows, with a placeholder exactly when it takes a
    // value, and the call must show no option the command refuses.
    const Beschreibung b = Lesen();
    ASSERT_GE(b.Befehle.size(), 15u);
    const std::regex option(R"((?:^|[ \[(|])(--?[a-zA-Z][a-zA-Z-]*))");
    for (const std::string& befehl : b.Befehle) {
        SCOPED_TRACE(befehl);
        const CliErgebnis hilfe = Cli("", {"help", befehl});
        ASSERT_EQ(hilfe.Status, 0);
        const std::string aufruf = hilfe.Aus.substr(0, hilfe.Aus.find('\n'));
        ASSERT_EQ(aufruf.rfind("Aufruf: spindora-cli [-C ORDNER] " + befehl, 0), 0u) << aufruf;
        std::set<std::string> gezeigt;
        const std::string rest = aufruf.substr(aufruf.find(befehl));
        for (std::sregex_iterator i(rest.begin(), rest.end(), option), ende; i != ende; ++i) gezeigt.insert((*i)[1]);
        std::set<std::string> genommen;
        const auto optionen = b.Optionen.find(befehl);
        if (optionen != b.Optionen.end())
            for (const auto& [name, wert] : optionen->second) {
                genommen.insert(name);
                EXPECT_NE(wert, "WERT") << name << " nimmt einen Wert, den der Aufruf nicht zeigt";
            }
        EXPECT_EQ(gezeigt, genommen) << aufruf;
    }
}

TEST(Selbstbeschreibung, PlatzhalterBerichtsartenFelderUndSicherungen) {
    const Beschreibung b = Lesen();
    // Placeholders of values and operands, read by hand off the calls.
    const struct {
        const char* Befehl;
        const char* Option;
        const char* Wert;
    } werte[] = {
        {"new", "--companies", "N"}, {"new", "--force", ""},      {"report", "-o", "DATEI"},
        {"report", "--period", "K"}, {"handout", "-o", "ORDNER"}, {"set", "--leader", ""},
    };
    for (const auto& w : werte) {
        SCOPED_TRACE(std::string(w.Befehl) + " " + w.Option);
        ASSERT_TRUE(b.Optionen.count(w.Befehl) && b.Optionen.at(w.Befehl).count(w.Option));
        EXPECT_EQ(b.Optionen.at(w.Befehl).at(w.Option), w.Wert);
    }
    const std::map<std::string, std::vector<std::string>> operanden = {
        {"report", {"ART"}}, {"set", {"FELD=WERT"}}, {"restore", {"NAME"}}, {"import", {"DATEI"}}, {"help", {"BEFEHL"}},
    };
    for (const auto& [befehl, erwartet] : operanden) {
        ASSERT_TRUE(b.Operanden.count(befehl)) << befehl;
        EXPECT_EQ(b.Operanden.at(befehl), erwartet) << befehl;
    }
    EXPECT_EQ(b.Operanden.count("compute"), 0u);

    // The ten kinds by their names, the finance report also as "bilanz".
    EXPECT_EQ(b.Berichte.size(), 10u);
    ASSERT_TRUE(b.Berichte.count("finanz"));
    EXPECT_NE((" " + b.Berichte.at("finanz") + " ").find(" bilanz "), std::string::npos);
    for (const char* feld : {"un Preis", "un Werbung", "sl Marktvolumen", "sl aoErtraege[1]"})
        EXPECT_TRUE(b.Felder.count(feld)) << feld;
    EXPECT_EQ(b.Sicherungen, "Sicherungen");
}
