// Qt's file dialogs for the teams' sheets.
#include "Bogenwahl.h"

#include <QFileDialog>
#include <algorithm>

// The order is part of the contract: GewaehltesFormat takes the place in this list as the form, so
// a type moved or inserted here must be moved there too.
QStringList Bogentypen() {
    return {QStringLiteral("Excel-Arbeitsmappen (*.xlsx)"), QStringLiteral("OpenDocument-Tabellen (*.ods)"),
            QStringLiteral("CSV-Dateien, Semikolon getrennt (*.csv)")};
}

Tabellenformat GewaehltesFormat(const std::filesystem::path& datei, int typ) {
    if (typ == 0) return Tabellenformat::Xlsx;
    if (typ == 1) return Tabellenformat::Ods;
    if (typ == 2) return Tabellenformat::Csv;
    // Reached only without a known type, as with -1. The extension is compared in lower case, so
    // "Bogen.ODS" counts as ".ods"; a name without an extension, or one ending in ".xls", gives
    // Xlsx.
    std::string endung = datei.extension().string();
    std::transform(endung.begin(), endung.end(), endung.begin(),
                   [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; });
    return endung == ".ods" || endung == ".csv" ? FormatVon(datei) : Tabellenformat::Xlsx;
}

std::unique_ptr<QFileDialog> Bogenzieldialog(QWidget* eltern, const std::filesystem::path& vorschlag) {
    auto dialog = std::make_unique<QFileDialog>(eltern, QStringLiteral("Entscheidungsbögen schreiben"));
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->setFileMode(QFileDialog::AnyFile);
    dialog->setNameFilters(Bogentypen());
    dialog->setLabelText(QFileDialog::FileName, QStringLiteral("Erster Bogen:"));
    dialog->setLabelText(QFileDialog::FileType, QStringLiteral("Dateityp:"));
    dialog->setLabelText(QFileDialog::Accept, QStringLiteral("Schreiben"));
    // The program names the files and asks before replacing any.
    dialog->setOption(QFileDialog::DontConfirmOverwrite);
    // Folder and name of the proposal are set separately: "kurs/bogen1.xlsx" opens the folder
    // "kurs" with "bogen1.xlsx" as the name.
    dialog->setDirectory(QString::fromStdString(vorschlag.parent_path().string()));
    dialog->selectFile(QString::fromStdString(vorschlag.filename().string()));
    return dialog;
}

Bogenziel GewaehltesZiel(const QFileDialog& dialog) {
    const QStringList gewaehlt = dialog.selectedFiles();
    // With nothing selected, a made-up name in the dialog's current folder stands in, so that
    // parent_path() below still yields that folder. The name "bogen" itself is dropped.
    const std::filesystem::path datei =
        gewaehlt.isEmpty() ? std::filesystem::path(dialog.directory().absolutePath().toStdString()) / "bogen"
                           : std::filesystem::path(gewaehlt.front().toStdString());
    // indexOf compares the whole filter text and gives -1 when it is not in the list;
    // GewaehltesFormat then goes by the extension.
    return {datei.parent_path(),
            GewaehltesFormat(datei, static_cast<int>(Bogentypen().indexOf(dialog.selectedNameFilter())))};
}

std::optional<Bogenziel> QtBogenwahl::Ziel(QWidget* eltern, const std::filesystem::path& vorschlag) {
    const std::unique_ptr<QFileDialog> dialog = Bogenzieldialog(eltern, vorschlag);
    // Accepting without a file counts as cancelling, so the fallback name in GewaehltesZiel is not
    // used on this path.
    if (dialog->exec() != QDialog::Accepted || dialog->selectedFiles().isEmpty()) return std::nullopt;
    return GewaehltesZiel(*dialog);
}

std::vector<std::filesystem::path> QtBogenwahl::Dateien(QWidget* eltern, const std::filesystem::path& vorschlag) {
    const QStringList dateien = QFileDialog::getOpenFileNames(
        eltern, QStringLiteral("Bögen einlesen"), QString::fromStdString(vorschlag.string()),
        QStringLiteral("Bögen (*.xlsx *.ods *.csv *.txt);;Alle Dateien (*)"));
    std::vector<std::filesystem::path> pfade;
    // Cancelling leaves dateien empty, and the caller gets an empty vector.
    for (const QString& d : dateien) pfade.emplace_back(d.toStdString());
    return pfade;
}
