// A drawing surface for tests: records every call with its coordinates and the
// font, pen and alignment in force, and measures text with the core's
// Helvetica width table so that positions are the same on every machine.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "reports/Zeichenflaeche.h"

struct Zeichenaufruf {
    enum class Art { Schrift, Stift, Ausrichtung, Abbildung, Text, TabText, Linie, Rahmen };
    Art art = Art::Text;
    int x = 0, y = 0, x2 = 0, y2 = 0;  // Text: (x, y); Linie: from (x, y) to (x2, y2); Rahmen: left, top, right, bottom
    std::string text;                  // Text, TabText
    std::vector<int> stopps;           // TabText
    Ausrichtung ausrichtung = Ausrichtung::Links;  // in force at the call
    Schriftart schrift;                            // in force at (or, for Schrift, selected by) the call
    Stift stift;                                   // in force at (or selected by) the call
    uint32_t farbe = 0;                            // Rahmen
};

// Where a text is expected: the first plain text call with exactly this text.
struct Textstelle {
    const char* text;
    int x, y;
    Ausrichtung ausrichtung;
};

class Zeichenrekorder : public Zeichenflaeche {
public:
    std::vector<Zeichenaufruf> Aufrufe;
    Rechteck Clip{0, 0, 533, 711};
    uint32_t Farbe = 0;
    Schriftart AktuelleSchrift{"System", 16, 400, false};
    Stift AktuellerStift{1, 0};
    Ausrichtung AktuelleAusrichtung = Ausrichtung::Links;
    Abbildung AktuelleAbbildung{};

    Schriftart SchriftWaehlen(const Schriftart& schrift) override;
    Stift StiftWaehlen(const Stift& stift) override;
    void AusrichtungSetzen(Ausrichtung ausrichtung) override;
    Abbildung AbbildungSetzen(const Abbildung& abbildung) override;
    void TextAusgeben(int x, int y, std::string_view text) override;
    void Linie(int x1, int y1, int x2, int y2) override;
    void RahmenZeichnen(const Rechteck& r, uint32_t farbe) override;
    void TabTextAusgeben(int x, int y, std::string_view text, std::span<const int> stopps) override;
    Rechteck Clipbox() const override { return Clip; }
    uint32_t Textfarbe() const override { return Farbe; }
    // Table width times the character height, rounded to whole units.
    int Textbreite(std::string_view text) const override;
    // 556 thousandths of the character height, rounded.
    int MittlereZeichenbreite() const override;

    // The calls of one kind, in order.
    std::vector<Zeichenaufruf> Nur(Zeichenaufruf::Art art) const;
    // The first plain text call whose text equals text; nullptr if none.
    const Zeichenaufruf* TextSuchen(std::string_view text) const;
    // Checks each expected text's position and alignment (GoogleTest
    // expectations naming the text).
    void TextstellenPruefen(std::span<const Textstelle> stellen) const;
};
