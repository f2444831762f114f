// The list of what a replay changed (spiel/Korrekturbericht.h), made from the
// slots before and after it and the opening states each replayed period was
// computed from. For the game façade's own files.
#pragma once

#include <array>
#include <memory>
#include <optional>

#include "spiel/Korrekturbericht.h"
#include "spiel/TPerioden.h"

using Slotreihe = std::array<std::unique_ptr<TPerioden>, 8>;
using Eroeffnungsreihe = std::array<std::optional<Schnappschuss>, 8>;
using Eingabenreihe = std::array<std::optional<TSLParameter>, 7>;

// The figures of the periods k to letzte (those with results after the
// replay) per company, each value that moved before -> after; the stored
// values of the slots k to bisSlot that moved, with the game leader's inputs
// kept for the closed periods (eingabenVorher, eingabenNachher, where both
// are present); and, for every replayed
// period k to bisSlot (at most 6) computed from an opening state, a decision
// that the new opening state makes odd and the old one did not, as the
// computation treats it. Eingaben and Sicherung are the caller's to fill.
Korrekturbericht KorrekturVergleichen(int k, int letzte, int bisSlot, const Slotreihe& vorher, const Slotreihe& nachher,
                                      const Eroeffnungsreihe& eroeffnungVorher,
                                      const Eroeffnungsreihe& eroeffnungNachher, const Eingabenreihe& eingabenVorher,
                                      const Eingabenreihe& eingabenNachher);
