// The debrief's figures: every measure for every company and every period
// with results, read once from each period's own records, together with the
// course's particulars and how the companies are named. The charts, the
// ranking, the PDF and the window all read this one table; a second game (a
// what-if branch) is a second Verlauf beside the first.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "spiel/Messgroessen.h"
#include "spiel/Spiel.h"

// What the cover of the debrief names. UTF-8.
struct Kursangaben {
    std::string Kurs;  // the simulation folder's name, as the class calls the course
    std::string Dozent;
    std::string Veranstaltungsort;
};

class Verlauf {
public:
    // The measures of the periods 0 to akten.Perioden.size() - 1 (at least
    // one); unternehmen names each company as the class sees it.
    Verlauf(const Spielakten& akten, std::vector<std::string> unternehmen, Kursangaben kurs);

    int LetztePeriode() const { return letztePeriode_; }
    int AnzahlUnternehmen() const { return static_cast<int>(unternehmen_.size()); }
    const std::string& Unternehmen(int unternehmen) const {
        return unternehmen_[static_cast<std::size_t>(unternehmen)];
    }
    const Kursangaben& Kurs() const { return kurs_; }

    // The value of m for company unternehmen (ignored for the market's
    // measures) in period 0..LetztePeriode().
    double Wert(const Messgroesse& m, int periode, int unternehmen) const;
    // The company's equity is below zero at the end of the period.
    bool NegativesEigenkapital(int periode, int unternehmen) const;

private:
    int letztePeriode_;
    std::vector<std::string> unternehmen_;
    Kursangaben kurs_;
    std::vector<double> werte_;  // [measure][period][company]
    std::size_t Stelle(const Messgroesse& m, int periode, int unternehmen) const;
};

// Whether the game has the results a debrief up to period bis shows (bis
// absent: the latest period with results): at least the initial situation
// computed, and bis among the periods computed since.
Erlaubnis DarfNachbesprechen(const Spiel& spiel, std::optional<int> bis = std::nullopt);

// The debrief's figures of the game in another folder, to show beside
// spiel's: a what-if branch (Spiel::WasWaereWenn). The folder is taken for
// reading, as programm, and continued as any reader does; periods 0 to bis
// (absent: to its latest period with results; a later period than the
// branch has: to its latest). A refusal says why: spiel's own folder, no
// game there, a file of it that cannot be read, a game of another course
// (lecturer or venue) or with another number of companies, which would read
// as a branch of this one, no results; a folder another program holds, or
// one that cannot be put right (a damaged change record), is the failure with
// its own message, which the caller shows.
Wertergebnis<Verlauf> ZweigLesen(const Spiel& spiel, const std::filesystem::path& ordner, std::optional<int> bis,
                                 std::string_view programm);

// The debrief's figures of the game, periods 0 to bis (absent: to the latest
// period with results), each read from that period's own records, as its
// reports were built from them; nothing when DarfNachbesprechen refuses.
std::optional<Verlauf> VerlaufLesen(const Spiel& spiel, std::optional<int> bis = std::nullopt);
