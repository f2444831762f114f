// The drawing surface the reports paint on: the few operations of a device
// context that a printed report needs. The desktop front end implements it on
// its painter; the tests record the calls.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

struct Rechteck {
    int32_t left = 0;
    int32_t top = 0;
    int32_t right = 0;
    int32_t bottom = 0;
    bool operator==(const Rechteck&) const = default;
};

// A font as the reports request it. Zeichenhoehe is the character height
// without internal leading, in logical units (what a negative height request
// means on a device context).
struct Schriftart {
    std::string Name;
    int Zeichenhoehe = 0;
    int Gewicht = 400;
    bool Kursiv = false;
    bool operator==(const Schriftart&) const = default;
};

// A solid pen; Farbe as 0x00BBGGRR.
struct Stift {
    int Breite = 1;
    uint32_t Farbe = 0;
    bool operator==(const Stift&) const = default;
};

// Horizontal text alignment; text is always top-aligned (y is the top of the
// character cell).
enum class Ausrichtung { Links, Rechts, Mitte };

// Isotropic mapping: the window extent in logical units is shown on the
// viewport extent in device units without distortion.
struct Abbildung {
    bool Isotrop = false;
    int FensterBreite = 1;
    int FensterHoehe = 1;
    int ViewportBreite = 1;
    int ViewportHoehe = 1;
    bool operator==(const Abbildung&) const = default;
};

// All coordinates are logical units, y growing downwards. Texts are
// Windows-1252 bytes (the report texts); a front end converts them for its
// fonts.
class Zeichenflaeche {
public:
    virtual ~Zeichenflaeche() = default;

    // Select returns what was selected before, so that it can be restored.
    virtual Schriftart SchriftWaehlen(const Schriftart& schrift) = 0;
    virtual Stift StiftWaehlen(const Stift& stift) = 0;
    virtual void AusrichtungSetzen(Ausrichtung ausrichtung) = 0;
    virtual Abbildung AbbildungSetzen(const Abbildung& abbildung) = 0;

    // Text at (x, y) aligned by the current alignment.
    virtual void TextAusgeben(int x, int y, std::string_view text) = 0;
    // Text at (x, y) aligned by the current alignment and set condensed: its
    // glyphs squeezed across (not in height) so that it is breite units wide,
    // breite being less than its own width. A figure too wide for the room
    // left of its column is painted so, instead of over its neighbour.
    virtual void TextGestauchtAusgeben(int x, int y, std::string_view text, int breite) = 0;
    // A straight line from (x1, y1) to (x2, y2) with the current pen.
    virtual void Linie(int x1, int y1, int x2, int y2) = 0;
    // The outline of r, one unit wide, in the colour farbe.
    virtual void RahmenZeichnen(const Rechteck& r, uint32_t farbe) = 0;

    virtual Rechteck Clipbox() const = 0;
    virtual uint32_t Textfarbe() const = 0;
    // Width of text in the current font.
    virtual int Textbreite(std::string_view text) const = 0;
    // Average character width of the current font (for the default tab stops).
    virtual int MittlereZeichenbreite() const = 0;

    // Tabbed text: text is cut at each tab; the first piece starts at x, and
    // each tab moves to the next stop that lies to the right of the end of the
    // text so far. Stops are absolute x positions (tab origin 0), used in the
    // given order; a stop that lies left of the pen position is passed over
    // for good. When the stops are used up, further stops lie at every
    // multiple of eight average character widths; with exactly one stop s they
    // lie at every multiple of s. Each non-empty piece is painted with
    // TextAusgeben at its start position and the current alignment.
    // A front end may override it to record the call, but must keep this rule
    // so that paper looks the same everywhere.
    virtual void TabTextAusgeben(int x, int y, std::string_view text, std::span<const int> stopps);
    // Where tabbed text painted by that rule ends: the right end of its last
    // piece; x when it has none.
    int TabTextEnde(int x, std::string_view text, std::span<const int> stopps) const;

private:
    // Walks the pieces of tabbed text by the rule above, handing each
    // non-empty piece with its start to stueck; returns the end of the last.
    template <typename Stueck>
    int TabStuecke(int x, std::string_view text, std::span<const int> stopps, Stueck&& stueck) const;
};
