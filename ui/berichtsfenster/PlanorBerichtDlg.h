// A report window as the main dialog keeps it: a plain object with the
// window's header strings and report text that costs nothing until it is
// shown; only then is its screen window built, and closing destroys that
// again while the object stays.
#pragma once

#include <QPointer>
#include <array>
#include <string>

#include "model/TPeriodenData.h"
#include "model/TUNParameter.h"
#include "spiel/Berichtsarten.h"

class QDialog;
class QWidget;

class PlanorBerichtDlg {
public:
    explicit PlanorBerichtDlg(Berichtsart art);
    virtual ~PlanorBerichtDlg();
    PlanorBerichtDlg(const PlanorBerichtDlg&) = delete;
    PlanorBerichtDlg& operator=(const PlanorBerichtDlg&) = delete;

    // The business year (1998 + the period number of daten), the company
    // number of firma, the lecturer and the venue of daten.
    void SetHeader(const TUNParameter& firma, const TPeriodenData& daten);
    // The report text (Windows-1252 with "\r\n", as the report gives it).
    // It is kept whole whatever its length: the window shows all of it, since
    // a report cut short could not be told from a complete one.
    void SetText(std::string text);

    // Builds the screen window with eltern as its parent (centred on the
    // screen, header, tab stops, text) and shows it.
    void Zeigen(QWidget* eltern);
    // Whether the screen window exists and is shown.
    bool Sichtbar() const;
    // Brings the shown window to the front, leaving its text as it is.
    void NachVorn();
    // Closes the screen window, if one is shown (its figures have changed).
    void Schliessen();

private:
    const Berichtsart art_;
    // Business year, company, lecturer, venue (Windows-1252).
    std::array<std::string, 4> kopf_;
    std::string puffer_;
    QPointer<QDialog> fenster_;
};
