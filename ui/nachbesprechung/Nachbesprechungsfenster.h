// "&Nachbesprechung...": the course's periods as charts and the ranking, for
// the lecturer's desk and the projector. The list of measures, the chart of
// the chosen one, the ranking with its breakdown and the weights; from here
// the presentation, the whole debrief as PDF and the chart shown as PNG or
// SVG. The window reads the game's figures when it is shown; a computation
// since shows once the command is given again.
#pragma once

#include <QWidget>
#include <filesystem>
#include <memory>
#include <optional>

#include "QtSpeicherwahl.h"
#include "druck/Diagramm.h"
#include "spiel/Rangfolge.h"
#include "spiel/Spiel.h"
#include "spiel/Verlauf.h"
#include "ui/drucken/Ordnerwahl.h"

class Diagrammanzeige;
class Meldungen;
class Praesentation;
class QLabel;
class QListWidget;
class QPushButton;
class QSpinBox;
class QTabWidget;
class Rangfolgeseite;

class Nachbesprechungsfenster : public QWidget {
    Q_OBJECT
public:
    Nachbesprechungsfenster(Spiel& spiel, Meldungen& meldungen, QWidget* eltern = nullptr);
    ~Nachbesprechungsfenster() override;

    // Reads the game's figures (up to the latest period with results) and
    // shows the window; false, with nothing shown, when the game has none.
    bool Oeffnen();

    // The save dialog, and the folder dialog of a what-if branch; tests put
    // their own here.
    std::unique_ptr<Speicherwahl> Dateidialog = std::make_unique<QtSpeicherwahl>();
    std::unique_ptr<Ordnerwahl> Zweigdialog;

private:
    // The buttons' actions.
    void PraesentationBeginnen();
    void PdfSpeichern();
    void BildSpeichern();
    void GewichteUebernehmen();
    void VorgabenUebernehmen();
    // A what-if branch (another game's folder) beside the game in every
    // chart and in the PDF, its lines dashed; and the game alone again.
    void ZweigWaehlen();
    void ZweigEntfernen();
    void ZweigLesenUndZeigen();

    void Lesen(std::optional<int> bis);
    void RangfolgeZeigen();
    Diagramm DiagrammVon(int i) const;
    void Melden(const Ergebnis& e);

    Spiel& spiel_;
    Meldungen& meldungen_;
    std::optional<Verlauf> verlauf_;
    std::optional<std::filesystem::path> zweigordner_;
    std::optional<Verlauf> zweig_;
    Rangfolge rangfolge_;
    std::string hinweis_;
    QSpinBox* periode_;
    QListWidget* liste_;
    QTabWidget* seiten_;
    Diagrammanzeige* anzeige_;
    Rangfolgeseite* rangfolgeseite_;
    Praesentation* vortrag_ = nullptr;
    QPushButton* zweigWeg_;
    QLabel* zweigname_;
};
