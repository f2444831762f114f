// The input fields: the dialogs' values with the fields of the records' tables.
#include "spiel/Eingabefelder.h"

#include <cctype>
#include <vector>

#include "model/Dialogfelder.h"

namespace {

// The kind of control: the market research order is a check box, the
// elasticity a scroll bar, the others edits for decimals or counts.
Eingabeart ArtVon(const Dialogfeld& d, const Feldbeschreibung& f) {
    if (d.Name == "Marktforschung") return Eingabeart::Schalter;
    if (d.Name == "Elastizitaet") return Eingabeart::Elastizitaet;
    return f.Typ == Feldtyp::Gleitkomma ? Eingabeart::Dezimal : Eingabeart::Anzahl;
}

// The entry of a dialog's value, with the field of the record's table.
Eingabefeld Eintrag(const Dialogfeld& d, const Feldbeschreibung& feld) {
    // An element of an array field is named by its company number.
    std::string name(d.Name);
    if (feld.Anzahl > 1) name += "[" + std::to_string(d.Index + 1) + "]";
    return {name, std::string(d.Beschriftung), ArtVon(d, feld), &feld, d.Index, d.Dialog, d.Steuerelement};
}

std::vector<Eingabefeld> Eintraege(std::span<const Dialogfeld> dialog,
                                   const Feldbeschreibung& (*feld)(std::string_view)) {
    std::vector<Eingabefeld> v;
    for (const Dialogfeld& d : dialog) v.push_back(Eintrag(d, feld(d.Name)));
    return v;
}

// Lower case for ASCII letters and the umlauts (UTF-8), blanks and line
// breaks as one blank, without a trailing colon: so that labels and names
// compare without regard to case and layout.
std::string Vergleichsform(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
    if (!text.empty() && text.back() == ':') text.remove_suffix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
    std::string aus;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        // A label broken over two lines in a sheet's header cell reads as one line.
        if (std::isspace(c)) {
            if (aus.empty() || aus.back() != ' ') aus += ' ';
            continue;
        }
        // "Ä", "Ö", "Ü" are C3 84, C3 96, C3 9C; their small forms C3 A4, C3 B6, C3 BC.
        if (c == 0xC3 && i + 1 < text.size()) {
            const unsigned char d = static_cast<unsigned char>(text[i + 1]);
            aus += static_cast<char>(c);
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
    std::string aus;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (static_cast<unsigned char>(text[i]) == 0xC3 && i + 1 < text.size()) {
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
    static const std::vector<Eingabefeld> felder = Eintraege(UNDialogfelder(), UNPflichtfeld);
    return felder;
}

std::span<const Eingabefeld> SLEingaben() {
    static const std::vector<Eingabefeld> felder = Eintraege(SLDialogfelder(), SLBlockPflichtfeld);
    return felder;
}

const Eingabefeld* EingabeMitSteuerelement(int dialog, int id) {
    for (std::span<const Eingabefeld> felder : {UNEingaben(), SLEingaben()})
        for (const Eingabefeld& e : felder)
            if (e.Dialog == dialog && e.Steuerelement == id) return &e;
    return nullptr;
}

const Eingabefeld* UNEingabe(std::string_view name) {
    const std::string gesucht = Vergleichsform(name);
    for (const Eingabefeld& e : UNEingaben())
        if (Vergleichsform(e.Name) == gesucht || Vergleichsform(e.Beschriftung) == gesucht) return &e;
    return nullptr;
}

const Eingabefeld* SLEingabe(std::string_view name) {
    const std::string gesucht = OhneUmlaute(Vergleichsform(name));
    for (const Eingabefeld& e : SLEingaben())
        if (OhneUmlaute(Vergleichsform(e.Name)) == gesucht) return &e;
    return nullptr;
}

std::string Namensliste(std::span<const Eingabefeld> felder) {
    std::string aus;
    for (const Eingabefeld& e : felder) {
        if (!aus.empty()) aus += ", ";
        aus += e.Name;
    }
    return aus;
}
