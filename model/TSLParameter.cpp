// The game leader's record: the default columns of the seven periods with
// their INI files, and the copy of the inputs.
#include "TSLParameter.h"

#include <array>
#include <string>
#include <vector>

#include "Dialogfelder.h"
#include "Feldtabelle.h"
#include "Vorgabewerte.h"

namespace {

using Spalten = std::array<std::string_view, 7>;

// Gives every period the same text, for the rows whose default does not change over time; the
// views point at string literals, so nothing is copied or freed.
constexpr Spalten Alle(std::string_view wert) { return {wert, wert, wert, wert, wert, wert, wert}; }

// One INI key: the field it sets (by its name in the period block; the
// existing-plant values live at the same places of the Altanlagenblock) and
// its built-in default text in the columns of periods 0 to 6.
struct SLVorgabe {
    // The key as written in the INI file. It can differ from the field name: "Tage pro Jahr" fills
    // TageProJahr, and "aMaschinen" fills nFertAnschaffungsKosten.
    std::string_view Schluessel;
    std::string_view Feld;
    // Chooses the block that receives the value. Feld alone is not unique, since "nFertLaufzeit"
    // occurs once with false (key "nFertLaufzeit") and once with true (key "aMLaufzeit").
    bool Altanlage;
    // Indexed by column number minus one: column 1 is period 0 and column 7 is period 6, so
    // Marktvolumen in column 2 is "155".
    Spalten Werte;
};

// In the order in which the keys are read.
constexpr SLVorgabe Vorgaben[] = {
    {"Marktvolumen", "Marktvolumen", false, {"123.715", "155", "180", "175", "165", "165", "190"}},
    {"LuG_P", "LuG_P", false, {"50000", "51000", "53000", "56000", "58000", "60000", "61000"}},
    {"LuG_V", "LuG_V", false, {"65000", "66000", "68500", "71000", "73500", "75000", "76500"}},
    {"Einstellungen_P", "Einstellungen_P", false, Alle("5000")},
    {"Einstellungen_V", "Einstellungen_V", false, Alle("5000")},
    {"Entlassungen_k5_P", "Entlassungen_k5_P", false, Alle("8000")},
    {"Entlassungen_k5_V", "Entlassungen_k5_V", false, Alle("8000")},
    {"Entlassungen_g5_P", "Entlassungen_g5_P", false, Alle("15000")},
    {"Entlassungen_g5_V", "Entlassungen_g5_V", false, Alle("15000")},
    {"UeberstdZuschlag", "UeberstdZuschlag", false, {"30", "30", "30", "30", "30", "35", "35"}},
    {"Ueberstd", "Ueberstd", false, Alle("10")},
    {"Produktivitaet", "Produktivitaet", false, Alle("1000")},
    {"Verwaltung", "Verwaltung", false, Alle("5")},
    {"RHB", "RHB", false, {"26", "26.5", "27", "30", "28", "29", "30"}},
    {"SonstKosten", "SonstKosten", false, Alle("0.1")},
    {"SprungfixeKosten", "SprungfixeKosten", false, Alle("100000")},
    {"Tage pro Jahr", "TageProJahr", false, {"225", "225", "225", "225", "225", "220", "220"}},
    {"nZettelAnschKosten", "nZettelAnschKosten", false, Alle("1200000")},
    {"nSchlichtAnschKosten", "nSchlichtAnschKosten", false, Alle("1800000")},
    {"nLaufzeitVorwerkKR", "nLaufzeitVorwerkKR", false, Alle("20")},
    {"nFertAnschaffungsKosten", "nFertAnschaffungsKosten", false, Alle("110000")},
    {"nFertLaufzeit", "nFertLaufzeit", false, Alle("10")},
    {"nFertLaufzeitKR", "nFertLaufzeitKR", false, Alle("15")},
    {"nFertKapazitaet", "nFertKapazitaet", false, Alle("12")},
    {"nFertPersonal", "nFertPersonal", false, Alle("0.5")},
    {"nFertSonstFixkosten", "nFertSonstFixkosten", false, Alle("0.25")},
    {"nFertResterloese", "nFertResterloese", false, Alle("30")},
    {"AkLageranbauten", "AkLageranbauten", false, Alle("250000")},
    {"AkFertigungsgebäude", "AkFertigungsgebäude", false, Alle("350000")},
    {"AkVerwaltungsgebäude", "AkVerwaltungsgebäude", false, Alle("500000")},
    {"ZeitLageranbauten", "ZeitLageranbauten", false, Alle("20")},
    {"ZeitFertigungsgebäude", "ZeitFertigungsgebäude", false, Alle("20")},
    {"ZeitVerwaltungsgebäude", "ZeitVerwaltungsgebäude", false, Alle("20")},
    {"KaLageranbauten", "KaLageranbauten", false, Alle("1")},
    {"KaFertigungsgebäude", "KaFertigungsgebäude", false, Alle("20")},
    {"KaVerwaltungsgebäude", "KaVerwaltungsgebäude", false, Alle("10")},
    {"KurzfrKredite", "KurzfrKredite", false, {"10.5", "10", "10", "11", "11", "12", "11"}},
    {"LangfrKredite", "LangfrKredite", false, {"8.5", "8.5", "8.5", "9.5", "9.5", "10.5", "9.5"}},
    {"Wertpapiere", "Wertpapiere", false, {"6.5", "6", "6", "7", "7", "8", "7"}},
    {"StGewinn", "StGewinn", false, {"50", "50", "50", "50", "50", "60", "50"}},
    {"StLohn", "StLohn", false, Alle("25")},
    {"StDividende", "StDividende", false, Alle("30")},
    // The existing plant.
    {"aLagerGebaeude", "AkLageranbauten", true, Alle("1000000.0")},
    {"aLagerLaufzeit", "ZeitLageranbauten", true, Alle("20")},
    {"aLagerLaufzeitKR", "ZeitKRLageranbauten", true, Alle("30")},
    {"aLagerKap", "KaLageranbauten", true, Alle("1")},
    {"aFertGebauede", "AkFertigungsgebäude", true, Alle("3000000.0")},
    {"aFertLaufzeit", "ZeitFertigungsgebäude", true, Alle("20")},
    {"aFertLaufzeitKR", "ZeitKRFertigungsgebäude", true, Alle("30")},
    {"aFertKap", "KaFertigungsgebäude", true, Alle("110")},
    {"aVerwGebaeude", "AkVerwaltungsgebäude", true, Alle("4000000.0")},
    {"aVerwLaufzeit", "ZeitVerwaltungsgebäude", true, Alle("20")},
    {"aVerwLaufzeitKR", "ZeitKRVerwaltungsgebäude", true, Alle("30")},
    {"aVerwKap", "KaVerwaltungsgebäude", true, Alle("30")},
    {"aZettelAnschKosten", "nZettelAnschKosten", true, Alle("1200000")},
    {"aSchlichtAnschKosten", "nSchlichtAnschKosten", true, Alle("1800000")},
    {"aMaschinen", "nFertAnschaffungsKosten", true, Alle("100000.0")},
    {"aMLaufzeit", "nFertLaufzeit", true, Alle("10")},
    {"aMKap", "nFertKapazitaet", true, Alle("7.5")},
    {"aMPers", "nFertPersonal", true, Alle("0.7")},
    {"aSonstFix", "nFertSonstFixkosten", true, Alle("0.1")},
    {"aResterl", "nFertResterloese", true, Alle("20")},
};
// 42 rows fill the period block and 20 the existing plant; a deliberate change to the table has to
// change this number too.
static_assert(std::size(Vorgaben) == 62, "the game leader's defaults have 62 keys");

// The section name is the same for every column; the number in the file name is what tells the
// periods apart.
constexpr std::string_view Abschnitt = "Spielleitungsparameter default";

// Each default's field and INI key, found and formed once.
const std::vector<Vorgabeplatz>& Plaetze() {
    // Built on the first call and kept until the program ends. Entry i belongs to Vorgaben[i],
    // which DefaultsLaden relies on when it walks both with one index. The entries hold the
    // addresses of the descriptions that SLBlockPflichtfeld returns references to, so those must
    // live as long as this vector.
    static const std::vector<Vorgabeplatz> plaetze = Vorgabeplaetze(Vorgaben, SLBlockPflichtfeld);
    return plaetze;
}

}  // namespace

// A new record always starts with column 1, that is planor1.ini over the texts of period 0,
// whatever slot it is meant for. Another period's values need a further call of DefaultsLaden,
// which overwrites these.
TSLParameter::TSLParameter(const IniOrte& orte) : TParameter(), TSLBlock() {
    // The member initialisers have cleared both blocks, both tables and Reserve.
    DefaultsLaden(1, orte);
}

// Overwrites the fields named in Vorgaben, the extraordinary items, Elastizitaet and IniNummer.
// Periode, both report tables, Reserve and any block field without a row keep their contents, so a
// second call on a used record does not clear it.
void TSLParameter::DefaultsLaden(int16_t n, const IniOrte& orte) {
    // Stored unchecked, so a number outside 1 to 7 stays visible here as the sign that no column
    // was applied.
    IniNummer = n;
    // The extraordinary items of the six companies have no INI key and are reset by hand, in the
    // period block only.
    for (int i = 0; i < 6; ++i) aoErtraege[i] = aoAufwendungen[i] = 0.0f;
    // Also guards the column index n - 1 below, which would leave the seven columns for any other
    // number.
    const bool mitSpalte = n >= 1 && n <= 7;
    // The file number is one higher than the period: the values of period 2 come from planor3.ini.
    const std::string datei = "planor" + std::to_string(n) + ".ini";
    static const Ininame abschnitt(Abschnitt);
    for (std::size_t i = 0; i < std::size(Vorgaben); ++i) {
        const SLVorgabe& v = Vorgaben[i];
        const Vorgabeplatz& p = Plaetze()[i];
        // Without a column (any number but 1 to 7) no file is consulted and the
        // empty text makes every key-backed value 0.
        const std::string text =
            mitSpalte ? orte.Wert(datei, abschnitt, p.Schluessel, v.Werte[static_cast<std::size_t>(n - 1)])
                      : std::string();
        // The description gives the place and type of the field within a TSLBlock, so one
        // description serves both blocks.
        const Feldbeschreibung& f = *p.Feld;
        // The base must be a TSLBlock and not the whole record, because the TParameter part would
        // shift the offsets. The field type decides how the text is read: "1000000.0" goes into
        // the unsigned AkLageranbauten as 1000000, reading stops at the point, while "7.5" goes
        // into the float nFertKapazitaet as 7.5.
        TextInFeld(FeldZeiger(v.Altanlage ? Altanlagenblock : static_cast<TSLBlock&>(*this), f), f.Typ, text);
    }
    // The dialog offers only powers of ten; every period starts at 0.001.
    Elastizitaet = 0.001f;
}

// Works through the list of dialog fields, so a field added to a dialog is copied without a change
// here. Every target lies in the period block; the existing plant, the report tables, Periode and
// IniNummer of this record stay as they are.
void TSLParameter::EingabenKopieren(const TSLParameter& quelle) {
    // Both sides are narrowed to their TSLBlock part, the base to which the field descriptions
    // refer.
    const TSLBlock& von = quelle;
    TSLBlock& nach = *this;
    for (const Dialogfeld& d : SLDialogfelder()) {
        const Feldbeschreibung& f = SLBlockPflichtfeld(d.Name);
        // Copies the raw bits, so float, signed and unsigned fields take the same path and no
        // value is rounded or converted. The index picks the element within an array field.
        SchreibeBits(FeldZeiger(nach, f, d.Index), LeseBits(FeldZeiger(von, f, d.Index)));
    }
}
