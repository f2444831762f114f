// Qt's file dialogs for the teams' sheets.
#include "Bogenwahl.h"

#include <QFileDialog>

std::optional<std::filesystem::path> QtBogenwahl::Ordner(QWidget* eltern, const std::filesystem::path& vorschlag) {
    const QString ordner = QFileDialog::getExistingDirectory(eltern, QStringLiteral("Entscheidungsbögen schreiben"),
                                                             QString::fromStdString(vorschlag.string()));
    if (ordner.isEmpty()) return std::nullopt;
    return std::filesystem::path(ordner.toStdString());
}

std::vector<std::filesystem::path> QtBogenwahl::Dateien(QWidget* eltern, const std::filesystem::path& vorschlag) {
    const QStringList dateien = QFileDialog::getOpenFileNames(
        eltern, QStringLiteral("Bögen einlesen"), QString::fromStdString(vorschlag.string()),
        QStringLiteral("Bögen (*.xlsx *.ods *.csv *.txt);;Alle Dateien (*)"));
    std::vector<std::filesystem::path> pfade;
    for (const QString& d : dateien) pfade.emplace_back(d.toStdString());
    return pfade;
}
