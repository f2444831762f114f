// The ids of the about dialog's controls.
#pragma once

namespace info {
enum : int {
    Ok = 1,  // "&OK": closes the dialog
};
}  // namespace info
