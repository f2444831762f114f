// The bases of all reports: the text table with its marker rows, the window
// text, the page frame and headers, and the generic line painter.
//
// How a report is declared (follow this pattern):
//
//   class TGundVBericht : public TUNBerichte {          // or TSLBerichte
//   public:
//       TGundVBericht(const TUNParameter& un, const TPeriodenData& daten);
//       std::string GetText() const override;
//       void Print(Zeichenflaeche& dc) override;
//       std::array<std::string, 68> Zeile;               // one slot more than a value column
//       std::array<std::string, 67> Wert;
//   };
//
// - Constructor: set the five markers with MarkerSetzen(...), then fill the
//   whole table at once. Write labels as UTF-8 literals through T("...")
//   (converts to the Windows-1252 bytes the texts hold); store amounts as
//   Betrag(x, stellen, n) and counts as GanzzahlText(v, n) (Zahlenformat.h).
//   Computed values follow the number rules of model/Zahlen.h: zahlen::alsFloat of a
//   double formula with every operand promoted explicitly.
// - GetText: for each row i < value-column length, join the row's texts in
//   the report's order and append "\r\n" (Zeilenende); TextAusSpalten does
//   this for columns that follow each other with one separator.
// - Print: call the base's Print (company or game-leader header), then
//   ZeilenMalen with a Zeilenlayout (y0, advance, label stops, value
//   positions) and two functions: the painted label of row i (it must also
//   answer for i == row count, the extra label slot a title box looks ahead
//   into) and the value texts of row i, one per value column of the layout.
//   A game-leader report whose rows are whole lines of tab-separated fields
//   set right-aligned calls FeldzeilenMalen instead.
// - Give the report its kind: an enumerator and a row in the table of report
//   kinds (spiel/Berichtsarten.h lists every place a new kind touches); the
//   report itself takes records, never a slot.
// - Tests: build the expected window text with Fenstertext (rows in UTF-8) or
//   Zeilentext (rows as Windows-1252 bytes) and compare with
//   FenstertexteVergleichen (tests/support/Fenstertext.h); paint through
//   Zeichenrekorder (tests/support/Zeichenrekorder.h) and check positions with
//   TextstellenPruefen (MehrfachTextstellenPruefen for texts painted more than
//   once), rules with LinienPruefen and the title with TitelrahmenPruefen;
//   fix the clock with the report's Uhr member (FesteZeit).
//   TFinanzBericht, TGundVBericht and TLagerBericht are worked examples.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "model/TPeriodenData.h"
#include "model/TSLParameter.h"
#include "model/TUNParameter.h"
#include "model/Zeichensatz.h"
#include "reports/Uhr.h"
#include "reports/Zahlenformat.h"
#include "reports/Zeichenflaeche.h"

// Report texts are written as UTF-8 in the source and held as Windows-1252.
inline std::string T(std::string_view utf8) { return Utf8NachCp1252(utf8); }

inline constexpr std::string_view Zeilenende = "\r\n";

// Layout units of the printout: constants are tenths of a millimetre of an A4
// page ("design units"); the page is mapped to about 533 x 711 logical units.
// The factors are single precision and the results are cut toward zero.
namespace druckmass {
inline constexpr float kWaagrecht = 0.25238094f;
inline constexpr float kSenkrecht = 0.23939393f;
int Waagrecht(int d);              // trunc(d * kWaagrecht)
int Senkrecht(int d);              // trunc(d * kSenkrecht)
int VonRechts(int rechts, int d);  // trunc(rechts - d * kWaagrecht)
int VonUnten(int unten, int d);    // trunc(unten - d * kSenkrecht)
}  // namespace druckmass

// A horizontal position in design units, from the left or from the right page
// edge.
struct Entwurfsx {
    int Abstand = 0;
    bool VonRechts = false;
};

// The parameters of the generic line painter for one report.
struct Zeilenlayout {
    int y0 = 0;                        // design units
    int Vorschub = 12;                 // logical units
    std::vector<Entwurfsx> Tabstopps;  // label stops
    // Per value column the right-alignment positions, as design units from the
    // right edge. A value text without tabs is aligned at the first position;
    // a text with tabs has its k-th field after the leading tab (empty fields
    // count) aligned at the k-th position.
    std::vector<std::vector<int>> Wertpositionen;
};

class TBericht {
public:
    explicit TBericht(const TPeriodenData& daten);
    virtual ~TBericht() = default;
    TBericht(const TBericht&) = delete;
    TBericht& operator=(const TBericht&) = delete;

    // The window text: every row followed by "\r\n", marker rows as their
    // marker text. Windows-1252 bytes.
    virtual std::string GetText() const = 0;
    // The page frame: date, time, venue and lecturer. Changes the font, pen
    // and alignment of dc; leaves the report font selected and the alignment
    // left. Does not start or end a page.
    virtual void Print(Zeichenflaeche& dc);

    const TPeriodenData& PeriodenDaten;
    Schriftart Schrift{"Helvetica", 10, 400, false};
    Rechteck Seite{};  // the clip box; valid only during Print

    std::string Strich;
    std::string Doppelstrich;
    std::string Balken;
    std::string Titelrahmen;
    std::string Leerzeile;

    // The clock of the page frame; the local time unless a test fixes it.
    Zeitquelle Uhr = JetztLokal;

    // The game year of the header: 1998 plus the period number.
    int Geschaeftsjahr() const { return 1998 + PeriodenDaten.Periodennummer; }

protected:
    // The window text of a report whose columns are parallel arrays of texts:
    // for each row i < anzahl the i-th texts of the columns in the given
    // order, trenner between two of them, then "\r\n".
    template <typename Erste, typename... Weitere>
    static std::string TextAusSpalten(std::size_t anzahl, [[maybe_unused]] std::string_view trenner, const Erste& erste,
                                      const Weitere&... weitere) {
        std::string text;
        for (std::size_t i = 0; i < anzahl; ++i) {
            text += erste[i];
            ((text += trenner, text += weitere[i]), ...);
            text += Zeilenende;
        }
        return text;
    }

    // Sets the markers to runs of the given lengths of '-', '=', '*' and 'x'.
    void MarkerSetzen(std::size_t strich, std::size_t doppelstrich, std::size_t balken, std::size_t titelrahmen);

    // The body: paints rows 0 .. anzahl-1 with the marker rules, title boxes,
    // blank half lines and ordinary rows.
    void ZeilenMalen(Zeichenflaeche& dc, const Zeilenlayout& layout, std::size_t anzahl,
                     const std::function<std::string(std::size_t)>& beschriftung,
                     const std::function<std::vector<std::string_view>(std::size_t)>& werte);

    // The framed title box with the title centred on the page, a being the
    // base line of the box.
    void PrintTitelrahmen(Zeichenflaeche& dc, std::string_view titel, int a);

    // The font dc held before the page frame selected Schrift.
    Schriftart VorherigeSchrift{};

private:
    // The steps of ZeilenMalen.
    enum class Marker { Keiner, Halbzeile, Strich, Doppelstrich, Balken, Titelrahmen };
    // The label stops in logical units of the page.
    std::vector<int> Beschriftungsstopps(const Zeilenlayout& layout) const;
    // An empty row (label and values) is a blank half line; otherwise the
    // label tells whether the row is a marker.
    Marker MarkerDerZeile(const std::string& text, std::span<const std::string_view> werte) const;
    // A thin, double or thick rule from x to rechts at the row's height.
    void RegelMalen(Zeichenflaeche& dc, Marker marker, int x, int rechts, int y);
    // The label at x with the label stops, each value text right-aligned at
    // its column's positions. A value whose ink would reach into the text
    // left of it (the label or the value before it in the row) is condensed
    // into the room between them, less kMindestabstand and a blank's width;
    // a value that fits is painted as it is.
    void GewoehnlicheZeileMalen(Zeichenflaeche& dc, const Zeilenlayout& layout, const std::vector<int>& stopps,
                                const std::string& text, std::span<const std::string_view> werte, int x, int y);
    // One field of a value text and the x its right edge stands at.
    struct Wertfeld {
        int Rechts = 0;
        std::string_view Text;
    };
    void WertFelder(const std::vector<int>& positionen, std::string_view w, std::vector<Wertfeld>& felder) const;
    // Paints feld right-aligned (condensed if it does not fit right of
    // belegtBis, where the text before it ends); returns where it ends.
    int WertfeldMalen(Zeichenflaeche& dc, const Wertfeld& feld, int y, std::optional<int> belegtBis);
    // The least gap in logical units between two texts of a row: it also
    // takes up the rounding of the widths to whole units.
    static constexpr int kMindestabstand = 1;
};

// Base of the six company reports.
class TUNBerichte : public TBericht {
public:
    TUNBerichte(const TUNParameter& un, const TPeriodenData& daten) : TBericht(daten), UNParameter(un) {}
    // Page frame, then "Unternehmen: <n>    Geschäftsjahr: <year>" centred at
    // the top.
    void Print(Zeichenflaeche& dc) override;
    const TUNParameter& UNParameter;
};

// Base of the reports built from a period's game-leader data. Also built
// without references (the game leader's object of a period keeps one that is
// never shown); its text is then empty.
class TSLBerichte : public TBericht {
public:
    TSLBerichte();
    TSLBerichte(const TSLParameter& sl, const TPeriodenData& daten) : TBericht(daten), SLParameter(sl) {}
    std::string GetText() const override { return {}; }
    // Page frame, then "    Geschäftsjahr: <year>" centred at the top; then the
    // font dc held before is selected again.
    void Print(Zeichenflaeche& dc) override;
    const TSLParameter& SLParameter;

protected:
    // The body of a report whose rows are whole lines of tab-separated fields
    // (the market research report, the game-leader report, the evaluation):
    // rows 0 .. zeilen.size()-2 go through the marker check; every other row
    // is set field by field right-aligned, its k-th field at the k-th
    // position (design units from the right edge). The last slot of zeilen
    // is only the look-ahead of a title box on the last row.
    void FeldzeilenMalen(Zeichenflaeche& dc, std::span<const std::string> zeilen, int y0, std::vector<int> positionen);
};
