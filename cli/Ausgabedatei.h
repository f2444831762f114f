// Files a command writes at the user's request (-o FILE): written whole under
// a temporary name beside the file and renamed over it only when complete,
// so that a failed write never leaves half a file (a device, a pipe or a link
// is written into directly).
#pragma once

#include <string>
#include <string_view>

// Befehlsfehler with status 2 when the file exists and ersetzen is false
// (nothing is written then), with status 1 when it cannot be written.
void InDateiSchreiben(const std::string& pfad, std::string_view inhalt, std::string_view befehl, bool ersetzen);
