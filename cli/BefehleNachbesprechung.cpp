// The debrief on the command line: ranking, the ranking after a period with
// the lecturer's weights (and setting them), and debrief, the whole debrief
// as one PDF (written in the part with Qt, cli/Nachbesprechungsteil.cpp).
#include <optional>

#include "BefehleNachbesprechung.h"

#include "Ausgabedatei.h"
#include "Befehle.h"
#include "Befehlsfehler.h"
#include "Berichtsperiode.h"
#include "Qtteil.h"
#include "Sitzung.h"
#include "Spaltentext.h"
#include "spiel/Rangfolge.h"
#include "spiel/Verlauf.h"

// Prints the ranking of the companies, stores the weights it uses, and prepares the debrief as a
// PDF. For the ranking, options are checked first, then new weights are stored, then the weights
// are read back and the ranking is calculated from the game's history, so the printed text shows
// what is stored. A period left out is passed on as nullopt, not as 0, which is a valid period.
// The PDF command only checks its arguments and target here and leaves the writing to the part
// with Qt.
std::optional<int> PeriodeLesen(const Befehlsargumente& args, std::string_view befehl) {
    if (const auto k = args.Wert("--period")) return NummerLesen(*k, 0, 6, std::string(befehl) + ": Periode");
    return std::nullopt;
}

// A note of the game's (a sentence with its full stop) as Hinweisen writes it.
void Anmerken(std::string hinweis) {
    if (hinweis.empty()) return;
    // Only one full stop is taken off, since Hinweisen gets the note without it.
    if (hinweis.ends_with('.')) hinweis.pop_back();
    Hinweisen(hinweis);
}

namespace {

// A paragraph broken at blanks into lines of at most breite characters.
std::string Umbrochen(const std::string& absatz, std::size_t breite = 90) {
    std::string text, zeile;
    // Counted in characters, not bytes, so that umlauts do not break a line too early.
    std::size_t laenge = 0;
    std::size_t anfang = 0;
    while (anfang < absatz.size()) {
        std::size_t ende = absatz.find(' ', anfang);
        if (ende == std::string::npos) ende = absatz.size();
        const std::string wort = absatz.substr(anfang, ende - anfang);
        std::size_t zeichen = 0;
        for (char c : wort) zeichen += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
        // The 1 is the blank before the word: after 84 characters a word of 5 still fits into 90,
        // one of 6 starts a new line. A word longer than the whole width stands on its own line,
        // as the test for laenge > 0 avoids an empty line before it.
        if (laenge > 0 && laenge + 1 + zeichen > breite) {
            text += zeile + "\n";
            zeile.clear();
            laenge = 0;
        }
        zeile += (laenge ? " " : "") + wort;
        laenge += (laenge ? 1 : 0) + zeichen;
        anfang = ende + 1;
    }
    return text + zeile + "\n";
}

std::string Rangfolgetext(const Rangfolge& r, const GespeicherteGewichte& gespeichert) {
    std::string text = Rangfolgetitel(r.Periode) + "\n\n";
    std::vector<std::vector<std::string>> plaetze{{"Platz", "Unternehmen", "Punktzahl"}};
    bool markiert = false;
    for (const Rangeintrag& e : r.Eintraege) {
        markiert |= e.NegativesEigenkapital;
        // Place 0 means not ranked: the company stays in the table, with "-" for its place and
        // points.
        plaetze.push_back({e.Platz ? std::to_string(e.Platz) + "." : "-",
                           e.Name + (e.NegativesEigenkapital ? " *" : ""), e.Platz ? Punktzahltext(e.Punktzahl) : "-"});
    }
    text += Spaltentext(plaetze, {true, false, true});
    if (markiert)
        text += std::string("  * negatives Eigenkapital") +
                (r.Gewichte.NegativesEigenkapitalAusschliessen ? ", nicht eingereiht" : "") + "\n";

    // The breakdown: for each weighted measure its value and points, a
    // column per company in the order of the places.
    text += "\nAufschlüsselung (Wert / Punkte):\n";
    // The first row is the heading and gets one name per company. The rows below go through the
    // same entries in the same order, so each value stands under its company.
    std::vector<std::vector<std::string>> zeilen{{"Messgröße", "Gewicht"}};
    for (const Rangeintrag& e : r.Eintraege) zeilen[0].push_back(e.Name);
    // p counts the weights and the Posten of each entry alike, so every entry needs one Posten per
    // weight, in the same order.
    for (std::size_t p = 0; p < r.Gewichte.Gewichte.size(); ++p) {
        const Gewicht& g = r.Gewichte.Gewichte[p];
        std::vector<std::string> zeile{Spaltenkopf(*g.Groesse), Gewichtstext(g.Tausendstel)};
        for (const Rangeintrag& e : r.Eintraege)
            zeile.push_back(Anzeigetext(*g.Groesse, e.Posten[p].Wert) + " / " +
                            (e.Platz ? Punktetext(e.Posten[p].Halbpunkte) : "-"));
        zeilen.push_back(zeile);
    }
    // Takes its size from the heading: the column of the measures is set left, the weight and all
    // companies right.
    std::vector<bool> rechts(zeilen[0].size(), true);
    rechts[0] = false;
    text += Spaltentext(zeilen, rechts);

    text += "\n" + Umbrochen("Gewichte: " + Gewichtsliste(r.Gewichte) + (gespeichert.Vorgabe ? " (Vorgabe)" : "") +
                             "; Unternehmen mit negativem Eigenkapital: " +
                             (r.Gewichte.NegativesEigenkapitalAusschliessen ? "ausgeschlossen" : "eingereiht"));
    for (const std::string& regel : Rangfolgeregeln()) text += Umbrochen(regel);
    return text;
}

// The weights as --weights and --negative-equity change the stored ones;
// nothing for "--weights default" alone, which goes back to the defaults.
std::optional<Rangfolgegewichte> NeueGewichte(const Befehlsargumente& args, const GespeicherteGewichte& bisher) {
    // Starts from the stored weights, so an option that is not given keeps its stored value.
    Rangfolgegewichte neu = bisher.Gewichte;
    const std::optional<std::string> liste = args.Wert("--weights");
    // The comparison is false when --weights is missing, so that case falls through to
    // --negative-equity.
    if (liste == "default") {
        // With --negative-equity as well, "default" resets only the weights: "--weights default
        // --negative-equity exclude" gives the default list and still stores the exclusion.
        if (!args.Hat("--negative-equity")) return std::nullopt;
        neu.Gewichte = Vorgabegewichte().Gewichte;
    } else if (liste) {
        const Wertergebnis<Rangfolgegewichte> gelesen = GewichtslisteLesen(*liste, neu);
        Verlangen(gelesen, "ranking");
        neu = gelesen.Wert();
    }
    // Every word but "exclude" would count as include here; BefehlRangfolge has already refused
    // the others.
    if (const auto wahl = args.Wert("--negative-equity")) neu.NegativesEigenkapitalAusschliessen = *wahl == "exclude";
    return neu;
}

}  // namespace

int BefehlRangfolge(Aufruf& aufruf, StderrMeldungen& meldungen) {
    const Befehlsargumente args =
        BefehlsargumenteLesen(aufruf, {{"--weights", true}, {"--negative-equity", true}, {"--period", true}});
    if (HilfeGezeigt(args, "ranking")) return StatusErfolg;
    KeineOperanden(args, "ranking");
    const std::optional<int> periode = PeriodeLesen(args, "ranking");
    if (const auto wahl = args.Wert("--negative-equity"); wahl && *wahl != "include" && *wahl != "exclude")
        throw Befehlsfehler("ranking: --negative-equity ist include (einreihen) oder exclude (ausschließen), nicht '" +
                            *wahl + "'");
    // A wrong list is refused before the folder is opened.
    if (const auto liste = args.Wert("--weights"); liste && *liste != "default")
        Verlangen(GewichtslisteLesen(*liste, Vorgabegewichte()), "ranking");

    // A plain ranking only reads the folder; storing weights needs it for changing.
    const bool einstellen = args.Hat("--weights") || args.Hat("--negative-equity");
    Spiel spiel(aufruf.Ordner, meldungen);
    SpielFortsetzen(spiel, einstellen ? Ordnernutzung::Aendern : Ordnernutzung::Lesen, "ranking");
    if (einstellen) {
        Erlaubt(spiel.DarfGewichteSetzen(), spiel, "ranking");
        // A ranking asked for after a period without results refuses the
        // whole command before anything is stored.
        if (periode) Erlaubt(DarfNachbesprechen(spiel, periode), spiel, "ranking");
        Verlangen(spiel.GewichteSetzen(NeueGewichte(args, spiel.RangfolgeGewichte())), "ranking");
        // Weights may be set before the first period is calculated. That is a success without a
        // ranking, but only if no period was asked for.
        if (!DarfNachbesprechen(spiel, periode) && !periode) {
            Ausgeben(
                "Die Gewichte der Rangfolge sind gespeichert; eine Rangfolge gibt es, sobald eine Periode "
                "berechnet ist.\n");
            return StatusErfolg;
        }
    }
    Erlaubt(DarfNachbesprechen(spiel, periode), spiel, "ranking");
    // Read after any change above, so the ranking and its text use the weights now stored.
    const GespeicherteGewichte gewichte = spiel.RangfolgeGewichte();
    Anmerken(gewichte.Hinweis);
    // The result is dereferenced without a test of its own; it relies on DarfNachbesprechen having
    // allowed this same period just above.
    const Verlauf v = *VerlaufLesen(spiel, periode);
    Ausgeben(Rangfolgetext(RangfolgeBerechnen(v, v.LetztePeriode(), gewichte.Gewichte), gewichte));
    VeralteteErgebnisseHinweisen(spiel, v.LetztePeriode(), "die Rangfolge zeigt");
    return StatusErfolg;
}

int BefehlNachbesprechung(Aufruf& aufruf, StderrMeldungen& meldungen) {
    const Befehlsargumente args =
        BefehlsargumenteLesen(aufruf, {{"--period", true}, {"-o", true}, {"--force", false}, {"--beside", true}});
    if (HilfeGezeigt(args, "debrief")) return StatusErfolg;
    KeineOperanden(args, "debrief");
    const auto datei = args.Wert("-o");
    if (!datei) throw Befehlsfehler("debrief: erwartet -o DATEI, die PDF-Datei der Nachbesprechung");
    // Called for its refusal alone; NachbesprechungAusgeben gets the arguments themselves.
    PeriodeLesen(args, "debrief");
    // Checked before the part with Qt is made ready, so an existing file without --force is
    // reported early.
    AusgabezielPruefenOderAbbrechen(*datei, "debrief", args.Hat("--force"));
    QtTeilBereitstellen(aufruf);
    return NachbesprechungAusgeben(aufruf, args, meldungen);
}
