// The teams file: its bytes, its reading and the names' checks.
#include "spiel/Teams.h"

#include <charconv>

#include "model/Zeichensatz.h"

namespace {

// Writes the teams of a game as lines of key and value and reads such a text back. Reading is all
// or nothing: the first bad line ends it with a refusal that names the line, and the partly filled
// Teams is dropped. A name from the file passes TeamnamePruefen just as a typed one does.
// Companies count from 1 in the text and in the lists, but from 0 in the arrays, hence the shifts
// by one.
constexpr std::size_t groessteTeamdatei = 4096;
// Shared by writer and reader, so that both spell the key alike.
const char* const bogenschluessel = "Bögen";

std::string_view Beschnitten(std::string_view t) {
    while (!t.empty() && (t.front() == ' ' || t.front() == '\t')) t.remove_prefix(1);
    while (!t.empty() && (t.back() == ' ' || t.back() == '\t')) t.remove_suffix(1);
    return t;
}

// The whole text must be the number: "3x", "+3", an empty text and a value too large for int all
// give nothing. Blanks are not skipped, so callers trim first.
std::optional<int> Zahl(std::string_view t, int von, int bis) {
    int n = 0;
    const auto [ende, fehler] = std::from_chars(t.data(), t.data() + t.size(), n);
    if (t.empty() || fehler != std::errc() || ende != t.data() + t.size() || n < von || n > bis) return std::nullopt;
    return n;
}

}  // namespace

Wertergebnis<std::string> TeamnamePruefen(int unternehmen, std::string_view name) {
    const std::string_view text = Beschnitten(name);
    const Wertergebnis<std::string> geprueft = NamenstextPruefen(text);
    if (!geprueft) return Ergebnis::Abgelehnt("Team " + std::to_string(unternehmen) + ": " + geprueft.Text);
    // What is returned is the trimmed input; the check only decides whether it may pass.
    return std::string(text);
}

// Names are written as they stand and must have passed TeamnamePruefen, since a line break inside
// one would start a new entry.
std::string Teamdateitext(const Teams& teams) {
    std::string text = "# Die Teams dieses Spiels: Unternehmen=Name; Bögen=Periode:eingegangene Bögen\n";
    for (std::size_t i = 0; i < teams.Namen.size(); ++i)
        if (!teams.Namen[i].empty()) text += std::to_string(i + 1) + "=" + teams.Namen[i] + "\n";
    // A period without any sheet is written as well: "Bögen=2:" reads back as period 2 with
    // nobody's sheet in.
    if (teams.Bogenperiode >= 0) {
        text += std::string(bogenschluessel) + "=" + std::to_string(teams.Bogenperiode) + ":";
        bool erstes = true;
        for (std::size_t i = 0; i < teams.Eingegangen.size(); ++i)
            if (teams.Eingegangen[i]) {
                text += (erstes ? "" : ",") + std::to_string(i + 1);
                erstes = false;
            }
        text += "\n";
    }
    return text;
}

Wertergebnis<Teams> TeamdateiLesen(std::string_view inhalt) {
    if (inhalt.size() > groessteTeamdatei) return Ergebnis::Abgelehnt("die Datei ist größer als 4 KiB");
    if (!IstUtf8(inhalt)) return Ergebnis::Abgelehnt("die Datei ist kein UTF-8");
    Teams teams;
    bool boegen = false;
    int nummer = 0;
    for (std::size_t von = 0; von < inhalt.size();) {
        std::size_t bis = inhalt.find('\n', von);
        if (bis == std::string_view::npos) bis = inhalt.size();
        std::string_view zeile = inhalt.substr(von, bis - von);
        // For a last line without LF this lands beyond the end, which stops the loop.
        von = bis + 1;
        ++nummer;
        if (zeile.ends_with('\r')) zeile.remove_suffix(1);
        // Only a "#" in the first column starts a comment. The test for an empty line has to come
        // first, as front() needs a character.
        if (Beschnitten(zeile).empty() || zeile.front() == '#') continue;
        const std::string ort = "Zeile " + std::to_string(nummer) + ": ";
        // The first "=" separates, so "2=A=B" names company 2 "A=B".
        const std::size_t gleich = zeile.find('=');
        if (gleich == std::string_view::npos) return Ergebnis::Abgelehnt(ort + "erwartet NAME=WERT");
        const std::string_view schluessel = Beschnitten(zeile.substr(0, gleich)), wert = zeile.substr(gleich + 1);
        if (schluessel == bogenschluessel) {
            const std::size_t doppelpunkt = wert.find(':');
            // Without a colon this takes the whole value; the next check then refuses the line
            // before the list is cut off behind the colon.
            const std::optional<int> k = Zahl(Beschnitten(wert.substr(0, doppelpunkt)), 0, 6);
            if (boegen || doppelpunkt == std::string_view::npos || !k)
                return Ergebnis::Abgelehnt(ort + "erwartet einmal Bögen=PERIODE:UNTERNEHMEN,...");
            boegen = true;
            teams.Bogenperiode = *k;
            std::string_view liste = Beschnitten(wert.substr(doppelpunkt + 1));
            while (!liste.empty()) {
                const std::size_t komma = liste.find(',');
                const std::optional<int> u = Zahl(Beschnitten(liste.substr(0, komma)), 1, HoechstzahlUnternehmen);
                if (!u) return Ergebnis::Abgelehnt(ort + "erwartet Nummern von Unternehmen 1 bis 6");
                teams.Eingegangen[static_cast<std::size_t>(*u - 1)] = true;
                // A comma at the end is accepted, because the list is then empty; "1,,3" is
                // refused for the empty entry. A company listed twice just sets its flag again.
                liste = komma == std::string_view::npos ? std::string_view() : liste.substr(komma + 1);
            }
            continue;
        }
        const std::optional<int> u = Zahl(schluessel, 1, HoechstzahlUnternehmen);
        if (!u) return Ergebnis::Abgelehnt(ort + "erwartet die Nummer eines Unternehmens (1 bis 6) oder Bögen");
        const Wertergebnis<std::string> name = TeamnamePruefen(*u, wert);
        if (!name) return Ergebnis::Abgelehnt(ort + name.Text);
        // A second line for the same company is refused even when it repeats the name.
        if (!teams.Namen[static_cast<std::size_t>(*u - 1)].empty())
            return Ergebnis::Abgelehnt(ort + "das Team " + std::to_string(*u) + " ist schon benannt");
        teams.Namen[static_cast<std::size_t>(*u - 1)] = name.Wert();
    }
    return teams;
}

// Eingegangen speaks for Bogenperiode alone, so for another period everybody is missing. With the
// sheets of 1 and 3 in for period 2 and four companies, period 2 gives 2 and 4, period 3 gives 1
// to 4. anzahl must not exceed HoechstzahlUnternehmen, the size of the array.
std::vector<int> FehlendeBoegen(const Teams& teams, int periode, int anzahl) {
    std::vector<int> fehlend;
    for (int u = 1; u <= anzahl; ++u)
        if (teams.Bogenperiode != periode || !teams.Eingegangen[static_cast<std::size_t>(u - 1)]) fehlend.push_back(u);
    return fehlend;
}

std::string Unternehmensliste(const std::vector<int>& unternehmen) {
    if (unternehmen.empty()) return "keines";
    std::string text = "Unternehmen ";
    for (std::size_t i = 0; i < unternehmen.size(); ++i) text += (i ? ", " : "") + std::to_string(unternehmen[i]);
    return text;
}
