// File-order tables of the records, built from the records' field tables.
#include "Dateifelder.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "model/Feldtabelle.h"
#include "model/TPeriodenData.h"

namespace {

using Tabelle = std::vector<Dateifeld>;

// Both pointers must lie in the same object, with feld not before anfang; a negative distance
// would wrap to a huge size_t.
std::size_t Abstand(const void* anfang, const void* feld) {
    return static_cast<std::size_t>(static_cast<const unsigned char*>(feld) -
                                    static_cast<const unsigned char*>(anfang));
}

// Anything that is not a float counts as a 32-bit word, so a field type of another width would not
// fit the 4-byte steps used by the callers. Wort and Roh4 are written alike and differ on reading
// and in Mindestgroesse.
Kodierung KodierungVon(Feldtyp typ) { return typ == Feldtyp::Gleitkomma ? Kodierung::Roh4 : Kodierung::Wort; }

// A value of a record: the field's name and the element of an array field.
struct Wertstelle {
    std::string_view Name;
    std::size_t Element = 0;
};

// Where a file departs from the declaration order: at the field Bei the
// values of Folge stand in its place (Statt; the field's own values are then
// among them where the file has them) or after its own values (Danach, a
// second copy). A value that a Statt group takes is not written where it is
// declared.
enum class Stellung { Statt, Danach };
struct Umstellung {
    std::string_view Bei;
    Stellung Art;
    std::vector<Wertstelle> Folge;
};

// The plant of a kind with its vintages: first vorne, then the count of
// vintage 0, and after each vintage's depreciation the count of the next
// one; after the last depreciation schluss, if any.
std::vector<Wertstelle> Jahrgaenge(std::string_view vorne, std::string_view anzahl, std::string_view afa,
                                   std::string_view schluss) {
    constexpr std::size_t kJahrgaenge = 8;
    std::vector<Wertstelle> folge{{vorne}, {anzahl, 0}};
    for (std::size_t i = 0; i < kJahrgaenge; ++i) {
        folge.push_back({afa, i});
        if (i + 1 < kJahrgaenge) folge.push_back({anzahl, i + 1});
    }
    if (!schluss.empty()) folge.push_back({schluss});
    return folge;
}

// The elements of two arrays of one per company, pairwise by company.
std::vector<Wertstelle> Paarweise(std::string_view erste, std::string_view zweite) {
    std::vector<Wertstelle> folge;
    for (std::size_t c = 0; c < 6; ++c) {
        folge.push_back({erste, c});
        folge.push_back({zweite, c});
    }
    return folge;
}

// The period block (and the existing-plant block of the same layout).
const std::vector<Umstellung>& SLBlockUmstellungen() {
    static const std::vector<Umstellung> t = {
        // The extraordinary income and expense stand pairwise per company.
        {"aoErtraege", Stellung::Statt, Paarweise("aoErtraege", "aoAufwendungen")},
    };
    return t;
}

// The company values.
const std::vector<Umstellung>& UNUmstellungen() {
    static const std::vector<Umstellung> t = {
        // Machines and buildings: each vintage's count beside its
        // depreciation; the machines available close the machines' group.
        {"Anlagen", Stellung::Statt, Jahrgaenge("Anlagen", "NeueMaschinen", "AfaNeueMaschinen", "VorhandeneMaschinen")},
        {"LagerGebaeude", Stellung::Statt, Jahrgaenge("LagerGebaeude", "Lageranbauten", "AfaLageranbauten", "")},
        {"FertigungsGebaeude", Stellung::Statt,
         Jahrgaenge("FertigungsGebaeude", "Fertigungsanbauten", "AfaFertigungsanbauten", "")},
        {"VerwaltungsGebaeude", Stellung::Statt,
         Jahrgaenge("VerwaltungsGebaeude", "Verwaltungsanbauten", "AfaVerwaltungsanbauten", "")},
        // The cost centres: R&D first, then the primary costs, then the
        // totals after the allocation.
        {"VorwerkPrimaer",
         Stellung::Statt,
         {{"FuEKosten"},
          {"FuEUmlageVorwerk"},
          {"FuEUmlageWeberei"},
          {"VorwerkPrimaer"},
          {"WebereiPrimaer"},
          {"LagerPrimaer"},
          {"VerwaltungPrimaer"},
          {"VertriebPrimaer"},
          {"VorwerkNachUmlage"},
          {"WebereiNachUmlage"},
          {"LagerNachUmlage"},
          {"VerwaltungNachUmlage"},
          {"VertriebNachUmlage"}}},
        // The quantity produced is stored a second time after the R&D
        // effect; on reading the second copy wins.
        {"WirkungFuE", Stellung::Danach, {{"Fertigungsmenge"}}},
    };
    return t;
}

// The fields of a record in file order, from byte basis: declaration order
// with the departures of the record's table; pflicht finds a field by name.
void Anhaengen(Tabelle& t, std::size_t basis, std::span<const Feldbeschreibung> felder,
               const Feldbeschreibung& (*pflicht)(std::string_view), const std::vector<Umstellung>& umstellungen) {
    const auto wert = [&](const Feldbeschreibung& f, std::size_t i) {
        t.push_back({KodierungVon(f.Typ), basis + f.Versatz + 4 * i});
    };
    std::vector<std::string_view> versetzt;
    for (const Umstellung& u : umstellungen)
        if (u.Art == Stellung::Statt)
            for (const Wertstelle& w : u.Folge) versetzt.push_back(w.Name);
    for (const Feldbeschreibung& f : felder) {
        const Umstellung* umstellung = nullptr;
        for (const Umstellung& u : umstellungen)
            if (u.Bei == f.Name) umstellung = &u;
        if (!umstellung && std::find(versetzt.begin(), versetzt.end(), f.Name) != versetzt.end()) continue;
        if (!umstellung || umstellung->Art == Stellung::Danach)
            for (std::size_t i = 0; i < f.Anzahl; ++i) wert(f, i);
        if (umstellung)
            for (const Wertstelle& w : umstellung->Folge) wert(pflicht(w.Name), w.Element);
    }
}

void SLBlockAnhaengen(Tabelle& t, std::size_t basis) {
    Anhaengen(t, basis, SLBlockFelder(), SLBlockPflichtfeld, SLBlockUmstellungen());
}

Tabelle SLTabelle() {
    // The sample object serves to measure offsets; its values are not read.
    const TSLParameter muster{LeerFuerLeser{}};
    Tabelle t;
    t.push_back({Kodierung::Wort16, Abstand(&muster, &muster.IniNummer)});
    // The field table counts from the start of TSLBlock, so the offset of that base part within
    // the record has to be added.
    SLBlockAnhaengen(t, Abstand(&muster, static_cast<const TSLBlock*>(&muster)));
    // The record is indexed [slot][row][company]; the file runs slot, company, row.
    for (int s = 0; s < 8; ++s)
        for (int c = 0; c < 6; ++c)
            for (int r = 0; r < Verlaufszeile::Zeilenzahl; ++r)
                t.push_back({Kodierung::Roh4, Abstand(&muster, &muster.Periodenverlauf[s][r][c])});
    // [row][company] in the record; by company, then row, in the file. The
    // count rows are words, the others floats.
    for (int c = 0; c < 6; ++c)
        for (int r = 0; r < Firmendatenzeile::Zeilenzahl; ++r)
            t.push_back({Firmendatenzeile::IstAnzahl(r) ? Kodierung::Wort : Kodierung::Roh4,
                         Abstand(&muster, &muster.Firmendaten[r][c])});
    // Same field table as above, shifted to the member block, so a field added to TSLBlock appears
    // twice in the file.
    SLBlockAnhaengen(t, Abstand(&muster, &muster.Altanlagenblock));
    for (int i = 0; i < 6; ++i) t.push_back({Kodierung::Wort, Abstand(&muster, &muster.Reserve[i])});
    return t;
}

Tabelle UNTabelle() {
    const TUNParameter muster{LeerFuerLeser{}};
    Tabelle t{{Kodierung::Wort16, Abstand(&muster, &muster.Unternehmen)}};
    Anhaengen(t, Abstand(&muster, static_cast<const TUNWerte*>(&muster)), UNFelder(), UNPflichtfeld, UNUmstellungen());
    return t;
}

Tabelle PDTabelle() {
    const TPeriodenData m{};
    return {{Kodierung::Wort16, Abstand(&m, &m.Periodennummer)},
            {Kodierung::Wort16, Abstand(&m, &m.Reserviert)},
            {Kodierung::Wort16, Abstand(&m, &m.AnzahlUnternehmen)},
            {Kodierung::Wahrheitswert, Abstand(&m, &m.Abgeschlossen)},
            {Kodierung::Text, Abstand(&m, &m.Dozent)},
            {Kodierung::Text, Abstand(&m, &m.Veranstaltungsort)}};
}

}  // namespace

std::span<const Dateifeld> SLDateifelder() {
    // Built on the first call and kept unchanged until the program ends, so the returned span
    // stays valid.
    static const Tabelle t = SLTabelle();
    return t;
}

std::span<const Dateifeld> UNDateifelder() {
    static const Tabelle t = UNTabelle();
    return t;
}

std::span<const Dateifeld> PeriodendatenDateifelder() {
    static const Tabelle t = PDTabelle();
    return t;
}

std::size_t Mindestgroesse(std::span<const Dateifeld> felder) {
    std::size_t n = 0;
    // Words and flags count 2 bytes, their shortest form. The start data thus need 3 * 2 for the
    // counts, 2 for the flag and 1 for each of the two texts: 10 bytes.
    for (const Dateifeld& f : felder) n += f.Art == Kodierung::Roh4 ? 4 : f.Art == Kodierung::Text ? 1 : 2;
    return n;
}

void FelderSchreiben(Ausgabestrom& strom, const void* objekt, std::span<const Dateifeld> felder) {
    // objekt must be the address of the complete record the table was built for; the void pointer
    // hides a mismatch from the compiler, and the offsets would then hit other memory.
    const auto* basis = static_cast<const unsigned char*>(objekt);
    for (const Dateifeld& f : felder) {
        const unsigned char* p = basis + f.Versatz;
        switch (f.Art) {
            case Kodierung::Wort16: {
                uint16_t w;
                std::memcpy(&w, p, 2);
                strom.SchreibeWort16(w);
                break;
            }
            case Kodierung::Wort:
            case Kodierung::Roh4: strom.SchreibeWort32(LeseBits(p)); break;
            case Kodierung::Wahrheitswert: strom.SchreibeWort32(*reinterpret_cast<const bool*>(p) ? 1 : 0); break;
            case Kodierung::Text: strom.SchreibeText(*reinterpret_cast<const std::string*>(p)); break;
        }
    }
}

void FelderLesen(Eingabestrom& strom, void* objekt, std::span<const Dateifeld> felder) {
    auto* basis = static_cast<unsigned char*>(objekt);
    for (const Dateifeld& f : felder) {
        // Checked before each field, while the checks after each read keep a value that failed
        // midway from reaching the record.
        if (!strom.Gut()) return;
        unsigned char* p = basis + f.Versatz;
        switch (f.Art) {
            case Kodierung::Wort16: {
                const uint16_t w = strom.LeseWort16();
                if (strom.Gut()) std::memcpy(p, &w, 2);
                break;
            }
            case Kodierung::Wort: {
                // Integers go through LeseWort because older streams hold them in 16 bits, whereas
                // floats take four bytes in any version and use LeseWort32.
                const uint32_t w = strom.LeseWort();
                if (strom.Gut()) SchreibeBits(p, w);
                break;
            }
            case Kodierung::Roh4: {
                const uint32_t w = strom.LeseWort32();
                if (strom.Gut()) SchreibeBits(p, w);
                break;
            }
            case Kodierung::Wahrheitswert: {
                const uint32_t w = strom.LeseWort();
                // Comparing with 0 stores a proper bool; copying the raw word would overwrite
                // neighbouring bytes.
                if (strom.Gut()) *reinterpret_cast<bool*>(p) = w != 0;
                break;
            }
            case Kodierung::Text: {
                // Read into a local first, so that a failed read leaves the record's previous text
                // in place.
                std::string text = strom.LeseText();
                if (strom.Gut()) *reinterpret_cast<std::string*>(p) = std::move(text);
                break;
            }
        }
    }
}
