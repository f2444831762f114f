// The class registry: "TPeriodenData", "TParameter", "TSLParameter" and
// "TUNParameter", each with class version 1.
#include "Klassenregister.h"

#include "Dateifelder.h"
#include "model/TSLParameter.h"
#include "model/TUNParameter.h"

namespace {

// Maps each persistent class to the functions that build, write and read it, in one table searched
// by name when reading and by dynamic type when writing. The two larger records put the base data,
// Periode, through the TParameter streamer first and then their own fields through a field table.
// The reading side must take the parts in the same order as the writing side, as the data carry no
// field names.
constexpr uint32_t Klassenversion = 1;
// Periode, the base data of every record; the sizes below add the closing "]".
constexpr std::size_t BasisMindestgroesse = 2;

void ParameterSchreiben(Ausgabestrom& s, const TStreamableBase& o) {
    s.SchreibeWort16(static_cast<uint16_t>(static_cast<const TParameter&>(o).Periode));
}
// The word is stored only if the read succeeded, so a short stream leaves Periode as it was
// instead of setting it to 0. The bits are taken as signed: 0xFFFF becomes -1.
void ParameterLesen(Eingabestrom& s, TStreamableBase& o, uint32_t) {
    const uint16_t w = s.LeseWort16();
    if (s.Gut()) static_cast<TParameter&>(o).Periode = static_cast<int16_t>(w);
}

template <typename T>
void RecordSchreiben(Ausgabestrom& s, const TStreamableBase& o, std::span<const Dateifeld> felder) {
    const T& r = static_cast<const T&>(o);
    s.SchreibeBasis(TParameterStreamer(), r);
    FelderSchreiben(s, &r, felder);
}
template <typename T>
void RecordLesen(Eingabestrom& s, TStreamableBase& o, std::span<const Dateifeld> felder) {
    T& r = static_cast<T&>(o);
    s.LeseBasis(TParameterStreamer(), r);
    FelderLesen(s, &r, felder);
}

// Writer, reader and minimum size of a row draw on the same field table and have to stay in step.
// The order of the rows matters too, because TParameterStreamer picks its row by index.
const Streamer Register[] = {
    {"TPeriodenData", Klassenversion, &typeid(TPeriodenDataObjekt),
     [] { return std::unique_ptr<TStreamableBase>(std::make_unique<TPeriodenDataObjekt>()); },
     [](Ausgabestrom& s, const TStreamableBase& o) {
         // The field table is applied to the inner record, not to the shell around it, and no base
         // data precede it.
         FelderSchreiben(s, &static_cast<const TPeriodenDataObjekt&>(o).Daten, PeriodendatenDateifelder());
     },
     [](Eingabestrom& s, TStreamableBase& o, uint32_t) {
         FelderLesen(s, &static_cast<TPeriodenDataObjekt&>(o).Daten, PeriodendatenDateifelder());
     },
     [] { return Mindestgroesse(PeriodendatenDateifelder()) + 1; }},
    {"TParameter", Klassenversion, &typeid(TParameter),
     [] { return std::unique_ptr<TStreamableBase>(std::make_unique<TParameter>()); }, ParameterSchreiben,
     ParameterLesen, [] { return BasisMindestgroesse + 1; }},
    {"TSLParameter", Klassenversion, &typeid(TSLParameter),
     [] { return std::unique_ptr<TStreamableBase>(std::make_unique<TSLParameter>(LeerFuerLeser{})); },
     [](Ausgabestrom& s, const TStreamableBase& o) { RecordSchreiben<TSLParameter>(s, o, SLDateifelder()); },
     [](Eingabestrom& s, TStreamableBase& o, uint32_t) { RecordLesen<TSLParameter>(s, o, SLDateifelder()); },
     [] { return BasisMindestgroesse + Mindestgroesse(SLDateifelder()) + 1; }},
    {"TUNParameter", Klassenversion, &typeid(TUNParameter),
     [] { return std::unique_ptr<TStreamableBase>(std::make_unique<TUNParameter>(LeerFuerLeser{})); },
     [](Ausgabestrom& s, const TStreamableBase& o) { RecordSchreiben<TUNParameter>(s, o, UNDateifelder()); },
     [](Eingabestrom& s, TStreamableBase& o, uint32_t) { RecordLesen<TUNParameter>(s, o, UNDateifelder()); },
     [] { return BasisMindestgroesse + Mindestgroesse(UNDateifelder()) + 1; }},
};

}  // namespace

const Streamer& TParameterStreamer() { return Register[1]; }

const Streamer* StreamerZuName(std::string_view name) {
    for (const Streamer& s : Register)
        if (s.Name == name) return &s;
    return nullptr;
}

// Only the exact type matches: an object of a class derived from a registered one yields nullptr,
// which SchreibeObjekt turns into an exception.
const Streamer* StreamerZuTyp(const std::type_info& typ) {
    for (const Streamer& s : Register)
        if (*s.Typ == typ) return &s;
    return nullptr;
}
