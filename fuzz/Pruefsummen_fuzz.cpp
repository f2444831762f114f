// Fuzz target for the check record of a folder (pruefsummen.sha256), read
// from disk whenever a game is opened and whenever a step writes there.
// Besides not crashing: a record that is taken lists only plain names with
// hashes of 64 lower-case hex digits, and the text the program writes for it
// reads back to the same lines.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "Saat.h"
#include "persistence/Pruefsummen.h"

namespace {

void Pruefen(bool bedingung, const char* was) {
    if (!bedingung) {
        std::fprintf(stderr, "check record: %s\n", was);
        std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, std::size_t groesse) {
    const std::string text(reinterpret_cast<const char*>(daten), groesse);
    const std::optional<Pruefliste> liste = PruefsummenLesen(text);
    if (!liste) return 0;
    for (const auto& [name, hash] : *liste) {
        Pruefen(
            !name.empty() && name.find('/') == std::string::npos && name != "." && name != ".." && name != Pruefdatei,
            "a name that is not a plain name of the folder");
        Pruefen(hash.size() == 64 && hash.find_first_not_of("0123456789abcdef") == std::string::npos,
                "a hash that is not 64 lower-case hex digits");
    }
    const std::optional<Pruefliste> zurueck = PruefsummenLesen(PruefsummenText(*liste));
    Pruefen(zurueck.has_value(), "the written record is refused");
    Pruefen(*zurueck == *liste, "the written record reads back to other lines");
    return 0;
}

std::vector<std::string> FuzzSaat() {
    const std::string a = Sha256("a"), b = Sha256("");
    return {"",
            a + "  untern11.dat\n" + b + "  start.dat\n",
            a + "  untern11.dat\n" + a + "  untern11.dat\n",
            a + "  untern11.dat",
            a + " *untern11.dat\n",
            a.substr(0, 63) + "  x.dat\n",
            a + "  ../x.dat\n",
            a + "  Sicherungen/x.dat\n",
            a + "  pruefsummen.sha256\n",
            "E3B0C44298FC1C149AFBF4C8996FB92427AE41E4649B934CA495991B7852B855  x.dat\n"};
}
