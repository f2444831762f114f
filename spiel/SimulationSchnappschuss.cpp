// The opening state of a computed period (the snapshot temp.dat holds for
// the period in turn): recognising the simulation's own, and whether the
// results still belong to the inputs.
#include "spiel/Simulation.h"

#include <cstring>
#include <exception>
#include <optional>
#include <system_error>

#include "persistence/Bitgleich.h"
#include "persistence/Datendateien.h"

namespace {

// The values of a game-leader record that neither the game leader's inputs
// nor a computation of period q can change: the history rows of the earlier
// slots, the period block apart from the inputs, the existing plant, Reserve
// and IniNummer. A computation writes only Periodenverlauf[q] and Firmendaten.
bool GleicheHerkunft(const TSLParameter& a, const TSLParameter& b, int q) {
    if (std::memcmp(a.Periodenverlauf, b.Periodenverlauf, sizeof(a.Periodenverlauf[0]) * static_cast<std::size_t>(q)) !=
        0)
        return false;
    if (std::memcmp(&a.Altanlagenblock, &b.Altanlagenblock, sizeof(TSLBlock)) != 0) return false;
    if (std::memcmp(a.Reserve, b.Reserve, sizeof(a.Reserve)) != 0 || a.IniNummer != b.IniNummer) return false;
    // The inputs are the values EingabenKopieren takes over: copy them from b
    // into a copy of a, and the two period blocks must then be equal.
    TSLParameter ohneEingaben = a;
    ohneEingaben.EingabenKopieren(b);
    return std::memcmp(static_cast<const TSLBlock*>(&ohneEingaben), static_cast<const TSLBlock*>(&b),
                       sizeof(TSLBlock)) == 0;
}

}  // namespace

std::optional<Schnappschuss> Simulation::EigenerSchnappschuss() {
    const int q = AktuellePeriode;
    std::error_code ec;
    if (!std::filesystem::is_regular_file(ordner_ / Schnappschussdatei, ec)) return std::nullopt;
    StilleMeldungen still;  // a check, not an operation: nothing to report
    std::optional<Schnappschuss> s;
    try {
        s = SchnappschussLesen(ordner_, 6, still, &pruefstelle_);
    } catch (const std::exception&) {
        return std::nullopt;  // a foreign class or no memory: certainly not our snapshot
    }
    if (!s || !s->Spielleitung || s->Spielleitung->Periode != q) return std::nullopt;
    for (int i = 0; i < 6; ++i) {
        const TUNParameter* firma = s->Firmen[static_cast<std::size_t>(i)].get();
        if (i >= AnzahlUnternehmen) {
            if (firma) return std::nullopt;  // more companies than this simulation has
        } else if (!firma || firma->Periode != q || firma->Unternehmen != i) {
            return std::nullopt;
        }
    }
    if (!GleicheHerkunft(*s->Spielleitung, Slots[q]->GetSLParameter(), q)) return std::nullopt;
    s->Firmen.resize(static_cast<std::size_t>(AnzahlUnternehmen));  // the places beyond were checked empty
    return s;
}

bool Simulation::ErgebnisseVeraltet(int k) {
    TPerioden& slot = *Slots[k];
    const Rechenstand& stand = stand_[k];
    if (!stand.Berechnet || !stand.Eroeffnung) return false;
    // A scratch slot with the same records, computed as PeriodeBerechnen
    // would compute slot k now. The computation is deterministic, so with
    // unchanged inputs the records come out bit for bit as they are.
    TPerioden probe(slot.Daten, IniOrte());
    Uebernehmen(probe, slot, false, IniOrte());
    probe.Daten = slot.Daten;
    probe.Einsetzen(*stand.Eroeffnung);
    StilleMeldungen still;  // the balance warning was shown by the real computation
    probe.Berechnen(still);
    if (!Bitgleich(probe.GetSLParameter(), slot.GetSLParameter())) return true;
    for (int i = 0; i < slot.Anzahl(); ++i)
        if (!Bitgleich(probe.GetUNParameter(i), slot.GetUNParameter(i))) return true;
    return false;
}

bool Simulation::EroeffnungFehlt() const {
    const int q = AktuellePeriode;
    return PeriodeBerechnet && !stand_[q].Eroeffnung;
}

void Simulation::SchnappschussFehltMelden() {
    // SchnappschussLesen shows that the file cannot be opened; what it holds
    // otherwise was found foreign at the continuation and is not shown again.
    try {
        SchnappschussLesen(ordner_, AnzahlUnternehmen, meldungen_);
    } catch (const std::exception&) {
        // A foreign class: the file opens, and it is certainly not the opening state.
    }
}

void Simulation::EingabenGeaendert() {
    Geaendert = true;
    const int q = AktuellePeriode;
    if (q < 0 || q > 6 || !stand_[q].Berechnet) return;
    // Without a known opening state there is nothing to compare with: any
    // change counts.
    stand_[q].Veraltet = !stand_[q].Eroeffnung || ErgebnisseVeraltet(q);
    AuswahlzustandSetzen();
}
