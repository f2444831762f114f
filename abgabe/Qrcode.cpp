// QR codes through libqrencode.
#include "abgabe/Qrcode.h"

#include <qrencode.h>

#include <QPainter>
#include <memory>

std::vector<std::vector<bool>> QrModule(std::string_view text) {
    const std::string t(text);
    // Version 0 lets the library choose the smallest size that fits. The pointer frees the code on
    // every way out.
    std::unique_ptr<QRcode, decltype(&QRcode_free)> code(QRcode_encodeString8bit(t.c_str(), 0, QR_ECLEVEL_M),
                                                         &QRcode_free);
    std::vector<std::vector<bool>> module;
    if (!code) return module;
    for (int y = 0; y < code->width; ++y) {
        std::vector<bool> zeile;
        // Only the lowest bit of a module's byte says dark or light; the others are the library's
        // own marks.
        for (int x = 0; x < code->width; ++x) zeile.push_back(code->data[y * code->width + x] & 1);
        module.push_back(std::move(zeile));
    }
    return module;
}

QImage QrBild(std::string_view text, int modul) {
    const std::vector<std::vector<bool>> m = QrModule(text);
    const int n = static_cast<int>(m.size());
    // Four light modules on each side are the quiet zone scanners need: 25 modules at 4 pixels
    // give (25 + 8) * 4 = 132.
    QImage bild((n + 8) * modul, (n + 8) * modul, QImage::Format_RGB32);
    bild.fill(Qt::white);
    QPainter maler(&bild);
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x)
            if (m[y][x]) maler.fillRect((x + 4) * modul, (y + 4) * modul, modul, modul, Qt::black);
    return bild;
}

std::string QrText(std::string_view text) {
    const std::vector<std::vector<bool>> m = QrModule(text);
    const int n = static_cast<int>(m.size());
    // Light modules are drawn, dark ones left blank: on a dark terminal the
    // code then reads black on white.
    const auto dunkel = [&](int x, int y) { return x >= 0 && y >= 0 && x < n && y < n && m[y][x]; };
    std::string aus;
    // Each text line holds two module rows. With n = 21, y runs from -2 to 22, and the last line
    // has only an upper row, which is why unten checks the edge.
    for (int y = -2; y < n + 2; y += 2) {
        for (int x = -2; x < n + 2; ++x) {
            const bool oben = !dunkel(x, y), unten = !dunkel(x, y + 1) && y + 1 < n + 2;
            aus += oben && unten ? "\u2588" : oben ? "\u2580" : unten ? "\u2584" : " ";
        }
        aus += "\n";
    }
    return aus;
}
