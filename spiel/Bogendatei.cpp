// Reading a sheet file: bytes, text, table.
#include "spiel/Bogendatei.h"

#include <optional>
#include <utility>

#include "model/Dateilesen.h"
#include "model/Zeichensatz.h"
#include "spiel/CsvLeser.h"
#include "spiel/Utf16.h"

std::string BogenUtf8(std::string_view bytes) {
    if (std::optional<std::string> utf8 = Utf16NachUtf8(bytes)) return std::move(*utf8);
    if (!IstUtf8(bytes)) return Cp1252NachUtf8(bytes);
    return std::string(bytes);
}

Wertergebnis<Entscheidungsbogen> BogendateiLesen(const std::filesystem::path& datei) {
    // Through the one reader of the program: a folder, a pipe or a device is
    // refused without being opened for reading, and so is a file beyond the
    // bound, whose end would be lost.
    const Gelesen bytes = DateiEinlesen(datei);
    if (!bytes) return Ergebnis::Abgelehnt(Nichtlesbar(datei, bytes.Grund));
    return CsvLesen(BogenUtf8(*bytes.Inhalt));
}
