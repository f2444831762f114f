// The folder dialog of "&Berichte als PDF..."; tests put one of their own in
// its place.
#pragma once

#include <filesystem>
#include <optional>

class QWidget;

class Ordnerwahl {
public:
    virtual ~Ordnerwahl() = default;
    // The folder chosen, starting at vorschlag; nothing when the user cancels.
    virtual std::optional<std::filesystem::path> Waehlen(QWidget* eltern, const std::filesystem::path& vorschlag) = 0;
};
