// Decoding UTF-16 into UTF-8.
#include "Utf16.h"

#include <cstdint>

namespace {

// Turns UTF-16 bytes into UTF-8 in one pass: the byte-order mark fixes how two bytes make a unit,
// surrogate pairs are joined into one code point, and each result is appended as one to four
// bytes. The appending step does not check for surrogates, so the decoding loop has to replace
// unpaired ones first.
void Anhaengen(std::string& aus, char32_t z) {
    if (z < 0x80) {
        aus += static_cast<char>(z);
    } else if (z < 0x800) {
        aus += static_cast<char>(0xC0 | (z >> 6));
        aus += static_cast<char>(0x80 | (z & 0x3F));
    } else if (z < 0x10000) {
        aus += static_cast<char>(0xE0 | (z >> 12));
        aus += static_cast<char>(0x80 | ((z >> 6) & 0x3F));
        aus += static_cast<char>(0x80 | (z & 0x3F));
    } else {
        aus += static_cast<char>(0xF0 | (z >> 18));
        aus += static_cast<char>(0x80 | ((z >> 12) & 0x3F));
        aus += static_cast<char>(0x80 | ((z >> 6) & 0x3F));
        aus += static_cast<char>(0x80 | (z & 0x3F));
    }
}

}  // namespace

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
        // The size test makes sure both bytes of the following unit exist before they are read.
        if (e >= 0xD800 && e <= 0xDBFF && i + 3 < bytes.size()) {
            const uint16_t f = einheit(i + 2);
            if (f >= 0xDC00 && f <= 0xDFFF) {
                // For example D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
                Anhaengen(aus, 0x10000 + ((static_cast<char32_t>(e) - 0xD800) << 10) + (f - 0xDC00));
                // Skips the low surrogate; the loop's own step then skips the high one.
                i += 2;
                continue;
            }
        }
        Anhaengen(aus, e >= 0xD800 && e <= 0xDFFF ? ersatz : e);
    }
    // The loop stops with i on a lone last byte if the length is odd.
    if (i < bytes.size()) Anhaengen(aus, ersatz);
    return aus;
}
