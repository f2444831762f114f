// The table of report kinds: names, other names, whom each goes to, its
// window and its builder.
#include "spiel/Berichtsarten.h"

#include <stdexcept>
#include <string>
#include <vector>

#include "model/Zeichensatz.h"
#include "reports/TAuswertungBericht.h"
#include "reports/TDBeitragBericht.h"
#include "reports/TFinanzBericht.h"
#include "reports/TGundVBericht.h"
#include "reports/TKennzahlenBericht.h"
#include "reports/TKostenBericht.h"
#include "reports/TKostenSt_TrBericht.h"
#include "reports/TLagerBericht.h"
#include "reports/TMafoBericht.h"
#include "reports/TSpielleitungBericht.h"
#include "spiel/Berichtsfabrik.h"

namespace {

// A company report: the company's record of the slot.
template <typename Bericht>
std::unique_ptr<TBericht> AusFirma(const Berichtsgrundlage& g) {
    // The record is dereferenced below, so a missing one has to end here with no report.
    if (!g.Firma) return nullptr;
    return std::make_unique<Bericht>(*g.Firma, g.Kopf);
}

// A report from the game leader's record of the slot, the number of
// companies and the period number.
template <typename Bericht>
std::unique_ptr<TBericht> AusSpielleitung(const Berichtsgrundlage& g) {
    // Needs no company record and so does not look at g.Firma. The market research report is built
    // this way too, although companies order it.
    return std::make_unique<Bericht>(g.Slot.GetSLParameter(), g.Kopf, g.Slot.Anzahl(), g.Periodenzahl);
}

// The balance analysis also reads the companies of every slot, in period
// order; a missing slot holds no company.
std::unique_ptr<TBericht> Bilanzanalyse(const Berichtsgrundlage& g) {
    std::vector<Periodenfirmen> perioden;
    for (const auto& s : g.Slots) {
        // The braces set every pointer to null, so a company that is not filled in below reads as
        // absent.
        Periodenfirmen firmen{};
        // The test of s stands in the loop condition: a missing slot runs the loop zero times, and
        // Anzahl is not called on it.
        for (int c = 0; s && c < s->Anzahl(); ++c)
            if (s->Firmen[static_cast<std::size_t>(c)]) firmen[static_cast<std::size_t>(c)] = &s->GetUNParameter(c);
        // Added for a missing slot too, so that an entry's position stays the position of its
        // slot. The entries hold addresses of the companies' records, not copies, so the slots
        // must live as long as these are used.
        perioden.push_back(firmen);
    }
    return std::make_unique<TKennzahlenBericht>(g.Slot.GetSLParameter(), std::move(perioden), g.Kopf, g.Slot.Anzahl(),
                                                g.Periodenzahl);
}

// Other names are written in lower case, because BerichtsartSuchen lowers the typed text and then
// compares for equality; a capital letter here would never match. A name must also be unique
// across the rows, since the first match wins.
constexpr std::string_view beiLager[] = {"markt", "personal", "fertigung"};
constexpr std::string_view beiGuV[] = {"gewinn"};
constexpr std::string_view beiFinanz[] = {"bilanz", "finanzen"};
constexpr std::string_view beiMafo[] = {"marktforschung"};
constexpr std::string_view beiKosten[] = {"kostenarten"};
constexpr std::string_view beiKostenstellen[] = {"kostenträger", "kostentraeger"};
constexpr std::string_view beiDeckungsbeitrag[] = {"db"};
constexpr std::string_view beiSpielleitung[] = {"leitung"};
// An empty span, because C++ has no arrays of length zero.
constexpr std::span<const std::string_view> beiAuswertung = {};
constexpr std::string_view beiKennzahlen[] = {"bilanzanalyse", "noten"};

// Tab stops in dialog units, four to an average character, so 100 lies 25 characters in. The rows
// hold only spans of these arrays, which therefore have to be constants with static storage.
constexpr int stoppsLager[] = {8, 100, 150, 200, 240, 241, 242, 243};
constexpr int stoppsGuV[] = {26, 32, 195};
constexpr int stoppsFinanz[] = {28, 34, 90, 130, 240};
constexpr int stoppsMafo[] = {40, 80, 110, 150, 190, 230};
// Shared by the cost type and the cost centre rows; a change moves the columns of both windows.
constexpr int stoppsKosten[] = {100, 133, 166, 200, 233, 266, 300};
constexpr int stoppsDeckungsbeitrag[] = {100, 150, 200, 325, 326, 327};
// Shared by the game-leader report and the evaluation.
constexpr int stoppsSpielleitung[] = {33, 66, 100, 133, 166, 200, 233, 266, 300};
constexpr int stoppsKennzahlen[] = {40, 81, 134, 187, 240};

using A = Berichtsart;
using E = Berichtsempfaenger;

// The windows' captions are their own, "Kostenartenrechung" included. The
// cost centre and contribution margin windows have the taller text field.
constexpr std::array<Berichtsartzeile, kBerichtsartzahl> zeilen = {{
    {A::Lager,
     "lager",
     beiLager,
     E::Unternehmen,
     {"LagerBeriDlg", "Markt- / Personal- / Lager- / Fertigungsbericht", stoppsLager, 5000, 110, 268, 276, 183},
     AusFirma<TLagerBericht>},
    {A::GuV,
     "guv",
     beiGuV,
     E::Unternehmen,
     {"GundVBeriDlg", "Gewinn- und Verlustrechnung / Ergebnisverwendung", stoppsGuV, 5000, 210, 260, 275, 183},
     AusFirma<TGundVBericht>},
    {A::Finanz,
     "finanz",
     beiFinanz,
     E::Unternehmen,
     {"FinanzBeriDlg", "Finanzbericht und Bilanz", stoppsFinanz, 5000, 310, 295, 283, 183},
     AusFirma<TFinanzBericht>},
    {A::Mafo,
     "mafo",
     beiMafo,
     E::Besteller,
     {"MafoBeriDlg", "Marktforschungsbericht", stoppsMafo, 5000, 410, 295, 275, 183},
     AusSpielleitung<TMafoBericht>},
    {A::Kosten,
     "kosten",
     beiKosten,
     E::Unternehmen,
     {"KostenBeriDlg", "Kostenartenrechung", stoppsKosten, 5000, 510, 345, 280, 183},
     AusFirma<TKostenBericht>},
    {A::Kostenstellen,
     "kostenstellen",
     beiKostenstellen,
     E::Unternehmen,
     {"Kosten2BeriDlg", "Kostenstellen- und Kostenträgerrechung", stoppsKosten, 5000, 710, 349, 316, 225},
     AusFirma<TKostenSt_TrBericht>},
    {A::Deckungsbeitrag,
     "deckungsbeitrag",
     beiDeckungsbeitrag,
     E::Unternehmen,
     {"DBeitragBeriDlg", "Deckungsbeitragsrechnung", stoppsDeckungsbeitrag, 5000, 910, 351, 319, 225},
     AusFirma<TDBeitragBericht>},
    {A::Spielleitung,
     "spielleitung",
     beiSpielleitung,
     E::Spielleitung,
     {"SpielleitungBeriDlg", "Spielleitungsbericht", stoppsSpielleitung, 5500, 12010, 356, 278, 183},
     AusSpielleitung<TSpielleitungBericht>},
    {A::Auswertung,
     "auswertung",
     beiAuswertung,
     E::Spielleitung,
     {"AuswertungBeriDlg", "Auswertung ausgewählter Daten", stoppsSpielleitung, 5500, 12110, 352, 277, 183},
     AusSpielleitung<TAuswertungBericht>},
    {A::Kennzahlen,
     "kennzahlen",
     beiKennzahlen,
     E::Spielleitung,
     {"KennzahlenBeriDlg", "Bilanzanalyse und Bilanzkritik", stoppsKennzahlen, 5500, 12210, 352, 274, 183},
     Bilanzanalyse},
}};

// Row k is the kind k, so that a kind indexes its row.
constexpr bool FolgtDenArten() {
    // A row left out is caught as well: the array has a fixed size, so its last element would be
    // zero-filled and carry Art 0, which differs from its index. Surplus rows do not compile.
    // kBerichtsartzahl has to be raised together with a new enumerator.
    for (std::size_t k = 0; k < zeilen.size(); ++k)
        if (static_cast<std::size_t>(zeilen[k].Art) != k) return false;
    return true;
}
// ZeileDerArt indexes without comparing Art, so two swapped rows would give a kind the other's
// window and builder.
static_assert(FolgtDenArten(), "the rows stand in the order of Berichtsart, one per enumerator");

}  // namespace

// The span refers to the constant table itself, so it and the references from ZeileDerArt stay
// valid for the whole run.
std::span<const Berichtsartzeile, kBerichtsartzahl> Berichtsarten() { return zeilen; }

const Berichtsartzeile& ZeileDerArt(Berichtsart art) {
    // The conversion to an unsigned type turns a negative value into a very large one, so the
    // single upper bound below catches both ends.
    const auto k = static_cast<std::size_t>(art);
    if (k >= zeilen.size()) throw std::out_of_range("no report kind " + std::to_string(k));
    return zeilen[k];
}

std::optional<Berichtsart> BerichtsartSuchen(std::string_view name) {
    // Lowered once, before the search: "Bilanz" becomes "bilanz", equals no main name, and is
    // found among the other names of the finance row. Only whole names match, so "bilanz" does not
    // reach "bilanzanalyse".
    const std::string gesucht = Kleinschreibung(name);
    for (const Berichtsartzeile& z : zeilen) {
        if (z.Name == gesucht) return z.Art;
        for (std::string_view b : z.Beinamen)
            if (b == gesucht) return z.Art;
    }
    return std::nullopt;
}
