// The desktop's widget style, with two small drawings of the program's own:
// the frame of a group box (where the style is Qt's Fusion) and the arrows of
// the menu bar's and toolbar's extension buttons. Qt's styles read both as
// pictures from their resources, and the first picture a program reads that
// way loads every image-format plugin (SVG, GIF, ICO, JPEG) only to ask
// which of them reads it: about a twentieth of the desktop program's start-up.
#pragma once

#include <QProxyStyle>

class Programmstil : public QProxyStyle {
public:
    // Over the style the desktop chose.
    Programmstil();

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;
    QIcon standardIcon(StandardPixmap bild, const QStyleOption* option = nullptr,
                       const QWidget* widget = nullptr) const override;

private:
    bool fusion_;
};

// Makes Programmstil the style of the application; before the first widget.
void ProgrammstilSetzen();
