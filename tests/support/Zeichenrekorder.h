// A drawing surface for tests: records every call with its coordinates and the
// font, pen and alignment in force, and measures text with the core's
// Helvetica width table so that positions are the same on every machine.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "reports/Uhr.h"
#include "reports/Zeichenflaeche.h"

struct Zeichenaufruf {
    enum class Art { Schrift, Stift, Ausrichtung, Abbildung, Text, TabText, Linie, Rahmen };
    Art art = Art::Text;
    int x = 0, y = 0, x2 = 0, y2 = 0;  // Text: (x, y); Linie: from (x, y) to (x2, y2); Rahmen: left, top, right, bottom
    std::string text;                  // Text, TabText
    int breite = 0;                    // Text: the width it was condensed to, 0 for its own
    std::vector<int> stopps;           // TabText
    Ausrichtung ausrichtung = Ausrichtung::Links;  // in force at the call
    Schriftart schrift;                            // in force at (or, for Schrift, selected by) the call
    Stift stift;                                   // in force at (or selected by) the call
    uint32_t farbe = 0;                            // Rahmen
};

// Where a plain text call with exactly this text is expected.
struct Textstelle {
    const char* text;
    int x, y;
    Ausrichtung ausrichtung = Ausrichtung::Rechts;
};

// The fixed clock of the tests' page frames: 07.03.2001, 09:05.
inline Zeitpunkt FesteZeit() { return {7, 3, 2001, 9, 5}; }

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
    void TextGestauchtAusgeben(int x, int y, std::string_view text, int breite) override;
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
    // Checks each expected text's position and alignment at the first call
    // with that text (GoogleTest expectations naming the text).
    void TextstellenPruefen(std::span<const Textstelle> stellen) const;
    void TextstellenPruefen(std::initializer_list<Textstelle> stellen) const {
        TextstellenPruefen(std::span<const Textstelle>(stellen.begin(), stellen.size()));
    }
    // For texts a page paints several times (the same amount in two columns):
    // one of the calls with the text lies at the place with the alignment.
    void MehrfachTextstellenPruefen(std::initializer_list<Textstelle> stellen) const;

    // The y of every line, in painting order.
    std::vector<int> Linienhoehen() const;
    // Every line of the page, in order, is a horizontal rule at these heights
    // across the standard page's text width (37 to 495).
    void LinienPruefen(std::initializer_list<int> hoehen) const;
    // The one title box of the page: its frame from 37 to 495 between oben
    // and unten, the title centred on the page middle (266) at titelY in the
    // 18-unit font.
    void TitelrahmenPruefen(std::string_view titel, int oben, int unten, int titelY) const;
};
