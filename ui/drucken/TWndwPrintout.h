// The print job of the selected reports: as many pages as reports were
// selected (the job's title is the printer's document name), and a page
// source (the main dialog's printing) that paints the next pending report on
// each page.
#pragma once

#include "Seitenquelle.h"
#include "druck/Druckauftrag.h"

class TWndwPrintout final : public Druckauftrag {
public:
    TWndwPrintout(int seitenzahl, Seitenquelle& quelle) : seitenzahl_(seitenzahl), quelle_(quelle) {}
    int Seitenzahl() const { return seitenzahl_; }
    bool HasPage(int seite) const override { return seite >= 1 && seite <= seitenzahl_; }
    void PrintPage(int, QPainter& maler, QSizeF groesse) override { quelle_.SeiteDrucken(maler, groesse); }

private:
    int seitenzahl_;
    Seitenquelle& quelle_;
};
