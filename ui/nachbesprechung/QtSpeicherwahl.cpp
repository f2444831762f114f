// Qt's file dialog for the debrief's files.
#include "QtSpeicherwahl.h"

#include <QFileDialog>

// Wraps Qt's save dialog as an optional path: the empty name Qt gives back on cancelling becomes
// nullopt, so a caller that gets a path has a name the user chose.
std::optional<std::filesystem::path> QtSpeicherwahl::Waehlen(QWidget* eltern, const QString& titel,
                                                             const QString& filter,
                                                             const std::filesystem::path& vorschlag) {
    const QString datei =
        QFileDialog::getSaveFileName(eltern, titel, QString::fromStdString(vorschlag.string()), filter);
    if (datei.isEmpty()) return std::nullopt;
    return std::filesystem::path(datei.toStdString());
}
