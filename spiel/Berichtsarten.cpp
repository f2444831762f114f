// The names of the report kinds and the data of their windows.
#include "spiel/Berichtsarten.h"

#include <string>

#include "model/Zeichensatz.h"

namespace {

// The names must stand here in the form Kleinschreibung returns, because BerichtsartSuchen
// converts the text it is given but not these entries.
constexpr std::string_view beiLager[] = {"markt", "personal", "fertigung"};
constexpr std::string_view beiGuV[] = {"gewinn"};
constexpr std::string_view beiFinanz[] = {"bilanz", "finanzen"};
constexpr std::string_view beiMafo[] = {"marktforschung"};
constexpr std::string_view beiKosten[] = {"kostenarten"};
// Both spellings are listed, as BerichtsartSuchen does not itself replace an umlaut.
constexpr std::string_view beiKostenstellen[] = {"kostenträger", "kostentraeger"};
constexpr std::string_view beiDeckungsbeitrag[] = {"db"};
constexpr std::string_view beiSpielleitung[] = {"leitung"};
// Has no other names, but the empty span holds the place so that the kinds after it keep their
// index.
constexpr std::span<const std::string_view> beiAuswertung = {};
constexpr std::string_view beiKennzahlen[] = {"bilanzanalyse", "noten"};

// Indexed by the value of Berichtsart, so the order must match the enum and kBerichtsarten. The
// spans point at the arrays above, which live as long as the program.
constexpr std::array<std::span<const std::string_view>, 10> beinamen = {
    beiLager,           beiGuV,          beiFinanz,     beiMafo,      beiKosten, beiKostenstellen,
    beiDeckungsbeitrag, beiSpielleitung, beiAuswertung, beiKennzahlen};

// At four units to an average character, the stop at 100 lies 25 characters in.
constexpr int stoppsLager[] = {8, 100, 150, 200, 240, 241, 242, 243};
constexpr int stoppsGuV[] = {26, 32, 195};
constexpr int stoppsFinanz[] = {28, 34, 90, 130, 240};
constexpr int stoppsMafo[] = {40, 80, 110, 150, 190, 230};
// Shared by the windows of Kosten and Kostenstellen, so a change here moves the columns of both.
constexpr int stoppsKosten[] = {100, 133, 166, 200, 233, 266, 300};
constexpr int stoppsDeckungsbeitrag[] = {100, 150, 200, 325, 326, 327};
// Also serves the window of Auswertung.
constexpr int stoppsSpielleitung[] = {33, 66, 100, 133, 166, 200, 233, 266, 300};
constexpr int stoppsKennzahlen[] = {40, 81, 134, 187, 240};

// The captions are the windows' own, "Kostenartenrechung" included. The cost
// centre and contribution margin windows have the taller text field.
const std::array<Berichtsfenster, 10> fenster = {{
    {"LagerBeriDlg", "Markt- / Personal- / Lager- / Fertigungsbericht", stoppsLager, 5000, 110, 268, 276, 183},
    {"GundVBeriDlg", "Gewinn- und Verlustrechnung / Ergebnisverwendung", stoppsGuV, 5000, 210, 260, 275, 183},
    {"FinanzBeriDlg", "Finanzbericht und Bilanz", stoppsFinanz, 5000, 310, 295, 283, 183},
    {"MafoBeriDlg", "Marktforschungsbericht", stoppsMafo, 5000, 410, 295, 275, 183},
    {"KostenBeriDlg", "Kostenartenrechung", stoppsKosten, 5000, 510, 345, 280, 183},
    {"Kosten2BeriDlg", "Kostenstellen- und Kostenträgerrechung", stoppsKosten, 5000, 710, 349, 316, 225},
    {"DBeitragBeriDlg", "Deckungsbeitragsrechnung", stoppsDeckungsbeitrag, 5000, 910, 351, 319, 225},
    {"SpielleitungBeriDlg", "Spielleitungsbericht", stoppsSpielleitung, 5500, 12010, 356, 278, 183},
    {"AuswertungBeriDlg", "Auswertung ausgewählter Daten", stoppsSpielleitung, 5500, 12110, 352, 277, 183},
    {"KennzahlenBeriDlg", "Bilanzanalyse und Bilanzkritik", stoppsKennzahlen, 5500, 12210, 352, 274, 183},
}};

}  // namespace

// Goes through the kinds in enum order and tries the main name before the other names; the first
// match wins. "Bilanz" is lowered to "bilanz", misses "finanz" at index 2, then matches in
// beiFinanz and gives Berichtsart::Finanz.
std::optional<Berichtsart> BerichtsartSuchen(std::string_view name) {
    const std::string gesucht = Kleinschreibung(name);
    for (std::size_t i = 0; i < kBerichtsarten.size(); ++i) {
        if (kBerichtsarten[i] == gesucht) return static_cast<Berichtsart>(i);
        for (std::string_view b : beinamen[i])
            if (b == gesucht) return static_cast<Berichtsart>(i);
    }
    return std::nullopt;
}

// There is no range check: art must be one of the ten enumerators.
std::span<const std::string_view> Beinamen(Berichtsart art) { return beinamen[static_cast<std::size_t>(art)]; }

// The reference is to a constant table and stays valid for the whole run; the same precondition on
// art holds as for Beinamen.
const Berichtsfenster& Fenster(Berichtsart art) { return fenster[static_cast<std::size_t>(art)]; }
