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
    const std::optional<std::string> bytes = DateiLesen(datei);
    if (!bytes) return Ergebnis::Abgelehnt("die Datei '" + datei.string() + "' kann nicht gelesen werden");
    // The reader stops at its bound: a sheet cut there would lose its last
    // rows or the end of a value without a word.
    if (bytes->size() >= GroessteDatei)
        return Ergebnis::Abgelehnt("die Datei '" + datei.string() + "' ist zu groß für einen Bogen (höchstens " +
                                   std::to_string(GroessteDatei - 1) + " Bytes)");
    return CsvLesen(BogenUtf8(*bytes));
}
