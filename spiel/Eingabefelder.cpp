// The input fields: the dialogs' values with the fields of the records' tables.
#include "spiel/Eingabefelder.h"

#include <vector>

#include "model/Dialogfelder.h"
#include "model/Zeichensatz.h"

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
    const std::string_view bezeichnung = d.Bezeichnung.empty() ? d.Beschriftung : d.Bezeichnung;
    return {name,
            std::string(d.Beschriftung),
            ArtVon(d, feld),
            &feld,
            d.Index,
            d.Dialog,
            d.Steuerelement,
            std::string(d.Einheit),
            std::string(bezeichnung),
            d.Gesperrt,
            d.Ueblich};
}

std::vector<Eingabefeld> Eintraege(std::span<const Dialogfeld> dialog,
                                   const Feldbeschreibung& (*feld)(std::string_view)) {
    std::vector<Eingabefeld> v;
    for (const Dialogfeld& d : dialog) v.push_back(Eintrag(d, feld(d.Name)));
    return v;
}

// Blanks and line breaks; independent of the locale, as the texts are UTF-8.
bool IstLeerraum(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

// A label or name in the form they compare in: without regard to case, blanks
// and line breaks as one blank, without a trailing colon.
std::string Bezeichnungsform(std::string_view text) {
    while (!text.empty() && IstLeerraum(text.front())) text.remove_prefix(1);
    while (!text.empty() && IstLeerraum(text.back())) text.remove_suffix(1);
    if (!text.empty() && text.back() == ':') text.remove_suffix(1);
    while (!text.empty() && IstLeerraum(text.back())) text.remove_suffix(1);
    std::string aus;
    for (char c : text) {
        // A label broken over two lines in a sheet's header cell reads as one line.
        if (IstLeerraum(c)) {
            if (aus.empty() || aus.back() != ' ') aus += ' ';
            continue;
        }
        aus += c;
    }
    return Kleinschreibung(aus);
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

const Eingabefeld* UNEingabe(std::string_view name) {
    const std::string gesucht = Bezeichnungsform(name);
    for (const Eingabefeld& e : UNEingaben())
        if (Bezeichnungsform(e.Name) == gesucht || Bezeichnungsform(e.Beschriftung) == gesucht) return &e;
    return nullptr;
}

const Eingabefeld* SLEingabe(std::string_view name) {
    const std::string gesucht = OhneUmlaute(Bezeichnungsform(name));
    for (const Eingabefeld& e : SLEingaben())
        if (OhneUmlaute(Bezeichnungsform(e.Name)) == gesucht || OhneUmlaute(Bezeichnungsform(e.Bezeichnung)) == gesucht)
            return &e;
    return nullptr;
}

bool BetrifftSpiel(const Eingabefeld& feld, int anzahlUnternehmen) {
    return feld.Feld->Anzahl == 1 || static_cast<int>(feld.Index) < anzahlUnternehmen;
}

std::string Namensliste(std::span<const Eingabefeld> felder) {
    std::string aus;
    for (const Eingabefeld& e : felder) {
        if (!aus.empty()) aus += ", ";
        aus += e.Name;
    }
    return aus;
}
