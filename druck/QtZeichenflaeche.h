// The reports' drawing surface on a QPainter: one implementation for the
// printer, the PDF writer and the screen. Logical units are mapped onto the
// device's page as a device context does it: without a mapping one logical
// unit is one device pixel; an isotropic mapping shows the window extent on
// the viewport extent with the same scale on both axes, from the top left
// corner of the page.
#pragma once

#include <QFont>
#include <QPainter>
#include <QSizeF>
#include <optional>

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
    void SchriftBauen();
    // The text at its own width, or condensed to breite logical units.
    void TextMalen(int x, int y, std::string_view text, std::optional<int> breite);

    QPainter& maler_;
    QSizeF seite_;
    double dpi_;
    Abbildung abbildung_{};
    double masstab_ = 1.0;
    Schriftart schrift_{"Helvetica", 10, 400, false};
    QFont qtSchrift_;
    Stift stift_{1, 0};
    Ausrichtung ausrichtung_ = Ausrichtung::Links;
    uint32_t textfarbe_ = 0;
};

// 0x00BBGGRR as a device context holds colours.
QColor AlsQtFarbe(uint32_t farbe);
