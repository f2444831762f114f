// The hand-in's questions answered by the game (spiel/Spiel.h): the period
// in turn, the codes stored with the game, a company's figures and reports of
// the period before, its form pre-filled like a sheet, its submission stored
// through the façade. Used by both front ends on their event loop's thread.
#pragma once

#include <map>

#include "abgabe/Abgabestelle.h"
#include "spiel/Spiel.h"

class Spielabgabestelle final : public Abgabestelle {
public:
    explicit Spielabgabestelle(Spiel& spiel) : spiel_(spiel) {}

    // Reads the codes, or makes them with the game (a step of its own); a
    // refusal when the game has none and cannot make them. Until then no code
    // lets anybody in.
    Ergebnis Vorbereiten();
    Ergebnis Bereit() const { return bereit_; }
    const Teamcodes& Codes() const { return codes_; }
    Ergebnis CodesErneuern();
    // Closing the hand-in for the period keeps the pages but takes no more
    // submissions; opening it again takes them.
    void Schliessen(bool zu) { zu_ = zu; }
    bool Zu() const { return zu_; }
    // The game has changed (computed, closed, inputs): the reports are made anew.
    void Aktualisieren() { pdf_.clear(); }

    int Periode() const override;
    std::optional<std::string> Geschlossen() const override;
    int AnzahlUnternehmen() const override;
    std::string Teamname(int unternehmen) const override;
    std::optional<int> CodePruefen(std::string_view code) const override;
    int Codestand() const override { return codestand_; }
    int Ergebnisperiode() const override;
    std::vector<Kennzahlzeile> Kennzahlen(int unternehmen) const override;
    std::vector<Formularfeld> Formular(int unternehmen) const override;
    std::optional<std::string> BerichtePdf(int unternehmen) override;
    std::string BerichteDateiname(int unternehmen) const override;
    Abgabeantwort Abgeben(int unternehmen, std::span<const Texteingabe> eingaben, const std::string& adresse) override;

private:
    Spiel& spiel_;
    Ergebnis bereit_ = Ergebnis::Abgelehnt("die Codes der Teams sind noch nicht gelesen");
    Teamcodes codes_;
    int codestand_ = 1;
    bool zu_ = false;
    std::map<int, std::string> pdf_;  // by company, for the result period
};
