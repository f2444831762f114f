// Where the teams' sheets go and which come in: the file dialogs of
// "&Entscheidungsbögen schreiben..." and "Bögen &einlesen...". The tests put
// their own choice in place of Qt's dialogs.
#pragma once

#include <filesystem>
#include <optional>
#include <vector>

class QWidget;

class Bogenwahl {
public:
    virtual ~Bogenwahl() = default;
    // The folder for the sheets, starting at vorschlag; nothing when the user cancels.
    virtual std::optional<std::filesystem::path> Ordner(QWidget* eltern, const std::filesystem::path& vorschlag) = 0;
    // The sheet files to take in (CSV, xlsx, ods); none when the user cancels.
    virtual std::vector<std::filesystem::path> Dateien(QWidget* eltern, const std::filesystem::path& vorschlag) = 0;
};

class QtBogenwahl final : public Bogenwahl {
public:
    std::optional<std::filesystem::path> Ordner(QWidget* eltern, const std::filesystem::path& vorschlag) override;
    std::vector<std::filesystem::path> Dateien(QWidget* eltern, const std::filesystem::path& vorschlag) override;
};
