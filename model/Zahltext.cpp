// Conversion of the leading number of a value text.
#include "Zahltext.h"

#include <algorithm>
#include <charconv>
#include <limits>

namespace {

bool IstLeer(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }
bool IstZiffer(char c) { return c >= '0' && c <= '9'; }

std::size_t LeerUeberspringen(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && IstLeer(text[i])) ++i;
    return i;
}

}  // namespace

float DezimalWert(std::string_view text) {
    std::size_t i = LeerUeberspringen(text);
    bool negativ = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negativ = text[i++] == '-';
    const std::size_t anfang = i;
    // Decimal magnitude of the first significant digit, kept for the rare
    // number beyond the double range (only then is it needed).
    long stelle = 0, ersteStelle = 0;
    bool signifikant = false;
    std::size_t ziffern = 0;
    for (; i < text.size() && IstZiffer(text[i]); ++i, ++ziffern, ++stelle)
        if (!signifikant && text[i] != '0') signifikant = true, ersteStelle = stelle;
    const long ganzeStellen = stelle;
    if (i < text.size() && text[i] == '.') {
        for (++i; i < text.size() && IstZiffer(text[i]); ++i, ++ziffern, ++stelle)
            if (!signifikant && text[i] != '0') signifikant = true, ersteStelle = stelle;
    }
    if (ziffern == 0) return 0.0f;
    // The exponent belongs to the number only when at least one digit follows.
    long exponent = 0;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        std::size_t j = i + 1;
        bool exponentNegativ = false;
        if (j < text.size() && (text[j] == '+' || text[j] == '-')) exponentNegativ = text[j++] == '-';
        if (j < text.size() && IstZiffer(text[j])) {
            for (; j < text.size() && IstZiffer(text[j]); ++j)
                if (exponent < 100000000) exponent = exponent * 10 + (text[j] - '0');
            if (exponentNegativ) exponent = -exponent;
            i = j;
        }
    }
    const std::string_view zahl = text.substr(anfang, i - anfang);
    double wert = 0.0;
    const auto [ende, fehler] =
        std::from_chars(zahl.data(), zahl.data() + zahl.size(), wert, std::chars_format::general);
    if (fehler == std::errc::result_out_of_range) {
        const long groessenordnung = ganzeStellen - ersteStelle - 1 + exponent;
        wert = groessenordnung < 0 ? 0.0 : std::numeric_limits<double>::infinity();
    } else if (fehler != std::errc() || ende != zahl.data() + zahl.size()) {
        return 0.0f;
    }
    // A number beyond the float range is held at the largest float: an
    // infinite field would carry into every figure computed from it (and
    // converting such a double to float is not even defined).
    wert = std::min(wert, static_cast<double>(std::numeric_limits<float>::max()));
    return static_cast<float>(negativ ? -wert : wert);
}

int32_t GanzzahlWert(std::string_view text) {
    std::size_t i = LeerUeberspringen(text);
    bool negativ = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negativ = text[i++] == '-';
    uint32_t wert = 0;  // unsigned arithmetic wraps modulo 2^32 by definition
    while (i < text.size() && IstZiffer(text[i])) wert = wert * 10u + static_cast<uint32_t>(text[i++] - '0');
    if (negativ) wert = 0u - wert;
    return static_cast<int32_t>(wert);
}
