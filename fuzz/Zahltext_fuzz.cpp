// Fuzz target for the number texts. The decimal conversion must give what the
// C library's strtod (in the C locale) gives for the same leading number, held
// within the float range, and never a value that is not finite; the integer
// conversion what strtoll gives, taken modulo 2^32, wherever strtoll does not
// overflow. Text after the leading number never matters.
#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include <locale.h>

#include "Saat.h"
#include "model/Zahltext.h"

namespace {

void Pruefen(bool bedingung, const char* was, const std::string& text) {
    if (!bedingung) {
        std::fprintf(stderr, "number text: %s for \"%s\"\n", was, text.c_str());
        std::abort();
    }
}

bool IstLeer(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }
bool IstZiffer(char c) { return c >= '0' && c <= '9'; }

// The longest start of text made of blanks and then only the characters of a
// decimal number. strtod reads no hexadecimal number, infinity or NaN from it,
// so what it accepts there is the decimal form alone.
std::string DezimalZeichen(const std::string& text) {
    std::size_t i = 0;
    while (i < text.size() && IstLeer(text[i])) ++i;
    while (i < text.size() && (IstZiffer(text[i]) || std::strchr("+-.eE", text[i]) != nullptr) && text[i] != '\0') ++i;
    return text.substr(0, i);
}

// Blanks, one optional sign, digits.
std::string GanzzahlZeichen(const std::string& text, std::size_t& ziffern) {
    std::size_t i = 0;
    while (i < text.size() && IstLeer(text[i])) ++i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    ziffern = 0;
    for (bool fuehrend = true; i < text.size() && IstZiffer(text[i]); ++i) {
        fuehrend = fuehrend && text[i] == '0';
        if (!fuehrend) ++ziffern;
    }
    return text.substr(0, i);
}

bool Bitgleich(float a, float b) { return std::memcmp(&a, &b, sizeof a) == 0; }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, std::size_t groesse) {
    static const locale_t c = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(0));
    const std::string text(reinterpret_cast<const char*>(daten), groesse);

    const float wert = DezimalWert(text);
    Pruefen(std::isfinite(wert), "not finite", text);
    const std::string zahl = DezimalZeichen(text);
    char* ende = nullptr;
    const double erwartet = strtod_l(zahl.c_str(), &ende, c);
    const float gehalten = static_cast<float>(std::fmax(-FLT_MAX, std::fmin(FLT_MAX, erwartet)));
    Pruefen(Bitgleich(wert, gehalten), "differs from strtod", text);
    const std::string gelesen = zahl.substr(0, static_cast<std::size_t>(ende - zahl.c_str()));
    Pruefen(Bitgleich(DezimalWert(gelesen), wert), "depends on what follows the number", text);

    std::size_t ziffern = 0;
    const std::string ganz = GanzzahlZeichen(text, ziffern);
    const int32_t ganzwert = GanzzahlWert(text);
    Pruefen(GanzzahlWert(ganz) == ganzwert, "integer depends on what follows the number", text);
    if (ziffern <= 18) {
        const long long lang = strtoll_l(ganz.c_str(), nullptr, 10, c);
        Pruefen(ganzwert == static_cast<int32_t>(static_cast<uint32_t>(lang)), "differs from strtoll", text);
    }
    return 0;
}

std::vector<std::string> FuzzSaat() {
    return {"123.715",
            "  \t26.5",
            "-0.5",
            "+7",
            ".25",
            "5.",
            "5,5",
            "1e3",
            "2.5E-1x",
            "1e",
            "1e+",
            "3e-x",
            "",
            "abc",
            ".",
            "- 1",
            "0x10",
            "inf",
            "nan",
            "1e999",
            "-1e-999",
            "1e39",
            "-3.5e38",
            "1e-50",
            "1e-40",
            "007",
            "4294967297",
            "-0",
            "+-1",
            "12.9",
            "1000000.0",
            "0.001e-400",
            "3.4028235e38",
            "1.17549435e-38",
            "9999999999999999999999999",
            "\v\f\r\n-.5e+2"};
}
