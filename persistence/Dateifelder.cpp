// File-order tables of the records, built from the records' field tables.
#include "Dateifelder.h"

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

// The period block (and the existing-plant block of the same layout) starting
// at byte basis: the fields in declaration order, except that the
// extraordinary income and expense stand pairwise per company.
void SLBlockAnhaengen(Tabelle& t, std::size_t basis) {
    // The address comparisons below work only if SLBlockPflichtfeld returns references into the
    // same table that SLBlockFelder walks; a copy with equal content would not match.
    const Feldbeschreibung& ertraege = SLBlockPflichtfeld("aoErtraege");
    const Feldbeschreibung& aufwendungen = SLBlockPflichtfeld("aoAufwendungen");
    for (const Feldbeschreibung& f : SLBlockFelder()) {
        // Its entries are added together with aoErtraege, so handling it here again would store
        // the six values twice.
        if (&f == &aufwendungen) continue;
        if (&f == &ertraege) {
            // With income at offset 100 and expense at 124, the entries run 100, 124, 104, 128, up
            // to 120, 144: twelve in all.
            for (std::size_t c = 0; c < 6; ++c) {
                t.push_back({Kodierung::Roh4, basis + ertraege.Versatz + 4 * c});
                t.push_back({Kodierung::Roh4, basis + aufwendungen.Versatz + 4 * c});
            }
            continue;
        }
        for (std::size_t i = 0; i < f.Anzahl; ++i) t.push_back({KodierungVon(f.Typ), basis + f.Versatz + 4 * i});
    }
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

// Builds the company order by name from the field table.
class UNFolge {
public:
    // basis is where the TUNWerte part starts within TUNParameter, since the offsets in the field
    // table count from there.
    explicit UNFolge(std::size_t basis) : basis_(basis) {}

    // Appends the single element i of the named field; i must be below the field's Anzahl, which
    // is not checked here.
    void Wert(std::string_view name, std::size_t i = 0) {
        const Feldbeschreibung& f = UNPflichtfeld(name);
        t_.push_back({KodierungVon(f.Typ), basis_ + f.Versatz + 4 * i});
    }
    void Alle(const Feldbeschreibung& f) {
        for (std::size_t i = 0; i < f.Anzahl; ++i) t_.push_back({KodierungVon(f.Typ), basis_ + f.Versatz + 4 * i});
    }
    // Each vintage's depreciation is followed by the next vintage's count; the
    // depreciation of the last vintage is followed by schluss (if any).
    void Verschraenkt(std::string_view anzahl, std::string_view afa, std::string_view vorne, std::string_view schluss) {
        // For the machines this gives Anlagen, NeueMaschinen[0], AfaNeueMaschinen[0],
        // NeueMaschinen[1], and so on to AfaNeueMaschinen[7], then VorhandeneMaschinen: 18
        // entries. With an empty schluss there are 17.
        Wert(vorne);
        Wert(anzahl, 0);
        for (std::size_t i = 0; i < 8; ++i) {
            Wert(afa, i);
            if (i < 7) Wert(anzahl, i + 1);
            else if (!schluss.empty()) Wert(schluss);
        }
    }
    // Moves the table out, so it is called once, after the last field was appended.
    Tabelle Ergebnis() { return std::move(t_); }

private:
    std::size_t basis_;
    Tabelle t_;
};

bool EinerVon(std::string_view name, std::initializer_list<std::string_view> namen) {
    for (std::string_view n : namen)
        if (n == name) return true;
    return false;
}

Tabelle UNTabelle() {
    const TUNParameter muster{LeerFuerLeser{}};
    UNFolge folge(Abstand(&muster, static_cast<const TUNWerte*>(&muster)));
    Tabelle kopf{{Kodierung::Wort16, Abstand(&muster, &muster.Unternehmen)}};
    // The order of UNFelder decides where a group lands: the whole group is added when its leading
    // field comes up, and its other members are skipped wherever they stand. A name added to a
    // group must therefore also join the skip list below, or it is stored twice. A field named
    // nowhere here falls into the last branch and keeps its declared place.
    for (const Feldbeschreibung& f : UNFelder()) {
        const std::string_view n = f.Name;
        if (n == "Anlagen") {
            folge.Verschraenkt("NeueMaschinen", "AfaNeueMaschinen", "Anlagen", "VorhandeneMaschinen");
        } else if (n == "LagerGebaeude") {
            folge.Verschraenkt("Lageranbauten", "AfaLageranbauten", n, "");
        } else if (n == "FertigungsGebaeude") {
            folge.Verschraenkt("Fertigungsanbauten", "AfaFertigungsanbauten", n, "");
        } else if (n == "VerwaltungsGebaeude") {
            folge.Verschraenkt("Verwaltungsanbauten", "AfaVerwaltungsanbauten", n, "");
        } else if (n == "VorwerkPrimaer") {
            // The cost centres: R&D first, then the primary costs, then the
            // totals after the allocation.
            for (std::string_view k :
                 {"FuEKosten", "FuEUmlageVorwerk", "FuEUmlageWeberei", "VorwerkPrimaer", "WebereiPrimaer",
                  "LagerPrimaer", "VerwaltungPrimaer", "VertriebPrimaer", "VorwerkNachUmlage", "WebereiNachUmlage",
                  "LagerNachUmlage", "VerwaltungNachUmlage", "VertriebNachUmlage"})
                folge.Wert(k);
        } else if (EinerVon(n, {"NeueMaschinen",         "VorhandeneMaschinen", "AfaNeueMaschinen",
                                "Lageranbauten",         "AfaLageranbauten",    "Fertigungsanbauten",
                                "AfaFertigungsanbauten", "Verwaltungsanbauten", "AfaVerwaltungsanbauten",
                                "VorwerkNachUmlage",     "FuEKosten",           "FuEUmlageVorwerk",
                                "FuEUmlageWeberei",      "WebereiPrimaer",      "WebereiNachUmlage",
                                "LagerPrimaer",          "LagerNachUmlage",     "VerwaltungPrimaer",
                                "VerwaltungNachUmlage",  "VertriebPrimaer",     "VertriebNachUmlage"})) {
            // written with its group above
        } else {
            folge.Alle(f);
            // The quantity produced is stored a second time after the R&D
            // effect; on reading the second copy wins.
            if (n == "WirkungFuE") folge.Wert("Fertigungsmenge");
        }
    }
    // Unternehmen precedes the values in the file, so the collected entries go behind the header
    // entry.
    Tabelle werte = folge.Ergebnis();
    kopf.insert(kopf.end(), werte.begin(), werte.end());
    return kopf;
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
