// Qt's folder dialog for the handout.
#pragma once

#include "Ordnerwahl.h"

class QtOrdnerwahl final : public Ordnerwahl {
public:
    std::optional<std::filesystem::path> Waehlen(QWidget* eltern, const std::filesystem::path& vorschlag) override;
};
