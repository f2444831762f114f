// The pending sheets and the audit log of the hand-in.
#include "spiel/Abgaben.h"

#include <ctime>

namespace {

// Turns a company's pending sheet and a period's audit log into text and back, working on strings
// only and leaving the files to the caller. AbgabebogenText and AbgabebogenLesen are counterparts
// and must change together, as must Protokollzeile and ProtokollLesen. Protokollwerte prepares the
// values for a log line, and AbgabestandLesen runs through the entries that were read to find
// where one company stands.
constexpr std::string_view Bom = "\xEF\xBB\xBF";

// A text for a sheet's cell or a part of a log line: no separator, no line
// end, no control character, bounded.
std::string Gesaeubert(std::string_view text, std::size_t hoechstens) {
    std::string aus;
    for (char c : text.substr(0, hoechstens)) {
        const unsigned char b = static_cast<unsigned char>(c);
        aus += b < 0x20 || b == 0x7F || c == ';' || c == '"' ? ' ' : c;
    }
    return aus;
}

// Keeps empty parts, so n separators give n + 1 parts: "a;;b" gives three, and an empty text gives
// one empty part. The result therefore has at least one element. The parts are views into zeile's
// text and must not outlive it.
std::vector<std::string_view> Teile(std::string_view zeile, char trenner) {
    std::vector<std::string_view> teile;
    for (;;) {
        const std::size_t stelle = zeile.find(trenner);
        teile.push_back(zeile.substr(0, stelle));
        if (stelle == std::string_view::npos) return teile;
        zeile.remove_prefix(stelle + 1);
    }
}

// "2027-01-04 10:42:13" -> "10:42".
std::string Uhrzeitteil(const std::string& zeit) { return zeit.size() >= 16 ? zeit.substr(11, 5) : zeit; }

}  // namespace

std::string Bogenzelle(const Eingabefeld& feld, uint32_t bits) {
    return feld.Art == Eingabeart::Dezimal ? MitDezimalkomma(Bogentext(feld, bits)) : Bogentext(feld, bits);
}

std::string AbgabebogenText(int unternehmen, std::string_view teamname, std::span<const Zuweisung> werte) {
    std::string kopf = "Unternehmen;Team";
    // The index counts from 0, the sheet from 1: index 1 is written as company 2. The name is
    // cleaned because a semicolon in it would shift every value one column against its head.
    std::string zeile = std::to_string(unternehmen + 1) + ";" + Gesaeubert(teamname, GroessterProtokolltext);
    for (const Zuweisung& z : werte) {
        kopf += ";" + z.Feld->Beschriftung;
        zeile += ";" + Bogenzelle(*z.Feld, z.Bits);
    }
    return std::string(Bom) + kopf + "\r\n" + zeile + "\r\n";
}

std::optional<std::vector<Texteingabe>> AbgabebogenLesen(std::string_view text, int unternehmen) {
    if (!text.starts_with(Bom)) return std::nullopt;
    text.remove_prefix(Bom.size());
    const std::vector<std::string_view> zeilen = Teile(text, '\n');
    // Two lines that both end in LF split into three parts, the last one empty. A sheet cut off
    // before its final LF fails here.
    if (zeilen.size() != 3 || !zeilen[2].empty()) return std::nullopt;
    std::vector<std::string_view> kopf, werte;
    for (int i = 0; i < 2; ++i) {
        std::string_view z = zeilen[i];
        if (!z.ends_with('\r')) return std::nullopt;
        z.remove_suffix(1);
        (i == 0 ? kopf : werte) = Teile(z, ';');
    }
    // The size test comes before the element accesses, which need two columns. Equal counts also
    // let the loop below pair each head with its value by index.
    if (kopf.size() != werte.size() || kopf.size() < 2 || kopf[0] != "Unternehmen" || kopf[1] != "Team" ||
        werte[0] != std::to_string(unternehmen + 1))
        return std::nullopt;
    std::vector<Texteingabe> eingaben;
    for (std::size_t i = 2; i < kopf.size(); ++i) eingaben.push_back({std::string(kopf[i]), std::string(werte[i])});
    return eingaben;
}

std::string Protokollzeile(const Protokolleintrag& e) {
    const auto teil = [](std::string_view t, std::size_t n) { return Gesaeubert(t, n); };
    // The values keep their semicolons; only tabs and line ends would break the line.
    std::string werte;
    for (char c : std::string_view(e.Werte).substr(0, GroessteProtokollwerte)) {
        const unsigned char b = static_cast<unsigned char>(c);
        werte += b < 0x20 || b == 0x7F ? ' ' : c;
    }
    // The tab before the LF makes the empty sixth part that ProtokollLesen counts on.
    return teil(e.Zeit, 32) + "\t" + teil(e.Ereignis, 32) + "\t" + std::to_string(e.Unternehmen) + "\t" +
           teil(e.Adresse, GroessterProtokolltext) + "\t" + werte + "\t\n";
}

std::string Protokollwerte(std::span<const Texteingabe> eingaben) {
    std::string text;
    for (const Texteingabe& e : eingaben) {
        if (!text.empty()) text += "; ";
        text += Gesaeubert(e.Feld, GroessterProtokolltext) + "=" + Gesaeubert(e.Text, GroessterProtokolltext);
    }
    return text;
}

std::vector<Protokolleintrag> ProtokollLesen(std::string_view text) {
    std::vector<Protokolleintrag> eintraege;
    std::vector<std::string_view> zeilen = Teile(text, '\n');
    // Teile returns at least one part, so there is an element to remove even for an empty log.
    zeilen.pop_back();  // what follows the last LF is no whole line
    for (std::string_view z : zeilen) {
        const std::vector<std::string_view> t = Teile(z, '\t');
        // The size test guards the access to the first character and, with the range, refuses "0",
        // "7" and "12".
        if (t.size() != 6 || t[2].size() != 1 || t[2][0] < '1' || t[2][0] > '6') continue;
        eintraege.push_back(
            {std::string(t[0]), std::string(t[1]), t[2][0] - '0', std::string(t[3]), std::string(t[4])});
    }
    return eintraege;
}

Abgabestand AbgabestandLesen(std::span<const Protokolleintrag> eintraege, int unternehmen) {
    Abgabestand stand;
    for (const Protokolleintrag& e : eintraege) {
        if (e.Unternehmen != unternehmen) continue;
        if (e.Ereignis == "abgegeben") {
            ++stand.Abgaben;
            stand.Zuletzt = Uhrzeitteil(e.Zeit);
            // A new submission outdates an earlier take-over: submitted 10:42, taken over 10:50,
            // submitted 11:05 leaves two submissions, the latest at 11:05, and no take-over.
            stand.Uebernommen.clear();
        } else if (e.Ereignis == "uebernommen" && stand.Abgaben > 0) {
            stand.Uebernommen = Uhrzeitteil(e.Zeit);
        }
    }
    return stand;
}

std::string Protokollzeit() {
    const std::time_t jetzt = std::time(nullptr);
    std::tm lokal{};
    localtime_r(&jetzt, &lokal);
    char text[32];
    // The fixed-width fields put the hour at offset 11, where Uhrzeitteil cuts out its five
    // characters.
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &lokal);
    return text;
}
