// Decoding UTF-16 into UTF-8.
#include "spiel/Utf16.h"

#include <cstdint>

#include "model/Zeichensatz.h"

// Takes the byte order from the mark, joins the following bytes in pairs to units and appends each
// character as UTF-8, putting a replacement where a unit or byte cannot be decoded.
std::optional<std::string> Utf16NachUtf8(std::string_view bytes) {
    if (bytes.size() < 2) return std::nullopt;
    const unsigned char a = static_cast<unsigned char>(bytes[0]), b = static_cast<unsigned char>(bytes[1]);
    bool klein;  // little-endian
    if (a == 0xFF && b == 0xFE) klein = true;
    else if (a == 0xFE && b == 0xFF) klein = false;
    else return std::nullopt;

    constexpr char32_t ersatz = 0xFFFD;
    const auto einheit = [&](std::size_t i) {
        const auto x = static_cast<unsigned char>(bytes[i]), y = static_cast<unsigned char>(bytes[i + 1]);
        return static_cast<uint16_t>(klein ? x | (y << 8) : (x << 8) | y);
    };
    std::string aus;
    std::size_t i = 2;
    for (; i + 1 < bytes.size(); i += 2) {
        const uint16_t e = einheit(i);
        // A high surrogate needs a complete second unit behind it. If that is no low surrogate,
        // only the first is replaced and the second is read afresh.
        if (e >= 0xD800 && e <= 0xDBFF && i + 3 < bytes.size()) {
            const uint16_t f = einheit(i + 2);
            if (f >= 0xDC00 && f <= 0xDFFF) {
                // D83D DE00 gives 10000 + F400 + 200 = 1F600 (hexadecimal).
                Utf8Anhaengen(aus, 0x10000 + ((static_cast<char32_t>(e) - 0xD800) << 10) + (f - 0xDC00));
                i += 2;
                continue;
            }
        }
        Utf8Anhaengen(aus, e >= 0xD800 && e <= 0xDFFF ? ersatz : e);
    }
    // After an odd number of bytes, i stands on the last one.
    if (i < bytes.size()) Utf8Anhaengen(aus, ersatz);
    return aus;
}
