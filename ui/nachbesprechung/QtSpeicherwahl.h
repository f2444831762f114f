// Qt's file dialog for the debrief's files, which asks itself before it
// replaces a file.
#pragma once

#include "Speicherwahl.h"

class QtSpeicherwahl final : public Speicherwahl {
public:
    std::optional<std::filesystem::path> Waehlen(QWidget* eltern, const QString& titel, const QString& filter,
                                                 const std::filesystem::path& vorschlag) override;
};
