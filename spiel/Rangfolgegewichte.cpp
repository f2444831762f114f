// The weights of the ranking: defaults, the checks of typed weights, and the
// weights file.
#include "spiel/Rangfolgegewichte.h"

#include <algorithm>

#include "model/Dateilesen.h"
#include "model/Zeichensatz.h"
#include "persistence/Datendateien.h"

namespace {

// Holds the ranking's weights as whole thousandths and converts them from and to text. Typed lists
// and the weights file take the same path: GroesseSuchen finds the measure, GewichtLesen reads the
// number, Eintragen refuses duplicates, and Ordnen drops zeros and sorts at the end.
// GewichtePruefen puts weights that are already built through the same last two steps.
// GewichteLaden wraps the reading of the file and falls back on the defaults, with a message when
// a file is there but cannot be used.
constexpr int kHoechstesGewicht = 1000;
constexpr std::size_t kGroessteGewichtsdatei = 4096;
// The one key in the weights file that is not a measure; it must be tested before GroesseSuchen,
// which would refuse it as unknown.
constexpr std::string_view kSchalter = "NegativesEigenkapital";

// The result points into the caller's text and lives no longer than that. Only blanks and tabs go,
// so a carriage return has to be removed separately.
std::string_view Getrimmt(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    return text;
}

std::string Gewichtbare() {
    std::string liste;
    // Built from the table of measures, so the messages name just what Gewichtbar accepts at the
    // moment.
    for (const Messgroesse& m : Messgroessen())
        if (Gewichtbar(m)) liste += (liste.empty() ? "" : ", ") + std::string(m.Name);
    return liste;
}

// The measure an entry names, or the refusal.
Wertergebnis<const Messgroesse*> GroesseSuchen(std::string_view name) {
    const Messgroesse* groesse = MessgroesseSuchen(name);
    if (!groesse)
        return Ergebnis::Abgelehnt("unbekannte Messgröße '" + std::string(name) +
                                   "'; gewichtet werden können: " + Gewichtbare());
    // Kept apart from the unknown name, so that someone who spelled the measure correctly learns
    // why it is refused.
    if (!Gewichtbar(*groesse))
        return Ergebnis::Abgelehnt("die Messgröße " + std::string(groesse->Name) +
                                   " kann nicht gewichtet werden (bei ihr ist ein höherer Wert weder besser noch "
                                   "schlechter); gewichtet werden können: " +
                                   Gewichtbare());
    return groesse;
}

// Adds an entry to weights being built; a measure named twice is refused.
Ergebnis Eintragen(std::vector<Gewicht>& gewichte, const Messgroesse& m, int tausendstel) {
    // Measures are compared by address, and that address is stored below. The argument must
    // therefore be the table's own entry, not a copy of it.
    if (std::any_of(gewichte.begin(), gewichte.end(), [&](const Gewicht& g) { return g.Groesse == &m; }))
        return Ergebnis::Abgelehnt("die Messgröße " + std::string(m.Name) + " ist zweimal angegeben");
    gewichte.push_back({&m, tausendstel});
    return Ergebnis::Ok();
}

// Drops the zero weights, orders the rest as the table does, and refuses
// weights that are all 0.
Ergebnis Ordnen(std::vector<Gewicht>& gewichte) {
    // Zeros are dropped only here, after Eintragen has seen them, so a measure given once with 0
    // and once with 1 still counts as named twice.
    std::erase_if(gewichte, [](const Gewicht& g) { return g.Tausendstel == 0; });
    if (gewichte.empty())
        return Ergebnis::Abgelehnt("alle Gewichte sind 0; mindestens eine Messgröße braucht ein Gewicht größer als 0");
    // No measure occurs twice by now, so the order is fully determined, and the same weights give
    // the same list however they were typed.
    std::sort(gewichte.begin(), gewichte.end(),
              [](const Gewicht& a, const Gewicht& b) { return Messindex(*a.Groesse) < Messindex(*b.Groesse); });
    return Ergebnis::Ok();
}

}  // namespace

Rangfolgegewichte Vorgabegewichte() {
    Rangfolgegewichte v;
    // Four measures with weight 1 each, in thousandths. The names must exist in the table of
    // measures, because the sort below dereferences what the search returns.
    for (const char* name : {"GewinnKumuliert", "Eigenkapital", "MarktanteilWert", "Durchschnittsnote"})
        v.Gewichte.push_back({MessgroesseSuchen(name), 1000});
    std::sort(v.Gewichte.begin(), v.Gewichte.end(),
              [](const Gewicht& a, const Gewicht& b) { return Messindex(*a.Groesse) < Messindex(*b.Groesse); });
    return v;
}

// A company's own measure with a better direction; without a direction, Vergleich in the ranking
// could not say who wins.
bool Gewichtbar(const Messgroesse& m) { return m.Bereich == Messbereich::Unternehmen && m.Besser != Wertung::Keine; }

std::string Gewichtstext(int tausendstel) {
    std::string text = std::to_string(tausendstel / 1000);
    if (const int rest = tausendstel % 1000) {
        // Adding 1000 keeps the leading zeros: for 2050 the rest is 50, "1050" becomes "050" and
        // then "05", which gives "2,05". As the rest is not 0, at least one digit remains.
        std::string nachkomma = std::to_string(1000 + rest).substr(1);
        nachkomma.erase(nachkomma.find_last_not_of('0') + 1);
        text += "," + nachkomma;
    }
    return text;
}

std::string Gewichtsliste(const Rangfolgegewichte& gewichte) {
    std::string liste;
    // Meant for people: it uses the Bezeichnung and a decimal comma, so GewichtslisteLesen, which
    // splits at commas and expects NAME=GEWICHT, cannot read it back.
    for (const Gewicht& g : gewichte.Gewichte)
        liste += (liste.empty() ? "" : ", ") + std::string(g.Groesse->Bezeichnung) + " " + Gewichtstext(g.Tausendstel);
    return liste;
}

Wertergebnis<int> GewichtLesen(std::string_view text, std::string_view name) {
    const std::string vorn = "Gewicht von " + std::string(name) + ": ";
    text = Getrimmt(text);
    if (text.empty()) return Ergebnis::Abgelehnt(vorn + "der Wert fehlt");
    const std::string zitat = "'" + std::string(text) + "'";
    // A minus sign would also fail below as not a number; tested here, it gets the clearer
    // message.
    if (text.front() == '-')
        return Ergebnis::Abgelehnt(vorn + zitat + " ist negativ; erlaubt sind Zahlen von 0 bis 1000");
    long ganz = 0;
    int nachkomma = 0, stellen = 0;
    bool komma = false, ziffer = false;
    for (char z : text) {
        // Point and comma both work as the decimal sign, but only once; a second one falls through
        // to the refusal as not a number.
        if ((z == '.' || z == ',') && !komma) {
            komma = true;
        } else if (z >= '0' && z <= '9') {
            ziffer = true;
            if (komma) {
                if (++stellen > 3) return Ergebnis::Abgelehnt(vorn + zitat + " hat mehr als drei Nachkommastellen");
                nachkomma = nachkomma * 10 + (z - '0');
            } else if ((ganz = ganz * 10 + (z - '0')) > kHoechstesGewicht) {
                return Ergebnis::Abgelehnt(vorn + zitat + " ist größer als 1000");
            }
        } else {
            return Ergebnis::Abgelehnt(vorn + zitat +
                                       " ist keine Zahl; erwartet eine Zahl von 0 bis 1000, etwa 2 oder 0.5");
        }
    }
    // Catches a lone "." or ","; ".5" and "2." have a digit and are accepted.
    if (!ziffer)
        return Ergebnis::Abgelehnt(vorn + zitat +
                                   " ist keine Zahl; erwartet eine Zahl von 0 bis 1000, etwa 2 oder 0.5");
    // Fills up to thousandths: "0.5" leaves 5 with one decimal and becomes 500, "2.05" leaves 5
    // with two decimals and becomes 50, so 2050 in all.
    for (; stellen < 3; ++stellen) nachkomma *= 10;
    const long wert = ganz * 1000 + nachkomma;
    // The check in the loop sees only the whole part; "1000.001" passes it and is stopped here as
    // 1000001.
    if (wert > kHoechstesGewicht * 1000) return Ergebnis::Abgelehnt(vorn + zitat + " ist größer als 1000");
    return static_cast<int>(wert);
}

Wertergebnis<Rangfolgegewichte> GewichtslisteLesen(std::string_view liste, const Rangfolgegewichte& bisher) {
    // The copy keeps the setting for negative equity, which the list cannot express. The weights
    // themselves are replaced, not merged: a measure not listed loses its weight.
    Rangfolgegewichte gewichte = bisher;
    std::vector<Gewicht> neu;
    std::size_t anfang = 0;
    while (true) {
        // Without a further comma, find returns npos, and the minimum makes that the end of the
        // text.
        const std::size_t ende = std::min(liste.find(',', anfang), liste.size());
        const std::string_view eintrag = Getrimmt(liste.substr(anfang, ende - anfang));
        const std::size_t gleich = eintrag.find('=');
        // An empty list and a trailing comma end here too. So does a decimal comma: "Umsatz=0,5"
        // is split into "Umsatz=0" and "5", and the latter has no equals sign.
        if (eintrag.empty() || gleich == std::string_view::npos)
            return Ergebnis::Abgelehnt("'" + std::string(eintrag) +
                                       "' ist kein Eintrag NAME=GEWICHT (mehrere durch Kommas getrennt, "
                                       "Dezimalzahlen mit Punkt: GewinnKumuliert=2,Umsatz=0.5)");
        const Wertergebnis<const Messgroesse*> m = GroesseSuchen(Getrimmt(eintrag.substr(0, gleich)));
        if (!m) return m;
        const Wertergebnis<int> tausendstel = GewichtLesen(eintrag.substr(gleich + 1), m.Wert()->Name);
        if (!tausendstel) return tausendstel;
        if (Ergebnis e = Eintragen(neu, *m.Wert(), tausendstel.Wert()); !e) return e;
        if (ende == liste.size()) break;
        anfang = ende + 1;
    }
    if (Ergebnis e = Ordnen(neu); !e) return e;
    gewichte.Gewichte = std::move(neu);
    return gewichte;
}

Ergebnis GewichtePruefen(const Rangfolgegewichte& gewichte) {
    // A scratch list: Eintragen and Ordnen work on it, so the caller's weights are neither sorted
    // nor thinned out. Single weights of 0 are allowed, but an empty list or one of zeros only is
    // refused.
    std::vector<Gewicht> geprueft;
    for (const Gewicht& g : gewichte.Gewichte) {
        if (!g.Groesse || !Gewichtbar(*g.Groesse))
            return Ergebnis::Abgelehnt("die Messgröße " + std::string(g.Groesse ? g.Groesse->Name : "?") +
                                       " kann nicht gewichtet werden");
        if (g.Tausendstel < 0 || g.Tausendstel > kHoechstesGewicht * 1000)
            return Ergebnis::Abgelehnt("Gewicht von " + std::string(g.Groesse->Name) +
                                       ": erlaubt sind Zahlen von 0 bis 1000");
        if (Ergebnis e = Eintragen(geprueft, *g.Groesse, g.Tausendstel); !e) return e;
    }
    return Ordnen(geprueft);
}

std::string Gewichtsdateitext(const Rangfolgegewichte& gewichte) {
    std::string text = "# Gewichte der Rangfolge (Messgroesse=Gewicht, Dezimalpunkt)\n";
    for (const Gewicht& g : gewichte.Gewichte) {
        std::string wert = Gewichtstext(g.Tausendstel);
        // The file uses the decimal point, as its first line says; GewichtLesen would accept
        // either sign.
        std::replace(wert.begin(), wert.end(), ',', '.');
        text += std::string(g.Groesse->Name) + "=" + wert + "\n";
    }
    // Written in both cases, so a saved file does not depend on the default of this setting.
    text += std::string(kSchalter) + "=" +
            (gewichte.NegativesEigenkapitalAusschliessen ? "ausschliessen" : "einreihen") + "\n";
    return text;
}

Wertergebnis<Rangfolgegewichte> GewichtsdateiLesen(std::string_view inhalt) {
    // Tested before any line is looked at, which bounds the work for a file that is not a weights
    // file.
    if (inhalt.size() > kGroessteGewichtsdatei) return Ergebnis::Abgelehnt("die Datei ist größer als 4 KiB");
    Rangfolgegewichte neu;
    int nummer = 0;
    for (std::size_t anfang = 0; anfang < inhalt.size();) {
        std::size_t ende = inhalt.find('\n', anfang);
        if (ende == std::string_view::npos) ende = inhalt.size();
        std::string_view zeile = inhalt.substr(anfang, ende - anfang);
        // Steps over the line break; after a last line with or without one, the loop ends and no
        // empty extra line is counted.
        anfang = ende + 1;
        // Blank lines and comments count as well, so the number in a message matches the one an
        // editor shows.
        ++nummer;
        // For files with Windows line ends; this must come before the trimming, as a carriage
        // return at the end would shield the blanks in front of it.
        if (zeile.ends_with('\r')) zeile.remove_suffix(1);
        zeile = Getrimmt(zeile);
        if (zeile.empty() || zeile.starts_with('#')) continue;
        const std::string wo = "Zeile " + std::to_string(nummer) + ": ";
        const std::size_t gleich = zeile.find('=');
        if (gleich == std::string_view::npos) return Ergebnis::Abgelehnt(wo + "kein Eintrag NAME=WERT");
        const std::string_view name = Getrimmt(zeile.substr(0, gleich));
        const std::string_view wert = Getrimmt(zeile.substr(gleich + 1));
        // The key is matched without regard to case, its two values exactly. Given twice, the last
        // one holds, while a measure given twice is refused.
        if (Kleinschreibung(name) == Kleinschreibung(kSchalter)) {
            if (wert == "einreihen") neu.NegativesEigenkapitalAusschliessen = false;
            else if (wert == "ausschliessen") neu.NegativesEigenkapitalAusschliessen = true;
            else
                return Ergebnis::Abgelehnt(wo + "NegativesEigenkapital ist 'einreihen' oder 'ausschliessen', nicht '" +
                                           std::string(wert) + "'");
            continue;
        }
        const Wertergebnis<const Messgroesse*> m = GroesseSuchen(name);
        if (!m) return Ergebnis::Abgelehnt(wo + m.Text);
        const Wertergebnis<int> tausendstel = GewichtLesen(wert, m.Wert()->Name);
        if (!tausendstel) return Ergebnis::Abgelehnt(wo + tausendstel.Text);
        if (Ergebnis e = Eintragen(neu.Gewichte, *m.Wert(), tausendstel.Wert()); !e)
            return Ergebnis::Abgelehnt(wo + e.Text);
    }
    // No line number here, since the refusal concerns the file as a whole; a file without any
    // weight ends here too.
    if (Ergebnis e = Ordnen(neu.Gewichte); !e) return e;
    return neu;
}

GespeicherteGewichte GewichteLaden(const std::filesystem::path& ordner) {
    // Starts from the defaults, marked as such, so every early return below hands out usable
    // weights.
    GespeicherteGewichte g{Vorgabegewichte(), true, {}};
    const Gelesen inhalt = DateiEinlesen(ordner / Gewichtsdatei);
    // Asked first, because a missing file is the normal case before anything is saved and deserves
    // no message.
    if (inhalt.Fehlt) return g;
    const std::string vorn = "Die Gewichte in '" + std::string(Gewichtsdatei) + "' gelten nicht (";
    const std::string hinten = "); es gelten die Vorgaben.";
    if (!inhalt) {
        g.Hinweis = vorn + inhalt.Grund + hinten;
        return g;
    }
    Wertergebnis<Rangfolgegewichte> gelesen = GewichtsdateiLesen(*inhalt.Inhalt);
    if (!gelesen) {
        g.Hinweis = vorn + gelesen.Text + hinten;
        return g;
    }
    // Reached only when the entire file was accepted, so weights from a faulty file never mix with
    // the defaults.
    g.Gewichte = std::move(gelesen).Wert();
    g.Vorgabe = false;
    return g;
}
