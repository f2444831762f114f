// Fuzz target for the readers of every kind of data file. The first byte of
// an input picks the kind (game leader, company, start data, snapshot), the
// rest is the file. Besides not crashing, whatever was read successfully must
// survive a round trip: written again and read again it gives the same
// record and the same bytes.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <string>
#include <vector>

#include "Saat.h"
#include "persistence/Bitgleich.h"
#include "persistence/Datendateien.h"
#include "persistence/Klassenregister.h"
#include "persistence/Objektstrom.h"

namespace {

void Pruefen(bool bedingung, const char* was) {
    if (!bedingung) {
        std::fprintf(stderr, "round trip broken: %s\n", was);
        std::abort();
    }
}

bool GleichBits(const TSLParameter& a, const TSLParameter& b) { return Bitgleich(a, b); }
bool GleichBits(const TUNParameter& a, const TUNParameter& b) { return Bitgleich(a, b); }
bool GleichBits(const TPeriodenDataObjekt& a, const TPeriodenDataObjekt& b) { return Bitgleich(a.Daten, b.Daten); }

// One record by reference: read, and if that worked, write, read, write.
template <typename T, typename... Bau>
void Datensatz(const std::string& datei, Bau... bau) {
    T gelesen(bau...);
    Eingabestrom strom(datei);
    if (!strom.LeseObjekt(gelesen)) return;
    Ausgabestrom erst;
    erst.SchreibeObjekt(gelesen);
    T wieder(bau...);
    Eingabestrom zurueck(erst.Bytes());
    Pruefen(zurueck.LeseObjekt(wieder), "rewritten record does not read");
    Pruefen(GleichBits(gelesen, wieder), "record changed");
    Ausgabestrom zweit;
    zweit.SchreibeObjekt(wieder);
    Pruefen(erst.Bytes() == zweit.Bytes(), "bytes changed");
}

std::string SchnappschussSchreibenInSpeicher(const Schnappschuss& s) {
    Ausgabestrom a;
    a.SchreibeZeiger(s.Spielleitung.get());
    for (const auto& f : s.Firmen) a.SchreibeZeiger(f.get());
    return a.Bytes();
}

void SchnappschussRundreise(const std::string& datei) {
    Eingabestrom strom(datei);
    const Schnappschuss s = SchnappschussAusStrom(strom, 6);
    if (s.Lesefehler) return;
    const std::string erst = SchnappschussSchreibenInSpeicher(s);
    Eingabestrom zurueck(erst);
    const Schnappschuss w = SchnappschussAusStrom(zurueck, 6);
    Pruefen(!w.Lesefehler, "rewritten snapshot does not read");
    Pruefen(bool(s.Spielleitung) == bool(w.Spielleitung), "game leader record lost");
    if (s.Spielleitung) Pruefen(GleichBits(*s.Spielleitung, *w.Spielleitung), "game leader record changed");
    for (std::size_t i = 0; i < s.Firmen.size(); ++i) {
        Pruefen(bool(s.Firmen[i]) == bool(w.Firmen[i]), "company record lost");
        if (s.Firmen[i]) Pruefen(GleichBits(*s.Firmen[i], *w.Firmen[i]), "company record changed");
    }
    // The snapshot's own repeats (01 + number) become separate objects when
    // rewritten; from then on the bytes are stable.
    Pruefen(SchnappschussSchreibenInSpeicher(w) == erst, "snapshot bytes changed");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, std::size_t groesse) {
    if (groesse == 0) return 0;
    const std::string datei(reinterpret_cast<const char*>(daten) + 1, groesse - 1);
    try {
        switch (daten[0] % 4) {
            case 0: Datensatz<TSLParameter>(datei, LeerFuerLeser{}); break;
            case 1: Datensatz<TUNParameter>(datei, LeerFuerLeser{}); break;
            case 2: Datensatz<TPeriodenDataObjekt>(datei); break;
            default: SchnappschussRundreise(datei); break;
        }
    } catch (const std::runtime_error& fehler) {
        // Only an unknown class may raise an error while reading.
        Pruefen(std::string(fehler.what()).rfind("Attempt to stream unregistered type '", 0) == 0, "unexpected error");
    }
    return 0;
}

std::vector<std::string> FuzzSaat() {
    TSLParameter sl{LeerFuerLeser{}};
    sl.Periode = 2;
    sl.IniNummer = 3;
    sl.Marktvolumen = 40.0f;
    sl.Periodenverlauf[1][2][3] = -1.5f;
    TUNParameter un{LeerFuerLeser{}};
    un.Unternehmen = 4;
    un.Preis = 7.25f;
    un.Fertigungsmenge = 3.0f;
    TPeriodenDataObjekt start(TPeriodenData{3, 1, 2, true, "Dozent", "Ort"});

    Ausgabestrom a, b, c, d;
    a.SchreibeObjekt(sl);
    b.SchreibeObjekt(un);
    c.SchreibeObjekt(start);
    d.SchreibeZeiger(&sl);
    d.SchreibeZeiger(&un);
    d.SchreibeZeiger(&un);
    d.SchreibeZeiger(nullptr);
    return {
        '\0' + a.Bytes(),
        '\1' + b.Bytes(),
        '\2' + c.Bytes(),
        '\3' + d.Bytes(),
        // A version-0 company record (no header, 16-bit words) and a foreign class.
        std::string("\1[\x0CTUNParameter\x01\x00\x02\x00", 18),
        std::string("\0\x3A\x01\x01\x00\x00[\x06\x00\x00\x00TFremd", 17),
    };
}
