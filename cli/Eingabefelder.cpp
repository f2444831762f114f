// The command line's input fields, taken from the field tables of the records.
#include "Eingabefelder.h"

#include <cctype>
#include <stdexcept>
#include <vector>

namespace {

// Joins the names and labels listed here with the field descriptions of the records into two lists
// of inputs, one for the companies' decisions and one for the game leader's values, and finds an
// entry by the name a user typed. Each list is built on its first use and then kept until the
// program ends, so the spans and pointers handed out stay valid. Names and labels are compared in
// a normalised form, and the first match in list order wins.
struct UNVorlage {
    const char* Name;
    const char* Beschriftung;
    // Given by hand, since ArtVon tells only decimal from whole numbers and could not yield
    // Schalter.
    Eingabeart Art;
};

// Read in this order by the dialog's OK; labels as the dialog shows them.
constexpr UNVorlage unVorlagen[] = {
    {"Preis", "Preis", Eingabeart::Dezimal},
    {"Werbung", "Werbung", Eingabeart::Dezimal},
    {"Vertrieb", "Vertrieb", Eingabeart::Anzahl},
    {"Marktforschung", "Marktforschungsbericht", Eingabeart::Schalter},
    {"Technologie", "Technologie", Eingabeart::Dezimal},
    {"Oekologie", "Ökologie", Eingabeart::Dezimal},
    {"Menge", "Geplante Menge", Eingabeart::Dezimal},
    {"ZukaufMenge", "Zukauf von Fertigprodukten", Eingabeart::Dezimal},
    {"Investitionen", "Investitionen (Maschinen)", Eingabeart::Anzahl},
    {"Desinvestitionen", "Desinvestitionen (Maschinen)", Eingabeart::Anzahl},
    {"Einstellung", "Einstellungen (Personal)", Eingabeart::Anzahl},
    {"Entlassung", "Entlassungen (Personal)", Eingabeart::Anzahl},
    {"Zusatzkosten", "freiwil. Sozialleistungen", Eingabeart::Dezimal},
    {"StundenProTag", "Arbeitszeit", Eingabeart::Dezimal},
    {"Wertpapiere", "Kauf von Wertpapieren", Eingabeart::Dezimal},
    {"GeplanteDivid", "Geplante Dividende", Eingabeart::Dezimal},
};

// The values of the game-leader parameter dialog that EingabenKopieren keeps.
constexpr const char* slNamen[] = {
    "Marktvolumen",
    "Elastizitaet",
    "LuG_P",
    "LuG_V",
    "Einstellungen_P",
    "Einstellungen_V",
    "Entlassungen_k5_P",
    "Entlassungen_k5_V",
    "Entlassungen_g5_P",
    "Entlassungen_g5_V",
    "UeberstdZuschlag",
    "Ueberstd",
    "Verwaltung",
    "RHB",
    "TageProJahr",
    "nFertAnschaffungsKosten",
    "nFertLaufzeit",
    "nFertKapazitaet",
    "nFertPersonal",
    "nFertResterloese",
    "AkLageranbauten",
    "ZeitLageranbauten",
    "KaLageranbauten",
    "AkFertigungsgebäude",
    "ZeitFertigungsgebäude",
    "KaFertigungsgebäude",
    "AkVerwaltungsgebäude",
    "ZeitVerwaltungsgebäude",
    "KaVerwaltungsgebäude",
    "KurzfrKredite",
    "LangfrKredite",
    "Wertpapiere",
    "StGewinn",
    "StLohn",
    "StDividende",
};

// Whatever is not stored as a floating-point number is entered as a whole number.
Eingabeart ArtVon(const Feldbeschreibung& f) {
    return f.Typ == Feldtyp::Gleitkomma ? Eingabeart::Dezimal : Eingabeart::Anzahl;
}

// Turns a failed lookup into an exception while the list is being built. A logic_error fits
// because the names come from the tables above, not from the user: it means that table and record
// no longer agree.
const Feldbeschreibung& Pflichtfeld(const Feldbeschreibung* f, const char* name) {
    if (!f) throw std::logic_error(std::string("record has no field ") + name);
    return *f;
}

// Lower case for ASCII letters and the umlauts (UTF-8), blanks and line
// breaks as one blank, without a trailing colon: so that labels and names
// compare without regard to case and layout.
std::string Vergleichsform(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
    // Blanks are trimmed on both sides of this step, so "Preis : " and "Preis" both become
    // "preis". Only one colon is removed.
    if (!text.empty() && text.back() == ':') text.remove_suffix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
    std::string aus;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        // A label broken over two lines in a sheet's header cell reads as one line.
        if (std::isspace(c)) {
            // Adds a blank only if the text does not end in one yet; a line break with blanks
            // around it thus shrinks to a single blank.
            if (aus.empty() || aus.back() != ' ') aus += ' ';
            continue;
        }
        // "Ä", "Ö", "Ü" are C3 84, C3 96, C3 9C; their small forms C3 A4, C3 B6, C3 BC.
        if (c == 0xC3 && i + 1 < text.size()) {
            const unsigned char d = static_cast<unsigned char>(text[i + 1]);
            aus += static_cast<char>(c);
            // Adding 0x20 leads from the capital to the small umlaut, as in 0x96 + 0x20 = 0xB6 for
            // "Ö". Any other second byte is kept, so "ß" (C3 9F) passes through unchanged.
            aus += static_cast<char>(d == 0x84 || d == 0x96 || d == 0x9C ? d + 0x20 : d);
            ++i;
        } else {
            aus += static_cast<char>(std::tolower(c));
        }
    }
    return aus;
}

// "ä" -> "ae" and so on, for names typed without umlauts.
std::string OhneUmlaute(std::string_view text) {
    // Knows only the small umlauts and "ß", so the text must have gone through Vergleichsform
    // first. "AkFertigungsgebäude" then ends up as "akfertigungsgebaeude".
    std::string aus;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (static_cast<unsigned char>(text[i]) == 0xC3 && i + 1 < text.size()) {
            // The continue statements below go on with the for loop, past the copying line at its
            // end. Together with their ++i they consume both bytes of the letter; the default case
            // copies the first byte as it is.
            switch (static_cast<unsigned char>(text[i + 1])) {
                case 0xA4:
                    aus += "ae";
                    ++i;
                    continue;
                case 0xB6:
                    aus += "oe";
                    ++i;
                    continue;
                case 0xBC:
                    aus += "ue";
                    ++i;
                    continue;
                case 0x9F:
                    aus += "ss";
                    ++i;
                    continue;
                default: break;
            }
        }
        aus += text[i];
    }
    return aus;
}

}  // namespace

std::span<const Eingabefeld> UNEingaben() {
    // A static local is initialised once, even if several threads call at the same time.
    static const std::vector<Eingabefeld> felder = [] {
        std::vector<Eingabefeld> v;
        for (const UNVorlage& u : unVorlagen)
            v.push_back({u.Name, u.Beschriftung, u.Art, &Pflichtfeld(UNFeld(u.Name), u.Name), 0});
        return v;
    }();
    return felder;
}

std::span<const Eingabefeld> SLEingaben() {
    static const std::vector<Eingabefeld> felder = [] {
        std::vector<Eingabefeld> v;
        for (const char* name : slNamen) {
            const Feldbeschreibung& f = Pflichtfeld(SLBlockFeld(name), name);
            // Elastizitaet is picked out by name, because its field type would make it an ordinary
            // number although only certain values are admitted.
            const Eingabeart art = std::string_view(name) == "Elastizitaet" ? Eingabeart::Elastizitaet : ArtVon(f);
            v.push_back({name, "", art, &f, 0});
        }
        for (const char* name : {"aoErtraege", "aoAufwendungen"}) {
            const Feldbeschreibung& f = Pflichtfeld(SLBlockFeld(name), name);
            // One entry per array element. The name counts from 1, like the companies, the stored
            // index from 0: "aoErtraege[1]" has index 0.
            for (std::size_t i = 0; i < f.Anzahl; ++i)
                v.push_back({std::string(name) + "[" + std::to_string(i + 1) + "]", "", Eingabeart::Dezimal, &f, i});
        }
        return v;
    }();
    return felder;
}

// Accepts the field name as well as the label, so "Menge" and "Geplante Menge" lead to the same
// entry. Umlauts are not replaced here; "Oekologie" is found because the field itself is called
// that. Returns null if nothing matches.
const Eingabefeld* UNEingabe(std::string_view name) {
    const std::string gesucht = Vergleichsform(name);
    for (const Eingabefeld& e : UNEingaben())
        if (Vergleichsform(e.Name) == gesucht || Vergleichsform(e.Beschriftung) == gesucht) return &e;
    return nullptr;
}

// Compares names only: the labels of this list are empty, and an empty input would match them.
// Umlauts are replaced on both sides, so names can be typed with or without them. Returns null if
// nothing matches.
const Eingabefeld* SLEingabe(std::string_view name) {
    const std::string gesucht = OhneUmlaute(Vergleichsform(name));
    for (const Eingabefeld& e : SLEingaben())
        if (OhneUmlaute(Vergleichsform(e.Name)) == gesucht) return &e;
    return nullptr;
}

std::string Namensliste(std::span<const Eingabefeld> felder) {
    std::string aus;
    for (const Eingabefeld& e : felder) {
        // The separator goes in front of every name but the first; an empty list gives an empty
        // text.
        if (!aus.empty()) aus += ", ";
        aus += e.Name;
    }
    return aus;
}
