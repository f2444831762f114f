// The ids of the window that shows what a correction changes before it is
// made.
#pragma once

namespace korrekturliste {
enum : int {
    Uebernehmen = 1,  // "Korrektur &übernehmen" or "&Kopie anlegen...": the correction is made
    Verwerfen = 2,    // "&Verwerfen": nothing changes
    Liste = 2301,     // the list of what changed, period by period and company by company
};
}  // namespace korrekturliste
