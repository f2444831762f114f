// What the classroom server asks of the game: the period being handed in,
// whose code was typed, what a team may see of its own company, and the
// storing of a submission. The server holds no game rule; the program that
// serves (desktop window or `spindora-cli serve`) answers through the facade.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "spiel/Abgabeformular.h"

// One figure of the team's page: "Preis", "5,70 DM/m".
struct Kennzahlzeile {
    std::string Bezeichnung;  // UTF-8
    std::string Wert;
};

// One field of the decision form, as the dialog shows it.
struct Formularfeld {
    const Eingabefeld* Feld;
    std::string Text;          // pre-filled: the value the team handed in last, or the input stored now
    std::string Warnung = {};  // the value of Text lies outside the field's usual range: why (UTF-8)
};

// The answer to a submission: stored (with the time), or refused field by
// field, or refused as a whole (the hand-in closed, too many submissions).
struct Abgabeantwort {
    bool Gespeichert = false;
    std::string Zeit;                // "10:42" when stored
    std::vector<Feldfehler> Fehler;  // refused fields
    std::string Grund;               // refused as a whole (UTF-8)
};

class Abgabestelle {
public:
    virtual ~Abgabestelle() = default;

    virtual int Periode() const = 0;  // the period being handed in
    // The hand-in takes submissions; nothing with the reason when not.
    virtual std::optional<std::string> Geschlossen() const = 0;
    virtual int AnzahlUnternehmen() const = 0;
    virtual std::string Teamname(int unternehmen) const = 0;  // empty where the game knows none
    // The company whose code was typed (0-based), compared in constant time.
    virtual std::optional<int> CodePruefen(std::string_view code) const = 0;
    // Changes whenever the codes are renewed: whoever came in with an older
    // code is out at once.
    virtual int Codestand() const = 0;

    // The period whose results the team sees (the one before the hand-in's).
    virtual int Ergebnisperiode() const = 0;
    virtual std::vector<Kennzahlzeile> Kennzahlen(int unternehmen) const = 0;
    virtual std::vector<Formularfeld> Formular(int unternehmen) const = 0;
    // The company's reports of the result period as one PDF; nothing when there
    // are none.
    virtual std::optional<std::string> BerichtePdf(int unternehmen) = 0;
    virtual std::string BerichteDateiname(int unternehmen) const = 0;

    // Checks and stores a submission of company unternehmen from adresse.
    virtual Abgabeantwort Abgeben(int unternehmen, std::span<const Texteingabe> eingaben,
                                  const std::string& adresse) = 0;
};
