// Qt's folder dialog for the handout.
#include "QtOrdnerwahl.h"

#include <QFileDialog>

// Shows a modal folder dialog starting at the proposed folder and turns the empty string Qt gives
// for a cancelled choice into an empty optional.
std::optional<std::filesystem::path> QtOrdnerwahl::Waehlen(QWidget* eltern, const std::filesystem::path& vorschlag) {
    const QString ordner = QFileDialog::getExistingDirectory(eltern, QStringLiteral("Berichte als PDF speichern"),
                                                             QString::fromStdString(vorschlag.string()));
    if (ordner.isEmpty()) return std::nullopt;
    return std::filesystem::path(ordner.toStdString());
}
