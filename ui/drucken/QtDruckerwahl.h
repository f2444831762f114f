// Qt's printer dialog, without a page range: every page of a job is one of
// the reports selected.
#pragma once

#include "Druckerwahl.h"

class QtDruckerwahl final : public Druckerwahl {
public:
    bool Waehlen(QPrinter& drucker, QWidget* eltern) override;
};
