// The game façade's sheets and teams: the sheets it writes for spreadsheets,
// the sheets it takes in (several files, some companies each, checked for
// their period and course), and the teams' names beside the data files.
#include <algorithm>
#include <charconv>
#include <cmath>
#include <system_error>

#include "model/Dateiausgabe.h"
#include "model/Dateilesen.h"
#include "persistence/Datendateien.h"
#include "reports/Zahlenformat.h"
#include "spiel/FassadeInnen.h"
#include "spiel/Periodennamen.h"
#include "spiel/Spiel.h"
#include "spiel/Unternehmensname.h"
#include "spiel/Verlauf.h"

using namespace fassade;

namespace {

Tabellenreihe Texte(const std::vector<std::string>& texte) {
    Tabellenreihe reihe;
    for (const std::string& t : texte) reihe.push_back(Tabellenzelle::AlsText(t));
    return reihe;
}

// The title line, its period, year and company as numbers.
Tabellenreihe Titel(const std::vector<std::string>& texte) {
    Tabellenreihe reihe = Texte(texte);
    // The cells at 2, 4, 6 and so on are tried as numbers: "12" becomes the number 12, while "",
    // "12a" and "123456" stay text. The limit of five digits keeps std::stoi within the range of
    // int, so it cannot throw here.
    for (std::size_t s = 2; s < reihe.size(); s += 2) {
        const std::string& t = reihe[s].Text;
        if (!t.empty() && t.find_first_not_of("0123456789") == std::string::npos && t.size() < 6)
            reihe[s] = Tabellenzelle::AlsZahl(std::stoi(t), 0);
    }
    return reihe;
}

// A stored value as a sheet's cell: the number (the text "n.def." where a
// damaged file left none).
Tabellenzelle Wertzelle(const Eingabefeld& feld, uint32_t bits) {
    // Decimal and elasticity fields pass -1 instead of a count of decimals, as Messzelle does for
    // an exact figure; the other kinds are shown with 0 decimals.
    const std::optional<double> zahl = Bogenzahl(feld, bits);
    if (!zahl) return Tabellenzelle::AlsText("n.def.");
    return Tabellenzelle::AlsZahl(*zahl,
                                  feld.Art == Eingabeart::Dezimal || feld.Art == Eingabeart::Elastizitaet ? -1 : 0);
}

// A measure's value as a spreadsheet's cell: a grade as its text ("2+"), a
// count as a whole number, a figure as the reports show it (the measure's
// decimals, rounded as they round), or with genau exactly as the record
// holds it.
Tabellenzelle Messzelle(const Messgroesse& m, double wert, bool genau) {
    // Grades and counts return before the check for a finite number, so "n.def." can come up for
    // figures alone. A count is rounded half away from zero: 2.5 gives 3.
    if (m.Art == Wertart::Note) return Tabellenzelle::AlsText(Notentext(wert));
    if (m.Art == Wertart::Anzahl) return Tabellenzelle::AlsZahl(static_cast<double>(std::llround(wert)), 0);
    const float f = static_cast<float>(wert);
    if (!std::isfinite(f)) return Tabellenzelle::AlsText("n.def.");
    char puffer[64];
    std::string text;
    if (genau) {
        // to_chars writes the shortest text that reads back as the same float, and the cell's
        // double is read from that text. So 0.1f arrives as 0.1; widening the float directly would
        // put 0.10000000149 into the sheet.
        text.assign(puffer, std::to_chars(puffer, puffer + sizeof puffer, f).ptr);
    } else {
        text = FormatZahl(f, m.Stellen);
        // from_chars skips no leading blanks and knows the point alone as decimal sign, so both
        // are put right before the text is read: "  12,35" becomes "12.35".
        text.erase(0, text.find_first_not_of(' '));
        std::replace(text.begin(), text.end(), ',', '.');
    }
    // from_chars leaves its target untouched when it finds no number, so the start value 0 is what
    // the cell would then show.
    double zahl = 0;
    std::from_chars(text.data(), text.data() + text.size(), zahl);
    return Tabellenzelle::AlsZahl(zahl, genau ? -1 : m.Stellen);
}

// A part of a file name: letters (umlauts too), digits, "-" and "." as they
// are, anything else as "_", and never empty.
std::string Dateinamenteil(const std::string& text) {
    std::string teil;
    for (char c : text) {
        const unsigned char b = static_cast<unsigned char>(c);
        // The text is checked byte by byte. Bytes from 0x80 up are kept, so an umlaut of several
        // bytes in UTF-8 is not torn apart; the cast is needed because a plain char may be
        // negative. "BWL 1/2" becomes "BWL_1_2".
        const bool gut = b >= 0x80 || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                         c == '-' || c == '.';
        teil += gut ? c : '_';
    }
    // A leading dot gets a K before it (".a" becomes "K.a"), so the name does not start with a
    // dot. An empty text becomes "K" here and "Kurs" in the next line, as does a text that is just
    // "K".
    if (teil.empty() || teil.front() == '.') teil.insert(teil.begin(), 'K');
    return teil == "K" ? "Kurs" : teil;
}

}  // namespace

// The course comes from the folder alone. The titles of written sheets, their file names and the
// check in BogenFuer all use this value, so a sheet written under one course name is refused once
// the folder yields another.
std::string Spiel::Kurs() const { return Kursname(Ordner()); }

namespace {

// Whether the sheet's title line names period k of course kurs; wo says
// what k is to the game ("das Spiel steht in").
Erlaubnis BogenFuer(const Entscheidungsbogen& bogen, int k, const std::string& kurs, const std::string& wo) {
    // A sheet without a title line names neither period nor course and passes unchecked. With one,
    // both must match exactly.
    if (!bogen.Kopf) return {};
    if (bogen.Kopf->Periode == k && bogen.Kopf->Kurs == kurs) return {};
    return Nein("der Bogen ist für Periode " + std::to_string(bogen.Kopf->Periode) + " des Kurses '" +
                bogen.Kopf->Kurs + "', " + wo + " Periode " + std::to_string(k) + " des Kurses '" + kurs + "'");
}

}  // namespace

Erlaubnis Spiel::BogenPasst(const Entscheidungsbogen& bogen) const {
    return BogenFuer(bogen, AktuellePeriode(), Kurs(), "das Spiel steht in");
}

// Differs from BogenPasst in the period alone: k is the period under correction, given by the
// caller, not the one the game stands in.
Erlaubnis Spiel::BogenPasstZurKorrektur(const Entscheidungsbogen& bogen, int k) const {
    return BogenFuer(bogen, k, Kurs(), "korrigiert wird die");
}

// Works in two passes: the first reads and checks all sheets into local lists, the second stores
// them in the current period's slot. Each refusal lies in the first pass, so a bad sheet among
// several leaves inputs and teams as they were. Nothing is written to disk here; changed teams
// wait in TeamsOffen until Speichern. fremdeBoegen skips the check of period and course.
Wertergebnis<Spiel::Bogenuebernahme> Spiel::BogenUebernehmen(std::span<const Eingelesenerbogen> boegen,
                                                             bool fremdeBoegen) {
    if (Erlaubnis e = DarfEingeben(); !e) return e;
    if (boegen.empty()) return Nein("kein Bogen angegeben");
    TPerioden& slot = innen_->Slot(AktuellePeriode());
    const int n = AnzahlUnternehmen();
    Teams teams = Teamangaben();
    // Kept to tell at the end whether the import changed the teams at all.
    const Teams vorher = teams;

    // Everything is read before anything is stored.
    std::vector<std::vector<Zuweisung>> firmen(static_cast<std::size_t>(n));
    // Indexed by company number less 1. An empty entry means that no sheet has brought this
    // company yet.
    std::vector<std::string> firmaAus(static_cast<std::size_t>(n));
    std::vector<std::pair<Zuweisung, std::string>> leitung;
    Bogenuebernahme ergebnis;
    for (const Eingelesenerbogen& b : boegen) {
        // Puts the sheet's name before the reason, so that with several files the user sees which
        // one was refused.
        const auto abgelehnt = [&](const Ergebnis& e) {
            return Ergebnis::Abgelehnt(b.Name.empty() ? e.Text : b.Name + ": " + e.Text);
        };
        if (!fremdeBoegen)
            if (Erlaubnis e = BogenPasst(b.Bogen); !e) return abgelehnt(e);
        if (BogenartErkennen(b.Bogen) == Bogenart::Spielleitung) {
            TSLParameter& sl = slot.GetSLParameter();
            // Reads the slot, which the first pass does not change, so each sheet is read against
            // the same stored values whatever the order of the files.
            const auto bisher = [&sl](const Eingabefeld& f) { return LeseBits(FeldZeiger(sl, *f.Feld, f.Index)); };
            const Wertergebnis<std::vector<Zuweisung>> z = SpielleitungsbogenLesen(b.Bogen, bisher);
            if (!z) return abgelehnt(z);
            if (Ergebnis e = SLTeilnahmePruefen(z.Wert(), sl, n); !e) return abgelehnt(e);
            for (const Zuweisung& w : z.Wert()) {
                // A field given twice is refused, so the order of the sheets cannot decide its
                // value. Each value joins leitung before the next is checked, so a repeat within
                // one sheet is caught too.
                for (const auto& [frueher, aus] : leitung)
                    if (frueher.Feld == w.Feld)
                        return abgelehnt(Nein("das Feld " + w.Feld->Name + " steht schon in " + aus));
                leitung.push_back({w, b.Name});
            }
            continue;
        }
        // Here u counts from 1 as in the sheets, while GetUNParameter counts from 0.
        const auto bisher = [&slot](int u, const Eingabefeld& f) {
            return LeseBits(FeldZeiger(slot.GetUNParameter(u - 1), *f.Feld, f.Index));
        };
        const Wertergebnis<std::vector<Importzeile>> zeilen = ImportzeilenLesen(b.Bogen, n, bisher);
        if (!zeilen) return abgelehnt(zeilen);
        for (const Importzeile& z : zeilen.Wert()) {
            const auto i = static_cast<std::size_t>(z.Unternehmen - 1);
            // Refuses a company that came before, in another sheet or in an earlier row of this
            // one. Company 3 is looked up at index 2.
            if (!firmaAus[i].empty())
                return abgelehnt(
                    Nein("das Unternehmen " + std::to_string(z.Unternehmen) + " steht auch in " + firmaAus[i]));
            // An empty team cell keeps the name known so far; clearing a name is left to
            // TeamnamenSetzen.
            if (!z.Team.empty()) {
                const Wertergebnis<std::string> name = TeamnamePruefen(z.Unternehmen, z.Team);
                if (!name) return abgelehnt(Nein("Zeile " + std::to_string(z.Zeilennummer) + ": " + name.Text));
                teams.Namen[i] = name.Wert();
            }
            firmen[i] = z.Werte;
            // A sheet without a name still needs a text here, because an empty entry would count
            // as "not yet seen" and let the company in twice.
            firmaAus[i] = b.Name.empty() ? "dem Bogen" : b.Name;
            ergebnis.Unternehmen.push_back(z.Unternehmen);
        }
    }

    bool anders = false;
    TSLParameter& sl = slot.GetSLParameter();
    std::vector<Zuweisung> leitungswerte;
    for (const auto& [w, aus] : leitung) {
        // WertSetzen must stand left of the ||. The other way round, the first change would make
        // anders true and the remaining values would no longer be stored.
        anders = WertSetzen(sl, *w.Feld, w.Bits) || anders;
        leitungswerte.push_back(w);
    }
    // The warnings are gathered as hints for the caller and refuse nothing; the values are already
    // stored.
    ergebnis.Hinweise = Plausibilitaetswarnungen(leitungswerte);
    ergebnis.Spielleitungswerte = leitungswerte.size();
    // Sorted so that values, hints and the list in Text come in the order of the companies, not of
    // the files.
    std::sort(ergebnis.Unternehmen.begin(), ergebnis.Unternehmen.end());
    for (int u : ergebnis.Unternehmen) {
        const auto i = static_cast<std::size_t>(u - 1);
        TUNParameter& un = slot.GetUNParameter(u - 1);
        for (const Zuweisung& w : firmen[i]) anders = WertSetzen(un, *w.Feld, w.Bits) || anders;
        for (std::string& w : Plausibilitaetswarnungen(firmen[i], u)) ergebnis.Hinweise.push_back(std::move(w));
    }
    // Called once for the whole import, and not at all if no WertSetzen returned true.
    if (anders) innen_->Sim.EingabenGeaendert();

    // The teams' sheets have come in for the period.
    if (!ergebnis.Unternehmen.empty()) {
        // The marks for received sheets belong to one period, so the first sheet of another period
        // clears them. If companies 1 and 3 are marked for period 2 and company 2 comes in for
        // period 3, company 2 alone is marked afterwards.
        if (teams.Bogenperiode != AktuellePeriode()) {
            teams.Bogenperiode = AktuellePeriode();
            teams.Eingegangen = {};
        }
        for (int u : ergebnis.Unternehmen) teams.Eingegangen[static_cast<std::size_t>(u - 1)] = true;
    }
    // Taking the same sheets in again for the same period leaves the teams equal, and then nothing
    // is marked for saving on their account.
    if (teams != vorher) {
        innen_->TeamsOffen = teams;
        innen_->Sim.Geaendert = true;
    }
    // The :: is needed because the member of the same name hides the free function. It gets the
    // local teams, which include the sheets just taken.
    ergebnis.Fehlend = ::FehlendeBoegen(teams, AktuellePeriode(), n);
    ergebnis.Periode = AktuellePeriode();
    return ergebnis;
}

std::string Spiel::Bogenuebernahme::Text() const {
    std::vector<std::string> teile;
    if (!Unternehmen.empty()) teile.push_back("Entscheidungen von " + Unternehmensliste(Unternehmen));
    if (Spielleitungswerte) teile.push_back(std::to_string(Spielleitungswerte) + " Spielleitungswert(e)");
    // There are at most two parts, so front and back cover them; the check of the size keeps a
    // single part from being named twice.
    std::string text = teile.empty() ? "Nichts" : teile.front();
    if (teile.size() > 1) text += " und " + teile.back();
    text += " für Periode " + std::to_string(Periode) + " übernommen";
    // Which teams are still awaited, once any team's sheet came in.
    if (!Unternehmen.empty())
        text += Fehlend.empty() ? "; alle Bögen der Periode sind eingegangen"
                                : "; noch ohne Bogen: " + Unternehmensliste(Fehlend);
    return text + ".";
}

namespace {

// The teams file of the folder, and why it cannot be used.
std::pair<Teams, std::string> TeamdateiLaden(const std::filesystem::path& ordner) {
    // A missing file is a normal state and gives empty teams without a reason. A file that cannot
    // be read or parsed gives empty teams as well, but with the reason that TeamdateiHinweis
    // passes on.
    const Gelesen gelesen = DateiEinlesen(ordner / Teamdatei);
    if (!gelesen) {
        if (gelesen.Fehlt) return {Teams{}, {}};
        return {Teams{}, "Die Teams in '" + std::string(Teamdatei) + "' gelten nicht (" + gelesen.Grund + ")."};
    }
    Wertergebnis<Teams> teams = TeamdateiLesen(*gelesen.Inhalt);
    if (!teams) return {Teams{}, "Die Teams in '" + std::string(Teamdatei) + "' gelten nicht (" + teams.Text + ")."};
    return {std::move(teams).Wert(), {}};
}

}  // namespace

// Adds the file to the change set of the running step, so it has to be called inside
// InEinemSchritt, as Speichern and TeamnamenSetzen do.
void Spiel::TeamdateiVormerken(const Teams& teams) {
    innen_->Sim.LaufenderSatz().Schreiben(
        Teamdatei, Teamdateitext(teams),
        {"Die Namen der Teams können nicht gesichert werden.", "Dateifehler", Symbol::Fehler});
}

Teams Spiel::Teamangaben() const {
    // Teams from an import not yet saved come before the file; otherwise the names and received
    // marks just taken in would not show until saving.
    if (innen_->TeamsOffen) return *innen_->TeamsOffen;
    return TeamdateiLaden(Ordner()).first;
}

// Looks at the file itself, even while teams waiting in TeamsOffen are the ones in use.
std::string Spiel::TeamdateiHinweis() const { return TeamdateiLaden(Ordner()).second; }

std::string Spiel::Teamname(int unternehmen) const {
    // The company counts from 0. The bound is the highest possible number, not that of this game,
    // and a number outside it gives an empty name.
    if (unternehmen < 0 || unternehmen >= HoechstzahlUnternehmen) return {};
    return Teamangaben().Namen[static_cast<std::size_t>(unternehmen)];
}

std::vector<int> Spiel::FehlendeBoegen() const {
    return ::FehlendeBoegen(Teamangaben(), AktuellePeriode(), AnzahlUnternehmen());
}

Erlaubnis Spiel::DarfTeamsSetzen() const { return Aenderbar(); }

Ergebnis Spiel::TeamnamenSetzen(std::span<const std::pair<int, std::string>> namen) {
    if (Erlaubnis e = DarfTeamsSetzen(); !e) return e;
    // The names are changed in a copy, so a refusal at a later name leaves the earlier ones unset
    // too.
    Teams teams = Teamangaben();
    for (const auto& [u, name] : namen) {
        // The pairs count companies from 1, the check from 0. It also guards the index into Namen
        // below.
        if (Erlaubnis e = DarfUnternehmenWaehlen(u - 1); !e) return e;
        if (name.empty()) {
            teams.Namen[static_cast<std::size_t>(u - 1)].clear();
            continue;
        }
        const Wertergebnis<std::string> geprueft = TeamnamePruefen(u, name);
        if (!geprueft) return geprueft;
        teams.Namen[static_cast<std::size_t>(u - 1)] = geprueft.Wert();
    }
    const Ergebnis e = InEinemSchritt([&] {
        TeamdateiVormerken(teams);
        return Ergebnis::Ok();
    });
    // The copy started from the waiting teams, if there were any, so the file now holds them as
    // well. If the step fails they stay in TeamsOffen.
    if (e) innen_->TeamsOffen.reset();
    return e;
}

// The company counts from 0, and without one the sheet has a row for each company.
// TeamboegenSchreiben uses the first form for its files.
Tabellenblatt Spiel::Entscheidungsblatt(std::optional<int> unternehmen) const {
    Tabellenblatt blatt;
    blatt.Name = "Entscheidungen";
    const Teams teams = Teamangaben();
    blatt.Zeilen.push_back(Titel(Titelzeile(false, {Kurs(), AktuellePeriode()},
                                            unternehmen ? std::optional<int>(*unternehmen + 1) : std::nullopt)));
    // The teams decide what the dialog lets the game leader change: not the
    // bought-in goods and the working time it shows disabled.
    Tabellenreihe kopf = Texte({"Unternehmen", "Team"});
    for (const Eingabefeld& f : UNEingaben())
        if (!f.Gesperrt) kopf.push_back(Tabellenzelle::AlsText(f.Beschriftung));
    blatt.Zeilen.push_back(kopf);
    // Row 0 is the title, so the headings stand in row 1.
    blatt.Kopfzeile = 1;
    for (int u = 0; u < AnzahlUnternehmen(); ++u) {
        if (unternehmen && u != *unternehmen) continue;
        const TUNParameter& un = UNParameter(AktuellePeriode(), u);
        Tabellenreihe zeile = {Tabellenzelle::AlsZahl(u + 1, 0),
                               Tabellenzelle::AlsFreitext(teams.Namen[static_cast<std::size_t>(u)])};
        // Must run through the same fields with the same condition as the headings above, or the
        // values would slip under the wrong columns.
        for (const Eingabefeld& f : UNEingaben())
            if (!f.Gesperrt) zeile.push_back(Wertzelle(f, LeseBits(FeldZeiger(un, *f.Feld, f.Index))));
        blatt.Zeilen.push_back(zeile);
    }
    return blatt;
}

Tabellenblatt Spiel::Spielleitungsblatt() const {
    Tabellenblatt blatt;
    blatt.Name = "Spielleitung";
    blatt.Zeilen.push_back(Titel(Titelzeile(true, {Kurs(), AktuellePeriode()})));
    blatt.Zeilen.push_back(Texte({"Bezeichnung", "Wert", "Einheit", "Feld"}));
    blatt.Kopfzeile = 1;
    const TSLParameter& sl = SLParameter(AktuellePeriode());
    for (const Eingabefeld& f : SLEingaben()) {
        // The extraordinary items of companies that do not take part stay out.
        if (!BetrifftSpiel(f, AnzahlUnternehmen())) continue;
        blatt.Zeilen.push_back({Tabellenzelle::AlsText(f.Bezeichnung),
                                Wertzelle(f, LeseBits(FeldZeiger(sl, *f.Feld, f.Index))),
                                Tabellenzelle::AlsText(f.Einheit), Tabellenzelle::AlsText(f.Name)});
    }
    return blatt;
}

Tabellenblatt Spiel::Verlaufsblatt(bool genau) const {
    // A row per period and company with every measure of the debrief (the
    // market's repeated in each row of its period), the team beside the
    // company.
    Tabellenblatt blatt;
    blatt.Name = "Verlauf";
    Tabellenreihe kopf = Texte({"Periode", "Geschäftsjahr", "Unternehmen", "Team"});
    for (const Messgroesse& m : Messgroessen()) kopf.push_back(Tabellenzelle::AlsText(Spaltenkopf(m)));
    blatt.Zeilen.push_back(kopf);
    const Teams teams = Teamangaben();
    // Without a history the sheet consists of its headings. LetztePeriode is included: with
    // periods 0 to 2 and 4 companies there are 12 rows.
    if (const std::optional<Verlauf> v = VerlaufLesen(*this))
        for (int k = 0; k <= v->LetztePeriode(); ++k)
            for (int u = 0; u < v->AnzahlUnternehmen(); ++u) {
                Tabellenreihe zeile = {Tabellenzelle::AlsZahl(k, 0),
                                       Tabellenzelle::AlsZahl(GeschaeftsjahrDerPeriode(k), 0),
                                       Tabellenzelle::AlsZahl(u + 1, 0),
                                       Tabellenzelle::AlsFreitext(teams.Namen[static_cast<std::size_t>(u)])};
                for (const Messgroesse& m : Messgroessen()) zeile.push_back(Messzelle(m, v->Wert(m, k, u), genau));
                blatt.Zeilen.push_back(zeile);
            }
    return blatt;
}

Wertergebnis<std::vector<std::filesystem::path>> Spiel::TeamboegenSchreiben(const std::filesystem::path& ordner,
                                                                            Tabellenformat format,
                                                                            bool ersetzen) const {
    // All targets are checked and all sheets built in memory before the folder is created, so an
    // obstacle at the last company's file is found while nothing has been written.
    std::vector<std::pair<std::filesystem::path, std::string>> dateien;
    for (int u = 0; u < AnzahlUnternehmen(); ++u) {
        const std::filesystem::path datei = ordner / Bogendateiname(u, format);
        const Ausgabeziel ziel = AusgabezielPruefen(datei);
        // Refused even with ersetzen, which covers ordinary files alone.
        if (ziel.Art == Ausgabeart::Verweis || ziel.Art == Ausgabeart::Andere)
            return Nein("'" + datei.string() + "': " + ziel.Grund);
        if (ziel.Art == Ausgabeart::Datei && !ersetzen) return Nein("die Datei '" + datei.string() + "' gibt es schon");
        Wertergebnis<std::string> bytes = TabelleSchreiben(Entscheidungsblatt(u), format);
        if (!bytes) return bytes;
        dateien.push_back({datei, std::move(bytes).Wert()});
    }
    std::error_code fehler;
    // A folder that already exists is no error here, and with the error code a failure is returned
    // as a refusal instead of thrown.
    std::filesystem::create_directories(ordner, fehler);
    if (fehler) return Nein("der Ordner '" + ordner.string() + "' kann nicht angelegt werden: " + fehler.message());
    std::vector<std::filesystem::path> geschrieben;
    for (const auto& [datei, bytes] : dateien) {
        // A failed write ends the run with its reason; the sheets written before it stay in the
        // folder.
        if (Ergebnis e = AusgabeSchreiben(datei, bytes, ersetzen); !e) return e;
        geschrieben.push_back(datei);
    }
    return geschrieben;
}

// The company's number keeps the files of one run apart. Course "BWL 1", company 0 and period 3
// give "BWL_1_Unternehmen1_Periode3." and the ending of the format.
std::string Spiel::Bogendateiname(int unternehmen, Tabellenformat format) const {
    return Dateinamenteil(Kurs()) + "_Unternehmen" + std::to_string(unternehmen + 1) + "_Periode" +
           std::to_string(AktuellePeriode()) + "." + Endung(format);
}
