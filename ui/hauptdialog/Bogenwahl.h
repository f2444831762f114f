// Where the teams' sheets go and which come in: the file dialogs of
// "&Entscheidungsbögen schreiben..." and "Bögen &einlesen...". The tests put
// their own choice in place of Qt's dialogs.
#pragma once

#include <QStringList>
#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

#include "spiel/Tabellenschreiber.h"

class QFileDialog;
class QWidget;

// The folder the sheets go into and the form they are written in.
struct Bogenziel {
    std::filesystem::path Ordner;
    Tabellenformat Format = Tabellenformat::Xlsx;
};

// The file types the dialog offers for the sheets, the forms the command
// line's sheet writes: xlsx (the first, as most teams use it), ods, CSV.
QStringList Bogentypen();
// The form chosen: by the type chosen (its place typ in Bogentypen(); Qt's
// dialog changes the name's extension with it), else, where the dialog
// tells no type of these (-1), by the extension of the name typed, xlsx
// where that is none of the three.
Tabellenformat GewaehltesFormat(const std::filesystem::path& datei, int typ);

class Bogenwahl {
public:
    virtual ~Bogenwahl() = default;
    // Folder and form for the sheets, the dialog showing vorschlag (the
    // first team's sheet) with the types of Bogentypen(); nothing when the
    // user cancels.
    virtual std::optional<Bogenziel> Ziel(QWidget* eltern, const std::filesystem::path& vorschlag) = 0;
    // The sheet files to take in (CSV, xlsx, ods); none when the user cancels.
    virtual std::vector<std::filesystem::path> Dateien(QWidget* eltern, const std::filesystem::path& vorschlag) = 0;
};

// Qt's dialog for the sheets to write, not yet shown: a dialog to save the
// first team's sheet (vorschlag), with the types of Bogentypen(), since a
// folder dialog has no types; the other sheets follow its folder and type.
// Bogenziel of the dialog's choice.
std::unique_ptr<QFileDialog> Bogenzieldialog(QWidget* eltern, const std::filesystem::path& vorschlag);
Bogenziel GewaehltesZiel(const QFileDialog& dialog);

class QtBogenwahl final : public Bogenwahl {
public:
    std::optional<Bogenziel> Ziel(QWidget* eltern, const std::filesystem::path& vorschlag) override;
    std::vector<std::filesystem::path> Dateien(QWidget* eltern, const std::filesystem::path& vorschlag) override;
};
