// The print job of the selected reports: its title, as many pages as reports
// were selected, and a page source (the main dialog) that paints the next
// pending report on each page.
#pragma once

#include <QString>

#include "druck/Druckauftrag.h"

// Paints the next page of the job.
class Seitenquelle {
public:
    virtual ~Seitenquelle() = default;
    virtual void SeiteDrucken(QPainter& maler, QSizeF groesse) = 0;
};

class TWndwPrintout final : public Druckauftrag {
public:
    TWndwPrintout(QString titel, int seitenzahl, Seitenquelle& quelle)
        : titel_(std::move(titel)), seitenzahl_(seitenzahl), quelle_(quelle) {}
    const QString& Titel() const { return titel_; }
    int Seitenzahl() const { return seitenzahl_; }
    bool HasPage(int seite) const override { return seite >= 1 && seite <= seitenzahl_; }
    void PrintPage(int, QPainter& maler, QSizeF groesse) override { quelle_.SeiteDrucken(maler, groesse); }

private:
    QString titel_;
    int seitenzahl_;
    Seitenquelle& quelle_;
};
