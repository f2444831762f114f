// Page frame, headers, title box and the generic line painter of the reports.
#include "reports/TBericht.h"

#include <algorithm>
#include <cmath>

namespace druckmass {

namespace {
int Abschneiden(double wert) { return static_cast<int>(std::trunc(wert)); }
}  // namespace

int Waagrecht(int d) { return Abschneiden(static_cast<double>(d) * static_cast<double>(kWaagrecht)); }
int Senkrecht(int d) { return Abschneiden(static_cast<double>(d) * static_cast<double>(kSenkrecht)); }
int VonRechts(int rechts, int d) {
    return Abschneiden(static_cast<double>(rechts) - static_cast<double>(d) * static_cast<double>(kWaagrecht));
}
int VonUnten(int unten, int d) {
    return Abschneiden(static_cast<double>(unten) - static_cast<double>(d) * static_cast<double>(kSenkrecht));
}

}  // namespace druckmass

using namespace druckmass;

TBericht::TBericht(const TPeriodenData& daten) : PeriodenDaten(daten) {}

void TBericht::MarkerSetzen(std::size_t strich, std::size_t doppelstrich, std::size_t balken, std::size_t titelrahmen) {
    Strich.assign(strich, '-');
    Doppelstrich.assign(doppelstrich, '=');
    Balken.assign(balken, '*');
    Titelrahmen.assign(titelrahmen, 'x');
    Leerzeile.clear();
}

void TBericht::Print(Zeichenflaeche& dc) {
    VorherigeSchrift = dc.SchriftWaehlen(Schrift);
    Seite = dc.Clipbox();
    const Zeitpunkt jetzt = Uhr ? Uhr() : JetztLokal();

    dc.AusrichtungSetzen(Ausrichtung::Links);
    dc.TextAusgeben(Waagrecht(150), 0, Datum(jetzt));
    dc.AusrichtungSetzen(Ausrichtung::Rechts);
    dc.TextAusgeben(VonRechts(Seite.right, 150), 0, Uhrzeit(jetzt));
    dc.AusrichtungSetzen(Ausrichtung::Links);

    const int fuss = VonUnten(Seite.bottom, 50);
    dc.TextAusgeben(Waagrecht(150), fuss, PeriodenDaten.Veranstaltungsort);
    dc.AusrichtungSetzen(Ausrichtung::Rechts);
    dc.TextAusgeben(VonRechts(Seite.right, 150), fuss, PeriodenDaten.Dozent);
    dc.AusrichtungSetzen(Ausrichtung::Links);
}

void TUNBerichte::Print(Zeichenflaeche& dc) {
    TBericht::Print(dc);
    const std::string kopf = "Unternehmen: " + std::to_string(UNParameter.Unternehmen + 1) + T("    Geschäftsjahr: ") +
                             std::to_string(Geschaeftsjahr());
    dc.AusrichtungSetzen(Ausrichtung::Mitte);
    dc.TextAusgeben(Seite.right / 2, 0, kopf);
    dc.AusrichtungSetzen(Ausrichtung::Links);
}

namespace {
const TPeriodenData& LeereDaten() {
    static const TPeriodenData daten{};
    return daten;
}
const TSLParameter& LeereSLParameter() {
    static const TSLParameter sl{LeerFuerLeser{}};
    return sl;
}
}  // namespace

TSLBerichte::TSLBerichte() : TBericht(LeereDaten()), SLParameter(LeereSLParameter()) {}

void TSLBerichte::Print(Zeichenflaeche& dc) {
    TBericht::Print(dc);
    const std::string kopf = T("    Geschäftsjahr: ") + std::to_string(Geschaeftsjahr());
    dc.AusrichtungSetzen(Ausrichtung::Mitte);
    dc.TextAusgeben(Seite.right / 2, 0, kopf);
    dc.AusrichtungSetzen(Ausrichtung::Links);
    // The first title box of the body selects the report font again.
    dc.SchriftWaehlen(VorherigeSchrift);
}

void TSLBerichte::FeldzeilenMalen(Zeichenflaeche& dc, std::span<const std::string> zeilen, int y0,
                                  std::vector<int> positionen) {
    if (zeilen.empty()) return;
    const std::size_t anzahl = zeilen.size() - 1;

    // The painter paints a row's label at the left and its values at the
    // value positions. Here the whole row is the value, behind a leading tab
    // so that its first field lands at the first position; the label the
    // painter sees is only the marker text (for the rules and boxes) and the
    // title that a title box looks ahead to. All other rows pass an empty
    // label.
    std::vector<bool> titelzeile(zeilen.size(), false);
    for (std::size_t i = 0; i < anzahl;) {
        if (zeilen[i] == Titelrahmen) {
            titelzeile[i + 1] = true;
            i += 3;  // the box paints the title row and skips the closing marker
        } else {
            ++i;
        }
    }
    const auto istMarker = [this](const std::string& z) {
        return z == Strich || z == Doppelstrich || z == Balken || z == Titelrahmen;
    };
    std::vector<std::string> felder(anzahl);
    for (std::size_t i = 0; i < anzahl; ++i)
        if (!zeilen[i].empty()) felder[i] = "\t" + zeilen[i];

    Zeilenlayout layout;
    layout.y0 = y0;
    layout.Wertpositionen = {std::move(positionen)};
    ZeilenMalen(
        dc, layout, anzahl,
        [&](std::size_t i) { return titelzeile[i] || istMarker(zeilen[i]) ? zeilen[i] : std::string(); },
        [&](std::size_t i) {
            if (felder[i].empty()) return std::vector<std::string_view>{};
            return std::vector<std::string_view>{felder[i]};
        });
}

void TBericht::PrintTitelrahmen(Zeichenflaeche& dc, std::string_view titel, int a) {
    Seite = dc.Clipbox();
    const Schriftart titelschrift{"Helvetica", 18, 400, false};
    dc.SchriftWaehlen(titelschrift);

    dc.AusrichtungSetzen(Ausrichtung::Mitte);
    // Titles begin with two tabs: the first stop (2) swallows the first, the
    // page middle takes the second, so the title is centred on the page.
    const int stopps[2] = {2, Seite.right / 2};
    const int ty = static_cast<int>(std::trunc(static_cast<double>(a) - 80.0 * static_cast<double>(kSenkrecht)));
    dc.TabTextAusgeben(Waagrecht(Seite.left), ty, titel, stopps);
    dc.AusrichtungSetzen(Ausrichtung::Links);

    dc.RahmenZeichnen({Waagrecht(150), a - 23, VonRechts(Seite.right, 150), a + 3}, dc.Textfarbe());
    dc.SchriftWaehlen(Schrift);
}

std::vector<int> TBericht::Beschriftungsstopps(const Zeilenlayout& layout) const {
    std::vector<int> stopps;
    stopps.reserve(layout.Tabstopps.size());
    for (const Entwurfsx& s : layout.Tabstopps) {
        stopps.push_back(s.VonRechts ? VonRechts(Seite.right, s.Abstand) : Waagrecht(s.Abstand));
    }
    return stopps;
}

TBericht::Marker TBericht::MarkerDerZeile(const std::string& text, std::span<const std::string_view> werte) const {
    bool alleLeer = text.empty();
    for (std::string_view w : werte) alleLeer = alleLeer && w.empty();
    if (alleLeer) return Marker::Halbzeile;
    if (text == Strich) return Marker::Strich;
    if (text == Doppelstrich) return Marker::Doppelstrich;
    if (text == Balken) return Marker::Balken;
    if (text == Titelrahmen) return Marker::Titelrahmen;
    return Marker::Keiner;
}

void TBericht::RegelMalen(Zeichenflaeche& dc, Marker marker, int x, int rechts, int y) {
    if (marker == Marker::Balken) {
        const Stift vorher = dc.StiftWaehlen({2, dc.Textfarbe()});
        dc.Linie(x, y + 3, rechts, y + 3);
        dc.StiftWaehlen(vorher);
        return;
    }
    dc.Linie(x, y + 3, rechts, y + 3);
    if (marker == Marker::Doppelstrich) dc.Linie(x, y + 5, rechts, y + 5);
}

void TBericht::WertFelder(const std::vector<int>& positionen, std::string_view w, std::vector<Wertfeld>& felder) const {
    // Without a tab the text stands at the first position; with tabs its
    // fields after the leading tab stand one at each position.
    if (w.find('\t') == std::string_view::npos) {
        if (!w.empty() && !positionen.empty()) felder.push_back({VonRechts(Seite.right, positionen[0]), w});
        return;
    }
    if (w.front() == '\t') w.remove_prefix(1);
    std::size_t k = 0;
    while (true) {
        const std::size_t tab = w.find('\t');
        const std::string_view feld = w.substr(0, tab);
        if (!feld.empty() && k < positionen.size()) felder.push_back({VonRechts(Seite.right, positionen[k]), feld});
        if (tab == std::string_view::npos) break;
        w.remove_prefix(tab + 1);
        ++k;
    }
}

int TBericht::WertfeldMalen(Zeichenflaeche& dc, const Wertfeld& feld, int y, std::optional<int> belegtBis) {
    const int ende = std::max(feld.Rechts, belegtBis.value_or(feld.Rechts));
    // The blanks that pad a number are no ink; only the rest must keep clear
    // of what stands left of it.
    const std::size_t anfang = feld.Text.find_first_not_of(' ');
    if (anfang == std::string_view::npos) {
        dc.TextAusgeben(feld.Rechts, y, feld.Text);
        return belegtBis.value_or(feld.Rechts);
    }
    const std::string_view kern = feld.Text.substr(anfang);
    if (belegtBis) {
        const int frei = feld.Rechts - *belegtBis - kMindestabstand;
        if (frei > 0 && dc.Textbreite(kern) > frei) {
            // Squeezed anyway, it also keeps a blank's width from the text
            // before it, so that two figures never read as one.
            const int raum = frei - dc.Textbreite(" ");
            dc.TextGestauchtAusgeben(feld.Rechts, y, kern, raum > 0 ? raum : frei);
            return ende;
        }
    }
    dc.TextAusgeben(feld.Rechts, y, feld.Text);
    return ende;
}

void TBericht::GewoehnlicheZeileMalen(Zeichenflaeche& dc, const Zeilenlayout& layout, const std::vector<int>& stopps,
                                      const std::string& text, std::span<const std::string_view> werte, int x, int y) {
    dc.AusrichtungSetzen(Ausrichtung::Links);
    dc.TabTextAusgeben(x, y, text, stopps);
    std::optional<int> belegtBis;
    if (text.find_first_not_of('\t') != std::string::npos) belegtBis = dc.TabTextEnde(x, text, stopps);

    // The row's value fields from left to right, so that each one knows what
    // stands before it.
    std::vector<Wertfeld> felder;
    for (std::size_t s = 0; s < werte.size() && s < layout.Wertpositionen.size(); ++s)
        WertFelder(layout.Wertpositionen[s], werte[s], felder);
    std::stable_sort(felder.begin(), felder.end(),
                     [](const Wertfeld& a, const Wertfeld& b) { return a.Rechts < b.Rechts; });
    dc.AusrichtungSetzen(Ausrichtung::Rechts);
    for (const Wertfeld& feld : felder) belegtBis = WertfeldMalen(dc, feld, y, belegtBis);
    dc.AusrichtungSetzen(Ausrichtung::Links);
}

void TBericht::ZeilenMalen(Zeichenflaeche& dc, const Zeilenlayout& layout, std::size_t anzahl,
                           const std::function<std::string(std::size_t)>& beschriftung,
                           const std::function<std::vector<std::string_view>(std::size_t)>& werte) {
    // The body's width as the page was when painting began.
    const int x = Waagrecht(150);
    const int rechts = VonRechts(Seite.right, 150);
    const std::vector<int> stopps = Beschriftungsstopps(layout);
    int y = Senkrecht(layout.y0);
    std::size_t i = 0;
    while (i < anzahl) {
        const std::size_t zeile = i++;
        const std::string text = beschriftung(zeile);
        const std::vector<std::string_view> wertetexte = werte(zeile);
        switch (const Marker marker = MarkerDerZeile(text, wertetexte)) {
            case Marker::Halbzeile: y -= 5; break;
            case Marker::Strich:
            case Marker::Doppelstrich:
            case Marker::Balken: RegelMalen(dc, marker, x, rechts, y); break;
            case Marker::Titelrahmen:
                y += 20;
                PrintTitelrahmen(dc, beschriftung(i), y + 10);
                i += 2;  // the title row and the closing marker row
                break;
            case Marker::Keiner: GewoehnlicheZeileMalen(dc, layout, stopps, text, wertetexte, x, y); break;
        }
        y += layout.Vorschub;
    }
}
