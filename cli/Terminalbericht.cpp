// Laying a report's window text out in character cells.
#include "Terminalbericht.h"

#include <algorithm>
#include <map>
#include <optional>
#include <vector>

#include "Fensterschrift.h"

namespace {

// A terminal of 100 cells shows the report without wrapping.
constexpr int hoechstbreite = 100;
// One digit of the report font: the unit in which the reports pad numbers.
constexpr int ziffernbreite = 556;
// Beyond the given stops the window puts one every eight average characters.
constexpr int standardabstand = 32;

// A stop in dialog units as a window position (thousandths of the font size, times four).
long long Position(int stopp) { return static_cast<long long>(stopp) * Durchschnittsbreite; }

// The first stop to the right of position x.
int NaechsterStopp(long long x, std::span<const int> stopps) {
    for (int s : stopps)
        if (Position(s) > x) return s;
    int s = stopps.empty() ? 0 : stopps.back();
    s = (s / standardabstand + 1) * standardabstand;
    while (Position(s) <= x) s += standardabstand;
    return s;
}

// One piece of a line between tabs, at the stop it starts at in the window.
struct Stueck {
    int Stopp = 0;     // dialog units; 0 for the start of the line
    std::string Text;  // as written into the cells
    int Breite = 0;    // cells it takes
};

// A number padded for the proportional font ("   5,70", "  -2,32 => 6  "):
// the number goes right-aligned into the cells of the digits it was padded to.
std::optional<Stueck> AlsZahl(const std::string& text) {
    std::size_t i = 0;
    while (i < text.size() && text[i] == ' ') ++i;
    const std::size_t anfang = i;
    if (i < text.size() && text[i] == '-') ++i;
    if (text.compare(i, 6, "n.def.") == 0) {
        i += 6;
    } else {
        const std::size_t ziffern = i;
        while (i < text.size() && text[i] >= '0' && text[i] <= '9') ++i;
        if (i == ziffern) return std::nullopt;
        if (i + 1 < text.size() && text[i] == ',' && text[i + 1] >= '0' && text[i + 1] <= '9') {
            ++i;
            while (i < text.size() && text[i] >= '0' && text[i] <= '9') ++i;
        }
    }
    if (i < text.size() && text[i] != ' ') return std::nullopt;
    const int zahl = static_cast<int>(i - anfang);
    const int stellen = std::max(Fensterbreite(std::string_view(text).substr(0, i)) / ziffernbreite, zahl);
    Stueck s;
    s.Text = std::string(static_cast<std::size_t>(stellen - zahl), ' ') + text.substr(anfang);
    s.Breite = static_cast<int>(s.Text.size());
    return s;
}

struct Zeile {
    char Regel = 0;               // the character of a rule line, else 0
    std::vector<Stueck> Stuecke;  // the pieces that hold something
};

Zeile Zerlegen(std::string_view zeile, std::span<const int> stopps) {
    Zeile z;
    const std::size_t ende = zeile.find_last_not_of("\t ");
    const std::string_view inhalt = ende == std::string_view::npos ? std::string_view() : zeile.substr(0, ende + 1);
    if (inhalt.size() >= 2 && std::string_view("-=x*").find(inhalt.front()) != std::string_view::npos &&
        inhalt.find_first_not_of(inhalt.front()) == std::string_view::npos) {
        z.Regel = inhalt.front();
        return z;
    }
    long long x = 0;  // where the window's text ends so far
    int stopp = 0;
    std::size_t von = 0;
    for (bool erstes = true;; erstes = false) {
        const std::size_t tab = zeile.find('\t', von);
        const std::string teil(zeile.substr(von, tab == std::string_view::npos ? std::string_view::npos : tab - von));
        if (!erstes) {
            stopp = NaechsterStopp(x, stopps);
            x = Position(stopp);
        }
        x += 4LL * Fensterbreite(teil);
        // A piece of blanks only shows nothing and holds no column apart.
        if (teil.find_first_not_of(' ') != std::string::npos) {
            Stueck s = AlsZahl(teil).value_or(Stueck{0, teil, static_cast<int>(teil.size())});
            s.Stopp = stopp;
            z.Stuecke.push_back(std::move(s));
        }
        if (tab == std::string_view::npos) break;
        von = tab + 1;
    }
    return z;
}

// The cell of every stop: a quarter of its dialog units times the scale
// (percent), moved right where a piece before it on some line would reach it,
// and never left of an earlier stop.
std::map<int, int> Spalten(const std::vector<Zeile>& zeilen, int prozent) {
    std::map<int, int> spalte;
    std::map<int, int> mindestens;  // stop -> first free cell the pieces before it leave
    for (const Zeile& z : zeilen)
        for (const Stueck& s : z.Stuecke) spalte[s.Stopp] = 0;
    int vorige = 0;
    for (auto& [stopp, zelle] : spalte) {
        zelle = std::max(stopp * prozent / 400, vorige);
        for (const Zeile& z : zeilen)
            for (std::size_t i = 1; i < z.Stuecke.size(); ++i)
                if (z.Stuecke[i].Stopp == stopp) {
                    const Stueck& davor = z.Stuecke[i - 1];
                    zelle = std::max(zelle, spalte.at(davor.Stopp) + davor.Breite + 1);
                }
        vorige = zelle;
    }
    return spalte;
}

std::vector<std::string> Setzen(const std::vector<Zeile>& zeilen, const std::map<int, int>& spalte) {
    std::vector<std::string> aus;
    for (const Zeile& z : zeilen) {
        std::string text;
        for (const Stueck& s : z.Stuecke) {
            text.resize(static_cast<std::size_t>(spalte.at(s.Stopp)), ' ');
            text += s.Text;
        }
        text.erase(text.find_last_not_of(' ') + 1);
        aus.push_back(std::move(text));
    }
    return aus;
}

std::size_t Breite(const std::vector<Zeile>& zeilen, const std::vector<std::string>& gesetzt) {
    std::size_t breite = 0;
    for (std::size_t i = 0; i < zeilen.size(); ++i)
        if (!zeilen[i].Regel) breite = std::max(breite, gesetzt[i].size());
    return breite;
}

}  // namespace

std::string Terminaltext(std::string_view fenstertext, std::span<const int> tabstopps) {
    std::vector<Zeile> zeilen;
    for (std::size_t von = 0; von < fenstertext.size();) {
        std::size_t ende = fenstertext.find('\n', von);
        if (ende == std::string_view::npos) ende = fenstertext.size();
        std::string_view zeile = fenstertext.substr(von, ende - von);
        if (!zeile.empty() && zeile.back() == '\r') zeile.remove_suffix(1);
        zeilen.push_back(Zerlegen(zeile, tabstopps));
        von = ende + 1;
    }

    // The window's proportions where they fit, else the widest that fits.
    std::vector<std::string> gesetzt = Setzen(zeilen, Spalten(zeilen, 100));
    if (Breite(zeilen, gesetzt) > hoechstbreite) {
        int passt = 0;
        for (int unten = 0, oben = 99; unten <= oben;) {
            const int mitte = (unten + oben) / 2;
            if (Breite(zeilen, Setzen(zeilen, Spalten(zeilen, mitte))) <= hoechstbreite) {
                passt = mitte;
                unten = mitte + 1;
            } else {
                oben = mitte - 1;
            }
        }
        gesetzt = Setzen(zeilen, Spalten(zeilen, passt));
    }

    const std::size_t breite = Breite(zeilen, gesetzt);
    for (std::size_t i = 0; i < zeilen.size(); ++i)
        if (zeilen[i].Regel) gesetzt[i] = std::string(breite, zeilen[i].Regel);
    while (!gesetzt.empty() && gesetzt.back().empty()) gesetzt.pop_back();
    std::string text;
    for (const std::string& z : gesetzt) text += z + "\n";
    return text;
}
