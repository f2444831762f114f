// Help texts as roff.
#include "Handbuchseite.h"

#include <cctype>
#include <sstream>
#include <vector>

namespace {

// One piece of a help text: a paragraph of prose lines, or a tagged entry
// ("  --force     eine vorhandene Datei ersetzen" with its continuation lines;
// a table row has further cells after two blanks or more). A line that
// begins with "Label:" begins a paragraph of its own.
struct Block {
    bool Eintrag = false;
    std::string Begriff;
    std::vector<std::string> Zeilen;
};

std::string Getrimmt(const std::string& s) {
    const std::size_t a = s.find_first_not_of(' ');
    if (a == std::string::npos) return {};
    return s.substr(a, s.find_last_not_of(' ') - a + 1);
}

// "Label:" alone, or "Label: text", at the start of a paragraph: a single
// word (letters and hyphens) with a colon.
bool Ueberschrift(const std::string& zeile, std::string& label, std::string& rest) {
    const std::size_t doppelpunkt = zeile.find(':');
    if (doppelpunkt == std::string::npos || doppelpunkt == 0) return false;
    for (std::size_t i = 0; i < doppelpunkt; ++i) {
        const unsigned char c = static_cast<unsigned char>(zeile[i]);
        if (!(std::isalpha(c) || c == '-' || c >= 0x80)) return false;
    }
    label = zeile.substr(0, doppelpunkt);
    rest = Getrimmt(zeile.substr(doppelpunkt + 1));
    return true;
}

bool Ueberschrift(const std::string& zeile) {
    std::string label, rest;
    return Ueberschrift(zeile, label, rest);
}

std::vector<Block> Bloecke(const std::string& text) {
    std::vector<Block> bloecke;
    bool offen = false;  // the last paragraph takes further lines
    std::istringstream ein(text);
    for (std::string zeile; std::getline(ein, zeile);) {
        if (Getrimmt(zeile).empty()) {
            offen = false;
            continue;
        }
        const std::size_t einzug = zeile.find_first_not_of(' ');
        if (einzug == 2) {
            // The tag ends at the first run of two blanks.
            const std::size_t luecke = zeile.find("  ", 2);
            Block b;
            b.Eintrag = true;
            b.Begriff = Getrimmt(zeile.substr(2, luecke == std::string::npos ? std::string::npos : luecke - 2));
            if (luecke != std::string::npos) b.Zeilen.push_back(Getrimmt(zeile.substr(luecke)));
            bloecke.push_back(b);
            offen = false;
        } else if (einzug > 2 && !bloecke.empty() && bloecke.back().Eintrag) {
            bloecke.back().Zeilen.push_back(Getrimmt(zeile));
        } else if (offen && !Ueberschrift(zeile)) {
            bloecke.back().Zeilen.push_back(Getrimmt(zeile));
        } else {
            bloecke.push_back({false, {}, {Getrimmt(zeile)}});
            offen = true;
        }
    }
    return bloecke;
}

// Text for a roff line: the backslash escaped, a hyphen that begins a word
// (an option) as a minus sign, a leading control character defused.
std::string Roff(const std::string& text) {
    std::string aus;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        const char vorher = i == 0 ? ' ' : text[i - 1];
        if (c == '\\') aus += "\\e";
        else if (c == '-' && (vorher == ' ' || vorher == '[' || vorher == '(' || vorher == '|' || vorher == '-'))
            aus += "\\-";
        else aus += c;
    }
    if (!aus.empty() && (aus[0] == '.' || aus[0] == '\'')) aus = "\\&" + aus;
    return aus;
}

std::string Fett(const std::string& text) { return "\\fB" + Roff(text) + "\\fR"; }

// A call ("spindora-cli [-C ORDNER] BEFEHL [ARGUMENTE]"): options and names
// bold, placeholders italic.
std::string Aufrufzeile(const std::string& aufruf) {
    std::string aus;
    std::istringstream ein(aufruf);
    bool erstes = true;
    for (std::string wort; ein >> wort; erstes = false) {
        std::string kern = wort, vorne, hinten;
        while (!kern.empty() && (kern[0] == '[' || kern[0] == '(' || kern[0] == '|')) {
            vorne += kern[0];
            kern.erase(0, 1);
        }
        while (!kern.empty() && (kern.back() == ']' || kern.back() == ')' || kern.back() == '|')) {
            hinten.insert(hinten.begin(), kern.back());
            kern.pop_back();
        }
        bool gross = !kern.empty() && kern != "...";
        for (char c : kern) gross = gross && ((c >= 'A' && c <= 'Z') || c == '=' || (c & 0x80));
        std::string gesetzt = kern.empty() || kern == "..." ? Roff(kern)
                              : gross                       ? "\\fI" + Roff(kern) + "\\fR"
                                                            : Fett(kern);
        aus += (erstes ? "" : " ") + Roff(vorne) + gesetzt + Roff(hinten);
    }
    return aus;
}

std::string Absatz(const Block& b) {
    std::string aus = ".PP\n";
    for (const std::string& z : b.Zeilen) aus += Roff(z) + "\n";
    return aus;
}

std::string Eintrag(const Block& b) {
    std::string aus = ".TP\n" + Fett(b.Begriff) + "\n";
    for (const std::string& z : b.Zeilen) {
        // The cells of a table row one below the other.
        std::size_t anfang = 0;
        for (std::size_t luecke; (luecke = z.find("  ", anfang)) != std::string::npos;) {
            aus += Roff(z.substr(anfang, luecke - anfang)) + "\n.br\n";
            anfang = z.find_first_not_of(' ', luecke);
        }
        aus += Roff(z.substr(anfang)) + "\n";
    }
    return aus;
}

// Upper case of a UTF-8 label, the German letters among it.
std::string Gross(const std::string& text) {
    std::string aus;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (c == 0xC3 && i + 1 < text.size()) {
            const unsigned char d = static_cast<unsigned char>(text[i + 1]);
            aus += static_cast<char>(c);
            aus += static_cast<char>(d >= 0xA0 && d <= 0xBE && d != 0xB7 ? d - 0x20 : d);
            ++i;
        } else {
            aus += static_cast<char>(std::toupper(c));
        }
    }
    return aus;
}

std::string Kopf(const std::string& name, const std::string& titel, const Seitenkopf& kopf) {
    std::string grossname = Gross(name);
    // Hyphenation, breaks after a hyphen and justification off: the help's
    // words stay whole.
    return ".\\\" Made by the build from the program's own help texts.\n"
           ".TH " +
           Roff(grossname) + " 1 " + kopf.Datum + " \"spindora " + kopf.Version +
           "\" \"Spindora\"\n"
           ".nh\n"
           ".cflags 0 -\n"
           ".ad l\n"
           ".SH BEZEICHNUNG\n" +
           Roff(name) + " \\- " + Roff(titel) + "\n";
}

// A help text below its command's subsection: the call first, then the rest.
std::string Befehlsteil(const Befehlsangabe& befehl) {
    std::string aus = ".SS " + Roff(befehl.Name) + "\n.PP\n" + Roff(befehl.Kurz) + "\n";
    bool erstes = true;
    for (const Block& b : Bloecke(befehl.Hilfe)) {
        std::string label, rest;
        if (erstes && !b.Eintrag && Ueberschrift(b.Zeilen[0], label, rest) && label == "Aufruf") {
            aus += ".PP\n" + Aufrufzeile(rest) + "\n";
            if (b.Zeilen.size() > 1) aus += Absatz({false, {}, {b.Zeilen.begin() + 1, b.Zeilen.end()}});
        } else if (!b.Eintrag && b.Zeilen.size() == 1 && b.Zeilen[0] == befehl.Kurz) {
            // help shows the one line where a command has no more to say.
        } else {
            aus += b.Eintrag ? Eintrag(b) : Absatz(b);
        }
        erstes = false;
    }
    return aus;
}

// An overview (--help) as sections; entries under "Befehle:" are the
// commands, each with its own help.
std::string Uebersichtsteile(const std::string& text, const std::vector<Befehlsangabe>& befehle) {
    std::string aus;
    bool beschreibung = false;
    bool inBefehlen = false;
    for (const Block& b : Bloecke(text)) {
        std::string label, rest;
        if (!b.Eintrag && Ueberschrift(b.Zeilen[0], label, rest)) {
            if (label == "Aufruf") {
                aus += ".SH ÜBERSICHT\n" + Aufrufzeile(rest) + "\n";
                if (b.Zeilen.size() > 1) {
                    aus += ".SH BESCHREIBUNG\n" + Absatz({false, {}, {b.Zeilen.begin() + 1, b.Zeilen.end()}});
                    beschreibung = true;
                }
                continue;
            }
            aus += ".SH " + Roff(Gross(label)) + "\n";
            inBefehlen = label == "Befehle" && rest.empty();
            std::vector<std::string> zeilen(b.Zeilen.begin() + 1, b.Zeilen.end());
            if (!rest.empty()) zeilen.insert(zeilen.begin(), rest);
            if (!zeilen.empty()) aus += Absatz({false, {}, zeilen});
            beschreibung = true;
            continue;
        }
        if (!beschreibung) {
            aus += ".SH BESCHREIBUNG\n";
            beschreibung = true;
        }
        if (b.Eintrag && inBefehlen) {
            const Befehlsangabe* befehl = nullptr;
            for (const Befehlsangabe& x : befehle)
                if (x.Name == b.Begriff) befehl = &x;
            if (befehl) {
                aus += Befehlsteil(*befehl);
                continue;
            }
        }
        aus += b.Eintrag ? Eintrag(b) : Absatz(b);
    }
    return aus;
}

std::string SieheAuch(const std::string& anderes) { return ".SH SIEHE AUCH\n.BR " + Roff(anderes) + " (1)\n"; }

}  // namespace

std::string CliHandbuchseite(const Programmtexte& texte, const Seitenkopf& kopf) {
    return Kopf("spindora-cli", texte.CliTitel, kopf) + Uebersichtsteile(texte.CliUebersicht, texte.Befehle) +
           SieheAuch("spindora");
}

std::string DesktopHandbuchseite(const Programmtexte& texte, const Seitenkopf& kopf) {
    // The whatis line is the first sentence of the help after the call.
    std::string titel;
    for (const Block& b : Bloecke(texte.DesktopHilfe)) {
        std::string label, rest;
        if (!b.Eintrag && !Ueberschrift(b.Zeilen[0], label, rest)) {
            titel = b.Zeilen[0];
            break;
        }
    }
    if (!titel.empty() && titel.back() == '.') titel.pop_back();
    return Kopf("spindora", titel, kopf) + Uebersichtsteile(texte.DesktopHilfe, {}) + SieheAuch("spindora-cli");
}
