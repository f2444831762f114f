// The ids of the progress window's controls.
#pragma once

namespace fortschritt {
enum : int {
    Balken = 1,    // the progress bar, labelled with its percentage
    Zusatz = 101,  // the empty centred text below "Lege Datensätze an:"
};
}  // namespace fortschritt
