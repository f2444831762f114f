// The file dialog in which the debrief's PDF and chart pictures are saved;
// tests put one of their own in its place.
#pragma once

#include <QString>
#include <filesystem>
#include <optional>

class QWidget;

class Speicherwahl {
public:
    virtual ~Speicherwahl() = default;
    // The file chosen, starting at vorschlag; nothing when the user cancels.
    virtual std::optional<std::filesystem::path> Waehlen(QWidget* eltern, const QString& titel, const QString& filter,
                                                         const std::filesystem::path& vorschlag) = 0;
};
