// The debrief window's ranking: the places with their scores, the breakdown
// (each weighted measure's value and points per company), how points are
// given, and the lecturer's weights to change.
#pragma once

#include <QWidget>
#include <functional>

#include "spiel/Rangfolge.h"

class QCheckBox;
class QDoubleSpinBox;
class QLabel;
class QPushButton;
class QTableWidget;

class Rangfolgeseite : public QWidget {
    Q_OBJECT
public:
    explicit Rangfolgeseite(QWidget* eltern = nullptr);

    // Shows the ranking, the weights it was computed with and the note about
    // an unusable weights file; aenderbar says whether the weights may be
    // changed, grund why not.
    void Zeigen(const Rangfolge& rangfolge, const std::string& hinweis, bool aenderbar, const std::string& grund);
    // The weights as the table shows them now.
    Rangfolgegewichte Eingestellt() const;

signals:
    void Uebernehmen();
    void Vorgaben();

private:
    QLabel* titel_;
    QLabel* hinweis_;
    QTableWidget* plaetze_;
    QTableWidget* aufschluesselung_;
    QTableWidget* gewichte_;
    std::vector<std::pair<const Messgroesse*, QDoubleSpinBox*>> felder_;
    QCheckBox* ausschliessen_;
    QPushButton* uebernehmen_;
    QPushButton* vorgaben_;
};
