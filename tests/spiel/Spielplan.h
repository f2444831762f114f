// Games played through the façade from a plan of what is typed in each
// period: every decision of every company, and the game leader's values that
// differ from the defaults. Two plans that differ in one value of period K
// give the game with and without a correction of K, played from the start.
#pragma once

#include <gtest/gtest.h>

#include <stdlib.h>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <random>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "Fassadenhilfen.h"
#include "persistence/Datendateien.h"

// A folder on a file system in memory where there is one: the games of these
// tests land some thousand steps, each made durable on its way.
class Schnellordner {
public:
    Schnellordner() {
        std::error_code ec;
        const std::filesystem::path shm = "/dev/shm";
        std::string muster = ((std::filesystem::is_directory(shm, ec) ? shm : std::filesystem::temp_directory_path()) /
                              "spindora-XXXXXX")
                                 .string();
        if (!mkdtemp(muster.data())) throw std::runtime_error("mkdtemp failed");
        pfad_ = muster;
    }
    ~Schnellordner() {
        std::error_code ec;
        std::filesystem::remove_all(pfad_, ec);
    }
    const std::filesystem::path& Pfad() const { return pfad_; }
    std::filesystem::path operator/(const std::string& name) const { return pfad_ / name; }

private:
    std::filesystem::path pfad_;
};

struct Periodenplan {
    std::vector<std::vector<Texteingabe>> Firmen;  // per company, its decisions as typed
    std::vector<Texteingabe> Spielleitung;         // the game leader's values typed
    // Values typed after the period's first computation, for company 0..n-1
    // or the game leader (-1), after which it is computed again: temp.dat
    // keeps the inputs of the first one.
    std::vector<std::pair<int, Texteingabe>> Danach;
};

struct Spielplan {
    int Unternehmen = 3;
    std::vector<Periodenplan> Perioden;  // 0, 1, ...: the periods played
    int Abgeschlossen = 0;               // the periods 0 to Abgeschlossen - 1 are closed
    bool InDerReiheBerechnet = false;    // the period in turn (below 7) is computed
};

// Puts the value into the plan of period k, for company unternehmen (0..n-1)
// or the game leader (-1), in place of the one typed there.
inline void Eintragen(Spielplan& plan, int k, int unternehmen, const std::string& feld, const std::string& text) {
    std::vector<Texteingabe>& werte =
        unternehmen < 0 ? plan.Perioden[static_cast<std::size_t>(k)].Spielleitung
                        : plan.Perioden[static_cast<std::size_t>(k)].Firmen[static_cast<std::size_t>(unternehmen)];
    // A value typed again after the first computation is the period's too.
    for (auto& [wer, w] : plan.Perioden[static_cast<std::size_t>(k)].Danach)
        if (wer == unternehmen && w.Feld == feld) w.Text = text;
    for (Texteingabe& w : werte)
        if (w.Feld == feld) {
            w.Text = text;
            return;
        }
    werte.push_back({feld, text});
}

inline void Eingeben(Spiel& s, const Periodenplan& p) {
    for (std::size_t i = 0; i < p.Firmen.size(); ++i) ASSERT_TRUE(s.UNEingabenSetzen(static_cast<int>(i), p.Firmen[i]));
    if (!p.Spielleitung.empty()) {
        ASSERT_TRUE(s.SLEingabenSetzen(p.Spielleitung));
    }
}

// Plays the plan as a course does: the initial situation typed and computed
// too, each period computed and saved, then closed.
inline void Spielen(Partie& partie, const Spielplan& plan) {
    Spiel& s = partie.S;
    ASSERT_TRUE(s.Neu(Angaben(plan.Unternehmen, false)));
    for (int k = 0; k < static_cast<int>(plan.Perioden.size()); ++k) {
        const bool rechnen = k < plan.Abgeschlossen || (k == plan.Abgeschlossen && plan.InDerReiheBerechnet);
        if (k > plan.Abgeschlossen) break;
        const Periodenplan& p = plan.Perioden[static_cast<std::size_t>(k)];
        Eingeben(s, p);
        const auto berechnen = [&s] {
            ASSERT_TRUE(s.InEinemSchritt([&] { return s.Berechnen() ? s.Speichern() : Ergebnis::Gemeldet(); }));
        };
        if (rechnen) berechnen();
        if (rechnen && !p.Danach.empty()) {
            for (const auto& [wer, w] : p.Danach)
                ASSERT_TRUE(wer < 0 ? s.SLEingabenSetzen(std::vector<Texteingabe>{w})
                                    : s.UNEingabenSetzen(wer, std::vector<Texteingabe>{w}));
            berechnen();
        }
        if (k < plan.Abgeschlossen) {
            ASSERT_TRUE(s.Abschliessen());
        }
    }
    ASSERT_TRUE(s.Speichern());
}

inline std::string Inhalt(const std::filesystem::path& pfad) {
    std::ifstream datei(pfad, std::ios::binary);
    return {std::istreambuf_iterator<char>(datei), std::istreambuf_iterator<char>()};
}

// The data files of a folder with their bytes.
inline std::map<std::string, std::string> Datendateien(const std::filesystem::path& ordner) {
    std::map<std::string, std::string> dateien;
    for (const std::string& n : Datendateinamen())
        if (std::filesystem::exists(ordner / n)) dateien[n] = Inhalt(ordner / n);
    return dateien;
}

// Every file below the folder with its bytes (backups included).
inline std::map<std::string, std::string> Ordnerinhalt(const std::filesystem::path& ordner) {
    std::map<std::string, std::string> dateien;
    for (const auto& e : std::filesystem::recursive_directory_iterator(ordner))
        if (e.is_regular_file()) dateien[std::filesystem::relative(e.path(), ordner).string()] = Inhalt(e.path());
    return dateien;
}

// The names of the files that differ between a and b, for a failing test's
// message.
inline std::string Abweichende(const std::map<std::string, std::string>& a,
                               const std::map<std::string, std::string>& b) {
    std::string namen;
    for (const auto& [name, inhalt] : a)
        if (!b.count(name) || b.at(name) != inhalt) namen += " " + name;
    for (const auto& [name, inhalt] : b)
        if (!a.count(name)) namen += " +" + name;
    return namen;
}

// A game as the plan plays it (Gespielt, in folder A), and the same game
// played from the start with one value of period k typed otherwise
// (VonAnfang, in folder B): what a correction of k must turn the first into.
struct Spielpaar {
    Spielpaar(const Spielplan& plan, int k, int unternehmen, const Texteingabe& wert) {
        Spielen(Gespielt, plan);
        Spielplan anders = plan;
        Eintragen(anders, k, unternehmen, wert.Feld, wert.Text);
        Spielen(VonAnfang, anders);
    }
    Schnellordner A, B;
    Partie Gespielt{A.Pfad()}, VonAnfang{B.Pfad()};

    // "" when both folders hold the same data files, else the names of those
    // that differ.
    std::string Unterschied() const {
        const auto a = Datendateien(A.Pfad()), b = Datendateien(B.Pfad());
        return a == b ? std::string() : Abweichende(a, b);
    }
};

// Random plans in the style of the engine's generated periods: values typed
// with at most two decimals, the odd large sale or dismissal among them.
class Zufallsplaene {
public:
    explicit Zufallsplaene(unsigned saat) : z_(saat) {}

    int Ganz(int von, int bis) { return std::uniform_int_distribution<int>(von, bis)(z_); }
    std::string Getippt(double von, double bis) {
        const int h = std::uniform_int_distribution<int>(static_cast<int>(von * 100), static_cast<int>(bis * 100))(z_);
        char text[32];
        std::snprintf(text, sizeof text, "%d.%02d", h / 100, h % 100);
        return text;
    }
    std::string Zahl(int von, int bis) { return std::to_string(Ganz(von, bis)); }

    std::vector<Texteingabe> Entscheidungen() {
        return {{"Preis", Getippt(3, 9)},         {"Werbung", Getippt(0, 3)},
                {"Vertrieb", Zahl(0, 60)},        {"Marktforschung", Zahl(0, 1)},
                {"Technologie", Getippt(0, 2)},   {"Oekologie", Getippt(0, 2)},
                {"Menge", Getippt(0, 8)},         {"ZukaufMenge", Ganz(0, 3) == 0 ? Getippt(0, 1) : "0"},
                {"Investitionen", Zahl(0, 20)},   {"Desinvestitionen", Ganz(0, 3) == 0 ? Zahl(0, 150) : "0"},
                {"Einstellung", Zahl(0, 40)},     {"Entlassung", Ganz(0, 3) == 0 ? Zahl(0, 100) : "0"},
                {"Zusatzkosten", Getippt(0, 20)}, {"StundenProTag", Zahl(8, 24)},
                {"Wertpapiere", Getippt(0, 3)},   {"GeplanteDivid", Getippt(0, 1)}};
    }

    // A game leader's value of the kind a lecturer changes.
    Texteingabe Spielleitungswert() {
        switch (Ganz(0, 4)) {
            case 0: return {"Marktvolumen", Getippt(100, 250)};
            case 1: return {"RHB", Getippt(20, 35)};
            case 2: return {"LuG_P", Zahl(40000, 70000)};
            case 3: return {"KurzfrKredite", Getippt(5, 15)};
            default: return {"aoErtraege[" + std::to_string(Ganz(1, 6)) + "]", Getippt(0, 2)};
        }
    }

    Spielplan Plan() {
        Spielplan plan;
        plan.Unternehmen = Ganz(1, 6);
        plan.Abgeschlossen = Ganz(1, 7);
        plan.InDerReiheBerechnet = plan.Abgeschlossen < 7 && Ganz(0, 1) == 1;
        for (int k = 0; k <= std::min(plan.Abgeschlossen, 6); ++k) {
            Periodenplan p;
            for (int i = 0; i < plan.Unternehmen; ++i) p.Firmen.push_back(Entscheidungen());
            for (int w = Ganz(0, 2); w > 0; --w) {
                const Texteingabe t = Spielleitungswert();
                std::erase_if(p.Spielleitung, [&](const Texteingabe& x) { return x.Feld == t.Feld; });
                p.Spielleitung.push_back(t);
            }
            // Now and then a decision or a game leader's value changed after
            // the first computation, and the period computed again.
            if (Ganz(0, 2) == 0)
                for (int w = Ganz(1, 2); w > 0; --w) {
                    if (Ganz(0, 3) == 0) {
                        p.Danach.push_back({-1, Spielleitungswert()});
                    } else {
                        const std::vector<Texteingabe> neu = Entscheidungen();
                        p.Danach.push_back({Ganz(0, plan.Unternehmen - 1),
                                            neu[static_cast<std::size_t>(Ganz(0, static_cast<int>(neu.size()) - 1))]});
                    }
                }
            plan.Perioden.push_back(std::move(p));
        }
        return plan;
    }

private:
    std::mt19937 z_;
};
