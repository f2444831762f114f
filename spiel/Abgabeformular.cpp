// The check of a team's form, field by field.
#include "spiel/Abgabeformular.h"

#include <algorithm>

// Checks a submitted form in two passes. The first assigns each text to its field and reports
// unknown and repeated names; the second walks the team's fields in order, reports missing ones
// and converts the rest. The list built here from the fields that are not locked fixes that order
// for both.
std::vector<const Eingabefeld*> Teamentscheidungen() {
    std::vector<const Eingabefeld*> felder;
    for (const Eingabefeld& f : UNEingaben())
        if (!f.Gesperrt) felder.push_back(&f);
    return felder;
}

Formularpruefung FormularPruefen(std::span<const Texteingabe> eingaben, const BisherigerFeldwert& bisher) {
    const std::vector<const Eingabefeld*> felder = Teamentscheidungen();
    std::vector<const Texteingabe*> texte(felder.size(), nullptr);
    Formularpruefung p;
    const auto fehler = [&p](const Eingabefeld* feld, std::string text) {
        // One message per field: the first one found.
        if (feld && std::any_of(p.Fehler.begin(), p.Fehler.end(), [&](const Feldfehler& f) { return f.Feld == feld; }))
            return;
        p.Fehler.push_back({feld, std::move(text)});
    };
    for (const Texteingabe& e : eingaben) {
        const Eingabefeld* feld = UNEingabe(e.Feld);
        const auto stelle = std::find(felder.begin(), felder.end(), feld);
        if (!feld || stelle == felder.end()) {
            fehler(nullptr, "'" + e.Feld.substr(0, 40) + "' ist keine Entscheidung des Teams");
            continue;
        }
        const std::size_t i = static_cast<std::size_t>(stelle - felder.begin());
        // The first text stays in place, so a repeated field is not reported as missing too; if
        // that text is also refused, fehler drops the second message.
        if (texte[i]) {
            fehler(feld, "zweimal angegeben");
            continue;
        }
        texte[i] = &e;
    }
    std::vector<Zuweisung> werte;
    for (std::size_t i = 0; i < felder.size(); ++i) {
        if (!texte[i]) {
            fehler(felder[i], "fehlt");
            continue;
        }
        const Wertergebnis<uint32_t> e = ZellwertUmwandeln(*felder[i], texte[i]->Text, bisher(*felder[i]));
        if (!e) fehler(felder[i], e.Text);
        else werte.push_back({felder[i], e.Wert()});
    }
    // All or nothing: one refusal, even of an unknown name, leaves Werte empty.
    if (p.Fehler.empty()) p.Werte = std::move(werte);
    return p;
}
