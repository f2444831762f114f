// The reports' drawing surface on a QPainter: one implementation for the
// printer, the PDF writer and the screen. Logical units are mapped onto the
// device's page as a device context does it: without a mapping one logical
// unit is one device pixel; an isotropic mapping shows the window extent on
// the viewport extent with the same scale on both axes, from the top left
// corner of the page.
#pragma once

#include <QFont>
#include <QGlyphRun>
#include <QList>
#include <QPainter>
#include <QSizeF>
#include <QTextLayout>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "reports/Zeichenflaeche.h"

class QtZeichenflaeche final : public Zeichenflaeche {
public:
    // maler paints on a page of seite device pixels whose top left corner is
    // the painter's origin (the printable area of a printer, a PDF page within
    // its margins, a widget or an image).
    QtZeichenflaeche(QPainter& maler, QSizeF seite);

    Schriftart SchriftWaehlen(const Schriftart& schrift) override;
    Stift StiftWaehlen(const Stift& stift) override;
    void AusrichtungSetzen(Ausrichtung ausrichtung) override;
    Abbildung AbbildungSetzen(const Abbildung& abbildung) override;
    void TextAusgeben(int x, int y, std::string_view text) override;
    void TextGestauchtAusgeben(int x, int y, std::string_view text, int breite) override;
    void Linie(int x1, int y1, int x2, int y2) override;
    void RahmenZeichnen(const Rechteck& r, uint32_t farbe) override;
    Rechteck Clipbox() const override;
    uint32_t Textfarbe() const override { return textfarbe_; }
    int Textbreite(std::string_view text) const override;
    int MittlereZeichenbreite() const override;

    // Device pixels per logical unit of the current mapping.
    double Masstab() const { return masstab_; }

private:
    // A text laid out once in one font: its glyphs as Qt shapes them, placed
    // from the start of their base line, and its width in device pixels. A
    // report measures a text and then paints it, often both more than once
    // (a right-aligned figure, a column's width); all of that uses the one
    // layout.
    struct Textsatz {
        std::unique_ptr<QTextLayout> Satz;
        double Breite = 0;
        // The glyphs, once the text is painted (a text measured only needs
        // none).
        std::optional<QList<QGlyphRun>> Laeufe;
    };
    // A font as the reports choose it, with its layouts.
    struct Schriftstand {
        QFont Schrift;
        std::unordered_map<std::string, Textsatz> Saetze;
    };
    void SchriftBauen();
    Textsatz& Gesetzt(std::string_view text) const;
    // The text at its own width, or condensed to breite logical units.
    void TextMalen(int x, int y, std::string_view text, std::optional<int> breite);

    QPainter& maler_;
    QSizeF seite_;
    double dpi_;
    Abbildung abbildung_{};
    double masstab_ = 1.0;
    Schriftart schrift_{"Helvetica", 10, 400, false};
    // Every font chosen on this surface, by the request and the scale; the
    // current one.
    std::map<std::tuple<std::string, int, int, bool, double>, std::unique_ptr<Schriftstand>> schriften_;
    Schriftstand* stand_ = nullptr;
    Stift stift_{1, 0};
    Ausrichtung ausrichtung_ = Ausrichtung::Links;
    uint32_t textfarbe_ = 0;
};

// 0x00BBGGRR as a device context holds colours.
QColor AlsQtFarbe(uint32_t farbe);
